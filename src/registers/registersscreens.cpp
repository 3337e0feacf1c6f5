// The registration of the registers' screens; see registersscreens.h.
#include "registers/registersscreens.h"

#include "registers/frmmasterrep.h"
#include "registers/frmserial.h"
#include "registers/frmstkldgr.h"
#include "ui/screenregistry.h"

void registerRegistersScreens() {
  Screens().add(QStringLiteral("frmMasterRep"), [](const QVariantMap&) -> QWidget* { return new frmMasterRep; });
  Screens().add(QStringLiteral("frmSerial"), [](const QVariantMap&) -> QWidget* { return new frmSerial; });
  Screens().add(QStringLiteral("frmStkLdgr"), [](const QVariantMap&) -> QWidget* { return new frmStkLdgr; });
}
