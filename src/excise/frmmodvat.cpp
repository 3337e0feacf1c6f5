// The opening excise stock screen; see frmmodvat.h.
#include "excise/frmmodvat.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

using namespace excise;

namespace {
// The boxes by their number, with their captions and the widths they allow (0 any).
struct BoxSpec {
  // An index into box_, not a position: the order of the arrays below sets the layout.
  int index;
  const char* caption;
  int maxLength;
};
// Each row takes three caption/box pairs in array order. For example, "23 D Pg No." (box 5) is the
// eighth entry (n = 7), so it goes on row 2, label in column 2, box in column 3. The 14 entries
// fill rows 0 to 4.
constexpr BoxSpec kSupplierBoxes[] = {
    {0, "B.No", 0},       {1, "Qty.", 0},          {2, "Rate", 0},          {3, "A. Rate", 0},
    {4, "Duty %", 0},     {6, "Duty/Unit", 0},     {8, "E.Duty", 0},        {5, "23 D Pg No.", 15},
    {9, "23D Entry No.", 15}, {7, "ID. Mark &  No.", 10}, {10, "Cess %", 0}, {17, "Cess Amount", 0},
    {20, "H.E.Cess", 0},  {21, "CVD", 0},
};
constexpr BoxSpec kMakerBoxes[] = {{11, "B.No", 10}, {12, "Qty", 0}, {13, "Rate", 0}, {14, "Mode of TPT.", 20}};
// Box 16 (Total) is placed last; it is read-only and is filled only by the listing.
constexpr BoxSpec kBalanceBoxes[] = {{15, "Bal. Quantity", 0}, {18, "Bal. Duty", 0}, {19, "Bal. Cess", 0}, {16, "Total", 0}};

// The display format shows the date together with hours and minutes.
QDateTimeEdit* DateTimeBox(QWidget* parent, const QString& name) {
  auto* box = new QDateTimeEdit(parent);
  box->setObjectName(name);
  box->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
  return box;
}
}  // namespace

// buildScreen must run first, because every later step uses the widgets it creates. DcInit comes
// after the signal connections, so its choice of "Both" fires the handler that enables the
// manufacturer frame.
frmModvat::frmModvat(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmModvat"));
  setWindowTitle(QStringLiteral("Opening Stock (Modvat)"));
  ShowBack(true);
  move(0, 0);
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help   F2 - New   Esc - Exit"));
  SetToday(this);
  for (QDateTimeEdit* box : {prep_, removal_, makerPrep_, makerRemoval_}) box->setDateTime(Now());
  packing_->setEnabled(gPackOn);
  packing_->setVisible(gPackOn);
  FillModvatCombos();
  DcInit();
}

