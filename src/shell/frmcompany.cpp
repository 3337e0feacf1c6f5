// Company information and the logo dialog; see frmcompany.h.
#include "shell/frmcompany.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

namespace {

// The commission lists: column, caption and entries (stored as the chosen position).
struct CommissionList {
  // The company column, which is also the object name of the list built for it, so GetDetails and
  // settings find the list by this name.
  const char* column;
  const char* caption;
  // Only the position of the chosen entry is stored, so the trailing blanks in these texts never
  // reach the table.
  QStringList entries;
};
// Built once, on the first call, and shared by customerTab, GetDetails and settings, which must
// all agree on column and entry order.
const std::vector<CommissionList>& commissionLists() {
  static const std::vector<CommissionList> lists = {
      {"CommOn", "Commission On", {"Invoice Value ", "SALES (Before Tax)"}},
      {"CommAgent", "Agent / Sales Person ",
       {"Fixed with the Customer        ", "To be asked on every Invoice  "}},
      {"CommPay", "Commission Payable",
       {"On Completion of Sales       ", "On Realization of Payments"}},
      {"CommPaid", "Commission Paid on",
       {"Total Sales    ", "Sales - Target  ", "Completion of Targets "}},
      {"CommSlab", "Commission Slabs", {"Monthly", "Quarterly  ", "Annually"}},
      {"CommRateFixed", "Rate Basis",
       {"Fixed %age on bills  ", "Fixed Amount Per Product  ", "Fixed %age Per Product "}},
      {"CommRateType", "Rate Fixing", {"", "Fixed only once", "To be asked on every Invoice"}},
      {"CommRateAgent", "Rate per Agent",
       {"Fixed for Agent/Sales Person         ", "Varies for Agent/Sales Person  "}}};
  return lists;
}

// Switches whose check box carries the column's name, in no particular order.
const QStringList& switchColumns() {
  // GetDetails looks up a check box by each of these names, and the lookup compares names exactly.
  // Every entry must therefore match, letter case included, the object name given to a check() in
  // one of the tabs.
  static const QStringList columns = {
      QStringLiteral("invstk"),  QStringLiteral("crinv"),       QStringLiteral("MultiTax"),
      QStringLiteral("roundoff"), QStringLiteral("packyn"),     QStringLiteral("vatapp"),
      QStringLiteral("Kiranayn"), QStringLiteral("MultiUnitYn"), QStringLiteral("BranchYn"),
      QStringLiteral("ccdetail"), QStringLiteral("Multicurr")};
  return columns;
}

// Sunday first. The first holiday list puts "(None)" in front, so its positions are one higher
// than in the second list; both lists are stored and read back by text, not by position.
const QStringList weekdays = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                              QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                              QStringLiteral("Thursday"), QStringLiteral("Friday"),
                              QStringLiteral("Saturday")};

// The button id is the button's position, so checkedId() gives the number that is stored (for
// example "Quarterly" is 1). Buttons are named like optBudget(0), and the group belongs to parent.
QButtonGroup* options(QWidget* parent, QLayout* layout, const QString& name,
                      const QStringList& captions) {
  auto* group = new QButtonGroup(parent);
  for (int i = 0; i < captions.size(); ++i) {
    auto* option = new QRadioButton(captions[i], parent);
    option->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
    group->addButton(option, i);
    layout->addWidget(option);
  }
  return group;
}

