// Master reports; see frmmasterrep.h.
#include "registers/frmmasterrep.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/messages.h"
#include "registers/core/masterlists.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {
// Builds a named push button with auto-default set, so the frame builders below only need to place
// it and connect its clicked signal.
QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(true);
  return button;
}

// Every master filter box is a DataCombo with a 180-pixel minimum width, so it keeps its room in
// the frame's row even while its list is empty.
DataCombo* List(const QString& name, QWidget* parent) {
  auto* list = new DataCombo(parent);
  list->setObjectName(name);
  list->setMinimumWidth(180);
  return list;
}

// Ties the caption to its box through setBuddy, so the label and the box it names stay paired.
QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}
}  // namespace

// Builds the four filter frames into one stack, of which only the current master's frame shows.
// chooseOption("ACC") runs last because it reads the option buttons, lists and caption made here;
// the screen therefore opens on the filled list of all accounts.
frmMasterRep::frmMasterRep(QWidget* parent)
    : ReportScreen(QStringLiteral("frmMasterRep"), QStringLiteral("Master Reports"), parent) {
  placeAtTopLeft(11935, 7020);
  ShowBack(true);
  setTools({{QStringLiteral("OPTION"), {},
             {{QStringLiteral("ACC"), QStringLiteral("Accounts")},
              {QStringLiteral("CUS"), QStringLiteral("Customer")},
              {QStringLiteral("SUP"), QStringLiteral("Supplier")},
              {QStringLiteral("PRD"), QStringLiteral("Product")},
              {QStringLiteral("OTH"), QStringLiteral("Others")}}},
            {QStringLiteral("MODIFY")},
            {QStringLiteral("DELETE")},
            {QStringLiteral("SAVE")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("EXIT")}});
  // The key line under the list names F3, the status line F6: both print. F2 stands for the
  // Option button itself, which does nothing.
  bindKey(Qt::Key_F2, QStringLiteral("OPTION"));
  // F6 and F3 both run the print tool, matching the two key lines shown on the screen.
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F1 - Help   F6 - Print   Esc - Exit"));

  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("lblCaption"));
  QFont bold = caption_->font();
  bold.setBold(true);
  // The caption is drawn at 1.2 times the default size, e.g. a 10-point font becomes 12 points.
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  caption_->setFont(bold);
  frames_ = new QStackedWidget(this);
  // Account option i sets kind kAccountsAll + i, so "Profit && Loss", the fourth, is kAccountsAll
  // + 3. The "&&" shows as a single "&". This frame's OK refills the list directly.
  accounts_ = makeOptionsFrame({"fraAccounts", "optAccount", "cmdAccountOk",
                                {"All", "Trading", "Balance Sheet", "Profit && Loss"}, kAccountsAll},
                               accountOpt_, &frmMasterRep::FillMasterList);
  parties_ = makePartiesFrame();
  products_ = makeProductsFrame();
  // Other option i sets kind kStates + i, e.g. "Brand" is kStates + 2. Its OK goes through
  // othersOk, which also renews the caption.
  others_ = makeOptionsFrame({"fraOthers", "optOther", "cmdOtherOk", {"State", "City", "Brand", "Make"}, kStates},
                             otherOpt_, &frmMasterRep::othersOk);
  // Frames are switched with setCurrentWidget, never by index, so the order they are added here
  // does not matter.
  for (QGroupBox* frame : {accounts_, parties_, products_, others_}) frames_->addWidget(frame);
  // The frame stack keeps its natural height, so the grid, added with stretch 1, takes the spare
  // height of the screen.
  frames_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

  auto* keys = new QLabel(QStringLiteral("     F3 - Print     Esc - Exit"), this);
  keys->setObjectName(QStringLiteral("lblKeys"));
  body()->addWidget(frames_);
  body()->addWidget(caption_);
  body()->addWidget(grid(), 1);
  body()->addWidget(keys);

  chooseOption(QStringLiteral("ACC"));
}

