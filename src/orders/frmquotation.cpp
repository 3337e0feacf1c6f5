// The quotation and proforma invoice screen; see frmquotation.h.
#include "orders/frmquotation.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "orders/quotationprint.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/voucherlist.h"
#include "ui/waitcursor.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// Shown as the screen's key hints on start and on each return to the screen, and replaced by
// blanks on close; the F2 to F7 and Esc entries match the key map given to MasterKeys in the
// constructor.
const QString kKeyHints = QStringLiteral(
    "F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   F7 - View   Esc - Exit");
// The series kind used to propose the next number, to check a keyed number against the series, and
// to open the voucher list for Modify, View and Delete.
const QString kSeriesType = QStringLiteral("QUOT");

// Tab indexes: they must follow the order in which the constructor adds the pages, since
// setCurrentIndex and setTabEnabled use them as indexes.
enum Tab { kHeaderTab, kLinesTab, kChargesTab };
// Line grid columns in the order of the headings given to MakePickGrid and of the cells that
// clearLine builds; AlignFigures picks the numeric ones by these values.
enum { kSrno, kProduct, kPacking, kQty, kRate, kDisc, kTotal };

// Plain information box with an OK button; used for line check messages and the deletion notice.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// Only a plain Tab press matches; Qt reports Shift+Tab as Key_Backtab, so backward moves go
// through the normal focus chain.
bool IsTabKey(QEvent* event) {
  return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab;
}

// Display-only field: with no focus it drops out of the Tab and Enter walk, so keyboard entry
// skips the address lines, the line total and the totals.
QLineEdit* ReadOnlyBox(QWidget* parent, const QString& name) {
  QLineEdit* box = Box(parent, name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}
}  // namespace

// The pages are built before the key map, the event filters and chainKeys, because those read the
// member widgets the builders create; start() runs last, once every field exists.
frmQuotation::frmQuotation(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmQuotation"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(quotmsg::kCaption);
  auto* layout = new QVBoxLayout(this);
  // One handler serves both the toolbar and the function keys, so F5 and the Save button take the
  // same path through onToolbar.
  const auto run = [this](const QString& key) { onToolbar(key); };
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("toolbar"),
                            {{"Insert", "New"}, {"Modify", "Modify"}, {"View", "View"}, {"Delete", "Delete"},
                             {"Save", "Save"}, {"Print", "Print"}, {"Mail", "Mail"}, {"Exit", "Exit"}},
                            run);
  layout->addWidget(toolbar_);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  // The pages are added in the order of the Tab enum, which the rest of the class uses as indexes.
  tabs_->addTab(buildHeader(), QStringLiteral("&Quotation"));
  tabs_->addTab(buildLines(), QStringLiteral("P&roducts"));
  tabs_->addTab(buildCharges(), QStringLiteral("&Other Charges"));
  layout->addWidget(tabs_, 1);
  layout->addWidget(buildTotals());
  // On a tab change the focus goes to the lines tab's product button, the charges tab's account
  // combo, or the party combo for the header tab.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    // Opening a tab puts the focus on its first field.
    QWidget* first = tab == kLinesTab ? static_cast<QWidget*>(cmdProd_)
                     : tab == kChargesTab ? static_cast<QWidget*>(dbcCharge_)
                                          : static_cast<QWidget*>(dbcParty_);
    first->setFocus();
  });

  // The key names are the toolbar's action keys, so each function key runs the same onToolbar
  // branch as its button.
  keys_ = new MasterKeys(this, toolbar_,
                         {{Qt::Key_F2, "Insert"}, {Qt::Key_F3, "Modify"}, {Qt::Key_F4, "Delete"},
                          {Qt::Key_F5, "Save"}, {Qt::Key_F6, "Print"}, {Qt::Key_F7, "View"},
                          {Qt::Key_Escape, "Exit"}},
                         run);
  // The last field of a tab leads into the next tab: Enter from the header's last date and
  // from each Delete, Tab from that date and from each grid, which Tab reaches after Delete.
  for (QWidget* last : {static_cast<QWidget*>(dtpValid_), static_cast<QWidget*>(cmdDel_),
                        static_cast<QWidget*>(cmdChDel_)})
    last->setProperty("KeepsEnter", true);
  // The filter catches Tab on these three widgets before it moves the focus; see eventFilter.
  for (QWidget* last : {static_cast<QWidget*>(dtpValid_), static_cast<QWidget*>(grid_),
                        static_cast<QWidget*>(chargeGrid_)})
    last->installEventFilter(this);
  // Enter on a line's or charge's Delete button first removes the picked row, if any, and then
  // moves on to the next tab, so a single Enter both deletes and leaves.
  keys_->onKeptEnter = [this](QWidget* control) {
    if (control == dtpValid_) {
      leaveHeader();
    } else if (control == cmdDel_) {
      removeLine();
      leaveLines();
    } else if (control == cmdChDel_) {
      removeCharge();
      leaveCharges();
    }
  };
  keys_->watchChildren();
  // Sets the focus order for every field across all three tabs; the tab changes themselves happen
  // in leaveHeader, leaveLines and leaveCharges.
  chainKeys();
  ShowBack(true);
  // Picks the mode and loads the document; the last thing it does is set the key hints.
  start();
  // Each return to the screen refills the pick lists and, in insert mode, proposes the series
  // number again.
  OnScreenReactivated(this, [this] {
    SetKeyHints(this, kKeyHints);
    FillEntryLists();
  });
}