// An id with no button, such as a stored value past the last option, leaves the current choice as
// it was.
void checkOption(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

void clearOptions(QButtonGroup* group) {
  // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
  // while clearing and then restored; afterwards checkedId() is -1.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

FrmComp::FrmComp(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmcomp"));
  setWindowTitle(QStringLiteral("Company Information Entry Screen"));
  ShowBack(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeKeyToolbar(this, QStringLiteral("Toolbarcmp"), {{"Save", {}}, {"HELP", {}}, {"Exit", {}}},
                                   [this](const QString& key) { ToolbarButton(key); }));
  // The tabs must exist before the steps below: building them creates boxes_, from_, to_, state_
  // and the option groups that those steps fill.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab"));
  tabs_->addTab(generalTab(), QStringLiteral("General"));
  tabs_->addTab(salesTab(), QStringLiteral("Sales"));
  tabs_->addTab(exciseTab(), QStringLiteral("Excise"));
  tabs_->addTab(customerTab(), QStringLiteral("Customer"));
  tabs_->addTab(branchTab(), QStringLiteral("Branch"));
  layout->addWidget(tabs_);

  SetTxtSize();
  // Today is only a default; GetDetails replaces it when the stored year dates are valid.
  from_->setDate(Today());
  to_->setDate(Today());
  // The states are listed before GetDetails so that the stored state can be selected among them.
  fillStates();
  GetDetails();
  tabs_->setCurrentIndex(0);
  if (gPharma) faxCaption_->setText(QStringLiteral("D.L.No."));
  if (Traits().caldern) webCaption_->setText(QStringLiteral("S.Tax Regn:"));
  // The Customer and Branch tabs are hidden but still built. GetDetails fills their widgets and
  // settings writes their values back, so the commission choices are saved unchanged.
  tabs_->setTabVisible(3, false);
  tabs_->setTabVisible(4, false);
  InstallEnterAsTab(this);
  SetKeyHints(this, QStringLiteral("F1 - Help   F5 - Save    Esc - Exit"));
}

// Registers the box in boxes_, with the column as its object name, so that SetTxtSize limits its
// length and GetDetails fills it from the matching column.
QLineEdit* FrmComp::box(const QString& column, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(column);
  boxes_ << edit;
  return edit;
}

// Not registered anywhere; GetDetails, settings and DataValid find the check box by its column
// name.
QCheckBox* FrmComp::check(const QString& column, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(column);
  return box;
}

QComboBox* FrmComp::list(const QString& name, const QStringList& entries, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->addItems(entries);
  return combo;
}

QWidget* FrmComp::generalTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* info = new QGroupBox(QStringLiteral("General Information"), page);
  auto* form = new QFormLayout(info);
  form->addRow(QStringLiteral("Phone No."), box(QStringLiteral("phone"), info));
  faxCaption_ = new QLabel(QStringLiteral("Fax No."), info);
  form->addRow(faxCaption_, box(QStringLiteral("faxno"), info));
  form->addRow(QStringLiteral("Email Address"), box(QStringLiteral("emailno"), info));
  webCaption_ = new QLabel(QStringLiteral("Web Site "), info);
  form->addRow(webCaption_, box(QStringLiteral("website"), info));
  form->addRow(QStringLiteral("Country"), box(QStringLiteral("Countryname"), info));
  state_ = new DataCombo(info);
  state_->setObjectName(QStringLiteral("state"));
  form->addRow(QStringLiteral("State"), state_);
  form->addRow(QStringLiteral("PAN"), box(QStringLiteral("itno"), info));
  form->addRow(QStringLiteral("TIN No."), box(QStringLiteral("lstno"), info));
  form->addRow(QStringLiteral("GST/CST No."), box(QStringLiteral("cstno"), info));
  grid->addWidget(info, 0, 0, 4, 1);

  auto* year = new QGroupBox(QStringLiteral("Financial Year "), page);
  auto* yearForm = new QFormLayout(year);
  from_ = new DateEdit(year);
  to_ = new DateEdit(year);
  from_->setObjectName(QStringLiteral("dtFrom"));
  to_->setObjectName(QStringLiteral("dtTo"));
  yearForm->addRow(QStringLiteral("From"), from_);
  yearForm->addRow(QStringLiteral("To"), to_);
  grid->addWidget(year, 0, 1);

  auto* currency = new QGroupBox(QStringLiteral("Second Currency"), page);
  auto* currencyForm = new QFormLayout(currency);
  currencyForm->addRow(check(QStringLiteral("Multicurr"), QStringLiteral("Multi Currency"), currency));
  currencyForm->addRow(QStringLiteral("Second Currency"), box(QStringLiteral("defaultcurr"), currency));
  currencyForm->addRow(QStringLiteral("Country Currency"), box(QStringLiteral("BASEcurr"), currency));
  grid->addWidget(currency, 1, 1);

  auto* budget = new QGroupBox(QStringLiteral("Budget Type "), page);
  budget_ = options(budget, new QHBoxLayout(budget), QStringLiteral("optBudget"),
                    {QStringLiteral("Monthly"), QStringLiteral("Quarterly"), QStringLiteral("Annually")});
  grid->addWidget(budget, 2, 1);

  auto* holidays = new QGroupBox(QStringLiteral("Company Holidays"), page);
  auto* holidayRow = new QHBoxLayout(holidays);
  // The first holiday list can be "(None)"; the second has no such entry.
  holidayRow->addWidget(list(QStringLiteral("weeklyholiday1"),
                             QStringList{QStringLiteral("(None)")} + weekdays, holidays));
  auto* second = list(QStringLiteral("weeklyholiday2"), weekdays, holidays);
  // The filter watches this list so that leaving it with Tab moves on to the Sales tab.
  second->installEventFilter(this);
  holidayRow->addWidget(second);
  grid->addWidget(holidays, 3, 1);

  auto* logo = new QPushButton(QStringLiteral("Company Logo"), page);
  logo->setObjectName(QStringLiteral("cmdLogo"));
  connect(logo, &QPushButton::clicked, this, &FrmComp::openLogo);
  grid->addWidget(logo, 4, 1);
  auto* remark = new QFormLayout;
  remark->addRow(QStringLiteral("Remark"), box(QStringLiteral("greetings"), page));
  grid->addLayout(remark, 5, 0, 1, 2);
  return page;
}

QWidget* FrmComp::salesTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* sales = new QGroupBox(QStringLiteral("Sales Information"), page);
  auto* salesList = new QVBoxLayout(sales);
  // Each column name must match switchColumns and the names settings reads back.
  const std::pair<const char*, const char*> switches[] = {
      {"invstk", "Raise Invoice if Stock  <  0"},
      {"crinv", "Raise Invoice if Balance > Credit Limit"},
      {"MultiTax", "Multi-Sales Tax in one Invoice"},
      {"roundoff", "Round off sales invoice"},
      {"packyn", "Products Come in Different Packing / Size  "},
      {"vatapp", "VAT Applicable"}};
  for (const auto& [column, caption] : switches)
    salesList->addWidget(check(QLatin1String(column), QLatin1String(caption), sales));
  grid->addWidget(sales, 0, 0, 2, 1);

  auto* voucher = new QGroupBox(QStringLiteral("Voucher Information"), page);
  auto* voucherRow = new QHBoxLayout(voucher);
  voucherRow->addWidget(new QLabel(QStringLiteral("Modify/Delete Vouchers up to"), voucher));
  // A plain edit kept out of boxes_: it gets no length limit, and GetDetails sets it as a number
  // rather than as stored text.
  auto* days = new QLineEdit(voucher);
  days->setObjectName(QStringLiteral("alloweditdays"));
  voucherRow->addWidget(days);
  voucherRow->addWidget(new QLabel(QStringLiteral("Days Back"), voucher));
  grid->addWidget(voucher, 0, 1);

  auto* product = new QGroupBox(QStringLiteral("Product Information"), page);
  auto* productForm = new QFormLayout(product);
  // Stored as the chosen position, 0 for FIFO through 5 for the last entry.
  productForm->addRow(QStringLiteral("Closing Stock Evaluation Basis"),
                      list(QStringLiteral("StkCalcBasis"),
                           {QStringLiteral("FIFO"), QStringLiteral("LIFO"),
                            QStringLiteral("Weighted Average"), QStringLiteral("Last Purchase"),
                            QStringLiteral("Last Sale"), QStringLiteral("Mannual")},
                           product));
  grid->addWidget(product, 1, 1);

  auto* others = new QGroupBox(QStringLiteral("Others"), page);
  auto* othersList = new QVBoxLayout(others);
  auto* kirana = check(QStringLiteral("Kiranayn"), QStringLiteral("Kirana"), others);
  // Leaving Kirana with Tab goes on to the Excise tab, through eventFilter.
  kirana->installEventFilter(this);
  othersList->addWidget(check(QStringLiteral("MultiUnitYn"), QStringLiteral("Multi Unit"), others));
  othersList->addWidget(check(QStringLiteral("BranchYn"), QStringLiteral("Multi Branches"), others));
  othersList->addWidget(kirana);
  grid->addWidget(others, 2, 0);

  auto* prodHelp = new QGroupBox(QStringLiteral("Product Help On"), page);
  prodHelp_ = options(prodHelp, new QHBoxLayout(prodHelp), QStringLiteral("optProdHelp"),
                      {QStringLiteral("Name"), QStringLiteral("Code")});
  auto* codeHelp = new QGroupBox(QStringLiteral("Account Help On"), page);
  codeHelp_ = options(codeHelp, new QHBoxLayout(codeHelp), QStringLiteral("optCodeHelp"),
                      {QStringLiteral("Name"), QStringLiteral("Code")});
  auto* helps = new QVBoxLayout;
  helps->addWidget(prodHelp);
  helps->addWidget(codeHelp);
  grid->addLayout(helps, 2, 1);
  return page;
}

