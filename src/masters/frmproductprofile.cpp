// The product profile; see frmproductprofile.h.
#include "masters/frmproductprofile.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "ui/screentools.h"

// The profile is read once here; changing ProductCode or PartyCode later does not refresh the
// labels.
ProductProfileScreen::ProductProfileScreen(const QString& productCode, const QString& partyCode, QWidget* parent)
    : QWidget(parent), ProductCode(productCode), PartyCode(partyCode) {
  setObjectName(QStringLiteral("frmProductprofile"));
  setWindowTitle(QStringLiteral("Profile"));
  auto* grid = new QGridLayout(this);
  int row = 0;
  // The index only goes into the label's object name; the grid position is set by the caller.
  auto value = [this](int index) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblcustomer(%1)").arg(index));
    return label;
  };
  auto caption = [this](const QString& text) { return new QLabel(text, this); };
  const ProductProfile p = ReadProductProfile(ProductCode, PartyCode);

  grid->addWidget(caption(QStringLiteral("Name:")), row, 0);
  QLabel* name = value(1);
  name->setText(p.name);
  grid->addWidget(name, row++, 1, 1, 3);
  grid->addWidget(caption(QStringLiteral("Sales Price")), row, 0);
  QLabel* sale = value(3);
  sale->setText(Fmt2(p.salePrice));
  grid->addWidget(sale, row, 1);
  QLabel* unit = value(4);
  unit->setText(p.unit);
  grid->addWidget(unit, row, 2);
  grid->addWidget(caption(QStringLiteral("         Cost Price")), row, 3);
  QLabel* cost = value(16);
  cost->setText(Fmt2(p.costPrice));
  grid->addWidget(cost, row++, 4);

  // Each section takes three rows: its title, the column captions, and the values. The value
  // labels are placed even when they are left empty, so all three sections keep the same shape.
  auto section = [&](const QString& title, const ProfileDeal& deal, int partyLabel, int billLabel, int rateLabel) {
    grid->addWidget(caption(title), row++, 0, 1, 5);
    grid->addWidget(caption(QStringLiteral("Party Name")), row, 0);
    grid->addWidget(caption(QStringLiteral("Invoice# & Date")), row, 2);
    grid->addWidget(caption(QStringLiteral("Rate")), row++, 4);
    QLabel* partyName = value(partyLabel);
    QLabel* bill = value(billLabel);
    QLabel* rate = value(rateLabel);
    // An empty section shows nothing at all.
    if (!deal.party.isEmpty() || !deal.billAndDate.isEmpty()) {
      partyName->setText(deal.party);
      bill->setText(deal.billAndDate);
      rate->setText(Fmt2(deal.rate));
    }
    grid->addWidget(partyName, row, 0, 1, 2);
    grid->addWidget(bill, row, 2, 1, 2);
    grid->addWidget(rate, row++, 4);
  };
  section(QStringLiteral("Details of Last Purchase"), p.lastPurchase, 6, 8, 10);
  section(QStringLiteral("Details of Last Sales"), p.lastSale, 17, 13, 11);
  // The label numbers passed to each section are object-name indices only, each different from the
  // others.
  section(QStringLiteral("Details of Current Party"), p.withParty, 20, 22, 24);

  // Stock is shown with up to 15 significant digits, so 12 reads "12" and 2.5 reads "2.5".
  auto* stock = new QLabel(QStringLiteral("Current Stock : ") + QString::number(p.stock, 'g', 15), this);
  stock->setObjectName(QStringLiteral("Label3"));
  grid->addWidget(stock, row, 0, 1, 3);
  auto* back = new QPushButton(QStringLiteral("BACK"), this);
  back->setObjectName(QStringLiteral("Command1"));
  connect(back, &QPushButton::clicked, this, [this] { CloseScreen(this); });
  grid->addWidget(back, row, 4);
  // Esc closes the window the same way BACK does.
  CloseOnEscape(this);  // Esc leaves as Back does
}
