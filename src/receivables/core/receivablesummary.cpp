// The receivable and payable summary and its two ageing summaries; see receivablesummary.h.
#include "receivables/core/receivablesummary.h"

#include <map>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "receivables/core/receivablerows.h"

namespace {
const QString kCustomers = QStringLiteral("BA025");

// The settlement rows that count as on the date: made by a voucher still there, dated (or with
// "only due", falling due) up to the as-on date, of the chosen branches. `settlement` names the
// accrp row of the enclosing query.
BoundSql SettlementCounts(const QString& settlement, const SettlementAgeingOptions& o) {
  BoundSql sql{QStringLiteral("exists (select 1 from masvoucher where masvoucher.vno = %1.vno1 and masvoucher.%2 <= ?")
                   .arg(settlement, o.onlyDue ? QStringLiteral("duedate") : QStringLiteral("trndate")),
               {o.asOn}};
  if (!o.branch.isEmpty()) sql.append(QStringLiteral(" and ")).append(o.branch);
  return sql.append(QStringLiteral(")"));
}

// The customers' lines that count: not a returned cheque, of a voucher dated up to the as-on
// date, of the chosen branches and customer. The query reads "ldgr l", "masvoucher" and
// "accmst a".
BoundSql CustomerLinesWhere(const SettlementAgeingOptions& o) {
  BoundSql where{QStringLiteral(" where a.grpid = ? and coalesce(l.chqret, 0) = 0 and masvoucher.trndate <= ?"),
                 {kCustomers, o.asOn}};
  if (!o.branch.isEmpty()) where.append(QStringLiteral(" and ")).append(o.branch);
  if (!o.party.isEmpty()) where.append(QStringLiteral(" and l.accid = ?"), {o.party});
  return where;
}

const QString kCustomerLines = QStringLiteral(
    " from (ldgr l inner join masvoucher on masvoucher.vno = l.vno) inner join accmst a on a.accid = l.accid");
}  // namespace

BoundSql PartySummarySql(const ReceivableMode& mode, const QDate& asOn, const QString& party, const BoundSql& branch) {
  // The side columns are chosen from two names in code, never from input.
  const QString bill = QStringLiteral("sum(coalesce(ldgr.%1, 0))").arg(mode.billSide);
  const QString other = QStringLiteral("sum(coalesce(ldgr.%1, 0))").arg(mode.otherSide);
  const QString diff = QStringLiteral("(%1 - %2)").arg(bill, other);
  BoundSql sql{QStringLiteral("select accmst.acname as [Party], %1 as [Amount], %2 as [Received], "
                              "case when round(%3 * 100) > 0 then %3 else 0 end as [Balance], "
                              "case when round(%3 * 100) < 0 then -%3 else 0 end as [Credit], "
                              "%3 as [Difference], accmst.accid as [accid] "
                              "from (ldgr inner join masvoucher on ldgr.vno = masvoucher.vno) "
                              "inner join accmst on ldgr.accid = accmst.accid "
                              "where masvoucher.trndate <= ? and accmst.grpid = ?")
                   .arg(bill, other, diff),
               {asOn, mode.group}};
  if (!branch.isEmpty()) sql.append(QStringLiteral(" and ")).append(branch);
  if (!party.isEmpty()) sql.append(QStringLiteral(" and ldgr.accid = ?"), {party});
  // More than 0.90 owed: a residue of a few paise is no balance worth listing.
  sql.append(QStringLiteral(" group by accmst.acname, accmst.accid having round(%1 * 100) > 90 order by accmst.acname")
                 .arg(diff));
  return sql;
}

bool PeriodsInOrder(const QStringList& texts) {
  if (texts.size() != 4) return false;
  for (int i = 0; i < 3; ++i)
    if (texts[i].trimmed().isEmpty()) return false;
  for (int i = 1; i < 4; ++i)
    if (!(Val(texts[i]) > Val(texts[i - 1]))) return false;
  return true;
}

std::vector<AgeingLine> SettledBillLines(const SettlementAgeingOptions& o) {
  BoundSql sql{QStringLiteral("select l.vno, l.srno, l.accid, a.acname, masvoucher.billno, masvoucher.trndate, "
                              "l.damount, masvoucher.vtype, "
                              "coalesce((select sum(r.aamt) from accrp r where r.vno2 = l.vno and "),
               {}};
  sql.append(SettlementCounts(QStringLiteral("r"), o)).append(QStringLiteral("), 0) as settled"));
  sql.append(kCustomerLines).append(CustomerLinesWhere(o));
  sql.append(QStringLiteral(" and l.damount > 0 order by masvoucher.trndate, l.vno, l.srno"));
  std::vector<AgeingLine> lines;
  for (Recordset rs = gDb->openrset(sql.text, sql.params); !rs.eof(); rs.moveNext()) {
    AgeingLine line;
    line.vno = rs.value("vno").toLongLong();
    line.srno = rs.value("srno").toInt();
    line.accid = rs.text("accid");
    line.acname = rs.text("acname");
    line.billNo = rs.text("billno");
    line.billDate = DateFromSql(rs.value("trndate"));
    line.vtype = rs.text("vtype");
    line.amount = Paise(rs.number("damount"));
    line.received = Paise(rs.number("settled"));
    line.balance = line.amount - line.received;
    if (line.balance != 0) lines.push_back(line);
  }
  return lines;
}