frmQuotation::~frmQuotation() = default;

// --- Layout ------------------------------------------------------------------------------

QWidget* frmQuotation::buildHeader() {
  auto* page = new QWidget(this);
  auto* g = new QGridLayout(page);
  // The party is picked from a list limited to two account groups (see FillEntryLists); a
  // non-empty choice runs PartyPicked.
  dbcParty_ = new DataCombo(page);
  dbcParty_->setObjectName(QStringLiteral("dbcParty"));
  DropDownOnEntry(dbcParty_);
  // Three read-only address lines that PartyPicked fills from the party's record.
  for (int i = 0; i < 3; ++i) txtAdr_[i] = ReadOnlyBox(page, Indexed("txtAdr", i));
  txtEmail_ = Box(page, QStringLiteral("txtEmail"), 50);
  dbBranch_ = new DataCombo(page);
  dbBranch_->setObjectName(QStringLiteral("DbBranch"));
  // The branch caption and combo share one container, so start() can hide both with a single call
  // when branches are off.
  branchBox_ = new QWidget(page);
  auto* branchRow = new QHBoxLayout(branchBox_);
  branchRow->setContentsMargins(0, 0, 0, 0);
  branchRow->addWidget(Caption(QStringLiteral("Branch"), branchBox_, QStringLiteral("lblBranch")));
  branchRow->addWidget(dbBranch_, 1);
  dbcSalesman_ = new DataCombo(page);
  dbcSalesman_->setObjectName(QStringLiteral("dbcSalesman"));
  txtNo_ = Box(page, QStringLiteral("txtQuotNo"), 20);
  // A hidden series picker beside the number box; ConnectSeriesChoice links it to txtNo_ and
  // seriesId_, and ResetEntry and LoadEntry hide it again.
  dbcoSale_ = new DataCombo(page);
  dbcoSale_->setObjectName(QStringLiteral("dbcoSale"));
  dbcoSale_->setVisible(false);
  DropDownOnEntry(dbcoSale_);
  dtpDate_ = new DateEdit(page);
  dtpDate_->setObjectName(QStringLiteral("DTPicker(0)"));
  txtEnqNo_ = Box(page, QStringLiteral("txtEnqNo"), 20);
  dtpEnq_ = new DateEdit(page);
  dtpEnq_->setObjectName(QStringLiteral("DTPicker(1)"));
  dtpValid_ = new DateEdit(page);
  dtpValid_->setObjectName(QStringLiteral("DTPicker(2)"));
  chkProforma_ = new QCheckBox(QStringLiteral("Proforma Invoice"), page);
  chkProforma_->setObjectName(QStringLiteral("chkProforma"));
  dbcCurrency_ = new DataCombo(page);
  dbcCurrency_->setObjectName(QStringLiteral("dbcCurrency"));
  // Exchange ratio: ApplyCurrency fills it when the user picks a currency.
  txtRatio_ = Box(page, QStringLiteral("txtRatio"));
  txtRatio_->setAlignment(Qt::AlignRight);
  auto* rateOn = new QGroupBox(QStringLiteral("Exchange Rate Applicable As On"), page);
  auto* rateRow = new QHBoxLayout(rateOn);
  optToday_ = new QRadioButton(QStringLiteral("Today"), rateOn);
  optToday_->setObjectName(QStringLiteral("optToday"));
  optConfirm_ = new QRadioButton(QStringLiteral("Confirmation"), rateOn);
  optConfirm_->setObjectName(QStringLiteral("optConfirmation"));
  rateRow->addWidget(optToday_);
  rateRow->addWidget(optConfirm_);
  cmdTerms_ = Button(QStringLiteral("&Terms && Conditions"), page, QStringLiteral("cmdTerms"));

  g->addWidget(Caption(QStringLiteral("Party "), page, QStringLiteral("lblParty")), 0, 0);
  g->addWidget(dbcParty_, 0, 1);
  for (int i = 0; i < 3; ++i) g->addWidget(txtAdr_[i], i + 1, 1);
  g->addWidget(Caption(QStringLiteral("Email Id:"), page, QStringLiteral("lblEmail")), 4, 0);
  g->addWidget(txtEmail_, 4, 1);
  g->addWidget(branchBox_, 5, 0, 1, 2);
  g->addWidget(Caption(QStringLiteral("Sales Man"), page, QStringLiteral("lblSalesman")), 6, 0);
  g->addWidget(dbcSalesman_, 6, 1);
  g->addWidget(Caption(QStringLiteral("Quot/P.Inv No."), page, QStringLiteral("lblNo")), 0, 2);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(txtNo_, 1);
  numberRow->addWidget(dbcoSale_, 1);
  g->addLayout(numberRow, 0, 3);
  g->addWidget(Caption(QStringLiteral("Date "), page, QStringLiteral("lblDate")), 1, 2);
  g->addWidget(dtpDate_, 1, 3);
  g->addWidget(Caption(QStringLiteral("Currency"), page, QStringLiteral("lblCurrency")), 2, 2);
  g->addWidget(dbcCurrency_, 2, 3);
  g->addWidget(Caption(QStringLiteral("Exchange Ratio"), page, QStringLiteral("lblRatio")), 3, 2);
  g->addWidget(txtRatio_, 3, 3);
  g->addWidget(rateOn, 4, 2, 1, 2);
  g->addWidget(chkProforma_, 5, 2);
  g->addWidget(cmdTerms_, 5, 3);
  g->addWidget(Caption(QStringLiteral("Enquiry #"), page, QStringLiteral("lblEnqNo")), 6, 2);
  g->addWidget(txtEnqNo_, 6, 3);
  g->addWidget(Caption(QStringLiteral("Enquiry Date"), page, QStringLiteral("lblEnqDate")), 7, 2);
  g->addWidget(dtpEnq_, 7, 3);
  g->addWidget(Caption(QStringLiteral("Valid up to"), page, QStringLiteral("lblValid")), 8, 2);
  g->addWidget(dtpValid_, 8, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  g->setRowStretch(9, 1);

  // These boxes select their whole text on entry, so typing replaces the value.
  SelectAllOnEntry(this, {txtNo_, txtEmail_, txtEnqNo_, txtRatio_});
  ConnectSeriesChoice(this, dbcoSale_, txtNo_, seriesId_);
  // An empty key comes when the list is cleared and is ignored; otherwise the address and email
  // are filled and the lines tab opens.
  connect(dbcParty_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (!key.isEmpty()) PartyPicked();
  });
  // A changed email re-runs setMode, which turns the Mail action on or off depending on whether
  // the address can be mailed.
  connect(txtEmail_, &QLineEdit::textChanged, this, [this] { setMode(entry_.mode); });
  // The chosen branch goes into the global gBrid; an empty key leaves it as it was.
  connect(dbBranch_, &DataCombo::boundTextChanged, this, [](const QString& key) {
    if (!key.isEmpty()) gBrid = key;
  });
  // activated fires only on a user's pick, so setBoundText in LoadEntry does not overwrite the
  // ratio; LoadEntry sets currencyTypeP_ itself.
  connect(dbcCurrency_, QOverload<int>::of(&QComboBox::activated), this, [this] { ApplyCurrency(); });
  connect(cmdTerms_, &QPushButton::clicked, this, [] { Screens().show(QStringLiteral("frmTrmsAndConds")); });
  return page;
}