// `options` must have room for one pointer per caption; both callers pass four captions and
// four-slot arrays. Each button's kind is worked out once here and captured by value. Clicking a
// button only records that kind: the list and caption stay as they are until the frame's OK runs
// `ok`.
QGroupBox* frmMasterRep::makeOptionsFrame(const OptionsFrame& spec, QRadioButton** options, void (frmMasterRep::*ok)()) {
  auto* frame = new QGroupBox(QStringLiteral("Options"), this);
  frame->setObjectName(spec.name);
  auto* row = new QHBoxLayout(frame);
  for (int i = 0; i < spec.captions.size(); ++i) {
    options[i] = new QRadioButton(spec.captions[i], frame);
    // The object name is the option name with its index, e.g. "optOther(1)" for "City".
    options[i]->setObjectName(QStringLiteral("%1(%2)").arg(spec.option).arg(i));
    connect(options[i], &QRadioButton::clicked, this, [this, kind = spec.firstKind + i] { setKind(kind); });
    row->addWidget(options[i]);
  }
  QPushButton* button = Button(QStringLiteral("&OK"), spec.ok, frame);
  connect(button, &QPushButton::clicked, this, ok);
  row->addStretch();
  row->addWidget(button);
  return frame;
}

// Customers and suppliers share this frame. customers() decides whether a choice here gives a
// customer kind or a supplier kind.
QGroupBox* frmMasterRep::makePartiesFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Options"), this);
  frame->setObjectName(QStringLiteral("fraParties"));
  city_ = List(QStringLiteral("dbCity"), frame);
  state_ = List(QStringLiteral("dbState"), frame);
  partyAll_ = Button(QStringLiteral("&All"), QStringLiteral("cmdPartyAll"), frame);
  QPushButton* ok = Button(QStringLiteral("&OK"), QStringLiteral("cmdPartyOk"), frame);
  auto* row = new QHBoxLayout(frame);
  row->addWidget(Label(QStringLiteral("City"), city_, frame));
  row->addWidget(city_, 1);
  row->addWidget(Label(QStringLiteral("State"), state_, frame));
  row->addWidget(state_, 1);
  row->addWidget(partyAll_);
  row->addWidget(ok);
  // Choosing in one list chooses the list kind and empties the other.
  connect(city_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (text.isEmpty()) return;
    // The kind keeps its side. For example, a kind of kSuppliersAll becomes kSuppliersOfCity,
    // because customers() is false for it.
    setKind(customers() ? kCustomersOfCity : kSuppliersOfCity);
    // While the state box is emptied its signals are held back, so its own handler does not react
    // to the change.
    const QSignalBlocker quiet(state_);
    state_->setBoundText({});
  });
  connect(state_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (text.isEmpty()) return;
    setKind(customers() ? kCustomersOfState : kSuppliersOfState);
    const QSignalBlocker quiet(city_);
    city_->setBoundText({});
  });
  // All drops to the side's unfiltered kind and refills at once, without waiting for OK.
  connect(partyAll_, &QPushButton::clicked, this, [this] {
    setKind(customers() ? kCustomersAll : kSuppliersAll);
    FillMasterList();
  });
  connect(ok, &QPushButton::clicked, this, &frmMasterRep::partyOk);
  return frame;
}

