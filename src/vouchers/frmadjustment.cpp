// The bills adjustment screen; see frmadjustment.h.
#include "vouchers/frmadjustment.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/lookupdialogs.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/settlementlist.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace {
// Columns of the amounts list. The tick box sits in the kDate column, kRate is hidden, and kVno
// holds the voucher number of each amount.
enum AmountColumn { kDate, kAmount, kDescription, kCurrency, kRate, kVno };
}

// buildScreen must run before DcInit, because DcInit clears txtAdj_ and refills amounts_ and
// bills_, which only exist once the screen is built.
frmAdjustment::frmAdjustment(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAdjustment"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Bills Adjustment"));
  buildScreen();
  ShowBack(true);
  DcInit();
}

frmAdjustment::~frmAdjustment() = default;

void frmAdjustment::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  // Every toolbar key is passed to onToolbar by its caption, so the captions here must match the
  // strings compared there.
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("tlbmaster"),
                            {{QStringLiteral("Insert"), {}}, {QStringLiteral("Save"), {}},
                             {QStringLiteral("HELP"), {}}, {QStringLiteral("Exit"), {}}},
                            [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);

  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  cmdAcc_ = Button(QStringLiteral("Account"), top, QStringLiteral("cmdAcc"));
  lblAcc_ = Caption({}, top, QStringLiteral("lblAcc"));
  lblAcc_->setMinimumWidth(220);
  lblAcc_->setFrameShape(QFrame::StyledPanel);
  optReceipts_ = new QRadioButton(QStringLiteral("Receipts"), top);
  optReceipts_->setObjectName(QStringLiteral("optReceipts"));
  optPayments_ = new QRadioButton(QStringLiteral("Payments"), top);
  optPayments_->setObjectName(QStringLiteral("optPayments"));
  optReceipts_->setChecked(true);
  txtAdj_ = Box(top, QStringLiteral("txtAdj"));
  // The adjustment amount is only shown here, filled by showAdj from adj_, so the box takes no
  // typing and no focus.
  txtAdj_->setReadOnly(true);
  txtAdj_->setFocusPolicy(Qt::NoFocus);
  txtAdj_->setAlignment(Qt::AlignRight);
  row->addWidget(cmdAcc_);
  row->addWidget(lblAcc_, 1);
  row->addWidget(optReceipts_);
  row->addWidget(optPayments_);
  row->addWidget(Caption(QStringLiteral("Adj. Amount"), top));
  row->addWidget(txtAdj_);
  layout->addWidget(top);

  amounts_ = new QTreeWidget(this);
  amounts_->setObjectName(QStringLiteral("lstAmounts"));
  amounts_->setRootIsDecorated(false);
  amounts_->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Amount"), QStringLiteral("Description"),
                             QStringLiteral("Currency"), QStringLiteral("Exchange Rate"), QStringLiteral("Vno")});
  amounts_->setColumnHidden(kRate, true);
  // showAmounts itself raises itemChanged when it sets each check state. The filling_ guard keeps
  // that rebuild from calling amountTicked, which would call showAmounts again. Only changes to
  // the tick column count.
  connect(amounts_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column == kDate && !filling_) amountTicked(item);
  });
  layout->addWidget(amounts_, 1);

  bills_ = new voucherkit::SettlementList(
      adj_.bills(),
      {QStringLiteral("Bill No"), QStringLiteral("Bill Date"), QStringLiteral("Bill Amt"), QStringLiteral("Due Amt"),
       QStringLiteral("Adjust"), QStringLiteral("Vno"), QStringLiteral("Currency"), QStringLiteral("Exchange Rates")},
      this);
  bills_->setObjectName(QStringLiteral("lstBills"));
  bills_->setColumnHidden(voucherkit::SettlementList::kBillVno, false);
  // Every tick is the adjustment's to judge: it says why one is refused.
  bills_->setAllotting(true);
  // The list defers each tick, untick and visibility question to adj_, so the adjustment's rules
  // decide which bills may be allotted.
  bills_->onTick = [this](int r) { return adj_.tickBill(r); };
  bills_->onUntick = [this](int r) { return adj_.untickBill(r); };
  bills_->shows = [this](int r) { return adj_.offersBill(r); };
  connect(bills_, &voucherkit::SettlementList::allotmentChanged, this, [this] { showAdj(); });
  layout->addWidget(bills_, 1);

  connect(cmdAcc_, &QPushButton::clicked, this, [this] {
    // The lookup is limited by this group filter. The chosen party comes back through HLP, which
    // reads the lblAcc tag.
    ShowAccountLookup(*this, QStringLiteral(" (grpid ='BA025' or grpid = 'BL023') "), false);
  });
  ChainTabOrder({cmdAcc_, optReceipts_, optPayments_, amounts_, bills_});
  // No function keys of its own; Enter moves on and Esc leaves, as on every screen.
  InstallEnterAsTab(this);
  CloseOnEscape(this);
}

