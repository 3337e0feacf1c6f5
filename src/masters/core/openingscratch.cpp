// Scratch lines of the opening screens; see openingscratch.h.
#include "masters/core/openingscratch.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/environment.h"
#include "platform/messages.h"

// Gives each scratch-backed screen a transaction number from the shared gNextTrn counter and
// limits its scratch statements to that number and this workstation. Alongside it, reads the
// financial year start from company and refuses opening dates that are not before it.
OpeningScratch::OpeningScratch(QString table) : table_(std::move(table)), trnno_(gNextTrn++) {}

void OpeningScratch::restart() { TempRows(trnno_, {table_}); }

bool OpeningScratch::remove(long long rowid) {
  SaveTransaction save(*gDb);
  // The table name is this program's own, never typed by a user.
  gDb->exsql(QStringLiteral("delete from %1 where rowid = ? and trnno = ? and partname = ?").arg(table_),
             {rowid, trnno_, gMachine});
  return save.commit();
}

QDate FinancialYearStart() {
  Recordset rs = gDb->openrset(QStringLiteral("select ffryr from company"));
  // With no company row, or an unreadable ffryr, the year start falls back to Today().
  if (rs.eof()) return Today();
  const QDate start = DateFromSql(rs.value(QStringLiteral("ffryr")));
  return start.isValid() ? start : Today();
}

bool OpeningDateRefused(const QDate& date) {
  const QDate start = FinancialYearStart();
  // A date one day before the start passes; the start itself is refused.
  if (date < start) return false;
  MsgBox(QStringLiteral("Invoice Date should be less then ") + ShowDate(start), MsgButtons::Ok, MsgIcon::Information);
  return true;
}
