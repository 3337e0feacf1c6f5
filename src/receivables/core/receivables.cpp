// The open-bill rule, balances, labels and ageing; see receivables.h.
#include "receivables/core/receivables.h"

#include <cmath>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

ReceivableMode ReceivableModeFor(const QString& vtyp) {
  ReceivableMode m;
  m.payable = vtyp.compare(QLatin1String("AP"), Qt::CaseInsensitive) == 0;
  m.vtyp = m.payable ? QStringLiteral("AP") : QStringLiteral("AR");
  m.group = m.payable ? QStringLiteral("BL023") : QStringLiteral("BA025");
  m.billSide = m.payable ? QStringLiteral("Camount") : QStringLiteral("Damount");
  m.otherSide = m.payable ? QStringLiteral("Damount") : QStringLiteral("Camount");
  m.caption = m.payable ? QStringLiteral("Payable Statement") : QStringLiteral("Receivable Statement");
  m.partyLabel = m.payable ? QStringLiteral("Supplier Name") : QStringLiteral("Customer Name");
  m.settledTitle = m.payable ? QStringLiteral("Paid") : QStringLiteral("Received");
  m.unadjustedLabel = m.payable ? QStringLiteral("Unadjusted Payment:") : QStringLiteral("Unadjusted Receipt:");
  m.lookupList = m.payable ? QStringLiteral("SUPP") : QStringLiteral("CUST");
  return m;
}

double OpenBill::balance() const { return Rupees(Paise(amount) - Paise(settled)); }

double SumOfBalances(const std::vector<OpenBill>& bills) {
  long long paise = 0;
  for (const OpenBill& b : bills) paise += Paise(b.balance());
  return Rupees(paise);
}

BoundSql OpenBillsSql(const ReceivableMode& mode, const QString& accid, const OpenBillQuery& query) {
  // The side column is chosen from two names in code, never from input.
  BoundSql bills{QStringLiteral(
                     "select m.vno, m.billno, m.trndate, m.duedate, l.%1 as amount, "
                     "coalesce((select sum(a.aamt) from accrp a where a.vno2 = m.vno and a.accid = m.accid "
                     "and exists (select 1 from masvoucher s where s.vno = a.vno1)), 0) as settled "
                     "from ldgr l inner join masvoucher m on m.vno = l.vno "
                     "where l.accid = ? and l.%1 <> 0 and m.trndate <= ? "
                     "and exists (select 1 from accmst p where p.accid = m.accid)")
                     .arg(mode.billSide),
                 {accid, query.asOn}};
  if (query.due == DueFilter::OnOrBefore) bills.append(QStringLiteral(" and m.duedate <= ?"), {query.asOn});
  if (query.due == DueFilter::Before) bills.append(QStringLiteral(" and m.duedate < ?"), {query.asOn});
  if (!query.branch.isEmpty()) bills.append(QStringLiteral(" and ")).append(query.branch);
  // Open while amount and settled differ by a paisa or more.
  BoundSql sql{QStringLiteral("select vno, billno, trndate, duedate, amount, settled, "
                              "round(round(amount, 2) - round(settled, 2), 2) as balance from ("), {}};
  sql.append(bills).append(QStringLiteral(") where round(amount, 2) <> round(settled, 2)"));
  return sql;
}

std::vector<OpenBill> OpenBills(const ReceivableMode& mode, const QString& accid, const OpenBillQuery& query) {
  BoundSql sql = OpenBillsSql(mode, accid, query);
  sql.append(QStringLiteral(" order by trndate, vno"));
  std::vector<OpenBill> bills;
  for (Recordset rs = gDb->openrset(sql.text, sql.params); !rs.eof(); rs.moveNext()) {
    OpenBill b;
    b.vno = rs.value("vno").toLongLong();
    b.billNo = rs.text("billno");
    b.date = DateFromSql(rs.value("trndate"));
    b.dueDate = DateFromSql(rs.value("duedate"));
    b.amount = rs.number("amount");
    b.settled = rs.number("settled");
    bills.push_back(b);
  }
  return bills;
}

double LedgerBalance(const QString& accid, const QDate& asOn, const BoundSql& branch) {
  BoundSql sql{QStringLiteral("select coalesce(sum(l.damount), 0) - coalesce(sum(l.camount), 0) from ldgr l "
                              "inner join masvoucher on masvoucher.vno = l.vno "
                              "where l.accid = ? and masvoucher.trndate <= ?"),
               {accid, asOn}};
  if (!branch.isEmpty()) sql.append(QStringLiteral(" and ")).append(branch);
  return Rupees(Paise(gDb->scalar(sql.text, sql.params).toDouble()));
}

StatementLabels StatementLabelsFor(const ReceivableMode& mode, double ledgerBalance, double sumOfBalances) {
  StatementLabels labels;
  const long long balance = Paise(ledgerBalance);
  const long long sum = Paise(sumOfBalances);
  const long long openTotal = mode.payable ? -sum : sum;
  const QString side = balance < 0 ? QStringLiteral("Cr ") : QStringLiteral("  ");
  const QString absolute = Fmt2(Rupees(std::llabs(balance)));
  if (openTotal == balance) {
    labels.balanceText = QStringLiteral("Current Balance    :") + absolute + side;
    return labels;
  }
  labels.unadjustedShown = true;
  labels.unadjusted = Rupees(mode.payable ? balance + sum : openTotal - balance);
  labels.unadjustedText = mode.unadjustedLabel + Fmt2(labels.unadjusted) + QStringLiteral("  ");
  labels.balanceText = QStringLiteral("Current Balance:      ") + absolute + side;
  return labels;
}

std::optional<AgeingPeriods> ParsePeriods(const QStringList& texts) {
  if (texts.size() != 4) return std::nullopt;
  AgeingPeriods periods{};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    periods[i] = texts[i].trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return periods;
}

int AgeBucket(int age, const AgeingPeriods& p) {
  if (age < 1) return 0;
  for (int i = 0; i < 4; ++i)
    if (age <= p[i]) return i + 1;
  return 5;
}

QStringList BucketCaptions(const AgeingPeriods& p) {
  QStringList captions;
  int lower = 1;
  for (int i = 0; i < 4; ++i) {
    captions << QStringLiteral(" %1 - %2").arg(lower).arg(p[i]);
    lower = p[i] + 1;
  }
  captions << QStringLiteral(" Or More ");
  return captions;
}

BoundSql AgeBucketSql(const QString& age, const QString& amount, const AgeingPeriods& p, int bucket) {
  // The same bounds as AgeBucket: bucket n holds ages above the period before it (above 0 for
  // the first) up to its own period; the fifth everything above the fourth.
  const QString when = bucket == 5 ? QStringLiteral("%1 > ?").arg(age) : QStringLiteral("%1 > ? and %1 <= ?").arg(age);
  SqlParams params{bucket == 1 ? 0 : p[bucket - 2]};
  if (bucket < 5) params.push_back(p[bucket - 1]);
  return {QStringLiteral("(case when %1 then %2 else 0.0 end)").arg(when, amount), params};
}

QString ReminderText(int subtype, const QString& type) {
  QString text;
  for (Recordset rs = gDb->openrset(QStringLiteral("select particulars from reminder where type = ? and subtype = ? "
                                                   "order by srno, rowid"),
                                    {type, subtype});
       !rs.eof(); rs.moveNext())
    text += QLatin1Char(' ') + rs.text("particulars");
  return text;
}
