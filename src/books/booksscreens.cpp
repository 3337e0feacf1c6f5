// The registration of the account books' screens; see booksscreens.h.
#include "books/booksscreens.h"

#include "books/frmdbk.h"
#include "ui/screenregistry.h"

void registerBooksScreens() {
  Screens().add(QStringLiteral("frmdbk"), [](const QVariantMap&) -> QWidget* { return new frmdbk; });
}
