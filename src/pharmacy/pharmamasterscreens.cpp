// Registration of the pharmacy masters and reports; see pharmamasterscreens.h.
#include "pharmacy/pharmamasterscreens.h"

#include "pharmacy/nearexpiry.h"
#include "pharmacy/pharmaparty.h"
#include "pharmacy/pharmaproduct.h"
#include "pharmacy/pharmareportsbatch.h"
#include "pharmacy/pharmareportscomp.h"
#include "pharmacy/pharmareportsfree.h"
#include "pharmacy/pharmareportsprice.h"
#include "pharmacy/stockverify.h"
#include "pharmacy/vatbookpharma.h"
#include "ui/screenregistry.h"

// Each factory receives the opener's member map; only the party master and frmCompStk read from
// it, and the other screens are built without arguments.
void registerPharmaMasterScreens() {
  ScreenRegistry& screens = Screens();
  screens.add(QStringLiteral("frmcustomerPHARMA"), [](const QVariantMap& members) -> QWidget* {
    // With no AccType member the string is empty, and setAccType treats anything other than the
    // supplier code as customers, so the screen opens for customers.
    return new frmcustomerPHARMA(members.value(QStringLiteral("AccType")).toString());
  });
  screens.add(QStringLiteral("frmProductPHARMA"), [](const QVariantMap&) -> QWidget* { return new PharmaProductScreen; });
  screens.add(QStringLiteral("frmBtchStk"), [](const QVariantMap&) -> QWidget* { return new frmBtchStk; });
  // The near-expiry screen runs its query while being built, so opening it lists every batch
  // straight away.
  screens.add(QStringLiteral("frmNearExp"), [](const QVariantMap&) -> QWidget* { return new frmNearExp; });
  screens.add(QStringLiteral("frmVatBookPHARMA"), [](const QVariantMap&) -> QWidget* { return new frmVatBookPHARMA; });
  screens.add(QStringLiteral("frmPriceList"), [](const QVariantMap&) -> QWidget* { return new frmPriceList; });
  screens.add(QStringLiteral("frmFreeScheme"), [](const QVariantMap&) -> QWidget* { return new frmFreeScheme; });
  screens.add(QStringLiteral("frmstkVerify"), [](const QVariantMap&) -> QWidget* { return new frmstkVerify; });
  screens.add(QStringLiteral("frmCompStk"), [](const QVariantMap& members) -> QWidget* {
    // Without a Vtype member the report is built with Comp.
    return new frmCompStk(members.value(QStringLiteral("Vtype"), QStringLiteral("Comp")).toString());
  });
}
