// The product masters' shared editors; see productlineeditors.h.
#include "masters/productlineeditors.h"

#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "data/fieldchecks.h"
#include "data/picklists.h"
#include "data/values.h"
#include "masters/core/productstore.h"
#include "masters/listscreenkit.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/lookupdialogs.h"
#include "ui/screentools.h"

// Label and button are always shown or hidden together.
void ProductPicker::show(bool shown) const {
  label->setVisible(shown);
  button->setVisible(shown);
}

void ProductPicker::clear() const {
  label->clear();
  // The picked product's key lives in the "Tag" property, so both must be cleared; clearing the
  // text alone would leave a stale key for a later change or delete.
  label->setProperty("Tag", QString());
}

ProductPicker AddProductPicker(QWidget* screen, QBoxLayout* layout, LookupHost& host) {
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  ProductPicker picker{new QLabel(screen), new QPushButton(QStringLiteral("..."), screen)};
  picker.label->setObjectName(QStringLiteral("lblProd"));
  picker.button->setObjectName(QStringLiteral("CmdProd"));
  picker.button->setToolTip(QStringLiteral("Find a product"));
  row->addWidget(picker.label, 1);
  row->addWidget(picker.button);
  // `host` is captured by reference and must outlive the screen; passing `screen` as the context
  // drops the connection when the screen is destroyed.
  QObject::connect(picker.button, &QPushButton::clicked, screen, [&host] { ShowProductLookup(host); });
  // The picker starts hidden and stays so until a screen calls show(true).
  picker.show(false);
  return picker;
}