QWidget* FrmComp::exciseTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // Excise is not a column of its own. It is ticked when either tExcApp or mExcApp is stored as
  // nonzero, and settings derives both columns from the category chosen.
  excise_ = new QCheckBox(QStringLiteral("Excise"), page);
  excise_->setObjectName(QStringLiteral("chkExcise"));
  grid->addWidget(excise_, 0, 0);
  categoryFrame_ = new QGroupBox(QStringLiteral("Excise Category"), page);
  category_ = options(categoryFrame_, new QHBoxLayout(categoryFrame_), QStringLiteral("optCategory"),
                      {QStringLiteral("Traders "), QStringLiteral("Manufacturers ")});
  grid->addWidget(categoryFrame_, 0, 1);

  traderFrame_ = new QGroupBox(QStringLiteral("Trader Excise Details"), page);
  auto* trader = new QFormLayout(traderFrame_);
  trader->addRow(QStringLiteral("Range"), box(QStringLiteral("range"), traderFrame_));
  trader->addRow(QStringLiteral("Division"), box(QStringLiteral("division"), traderFrame_));
  trader->addRow(QStringLiteral("Collectorate"), box(QStringLiteral("Collect"), traderFrame_));
  trader->addRow(QStringLiteral("E.C.C No."), box(QStringLiteral("ecno"), traderFrame_));
  trader->addRow(QStringLiteral("Regn No"), box(QStringLiteral("cexrgno"), traderFrame_));
  exclusive_ = new QCheckBox(QStringLiteral("Product Price Exclusive of Excise"), traderFrame_);
  exclusive_->setObjectName(QStringLiteral("chkExclusive"));
  trader->addRow(exclusive_);
  grid->addWidget(traderFrame_, 1, 0);

  methodFrame_ = new QGroupBox(QStringLiteral("Manufacturers Excise"), page);
  method_ = options(methodFrame_, new QHBoxLayout(methodFrame_), QStringLiteral("optMethod"),
                    {QStringLiteral("Invoice wise"), QStringLiteral("Product wise"),
                     QStringLiteral("MRP Excise")});
  makerFrame_ = new QGroupBox(QStringLiteral("Manufacturer Excise Details"), page);
  auto* maker = new QFormLayout(makerFrame_);
  maker->addRow(QStringLiteral("P.L.A. Number"), box(QStringLiteral("plano"), makerFrame_));
  maker->addRow(QStringLiteral("Chapter No/Tarrif Sub Head No"),
                box(QStringLiteral("chapterno"), makerFrame_));
  maker->addRow(QStringLiteral("Names Of Exciseable Goods"), box(QStringLiteral("exgoods"), makerFrame_));
  maker->addRow(QStringLiteral("Exemption Notification No."),
                box(QStringLiteral("Expnoteno"), makerFrame_));
  auto* right = new QVBoxLayout;
  right->addWidget(methodFrame_);
  right->addWidget(makerFrame_);
  grid->addLayout(right, 1, 1);

  // toggled fires both for clicks and for setChecked, so the frames follow every change, including
  // the one made by GetDetails.
  connect(excise_, &QCheckBox::toggled, this, &FrmComp::exciseToggled);
  // clicked fires only when the box is clicked, not for setChecked. Loading a stored manufacturer
  // therefore never picks Traders first.
  connect(excise_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) checkOption(category_, 0);  // ticked by hand: a trader unless told otherwise
  });
  // idToggled fires both for the button being unchecked and for the one being checked, so
  // categoryChosen may run twice for one change; the result depends only on the final choice.
  connect(category_, &QButtonGroup::idToggled, this, [this] { categoryChosen(); });
  connect(method_, &QButtonGroup::idToggled, this, [this] { categoryChosen(); });
  // Starts with every excise frame disabled and nothing chosen, until Excise is ticked.
  exciseToggled(false);
  return page;
}