QWidget* frmQuotation::buildLines() {
  auto* page = new QWidget(this);
  auto* g = new QGridLayout(page);
  cmdProd_ = Button(QStringLiteral("..."), page, QStringLiteral("CmdProd"));
  // The product name is the label's text and its key is the label's "Tag" property, which
  // productKey reads.
  lblProd_ = Caption({}, page, QStringLiteral("lblProd"));
  lblProd_->setFrameShape(QFrame::StyledPanel);
  lblProd_->setMinimumWidth(200);
  dbcPack_ = new DataCombo(page);
  dbcPack_->setObjectName(QStringLiteral("DbcPack"));
  DropDownOnEntry(dbcPack_);
  txtQty_ = Box(page, Indexed("txtprd", 0));
  lblUnit_ = Caption({}, page, QStringLiteral("lblUnit"));
  txtRate_ = Box(page, Indexed("txtprd", 1));
  txtDisc_ = Box(page, Indexed("txtprd", 2));
  // Read-only: lineAmount fills it each time quantity, rate or discount changes.
  txtTotal_ = ReadOnlyBox(page, Indexed("txtprd", 3));
  for (QLineEdit* b : {txtQty_, txtRate_, txtDisc_, txtTotal_}) b->setAlignment(Qt::AlignRight);
  cmdIns_ = Button(QStringLiteral("&Insert"), page, QStringLiteral("cmdIns"));
  cmdDel_ = Button(QStringLiteral("&Delete"), page, QStringLiteral("cmdDel"));
  grid_ = MakePickGrid(page, QStringLiteral("DataGrid1"),
                       {QStringLiteral("Sr."), QStringLiteral("Product"), QStringLiteral("Packing"),
                        QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("Disc"),
                        QStringLiteral("Total")});
  FitGridColumns(grid_, 5, kProduct);

  g->addWidget(Caption(QStringLiteral("Product"), page, QStringLiteral("lblProduct")), 0, 0);
  auto* pick = new QHBoxLayout;
  pick->addWidget(cmdProd_);
  pick->addWidget(lblProd_, 1);
  g->addLayout(pick, 1, 0, 1, 3);
  g->addWidget(Caption(QStringLiteral("Packing"), page, QStringLiteral("lblPacking")), 0, 3);
  g->addWidget(dbcPack_, 1, 3);
  g->addWidget(Caption(QStringLiteral("Qty"), page), 2, 0);
  auto* qtyRow = new QHBoxLayout;
  qtyRow->addWidget(txtQty_, 1);
  qtyRow->addWidget(lblUnit_);
  g->addLayout(qtyRow, 3, 0);
  g->addWidget(Caption(QStringLiteral("Rate"), page), 2, 1);
  g->addWidget(txtRate_, 3, 1);
  g->addWidget(Caption(QStringLiteral("Disc"), page), 2, 2);
  g->addWidget(txtDisc_, 3, 2);
  g->addWidget(Caption(QStringLiteral("Total"), page), 2, 3);
  g->addWidget(txtTotal_, 3, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdIns_);
  buttons->addWidget(cmdDel_);
  g->addLayout(buttons, 3, 4);
  g->addWidget(grid_, 4, 0, 1, 5);
  g->setRowStretch(4, 1);
  g->setColumnStretch(0, 1);

  // Every change to quantity, rate or discount, typed or set by code as in EntryRate or pickLine,
  // recomputes the line total.
  for (QLineEdit* b : {txtQty_, txtRate_, txtDisc_}) connect(b, &QLineEdit::textChanged, this, [this] { lineAmount(); });
  SelectAllOnEntry(this, {txtQty_, txtRate_, txtDisc_});
  // The product lookup dialog reports back through PRDHLP.
  connect(cmdProd_, &QPushButton::clicked, this, [this] { ShowProductLookup(*this); });
  // Picking a packing reloads the product's rate with QuotationRate, which replaces any rate typed
  // so far.
  connect(dbcPack_, QOverload<int>::of(&QComboBox::activated), this, [this] { EntryRate(); });
  connect(cmdIns_, &QPushButton::clicked, this, [this] { addLine(); });
  connect(cmdDel_, &QPushButton::clicked, this, [this] { removeLine(); });
  // Picking a row in the grid loads it into the fields for editing; see pickLine.
  OnRowPicked(grid_, cmdProd_, [this] { pickLine(); });
  return page;
}

