// The credit and debit note screen; see frmnote.h.
#include "invoicing/frmnote.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/notekind.h"
#include "invoicing/noteprint.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit");

// Columns of the adjustment list; the sub-items keep the positions the adjustment reads.
enum AdjustColumn { kBillNo, kBillDate, kBillAmount, kOpen, kTaken, kBillVno };
}  // namespace

frmCrNote::frmCrNote(const QString& kind, QWidget* parent) : QWidget(parent), GblVType(kind) {
  setObjectName(QStringLiteral("frmCrNote"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  VoucherType = NoteKind(GblVType).vtype;
  SeriesType = NoteKind(GblVType).series();
  applyKind();
  ShowBack(true);
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = EntryMode == QLatin1String("I") ? 0 : gSelVno;
  ScreenTrnNo = 0;
  ReelWeight = 0;
  lineEdit_.reset();
  FillVoucherCombos();
  ClearCtls(this);
  applyCompanyOptions();
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  StartVoucher();
  FillVoucherCombos();  // the number proposed again after the boxes were cleared
  SetKeyHints(this, kKeyHints);
  // Opened from the voucher list for deletion: the question comes as soon as the note is up.
  if (EntryMode == QLatin1String("D")) RunWhenShown(this, [this] {
    if (EntryMode == QLatin1String("D")) DeleteNote();
  });
}

frmCrNote::~frmCrNote() = default;

// --- Layout ------------------------------------------------------------------------------

void frmCrNote::buildScreen() {
  resize(820, 620);
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  layout->addWidget(buildHeader());
  // The note's details and its bills open over the line entry, leaving the screen's size.
  buildDetails();
  buildAdjustPanel();
  QWidget* lineEntry = buildLineEntry();
  layout->addWidget(lineEntry);
  PlaceOverScreen(frame3_, lineEntry);
  PlaceOverScreen(frame2_, lineEntry);
  dbgrdsale_ = MakeLineGrid(this);
  layout->addWidget(dbgrdsale_, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(buildCharges(), 3);
  bottom->addWidget(buildTotals(), 2);
  layout->addLayout(bottom, 1);
  DescribeByBillNo(this, txtSale_[0], txtSale_[9]);
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = true;
  lineEdit_.afterClear = [this] {
    ItemTotal();
    ComputeTotals();
    ResetAdjustments();
  };
  connect(dbgrdsale_, &QTableWidget::itemSelectionChanged, this, [this] { lineEdit_.picked(); });

  keys_ = WatchVoucherKeys(this, toolbar_, [this](const QString& key) { onToolbar(key); }, Dirty);

  // The lists drop down as the keyboard enters them, and boxes select what they hold.
  for (QComboBox* combo : {static_cast<QComboBox*>(dbcSales_), static_cast<QComboBox*>(dbcoSale_),
                           static_cast<QComboBox*>(line_.dbcPack), static_cast<QComboBox*>(charges_.account),
                           line_.cmbRate, charges_.addLess, charges_.beforeAfter})
    DropDownOnEntry(combo);
  std::vector<QLineEdit*> boxes(std::begin(txtSale_), std::end(txtSale_));
  boxes.insert(boxes.end(), line_.txtprd, line_.txtprd + 5);
  SelectAllOnEntry(this, boxes);

  // Enter walks the note as it is keyed: the party, number, date and account, the line, the
  // charges and the tax; the details, the bills to adjust and the profiles follow for Tab.
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dbBranch_, chkRound_}, &line_, {},
                   charges_,
                   {txtSale_[3], named("CmdSale"), cmdAdjust_, named("Command1"), line_.profile, dbgrdsale_,
                    charges_.grid});
}

QWidget* frmCrNote::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  MakeHeaderControls(box, QStringLiteral("..."),
                     {cmdCust_, lblAcc_, lblAddr_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, chkRound_,
                      branchBox_, dbBranch_});
  lblCustomer_ = Caption(QStringLiteral("Customer"), box, QStringLiteral("lblCustomer"));
  auto* cmdSale = Button(QStringLiteral("&Sale Details"), box, QStringLiteral("CmdSale"));
  cmdAdjust_ = Button(QStringLiteral("Adjust"), box, QStringLiteral("cmdAdjust"));
  auto* cmdProfile = Button(QStringLiteral("..."), box, QStringLiteral("Command1"));
  label12_ = Caption(QStringLiteral("Customer Profile"), box, QStringLiteral("Label12"));
  lblInvoice_ = Caption(QStringLiteral("Cr. Note #"), box, QStringLiteral("lblInvoice"));
  label1_ = Caption(QStringLiteral("Sales A/c"), box, QStringLiteral("Label1"));

  g->addWidget(lblCustomer_, 0, 0);
  g->addWidget(cmdCust_, 0, 1);
  g->addWidget(lblAcc_, 0, 2, 1, 2);
  g->addWidget(lblInvoice_, 0, 4);
  g->addWidget(txtSale_[0], 0, 5);
  g->addWidget(dbcoSale_, 0, 6);
  g->addWidget(lblAddr_, 1, 2, 2, 2);
  g->addWidget(label12_, 1, 0);
  g->addWidget(cmdProfile, 1, 1);
  g->addWidget(Caption(QStringLiteral("Date"), box, QStringLiteral("lblInvoicedate")), 1, 4);
  g->addWidget(dtPicker_[0], 1, 5);
  g->addWidget(label1_, 2, 4);
  g->addWidget(dbcSales_, 2, 5, 1, 2);
  g->addWidget(cmdSale, 3, 0, 1, 2);
  g->addWidget(branchBox_, 3, 2, 1, 2);
  g->addWidget(cmdAdjust_, 3, 4);
  g->addWidget(chkRound_, 3, 5);

  connect(cmdCust_, &QPushButton::clicked, this, [this] {
    ShowAccountLookup(*this, IsCreditNote(VoucherType) ? QStringLiteral("CUST") : QStringLiteral("SUPP"), true);
  });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, &frmCrNote::salesAccountChosen);
  connect(chkRound_, &QCheckBox::toggled, this, &frmCrNote::roundToggled);
  connect(cmdSale, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
  connect(cmdAdjust_, &QPushButton::clicked, this, [this] {
    frame2_->setVisible(true);
    lstview_->setFocus();
  });
  return box;
}