QGroupBox* frmMasterRep::makeProductsFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Options"), this);
  frame->setObjectName(QStringLiteral("fraProducts"));
  category_ = new QComboBox(frame);
  category_->setObjectName(QStringLiteral("cmbCategory"));
  category_->addItems({QStringLiteral("Finished"), QStringLiteral("Raw Material")});
  // Index -1 means no category is chosen. productsOk and filterKey rely on that.
  category_->setCurrentIndex(-1);
  brand_ = List(QStringLiteral("dbBrand"), frame);
  make_ = List(QStringLiteral("dbMake"), frame);
  QPushButton* all = Button(QStringLiteral("&All"), QStringLiteral("cmdProductAll"), frame);
  QPushButton* ok = Button(QStringLiteral("&OK"), QStringLiteral("cmdProductOk"), frame);
  auto* row = new QHBoxLayout(frame);
  row->addWidget(Label(QStringLiteral("Category"), category_, frame));
  row->addWidget(category_);
  row->addWidget(Label(QStringLiteral("Brand"), brand_, frame));
  row->addWidget(brand_, 1);
  row->addWidget(Label(QStringLiteral("Make"), make_, frame));
  row->addWidget(make_, 1);
  row->addWidget(all);
  row->addWidget(ok);
  // Only a choice made in a list picks the list kind: letters typed into the brand or make
  // box change nothing until OK.
  connect(category_, &QComboBox::activated, this, [this] {
    brand_->setBoundText({});
    make_->setBoundText({});
    setKind(kProductsOfCategory);
  });
  connect(brand_, &QComboBox::activated, this, [this] {
    emptyCategory();
    make_->setBoundText({});
    setKind(kProductsOfBrand);
  });
  connect(make_, &QComboBox::activated, this, [this] {
    emptyCategory();
    brand_->setBoundText({});
    setKind(kProductsOfMake);
  });
  connect(all, &QPushButton::clicked, this, &frmMasterRep::productsAll);
  connect(ok, &QPushButton::clicked, this, &frmMasterRep::productsOk);
  return frame;
}

void frmMasterRep::setKind(int kind) { kind_ = kind; }

// The range test assumes the customer kinds run contiguously from kCustomersAll to
// kCustomersOfState.
bool frmMasterRep::customers() const { return kind_ >= kCustomersAll && kind_ <= kCustomersOfState; }

void frmMasterRep::emptyCategory() { category_->setCurrentIndex(-1); }

// Each switch shows the master's frame, clears its filters, sets the unfiltered kind, renews the
// caption and refills. An unknown entry returns before anything changes.
void frmMasterRep::chooseOption(const QString& entry) {
  if (entry == u"ACC") {
    frames_->setCurrentWidget(accounts_);
    accountOpt_[0]->setChecked(true);
    setKind(kAccountsAll);
  } else if (entry == u"CUS" || entry == u"SUP") {
    frames_->setCurrentWidget(parties_);
    // The city and state lists are read again on every switch to customers or suppliers, then
    // emptied so that no filter starts chosen. The empty text that this emits is ignored by the
    // handlers above.
    FillCombo(QStringLiteral("City"), QStringLiteral("Areaname"), QStringLiteral("areaid"), *city_, {},
              QStringLiteral(" order by areaname"));
    FillCombo(QStringLiteral("STATE"), QStringLiteral("statename"), QStringLiteral("stateid"), *state_, {},
              QStringLiteral(" order by statename"));
    city_->setBoundText({});
    state_->setBoundText({});
    setKind(entry == u"CUS" ? kCustomersAll : kSuppliersAll);
  } else if (entry == u"PRD") {
    frames_->setCurrentWidget(products_);
    FillCombo(QStringLiteral("brand"), QStringLiteral("brandname"), QStringLiteral("brandid"), *brand_);
    FillCombo(QStringLiteral("make"), QStringLiteral("makename"), QStringLiteral("makeid"), *make_);
    brand_->setBoundText({});
    make_->setBoundText({});
    emptyCategory();
    setKind(kProductsAll);
  } else if (entry == u"OTH") {
    frames_->setCurrentWidget(others_);
    otherOpt_[0]->setChecked(true);
    setKind(kStates);
  } else {
    return;
  }
  // The caption is set from the kind chosen just above, so it always names the list about to be
  // filled.
  caption_->setText(MasterCaption(kind_));
  FillMasterList();
  if (entry == u"PRD") category_->setFocus();
  if (entry == u"CUS" || entry == u"SUP") partyAll_->setFocus();
}

// Turns the current kind into the value its query filters on. Category kinds turn the combo index
// into a letter, and unfiltered kinds such as kCustomersAll give "".
QString frmMasterRep::filterKey() const {
  switch (kind_) {
    case kCustomersOfCity:
    case kSuppliersOfCity: return city_->BoundText();
    case kCustomersOfState:
    case kSuppliersOfState: return state_->BoundText();
    case kProductsOfCategory: return CategoryLetter(category_->currentIndex());
    case kProductsOfBrand: return brand_->BoundText();
    case kProductsOfMake: return make_->BoundText();
    default: return {};
  }
}