QWidget* frmQuotation::buildCharges() {
  auto* page = new QWidget(this);
  auto* g = new QGridLayout(page);
  dbcCharge_ = new DataCombo(page);
  dbcCharge_->setObjectName(QStringLiteral("DbCboOchrg"));
  DropDownOnEntry(dbcCharge_);
  txtChargeAmt_ = Box(page, QStringLiteral("txtChargeAmt"));
  txtPercent_ = Box(page, QStringLiteral("txtPercent"));
  for (QLineEdit* b : {txtChargeAmt_, txtPercent_}) b->setAlignment(Qt::AlignRight);
  cboAddLess_ = new QComboBox(page);
  cboAddLess_->setObjectName(QStringLiteral("cboAddLess"));
  FillFixedCombo(cboAddLess_, {QStringLiteral("Add"), QStringLiteral("Less")});
  cmdChIns_ = Button(QStringLiteral("I&nsert"), page, QStringLiteral("cmdChIns"));
  cmdChDel_ = Button(QStringLiteral("D&elete"), page, QStringLiteral("cmdChDel"));
  chargeGrid_ = MakePickGrid(page, QStringLiteral("dbgrdOth"),
                             {QStringLiteral("Charges A/c"), QStringLiteral("Amount"), QStringLiteral("%"),
                              QStringLiteral("Add/Less")});
  FitGridColumns(chargeGrid_, 4, 0);

  // The captions and fields line up by index and put the percentage before the amount, while the
  // grid shows Amount before %.
  const QStringList captions = {QStringLiteral("Account"), QStringLiteral("%"), QStringLiteral("Amount"),
                                QStringLiteral("Add/Less")};
  QWidget* fields[] = {dbcCharge_, txtPercent_, txtChargeAmt_, cboAddLess_};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(Caption(captions[i], page), 0, i);
    g->addWidget(fields[i], 1, i);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdChIns_);
  buttons->addWidget(cmdChDel_);
  g->addLayout(buttons, 1, 4);
  g->addWidget(chargeGrid_, 2, 0, 1, 5);
  g->setRowStretch(2, 1);
  g->setColumnStretch(0, 1);

  SelectAllOnEntry(this, {txtChargeAmt_, txtPercent_});
  // textEdited fires only on typing, so pickCharge filling the percentage does not recompute the
  // stored amount; typed percentages give an amount from the lines' amount through
  // ChargeFromPercent.
  connect(txtPercent_, &QLineEdit::textEdited, this, [this] {
    txtChargeAmt_->setText(Fmt2(ChargeFromPercent(entry_.Amount(), Val(txtPercent_->text()))));
  });
  connect(cmdChIns_, &QPushButton::clicked, this, [this] { addCharge(); });
  connect(cmdChDel_, &QPushButton::clicked, this, [this] { removeCharge(); });
  OnRowPicked(chargeGrid_, dbcCharge_, [this] { pickCharge(); });
  return page;
}

