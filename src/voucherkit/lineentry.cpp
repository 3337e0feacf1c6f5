// The goods line of a bill; see lineentry.h.
#include "voucherkit/lineentry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/lookupdialogs.h"
#include "ui/lookuphost.h"
#include "ui/screentools.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace voucherkit {

void ShowLineCells(QTableWidget* grid, const std::vector<QStringList>& cells) {
  const QSignalBlocker quiet(grid);
  FillBufferGrid(grid, cells);
  AlignFigures(grid, {3, 4, 5, 6});
}

std::vector<LineRow> LoadLines(long long trnno, QTableWidget* grid) {
  std::vector<LineRow> lines = ReadScratchLines(trnno);
  std::vector<QStringList> cells;
  for (const LineRow& l : lines) cells.push_back(LineCells(l));
  ShowLineCells(grid, cells);
  return lines;
}

// Back to typing a new line. A bookmark of -1 makes EditedRowid return 0, so the next write adds a
// new line instead of replacing one.
void LineEditorBase::reset() {
  editing_ = false;
  bookmark_ = -1;
}

// filling_ is raised while the boxes are emptied. The textChanged connections made in connectTo
// fire on each cleared box, and the screen's amount recomputation is meant to keep still for them.
// The screen's own fields are emptied inside the same window.
void LineEditorBase::clearEntry() {
  reset();
  filling_ = true;
  entry_.clear();
  if (clearExtras) clearExtras();
  filling_ = false;
}

// afterClear runs before the focus moves, so the screen's totals are current when the product
// button takes the focus for the next line.
void LineEditorBase::finishClear() {
  if (afterClear) afterClear();
  entry_.cmdProd->setFocus();
}

// Guards against a grid row beyond the read lines. For example, with 3 lines a selected row 3
// gives -1, as does no selection.
int LineEditorBase::pickedRow(int count) const {
  const int row = SelectedGridRow(grid_);
  return row >= 0 && row < count ? row : -1;
}

// The bookmark is set before the entry is filled. editing_ turns true only after the line and the
// extras are shown with filling_ raised, so no recomputation sees a half-shown line.
void LineEditorBase::showPicked(int row, const LineRow& line, const std::function<void()>& extras) {
  bookmark_ = row;
  filling_ = true;
  entry_.show(line, reelWeight_);
  extras();
  filling_ = false;
  editing_ = true;
  if (focusOnPick) entry_.cmdProd->setFocus();
}