QWidget* FrmComp::customerTab() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  for (const CommissionList& l : commissionLists())
    form->addRow(QLatin1String(l.caption), list(QLatin1String(l.column), l.entries, page));
  form->addRow(QStringLiteral("Percentage"), box(QStringLiteral("CommRatePercent"), page));
  // These lookups need the widgets just built by the loop above, which are named by their column.
  auto* basis = page->findChild<QComboBox*>(QStringLiteral("CommRateFixed"));
  auto* fixing = page->findChild<QComboBox*>(QStringLiteral("CommRateType"));
  auto* percent = page->findChild<QLineEdit*>(QStringLiteral("CommRatePercent"));
  // Rate Fixing can be chosen only when the basis is the first entry, a fixed percentage on bills.
  connect(basis, &QComboBox::currentIndexChanged, this,
          [fixing](int index) { fixing->setEnabled(index == 0); });
  // The percentage box opens only when Rate Fixing reads "Fixed only once", the second entry.
  connect(fixing, &QComboBox::currentIndexChanged, this, [fixing, percent] {
    percent->setEnabled(fixing->currentText() == QLatin1String("Fixed only once"));
  });
  // The lists already stood at their first entry before the connections were made, so no signal
  // set this box. It starts disabled until Rate Fixing changes.
  percent->setEnabled(false);
  return page;
}