// A strip under the tabs showing the lines' amount, the other charges and the total; EntryTotals
// fills it.
QWidget* frmQuotation::buildTotals() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  txtAmount_ = ReadOnlyBox(box, QStringLiteral("txtAmount"));
  txtOChrg_ = ReadOnlyBox(box, QStringLiteral("txtOChrg"));
  txtNet_ = ReadOnlyBox(box, QStringLiteral("txtNet"));
  const QStringList captions = {QStringLiteral("Amount"), QStringLiteral("O.Charges"), QStringLiteral("Total")};
  QLineEdit* boxes[] = {txtAmount_, txtOChrg_, txtNet_};
  for (int i = 0; i < 3; ++i) {
    boxes[i]->setAlignment(Qt::AlignRight);
    row->addWidget(Caption(captions[i], box));
    row->addWidget(boxes[i]);
  }
  return box;
}

// One chain across all tabs, in the order the fields appear on each page.
void frmQuotation::chainKeys() {
  // Enter walks the header to "Valid up to", which opens the lines; the line's Delete opens
  // the charges, whose Delete comes back to the party. Grids come last in their tab.
  ChainTabOrder({dbcParty_, txtEmail_, dbBranch_, dbcSalesman_, txtNo_, dbcoSale_, dtpDate_, dbcCurrency_, txtRatio_,
                 optToday_, optConfirm_, chkProforma_, cmdTerms_, txtEnqNo_, dtpEnq_, dtpValid_, cmdProd_, dbcPack_,
                 txtQty_, txtRate_, txtDisc_, cmdIns_, cmdDel_, grid_, dbcCharge_, txtPercent_, txtChargeAmt_,
                 cboAddLess_, cmdChIns_, cmdChDel_, chargeGrid_});
}

// Returning true consumes the Tab, so the normal focus move does not run after the leave method
// has set the focus.
bool frmQuotation::eventFilter(QObject* watched, QEvent* event) {
  if (IsTabKey(event)) {
    if (watched == dtpValid_) return leaveHeader(), true;
    if (watched == grid_) return leaveLines(), true;
    if (watched == chargeGrid_) return leaveCharges(), true;
  }
  return QWidget::eventFilter(watched, event);
}

// A date the date box does not accept keeps the focus where it is; with no party chosen the lines
// tab is still closed, so the focus goes back to the party.
void frmQuotation::leaveHeader() {
  if (!dtpValid_->acceptTyped()) return;
  if (!tabs_->isTabEnabled(kLinesTab)) return dbcParty_->setFocus();
  tabs_->setCurrentIndex(kLinesTab);
  cmdProd_->setFocus();
}

// If the charges tab is disabled, the walk goes straight back to the header.
void frmQuotation::leaveLines() {
  if (tabs_->isTabEnabled(kChargesTab)) {
    tabs_->setCurrentIndex(kChargesTab);
    dbcCharge_->setFocus();
  } else {
    leaveCharges();
  }
}

// The end of every tab walk: back to the header and the party combo.
void frmQuotation::leaveCharges() {
  tabs_->setCurrentIndex(kHeaderTab);
  dbcParty_->setFocus();
}

// --- Modes, new entry, loading and deletion ----------------------------------------------------

void frmQuotation::start() {
  // Branch and packing fields are shown or enabled only when the global settings turn them on.
  branchBox_->setVisible(gBranchOn);
  dbcPack_->setEnabled(gPackOn);
  // An empty gMode means insert; the modes are the one-letter keys I, M, V and D.
  QString mode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  // The selected voucher number is taken and reset, so a later opening does not load the same
  // document again.
  const long long vno = gSelVno;
  gSelVno = 0;
  // Modify, View or Delete without a chosen voucher falls back to a new entry.
  if (mode != QLatin1String("I") && vno == 0) mode = QStringLiteral("I");
  setMode(mode);
  // The form is cleared before LoadEntry so the loaded values land on blank fields and default
  // dates.
  ResetEntry();
  if (mode != QLatin1String("I")) {
    WaitCursor wait;
    LoadEntry(vno);
  }
  SetKeyHints(this, kKeyHints);
  if (entry_.mode != QLatin1String("D")) return;
  // Opened from the voucher list for deletion: the question comes as soon as the document is up.
  RunWhenShown(this, [this] {
    if (entry_.mode == QLatin1String("D") && entry_.openVno != 0) deleteEntry();
  });
}

// Called again on each party pick and each email edit, because the Mail action depends on the mode
// and on the email address.
void frmQuotation::setMode(const QString& mode) {
  entry_.mode = mode;
  EnableStoring(toolbar_, mode);
  if (QAction* mail = ToolbarButton(toolbar_, QStringLiteral("Mail")))
    mail->setEnabled(!ShowsOnly(mode) && MailableAddress(txtEmail_->text()));
}

