// The registration of the excise screens; see excisescreens.h.
#include "excise/excisescreens.h"

#include "excise/exciseregisters.h"
#include "excise/frmmodvat.h"
#include "excise/frmnoteex.h"
#include "excise/frmpurchaseex.h"
#include "excise/frmsaleex.h"
#include "ui/screenregistry.h"

// The opening stock screen is registered directly; the purchase, sale, note and register screens
// register through their own functions.
void registerExciseScreens() {
  Screens().add(QStringLiteral("frmModvat"), [](const QVariantMap&) -> QWidget* { return new frmModvat; });
  registerExcisePurchaseScreen();
  registerExciseSaleScreens();
  registerExciseNoteScreen();
  registerExciseRegisterScreens();
}
