// The registration of the account books' screens; see booksscreens.h.
#include "books/booksscreens.h"

#include "books/frmbalance.h"
#include "books/frmbankbook.h"
#include "books/frmcashbook.h"
#include "books/frmdbk.h"
#include "books/frmexpanalysis.h"
#include "books/frmledger.h"
#include "books/frmtradepl.h"
#include "books/frmtrial.h"
#include "ui/screenregistry.h"

namespace {

// The members a screen drilling down into a book sets before showing it.
void TakeDrillDown(MoneyBookScreen& book, const QVariantMap& members) {
  // A member the caller left out of the map yields an invalid QVariant, so the field is set to an
  // empty QString rather than keeping an earlier value.
  book.gStartdate = members.value(QStringLiteral("gStartdate")).toString();
  book.gEnddate = members.value(QStringLiteral("gEnddate")).toString();
  book.gfrmprvs = members.value(QStringLiteral("gfrmprvs")).toString();
  book.gCurrency = members.value(QStringLiteral("gCurrency")).toString();
}

}  // namespace

// Every factory receives the map its opener passed. Five of them ignore it, frmledger takes the
// whole map, and the rest copy named members out of it.
void registerBooksScreens() {
  Screens().add(QStringLiteral("frmdbk"), [](const QVariantMap&) -> QWidget* { return new frmdbk; });
  Screens().add(QStringLiteral("frmledger"), [](const QVariantMap& members) -> QWidget* { return new frmledger(members); });
  Screens().add(QStringLiteral("frmtrial"), [](const QVariantMap&) -> QWidget* { return new frmtrial; });
  Screens().add(QStringLiteral("frmExpAnalysis"), [](const QVariantMap&) -> QWidget* { return new frmExpAnalysis; });
  // frmGraphs gets only Vtyp, as a string argument to its constructor; an absent Vtyp passes an
  // empty one.
  Screens().add(QStringLiteral("frmGraphs"), [](const QVariantMap& members) -> QWidget* {
    return new frmGraphs(members.value(QStringLiteral("Vtyp")).toString());
  });
  Screens().add(QStringLiteral("frmBalance"), [](const QVariantMap&) -> QWidget* { return new frmBalance; });
  Screens().add(QStringLiteral("frmTradePL"), [](const QVariantMap&) -> QWidget* { return new frmTradePL; });
  Screens().add(QStringLiteral("frmcashbook"), [](const QVariantMap& members) -> QWidget* {
    // frmcashbook and frmbankbook must both be MoneyBookScreen subclasses, since each is passed to
    // TakeDrillDown by that reference.
    auto* book = new frmcashbook;
    TakeDrillDown(*book, members);
    return book;
  });
  Screens().add(QStringLiteral("frmbankbook"), [](const QVariantMap& members) -> QWidget* {
    auto* book = new frmbankbook;
    TakeDrillDown(*book, members);
    // pAccid is the one member beyond the shared drill-down set. It is read the same way, so a
    // missing one also leaves it empty.
    book->pAccid = members.value(QStringLiteral("pAccid")).toString();
    return book;
  });
}
