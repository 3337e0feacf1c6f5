// Registration of the product screens by form name; menus open them through Screens().
#include "masters/productscreens.h"

#include "masters/frmlenspower.h"
#include "masters/frmpartyrates.h"
#include "masters/frmproduct.h"
#include "masters/frmproductprofile.h"
#include "masters/frmvendors.h"
#include "ui/screenregistry.h"

void registerProductScreens() {
  ScreenRegistry& screens = Screens();
  screens.add(QStringLiteral("frmProductnew"), [](const QVariantMap&) -> QWidget* { return new ProductScreen; });
  // Both lens-power forms use the same screen class and differ only in the list passed in: sphere
  // powers here, cylinder powers below.
  screens.add(QStringLiteral("frmProdGroup"),
              [](const QVariantMap&) -> QWidget* { return new LensPowerScreen(SpherePowers()); });
  screens.add(QStringLiteral("frmProdCategory"),
              [](const QVariantMap&) -> QWidget* { return new LensPowerScreen(CylinderPowers()); });
  screens.add(QStringLiteral("frmVendors"), [](const QVariantMap&) -> QWidget* { return new VendorsScreen; });
  screens.add(QStringLiteral("frmproductwiseRate"), [](const QVariantMap&) -> QWidget* { return new PartyRatesScreen; });
  // Voucher screens show the profile of a line's product: {"ProductCode": ..., "PartyCode": ...}.
  screens.add(QStringLiteral("frmProductprofile"), [](const QVariantMap& members) -> QWidget* {
    // A missing key gives an invalid QVariant, whose toString() is empty, so the profile opens
    // with an empty product or party code.
    return new ProductProfileScreen(members.value(QStringLiteral("ProductCode")).toString(),
                                    members.value(QStringLiteral("PartyCode")).toString());
  });
}
