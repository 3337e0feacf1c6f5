// The pharmacy product master; see pharmaproduct.h.
#include "pharmacy/pharmaproduct.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/picklists.h"
#include "data/values.h"
#include "masters/core/productstore.h"
#include "masters/listscreenkit.h"
#include "masters/productlineeditors.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/lookupdialogs.h"
#include "ui/screentools.h"

namespace {
const char* const kTypes = "FPT";
const int kNameBox = 12, kKeyBox = 1, kCostBox = 9;
}  // namespace

// The order matters: buildScreen creates tabs_, boxes_ and the editors that every later step uses.
// The Packing tab (index 1) is usable only while gPackOn is set. Defaults are chosen before
// clearScreen fills the lists and shows the empty lines, and the name box gets the first focus.
PharmaProductScreen::PharmaProductScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmProductPHARMA"));
  setWindowTitle(QStringLiteral("Products"));
  move(0, 0);
  resize(480, 437);
  ShowBack(true);
  buildScreen();
  // Index 1 is the Packing tab, because buildScreen adds it second, after Description.
  tabs_->setTabEnabled(1, gPackOn);
  chooseDefaults();
  clearScreen();
  boxes_[kNameBox]->setFocus();
  SetKeyHints(this, QStringLiteral("F1 - Help   F2 - New   F3 - Edit   F4 - Delete   F5 - Save   Esc - Exit"));
}

// The tabs are added in the order Description, Packing, Rates and Product Logo, which gives them
// indexes 0 to 3. onTabChosen and the setTabEnabled(1) call in the constructor depend on that
// order. The Rates page is built before the filter loop at the end, so its boxes are in boxes_
// when the filter loop runs.
void PharmaProductScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = AddRecordMasterToolbar(this, layout, QStringLiteral("Toolbar1"), false,
                                    [this](const QString& key) { toolbarButton(key); });
  picker_ = AddProductPicker(this, layout, *this);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->addTab(buildDescriptionTab(), QStringLiteral("Description"));
  packings_ = new PackingEditor(lines_, true, this);
  // Kept from the screen's layout; it does nothing.
  auto* discounts = new QPushButton(QStringLiteral("&Discounts"), packings_);
  discounts->setObjectName(QStringLiteral("Command(2)"));
  discounts->setFocusPolicy(Qt::NoFocus);
  packings_->buttonRow()->addWidget(discounts);
  tabs_->addTab(packings_, QStringLiteral("Packing"));
  tabs_->addTab(buildRatesTab(), QStringLiteral("Rates"));
  picture_ = new ProductPicture(this);
  tabs_->addTab(picture_, QStringLiteral("Product Logo"));
  layout->addWidget(tabs_);
  connect(tabs_, &QTabWidget::currentChanged, this, &PharmaProductScreen::onTabChosen);
  auto* saveButton = new QPushButton(QStringLiteral("&Save"), this);
  saveButton->setObjectName(QStringLiteral("SAVE"));
  connect(saveButton, &QPushButton::clicked, this, [this] { toolbarButton(QStringLiteral("Save")); });
  layout->addWidget(saveButton, 0, Qt::AlignRight);

  // A Delete key and any other watched key set changed_ before they are handled. closeEvent then
  // asks MayExitRecordMaster before the screen may close.
  MasterKeys* keys = WatchMasterKeys(this, toolbar_, RecordMasterKeys(), [this](const QString& key) {
    if (key == QLatin1String("Delete")) changed_ = true;
    toolbarButton(key);
  });
  keys->onOtherKey = [this](int) { changed_ = true; };
  InstallEnterAsTab(this, [this] { toolbarButton(QStringLiteral("Save")); });
  // Every registered box gets this screen as its event filter, so eventFilter can select the box's
  // text when the box is entered.
  for (const auto& [index, box] : boxes_) box->installEventFilter(this);
}

// Registers the box in boxes_ under index and names it txtacc(index). A second box with the same
// index would replace the first one in the map. The box is returned so that the caller can set
// read-only or a maximum length.
QLineEdit* PharmaProductScreen::addBox(int index, const QString& caption, QWidget* page, QFormLayout* form) {
  auto* box = new QLineEdit(page);
  box->setObjectName(QStringLiteral("txtacc(%1)").arg(index));
  boxes_[index] = box;
  form->addRow(caption, box);
  return box;
}

