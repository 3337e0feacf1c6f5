// Registration of the opening-entry screens and their shared date rule.
#include "masters/openingscreens.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "masters/frmopeningbills.h"
#include "masters/frmopeningforms.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/screenregistry.h"

void registerOpeningScreens() {
  ScreenRegistry& screens = Screens();
  screens.add(QStringLiteral("Frmobf"), [](const QVariantMap&) -> QWidget* { return new OpeningBillsScreen; });
  screens.add(QStringLiteral("FrmoForm"), [](const QVariantMap&) -> QWidget* { return new OpeningFormsScreen; });
}

QDate FinancialYearStart() {
  Recordset rs = gDb->openrset(QStringLiteral("select ffryr from company"));
  if (rs.eof()) return Today();
  const QDate start = DateFromSql(rs.value(QStringLiteral("ffryr")));
  return start.isValid() ? start : Today();
}

bool OpeningDateRefused(const QDate& date) {
  const QDate start = FinancialYearStart();
  if (date < start) return false;
  MsgBox(QStringLiteral("Invoice Date should be less then ") + ShowDate(start), MsgButtons::Ok, MsgIcon::Information);
  return true;
}

bool MayLeave(bool dirty) {
  return !dirty || MsgBox(QStringLiteral("Do You Want To Exit Without Save"), MsgButtons::YesNo) == MsgAnswer::Yes;
}
