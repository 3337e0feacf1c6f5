// Registration of the pharmacy masters and reports; see pharmamasterscreens.h.
#include "pharmacy/pharmamasterscreens.h"

#include "pharmacy/pharmaparty.h"
#include "ui/screenregistry.h"

void registerPharmaMasterScreens() {
  ScreenRegistry& screens = Screens();
  screens.add(QStringLiteral("frmcustomerPHARMA"), [](const QVariantMap& members) -> QWidget* {
    return new frmcustomerPHARMA(members.value(QStringLiteral("AccType")).toString());
  });
}