QWidget* FrmComp::branchTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(check(QStringLiteral("ccdetail"), QStringLiteral("Multi Cost Centres "), page));
  auto* branches = new QPushButton(QStringLiteral("Branches Detail"), page);
  branches->setObjectName(QStringLiteral("cmdBranches"));
  // Disabled and connected to nothing, so it cannot be pressed.
  branches->setEnabled(false);
  layout->addWidget(branches);
  return page;
}

void FrmComp::SetTxtSize() {
  // A width of 0 from CompanyColumnWidth leaves the box without a limit.
  for (QLineEdit* edit : std::as_const(boxes_))
    if (const int width = CompanyColumnWidth(edit->objectName())) edit->setMaxLength(width);
}

void FrmComp::fillStates() {
  // Fills the state list from the state table in statename order; the list is bound to stateid.
  FillCombo(QStringLiteral("state"), QStringLiteral("statename"), QStringLiteral("stateid"), *state_,
            QString(), QStringLiteral("order by statename"));
}

void FrmComp::GetDetails() {
  const Recordset rs = CompanyRow();
  // With no company row, every widget keeps the defaults set while the screen was built.
  if (rs.empty()) return;
  for (QLineEdit* edit : std::as_const(boxes_))
    if (rs.fieldIndex(edit->objectName()) >= 0) edit->setText(rs.text(edit->objectName()));
  // A column missing from the row reads as 0, so an older file shows its first option instead of
  // failing.
  auto number = [&](const char* column) {
    return rs.fieldIndex(QLatin1String(column)) >= 0 ? static_cast<int>(Val(rs.value(QLatin1String(column)))) : 0;
  };
  findChild<QLineEdit*>(QStringLiteral("alloweditdays"))->setText(QString::number(Val(rs.value(QStringLiteral("alloweditdays")))));
  state_->setBoundText(rs.text(QStringLiteral("state")));
  if (const QDate d = DateFromSql(rs.value(QStringLiteral("ffryr"))); d.isValid()) from_->setDate(d);
  if (const QDate d = DateFromSql(rs.value(QStringLiteral("ftoyr"))); d.isValid()) to_->setDate(d);
  checkOption(budget_, number("budgettype"));
  for (const QString& column : switchColumns())
    findChild<QCheckBox*>(column)->setChecked(number(column.toLatin1().constData()) != 0);
  // Code (1) only when the stored value is "C" in either case; "N", a blank or anything else shows
  // Name (0).
  const auto help = [&](const char* column) {
    return rs.text(QLatin1String(column)).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ? 1 : 0;
  };
  checkOption(prodHelp_, help("ProdHelp"));
  checkOption(codeHelp_, help("CodeHelp"));

  // The category is shown as stored: ticking "Excise" here must not pick "Traders ".
  const bool traders = number("tExcApp") != 0;
  const bool makers = number("mExcApp") != 0;
  // Ticking here runs exciseToggled and categoryChosen with no category yet, which opens only the
  // trader frame. The checks below then switch the frames through idToggled.
  excise_->setChecked(traders || makers);
  if (traders) checkOption(category_, 0);
  // When both flags are set, the second check wins, because the group is exclusive.
  if (makers) checkOption(category_, 1);
  if (makers) checkOption(method_, number("excisecat"));
  // The exclusive-of-excise box is ticked only for traders whose stored excisecat is exactly 11.
  exclusive_->setChecked(traders && number("excisecat") == 11);

  for (const CommissionList& l : commissionLists())
    findChild<QComboBox*>(QLatin1String(l.column))->setCurrentIndex(number(l.column));
  findChild<QComboBox*>(QStringLiteral("StkCalcBasis"))->setCurrentIndex(number("StkCalcBasis"));
  for (const char* column : {"weeklyholiday1", "weeklyholiday2"}) {
    auto* combo = findChild<QComboBox*>(QLatin1String(column));
    // findText gives -1 for a stored name that is not in the list, which leaves the list with
    // nothing selected.
    combo->setCurrentIndex(combo->findText(rs.text(QLatin1String(column))));
  }
}

