// The pharmacy party master; see pharmaparty.h.
#include "pharmacy/pharmaparty.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/fieldchecks.h"
#include "data/recordset.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "pharmacy/core/pharmapartystore.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

namespace {
// These are the account-type codes of the two kinds of party; setAccType reduces any opener value
// to one of them, comparing case-insensitively with the supplier code.
const QString kCustomers = QStringLiteral("BA025");
const QString kSuppliers = QStringLiteral("BL023");

// The text boxes of a party in the order of the screen, their captions and their columns;
// numbers are stored as numbers. The excise registration columns are not on this screen, so
// a modified party keeps them.
const std::vector<AccountMasterScreen::PartyBox> kPartyBoxes = {
    {12, "AcName", false}, {13, "Adr1", false}, {6, "Adr2", false},  {0, "Adr3", false},   {17, "Acode", false},
    {16, "cdamt", true},   {9, "CdTime", true}, {8, "Rint", true},   {19, "TLNo", false},  {26, "FaxN", false},
    {22, "Mobl", false},   {5, "Email", false}, {15, "TLXN", false}, {2, "StNo", false},   {3, "CstNo", false},
    {41, "tinno", false},  {4, "PAN", false},   {7, "BnkNm", false}, {10, "Ref4", false},  {14, "CPer", false},
};
// Captions run parallel to kPartyBoxes by position, 20 entries each, and buildFields indexes them
// with the box counter, so a box added to one list needs its caption at the same place in the
// other.
const char* const kCaptions[] = {"Name",    "Address", "",         "",        "Code",    "Cr Limit", "Cr Days",
                                 "Interest", "Phone",  "Fax",      "Mobile",  "Email",   "D.L.#",    "LST No.",
                                 "CST No.", "TIN No.", "PAN No.", "Bank",    "Transport", "Cont. Person"};
const int kWideBoxes = 4;  // name and the three address lines take the whole width

QString Figure(double value) { return QString::number(value, 'g', 15); }
}  // namespace

frmcustomerPHARMA::frmcustomerPHARMA(const QString& accType, QWidget* parent)
    : AccountMasterScreen({QStringLiteral("frmcustomerPHARMA"), QStringLiteral("CUST"),
                           QStringLiteral("Please Enter Party Name"), QStringLiteral("Data Saved Successfully"), false,
                           QStringLiteral("F1 - Help   F2 - New   F3 - Edit   F4 - Delete   F5 - Save   Esc - Exit")},
                          parent) {
  // Captions are set before buildFields because buildDiscountTab uses them for list labels and
  // grid headers; setAccType runs after it because it retitles and hides pages of sheets_.
  tabs_[0].caption = QStringLiteral("Company");
  tabs_[1].caption = QStringLiteral("Product ");
  QWidget* fields = buildFields();
  setAccType(accType);
  finishScreen(fields);
}

bool frmcustomerPHARMA::isSupplier() const { return accType_ == kSuppliers; }

void frmcustomerPHARMA::setAccType(const QString& accType) {
  // For example bl023 becomes the supplier code, while an empty or unknown value becomes the
  // customer code.
  accType_ = accType.compare(kSuppliers, Qt::CaseInsensitive) == 0 ? kSuppliers : kCustomers;
  const QString kind = isSupplier() ? QStringLiteral("Supplier") : QStringLiteral("Customer");
  setWindowTitle(isSupplier() ? kind : QStringLiteral("Customers "));
  setLookupKind(isSupplier() ? QStringLiteral("SUPP") : QStringLiteral("CUST"));
  sheets_->setTabText(0, kind);
  // A supplier has no discount terms.
  sheets_->setTabVisible(1, !isSupplier());
  // Pages 1 and 2 are the company and product discount tabs; the sheet goes back to page 0 so a
  // supplier never stays on a hidden page.
  sheets_->setTabVisible(2, !isSupplier());
  sheets_->setCurrentIndex(0);
}