QWidget* frmCrNote::buildDetails() {
  frame3_ = new QGroupBox(QStringLiteral("Sale Details"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* g = new QGridLayout(frame3_);
  auto* cmdBack = MakeDetailControls(frame3_, txtSale_, dtPicker_, 4, dbcSalesman_);
  const std::pair<const char*, int> rows[] = {{"G.R # and Date", 1}, {"Challan #", 2}, {"Order # and Date", 4}};
  int r = 0;
  for (const auto& [text, box] : rows) {
    g->addWidget(Caption(QString::fromLatin1(text), frame3_), r, 0);
    g->addWidget(txtSale_[box], r, 1);
    g->addWidget(dtPicker_[r + 1], r, 2);
    ++r;
  }
  g->addWidget(Caption(QStringLiteral("Transport"), frame3_), 0, 3);
  g->addWidget(txtSale_[5], 0, 4);
  g->addWidget(Caption(QStringLiteral("Banker"), frame3_), 1, 3);
  g->addWidget(txtSale_[6], 1, 4);
  g->addWidget(Caption(QStringLiteral("Commission"), frame3_), 2, 3);
  g->addWidget(txtSale_[7], 2, 4);
  g->addWidget(Caption(QStringLiteral("Sales Man"), frame3_), 3, 0);
  g->addWidget(dbcSalesman_, 3, 1, 1, 2);
  g->addWidget(Caption(QStringLiteral("Due Date"), frame3_), 3, 3);
  g->addWidget(dtPicker_[4], 3, 4);
  g->addWidget(Caption(QStringLiteral("Description"), frame3_), 4, 0);
  g->addWidget(txtSale_[9], 4, 1, 1, 4);
  g->addWidget(cmdBack, 4, 5);
  frame3_->setVisible(false);
  connect(cmdBack, &QPushButton::clicked, this, [this] { frame3_->setVisible(false); });
  return frame3_;
}

QWidget* frmCrNote::buildAdjustPanel() {
  frame2_ = new QGroupBox(QStringLiteral("Sale Details"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* v = new QVBoxLayout(frame2_);
  lstview_ = new QTreeWidget(frame2_);
  lstview_->setObjectName(QStringLiteral("lstview"));
  lstview_->setRootIsDecorated(false);
  lstview_->setHeaderLabels({QStringLiteral("Bill No."), QStringLiteral("Date"), QStringLiteral("Bill Amount"),
                             QStringLiteral("Open"), QStringLiteral("Adjusted"), QStringLiteral("Voucher")});
  lstview_->setColumnHidden(kBillVno, true);
  auto* cmdBack2 = Button(QStringLiteral("BACK"), frame2_, QStringLiteral("cmdBack2"));
  v->addWidget(lstview_);
  v->addWidget(cmdBack2, 0, Qt::AlignRight);
  frame2_->setVisible(false);
  connect(lstview_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column == kBillNo && !filling_) billTicked(item);
  });
  connect(cmdBack2, &QPushButton::clicked, this, [this] { frame2_->setVisible(false); });
  return frame2_;
}

QWidget* frmCrNote::buildLineEntry() {
  QWidget* box = line_.build(this, QStringLiteral("Label10"));
  line_.connectTo(*this, ReelWeight,
                  {[this] { recomputeLineAmount(); }, [this] { packingChosen(); }, [this] { addLine(); },
                   [this] { removeLine(); }});
  return box;
}

QWidget* frmCrNote::buildCharges() {
  charges_.changed = [this] { ComputeTotals(); ResetAdjustments(); };
  QWidget* box = charges_.build(this, totals_, txtSale_);
  return box;
}

QWidget* frmCrNote::buildTotals() {
  QWidget* box = BuildTotalsPanel(this,
                                  {{0, "Sale Amt."}, {2, "O.Chg.B.T"}, {3, "Taxable"}, {4, "Tax"}, {5, "O.Chg.A.T"},
                                   {6, "Bill Amt."}, {7, "Rounded Amt."}},
                                  lblGtot_, &txtSale_[3]);
  connect(txtSale_[3], &QLineEdit::textEdited, this, &frmCrNote::taxTyped);
  return box;
}

void frmCrNote::applyKind() {
  if (IsCreditNote(VoucherType)) {
    setWindowTitle(QStringLiteral("Credit Note"));
    return;
  }
  setWindowTitle(QStringLiteral("Debit Note "));
  lblCustomer_->setText(QStringLiteral("Supplier"));
  lblInvoice_->setText(QStringLiteral("Dr. Note #"));
  label1_->setText(QStringLiteral("Purc. A/c"));
  label12_->setText(QStringLiteral("Supplier Profile"));
}

void frmCrNote::applyCompanyOptions() {
  branchBox_->setVisible(gBranchOn);
  if (gBranchOn) dbBranch_->setBoundText(gBrid);
  line_.reelBox->setVisible(gMultiUnit);
  line_.rateBox->setVisible(gKirana);
  line_.packBox->setVisible(gPackOn);
  dbgrdsale_->setColumnHidden(2, !gPackOn);
}

// --- Starting, reopening and deleting a note ------------------------------------------------

void frmCrNote::StartVoucher() {
  NewTempRows();
  if (EntryMode != QLatin1String("I")) LoadInvoice();
}

void frmCrNote::NewTempRows() {
  OpenBillNo.clear();
  line_.cmbRate->setCurrentIndex(0);
  ScreenTrnNo = gNextTrn++;
  SetToday(this);
  for (const char* table : {"tempprod", "tempochrg"})
    gDb->exsql(QStringLiteral("delete from %1 where partname = ? and trnno = ?").arg(QLatin1String(table)),
               {gMachine, ScreenTrnNo});
  lineEdit_.load();
  charges_.load();
  chkRound_->setChecked(false);
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  lblAddr_->clear();
}

void frmCrNote::FillVoucherCombos() {
  const QString group = IsCreditNote(VoucherType) ? QStringLiteral(" where grpid = 'TI01'")
                                                  : QStringLiteral(" where grpid = 'TE02'");
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_, group,
            QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  ProposeSeries(SeriesType, txtSale_[0], dbcoSale_, SeriesId);
}

void frmCrNote::ClearVoucher() {
  ClearCtls(this);
  FillVoucherCombos();
  OpenVno = 0;
  showTotals(true);
}

bool frmCrNote::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (!h.found) return false;
  OpenBillNo = h.billNo;
  ShowStoredHeader(*this, h, txtSale_, dtPicker_, dbcSales_, dbcSalesman_);
  // A note shows the address lines apart.
  QString address = h.addr1 + QLatin1Char(' ') + h.addr2;
  if (!h.addr3.isEmpty()) address += QLatin1Char(' ') + h.addr3;
  lblAddr_->setText(address.trimmed());
  if (gBranchOn) dbBranch_->setBoundText(h.branch);
  chkRound_->setChecked(h.roundOff);
  {
    SaveTransaction copy(*gDb);
    CopyVoucherToTemp(OpenVno, ScreenTrnNo);
    copy.commit();
  }
  lineEdit_.load();
  charges_.load();
  ItemTotal();
  ChargeTotals();
  ComputeTotals();
  adjust_.list(VoucherType, h.party, OpenVno);
  adjust_.setLeft(totals_.partyAmount());
  adjust_.load(OpenVno);
  showAdjustList();
  return true;
}

void frmCrNote::activate() {
  SetKeyHints(this, kKeyHints);
  FillVoucherCombos();
}

bool frmCrNote::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && gDb) activate();
  return QWidget::event(event);
}

