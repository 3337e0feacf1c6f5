// The registration of the orders screens; see ordersscreens.h.
#include "orders/ordersscreens.h"

#include "orders/frmchallanentry.h"
#include "orders/frmopticalbooks.h"
#include "orders/frmorder.h"
#include "orders/frmpendingchbook.h"
#include "orders/frmpendingordbook.h"
#include "orders/frmquotation.h"
#include "ui/screenregistry.h"

// Each entry maps a screen name to a factory given the caller's member map; only frmChallanEntry
// and frmOrder read anything from it.
void registerOrdersScreens() {
  Screens().add(QStringLiteral("frmChallanEntry"), [](const QVariantMap& members) -> QWidget* {
    // A missing or unknown GblVType falls back to the "CHALLAN" kind; that fallback is
    // dereferenced directly, so ChallanKindOf must recognise "CHALLAN".
    const std::optional<ChallanKind> kind = ChallanKindOf(members.value(QStringLiteral("GblVType")).toString());
    return new frmChallanEntry(kind ? *kind : *ChallanKindOf(QStringLiteral("CHALLAN")));
  });
  Screens().add(QStringLiteral("frmOrder"), [](const QVariantMap& members) -> QWidget* {
    // In the same way a missing or unknown TYP falls back to "ORDER", which OrderKindOf must
    // recognise.
    const std::optional<OrderKind> kind = OrderKindOf(members.value(QStringLiteral("TYP")).toString());
    return new frmOrder(kind ? *kind : *OrderKindOf(QStringLiteral("ORDER")));
  });
  // These screens take nothing from the member map.
  Screens().add(QStringLiteral("frmPendingChBook"), [](const QVariantMap&) -> QWidget* { return new frmPendingChBook; });
  Screens().add(QStringLiteral("frmQuotation"), [](const QVariantMap&) -> QWidget* { return new frmQuotation; });
  Screens().add(QStringLiteral("frmOrderBook"), [](const QVariantMap&) -> QWidget* { return new frmOrderBook; });
  Screens().add(QStringLiteral("frmPendingOrders"), [](const QVariantMap&) -> QWidget* { return new frmPendingOrders; });
  Screens().add(QStringLiteral("frmPendingOrdBook"), [](const QVariantMap&) -> QWidget* { return new frmPendingOrdBook; });
}