QWidget* frmcustomerPHARMA::buildFields() {
  sheets_ = new QTabWidget(this);
  sheets_->setObjectName(QStringLiteral("SSTab1"));
  auto* page = new QWidget(sheets_);
  auto* grid = new QGridLayout(page);
  int row = 0, cell = 0;
  // The first four boxes each get a whole row spanning columns 1 to 3; the rest go in pairs, left
  // in columns 0 and 1, right in columns 2 and 3, and the row advances after the right one. For
  // example Code (cell 4) has side 0, Cr Limit (cell 5) side 1, and Phone (cell 8) starts the next
  // row.
  for (const PartyBox& partyBox : kPartyBoxes) {
    QLineEdit* edit = makeBox(partyBox.index, page);
    if (partyBox.numeric) edit->setAlignment(Qt::AlignRight);
    auto* label = new QLabel(QLatin1String(kCaptions[cell]), page);
    if (cell < kWideBoxes) {
      RoomForColumn(edit, QStringLiteral("accmst"), QLatin1String(partyBox.column));
      grid->addWidget(label, row, 0);
      grid->addWidget(edit, row++, 1, 1, 3);
    } else {
      const int side = (cell - kWideBoxes) % 2;
      grid->addWidget(label, row, side * 2);
      grid->addWidget(edit, row, side * 2 + 1);
      if (side == 1) ++row;
    }
    ++cell;
  }
  // Box 12 is the AcName box, limited to 50 characters.
  box(12)->setMaxLength(50);
  // The sixteen paired boxes end on a right-hand box, so row has already advanced; this moves one
  // row further before City.
  ++row;
  grid->addWidget(new QLabel(QStringLiteral("City"), page), row, 0);
  city_ = new DataCombo(page);
  city_->setObjectName(QStringLiteral("DBCOMBO"));
  grid->addWidget(city_, row, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  DropDownOnEntry(city_);
  sheets_->addTab(page, QStringLiteral("Customer"));
  sheets_->addTab(buildDiscountTab(0, QStringLiteral("dbcCompany")), QStringLiteral("Company Wise Discount"));
  sheets_->addTab(buildDiscountTab(1, QStringLiteral("dbcProduct")), QStringLiteral("Product Wise Discount"));
  connect(sheets_, &QTabWidget::currentChanged, this, [this](int index) {
    // Page 1 or 2 maps to tabs_[0] or tabs_[1], so the list gets focus when its page is opened.
    if (index == 1 || index == 2) tabs_[index - 1].list->setFocus();
  });
  return sheets_;
}

QWidget* frmcustomerPHARMA::buildDiscountTab(int index, const QString& listName) {
  DiscountTab& tab = tabs_[index];
  auto* page = new QWidget(sheets_);
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  tab.list = new DataCombo(page);
  tab.list->setObjectName(listName);
  form->addRow(tab.caption.trimmed(), tab.list);
  tab.discount = new QLineEdit(page);
  tab.discount->setObjectName(QStringLiteral("txtdis(%1)").arg(index));
  form->addRow(QStringLiteral("Discount"), tab.discount);
  tab.excise = new QLineEdit(page);
  tab.excise->setObjectName(QStringLiteral("txtexc(%1)").arg(index));
  form->addRow(QStringLiteral("Excise"), tab.excise);
  const ButtonRow buttons =
      AddButtonRow(page, layout, {QStringLiteral("&Add"), QStringLiteral("cmddis%1(0)").arg(index), QStringLiteral("INSERT")},
                   {QStringLiteral("&Remove"), QStringLiteral("cmddis%1(1)").arg(index), QStringLiteral("DELETE")});
  tab.add = buttons.first;
  tab.remove = buttons.second;
  tab.grid = MakeBufferGrid(page, index == 0 ? QStringLiteral("DBGrdCompany") : QStringLiteral("DBGrdProduct"),
                            {tab.caption.trimmed(), QStringLiteral("Discount"), QStringLiteral("Excise")});
  layout->addWidget(tab.grid, 1);
  DropDownOnEntry(tab.list);
  // Each connection captures the tab index, so one set of methods serves both tabs.
  connect(tab.add, &QPushButton::clicked, this, [this, index] { addDiscount(index); });
  connect(tab.remove, &QPushButton::clicked, this, [this, index] { deleteDiscount(index); });
  connect(tab.grid, &QTableWidget::itemSelectionChanged, this, [this, index] { pickDiscount(index); });
  return page;
}

void frmcustomerPHARMA::rebindLists() {
  FillCombo(QStringLiteral("City"), QStringLiteral("areaname"), QStringLiteral("areaid"), *city_, QString(),
            QStringLiteral(" order by areaname"));
  FillCombo(QStringLiteral("Brand"), QStringLiteral("brandid"), QStringLiteral("brandName"), *tabs_[0].list, {},
            QStringLiteral("order by brandName"));
  FillCombo(QStringLiteral("products"), QStringLiteral("prodid"), QStringLiteral("ProdName"), *tabs_[1].list, {},
            QStringLiteral("order by prodName"));
}

void frmcustomerPHARMA::clearFields() {
  for (int tab : {0, 1}) {
    // Both tabs' lines in memory are emptied and their grids redrawn before the lists are
    // refilled.
    tabs_[tab].lines.clear();
    clearDiscountEntry(tab);
    showDiscounts(tab);
  }
  rebindLists();
  sheets_->setCurrentIndex(0);
}

void frmcustomerPHARMA::fillFields(const Recordset& row) {
  fillPartyBoxes(row, kPartyBoxes);
  city_->setBoundText(row.text(QStringLiteral("cityid")));
}

// The current account type goes into the row, so a party is saved as whichever kind the screen
// shows.
ColumnValues frmcustomerPHARMA::columnValues() const { return partyBoxValues(kPartyBoxes, accType_, city_->BoundText()); }

void frmcustomerPHARMA::loadOwnRows(const QString& key) {
  // Both discount tabs are loaded whatever the kind, even though a supplier's pages are hidden.
  tabs_[0].lines.assign(LoadCompanyDiscounts(key));
  tabs_[1].lines.assign(LoadProductDiscounts(key));
  for (int tab : {0, 1}) {
    clearDiscountEntry(tab);
    showDiscounts(tab);
  }
}

void frmcustomerPHARMA::writeOwnRows(const QString& key) {
  // A supplier's screen shows no discounts, so its save leaves the stored ones as they are.
  if (!isSupplier()) WritePartyDiscounts(key, tabs_[0].lines, tabs_[1].lines);
}

void frmcustomerPHARMA::deleteOwnRows(const QString& key) { DeletePartyDiscounts(key); }

void frmcustomerPHARMA::showDiscounts(int index) {
  DiscountTab& tab = tabs_[index];
  std::vector<QStringList> cells;
  // The Discount column shows the line's rate and the Excise column its discount field:
  // addDiscount stores the discount box in rate and the excise box in discount, and pickDiscount
  // reads them back the same way.
  for (const RateLine& line : tab.lines.lines()) cells.push_back({line.name, Fmt2(line.rate), Figure(line.discount)});
  FillBufferGrid(tab.grid, cells);
}

void frmcustomerPHARMA::clearDiscountEntry(int index) {
  DiscountTab& tab = tabs_[index];
  tab.list->setBoundText({});
  tab.discount->clear();
  tab.excise->clear();
  // Setting -1 means no line is picked, so Remove does nothing until a grid row is selected again.
  tab.editing = -1;
}

void frmcustomerPHARMA::pickDiscount(int index) {
  DiscountTab& tab = tabs_[index];
  const int row = SelectedGridRow(tab.grid);
  // The range check covers a cleared selection (row -1) and a selected row beyond the lines in
  // memory.
  if (row < 0 || row >= static_cast<int>(tab.lines.lines().size())) return;
  const RateLine& line = tab.lines.lines()[row];
  tab.editing = row;
  tab.list->setBoundText(line.key);
  tab.discount->setText(Figure(line.rate));
  tab.excise->setText(Figure(line.discount));
}

void frmcustomerPHARMA::addDiscount(int index) {
  DiscountTab& tab = tabs_[index];
  const QString key = tab.list->BoundText();
  // Typed text that names no company or product counts as none.
  if (ChkEmpty(tab.caption, key.isEmpty() ? QString() : tab.list->currentText())) {
    tab.list->setFocus();
    return;
  }
  // Val turns the two boxes into numbers; the line is put at the picked index, or -1 when none is
  // picked, then the entry is cleared, the grid redrawn and the screen marked as changed.
  tab.lines.put(tab.editing, {key, tab.list->currentText(), Val(tab.discount->text()), Val(tab.excise->text())});
  clearDiscountEntry(index);
  showDiscounts(index);
  dirty_ = true;
  tab.list->setFocus();
}

void frmcustomerPHARMA::deleteDiscount(int index) {
  DiscountTab& tab = tabs_[index];
  // Without a picked line there is nothing to delete and the screen stays unchanged.
  if (tab.editing < 0) return;
  tab.lines.remove(tab.editing);
  clearDiscountEntry(index);
  showDiscounts(index);
  dirty_ = true;
}

void frmcustomerPHARMA::reopen(const QVariantMap& members) {
  const QString wanted = members.value(QStringLiteral("AccType")).toString();
  // A missing AccType, or the kind already shown, leaves the screen as it is.
  if (wanted.isEmpty() || wanted.compare(accType_, Qt::CaseInsensitive) == 0) return;
  // Unsaved entries of one kind are never saved as the other kind.
  if (!mayLeaveUnsaved()) return;
  setAccType(wanted);
  // After switching kinds the screen starts a new entry and is marked unchanged.
  toolbarButton(QStringLiteral("Insert"));
  dirty_ = false;
}
