// What the purchase invoice screens share; see purchasebillscreen.h.
#include "invoicing/purchasebillscreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screentools.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

// A plain purchase is stored under voucher type "PURC".
PurchaseBillScreen::PurchaseBillScreen(const QString& keyHints, QWidget* parent)
    : PurchaseBillScreen(QStringLiteral("PURC"), keyHints, parent) {}

PurchaseBillScreen::PurchaseBillScreen(const QString& voucherType, const QString& keyHints, QWidget* parent)
    : BillScreen(voucherType, parent), keyHints_(keyHints) {}

PurchaseBillScreen::~PurchaseBillScreen() = default;

// The mode comes from gMode, and an empty gMode means a new entry "I". The voucher comes from
// gSelVno. The lists are filled before the voucher is started or loaded. Modes "M" and "D" start
// marked changed, while a new entry does not.
void PurchaseBillScreen::open() {
  ShowBack(true);
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = gSelVno;
  FillVoucherCombos();
  applyCompanyOptions();
  dtPicker_[4]->setDate(Today());
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  StartVoucher();
  SetKeyHints(this, keyHints_);
  // Every activation after the first runs Activated through this hook, and the first through
  // event.
  OnScreenReactivated(this, [this] { Activated(); });
  deleteWhenShown([this] { deleteVoucher(); });
}

// --- Layout ------------------------------------------------------------------------------

void PurchaseBillScreen::layoutSupplierHeader(QGridLayout* g, QWidget* box, QPushButton* cmdProfile,
                                          QPushButton* cmdPurch) {
  g->addWidget(Caption(QStringLiteral("Supplier"), box, QStringLiteral("lblCustomer")), 0, 0);
  g->addWidget(cmdCust_, 1, 0);
  g->addWidget(lblAcc_, 1, 1, 1, 2);
  g->addWidget(lblAddr_, 2, 1, 2, 2);
  g->addWidget(cmdProfile, 2, 0);
  g->addWidget(cmdPurch, 3, 0);
  g->addWidget(Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), 0, 3);
  g->addWidget(txtSale_[0], 0, 4);
  g->addWidget(dbcoSale_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), 1, 3);
  g->addWidget(dtPicker_[0], 1, 4);
  g->addWidget(Caption(QStringLiteral("Purc. A/c"), box, QStringLiteral("Label1")), 2, 3);
  g->addWidget(dbcSales_, 2, 4, 1, 2);
}

void PurchaseBillScreen::connectSupplierHeader(QPushButton* cmdProfile, QPushButton* cmdPurch) {
  // The lookup uses partyLookup(), so a screen that takes goods back from customers looks up its
  // own accounts.
  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, partyLookup(), true); });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  // The invoice date is copied into dtPicker_[5] only on screens that have that control.
  connect(dtPicker_[0], &QDateEdit::dateChanged, this, [this](const QDate& date) {
    if (dtPicker_[5]) dtPicker_[5]->setDate(date);
  });
  // Totals are worked out again only when an account is chosen and netSales is above 0. With no
  // lines entered yet (netSales 0), changing the account does nothing.
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (!dbcSales_->BoundText().isEmpty() && totals_.netSales > 0) computeTotals();
  });
  connect(cmdPurch, &QPushButton::clicked, this, [this] {
    // The purchase details frame is shown and the focus goes to its first field.
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
}

// --- Starting, activating and deleting ---------------------------------------------------------

void PurchaseBillScreen::FillVoucherCombos() {
  // Only accounts matching accountsWhere() are offered, sorted by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_, accountsWhere(),
            QStringLiteral(" order by acname"));
  fillOwnLists();
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  if (EntryMode != QLatin1String("I")) return;  // a loaded purchase keeps its own number
  // Proposes the next number of the voucher type's series into the number field and its series
  // list.
  ProposeSeries(VoucherType, txtSale_[0], dbcoSale_, SeriesId);
}

// The scratch rows are always renewed first, so a stored purchase in modes other than "I" is
// loaded into fresh rows.
void PurchaseBillScreen::StartVoucher() {
  NewTempRows();
  if (EntryMode == QLatin1String("I")) return;
  LoadInvoice();
}

void PurchaseBillScreen::Activated() {
  SetKeyHints(this, keyHints_);
  FillVoucherCombos();
}

// Whatever the answer, the screen leaves the opened voucher and starts a new entry. gMode is set
// to "I" too, so later openers do not see the old mode.
void PurchaseBillScreen::deleteVoucher() {
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    deleteStored(OpenVno);
  Dirty = false;
  clearAfterDeleteAnswer();
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  afterDeleteReset();
}

// SavedVno keeps the number for the opener after the screen has moved on to a new entry.
void PurchaseBillScreen::startAfterSave(long long vno) {
  SavedVno = vno;
  Dirty = false;
  ClearCtls(this);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  cmdCust_->setFocus();
}

bool PurchaseBillScreen::event(QEvent* event) {
  // The first activation only: later ones come through OnScreenReactivated, so that closing
  // a message box does not propose the series number over a typed bill number.
  if (event->type() == QEvent::WindowActivate && gDb && !activated_) {
    activated_ = true;
    Activated();
  }
  return QWidget::event(event);
}

// On closing, the key line is overwritten with blanks.
void PurchaseBillScreen::closed() { SetKeyHints(this, QStringLiteral("   ")); }

// --- Toolbar -----------------------------------------------------------------------------

void PurchaseBillScreen::onToolbar(const QString& key) {
  const auto clear = [this] {
    ClearCtls(this);
    OpenVno = 0;
    FillVoucherCombos();
    showTotals(true);  // the lines and charges stay, and so do their totals
  };
  // "Print": a purchase is the supplier's bill; there is nothing of ours to print.
  const auto saveOnly = [this](bool print) {
    if (!print) save();
  };
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_, {clear, {}, saveOnly});
}