QGroupBox* LineEntry::build(QWidget* parent, const QString& ratePerName) {
  auto* box = new QGroupBox(QStringLiteral("Item"), parent);
  layout = new QGridLayout(box);
  cmdProd = Button(QStringLiteral("Product..."), box, QStringLiteral("CmdProd"));
  lblProd = Caption({}, box, QStringLiteral("lblProd"));
  lblProd->setMinimumWidth(200);
  lblProd->setFrameShape(QFrame::StyledPanel);
  // Packing, reels and rate-per each stand under their caption and go with the trade's options.
  auto column = [box](QWidget*& holder) {
    holder = new QWidget(box);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    return v;
  };
  QVBoxLayout* packColumn = column(packBox);
  dbcPack = new DataCombo(packBox);
  dbcPack->setObjectName(QStringLiteral("DbcPack"));
  packColumn->addWidget(Caption(QStringLiteral("Packing"), packBox, QStringLiteral("Label8")));
  packColumn->addWidget(dbcPack);
  QVBoxLayout* reelColumn = column(reelBox);
  txtReel = Box(reelBox, QStringLiteral("txtReel"));
  const QString reelCaption = gKirana ? QStringLiteral("Nugs") : QStringLiteral("Reel");
  reelColumn->addWidget(Caption(reelCaption, reelBox, Indexed("lblsale", 1)));
  reelColumn->addWidget(txtReel);
  // Only txtprd 0..4 are made here; slots 5 and 6 stay null for screens that add their own line
  // fields.
  for (int i = 0; i <= 4; ++i) txtprd[i] = Box(box, Indexed("txtprd", i));
  FitFigure(txtprd[0], kWidestQuantity);
  FitFigure(txtprd[1], kWidestAmount);
  FitFigure(txtprd[2], kWidestPercent);
  FitFigure(txtprd[3], kWidestAmount);
  // The amount box is shown but not keyed: focus skips it and the screen fills it from quantity,
  // rate and discount.
  txtprd[3]->setReadOnly(true);
  txtprd[3]->setFocusPolicy(Qt::NoFocus);
  QVBoxLayout* rateColumn = column(rateBox);
  cmbRate = new QComboBox(rateBox);
  cmbRate->setObjectName(QStringLiteral("cmbRate"));
  // The rate-per choice travels as its index (0, 1 or 2), not as its text, both into LineAmount
  // and into LineRow::ratePer.
  cmbRate->addItems({QStringLiteral("1 Kg"), QStringLiteral("40  Kg"), QStringLiteral("100 Kg")});
  rateColumn->addWidget(Caption(QStringLiteral("Rate Per"), rateBox, ratePerName));
  rateColumn->addWidget(cmbRate);
  add = Button(QStringLiteral("&Add"), box, Indexed("cmdprd", 0));
  add->setProperty("Tag", QStringLiteral("ProdIns"));
  remove = Button(QStringLiteral("&Remove"), box, Indexed("cmdprd", 1));
  remove->setProperty("Tag", QStringLiteral("ProdDel"));
  profile = Button(QStringLiteral("Product Profile"), box, QStringLiteral("Command2"));

  const char* heads[] = {"Qty", "Rate", "Disc %", "Amount"};
  layout->addWidget(cmdProd, 1, 0);
  layout->addWidget(Caption(QStringLiteral("Product"), box), 0, 1);
  layout->addWidget(lblProd, 1, 1);
  // The packing, reel and rate-per columns each hold their own caption, so they span rows 0 and 1,
  // beside the captioned figure boxes.
  layout->addWidget(packBox, 0, 2, 2, 1);
  layout->addWidget(reelBox, 0, 3, 2, 1);
  for (int i = 0; i < 4; ++i) {
    layout->addWidget(Caption(QString::fromLatin1(heads[i]), box), 0, 4 + i);
    layout->addWidget(txtprd[i], 1, 4 + i);
  }
  layout->addWidget(rateBox, 0, 8, 2, 1);
  layout->addWidget(add, 1, 9);
  layout->addWidget(remove, 1, 10);
  layout->addWidget(Caption(QStringLiteral("Description"), box), 2, 0);
  layout->addWidget(txtprd[4], 2, 1, 1, 4);
  layout->addWidget(profile, 2, 10);
  return box;
}

double LineEntry::typedAmount() const {
  return LineAmount(Val(txtprd[0]->text()), Val(txtprd[1]->text()), Val(txtprd[2]->text()), cmbRate->currentIndex());
}

bool LineEntry::validate() const {
  auto refuse = [](QWidget* focus) {
    focus->setFocus();
    return false;
  };
  // With no product (or no packing where packings are kept), ChkZero is handed a zero. Its answer
  // decides whether the entry is refused and the focus goes back to the box. Checks run in order
  // and the first failure stops the rest.
  if (lblProd->property("Tag").toString().isEmpty() && ChkZero(QStringLiteral("product"), 0)) return refuse(cmdProd);
  if (gPackOn && dbcPack->BoundText().isEmpty() && ChkZero(QStringLiteral("Packing"), 0)) return refuse(dbcPack);
  if (ChkZero(QStringLiteral("qty"), Val(txtprd[0]->text()))) return refuse(txtprd[0]);
  if (ChkZero(QStringLiteral("Rate"), Val(txtprd[1]->text()))) return refuse(txtprd[1]);
  if (ChkRange(QStringLiteral("Discount"), Val(txtprd[2]->text()))) return refuse(txtprd[2]);
  // ChkLineFigures names the figure that does not fit: a Rate answer sends the focus to the rate
  // box, any other to the quantity box.
  if (const auto figure = ChkLineFigures(Val(txtprd[0]->text()), Val(txtprd[1]->text()), typedAmount()))
    return refuse(*figure == LineFigure::Rate ? txtprd[1] : txtprd[0]);
  if (ChkRange(QStringLiteral("Reels"), Val(txtReel->text()))) return refuse(txtReel);
  return true;
}

// The product key comes from lblProd's Tag, not its shown text. The total is the amount box as
// shown, not recomputed here.
LineRow LineEntry::typed(const QString& product, const QString& desc) const {
  LineRow l;
  l.prodid = lblProd->property("Tag").toString();
  l.product = product;
  l.qty = Val(txtprd[0]->text());
  l.rate = Val(txtprd[1]->text());
  l.disc = Val(txtprd[2]->text());
  l.total = Val(txtprd[3]->text());
  l.catname = dbcPack->currentText();
  l.packid = dbcPack->BoundText();
  l.reels = Val(txtReel->text());
  l.ratePer = cmbRate->currentIndex();
  l.desc = desc;
  return l;
}

