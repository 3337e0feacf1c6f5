// The job work screen; see frmjob.h.
#include "vouchers/frmjob.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "data/globals.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

// setUp() builds the screen right away through this class's overrides.
frmJOB::frmJOB(const SlipKind& kind, QWidget* parent) : SlipScreen(kind, QStringLiteral("frmJOB"), parent) {
  setUp();
}

// The address box is read-only and takes no focus, so Tab passes from the party straight on. Only
// PartyPicked() and showParty() write to it.
void frmJOB::buildParty(QGridLayout* grid, int row) {
  QWidget* box = grid->parentWidget();
  dbcsales_ = new DataCombo(box);
  dbcsales_->setObjectName(QStringLiteral("dbcsales"));
  address_ = Box(box, Indexed("txtSale", 16));
  address_->setReadOnly(true);
  address_->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(Caption(QStringLiteral("Party"), box, QStringLiteral("lblParty")), row, 0);
  grid->addWidget(dbcsales_, row, 1, 1, 4);
  grid->addWidget(address_, row + 1, 1, 1, 6);
  // Every change of the party lists the slips it may answer; a party the user picks also
  // shows its address.
  connect(dbcsales_, &DataCombo::boundTextChanged, this, [this] { partyChosen(); });
  connect(dbcsales_, QOverload<int>::of(&QComboBox::activated), this, [this] { PartyPicked(); });
}

QString frmJOB::partyKey() const { return dbcsales_->BoundText(); }
QWidget* frmJOB::partyControl() const { return dbcsales_; }

// A loaded slip shows its party; the address waits until a party is picked.
void frmJOB::showParty(const SlipHeader& h) {
  // The blocker keeps boundTextChanged from firing while a slip loads, so partyChosen() does not
  // run for it.
  const QSignalBlocker quiet(dbcsales_);
  dbcsales_->setBoundText(h.party);
  address_->clear();
}

// If no address comes back, both the box and Dirty are left as they are. A found address marks the
// slip changed.
void frmJOB::PartyPicked() {
  const std::optional<QString> address = SlipEntry::PartyAddress(dbcsales_->BoundText());
  if (!address) return;
  address_->setText(*address);
  Dirty = true;
}

void frmJOB::buildProduct(QGridLayout* grid) {
  product_ = new DataCombo(grid->parentWidget());
  product_->setObjectName(QStringLiteral("DBCboIss(0)"));
  product_->setMinimumWidth(220);
  grid->addWidget(product_, 1, 0, 1, 2);
  connect(product_, &DataCombo::boundTextChanged, this, [this] { productChosen(); });
}

QString frmJOB::productKey() const { return product_->BoundText(); }
// Without a key the name is empty, even if the combo still shows some text.
QString frmJOB::productName() const { return product_->BoundText().isEmpty() ? QString() : product_->currentText(); }
QWidget* frmJOB::productControl() const { return product_; }

// The name is not needed: the combo shows its own text for the key. Signals are blocked so
// productChosen() does not run.
void frmJOB::showProduct(const QString& key, const QString& /*name*/) {
  const QSignalBlocker quiet(product_);
  product_->setBoundText(key);
}

// Both blockers stay in place until the lists are filled. Refilling therefore never fires
// partyChosen() or productChosen().
void frmJOB::fillLists() {
  const QSignalBlocker quietParty(dbcsales_);
  const QSignalBlocker quietProduct(product_);
  // The party list holds only accounts of groups BA025 and BL023.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcsales_,
            QStringLiteral(" where (grpid='BA025' or grpid='BL023') "), QStringLiteral(" order by acname"));
  FillCombo(QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("ProdName"), *product_, {},
            QStringLiteral(" order by ProdName"));
}

std::vector<QWidget*> frmJOB::partyFields() const { return {dbcsales_}; }
std::vector<QWidget*> frmJOB::productFields() const { return {product_}; }
