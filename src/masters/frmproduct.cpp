// The product master; see frmproduct.h.
#include "masters/frmproduct.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "masters/productlineeditors.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "data/picklists.h"
#include "ui/datacombo.h"
#include "ui/lookupdialogs.h"
#include "ui/screentools.h"

// --- Screen ----------------------------------------------------------------------------------

namespace {
// Formats with up to 15 significant digits in the shortest form, so 12.5 shows as "12.5" and 100
// as "100", not "100.000000"; toScreen uses it for every numeric box.
QString NumText(double value) { return QString::number(value, 'g', 15); }

// Only a plain Tab counts: Qt reports Shift+Tab as Key_Backtab, so moving backwards keeps the
// normal focus order and is not redirected by eventFilter.
bool IsTab(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Tab;
}
}  // namespace

ProductScreen::ProductScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmProductnew"));
  setWindowTitle(QStringLiteral("Products"));
  move(0, 0);
  resize(480, 407);
  ShowBack(true);
  buildScreen();
  // Edition widgets are shown or hidden before the first clearing, because clearScreen ends in
  // showLines and fillLists, which follow the same edition flags.
  applyEdition();
  clearScreen();
  applyEdition();  // BRISEL captions its make label after the first clearing
  name_->setFocus();  // the cursor waits in "Name", also inside the main window
  SetKeyHints(this, QStringLiteral("F1 - Help   F2 - New   F3 - Edit   F4 - Delete   F5 - Save   Esc - Exit"));
}

void ProductScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = AddRecordMasterToolbar(this, layout, QStringLiteral("Toolbar1"), false,
                                    [this](const QString& key) { toolbarButton(key); });
  picker_ = AddProductPicker(this, layout, *this);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->addTab(buildDescriptionTab(), QStringLiteral("Description"));
  tabs_->addTab(buildPackingTab(), QStringLiteral("Packing"));
  tabs_->addTab(buildCompositionTab(), QStringLiteral("Composition"));
  tabs_->addTab(buildLogoTab(), QStringLiteral("Product Logo"));
  layout->addWidget(tabs_);
  auto* saveButton = new QPushButton(QStringLiteral("&Save"), this);
  saveButton->setObjectName(QStringLiteral("SAVE"));
  connect(saveButton, &QPushButton::clicked, this, [this] { toolbarButton(QStringLiteral("Save")); });
  layout->addWidget(saveButton, 0, Qt::AlignRight);

  // Function keys arrive here as the same keys the toolbar buttons send, so keyboard and mouse
  // take one path through toolbarButton.
  MasterKeys* keys = WatchMasterKeys(this, toolbar_, RecordMasterKeys(), [this](const QString& key) {
    // F4 marks the screen as changed, as any ordinary key does.
    if (key == QLatin1String("Delete")) changed_ = true;
    toolbarButton(key);
  });
  // Any other key marks the screen as changed, and closeEvent then asks before leaving; moving
  // around with the mouse alone does not.
  keys->onOtherKey = [this](int) { changed_ = true; };
  // Enter that reaches the Save button saves at once: from "Tarrif", the last field of the
  // description, Enter goes to Save (Tab leaves it for the packing or composition tab).
  InstallEnterAsTab(this, [this] { toolbarButton(QStringLiteral("Save")); });
  // The filters can only be installed once every box and both buttons exist. They let eventFilter
  // select a box's text on entry, catch Tab in "Tarrif" and on the composition Remove button, and
  // watch focus leaving the picture's Clear button.
  for (const auto& [index, box] : boxes_) box->installEventFilter(this);
  composition_->removeButton()->installEventFilter(this);
  picture_->clearButton()->installEventFilter(this);
}

