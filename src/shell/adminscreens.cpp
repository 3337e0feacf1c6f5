// Registration of the company administration screens.
#include "shell/adminscreens.h"

#include "data/globals.h"
#include "platform/messages.h"
#include "shell/backup.h"
#include "shell/frmchangepassword.h"
#include "shell/frmcompany.h"
#include "shell/frmuser.h"
#include "ui/screenregistry.h"

// Each factory receives the opener's member values; only the frmCreateCo factory reads them.
void registerCompanyAdminScreens() {
  Screens().add(QStringLiteral("frmcomp"), [](const QVariantMap&) -> QWidget* {
    return new FrmComp;
  });
  // The check ignores case, so "Admin" or "ADMIN" also passes; any other user gets the message and
  // the factory returns nullptr instead of a screen.
  Screens().add(QStringLiteral("frmUser"), [](const QVariantMap&) -> QWidget* {
    // Users and passwords are the administrator's alone.
    if (gUserId.compare(QLatin1String("admin"), Qt::CaseInsensitive) != 0) {
      MsgBox(QStringLiteral("Only the user admin can manage users."), MsgButtons::Ok,
             MsgIcon::Exclamation);
      return nullptr;
    }
    return new FrmUser;
  });
  Screens().add(QStringLiteral("frmPassword"), [](const QVariantMap&) -> QWidget* {
    return new FrmPassword;
  });
  Screens().add(QStringLiteral("frmCreateCo"), [](const QVariantMap& members) -> QWidget* {
    // Without a TYP member the screen gets "BACKUP", the same value as the constructor's default.
    return new FrmCreateCo(members.value(QStringLiteral("TYP"), QStringLiteral("BACKUP")).toString());
  });
}