long long LineEntry::write(long long trnno, long long replaceRowid, const QString& product, const QString& desc) const {
  return WriteScratchLine(trnno, replaceRowid, typed(product, desc));
}

// Emptying the Tag is what makes validate see no product on the next line. The rate-per choice
// goes back to its first item.
void LineEntry::clear() {
  lblProd->setProperty("Tag", QString());
  ShowWhole(lblProd, {});
  for (int i = 0; i <= 4; ++i) txtprd[i]->clear();
  txtReel->clear();
  dbcPack->setBoundText({});
  cmbRate->setCurrentIndex(0);
}

void LineEntry::showPackings(const QString& prodid) { FillPackCombo(prodid, *dbcPack); }

// Without a chosen packing the typed rate is left as it is. Otherwise the packing's default rate
// of `rateKind` replaces it.
void LineEntry::packingChosen(const QString& rateKind) {
  const QString packid = dbcPack->BoundText();
  if (packid.isEmpty()) return;
  txtprd[1]->setText(RateText(DefaultRate(rateKind, lblProd->property("Tag").toString(), packid)));
}

void LineEntry::show(const LineRow& l, double& reelWeight) {
  lblProd->setProperty("Tag", l.prodid);
  ShowWhole(lblProd, l.product);
  // The figures go back as stored, so that saving the line unchanged stores them again.
  txtReel->setText(l.reels != 0 ? NumberText(l.reels) : QString());
  txtprd[0]->setText(NumberText(l.qty));
  txtprd[1]->setText(NumberText(l.rate));
  txtprd[2]->setText(l.disc != 0 ? NumberText(l.disc) : QString());
  txtprd[3]->setText(Fmt2(l.total));
  txtprd[4]->setText(l.desc);
  cmbRate->setCurrentIndex(l.ratePer);
  // The reel weight changes only where gMultiUnit is on; otherwise the value from earlier lines
  // stays in use.
  if (gMultiUnit) reelWeight = ProdWeight(l.prodid);
  if (gPackOn) {
    // The combo is first filled with this line's product's packings, so that the stored packid is
    // chosen among them.
    showPackings(l.prodid);
    dbcPack->setBoundText(l.packid);
  }
}

// host and reelWeight are held by reference in the connections, which last as long as the box they
// are tied to, so both must outlive the box.
void LineEntry::connectTo(LookupHost& host, const double& reelWeight, Actions actions) {
  QWidget* box = layout->parentWidget();
  QObject::connect(cmdProd, &QPushButton::clicked, box, [&host] { ShowProductLookup(host); });
  QObject::connect(profile, &QPushButton::clicked, box, [&host] { ShowProductProfile(host); });
  for (int i = 0; i <= 2; ++i) QObject::connect(txtprd[i], &QLineEdit::textChanged, box, actions.amountTyped);
  QObject::connect(cmbRate, QOverload<int>::of(&QComboBox::activated), box, actions.amountTyped);
  // textEdited fires only for the user's typing, so show() setting the reels does not overwrite
  // the stored quantity. For example, 3 reels with a reel weight of 12.5 put 37.5 into the
  // quantity.
  QObject::connect(txtReel, &QLineEdit::textEdited, box, [this, &reelWeight](const QString& text) {
    txtprd[0]->setText(NumberText(Val(text) * reelWeight));
  });
  QObject::connect(dbcPack, QOverload<int>::of(&QComboBox::activated), box, actions.packingChosen);
  QObject::connect(add, &QPushButton::clicked, box, actions.addLine);
  QObject::connect(remove, &QPushButton::clicked, box, actions.removeLine);
}

QTableWidget* MakeLineGrid(QWidget* parent, const QStringList& extra) {
  QStringList headings = {"ItemCode", "Product", "Packing", "Qty", "Rate", "Discount", "Amount"};
  // The screen's extra columns come after Amount, from column 7 on.
  headings += extra;
  QTableWidget* grid = MakePickGrid(parent, QStringLiteral("dbgrdsale"), headings);
  FitGridColumns(grid, 4, 1);  // the lines are what the user checks while typing the next one
  return grid;
}

}  // namespace voucherkit