void FrmComp::exciseToggled(bool on) {
  // Unticking clears the category, method and exclusive choices, so settings then writes both
  // excise flags as 0.
  categoryFrame_->setEnabled(on);
  if (on) {
    categoryChosen();
    return;
  }
  exclusive_->setChecked(false);
  clearOptions(category_);
  clearOptions(method_);
  traderFrame_->setEnabled(false);
  methodFrame_->setEnabled(false);
  makerFrame_->setEnabled(false);
}

void FrmComp::categoryChosen() {
  // Does nothing while Excise is unticked, so option signals fired by clearOptions cannot reopen
  // the frames.
  if (!excise_->isChecked()) return;
  // The trader frame stays open whenever Excise is ticked. The method and maker frames open only
  // for Manufacturers (id 1), and stay closed when no category is chosen.
  const bool makers = category_->checkedId() == 1;
  traderFrame_->setEnabled(true);
  methodFrame_->setEnabled(makers);
  makerFrame_->setEnabled(makers);
}

// Collects the screen's values as column and value pairs for SaveCompanySettings. Lists that can
// have no choice fall back to 0, and an empty state is stored as null.
CompanySettings FrmComp::settings() const {
  auto text = [this](const char* box) { return findChild<QLineEdit*>(QLatin1String(box))->text(); };
  auto ticked = [this](const char* box) { return findChild<QCheckBox*>(QLatin1String(box))->isChecked() ? 1 : 0; };
  auto position = [this](const char* combo) { return findChild<QComboBox*>(QLatin1String(combo))->currentIndex(); };
  auto listText = [this](const char* combo) { return findChild<QComboBox*>(QLatin1String(combo))->currentText(); };
  // With no category chosen (id -1), both excise flags come out 0 and excisecat comes out 2.
  const bool traders = category_->checkedId() == 0;
  CompanySettings s = {
      {QStringLiteral("alloweditdays"), Val(text("alloweditdays"))},
      {QStringLiteral("state"), state_->BoundText().isEmpty() ? QVariant() : QVariant(state_->BoundText())},
      {QStringLiteral("ffryr"), from_->date()},
      {QStringLiteral("ftoyr"), to_->date()},
      {QStringLiteral("invstk"), ticked("invstk")},
      {QStringLiteral("crinv"), ticked("crinv")},
      {QStringLiteral("MultiTax"), ticked("MultiTax")},
      {QStringLiteral("BranchYn"), ticked("BranchYn")},
      {QStringLiteral("roundoff"), ticked("roundoff")},
      {QStringLiteral("packyn"), ticked("packyn")},
      {QStringLiteral("ccdetail"), ticked("ccdetail")},
      {QStringLiteral("vatapp"), ticked("vatapp")},
      {QStringLiteral("tExcApp"), traders ? 1 : 0},
      {QStringLiteral("mExcApp"), category_->checkedId() == 1 ? 1 : 0},
      {QStringLiteral("defaultcurr"), text("defaultcurr")},
      {QStringLiteral("BASEcurr"), text("BASEcurr")},
      {QStringLiteral("Multicurr"), ticked("Multicurr")},
      {QStringLiteral("budgettype"), std::max(budget_->checkedId(), 0)},
      {QStringLiteral("excisecat"), traders ? 1 : 2}};
  for (const CommissionList& l : commissionLists())
    s.emplace_back(QLatin1String(l.column), QString::number(std::max(position(l.column), 0)));
  s.emplace_back(QStringLiteral("StkCalcBasis"), std::max(position("StkCalcBasis"), 0));
  // Holidays are stored by name, so "(None)" in the first list is written as that text.
  s.emplace_back(QStringLiteral("weeklyholiday1"), listText("weeklyholiday1"));
  s.emplace_back(QStringLiteral("weeklyholiday2"), listText("weeklyholiday2"));
  for (const char* column : {"itno", "lstno", "cstno", "phone", "faxno", "emailno", "Countryname",
                             "website", "range", "division", "Collect", "ecno", "cexrgno", "plano",
                             "chapterno", "exgoods", "Expnoteno"})
    s.emplace_back(QLatin1String(column), text(column));
  s.emplace_back(QStringLiteral("MultiUnitYn"), ticked("MultiUnitYn"));
  s.emplace_back(QStringLiteral("Kiranayn"), ticked("Kiranayn"));
  // "C" for Code, and "N" for Name or when neither option is checked, which GetDetails reads back
  // as Name.
  s.emplace_back(QStringLiteral("ProdHelp"), prodHelp_->checkedId() == 1 ? QStringLiteral("C") : QStringLiteral("N"));
  s.emplace_back(QStringLiteral("CodeHelp"), codeHelp_->checkedId() == 1 ? QStringLiteral("C") : QStringLiteral("N"));
  s.emplace_back(QStringLiteral("greetings"), text("greetings"));
  return s;
}