void frmQuotation::FillEntryLists() {
  // The party list holds only the accounts of the two groups named in the filter; the charge list
  // below takes every account.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcParty_,
            QStringLiteral(" where grpid = 'BA025' or grpid = 'BL023'"), QStringLiteral(" order by acname"));
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcCharge_, {},
            QStringLiteral(" order by acname"));
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  FillCombo(QStringLiteral("currencymst"), QStringLiteral("currname"), QStringLiteral("Currtype"), *dbcCurrency_, {},
            QStringLiteral(" order by currname"));
  // The currency combo shows and binds the currency name, so LoadEntry can set it by the name
  // stored in the header.
  dbcCurrency_->setListField(QStringLiteral("currname"));
  dbcCurrency_->setBoundColumn(QStringLiteral("currname"));
  if (entry_.mode != QLatin1String("I")) return;
  // The series' next number is proposed again on each return to the screen, but never over a
  // number the user typed.
  ProposeUntyped(SetSeries(kSeriesType), kSeriesType, txtNo_, dbcoSale_, seriesId_);
}

// Order matters: the entry and the controls are cleared first, then defaults are set, then
// clearLine and clearCharge reload the now empty grids and zero the totals, then FillEntryLists
// proposes a number.
void frmQuotation::ResetEntry() {
  entry_.NewEntry();
  seriesId_.clear();
  ClearCtls(this);
  // Clearing the "Proposed" mark along with the box lets FillEntryLists propose a new number into
  // it.
  txtNo_->setProperty("Proposed", QString());
  dbcoSale_->setVisible(false);
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  lblUnit_->clear();
  chkProforma_->setChecked(false);
  optToday_->setChecked(true);
  cboAddLess_->setCurrentIndex(0);
  currencyTypeP_ = false;
  SetToday(this);
  // The lines tab stays closed until a party is picked; PartyPicked opens it.
  tabs_->setTabEnabled(kLinesTab, false);
  clearLine();
  clearCharge();
  FillEntryLists();
  setMode(entry_.mode);
  tabs_->setCurrentIndex(kHeaderTab);
}

void frmQuotation::LoadEntry(long long vno) {
  const std::optional<QuotHeader> h = entry_.LoadEntry(vno);
  if (!h) {
    // The document is gone (another workstation deleted it): the screen starts a new one.
    setMode(QStringLiteral("I"));
    FillEntryLists();
    return;
  }
  // PartyPicked also runs here and fills the address and email from the party's current record.
  dbcParty_->setBoundText(h->party);
  PartyPicked();
  // An invalid stored date leaves the date set by ResetEntry in the box.
  if (h->date.isValid()) dtpDate_->setDate(h->date);
  if (h->enquiryDate.isValid()) dtpEnq_->setDate(h->enquiryDate);
  if (h->validUpTo.isValid()) dtpValid_->setDate(h->validUpTo);
  if (!h->branch.isEmpty()) {
    dbBranch_->setBoundText(h->branch);
    gBrid = h->branch;
  }
  dbcCurrency_->setBoundText(h->currency);
  // The currency's type flag comes from the currency record; the ratio box is not filled here.
  if (const auto currency = QuotationCurrency(h->currency)) currencyTypeP_ = currency->typeP;
  dbcSalesman_->setBoundText(h->salesman);
  txtEnqNo_->setText(h->enquiryNo);
  txtNo_->setText(h->number);
  chkProforma_->setChecked(h->proforma);
  (h->todaysRate ? optToday_ : optConfirm_)->setChecked(true);
  dbcoSale_->setVisible(false);
  // Clearing the line and charge fields also reloads both grids from the loaded entry and fills in
  // the totals.
  clearLine();
  clearCharge();
}