bool ProductNameGiven(const QString& name) {
  QString text = name;
  while (!text.isEmpty() && text.front().isSpace()) text.remove(0, 1);
  if (!text.isEmpty()) return true;
  MsgBox(QStringLiteral("Please Enter Item Name"), MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

void AskAndDeleteProduct(const QString& prodid) {
  if (MsgBox(QStringLiteral("Are you Sure to Delete?"), MsgButtons::YesNo) != MsgAnswer::Yes) return;
  // Of the three outcomes, only Deleted reopens the product pick list, so the deleted product
  // drops out of it.
  switch (DeleteProduct(prodid)) {
    case ProductDeletion::Deleted:
      MsgBox(QStringLiteral("Record Deleted Succesfully"));
      OpenProductPickList();
      break;
    case ProductDeletion::InUse:
      MsgBox(QStringLiteral("Record Cannot be Deleted"));
      break;
    case ProductDeletion::Failed:  // already reported by the roll-back
      break;
  }
}

bool ProductKeyToModify(const QLineEdit* keyBox, QString& prodid) {
  // `prodid` is written even on failure, then it is left empty, so callers must check the return
  // value before using it.
  prodid = keyBox->text().trimmed();
  if (!prodid.isEmpty()) return true;
  MsgBox(QStringLiteral("Select the product to modify first."), MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

void SelectAllOnEntry(QObject* watched, QEvent* event) {
  // The selection is deferred with a zero-delay timer so it runs after focus-in handling; a mouse
  // click that gave focus would otherwise place the cursor and undo the selection.
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

PackingEditor::PackingEditor(ProductLines& lines, bool qtyPerPack, QWidget* parent)
    : QWidget(parent), lines_(lines), qtyPerPack_(qtyPerPack) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  packing_ = new DataCombo(this);
  packing_->setObjectName(QStringLiteral("DbCboPrd(1)"));
  form->addRow(QStringLiteral("Packing Code"), packing_);
  // Index 0 is the packing id box, which has no caption; there is no txtpack(1), so boxes_ holds
  // keys 0, 2, 3, 4 and 5 only, and boxes_[1] would insert a null pointer.
  const std::pair<int, const char*> boxes[] = {
      {0, ""}, {2, "Cost Price"}, {3, "Sale Price"}, {4, "Opening Stock"}, {5, "Rate"}};
  for (const auto& [index, caption] : boxes) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtpack(%1)").arg(index));
    boxes_[index] = box;
    form->addRow(QLatin1String(caption), box);
  }
  // The id box is read-only and skipped by Tab; only picked() fills it.
  boxes_[0]->setReadOnly(true);
  boxes_[0]->setFocusPolicy(Qt::NoFocus);
  const ButtonRow row = AddButtonRow(this, layout, {QStringLiteral("Add"), QStringLiteral("cmdpack(0)"), QStringLiteral("INSERT")},
                                     {QStringLiteral("Remove"), QStringLiteral("cmdpack(1)"), QStringLiteral("DELETE")});
  buttons_ = row.row;
  QStringList headings{QStringLiteral("Packing")};
  // The optional column sits at index 1 and shifts the rest, so showLines() must add a matching
  // cell.
  if (qtyPerPack_) headings << QStringLiteral("Qty/Pack");
  headings << QStringLiteral("Cost Price") << QStringLiteral("Sale Price") << QStringLiteral("Op.Stock") << QStringLiteral("Rate");
  grid_ = MakeBufferGrid(this, QStringLiteral("DBGrdPack"), headings);
  layout->addWidget(grid_);
  connect(row.first, &QPushButton::clicked, this, &PackingEditor::add);
  connect(row.second, &QPushButton::clicked, this, &PackingEditor::remove);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &PackingEditor::picked);
}

void PackingEditor::fillList() {
  FillCombo("packing", "packid", "packName", *packing_, {}, QStringLiteral("order by packName"));
}

void PackingEditor::showLines() {
  // The lines are kept in shown_ so that a grid row index can be mapped back to its line in
  // picked().
  shown_ = lines_.packings();
  std::vector<QStringList> cells;
  for (const PackingLine& l : shown_) {
    QStringList row{l.packname};
    // Empty cell keeping the row aligned with the "Qty/Pack" heading.
    if (qtyPerPack_) row << QString();
    row << Fmt2(l.costpr) << Fmt2(l.salepr) << NumberText(l.stkih) << Fmt2(l.rate);
    cells.push_back(row);
  }
  FillBufferGrid(grid_, cells);
}

void PackingEditor::picked() {
  const int row = SelectedGridRow(grid_);
  // Returns when the selection is cleared (-1) or the grid and shown_ are out of step.
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  const PackingLine& line = shown_[row];
  // row_ identifies the picked line, so add() changes that line instead of appending one, and the
  // duplicate check skips it.
  row_ = line.row;
  boxes_[0]->setText(line.packid);
  boxes_[2]->setText(NumberText(line.costpr));
  boxes_[3]->setText(NumberText(line.salepr));
  boxes_[4]->setText(NumberText(line.stkih));
  boxes_[5]->setText(NumberText(line.rate));
  packing_->setBoundText(line.packid);
}

void PackingEditor::add() {
  const QString key = packing_->BoundText().trimmed();
  // Typed text that names no packing counts as no packing.
  if (ChkEmpty(QStringLiteral("Packing Details"), key.isEmpty() ? QString() : packing_->currentText())) return;
  // Passing row_ lets a changed line keep its own packing; only the same packing on another line
  // is refused.
  if (lines_.hasPacking(key, row_)) {
    MsgBox(QStringLiteral(" Select the Different Packing "));
    return;
  }
  // With row_ 0 this is a new line; otherwise it replaces the picked line.
  lines_.putPacking({row_, key, packing_->currentText(), Val(boxes_[2]->text()), Val(boxes_[3]->text()),
                     Val(boxes_[4]->text()), Val(boxes_[5]->text())});
  // Clearing the boxes and resetting row_ makes the next add start a new line.
  for (int i : {0, 2, 3, 4, 5}) boxes_[i]->clear();
  packing_->setBoundText({});
  row_ = 0;
  showLines();
}

void PackingEditor::remove() {
  // Nothing is picked, so there is nothing to remove.
  if (row_ == 0) return;
  lines_.removePacking(row_);
  row_ = 0;
  // Only the id box is cleared; the price, stock and rate boxes and the packing list keep the
  // removed line's values.
  boxes_[0]->clear();
  showLines();
}

CompositionEditor::CompositionEditor(ProductLines& lines, bool idColumn, QWidget* parent)
    : QWidget(parent), lines_(lines), idColumn_(idColumn) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  auto* label = new QLabel(QStringLiteral("Raw Material"), this);
  label->setObjectName(QStringLiteral("Label2"));
  rawMaterial_ = new DataCombo(this);
  rawMaterial_->setObjectName(QStringLiteral("DbCboPrd(0)"));
  rawQty_ = new QLineEdit(this);
  rawQty_->setObjectName(QStringLiteral("txtprd(12)"));
  rawQty_->setPlaceholderText(QStringLiteral("R/M"));
  finishedQty_ = new QLineEdit(this);
  finishedQty_->setObjectName(QStringLiteral("txtprd(13)"));
  finishedQty_->setPlaceholderText(QStringLiteral("F/G"));
  row->addWidget(label);
  row->addWidget(rawMaterial_, 1);
  row->addWidget(rawQty_);
  row->addWidget(finishedQty_);
  auto* add = MakeTaggedButton(this, QStringLiteral("Add"), QStringLiteral("cmdCmp(0)"), QStringLiteral("INSERT"));
  remove_ = MakeTaggedButton(this, QStringLiteral("Remove"), QStringLiteral("cmdCmp(1)"), QStringLiteral("DELETE"));
  row->addWidget(add);
  row->addWidget(remove_);
  QStringList headings{QStringLiteral("Product"), QStringLiteral("Qty")};
  if (idColumn_) headings << QStringLiteral("Id");
  grid_ = MakeBufferGrid(this, QStringLiteral("DBGrdCmp"), headings);
  layout->addWidget(grid_);
  connect(add, &QPushButton::clicked, this, &CompositionEditor::add);
  connect(remove_, &QPushButton::clicked, this, &CompositionEditor::remove);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &CompositionEditor::picked);
}