std::vector<std::pair<QString, long long>> CustomerCredits(const SettlementAgeingOptions& o) {
  std::map<QString, long long> credit;
  BoundSql credits{QStringLiteral("select l.accid, coalesce(sum(l.camount), 0) as cr"), {}};
  credits.append(kCustomerLines).append(CustomerLinesWhere(o)).append(QStringLiteral(" group by l.accid"));
  for (Recordset rs = gDb->openrset(credits.text, credits.params); !rs.eof(); rs.moveNext())
    credit[rs.text("accid").toUpper()] += Paise(rs.number("cr"));

  // What those same vouchers settled of the customer's bills up to the date has already
  // reduced the bills: each settlement row once, however many lines its voucher has.
  BoundSql settled{QStringLiteral("select s.accid, coalesce(sum(s.aamt), 0) as amt from accrp s where "), {}};
  settled.append(SettlementCounts(QStringLiteral("s"), o));
  settled.append(QStringLiteral(" and exists (select 1 from masvoucher where masvoucher.vno = s.vno2 "
                                "and masvoucher.trndate <= ?)"),
                 {o.asOn});
  settled.append(QStringLiteral(" and exists (select 1")).append(kCustomerLines).append(CustomerLinesWhere(o));
  settled.append(QStringLiteral(" and l.vno = s.vno1 and l.accid = s.accid and l.camount > 0) group by s.accid"));
  for (Recordset rs = gDb->openrset(settled.text, settled.params); !rs.eof(); rs.moveNext())
    credit[rs.text("accid").toUpper()] -= Paise(rs.number("amt"));
  return {credit.begin(), credit.end()};
}

void ApplyUnadjustedCredit(std::vector<AgeingLine>& lines, long long credit) {
  if (credit < 0) return;
  for (AgeingLine& line : lines) {
    const long long open = line.amount - line.received;
    if (open < credit) {
      line.received = line.amount;
      line.balance = 0;
      credit -= open;
    } else {
      line.received += credit;
      line.balance = line.amount - line.received;
      credit = 0;
    }
  }
}

void AgingBuckets(std::vector<AgeingLine>& lines, const QDate& asOn, const AgeingPeriods& periods) {
  for (AgeingLine& line : lines) {
    line.day = {};
    if (line.billNo == u"Receipt") continue;
    const qint64 age = line.billDate.daysTo(asOn);
    int bucket = 4;
    for (int i = 0; i < 4; ++i)
      if (age <= periods[i]) {
        bucket = i;
        break;
      }
    line.day[bucket] = line.balance;
  }
}

std::vector<AgeingLine> SettlementAgeing(const SettlementAgeingOptions& options) {
  std::vector<AgeingLine> lines = SettledBillLines(options);
  // Each customer's lines, in the order read, take the money it has on account.
  std::map<QString, std::vector<AgeingLine>> byCustomer;
  std::vector<QString> order;
  for (AgeingLine& line : lines) {
    const QString key = line.accid.toUpper();
    if (!byCustomer.count(key)) order.push_back(key);
    byCustomer[key].push_back(std::move(line));
  }
  for (const auto& [accid, credit] : CustomerCredits(options))
    if (auto it = byCustomer.find(accid); it != byCustomer.end()) ApplyUnadjustedCredit(it->second, credit);
  std::vector<AgeingLine> result;
  for (const QString& key : order)
    for (AgeingLine& line : byCustomer[key])
      if (line.amount != line.received) result.push_back(std::move(line));
  AgingBuckets(result, options.asOn, options.periods);
  return result;
}

std::vector<AgedBill> AgedOpenBills(const ReceivableMode& mode, const QDate& asOn) {
  std::vector<AgedBill> aged;
  for (const PartyInfo& party : AgeingParties(mode))
    for (const OpenBill& bill : OpenBills(mode, party.accid, {asOn, DueFilter::None, {}}))
      aged.push_back({party.accid, party.name, party.phone, bill.billNo, bill.vno, bill.date, bill.balance(),
                      static_cast<int>(bill.date.daysTo(asOn))});
  return aged;
}