// Reads the typed text, not just a list choice. City wins when both boxes hold text. When both are
// empty the previous kind is refilled as it stands.
void frmMasterRep::partyOk() {
  if (!city_->currentText().isEmpty())
    setKind(customers() ? kCustomersOfCity : kSuppliersOfCity);
  else if (!state_->currentText().isEmpty())
    setKind(customers() ? kCustomersOfState : kSuppliersOfState);
  FillMasterList();
}

void frmMasterRep::productsAll() {
  brand_->setBoundText({});
  make_->setBoundText({});
  emptyCategory();
  setKind(kProductsAll);
  FillMasterList();
}

// Brand has priority over make, and make over category. The two losing filters are cleared so the
// boxes match the kind. With nothing chosen, the current kind is refilled unchanged.
void frmMasterRep::productsOk() {
  if (!brand_->currentText().isEmpty()) {
    make_->setBoundText({});
    emptyCategory();
    setKind(kProductsOfBrand);
  } else if (!make_->currentText().isEmpty()) {
    brand_->setBoundText({});
    emptyCategory();
    setKind(kProductsOfMake);
  } else if (category_->currentIndex() >= 0) {
    brand_->setBoundText({});
    make_->setBoundText({});
    setKind(kProductsOfCategory);
  }
  FillMasterList();
}

// Renews the caption because the option buttons in this frame only set the kind.
void frmMasterRep::othersOk() {
  caption_->setText(MasterCaption(kind_));
  FillMasterList();
}

// The key is stored before the fill. Printing later rebuilds exactly this list even if the filter
// boxes have been changed since.
void frmMasterRep::FillMasterList() {
  WaitCursor wait;
  filledKey_ = filterKey();
  if (!FillMasterRows(kind_, filledKey_)) {
    // Hiding the grid makes PrintReport refuse, since gridShown() is then false.
    grid()->setGridVisible(false);  // the rows rolled back: nothing of this list to show or print
    return;
  }
  ShowMasterList();
}

// Reads back, through the kind's display query, the rows the last fill wrote, showing 15 rows at a
// time with that kind's column widths.
void frmMasterRep::ShowMasterList() {
  const BoundSql display = MasterDisplayQuery(kind_);
  GridSetup setup;
  setup.visibleRows = 15;
  setup.widths = MasterColumnWidths(kind_);
  ShowReportRows(*grid(), gDb->openrset(display.text, display.params), setup);
}

void frmMasterRep::PrintReport() {
  // Prints only while a list is shown. After a failed fill the grid is hidden, so this reports no
  // data.
  if (!grid()->gridShown()) {
    MsgBox(QStringLiteral("There Is No Data To Print"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  WaitCursor wait;
  // Each kind brings its own template and formulas.
  const MasterPrint print = MasterPrintFor(kind_);
  ReportPrintJob job;
  job.templateFile = print.templateFile;
  job.formulas = print.formulas;
  // The list is copied again, so that rows another report wrote since are not printed.
  job.fillRows = [kind = kind_, key = filledKey_] { WriteMasterRows(kind, key); };
  ::PrintReport(job);
}

// MODIFY, DELETE and SAVE fall through here and do nothing on this screen.
void frmMasterRep::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") chooseOption(entry);
  else if (key == u"PRINT") PrintReport();
  else if (key == u"EXIT") CloseScreen(this);
}

bool frmMasterRep::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a list drops it down, so a brand or make is chosen from the keyboard.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (QComboBox* list : {static_cast<QComboBox*>(city_), static_cast<QComboBox*>(state_), category_,
                            static_cast<QComboBox*>(brand_), static_cast<QComboBox*>(make_)}) {
      // Editable lists receive keys in their line edit, so both the box and its editor are
      // matched. Returning true consumes the Enter, so nothing else handles it.
      if ((watched == list || watched == list->lineEdit()) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        list->showPopup();
        return true;
      }
    }
  }
  // All other events and keys keep the base screen's handling.
  return ReportScreen::eventFilter(watched, event);
}