// Each box is registered in boxes_ under its txtacc index, and fromScreen and toScreen find the
// fields only by that index. The order of the rows on the form is not the index order: "Product"
// is 12, "Cost Price" 9, "Sale Price" 8.
QWidget* ProductScreen::buildDescriptionTab() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  auto addBox = [&](int index, const QString& caption) {
    auto* box = new QLineEdit(page);
    box->setObjectName(QStringLiteral("txtacc(%1)").arg(index));
    boxes_[index] = box;
    form->addRow(caption, box);
    return box;
  };
  // The code box is filled by toScreen but never read back by fromScreen; in "M" mode it is handed
  // to ProductKeyToModify.
  addBox(1, QStringLiteral("Code"))->setReadOnly(true);
  name_ = addBox(12, QStringLiteral("Product"));
  name_->setMaxLength(50);
  addBox(0, QStringLiteral("Part No."))->setMaxLength(30);
  addBox(15, QStringLiteral("Unit"))->setMaxLength(10);
  addBox(9, QStringLiteral("Cost Price"));
  addBox(8, QStringLiteral("Sale Price"));
  addBox(7, QStringLiteral("Min Level"));
  addBox(14, QStringLiteral("Max Level"));
  addBox(10, QStringLiteral("Ord Level"));
  category_ = new QComboBox(page);
  category_->setObjectName(QStringLiteral("Combo1"));
  // The index is all that is stored: fromScreen turns index 0 into "F" and anything else into "R".
  FillFixedCombo(category_, {QStringLiteral("Finished"), QStringLiteral("RawMaterial")});
  form->addRow(QStringLiteral("Category"), category_);
  brand_ = new DataCombo(page);
  brand_->setObjectName(QStringLiteral("dbcboBrand(0)"));
  form->addRow(QStringLiteral("Brand"), brand_);
  make_ = new DataCombo(page);
  make_->setObjectName(QStringLiteral("dbcboMake(2)"));
  makeLabel_ = new QLabel(QStringLiteral("Make"), page);
  form->addRow(makeLabel_, make_);
  tax_ = new DataCombo(page);
  tax_->setObjectName(QStringLiteral("DbcTax"));
  taxLabel_ = new QLabel(QStringLiteral("Local Tax"), page);
  form->addRow(taxLabel_, tax_);
  cst_ = new DataCombo(page);
  cst_->setObjectName(QStringLiteral("DbcCent"));
  cstLabel_ = new QLabel(QStringLiteral("C Tax"), page);
  form->addRow(cstLabel_, cst_);
  addBox(3, QStringLiteral("Weight"));
  tariff_ = addBox(2, QStringLiteral("Tarrif"));
  tariff_->setMaxLength(30);
  // The tax rows start hidden; applyEdition shows them only for editions that use them.
  for (QWidget* w : {static_cast<QWidget*>(taxLabel_), static_cast<QWidget*>(tax_),
                     static_cast<QWidget*>(cstLabel_), static_cast<QWidget*>(cst_)})
    w->hide();
  return page;
}

QWidget* ProductScreen::buildPackingTab() {
  // The packing editor and the composition editor both work on the same lines_, so a single
  // SaveProduct call writes the product and all its lines together.
  packings_ = new PackingEditor(lines_, false, this);
  packings_->buttonRow()->addStretch();
  return packings_;
}

