// Registration of the product screens by form name; menus open them through Screens().
#include "masters/productscreens.h"

#include "masters/frmproduct.h"
#include "ui/screenregistry.h"

void registerProductScreens() {
  ScreenRegistry& screens = Screens();
  screens.add(QStringLiteral("frmProductnew"), [](const QVariantMap&) -> QWidget* { return new ProductScreen; });
}