void frmModvat::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("Toolbar1"), {{"Insert", "New"}, {"Exit", "Exit"}},
                            [this](const QString& key) {
                              if (key == u"Insert") newEntry();
                              else CloseScreen(this);
                            });
  layout->addWidget(toolbar_);

  auto* top = new QGridLayout;
  layout->addLayout(top);
  auto combo = [this](const char* name) {
    auto* c = new DataCombo(this);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  product_ = combo("dbComboProd");
  packing_ = combo("dbComboPak");
  supplier_ = combo("dbComboSup");
  top->addWidget(new QLabel(QStringLiteral("Product"), this), 0, 0);
  top->addWidget(product_, 0, 1);
  // Without packing, the label is left empty and the combo is hidden by the constructor.
  top->addWidget(new QLabel(gPackOn ? QStringLiteral("Packing") : QString(), this), 0, 2);
  top->addWidget(packing_, 0, 3);
  top->addWidget(new QLabel(QStringLiteral("Supplier"), this), 1, 0);
  top->addWidget(supplier_, 1, 1);
  billDate_ = new DateEdit(this);
  billDate_->setObjectName(QStringLiteral("DTPicker5"));
  top->addWidget(new QLabel(QStringLiteral("Bill Date"), this), 1, 2);
  top->addWidget(billDate_, 1, 3);

  // All 22 boxes are created here and placed exactly once by the three tables: 14 supplier, 4
  // manufacturer and 4 balance boxes.
  for (int i = 0; i < 22; ++i) {
    box_[i] = new QLineEdit(this);
    box_[i]->setObjectName(QStringLiteral("txtMod(%1)").arg(i));
  }
  // Item n goes to row firstRow + n/3, label column (n%3)*2, box in the next column. The box is
  // reparented, so the manufacturer boxes belong to the group box and are disabled along with it.
  auto place = [this](QGridLayout* grid, const BoxSpec* specs, int count, int firstRow, QWidget* owner) {
    for (int n = 0; n < count; ++n) {
      QLineEdit* box = box_[specs[n].index];
      box->setParent(owner);
      if (specs[n].maxLength > 0) box->setMaxLength(specs[n].maxLength);
      grid->addWidget(new QLabel(QString::fromLatin1(specs[n].caption), owner),
                      firstRow + n / 3, (n % 3) * 2);
      grid->addWidget(box, firstRow + n / 3, (n % 3) * 2 + 1);
    }
  };
  auto* supplierGrid = new QGridLayout;
  layout->addLayout(supplierGrid);
  place(supplierGrid, kSupplierBoxes, std::size(kSupplierBoxes), 0, this);
  prep_ = DateTimeBox(this, QStringLiteral("DTPicker3"));
  removal_ = DateTimeBox(this, QStringLiteral("DTPicker4"));
  detail_ = new QComboBox(this);
  detail_->setObjectName(QStringLiteral("cmbDetail"));
  detail_->addItems({QStringLiteral("Supplier"), QStringLiteral("Manufacturer"), QStringLiteral("Both")});
  // Row 5 is the first row after the five rows of supplier boxes.
  supplierGrid->addWidget(new QLabel(QStringLiteral("Prep Dt.  & Time"), this), 5, 0);
  supplierGrid->addWidget(prep_, 5, 1);
  supplierGrid->addWidget(new QLabel(QStringLiteral("Rem. Dt.  & Time"), this), 5, 2);
  supplierGrid->addWidget(removal_, 5, 3);
  supplierGrid->addWidget(new QLabel(QStringLiteral("Detail"), this), 5, 4);
  supplierGrid->addWidget(detail_, 5, 5);

  makerFrame_ = new QGroupBox(QStringLiteral("Manufacturer Details"), this);
  auto* makerGrid = new QGridLayout(makerFrame_);
  maker_ = combo("dbComboMan");
  maker_->setParent(makerFrame_);
  // The manufacturer combo fills row 0 across six columns. Its four boxes take rows 1 and 2, so
  // the date row is row 3.
  makerGrid->addWidget(maker_, 0, 0, 1, 6);
  place(makerGrid, kMakerBoxes, std::size(kMakerBoxes), 1, makerFrame_);
  makerPrep_ = DateTimeBox(makerFrame_, QStringLiteral("DTPicker1(3)"));
  makerRemoval_ = DateTimeBox(makerFrame_, QStringLiteral("DTPicker1(4)"));
  makerGrid->addWidget(new QLabel(QStringLiteral(" Prep. Dt. & Time"), makerFrame_), 3, 0);
  makerGrid->addWidget(makerPrep_, 3, 1);
  makerGrid->addWidget(new QLabel(QStringLiteral("Rem. Dt. & Time"), makerFrame_), 3, 2);
  makerGrid->addWidget(makerRemoval_, 3, 3);
  layout->addWidget(makerFrame_);

  auto* balanceGrid = new QGridLayout;
  layout->addLayout(balanceGrid);
  place(balanceGrid, kBalanceBoxes, std::size(kBalanceBoxes), 0, this);
  box_[16]->setReadOnly(true);

  auto* buttons = new QHBoxLayout;
  add_ = new QPushButton(QStringLiteral("&Add"), this);
  add_->setObjectName(QStringLiteral("cmdprd(0)"));
  remove_ = new QPushButton(QStringLiteral("&Remove"), this);
  remove_->setObjectName(QStringLiteral("cmdprd(1)"));
  buttons->addWidget(add_);
  buttons->addWidget(remove_);
  buttons->addStretch();
  layout->addLayout(buttons);
  // These columns match the cells built in ListOpeningStock; the voucher number is last.
  grid_ = MakeBufferGrid(this, QStringLiteral("dbGrdVou"),
                         {"Supplier", "Bill No.", "Date", "Qty", "Rate", "Bal. Qty", "Vno"});
  layout->addWidget(grid_);

  // textEdited fires only on typing, never on setText. recompute's own writes and showEntry
  // therefore trigger no further recompute.
  for (int i : {3, 4, 6, 10, 17, 15})
    connect(box_[i], &QLineEdit::textEdited, this, [this, i] { recompute(i); });
  // The manufacturer frame is enabled only for "Both" (index 2); "Supplier" and "Manufacturer"
  // both disable it.
  connect(detail_, &QComboBox::currentIndexChanged, this, [this](int index) { makerFrame_->setEnabled(index == 2); });
  // With packing on, a product choice only refills the packing combo, and the listing waits for a
  // packing choice. A cleared product lists nothing here.
  connect(product_, &DataCombo::boundTextChanged, this, [this](const QString& prodid) {
    if (prodid.isEmpty()) return;
    if (gPackOn) {
      FillPackCombo(prodid, *packing_);
      return;
    }
    // A new listing ends any edit, so Add saves as a new entry.
    editing_ = false;
    ListOpeningStock();
  });
  connect(packing_, &DataCombo::boundTextChanged, this, [this](const QString& packid) {
    if (packid.isEmpty()) return;
    editing_ = false;
    ListOpeningStock();
  });
  connect(add_, &QPushButton::clicked, this, &frmModvat::addEntry);
  connect(remove_, &QPushButton::clicked, this, &frmModvat::removeEntry);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] { pickRow(SelectedGridRow(grid_)); });
  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
  f2->setContext(Qt::WidgetWithChildrenShortcut);
  connect(f2, &QShortcut::activated, this, &frmModvat::newEntry);
  InstallEnterAsTab(this);
  CloseOnEscape(this);
}