// One tab holds both the composition editor and the optical lens-pair frame; applyEdition shows
// the frame and hides the editor when gOptical is set, so only one of them is ever in use.
QWidget* ProductScreen::buildCompositionTab() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  composition_ = new CompositionEditor(lines_, false, page);
  layout->addWidget(composition_);

  frame3_ = new QFrame(page);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* optical = new QGridLayout(frame3_);
  sphere_ = new DataCombo(frame3_);
  sphere_->setObjectName(QStringLiteral("DbCboPrd(2)"));
  cylinder_ = new DataCombo(frame3_);
  cylinder_->setObjectName(QStringLiteral("DbCboPrd(3)"));
  auto* pairAdd = MakeTaggedButton(frame3_, QStringLiteral("Add"), QStringLiteral("cmdspr(1)"), QStringLiteral("INSERT"));
  auto* pairRemove = MakeTaggedButton(frame3_, QStringLiteral("Remove"), QStringLiteral("cmdspr(2)"), QStringLiteral("DELETE"));
  optical->addWidget(new QLabel(QStringLiteral("Spherical"), frame3_), 0, 0);
  optical->addWidget(sphere_, 0, 1);
  optical->addWidget(new QLabel(QStringLiteral("Cylinder"), frame3_), 0, 2);
  optical->addWidget(cylinder_, 0, 3);
  optical->addWidget(pairAdd, 0, 4);
  optical->addWidget(pairRemove, 0, 5);
  // The grid's rows follow pairs_ in the same order, which is what lets onLensPairPicked index
  // pairs_ by the selected row.
  pairGrid_ = MakeBufferGrid(frame3_, QStringLiteral("dbgridspr"), {"Spherical", "Cylinder"});
  optical->addWidget(pairGrid_, 1, 0, 1, 6);
  pairSource_ = new DataCombo(frame3_);
  pairSource_->setObjectName(QStringLiteral("DbCboPrd(4)"));
  auto* copy = new QPushButton(QStringLiteral("OK"), frame3_);
  copy->setObjectName(QStringLiteral("CMDOPTOK"));
  copy->setAutoDefault(true);
  optical->addWidget(new QLabel(QStringLiteral("Copy from"), frame3_), 2, 0);
  optical->addWidget(pairSource_, 2, 1, 1, 4);
  optical->addWidget(copy, 2, 5);
  layout->addWidget(frame3_);
  frame3_->hide();

  remarksLabel_ = new QLabel(QStringLiteral("Remarks"), page);
  remarks_ = new QLineEdit(page);
  remarks_->setObjectName(QStringLiteral("txtline2"));
  remarks_->setMaxLength(40);
  auto* remarksRow = new QHBoxLayout;
  remarksRow->addWidget(remarksLabel_);
  remarksRow->addWidget(remarks_, 1);
  layout->addLayout(remarksRow);
  remarksLabel_->hide();
  remarks_->hide();

  connect(pairAdd, &QPushButton::clicked, this, &ProductScreen::addLensPair);
  connect(pairRemove, &QPushButton::clicked, this, &ProductScreen::removeLensPair);
  connect(pairGrid_, &QTableWidget::itemSelectionChanged, this, &ProductScreen::onLensPairPicked);
  connect(copy, &QPushButton::clicked, this, &ProductScreen::copyLensPairs);
  return page;
}

QWidget* ProductScreen::buildLogoTab() {
  picture_ = new ProductPicture(this);
  // Kept from the screen's layout; they do nothing.
  auto* frame2 = new QFrame(picture_);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* discounts = new QPushButton(QStringLiteral("&Discounts"), frame2);
  discounts->setObjectName(QStringLiteral("Command(2)"));
  frame2->hide();
  return picture_;
}

void ProductScreen::applyEdition() {
  // The packing tab is disabled unless packing is on, and leaveTariff checks that state to decide
  // where Tab goes next.
  tabs_->setTabEnabled(1, gPackOn);
  if (gOptical) {
    frame3_->show();
    composition_->hide();
  }
  // The branches are exclusive, so the first matching trait wins. In the groupRates branch the tax
  // combo is reused as "Group Rate" and the make label becomes "Group".
  const EditionTraits& t = Traits();
  if (t.itemWiseTax) {
    for (QWidget* w : {static_cast<QWidget*>(taxLabel_), static_cast<QWidget*>(tax_),
                       static_cast<QWidget*>(cstLabel_), static_cast<QWidget*>(cst_)})
      w->show();
  } else if (t.tresk) {
    remarksLabel_->show();
    remarks_->show();
  } else if (t.groupRates) {
    makeLabel_->setText(QStringLiteral("Group"));
    taxLabel_->setText(QStringLiteral("Group Rate"));
    taxLabel_->show();
    tax_->show();
  } else if (t.brisel) {
    makeLabel_->setText(QStringLiteral("Book Catg."));
  }
}