void frmCrNote::DeleteNote() {
  // Asked once: the screen is a new note from here on, whatever the answer.
  EntryMode = gMode = QStringLiteral("I");
  if (OpenVno != 0 && MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) ==
                          MsgAnswer::Yes) {
    // The note, its rows and its settlements go together or not at all; the bills it
    // settled are open again afterwards.
    SaveTransaction remove(*gDb);
    gDb->Exdel(OpenVno);
    if (remove.commit()) MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok, MsgIcon::Information);
  }
  resetScreen();
}

void frmCrNote::resetScreen() {
  Dirty = false;
  ClearCtls(this);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  totals_ = InvoiceTotals{};
  chargeSums_ = ChargeSums{};
  ClearTotalFigures(lblGtot_);
  adjust_.setLeft(0);
  FillVoucherCombos();
  cmdCust_->setFocus();
}

void frmCrNote::closeEvent(QCloseEvent* event) { AcceptClose(event, Dirty, EntryMode); }

void frmCrNote::onToolbar(const QString& key) {
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_,
                    {[this] { ClearVoucher(); }, [this] { ClearVoucher(); }, [this](bool print) { save(print); }});
}

// --- Party and products --------------------------------------------------------------------

void frmCrNote::HLP() {
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  if (key.isEmpty()) return;
  PartyChanged(key);
  NextCtl(cmdCust_, this);
}