void frmQuotation::deleteEntry() {
  // The notice appears only when the user answers Yes and DeleteEntry reports success.
  if (MsgBox(quotmsg::kAskDelete, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes && entry_.DeleteEntry())
    Info(quotmsg::kDeleted);
  // Yes or No, the screen goes on with a new entry.
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  ResetEntry();
  dbcParty_->setFocus();
}

// --- Toolbar and save ----------------------------------------------------------------------

void frmQuotation::closeEvent(QCloseEvent* event) {
  // The question is asked only when the screen is not closing for the voucher list, the entry has
  // a total above zero and the mode allows changes; No keeps the screen open.
  if (!toList_ && entry_.Total() > 0 && !ShowsOnly(entry_.mode) &&
      MsgBox(quotmsg::kAskExit, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::No) {
    event->ignore();
    return;
  }
  // A loaded document, in any mode other than insert, has its edit mark released on close.
  if (entry_.mode != QLatin1String("I")) entry_.ReleaseEditMark();
  event->accept();
  SetKeyHints(this, QStringLiteral("  "));
}

void frmQuotation::onToolbar(const QString& key) {
  if (key == QLatin1String("Insert")) {
    gMode = QStringLiteral("I");
    setMode(gMode);
    ResetEntry();
    dbcParty_->setFocus();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("View") || key == QLatin1String("Delete")) {
    // The document is chosen from the voucher list, which opens the screen again in that mode.
    gMode = key.left(1);
    // Set before closing so closeEvent asks nothing; if the close is refused anyway, the flag is
    // reset and no list opens.
    toList_ = true;
    if (!CloseScreen(this)) {
      toList_ = false;
      return;
    }
    OpenVoucherList(kSeriesType);
  } else if (key == QLatin1String("Save") || key == QLatin1String("Print") || key == QLatin1String("Mail")) {
    // Print and Mail both save with printing; nothing happens in a view-only mode.
    if (!ShowsOnly(entry_.mode)) save(key != QLatin1String("Save"));
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

QuotHeader frmQuotation::header() const {
  QuotHeader h;
  h.number = txtNo_->text().trimmed();
  h.date = dtpDate_->date();
  h.enquiryDate = dtpEnq_->date();
  h.validUpTo = dtpValid_->date();
  // A blank party text gives an empty key, so a key left bound after the user cleared the text is
  // not saved.
  h.party = dbcParty_->currentText().trimmed().isEmpty() ? QString() : dbcParty_->BoundText();
  h.partyName = dbcParty_->currentText();
  h.salesman = dbcSalesman_->BoundText();
  h.enquiryNo = txtEnqNo_->text();
  h.proforma = chkProforma_->isChecked();
  h.todaysRate = optToday_->isChecked();
  return h;
}

void frmQuotation::refuse(const OrderRefusal& refusal) {
  if (!refusal.message.isEmpty()) MsgBox(refusal.message, MsgButtons::Ok, MsgIcon::Exclamation);
  switch (refusal.focus) {
    case OrderField::Party: tabs_->setCurrentIndex(kHeaderTab); dbcParty_->setFocus(); break;
    case OrderField::OrderNo: tabs_->setCurrentIndex(kHeaderTab); txtNo_->setFocus(); break;
    case OrderField::Product:
      // The product field is reached only when the lines tab is open, that is, once a party is
      // set.
      if (tabs_->isTabEnabled(kLinesTab)) {
        tabs_->setCurrentIndex(kLinesTab);
        cmdProd_->setFocus();
      }
      break;
    default: break;
  }
}

bool frmQuotation::save(bool print) {
  const QuotHeader h = header();
  if (const auto refusal = entry_.ValidateEntry(h)) {
    refuse(*refusal);
    return false;
  }
  // Only a new document draws on the chosen series; a modified one keeps its number.
  const QString series = entry_.mode == QLatin1String("I") ? seriesId_ : QString();
  gMode = entry_.mode;  // the series moves on only for a new document
  // A number that does not fit the series stops the save and shows no refusal focus.
  if (!SeriesNumberFits(h.number, series, kSeriesType)) return false;
  // After a rollback the document stays on the screen as keyed, still to be saved.
  if (entry_.SaveEntry(h, series) == 0) return false;
  // Printing runs after the save, from the saved entry and the same header.
  entry_.AddIntoTemp(h.number);
  if (print) {
    WaitCursor wait;
    PrintQuotation(entry_, h);
  }
  // A saved document always gives way to a new blank entry in insert mode.
  gMode = QStringLiteral("I");
  setMode(gMode);
  ResetEntry();
  dbcParty_->setFocus();
  return true;
}

// --- Party, currency and product ----------------------------------------------------------

void frmQuotation::PartyPicked() {
  // Picking a party fills the three address lines and the email from its record, opens the lines
  // tab and re-checks the Mail action.
  const QuotParty party = QuotationParty(dbcParty_->BoundText());
  for (int i = 0; i < 3; ++i) txtAdr_[i]->setText(party.address[i]);
  txtEmail_->setText(party.email);
  tabs_->setTabEnabled(kLinesTab, true);
  setMode(entry_.mode);
}

// An unknown currency name changes nothing, leaving the ratio and type flag as they were.
void frmQuotation::ApplyCurrency() {
  const auto currency = QuotationCurrency(dbcCurrency_->currentText().trimmed());
  if (!currency) return;
  txtRatio_->setText(NumberText(currency->ratio));
  currencyTypeP_ = currency->typeP;
}

QString frmQuotation::productKey() const { return lblProd_->property("Tag").toString(); }

// Called after the product lookup; an empty key means nothing was picked, so the fields are left
// alone.
void frmQuotation::PRDHLP() {
  if (productKey().isEmpty()) return;
  if (gPackOn) FillPackCombo(productKey(), *dbcPack_);
  EntryRate();
  NextCtl(cmdProd_, this);
}

void frmQuotation::EntryRate() {
  // Setting the rate also fires lineAmount through textChanged, so the line total follows.
  const QuotRate rate = QuotationRate(productKey());
  txtRate_->setText(NumberText(rate.rate));
  lblUnit_->setText(rate.unit);
}

// --- Lines -------------------------------------------------------------------------------------

void frmQuotation::lineAmount() {
  // The discount is a percentage: quantity 10, rate 25 and discount 4 give 10 × 25 × (1 − 0.04) =
  // 240.
  const double qty = Val(txtQty_->text()), rate = Val(txtRate_->text()), disc = Val(txtDisc_->text());
  txtTotal_->setText(NumberText(qty * rate * (1 - disc * 0.01)));
}

void frmQuotation::addLine() {
  QuotLine line;
  line.prodid = productKey();
  line.product = lblProd_->text();
  line.packid = dbcPack_->BoundText();
  line.qty = Val(txtQty_->text());
  line.rate = Val(txtRate_->text());
  line.disc = Val(txtDisc_->text());
  line.proforma = chkProforma_->isChecked();
  // Every non-empty message is shown; any entry in the list, even an empty one, blocks the line.
  const QStringList failed = entry_.CheckLine(line);
  for (const QString& message : failed)
    if (!message.isEmpty()) Info(message);
  if (!failed.isEmpty()) return;
  // editLine_ 0 writes a new line; a picked line's row id writes over that line.
  entry_.WriteLine(line, editLine_);
  clearLine();
}

void frmQuotation::removeLine() {
  // With no line picked, Delete only clears the fields.
  if (editLine_ != 0) entry_.RemoveLine(editLine_);
  clearLine();
}

void frmQuotation::clearLine() {
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  for (QLineEdit* box : {txtQty_, txtRate_, txtDisc_, txtTotal_}) box->clear();
  dbcPack_->setBoundText({});
  lblUnit_->clear();
  // The edited row id is kept before the reset so the grid reload can keep that row in view.
  const long long edited = editLine_;
  editLine_ = 0;
  ReloadKeepingWrittenInView(grid_, lines_, edited, [this] {
    lines_ = entry_.Lines();
    std::vector<QStringList> cells;
    for (const QuotLine& l : lines_)
      cells.push_back({QString::number(l.srno), l.product, l.packid, NumberText(l.qty), Fmt2(l.rate),
                       NumberText(l.disc), Fmt2(l.total)});
    FillBufferGrid(grid_, cells);
    AlignFigures(grid_, {kSrno, kQty, kRate, kDisc, kTotal});
  });
  EntryTotals();
  // The focus returns to the product button only while the lines tab is shown, not when clearLine
  // runs from ResetEntry or LoadEntry.
  if (tabs_->currentIndex() == kLinesTab) cmdProd_->setFocus();
}

void frmQuotation::pickLine() {
  const int row = SelectedGridRow(grid_);
  // A click outside the loaded rows is ignored.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  const QuotLine& l = lines_[row];
  setLookupLabel(QStringLiteral("lblProd"), l.prodid, l.product);
  // The packing list is filled before the packing is set, so the stored packing can be found in
  // it.
  if (gPackOn) FillPackCombo(l.prodid, *dbcPack_);
  dbcPack_->setBoundText(l.packid);
  txtQty_->setText(NumberText(l.qty));
  txtRate_->setText(NumberText(l.rate));
  txtDisc_->setText(NumberText(l.disc));
  // From here on, Insert writes over this line instead of adding a new one.
  editLine_ = l.rowid;
}

// --- Other charges -------------------------------------------------------------------------

void frmQuotation::addCharge() {
  QuotCharge c;
  // A blank account text gives an empty key even if the combo still has a bound one.
  c.accid = dbcCharge_->currentText().trimmed().isEmpty() ? QString() : dbcCharge_->BoundText();
  c.accname = dbcCharge_->currentText();
  c.amt = Val(txtChargeAmt_->text());
  c.percent = Val(txtPercent_->text());
  c.amttype = cboAddLess_->currentText();
  // An incomplete charge is ignored.
  if (!entry_.WriteCharge(c, editCharge_)) return;
  clearCharge();
  dbcCharge_->setFocus();
}

void frmQuotation::removeCharge() {
  // With no charge picked, Delete only clears the fields.
  if (editCharge_ != 0) entry_.RemoveCharge(editCharge_);
  clearCharge();
}

void frmQuotation::clearCharge() {
  dbcCharge_->setBoundText({});
  txtChargeAmt_->clear();
  txtPercent_->clear();
  // As in clearLine, the edited charge's id is kept so the reload can keep it in view.
  const long long edited = editCharge_;
  editCharge_ = 0;
  ReloadKeepingWrittenInView(chargeGrid_, charges_, edited, [this] {
    charges_ = entry_.Charges();
    std::vector<QStringList> cells;
    for (const QuotCharge& c : charges_)
      cells.push_back({c.accname, Fmt2(c.amt), c.percent != 0 ? NumberText(c.percent) : QString(), c.amttype});
    FillBufferGrid(chargeGrid_, cells);
    AlignFigures(chargeGrid_, {1, 2});
  });
  EntryTotals();
}

void frmQuotation::pickCharge() {
  const int row = SelectedGridRow(chargeGrid_);
  if (row < 0 || row >= static_cast<int>(charges_.size())) return;
  const QuotCharge& c = charges_[row];
  dbcCharge_->setBoundText(c.accid);
  txtChargeAmt_->setText(Fmt2(c.amt));
  txtPercent_->setText(c.percent != 0 ? NumberText(c.percent) : QString());
  // The match ignores case; the stored text is one of the "Add" and "Less" items.
  cboAddLess_->setCurrentIndex(cboAddLess_->findText(c.amttype, Qt::MatchFixedString));
  editCharge_ = c.rowid;
}

// All three figures come from the entry, so they follow every line and charge change through
// clearLine and clearCharge.
void frmQuotation::EntryTotals() {
  txtAmount_->setText(Fmt2(entry_.Amount()));
  txtOChrg_->setText(Fmt2(entry_.OtherCharges()));
  txtNet_->setText(Fmt2(entry_.Total()));
}
