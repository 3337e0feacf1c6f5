// The bank reconciliation rules; see bankrecon.h.
#include "receivables/core/bankrecon.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"
#include "ui/core/reportrules.h"

namespace {

// The other-side lines of the bank's vouchers up to the as-on date, with the branch condition.
BoundSql ListedLines(const QString& bankId, const QDate& asOn, ReconMode mode) {
  // Picks the lines of every voucher that has a line on the bank, leaving out the bank's own
  // lines, so each row is the other side of a bank entry. The bank id is bound twice: once to
  // exclude its lines and once for the subquery.
  BoundSql q{QStringLiteral(
      "select ldgr.vno, ldgr.srno, ldgr.accid, accmst.acname, masvoucher.trndate, ldgr.camount, ldgr.damount, "
      "ldgr.clrdt, ldgr.chqno, ldgr.chqclr from ldgr inner join masvoucher on masvoucher.vno = ldgr.vno "
      "left join accmst on accmst.accid = ldgr.accid "
      "where ldgr.accid <> ? and ldgr.vno in (select vno from ldgr where accid = ?) and masvoucher.trndate <= ?"),
             {bankId, bankId, SqlDate(asOn)}};
  // A null or 0 chqclr counts as not cleared. SaveClearances stores -1 for cleared lines.
  if (mode == ReconMode::Pending) q.append(QStringLiteral(" and coalesce(ldgr.chqclr, 0) = 0"));
  q.andWhere(BranchFilter());
  q.append(QStringLiteral(" order by masvoucher.trndate, ldgr.vno, ldgr.srno"));
  return q;
}

}  // namespace

// An empty bank id returns no lines and leaves Temprecon untouched.
std::vector<ReconLine> FillReconciliation(const QString& bankId, const QDate& asOn, ReconMode mode) {
  std::vector<ReconLine> lines;
  if (bankId.isEmpty()) return lines;
  const BoundSql q = ListedLines(bankId, asOn, mode);
  const Recordset rs = gDb->openrset(q.text, q.params);
  for (int r = 0; r < rs.recordCount(); ++r) {
    ReconLine line;
    line.vno = rs.at(r, 0).toLongLong();
    line.srno = rs.at(r, 1).toInt();
    line.accid = rs.at(r, 2).toString();
    line.acname = rs.at(r, 3).toString();
    line.date = DateFromSql(rs.at(r, 4));
    line.deposit = Val(rs.at(r, 5));
    line.withdrawal = Val(rs.at(r, 6));
    line.chqno = rs.at(r, 8).toString();
    // In Pending mode the clearance date stays null and nothing is ticked, even though the query
    // fetched clrdt.
    if (mode == ReconMode::All) {
      line.clearDate = DateFromSql(rs.at(r, 7));
      line.ticked = line.clearDate.isValid();
    }
    lines.push_back(line);
  }
  const ReportRows rows(QStringLiteral("Temprecon"));
  RefillReportRows({rows}, [&] {
    for (const ReconLine& l : lines)
      rows.insert({QStringLiteral("Vno"), QStringLiteral("Srno"), QStringLiteral("Accid"), QStringLiteral("trndate"),
                   QStringLiteral("acname"), QStringLiteral("Credit"), QStringLiteral("Debit"), QStringLiteral("cldate"),
                   QStringLiteral("chqno")},
                  {l.vno, l.srno, l.accid, SqlDate(l.date), l.acname, l.deposit, l.withdrawal,
                   l.clearDate.isValid() ? QVariant(SqlDate(l.clearDate)) : QVariant(), l.chqno});
  });
  return lines;
}

std::optional<double> ReconBookBalance(const QString& bankId, const QDate& asOn) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select count(*), total(ldgr.damount) - total(ldgr.camount) from ldgr inner join masvoucher "
                     "on masvoucher.vno = ldgr.vno where ldgr.accid = ? and masvoucher.trndate <= ?"),
      {bankId, SqlDate(asOn)});
  // count(*) tells a bank with no lines (nothing) apart from a zero balance, because SQLite's
  // total() gives 0.0 over no rows.
  if (rs.empty() || rs.at(0, 0).toLongLong() == 0) return std::nullopt;
  return Round(Val(rs.at(0, 1)), 2);
}

