// Scratch lines of the opening screens; see openingscratch.h.
#include "masters/core/openingscratch.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"

OpeningScratch::OpeningScratch(QString table) : table_(std::move(table)), trnno_(gNextTrn++) {}

void OpeningScratch::restart() { TempRows(trnno_, {table_}); }

bool OpeningScratch::remove(long long rowid) {
  SaveTransaction save(*gDb);
  // The table name is this program's own, never typed by a user.
  gDb->exsql(QStringLiteral("delete from %1 where rowid = ? and trnno = ? and partname = ?").arg(table_),
             {rowid, trnno_, gMachine});
  return save.commit();
}