void frmCrNote::PartyChanged(const QString& key) {
  Dirty = true;
  adjust_.list(VoucherType, key, OpenVno);
  showAdjustList();
}

void frmCrNote::PRDHLP() {
  if (lookupTag(QStringLiteral("lblProd")).isEmpty()) return;
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

QString frmCrNote::rateKind() const {
  return IsCreditNote(VoucherType) ? QStringLiteral("Sale") : QStringLiteral("Purc");
}

void frmCrNote::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (gPackOn) return line_.showPackings(prodid);
  line_.txtprd[1]->setText(RateText(DefaultRate(rateKind(), prodid, {}, {})));
}

void frmCrNote::packingChosen() { line_.packingChosen(rateKind()); }

// --- Lines -------------------------------------------------------------------------------

void frmCrNote::recomputeLineAmount() {
  if (filling_) return;
  line_.txtprd[3]->setText(Fmt2(line_.typedAmount()));
}

bool frmCrNote::ValidateLine() {
  // Goods coming back or going back need no stock check, for debit notes neither.
  return line_.validate();
}

void frmCrNote::addLine() {
  if (!ValidateLine()) return;
  const long long editedRowid = lineEdit_.editedRowid();
  line_.write(ScreenTrnNo, editedRowid, line_.lblProd->text(),
              NoQuote(line_.txtprd[4]->text()));
  lineEdit_.clear();
}

void frmCrNote::removeLine() { lineEdit_.remove(); }

// --- Charges -----------------------------------------------------------------------------

void frmCrNote::addCharge() { charges_.addCharge(); }

void frmCrNote::removeCharge() { charges_.removeCharge(); }

// --- Totals ------------------------------------------------------------------------------

void frmCrNote::ItemTotal() {
  totals_.netSales = AsShown(TempTotal(ScreenTrnNo));
  lblGtot_[0]->setText(Figure(totals_.netSales));
}

void frmCrNote::ChargeTotals() {
  chargeSums_ = charges_.sums();
}

void frmCrNote::ComputeTotals() {
  ChargeTotals();
  // A note is always taxed at the rate of the account chosen for it.
  const double rate = AccountTaxRate(dbcSales_->BoundText());
  totals_ = ComputeInvoiceTotals(totals_.netSales, chargeSums_, rate, chkRound_->isChecked());
  showTotals(true);
}

