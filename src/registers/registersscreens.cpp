// The registration of the registers' screens; see registersscreens.h.
#include "registers/registersscreens.h"

#include "registers/frmmasterrep.h"
#include "registers/frmserial.h"
#include "registers/frmproductn.h"
#include "registers/frmstkldgr.h"
#include "registers/frmstksump.h"
#include "registers/frmstkval.h"
#include "registers/frmstockdaybook.h"
#include "registers/frmuostock.h"
#include "ui/screenregistry.h"

void registerRegistersScreens() {
  Screens().add(QStringLiteral("frmMasterRep"), [](const QVariantMap&) -> QWidget* { return new frmMasterRep; });
  Screens().add(QStringLiteral("frmSerial"), [](const QVariantMap&) -> QWidget* { return new frmSerial; });
  Screens().add(QStringLiteral("frmStkLdgr"), [](const QVariantMap&) -> QWidget* { return new frmStkLdgr; });
  Screens().add(QStringLiteral("frmStkSumP"), [](const QVariantMap&) -> QWidget* { return new frmStkSumP; });
  Screens().add(QStringLiteral("frmStockDayBook"), [](const QVariantMap&) -> QWidget* { return new frmStockDayBook; });
  Screens().add(QStringLiteral("frmStkVal"), [](const QVariantMap&) -> QWidget* { return new frmStkVal; });
  Screens().add(QStringLiteral("frmUOStock"), [](const QVariantMap& members) -> QWidget* {
    return new frmUOStock(members.value(QStringLiteral("ReportForm")).toString());
  });
  Screens().add(QStringLiteral("frmProductN"), [](const QVariantMap&) -> QWidget* { return new frmProductN; });
}