void CompositionEditor::fillList() {
  // Only products of category 'R' are offered as raw materials.
  FillCombo("Products", "prodid", "ProdName", *rawMaterial_, "where PRODCAT = 'R'", QStringLiteral("order by ProdName"));
}

void CompositionEditor::showLines() {
  shown_ = lines_.components();
  std::vector<QStringList> cells;
  for (const ComponentLine& l : shown_) {
    // The quantity is shown with three decimals, both in the grid and in picked().
    QStringList row{l.prodname, FormatFixed(l.ppcsqty, 3)};
    if (idColumn_) row << l.prodid2;
    cells.push_back(row);
  }
  FillBufferGrid(grid_, cells);
}

void CompositionEditor::picked() {
  const int row = SelectedGridRow(grid_);
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  const ComponentLine& line = shown_[row];
  row_ = line.row;
  rawMaterial_->setBoundText(line.prodid2);
  // The stored quantity is shown against a finished quantity of 1.
  finishedQty_->setText(QStringLiteral("1"));
  rawQty_->setText(FormatFixed(line.ppcsqty, 3));
}

void CompositionEditor::add() {
  const QString key = rawMaterial_->BoundText();
  // Both checks run before the test, with no short-circuit, so each empty field is checked; focus
  // then returns to the raw material list.
  const bool noMaterial = ChkEmpty(QStringLiteral("Raw Material "), key.isEmpty() ? QString() : rawMaterial_->currentText());
  const bool noQty = ChkEmpty(QStringLiteral("Composition Quantity"), rawQty_->text().trimmed());
  if (noMaterial || noQty) {
    rawMaterial_->setFocus();
    return;
  }
  // The caption is cut to 30 characters; the stored quantity comes from PerFinishedUnit applied to
  // the R/M and F/G boxes.
  lines_.putComponent({row_, key, rawMaterial_->currentText().left(30),
                       PerFinishedUnit(Val(rawQty_->text()), Val(finishedQty_->text()))});
  // The raw material list keeps its choice, unlike the packing list, which add() clears.
  rawQty_->clear();
  finishedQty_->clear();
  row_ = 0;
  showLines();
}

void CompositionEditor::remove() {
  if (row_ == 0) return;
  lines_.removeDetail(row_);
  row_ = 0;
  showLines();
}

ProductPicture::ProductPicture(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Picture1"));
  picture_->setMinimumSize(200, 150);
  picture_->setFrameShape(QFrame::Box);
  picture_->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture_, 1);
  const ButtonRow buttons = AddButtonRow(this, layout, {QStringLiteral("&Browse"), QStringLiteral("Command1"), {}},
                                         {QStringLiteral("Clear Picture"), QStringLiteral("Command4"), {}});
  browse_ = buttons.first;
  clear_ = buttons.second;
  connect(browse_, &QPushButton::clicked, this, &ProductPicture::browse);
  connect(clear_, &QPushButton::clicked, this, &ProductPicture::clear);
}

void ProductPicture::setPicture(const QString& path) {
  logo_ = path;
  const QPixmap pixmap(path);
  // An empty path or an unreadable file leaves the label blank, but logo_ still keeps the path, so
  // a save stores it.
  if (path.isEmpty() || pixmap.isNull()) picture_->clear();
  else picture_->setPixmap(pixmap.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ProductPicture::clear() {
  picture_->clear();
  // With logo_ emptied, a save stores no file name.
  logo_.clear();
}

void ProductPicture::browse() {
  // The dialog opens in the Logos folder under DataFolder() and offers bmp, gif and ico files, or
  // all files.
  const QString file = QFileDialog::getOpenFileName(this, QString(), DataFolder() + QStringLiteral("/Logos"),
                                                    QStringLiteral("Picture(*.bmp *.gif *.ico);;All Files(*)"));
  // Cancelling returns an empty name, so the current picture stays.
  if (!file.isEmpty()) setPicture(file);
}
