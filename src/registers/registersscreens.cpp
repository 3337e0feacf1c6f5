// The registration of the registers' screens; see registersscreens.h.
#include "registers/registersscreens.h"

#include "registers/billbookscreen.h"
#include "registers/frmdvat.h"
#include "registers/frmitemparty.h"
#include "registers/frmitemwise.h"
#include "registers/frminvsalereg.h"
#include "registers/frmmasterrep.h"
#include "registers/frmsaletax.h"
#include "registers/frmserial.h"
#include "registers/frmproductn.h"
#include "registers/frmsalesmancomm.h"
#include "registers/frmstkldgr.h"
#include "registers/frmstksump.h"
#include "registers/frmstkval.h"
#include "registers/frmstockdaybook.h"
#include "registers/frmuostock.h"
#include "registers/frmvatbook.h"
#include "registers/frmvatsumm.h"
#include "ui/screenregistry.h"

// Each call pairs a screen name with a factory lambda that builds a new widget every time it runs.
// The lambda reads its settings from the map of members it is given, and most of these factories
// ignore that map.
void registerRegistersScreens() {
  Screens().add(QStringLiteral("frmMasterRep"), [](const QVariantMap&) -> QWidget* { return new frmMasterRep; });
  Screens().add(QStringLiteral("frmSerial"), [](const QVariantMap&) -> QWidget* { return new frmSerial; });
  Screens().add(QStringLiteral("frmStkLdgr"), [](const QVariantMap&) -> QWidget* { return new frmStkLdgr; });
  Screens().add(QStringLiteral("frmStkSumP"), [](const QVariantMap&) -> QWidget* { return new frmStkSumP; });
  Screens().add(QStringLiteral("frmStockDayBook"), [](const QVariantMap&) -> QWidget* { return new frmStockDayBook; });
  Screens().add(QStringLiteral("frmStkVal"), [](const QVariantMap&) -> QWidget* { return new frmStkVal; });
  // The "ReportForm" member is passed as text. If the map has no such key, value() returns an
  // invalid QVariant and toString() turns it into an empty string, so the screen gets an empty
  // form name.
  Screens().add(QStringLiteral("frmUOStock"), [](const QVariantMap& members) -> QWidget* {
    return new frmUOStock(members.value(QStringLiteral("ReportForm")).toString());
  });
  Screens().add(QStringLiteral("frmProductN"), [](const QVariantMap&) -> QWidget* { return new frmProductN; });
  // "Tp" falls back to "VAT" only when the key is absent. Opening "frmVatBook" with no members
  // therefore shows the VAT book, but an empty "Tp" value is passed on as empty.
  Screens().add(QStringLiteral("frmVatBook"), [](const QVariantMap& members) -> QWidget* {
    return new frmVatBook(members.value(QStringLiteral("Tp"), QStringLiteral("VAT")).toString());
  });
  // Both return forms are one class. The VatReturn value chooses the form, so "frmDVAT30" and
  // "frmDVAT31" are two registry names for the same screen type.
  Screens().add(QStringLiteral("frmDVAT30"), [](const QVariantMap&) -> QWidget* { return new frmDVAT(VatReturn::Dvat30); });
  Screens().add(QStringLiteral("frmDVAT31"), [](const QVariantMap&) -> QWidget* { return new frmDVAT(VatReturn::Dvat31); });
  Screens().add(QStringLiteral("frmVatSumm"), [](const QVariantMap&) -> QWidget* { return new frmVatSumm; });
  Screens().add(QStringLiteral("frmSaleTax"), [](const QVariantMap&) -> QWidget* { return new frmSaleTax; });
  // Here "GblVType" has no fallback, unlike "frmInvSaleReg" below. A missing key gives this screen
  // and "frmPartywise" an empty type.
  Screens().add(QStringLiteral("frmitemwise"), [](const QVariantMap& members) -> QWidget* {
    return new frmitemwise(members.value(QStringLiteral("GblVType")).toString());
  });
  Screens().add(QStringLiteral("frmPartywise"), [](const QVariantMap& members) -> QWidget* {
    return new frmPartywise(members.value(QStringLiteral("GblVType")).toString());
  });
  Screens().add(QStringLiteral("frmItemParty"), [](const QVariantMap&) -> QWidget* { return new frmItemParty; });
  Screens().add(QStringLiteral("frmsalebook"), [](const QVariantMap&) -> QWidget* { return new frmsalebook; });
  // This screen reads the key "Vtype", spelled differently from the "GblVType" the other screens
  // use, and falls back to "PURC". A caller must pass the exact key that each screen reads.
  Screens().add(QStringLiteral("frmpurchasebook"), [](const QVariantMap& members) -> QWidget* {
    return new frmpurchasebook(members.value(QStringLiteral("Vtype"), QStringLiteral("PURC")).toString());
  });
  // The invoice sale register falls back to "SALE" when "GblVType" is absent.
  Screens().add(QStringLiteral("frmInvSaleReg"), [](const QVariantMap& members) -> QWidget* {
    return new frmInvSaleReg(members.value(QStringLiteral("GblVType"), QStringLiteral("SALE")).toString());
  });
  Screens().add(QStringLiteral("frmSalesManComm"), [](const QVariantMap&) -> QWidget* { return new frmSalesManComm; });
}
