// The cut and marka lines of a MIRVEL sales voucher; see cutmarka.h.
#include "export/core/cutmarka.h"

#include <QRegularExpression>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace {
// The leading number of a typed text, as the cut box is read: "12.5 m" is 12.5, "abc" 0.
double LeadingNumber(const QString& text) {
  // Matches an optional sign with digits and an optional fraction, or a bare fraction, at the
  // start. For example, "-.5x" gives -0.5.
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}
}  // namespace

// Lines come in Srno order, ties by insert order; the cut passes through Val.
std::vector<CutLine> CutLines(const QString& prodid, long long trnno) {
  const Recordset rs = gDb->openrset(QStringLiteral("select rowid as id, Srno, Prodid, Cut, Marka from TempProdDesc "
                                                    "where Prodid = ? and Trnno = ? and Partname = ? "
                                                    "order by Srno, rowid"),
                                     {prodid, trnno, gMachine});
  std::vector<CutLine> lines;
  for (int r = 0; r < rs.recordCount(); ++r)
    lines.push_back({rs.at(r, "id").toLongLong(), rs.at(r, "Srno").toInt(), rs.at(r, "Prodid").toString(),
                     Val(rs.at(r, "Cut")), rs.at(r, "Marka").toString()});
  return lines;
}

void SaveCutLine(const QString& prodid, long long trnno, const QString& cutText, const QString& marka,
                 long long rowid) {
  const int next = gDb->scalar(QStringLiteral("select ifnull(max(Srno), 0) + 1 from TempProdDesc "
                                              "where Prodid = ? and Partname = ?"),
                               {prodid, gMachine})
                       .toInt();
  // An empty or blank marka is stored as one blank.
  const QString mark = marka.trimmed().isEmpty() ? QStringLiteral(" ") : marka.trimmed();
  const double cut = LeadingNumber(cutText);
  // A nonzero rowid rewrites that row, including its Trnno and Partname; 0 inserts a new row.
  if (rowid != 0)
    gDb->exsql(QStringLiteral("update TempProdDesc set Prodid = ?, Cut = ?, Marka = ?, Srno = ?, Trnno = ?, "
                              "Partname = ? where rowid = ?"),
               {prodid, cut, mark, next, trnno, gMachine, rowid});
  else
    gDb->exsql(QStringLiteral("insert into TempProdDesc (Prodid, Cut, Marka, Srno, Trnno, Partname) "
                              "values (?, ?, ?, ?, ?, ?)"),
               {prodid, cut, mark, next, trnno, gMachine});
}

// Deletes by rowid only, whatever the workstation or instance.
void RemoveCutLine(long long rowid) { gDb->exsql(QStringLiteral("delete from TempProdDesc where rowid = ?"), {rowid}); }

void ClearCutLines(long long trnno) {
  gDb->exsql(QStringLiteral("delete from TempProdDesc where Trnno = ? and Partname = ?"), {trnno, gMachine});
}

// The sum of the product's cuts in this instance, 0 when it has none.
double CutQuantity(const QString& prodid, long long trnno) {
  return Val(gDb->scalar(QStringLiteral("select ifnull(sum(Cut), 0) from TempProdDesc "
                                        "where Prodid = ? and Partname = ? and Trnno = ?"),
                         {prodid, gMachine, trnno}));
}

// The rows are copied in Srno order under vno, and TempProdDesc keeps its rows.
void StoreCutLines(long long vno, long long trnno) {
  gDb->exsql(QStringLiteral("insert into ProdDesc (vno, srno, prodid, Cut, Marka) select ?, Srno, Prodid, Cut, "
                            "Marka from TempProdDesc where Trnno = ? and Partname = ? order by Srno, rowid"),
             {vno, trnno, gMachine});
}

// The reverse of StoreCutLines: the saved rows come back under this instance and workstation with
// their old Srno.
void CopyCutLines(long long vno, long long trnno) {
  gDb->exsql(QStringLiteral("insert into TempProdDesc (Srno, Prodid, Cut, Marka, Trnno, Partname) "
                            "select srno, prodid, Cut, Marka, ?, ? from ProdDesc where vno = ? order by srno, rowid"),
             {trnno, gMachine, vno});
}

// One row per cut, the cut's number text, six blanks and the marka, joined by carriage returns. No
// rows gives an empty string.
QString CutDetails(long long vno, const QString& prodid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select Cut, Marka from ProdDesc where vno = ? and prodid = ? order by srno, rowid"),
      {vno, prodid});
  QStringList rows;
  for (int r = 0; r < rs.recordCount(); ++r)
    rows << NumberText(Val(rs.at(r, "Cut"))) + QStringLiteral("      ") + rs.at(r, "Marka").toString();
  return rows.join(QLatin1Char('\r'));
}