// Resets the screen's scratch rows for trnno_ and defaults the detail to "Both". It also empties
// the list, the grid and the total, so nothing listed before survives.
void frmModvat::DcInit() {
  TempRows(trnno_, {QStringLiteral("tempprod")});
  detail_->setCurrentIndex(2);
  listed_.clear();
  FillBufferGrid(grid_, {});
  box_[16]->clear();
}

void frmModvat::FillModvatCombos() {
  // The supplier and manufacturer combos list the same accounts, sorted by name.
  const QString parties = QStringLiteral(" where (grpid ='BA025' or grpid='BL023') and ro=0");
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *supplier_, parties,
            QStringLiteral(" order by acname asc"));
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *maker_, parties,
            QStringLiteral(" order by acname asc"));
  FillCombo(QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("prodname"), *product_, {},
            QStringLiteral(" order by prodname asc"));
}

// Box 16 and the product, packing, supplier and bill date are kept, so the next entry stays on the
// same product and supplier.
void frmModvat::ClearForm() {
  for (int i = 0; i < 22; ++i)
    if (i != 16) box_[i]->clear();
  maker_->setBoundText({});
  for (QDateTimeEdit* box : {prep_, removal_, makerPrep_, makerRemoval_}) box->setDateTime(Now());
}

void frmModvat::ListOpeningStock() {
  // listed_ keeps the grid's row order; pickRow relies on this to map a grid row to a voucher.
  listed_ = excise::ListOpeningStock(product_->BoundText(), gPackOn ? packing_->BoundText() : QString());
  std::vector<QStringList> cells;
  for (const OpeningListRow& r : listed_)
    cells.push_back({r.supplierName, r.billNo, ShowDate(r.billDate), NumberText(r.qty), NumberText(r.rate),
                     NumberText(r.balanceQty), QString::number(r.vno)});
  FillBufferGrid(grid_, cells);
  box_[16]->setText(NumberText(Total_Bal_Qty()));
}

