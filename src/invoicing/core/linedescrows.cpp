// The line remarks of an open invoice; see linedescrows.h.
#include "invoicing/core/linedescrows.h"

#include "data/dclass.h"
#include "data/globals.h"

// Filters on product, invoice screen and this workstation (gMachine), ordered by Srno, so a remark
// saved later comes last; rowid is returned so that SaveDescLine and RemoveDescLine can address
// one row.
std::vector<DescLine> DescLines(const QString& prodid, long long trnno) {
  const Recordset rs = gDb->openrset(QStringLiteral("select rowid as id, Srno, Prodid, Remarks from TempDoc "
                                                    "where Prodid = ? and Trnno = ? and Partname = ? order by Srno"),
                                     {prodid, trnno, gMachine});
  std::vector<DescLine> lines;
  for (int r = 0; r < rs.recordCount(); ++r)
    lines.push_back({rs.at(r, "id").toLongLong(), rs.at(r, "Srno").toInt(), rs.at(r, "Prodid").toString(),
                     rs.at(r, "Remarks").toString()});
  return lines;
}

void SaveDescLine(const QString& prodid, long long trnno, const QString& text, long long rowid) {
  // The number ignores Trnno and counts every screen of this workstation for the product: remarks
  // numbered 1 and 3 give 4, and none gives 1 through ifnull.
  const int next = gDb->scalar(QStringLiteral("select ifnull(max(Srno), 0) + 1 from TempDoc "
                                              "where Prodid = ? and Partname = ?"),
                               {prodid, gMachine})
                       .toInt();
  // An empty or whitespace-only text is stored as one blank; any other text is kept untrimmed.
  const QString remarks = text.trimmed().isEmpty() ? QStringLiteral(" ") : text;
  // The update rewrites Srno too, so an edited remark sorts last in DescLines.
  if (rowid != 0)
    gDb->exsql(QStringLiteral("update TempDoc set Prodid = ?, Remarks = ?, Srno = ?, Trnno = ?, Partname = ? "
                              "where rowid = ?"),
               {prodid, remarks, next, trnno, gMachine, rowid});
  else
    gDb->exsql(QStringLiteral("insert into TempDoc (Prodid, Remarks, Srno, Trnno, Partname) values (?, ?, ?, ?, ?)"),
               {prodid, remarks, next, trnno, gMachine});
}

void RemoveDescLine(long long rowid) {
  gDb->exsql(QStringLiteral("delete from TempDoc where rowid = ?"), {rowid});
}

void ClearDescLines(long long trnno) {
  // Other workstations' rows with the same Trnno stay.
  gDb->exsql(QStringLiteral("delete from TempDoc where Trnno = ? and Partname = ?"), {trnno, gMachine});
}