// The code box is read-only, because its text only comes from a loaded product through toScreen.
// Category index 0 is Finished and index 1 is RawMaterial; fromScreen turns these into "F" and
// "R".
QWidget* PharmaProductScreen::buildDescriptionTab() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  addBox(kKeyBox, QStringLiteral("Code"), page, form)->setReadOnly(true);
  addBox(kNameBox, QStringLiteral("Product"), page, form)->setMaxLength(50);
  addBox(15, QStringLiteral("Unit"), page, form)->setMaxLength(10);
  category_ = new QComboBox(page);
  category_->setObjectName(QStringLiteral("Combo1"));
  FillFixedCombo(category_, {QStringLiteral("Finished"), QStringLiteral("RawMaterial")});
  form->addRow(QStringLiteral("Category"), category_);
  brand_ = new DataCombo(page);
  brand_->setObjectName(QStringLiteral("dbcboBrand(0)"));
  form->addRow(QStringLiteral("Company"), brand_);
  make_ = new DataCombo(page);
  make_->setObjectName(QStringLiteral("dbcboMake(2)"));
  form->addRow(QStringLiteral("Make"), make_);
  addBox(0, QStringLiteral("Part No."), page, form)->setMaxLength(30);
  addBox(2, QStringLiteral("Tarrif"), page, form)->setMaxLength(30);
  addBox(7, QStringLiteral("Minimum Level"), page, form);
  addBox(14, QStringLiteral("Maximum Level"), page, form);
  addBox(10, QStringLiteral("Order Level"), page, form);
  return page;
}

QWidget* PharmaProductScreen::buildRatesTab() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  addBox(kCostBox, QStringLiteral("Cost Price"), page, left);
  addBox(8, QStringLiteral("Sale Price"), page, left);
  addBox(3, QStringLiteral("Actual Cost"), page, left);
  addBox(4, QStringLiteral("WSP"), page, left);
  addBox(5, QStringLiteral("Excise"), page, left);
  addBox(6, QStringLiteral("MRP"), page, left);
  addBox(11, QStringLiteral("SurCharge"), page, right);
  addBox(13, QStringLiteral("S.Tax"), page, right);
  addBox(16, QStringLiteral("S.Dis"), page, right);
  addBox(17, QStringLiteral("P.Dis"), page, right);
  auto* freeRow = new QHBoxLayout;
  // The two free boxes, 18 and 19, share one form row, so they are made here without addBox. They
  // are still registered in boxes_ so that fromScreen and toScreen can reach them.
  for (int index : {18, 19}) {
    auto* box = new QLineEdit(page);
    box->setObjectName(QStringLiteral("txtacc(%1)").arg(index));
    boxes_[index] = box;
    freeRow->addWidget(box);
  }
  right->addRow(QStringLiteral("Free"), freeRow);

  auto* options = new QHBoxLayout;
  layout->addLayout(options);
  auto* typeFrame = new QGroupBox(QStringLiteral("Product Type"), page);
  auto* typeRow = new QHBoxLayout(typeFrame);
  // The button order Free, Paid, Taxable matches the letters of kTypes by position.
  const char* const types[] = {"Free", "Paid", "Taxable"};
  for (int i = 0; i < 3; ++i) {
    type_[i] = new QRadioButton(QLatin1String(types[i]), typeFrame);
    type_[i]->setObjectName(QStringLiteral("OptType(%1)").arg(i));
    typeRow->addWidget(type_[i]);
  }
  auto* schemeFrame = new QGroupBox(QStringLiteral("Batch Wise Scheme"), page);
  auto* schemeRow = new QHBoxLayout(schemeFrame);
  const char* const schemes[] = {"Yes", "No"};
  for (int i = 0; i < 2; ++i) {
    scheme_[i] = new QRadioButton(QLatin1String(schemes[i]), schemeFrame);
    scheme_[i]->setObjectName(QStringLiteral("OptSch(%1)").arg(i));
    schemeRow->addWidget(scheme_[i]);
  }
  options->addWidget(typeFrame);
  options->addWidget(schemeFrame);

  // The composition editor works on the same lines_ as the packing editor, so one save carries
  // both.
  composition_ = new CompositionEditor(lines_, true, page);
  layout->addWidget(composition_);
  return page;
}

// Index 0 (Description) moves no focus. The other tabs put focus on their first useful control.
void PharmaProductScreen::onTabChosen(int index) {
  if (index == 1) packings_->list()->setFocus();
  else if (index == 2) boxes_[kCostBox]->setFocus();
  else if (index == 3) picture_->browseButton()->setFocus();
}