QString SidedText(double amount, const QString& picture) {
  const double rounded = Round(amount, 2);
  if (rounded > 0) return FormatPicture(rounded, picture) + QStringLiteral(" Dr");
  return FormatPicture(-rounded, picture) + QStringLiteral(" Cr");
}

// Val reads the leading number. "Cr" anywhere in the text makes it negative, so "400.00 Dr" gives
// 400.
double SignedFromText(const QString& text) {
  const double amount = Val(text.trimmed());
  return text.contains(QLatin1String("Cr")) ? -amount : amount;
}

// Sums whole paise so that many lines add up without floating-point drift, converting back to
// rupees once.
UnclearedTotals Uncleared(const std::vector<ReconLine>& lines) {
  long long deposits = 0, withdrawals = 0;
  for (const ReconLine& l : lines) {
    if (l.ticked) continue;
    deposits += Paise(l.deposit);
    withdrawals += Paise(l.withdrawal);
  }
  return {Rupees(deposits), Rupees(withdrawals)};
}

// With a book balance of 1000, uncleared withdrawals of 300 and uncleared deposits of 200, the
// result is 1100.
double ReconciledBalance(double book, const UnclearedTotals& uncleared) {
  return Rupees(Paise(book) + Paise(uncleared.withdrawals) - Paise(uncleared.deposits));
}

// The reconciled side is whichever of Dr or Cr appears first. With "1100.00 Dr", a typed 1000 on
// Dr gives 100.00, and on Cr gives 2100.00. Text with neither side always adds.
QString NetDifference(const QString& reconciledText, const QString& side, double typed) {
  const qsizetype dr = reconciledText.indexOf(QLatin1String("Dr"));
  const qsizetype cr = reconciledText.indexOf(QLatin1String("Cr"));
  QString reconciledSide;
  if (dr >= 0 && (cr < 0 || dr < cr)) reconciledSide = QStringLiteral("Dr");
  else if (cr >= 0) reconciledSide = QStringLiteral("Cr");
  const double amount = Val(reconciledText.trimmed());
  const double difference = side != reconciledSide ? amount + typed : amount - typed;
  return FormatPicture(Round(difference, 2), QStringLiteral("#0.00"));
}

bool ValidClearanceDate(const ReconLine& line, const QDate& chosen) {
  // A date on or before the voucher's own date is refused, and so is an invalid date.
  return chosen.isValid() && chosen > line.date;
}

bool SaveClearances(const std::vector<ReconLine>& lines) {
  gDb->BeginTrans();
  for (const ReconLine& l : lines) {
    if (gErrFlag) break;
    // A ticked line is stored as cleared even without a date, with a null clrdt. After gErrFlag is
    // set the loop stops, and CommitTrans decides the result.
    const bool cleared = l.ticked || l.clearDate.isValid();
    gDb->exsql(QStringLiteral("update ldgr set clrdt = ?, chqclr = ? where vno = ? and accid = ? and srno = ?"),
               {l.clearDate.isValid() ? QVariant(SqlDate(l.clearDate)) : QVariant(), cleared ? -1 : 0, l.vno,
                l.accid, l.srno});
  }
  return gDb->CommitTrans();
}

// Unlike FillReconciliation, this writes no cldate column and skips the ticked lines.
bool FillReconPrintRows(const std::vector<ReconLine>& lines) {
  const ReportRows rows(QStringLiteral("Temprecon"));
  return RefillReportRows({rows}, [&] {
    for (const ReconLine& l : lines) {
      if (l.ticked) continue;
      rows.insert({QStringLiteral("Vno"), QStringLiteral("Srno"), QStringLiteral("Accid"), QStringLiteral("trndate"),
                   QStringLiteral("acname"), QStringLiteral("Credit"), QStringLiteral("Debit"), QStringLiteral("chqno")},
                  {l.vno, l.srno, l.accid, SqlDate(l.date), l.acname, l.deposit, l.withdrawal, l.chqno});
    }
  });
}