bool FrmComp::DataValid() {
  auto ticked = [this](const char* box) { return findChild<QCheckBox*>(QLatin1String(box))->isChecked(); };
  // Passes the four switches that FrozenSwitchRefusals judges, and shows each refusal it returns
  // in its own message.
  const QStringList refusals = FrozenSwitchRefusals(ticked("BranchYn"), ticked("packyn"),
                                                    ticked("MultiUnitYn"), ticked("Kiranayn"));
  for (const QString& refusal : refusals) MsgBox(refusal, MsgButtons::Ok, MsgIcon::Information);
  return refusals.isEmpty();
}

void FrmComp::save() {
  // Nothing is collected or written while any refusal stands.
  if (!DataValid()) return;
  SaveCompanySettings(settings());  // a failure is reported and rolled back; values stay
}

void FrmComp::ToolbarButton(const QString& key) {
  // The key is compared without regard to letter case. HELP matches no branch here, so it does
  // nothing.
  if (key.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0) {
    save();
  } else if (key.compare(QLatin1String("Exit"), Qt::CaseInsensitive) == 0) {
    // The toolbar's Exit asks before closing, while Escape closes without asking.
    if (MsgBox(QStringLiteral("Want to exit without save ?"), MsgButtons::YesNo, MsgIcon::Question) ==
        MsgAnswer::Yes)
      CloseScreen(this);
  }
}

