// Registration of the account screens by form name; menus and vouchers open them through
// Screens().
#include "masters/accountscreens.h"

#include "masters/frmaccounts.h"
#include "masters/frmcustomer.h"
#include "masters/frmprofile.h"
#include "ui/screenregistry.h"

void registerAccountScreens() {
  ScreenRegistry& screens = Screens();
  screens.add(QStringLiteral("frmAccounts"), [](const QVariantMap&) -> QWidget* { return new frmAccounts; });
  // Masters > Customers opens it with "BA025", Masters > Supplier with "BL023".
  screens.add(QStringLiteral("frmcustomer"), [](const QVariantMap& members) -> QWidget* {
    return new frmcustomer(members.value(QStringLiteral("AccType"), QStringLiteral("BA025")).toString());
  });
  screens.add(QStringLiteral("frmprofile"), [](const QVariantMap& members) -> QWidget* {
    auto* profile = new frmprofile;
    profile->setPartyCode(members.value(QStringLiteral("PartyCode")).toString());
    return profile;
  });
}