// Every figure is parsed from the box's current text, whether it was typed or computed.
double frmModvat::num(int box) const { return Val(box_[box]->text()); }

void frmModvat::recompute(int box) {
  // A typed box recomputes only the boxes after it in its chain: A. Rate and Duty % the duty
  // per unit, which gives E.Duty; Cess % the cess amount, which gives the H.E. cess; Bal.
  // Quantity the balance duty and cess. Qty., E.Duty, H.E.Cess and CVD move nothing, so a
  // supplier's own cess or H.E. cess stands as typed.
  switch (box) {
    case 3:
    case 4:
      box_[6]->setText(DutyPerUnitText(num(3), num(4)));
      // The fall-through makes E.Duty use the duty per unit that was just written.
      [[fallthrough]];
    case 6:
      box_[8]->setText(ExciseDutyText(num(6), num(1)));
      break;
    case 10:
      box_[17]->setText(CessAmountText(num(8), num(10)));
      // The cess amount just computed feeds the H.E. cess below.
      [[fallthrough]];
    case 17:
      box_[20]->setText(HeCessText(num(17)));
      break;
    case 15:
      box_[18]->setText(BalanceDutyText(num(15), num(6)));
      // This must run after box 18 is written, because the balance cess is computed from the new
      // balance duty.
      box_[19]->setText(BalanceCessText(num(18), num(10)));
      break;
    default:
      break;
  }
}

// Packing is empty when packing is off. suppManu stores the detail combo's index: 0 Supplier, 1
// Manufacturer, 2 Both.
OpeningStockEntry frmModvat::entryFromBoxes() const {
  OpeningStockEntry e;
  e.prodid = product_->BoundText();
  e.packid = gPackOn ? packing_->BoundText() : QString();
  e.supplier = supplier_->BoundText();
  e.billNo = box_[0]->text();
  e.billDate = billDate_->date();
  e.qty = num(1);
  e.rate = num(2);
  e.exciseDuty = num(8);
  e.cessAmount = num(17);
  e.heCess = num(20);
  e.balance = {num(15), num(18), num(19)};
  StackDetails& s = e.stack;
  s.arate = num(3);
  s.eduty = num(4);
  s.dutyunit = num(6);
  s.cessper = num(10);
  s.cvd = num(21);
  s.sRg23pgno = box_[5]->text();
  s.srg23entry = box_[9]->text();
  s.idmark = box_[7]->text();
  s.manfid = maker_->BoundText();
  s.mbill = box_[11]->text();
  s.mqty = num(12);
  s.mrate = num(13);
  s.mtpt = box_[14]->text();
  s.mperdt = makerPrep_->dateTime();
  s.mrmldt = makerRemoval_->dateTime();
  s.prepdt = prep_->dateTime();
  s.remdt = removal_->dateTime();
  s.suppManu = detail_->currentIndex();
  return e;
}