// Selects Free as the product type and Yes as the batch-wise scheme.
void PharmaProductScreen::chooseDefaults() {
  type_[0]->setChecked(true);
  scheme_[0]->setChecked(true);
}

void PharmaProductScreen::fillLists() {
  FillCombo("Brand", "brandid", "brandName", *brand_, {}, QStringLiteral("order by brandName"));
  FillCombo("make", "makeid", "makeName", *make_, {}, QStringLiteral("order by makeName"));
  packings_->fillList();
  composition_->fillList();
}

// Resets the boxes, the picker, the category, lines_, and the rows picked in both editors. It then
// refills the lists, goes back to the first tab and shows the now empty lines. mode_ and changed_
// are left alone, so callers set them and call chooseDefaults and clearPicture themselves.
void PharmaProductScreen::clearScreen() {
  ClearCtls(this);
  picker_.clear();
  category_->setCurrentIndex(0);
  lines_.restart();
  packings_->forgetPicked();
  composition_->forgetPicked();
  fillLists();
  tabs_->setCurrentIndex(0);
  showLines();
}

void PharmaProductScreen::showLines() {
  packings_->showLines();
  composition_->showLines();
}

void PharmaProductScreen::showPickButton(bool show) {
  picker_.show(show);
}

// Insert starts a blank record in mode "I" with the picker hidden. Modify and Delete clear the
// screen, then show and focus the picker so that a product can be chosen; PRDHLP then loads it.
// Save runs save and sets changed_ back to false. Exit closes the screen.
void PharmaProductScreen::toolbarButton(const QString& key) {
  if (key == QLatin1String("Insert")) {
    mode_ = QStringLiteral("I");
    showPickButton(false);
    clearScreen();
    chooseDefaults();
    clearPicture();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete")) {
    changed_ = true;
    clearScreen();
    chooseDefaults();
    clearPicture();
    // "Modify" gives "M" and "Delete" gives "D", the mode letters that loadProduct and save test.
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

// Reads the screen into a record, using at() because the method is const. Numbers pass through
// Val. Category index 0 gives "F"; any other index, including -1, gives "R". productType takes the
// letter of the checked type button, so Taxable gives "T". batchScheme is "N" only when No is
// checked. prodid is not set here.
PharmaProductRecord PharmaProductScreen::fromScreen() const {
  PharmaProductRecord p;
  auto number = [this](int index) { return Val(boxes_.at(index)->text()); };
  p.name = boxes_.at(kNameBox)->text();
  p.unit = boxes_.at(15)->text();
  p.category = category_->currentIndex() == 0 ? QStringLiteral("F") : QStringLiteral("R");
  p.brand = brand_->BoundText();
  p.make = make_->BoundText();
  p.partNo = boxes_.at(0)->text();
  p.tariff = boxes_.at(2)->text();
  p.logo = picture_->logo();
  p.minLevel = number(7);
  p.maxLevel = number(14);
  p.orderLevel = number(10);
  p.costPrice = number(kCostBox);
  p.salePrice = number(8);
  p.actualCost = number(3);
  p.wholesalePrice = number(4);
  p.excise = number(5);
  p.mrp = number(6);
  p.surcharge = number(11);
  p.vat = number(13);
  p.saleDiscount = number(16);
  p.purchaseDiscount = number(17);
  p.free = number(18);
  p.freeOn = number(19);
  for (int i = 0; i < 3; ++i)
    if (type_[i]->isChecked()) p.productType = QString(QLatin1Char(kTypes[i]));
  p.batchScheme = scheme_[1]->isChecked() ? QStringLiteral("N") : QStringLiteral("Y");
  return p;
}

// Category "F" selects 0, any other non-empty value selects 1, and an empty value selects nothing
// (-1). The type button is found by the letter's position in kTypes, so "P" checks Paid. The
// scheme is No only for "N".
void PharmaProductScreen::toScreen(const PharmaProductRecord& p) {
  auto number = [this](int index, double value) { boxes_[index]->setText(NumberText(value)); };
  boxes_[kKeyBox]->setText(p.prodid);
  boxes_[kNameBox]->setText(p.name);
  boxes_[15]->setText(p.unit);
  category_->setCurrentIndex(p.category.isEmpty() ? -1 : p.category == QLatin1String("F") ? 0 : 1);
  brand_->setBoundText(p.brand);
  make_->setBoundText(p.make);
  boxes_[0]->setText(p.partNo);
  boxes_[2]->setText(p.tariff);
  number(7, p.minLevel);
  number(14, p.maxLevel);
  number(10, p.orderLevel);
  number(kCostBox, p.costPrice);
  number(8, p.salePrice);
  number(3, p.actualCost);
  number(4, p.wholesalePrice);
  number(5, p.excise);
  number(6, p.mrp);
  number(11, p.surcharge);
  number(13, p.vat);
  number(16, p.saleDiscount);
  number(17, p.purchaseDiscount);
  number(18, p.free);
  number(19, p.freeOn);
  type_[QString::fromLatin1(kTypes).indexOf(p.productType)]->setChecked(true);
  scheme_[p.batchScheme == QLatin1String("N") ? 1 : 0]->setChecked(true);
  // The stored picture stays the product's until Browse or Clear Picture changes it.
  setPicture(p.logo);
}

// An empty key from the lookup loads nothing. Focus still moves on to the next control.
void PharmaProductScreen::PRDHLP() {
  const QString key = lookupTag(QStringLiteral("lblProd"));
  if (!key.isEmpty()) loadProduct(key);
  focusNextChild();
}

// The record is shown only when LoadPharmaProduct finds it. Packings are loaded only in Modify
// mode with gPackOn set, while the composition is always loaded. Picked rows are forgotten before
// the lines are shown again. In Delete mode the loaded product goes straight to deleteLoaded.
void PharmaProductScreen::loadProduct(const QString& key) {
  if (const std::optional<PharmaProductRecord> product = LoadPharmaProduct(key)) toScreen(*product);
  if (mode_ == QLatin1String("M") && gPackOn) lines_.loadPackings(key);
  lines_.loadComposition(key);
  packings_->forgetPicked();
  composition_->forgetPicked();
  showLines();
  if (mode_ == QLatin1String("D")) deleteLoaded(key);
  showPickButton(false);
}

// Whatever AskAndDeleteProduct does, the screen is cleared and returns to Insert mode with no
// pending change.
void PharmaProductScreen::deleteLoaded(const QString& key) {
  AskAndDeleteProduct(key);
  clearScreen();
  chooseDefaults();
  clearPicture();
  mode_ = QStringLiteral("I");
  changed_ = false;
}

// A missing name stops the save and returns the user to the name box on the Description tab. In
// Modify mode, ProductKeyToModify must give product.prodid from the code box. After a successful
// SavePharmaProduct, the pick list is opened and the screen resets to a blank Insert.
void PharmaProductScreen::save() {
  if (!ProductNameGiven(boxes_[kNameBox]->text())) {
    tabs_->setCurrentIndex(0);
    boxes_[kNameBox]->setFocus();
    return;
  }
  PharmaProductRecord product = fromScreen();
  if (mode_ == QLatin1String("M")) {
    // A change needs the product it changes; without one a second copy would be made.
    if (!ProductKeyToModify(boxes_[kKeyBox], product.prodid)) return;
  }
  // A rolled-back save keeps the entries and the mode, so that the user can save again.
  if (!SavePharmaProduct(product, lines_)) return;
  MsgBox(QStringLiteral("Data Saved Successfully"));
  OpenProductPickList();
  clearScreen();
  chooseDefaults();
  clearPicture();
  mode_ = QStringLiteral("I");
  boxes_[kNameBox]->setFocus();
}

void PharmaProductScreen::addPacking() { packings_->add(); }
void PharmaProductScreen::removePacking() { packings_->remove(); }
void PharmaProductScreen::addComponent() { composition_->add(); }
void PharmaProductScreen::removeComponent() { composition_->remove(); }
void PharmaProductScreen::setPicture(const QString& path) { picture_->setPicture(path); }
void PharmaProductScreen::clearPicture() { picture_->clear(); }

// Selects the text of a box when it is entered and leaves all other handling to QWidget. Its
// result is returned unchanged, so this filter consumes no event itself.
bool PharmaProductScreen::eventFilter(QObject* watched, QEvent* event) {
  SelectAllOnEntry(watched, event);
  return QWidget::eventFilter(watched, event);
}

// The question is asked only when changed_ is set. A refusal ignores the close event, which keeps
// the screen open.
void PharmaProductScreen::closeEvent(QCloseEvent* event) {
  if (changed_ && !MayExitRecordMaster(mode_)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