void frmAdjustment::DcInit() {
  ClearCtls(this);
  // Each DcInit takes the next transaction number and advances the shared counter, so two screens
  // never share one.
  TrnNo = gNextTrn++;
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  adj_.clear();
  showAmounts();
  showBills();
  txtAdj_->clear();
}

void frmAdjustment::HLP() {
  const QString party = lookupTag(QStringLiteral("lblAcc"));
  txtAdj_->clear();
  // With no party chosen, only the amount box is cleared and the lists keep what they show.
  if (party.isEmpty()) return;
  FillAmountListView(party);
}

void frmAdjustment::FillAmountListView(const QString& party) {
  // The side is read from the radios only here. No radio signal is connected, so a change of side
  // takes effect on the next load.
  adj_.load(party, optPayments_->isChecked() ? AdjustSide::Payments : AdjustSide::Receipts);
  showAmounts();
  showBills();
}

void frmAdjustment::showAmounts() {
  // This stays true for the whole rebuild, so the setCheckState calls below do not reach
  // amountTicked.
  filling_ = true;
  amounts_->clear();
  for (const OnAccountAmount& a : adj_.amounts()) {
    auto* item = new QTreeWidgetItem(amounts_);
    // The row can be ticked but not edited in place, so its only change is its check state.
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    item->setText(kDate, ShowDate(a.date));
    item->setText(kAmount, Fmt2(a.amount));
    item->setTextAlignment(kAmount, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(kDescription, a.particulars);
    item->setText(kCurrency, a.currency);
    item->setText(kRate, NumberText(a.rate));
    item->setText(kVno, QString::number(a.vno));
    item->setCheckState(kDate, a.ticked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void frmAdjustment::showBills() {
  // The list is cleared before the refresh so that a new party's bills replace the old party's
  // rows instead of being added to them.
  bills_->clear();  // rebuilt: the party's bills replace the last one's
  bills_->refresh();
}

void frmAdjustment::showAdj() {
  // The box stays empty while no amount is current in the adjustment.
  txtAdj_->setText(adj_.hasCurrent() ? Fmt2(adj_.adjAmount()) : QString());
}

void frmAdjustment::amountTicked(QTreeWidgetItem* item) {
  // The item's index equals its index in adj_.amounts(), because showAmounts adds exactly one item
  // per amount, in that order.
  const int row = amounts_->indexOfTopLevelItem(item);
  if (item->checkState(kDate) == Qt::Checked)
    adj_.tickAmount(row);
  else
    adj_.untickAmount(row);  // its bills let go of it too
  // The amounts are rebuilt from adj_ so the ticks shown are the ones the adjustment kept. The
  // bills and the adjusted amount then follow.
  showAmounts();
  bills_->refresh();
  showAdj();
}

void frmAdjustment::savevoucher() {
  if (!SaveAdjustment(adj_.party(), adj_.side(), adj_.groups())) return;  // the ticks stay
  // On a successful save the screen is cleared and a new transaction number is taken.
  DcInit();
}

void frmAdjustment::onToolbar(const QString& key) {
  // Insert resets the party, the lists and the amount like DcInit, but keeps TrnNo and does not
  // call ClearCtls.
  if (key == u"Insert") {
    setLookupLabel(QStringLiteral("lblAcc"), {}, {});
    adj_.clear();
    showAmounts();
    showBills();
    txtAdj_->clear();
  } else if (key == u"Save") {
    savevoucher();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}

void registerAdjustmentScreens() {
  // The factory ignores its parameter map, so every opening builds the same empty screen.
  Screens().add(QStringLiteral("frmAdjustment"), [](const QVariantMap&) -> QWidget* { return new frmAdjustment; });
}
