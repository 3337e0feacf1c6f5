// The registration of the account books' screens; see booksscreens.h.
#include "books/booksscreens.h"

#include "books/frmdbk.h"
#include "books/frmledger.h"
#include "ui/screenregistry.h"

void registerBooksScreens() {
  Screens().add(QStringLiteral("frmdbk"), [](const QVariantMap&) -> QWidget* { return new frmdbk; });
  Screens().add(QStringLiteral("frmledger"), [](const QVariantMap& members) -> QWidget* { return new frmledger(members); });
}