// This runs on every clearing, so brands, makes and the other lists entered since the screen
// opened show up on the next new or changed product. Each list is sorted by its display column.
void ProductScreen::fillLists() {
  const QString byName = QStringLiteral("order by %1");
  if (gOptical) FillCombo("Products", "prodid", "ProdName", *pairSource_, {}, byName.arg("ProdName"));
  FillCombo("Brand", "brandid", "brandName", *brand_, {}, byName.arg("brandName"));
  FillCombo("make", "makeid", "makeName", *make_, {}, byName.arg("makeName"));
  packings_->fillList();
  if (!gOptical)
    composition_->fillList();
  else {
    FillCombo("ProductGroup", "Groupid", "Groupname", *sphere_, {}, byName.arg("Groupname"));
    FillCombo("ProductCategory", "Catid", "CategoryName", *cylinder_, {}, byName.arg("CategoryName"));
  }
  if (Traits().itemWiseTax)
    FillCombo("Accmst", "accid", "acname", *cst_, "where grpid = 'TI01'", byName.arg("acname"));
  // The tax combo holds group rates when the edition has them; otherwise, with item-wise tax, it
  // holds tax accounts drawn from one account group, the same source as the central tax combo.
  if (Traits().groupRates)
    FillCombo("GroupRate", "Rateid", "GroupName", *tax_, {}, byName.arg("GroupName"));
  else if (Traits().itemWiseTax)
    FillCombo("Accmst", "accid", "acname", *tax_, "where grpid = 'TI01'", byName.arg("acname"));
}

// Clearing does not touch the picture; each caller also calls clearPicture.
void ProductScreen::clearScreen() {
  ClearCtls(this);
  picker_.clear();
  category_->setCurrentIndex(0);
  // Restarting the lines, dropping the editors' picked rows and zeroing pairRow_ together make the
  // next Add create a new line instead of changing a line of the product shown before.
  lines_.restart();
  packings_->forgetPicked();
  composition_->forgetPicked();
  pairRow_ = 0;
  fillLists();
  tabs_->setCurrentIndex(0);
  showLines();
}

void ProductScreen::showLines() {
  packings_->showLines();
  if (gOptical) {
    // pairs_ is a separate copy of the pairs kept in grid order, so that a grid row number can be
    // mapped back to a stored row.
    pairs_ = lines_.lensPairs();
    std::vector<QStringList> cells;
    for (const LensPairLine& l : pairs_) cells.push_back({l.sphereName, l.cylinderName});
    FillBufferGrid(pairGrid_, cells);
  } else {
    composition_->showLines();
  }
}

void ProductScreen::showPickButton(bool show) {
  picker_.show(show);
}

