// The registration of the registers' screens; see registersscreens.h.
#include "registers/registersscreens.h"

#include "registers/frmdvat.h"
#include "registers/frmmasterrep.h"
#include "registers/frmsaletax.h"
#include "registers/frmserial.h"
#include "registers/frmstkldgr.h"
#include "registers/frmvatbook.h"
#include "registers/frmvatsumm.h"
#include "ui/screenregistry.h"

void registerRegistersScreens() {
  Screens().add(QStringLiteral("frmMasterRep"), [](const QVariantMap&) -> QWidget* { return new frmMasterRep; });
  Screens().add(QStringLiteral("frmSerial"), [](const QVariantMap&) -> QWidget* { return new frmSerial; });
  Screens().add(QStringLiteral("frmStkLdgr"), [](const QVariantMap&) -> QWidget* { return new frmStkLdgr; });
  Screens().add(QStringLiteral("frmVatBook"), [](const QVariantMap& members) -> QWidget* {
    return new frmVatBook(members.value(QStringLiteral("Tp"), QStringLiteral("VAT")).toString());
  });
  Screens().add(QStringLiteral("frmDVAT30"), [](const QVariantMap&) -> QWidget* { return new frmDVAT(VatReturn::Dvat30); });
  Screens().add(QStringLiteral("frmDVAT31"), [](const QVariantMap&) -> QWidget* { return new frmDVAT(VatReturn::Dvat31); });
  Screens().add(QStringLiteral("frmVatSumm"), [](const QVariantMap&) -> QWidget* { return new frmVatSumm; });
  Screens().add(QStringLiteral("frmSaleTax"), [](const QVariantMap&) -> QWidget* { return new frmSaleTax; });
}
