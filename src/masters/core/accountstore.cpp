// Saving and deleting accounts; see accountstore.h.
#include "masters/core/accountstore.h"

#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

namespace {
void InsertAccount(const QString& key, const ColumnValues& columns) {
  QStringList names{QStringLiteral("accid")};
  SqlParams values{key};
  for (const auto& [column, value] : columns) {
    names << column;
    values << value;
  }
  const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(","));
  gDb->exsql(QStringLiteral("insert into accmst (%1) values (%2)").arg(names.join(QStringLiteral(",")), marks),
             values);
}

// Changes the row in place, so that the columns this screen does not show stay as they were.
// A row another workstation deleted meanwhile is written again under its key.
void UpdateAccount(const QString& key, const ColumnValues& columns) {
  QStringList sets;
  SqlParams values;
  for (const auto& [column, value] : columns) {
    sets << column + QStringLiteral(" = ?");
    values << value;
  }
  values << key;
  const long long changed =
      gDb->exsql(QStringLiteral("update accmst set %1 where accid = ?").arg(sets.join(QStringLiteral(", "))), values);
  if (changed == 0 && !gErrFlag) InsertAccount(key, columns);
}

bool HasLedgerLines(const QString& accid) {
  return !gDb->openrset(QStringLiteral("select vno from ldgr where accid = ? limit 1"), {accid}).empty();
}
}  // namespace

std::optional<QString> SaveAccountRow(const QString& modifiedKey, const ColumnValues& columns,
                                      const std::optional<OpeningEntry>& opening,
                                      const AccountRowsHook& alsoWrite) {
  SaveTransaction save(*gDb);
  QString key = modifiedKey;
  if (key.isEmpty()) {
    key = NextId(QStringLiteral("accid"), QStringLiteral("accmst"));
    if (key.isEmpty()) return std::nullopt;
    InsertAccount(key, columns);
  } else {
    UpdateAccount(key, columns);
  }
  if (opening && !gErrFlag) SaveOpening(key, *opening);
  if (alsoWrite && !gErrFlag) alsoWrite(key);
  if (!save.commit()) return std::nullopt;
  return key;
}

AccountDeletion DeleteAccount(const QString& accid, const AccountRowsHook& alsoDelete) {
  // The check and the deletion share one write transaction, so no other workstation can post
  // to the account in between.
  SaveTransaction save(*gDb);
  if (HasLedgerLines(accid)) return AccountDeletion::InUse;
  if (gErrFlag) {
    save.commit();  // rolls back with the program's message
    return AccountDeletion::Failed;
  }
  gDb->exsql(QStringLiteral("delete from accmst where accid = ?"), {accid});
  if (alsoDelete && !gErrFlag) alsoDelete(accid);
  return save.commit() ? AccountDeletion::Deleted : AccountDeletion::Failed;
}

QString PlainNumber(double value) {
  QString text = FormatFixed(value, 2);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

Recordset AccountRow(const QString& accid) {
  return gDb->openrset(QStringLiteral("select * from Accmst where accid = ?"), {accid});
}