void ProductScreen::toolbarButton(const QString& key) {
  if (key == QLatin1String("Insert")) {
    showPickButton(false);
    clearScreen();
    clearPicture();  // a new product does not take the picture of the one shown before
    mode_ = QStringLiteral("I");
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete")) {
    changed_ = true;
    clearScreen();
    clearPicture();
    mode_ = key.left(1);
    showPickButton(true);
    picker_.button->setFocus();
  } else if (key == QLatin1String("Save")) {
    changed_ = true;
    save();
    showPickButton(false);
    changed_ = false;
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

// prodid is not read here. In "M" mode save gets it from ProductKeyToModify, and in "I" mode it is
// left for SaveProduct.
ProductRecord ProductScreen::fromScreen() const {
  ProductRecord p;
  p.name = name_->text();
  p.costPrice = Val(boxes_.at(9)->text());
  p.salePrice = Val(boxes_.at(8)->text());
  p.unit = boxes_.at(15)->text();
  p.minLevel = Val(boxes_.at(7)->text());
  p.maxLevel = Val(boxes_.at(14)->text());
  p.orderLevel = Val(boxes_.at(10)->text());
  // Index -1 (no selection) also becomes "R", so a cleared combo saves as raw material.
  p.category = category_->currentIndex() == 0 ? QStringLiteral("F") : QStringLiteral("R");
  p.brand = brand_->BoundText();
  p.make = make_->BoundText();
  p.partNo = boxes_.at(0)->text();
  p.logo = picture_->logo();
  p.tariff = tariff_->text();
  p.taxCode = tax_->BoundText();
  p.taxCodeCst = cst_->BoundText();
  p.name2 = remarks_->text();
  p.weight = Val(boxes_.at(3)->text());
  return p;
}

void ProductScreen::toScreen(const ProductRecord& p) {
  boxes_[1]->setText(p.prodid);
  name_->setText(p.name);
  boxes_[9]->setText(NumText(p.costPrice));
  boxes_[8]->setText(NumText(p.salePrice));
  boxes_[15]->setText(p.unit);
  boxes_[7]->setText(NumText(p.minLevel));
  boxes_[14]->setText(NumText(p.maxLevel));
  boxes_[10]->setText(NumText(p.orderLevel));
  // An empty category clears the selection (-1), "F" selects Finished, and any other value, for
  // example "R", selects RawMaterial.
  category_->setCurrentIndex(p.category.isEmpty() ? -1 : p.category == QLatin1String("F") ? 0 : 1);
  brand_->setBoundText(p.brand);
  make_->setBoundText(p.make);
  boxes_[0]->setText(p.partNo);
  tariff_->setText(p.tariff);
  tax_->setBoundText(p.taxCode);
  cst_->setBoundText(p.taxCodeCst);
  remarks_->setText(p.name2);
  boxes_[3]->setText(NumText(p.weight));
  setPicture(p.logo);
}

void ProductScreen::PRDHLP() {
  // An empty key means nothing was chosen and nothing is loaded, but focus still moves on to the
  // next field.
  const QString key = lookupTag(QStringLiteral("lblProd"));
  if (!key.isEmpty()) loadProduct(key);
  focusNextChild();
}

void ProductScreen::loadProduct(const QString& key) {
  // If the product is not found, the boxes keep what they held, but its lines are still loaded
  // below.
  const std::optional<ProductRecord> product = LoadProduct(key);
  if (product) toScreen(*product);
  // Packings are loaded only when changing with packing on; in "D" mode the product is shown
  // without them before the delete.
  if (mode_ == QLatin1String("M") && gPackOn) lines_.loadPackings(key);
  if (gOptical) lines_.loadLensPairs(key);
  else lines_.loadComposition(key);
  packings_->forgetPicked();
  composition_->forgetPicked();
  pairRow_ = 0;
  showLines();
  // In "D" mode the product is first shown in full, with its lines, and only then is the delete
  // handled.
  if (mode_ == QLatin1String("D")) deleteLoaded(key);
  showPickButton(false);
}

// After the call, whatever it did, the screen returns to an empty new product with nothing
// changed.
void ProductScreen::deleteLoaded(const QString& key) {
  AskAndDeleteProduct(key);
  clearScreen();
  clearPicture();
  mode_ = QStringLiteral("I");
  changed_ = false;
}

void ProductScreen::save() {
  // On a missing name the description tab is brought forward first, because the name box cannot
  // take focus on a hidden tab.
  if (!ProductNameGiven(name_->text())) {
    tabs_->setCurrentIndex(0);
    name_->setFocus();
    return;
  }
  ProductRecord product = fromScreen();
  if (mode_ == QLatin1String("M")) {
    // A change needs the product it changes; without one a second copy would be made.
    if (!ProductKeyToModify(boxes_[1], product.prodid)) return;
  }
  // A rolled-back save keeps the entries and the mode, so that the user can save again.
  if (!SaveProduct(product, lines_, gOptical)) return;
  MsgBox(QStringLiteral("Data Saved Successfully"));
  OpenProductPickList();
  // After a successful save the screen is left ready for the next new product, in "I" mode with
  // the cursor in "Name".
  clearScreen();
  clearPicture();
  mode_ = QStringLiteral("I");
  name_->setFocus();
}

// --- Lines ---------------------------------------------------------------------------------

void ProductScreen::addPacking() { packings_->add(); }
void ProductScreen::removePacking() { packings_->remove(); }
void ProductScreen::addComponent() { composition_->add(); }
void ProductScreen::removeComponent() { composition_->remove(); }

void ProductScreen::onLensPairPicked() {
  const int row = SelectedGridRow(pairGrid_);
  // A row of -1 (nothing selected) or a row beyond pairs_ is ignored.
  if (row < 0 || row >= static_cast<int>(pairs_.size())) return;
  const LensPairLine& line = pairs_[row];
  // Taking the pair's stored row makes the next Add change this pair and Remove delete it, until
  // either one resets pairRow_ to 0.
  pairRow_ = line.row;
  sphere_->setBoundText(line.sphereId);
  cylinder_->setBoundText(line.cylinderId);
}

void ProductScreen::addLensPair() {
  const QString sphere = sphere_->BoundText();
  const QString cylinder = cylinder_->BoundText();
  // One of the two values is enough. The name of a side is stored only when its id is set, so a
  // pair with just a cylinder keeps an empty sphere name.
  if (sphere.isEmpty() && cylinder.isEmpty()) {
    MsgBox(QStringLiteral("Please enter Data"), MsgButtons::Ok, MsgIcon::Information);
  } else {
    lines_.putLensPair({pairRow_, sphere, sphere.isEmpty() ? QString() : sphere_->currentText(), cylinder,
                        cylinder.isEmpty() ? QString() : cylinder_->currentText()});
    sphere_->setBoundText({});
    cylinder_->setBoundText({});
    pairRow_ = 0;
    showLines();
  }
  // Focus goes back to the first combo whether or not the pair was added, ready for the next pair.
  sphere_->setFocus();
}

void ProductScreen::removeLensPair() {
  // Remove does nothing until a pair has been picked in the grid.
  if (pairRow_ != 0) {
    lines_.removeDetail(pairRow_);
    pairRow_ = 0;
    showLines();
  }
  sphere_->setFocus();
}

void ProductScreen::copyLensPairs() {
  // Copying is refused once the product has any pair, so copied pairs are never mixed with pairs
  // entered by hand.
  if (!pairs_.empty()) {
    MsgBox(QStringLiteral("Spherical/Cylinder Information already there"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  const QString source = pairSource_->BoundText();
  if (source.isEmpty()) {
    MsgBox(QStringLiteral("Select Product First"), MsgButtons::Ok, MsgIcon::Information);
    pairSource_->setFocus();
    return;
  }
  lines_.copyLensPairs(source);
  showLines();
}

// --- Picture and moving between tabs ---------------------------------------------------------

void ProductScreen::setPicture(const QString& path) { picture_->setPicture(path); }
void ProductScreen::clearPicture() { picture_->clear(); }

// Tab from "Tarrif" goes to the packing list when that tab is enabled. Otherwise it goes to the
// composition tab's first control: Remarks when that edition shows it, the sphere combo in
// optical, and the composition list otherwise.
void ProductScreen::leaveTariff() {
  if (tabs_->isTabEnabled(1)) {
    tabs_->setCurrentIndex(1);
    packings_->list()->setFocus(Qt::TabFocusReason);
  } else {
    tabs_->setCurrentIndex(2);
    // The tab is switched before isVisible is checked, because a widget on a tab that is not
    // current reports itself as not visible.
    if (remarks_->isVisible()) remarks_->setFocus(Qt::TabFocusReason);
    else if (gOptical) sphere_->setFocus(Qt::TabFocusReason);
    else composition_->list()->setFocus(Qt::TabFocusReason);
  }
}

// Tab from the composition Remove button goes on to the logo tab's Browse button, or back to
// "Name" when that tab is disabled.
void ProductScreen::leaveComposition() {
  if (tabs_->isTabEnabled(3)) {
    tabs_->setCurrentIndex(3);
    picture_->browseButton()->setFocus(Qt::TabFocusReason);
  } else {
    tabs_->setCurrentIndex(0);
    name_->setFocus(Qt::TabFocusReason);
  }
}

bool ProductScreen::eventFilter(QObject* watched, QEvent* event) {
  SelectAllOnEntry(watched, event);
  if (watched == tariff_ && IsTab(event)) {
    leaveTariff();
    // Returning true consumes the Tab, so Qt does not move focus a second time after leaveTariff
    // has placed it.
    return true;
  }
  if (watched == composition_->removeButton() && IsTab(event)) {
    leaveComposition();
    return true;
  }
  if (watched == picture_->clearButton() && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Only keyboard moves away from Clear ask about saving; clicking elsewhere with the mouse does
    // not.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      if (MsgBox(QStringLiteral("Do You Want To Save ?"), MsgButtons::YesNo) == MsgAnswer::Yes) {
        toolbarButton(QStringLiteral("Save"));
      } else {
        tabs_->setCurrentIndex(0);
        name_->setFocus();
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ProductScreen::closeEvent(QCloseEvent* event) {
  // An unchanged screen closes at once. Otherwise MayExitRecordMaster decides, given the mode, and
  // a refusal keeps the window open.
  if (changed_ && !MayExitRecordMaster(mode_)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