void frmCrNote::showTotals(bool showTax) {
  ShowTotalFigures(lblGtot_, totals_);
  if (showTax) txtSale_[3]->setText(Fmt2(totals_.tax));
}

void frmCrNote::taxTyped() {
  totals_ = InvoiceTotalsWithTax(totals_.netSales, chargeSums_, Val(txtSale_[3]->text()), chkRound_->isChecked());
  showTotals(false);
  ResetAdjustments();
}

void frmCrNote::roundToggled() {
  if (!lblGtot_[6] || filling_) return;
  totals_ = InvoiceTotalsWithTax(totals_.netSales, chargeSums_, totals_.tax, chkRound_->isChecked());
  showTotals(false);
  ResetAdjustments();
}

void frmCrNote::salesAccountChosen() {
  if (dbcSales_->BoundText().isEmpty() || totals_.netSales <= 0) return;
  ComputeTotals();
  ResetAdjustments();
}

// --- Bill adjustment ---------------------------------------------------------------------

void frmCrNote::ResetAdjustments() {
  adjust_.reset(totals_.partyAmount());
  showAdjustList();
}

void frmCrNote::showAdjustList() {
  filling_ = true;
  // Rows are rebuilt only when the bills changed; a tick updates them in place, since the
  // row whose box was clicked is still in use while its change is being reported.
  const auto& bills = adjust_.bills();
  if (lstview_->topLevelItemCount() != static_cast<int>(bills.size())) {
    lstview_->clear();
    for (size_t i = 0; i < bills.size(); ++i) {
      auto* item = new QTreeWidgetItem(lstview_);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
  }
  for (int row = 0; row < static_cast<int>(bills.size()); ++row) {
    QTreeWidgetItem* item = lstview_->topLevelItem(row);
    item->setText(kBillNo, bills[row].billNo);
    item->setText(kBillDate, ShowDate(bills[row].date));
    item->setText(kBillAmount, NumberText(Round(bills[row].amount, 2)));
    item->setText(kOpen, Fmt2(bills[row].open));
    item->setText(kBillVno, QString::number(bills[row].vno));
    item->setText(kTaken, bills[row].ticked ? Fmt2(bills[row].taken) : QStringLiteral("0"));
    item->setCheckState(kBillNo, bills[row].ticked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void frmCrNote::billTicked(QTreeWidgetItem* item) {
  const int row = lstview_->indexOfTopLevelItem(item);
  if (item->checkState(kBillNo) == Qt::Checked)
    adjust_.tick(row);
  else
    adjust_.untick(row);
  showAdjustList();
}

// --- Save and print ----------------------------------------------------------------------

InvoiceDocument frmCrNote::document() {
  InvoiceDocument doc;
  doc.kind = NoteKind(VoucherType);
  doc.mode = EntryMode;
  doc.openVno = OpenVno;
  doc.openBillNo = OpenBillNo;
  doc.trnno = ScreenTrnNo;
  FillDocumentHeader(doc, lblAcc_, dbcSales_, dbcSalesman_, txtSale_, dtPicker_);
  doc.seriesId = SeriesId;
  doc.branch = gBranchOn ? dbBranch_->BoundText() : gBrid;
  doc.totals = totals_;
  return doc;
}

void frmCrNote::save(bool print) {
  Dirty = true;
  InvoiceDocument doc = document();
  if (const auto focus = ValidateInvoice(doc)) {
    if (!focus->isEmpty())
      if (auto* w = findChild<QWidget*>(*focus)) w->setFocus();
    return;
  }
  // The description names the bills the note settles; it goes into the bill header and
  // every ledger line, and stays on the screen as the save left it.
  doc.particulars = adjust_.describe(doc.particulars);
  doc.afterHeader = [this, party = doc.party](long long vno) { adjust_.writeSettlements(vno, party); };
  const long long vno = SaveInvoice(doc);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  resetScreen();
  if (print) PrintNote(SavedVno, VoucherType);
}

void registerNoteScreens() {
  Screens().add(QStringLiteral("frmCrNote"), [](const QVariantMap& members) -> QWidget* {
    return new frmCrNote(members.value(QStringLiteral("GblVType"), QStringLiteral("CREDIT")).toString());
  });
}