// Leaves product, packing and the total untouched, and sets no computed box beyond what was
// stored, since setText triggers no recompute.
void frmModvat::showEntry(const OpeningStockEntry& e) {
  supplier_->setBoundText(e.supplier);
  box_[0]->setText(e.billNo);
  billDate_->setDate(e.billDate);
  const std::pair<int, double> figures[] = {
      {1, e.qty},           {2, e.rate},          {8, e.exciseDuty},     {17, e.cessAmount},  {20, e.heCess},
      {15, e.balance.qty},  {18, e.balance.duty}, {19, e.balance.cess},  {3, e.stack.arate},  {4, e.stack.eduty},
      {6, e.stack.dutyunit}, {10, e.stack.cessper}, {21, e.stack.cvd},    {12, e.stack.mqty},  {13, e.stack.mrate}};
  for (const auto& [box, value] : figures) box_[box]->setText(NumberText(value));
  box_[5]->setText(e.stack.sRg23pgno);
  box_[9]->setText(e.stack.srg23entry);
  box_[7]->setText(e.stack.idmark);
  box_[11]->setText(e.stack.mbill);
  box_[14]->setText(e.stack.mtpt);
  maker_->setBoundText(e.stack.manfid);
  prep_->setDateTime(e.stack.prepdt);
  removal_->setDateTime(e.stack.remdt);
  makerPrep_->setDateTime(e.stack.mperdt);
  makerRemoval_->setDateTime(e.stack.mrmldt);
  detail_->setCurrentIndex(e.stack.suppManu);
}

// Maps a validation failure to the widget that should take focus; None gives nullptr, so no focus
// moves.
QWidget* frmModvat::fieldOf(OpeningField field) const {
  switch (field) {
    case OpeningField::Product: return product_;
    case OpeningField::Packing: return packing_;
    case OpeningField::Supplier: return supplier_;
    case OpeningField::BillNo: return box_[0];
    case OpeningField::Qty: return box_[1];
    case OpeningField::Rate: return box_[2];
    case OpeningField::ARate: return box_[3];
    case OpeningField::DutyPercent: return box_[4];
    case OpeningField::BalanceQty: return box_[15];
    case OpeningField::BalanceDuty: return box_[18];
    case OpeningField::None: break;
  }
  return nullptr;
}

void frmModvat::pickRow(int row) {
  // A negative row or a row past the listing is ignored.
  if (row < 0 || row >= listed_.size()) return;
  const long long vno = listed_[row].vno;
  // An entry that has already been issued is not loaded for editing; the form is cleared instead.
  if (StackIssued(vno)) {
    MsgBox(kAlreadyIssued);
    ClearForm();
    return;
  }
  // These two fields tell addEntry to rewrite this voucher and let removeEntry delete it.
  editing_ = true;
  editingVno_ = vno;
  showEntry(LoadOpeningStock(vno));
}

void frmModvat::addEntry() {
  const OpeningStockEntry e = entryFromBoxes();
  // The raw texts of Qty., Rate, A. Rate and Duty % are passed alongside the parsed entry, so
  // validation sees what was typed and not just the numeric value from Val.
  const OpeningCheck check = ValidateOpeningStock(
      e, {box_[1]->text(), box_[2]->text(), box_[3]->text(), box_[4]->text()}, gPackOn);
  if (check.field != OpeningField::None) {
    MsgBox(check.message, MsgButtons::Ok, MsgIcon::Information, kOpeningCheckTitle);
    if (QWidget* field = fieldOf(check.field)) field->setFocus();
    return;
  }
  // Voucher 0 asks for a new entry. A result of 0 means nothing was saved, and the form is left as
  // it was.
  if (SaveOpeningStock(e, editing_ ? editingVno_ : 0, trnno_) == 0) return;  // the boxes keep what was typed
  // After a save, product and packing stay locked until newEntry unlocks them.
  product_->setEnabled(false);
  packing_->setEnabled(false);
  ListOpeningStock();
  ClearForm();
  editing_ = false;
}

void frmModvat::removeEntry() {
  // Works only on an entry loaded through pickRow.
  if (!editing_) return;
  RemoveOpeningStock(editingVno_);
  ListOpeningStock();
  ClearForm();
  editing_ = false;
}

void frmModvat::newEntry() {
  product_->setEnabled(true);
  packing_->setEnabled(gPackOn);
  // The combo handlers ignore empty values, so the list is refreshed explicitly below.
  product_->setBoundText({});
  packing_->setBoundText({});
  ClearForm();
  editing_ = false;
  ListOpeningStock();
}
