// The material issue and receipt screen; see frmisrec.h.
#include "vouchers/frmisrec.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/lookupdialogs.h"
#include "ui/screentools.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

// The public constructor builds the screen at once through setUp(). The protected one below leaves
// setUp() to the subclass's constructor.
frmisrec::frmisrec(const SlipKind& kind, QWidget* parent) : SlipScreen(kind, QStringLiteral("frmisrec"), parent) {
  setUp();
}

frmisrec::frmisrec(const SlipKind& kind, const QString& formName, QWidget* parent)
    : SlipScreen(kind, formName, parent) {}

// The party row has a lookup button and a framed name label, with the address on the next grid row
// spanning six columns. The button opens the account lookup, which then calls HLP().
void frmisrec::buildParty(QGridLayout* grid, int row) {
  QWidget* box = grid->parentWidget();
  cmdCust_ = Button(QStringLiteral("..."), box, QStringLiteral("CmdCust"));
  lblAcc_ = Caption({}, box, QStringLiteral("lblAcc"));
  lblAcc_->setFrameShape(QFrame::StyledPanel);
  lblAcc_->setMinimumWidth(220);
  lblAddr_ = Caption({}, box, QStringLiteral("lblAddr"));
  lblAddr_->setWordWrap(true);
  grid->addWidget(Caption(QStringLiteral("Party"), box, QStringLiteral("lblParty")), row, 0);
  auto* pick = new QHBoxLayout;
  pick->addWidget(cmdCust_);
  pick->addWidget(lblAcc_, 1);
  grid->addLayout(pick, row, 1, 1, 4);
  grid->addWidget(lblAddr_, row + 1, 1, 1, 6);
  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, QStringLiteral("ALL"), true); });
}

// The key lives in the label's "Tag" property, written through setLookupLabel(). It stays empty
// until a party is shown or picked.
QString frmisrec::partyKey() const { return lblAcc_->property("Tag").toString(); }
QWidget* frmisrec::partyControl() const { return cmdCust_; }

// A loaded slip writes its party key and name into lblAcc through setLookupLabel(), and writes its
// address text into lblAddr.
void frmisrec::showParty(const SlipHeader& h) {
  setLookupLabel(QStringLiteral("lblAcc"), h.party, h.partyName);
  lblAddr_->setText(h.address);
}

// The product picker spans columns 0 and 1 of grid row 1. The profile button sits at row 3, column
// 7. The lookup button calls PRDHLP() when a product is chosen.
void frmisrec::buildProduct(QGridLayout* grid) {
  QWidget* box = grid->parentWidget();
  cmdProd_ = Button(QStringLiteral("..."), box, QStringLiteral("CmdProd"));
  lblProd_ = Caption({}, box, QStringLiteral("lblProd"));
  lblProd_->setFrameShape(QFrame::StyledPanel);
  lblProd_->setMinimumWidth(200);
  command2_ = Button(QStringLiteral("Product Profile"), box, QStringLiteral("Command2"));
  auto* pick = new QHBoxLayout;
  pick->addWidget(cmdProd_);
  pick->addWidget(lblProd_, 1);
  grid->addLayout(pick, 1, 0, 1, 2);
  grid->addWidget(command2_, 3, 7);
  connect(cmdProd_, &QPushButton::clicked, this, [this] { ShowProductLookup(*this); });
  connect(command2_, &QPushButton::clicked, this, [this] { voucherkit::ShowProductProfile(*this); });
}

// As with the party, the key is read from the label's "Tag" property, and the name is the label's
// text.
QString frmisrec::productKey() const { return lblProd_->property("Tag").toString(); }
QString frmisrec::productName() const { return lblProd_->text(); }
QWidget* frmisrec::productControl() const { return cmdProd_; }
void frmisrec::showProduct(const QString& key, const QString& name) {
  setLookupLabel(QStringLiteral("lblProd"), key, name);
}
// After a pick, the product lookup button takes the focus.
QWidget* frmisrec::focusOnPick() const { return cmdProd_; }
std::vector<QWidget*> frmisrec::partyFields() const { return {cmdCust_}; }
std::vector<QWidget*> frmisrec::productFields() const { return {cmdProd_}; }
std::vector<QWidget*> frmisrec::trailingFields() const { return {command2_}; }

// An empty key means no party was taken from the lookup. In that case nothing changes and the
// screen stays clean. Otherwise the party is applied, the slip is marked changed and the focus
// moves on.
void frmisrec::HLP() {
  if (partyKey().isEmpty()) return;
  partyChosen();
  Dirty = true;
  NextCtl(cmdCust_, this);
}

// Unlike HLP(), no empty key is checked here, so every return from the product lookup marks the
// slip changed.
void frmisrec::PRDHLP() {
  productChosen();
  Dirty = true;
  NextCtl(cmdProd_, this);
}