void FrmComp::keyPressEvent(QKeyEvent* event) {
  // F5 saves, the same as the Save button, and then stays on the screen.
  if (event->key() == Qt::Key_F5) {
    save();
  } else if (event->key() == Qt::Key_Escape) {
    CloseScreen(this);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void FrmComp::changeEvent(QEvent* event) {
  // The states are listed again each time the screen becomes the active window, so states added on
  // another screen show up.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) fillStates();
  QWidget::changeEvent(event);
}

// Leaving the last field of a tab forward goes on to the first field of the next one.
bool FrmComp::eventFilter(QObject* watched, QEvent* event) {
  // Only forward Tab counts; Shift+Tab arrives with the back-tab reason and stays within the tab.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) {
    const bool holiday = watched->objectName() == QLatin1String("weeklyholiday2");
    const bool kirana = watched->objectName() == QLatin1String("Kiranayn");
    if (holiday || kirana) {
      QWidget* next = holiday ? static_cast<QWidget*>(findChild<QCheckBox*>(QStringLiteral("invstk")))
                              : excise_;
      // Tab 1 is Sales and tab 2 is Excise, following the order in which the constructor adds the
      // tabs.
      const int tab = holiday ? 1 : 2;
      // Deferred so that Qt first finishes its own focus move; otherwise that move would override
      // the switch of tab and focus.
      QTimer::singleShot(0, this, [this, next, tab] {
        tabs_->setCurrentIndex(tab);
        next->setFocus(Qt::TabFocusReason);
      });
    }
  }
  // The event is not swallowed: the watched widget still loses focus as usual.
  return QWidget::eventFilter(watched, event);
}

void FrmComp::openLogo() {
  auto* dialog = new FrmLogo(this);
  // open() is modal only to its parent window and returns at once; the dialog deletes itself when
  // closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

FrmLogo::FrmLogo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLogo"));
  setWindowTitle(QStringLiteral("Load Company Logo"));
  // A replaceable chooser; Browse calls it with no start folder and the picture filter.
  chooseFile = [this](const QString& start, const QString& filter) {
    return QFileDialog::getOpenFileName(this, QString(), start, filter);
  };
  auto* layout = new QVBoxLayout(this);
  image_ = new QLabel(this);
  image_->setObjectName(QStringLiteral("Picture1"));
  image_->setMinimumSize(240, 160);
  image_->setAlignment(Qt::AlignCenter);
  layout->addWidget(image_);
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, void (FrmLogo::*)()> actions[] = {
      {"&Browse", &FrmLogo::Browse}, {"&Save", &FrmLogo::SavePicture},
      {"Clear Picture", &FrmLogo::ClearPicture}, {"&Cancel", &FrmLogo::reject}};
  for (const auto& [caption, action] : actions) {
    auto* button = new QPushButton(QLatin1String(caption), this);
    // The leading '&' is dropped from the object name, giving Browse, Save, Clear Picture and
    // Cancel.
    button->setObjectName(QLatin1String(caption).mid(caption[0] == '&' ? 1 : 0));
    connect(button, &QPushButton::clicked, this, action);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  // The stored logo bytes, empty when there is none, shown until Browse or Clear Picture changes
  // them.
  picture_ = CompanyLogo();
  showPicture();
}

void FrmLogo::showPicture() {
  QPixmap pixmap;
  // Empty bytes leave the pixmap null, which clears the label.
  if (!picture_.isEmpty()) pixmap.loadFromData(picture_);
  image_->setPixmap(pixmap);
}

void FrmLogo::Browse() {
  const QString file = chooseFile(QString(), QStringLiteral("Picture (*.bmp *.gif *.ico);;All Files (*)"));
  if (file.isEmpty()) return;
  QFile f(file);
  QPixmap check;
  // The filter also offers All Files, so the check is whether Qt can decode the bytes, not the
  // file's extension.
  if (!f.open(QIODevice::ReadOnly) || !check.loadFromData(f.readAll())) {
    MsgBox(QStringLiteral("The file is not a picture."), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  // The first readAll left the file at its end. Reading again from the start keeps the file's own
  // bytes rather than a re-encoded picture.
  f.seek(0);
  picture_ = f.readAll();
  showPicture();
}

void FrmLogo::SavePicture() {
  // The dialog closes only when the save succeeds; otherwise it stays open with the picture still
  // shown.
  if (SaveCompanyLogo(picture_)) accept();
}

void FrmLogo::ClearPicture() {
  picture_.clear();
  showPicture();
  // Clearing is written at once, without pressing Save, and closes the dialog on success.
  if (SaveCompanyLogo(picture_)) accept();
}
