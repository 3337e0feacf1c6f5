// See termsstore.h.
#include "masters/core/termsstore.h"

#include "data/dclass.h"
#include "data/globals.h"

std::optional<QStringList> LoadTerms(const QString& kind) {
  Recordset rs = gDb->openrset(
      QStringLiteral("select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = ?"), {kind});
  if (rs.empty()) return std::nullopt;
  QStringList lines;
  // Columns are read by position, trm1 to trm7. Only the first row of the kind is used.
  for (int i = 0; i < kTermLines; ++i) lines << rs.value(i).toString();
  return lines;
}

bool SaveTerms(const QString& kind, const QStringList& lines) {
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("delete from trmsconds where vtype = ?"), {kind});
  // stype is always "1".
  SqlParams values{kind, QStringLiteral("1")};
  // Lines past the seventh are dropped, and missing ones are filled with empty strings.
  for (int i = 0; i < kTermLines; ++i) values << (i < lines.size() ? lines[i] : QString());
  gDb->exsql(QStringLiteral("insert into trmsconds (vtype, stype, trm1, trm2, trm3, trm4, trm5, trm6, trm7) "
                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             values);
  return save.commit();
}

bool DeleteTerms(const QString& kind) {
  SaveTransaction deletion(*gDb);
  // Removing a kind with no terms still commits and returns true.
  gDb->exsql(QStringLiteral("delete from trmsconds where vtype = ?"), {kind});
  return deletion.commit();
}
