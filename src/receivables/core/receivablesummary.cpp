// The receivable and payable summary and its two ageing summaries; see receivablesummary.h.
#include "receivables/core/receivablesummary.h"

#include <QHash>
#include <algorithm>
#include <tuple>

#include "data/dclass.h"
#include "data/rowstream.h"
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

// The customers' lines with their voucher and account. For every customer the lines are read in
// the order they are stored, each voucher and account looked up as it comes ("cross join" keeps
// that order): the file is then read nearly in sequence, where going customer by customer jumps
// across five years of lines for each of them and reads the same pages many times over (three
// times slower on the five-year company, and more the longer the history). One customer is read
// through its own lines.
QString CustomerLinesFrom(const SettlementAgeingOptions& o) {
  return o.party.isEmpty()
             ? QStringLiteral(" from ldgr l cross join masvoucher on masvoucher.vno = l.vno "
                              "cross join accmst a on a.accid = l.accid")
             : QStringLiteral(" from (ldgr l inner join masvoucher on masvoucher.vno = l.vno) "
                              "inner join accmst a on a.accid = l.accid");
}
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

namespace {

// One customer as the pass over the lines leaves it.
struct CustomerLines {
  double credits = 0;           // the credit amounts of its lines
  double settledByCredits = 0;  // what the vouchers of those credits settled of its bills
  std::vector<AgeingLine> open;  // its bill lines not settled in full
};

// Every line of the customers up to the date, once: a bill line (a debit) with what settled it,
// a credit with, on the first credit line of its voucher, what that voucher settled of the
// customer's bills up to the date (so each settlement counts once, however many credit lines
// its voucher has).
BoundSql CustomerLinesSql(const SettlementAgeingOptions& o) {
  BoundSql sql{QStringLiteral("select l.accid, a.acname, l.vno, l.srno, masvoucher.billno, masvoucher.trndate, "
                              "masvoucher.vtype, l.damount, l.camount, "
                              "case when l.damount > 0 then (select total(r.aamt) from accrp r where r.vno2 = l.vno and "),
               {}};
  sql.append(SettlementCounts(QStringLiteral("r"), o)).append(QStringLiteral(") end, case when l.camount > 0"));
  // The voucher of the credit settles; with "only due", when it falls due by the date.
  if (o.onlyDue) sql.append(QStringLiteral(" and masvoucher.duedate <= ?"), {o.asOn});
  sql.append(QStringLiteral(" and not exists (select 1 from ldgr d where d.vno = l.vno and d.accid = l.accid "
                            "and d.camount > 0 and coalesce(d.chqret, 0) = 0 and d.rowid < l.rowid) "
                            "then (select total(s.aamt) from accrp s where s.vno1 = l.vno and s.accid = l.accid "
                            "and exists (select 1 from masvoucher b where b.vno = s.vno2 and b.trndate <= ?)) end"),
             {o.asOn});
  return sql.append(CustomerLinesFrom(o)).append(CustomerLinesWhere(o));
}

// The customers' lines read in one pass, each customer's open bill lines in voucher-date order.
std::vector<std::pair<QString, CustomerLines>> ReadCustomerLines(const SettlementAgeingOptions& o) {
  std::vector<std::pair<QString, CustomerLines>> customers;
  QHash<QString, size_t> index;  // upper-case account id
  QByteArray lastAccid;
  CustomerLines* current = nullptr;
  const BoundSql sql = CustomerLinesSql(o);
  const bool read = EachRow(
      sql.text, sql.params,
      [&] {
        customers.clear();
        index.clear();
        lastAccid.clear();
        current = nullptr;
      },
      [&](const SqlRow& row) {
        // The lines of one customer mostly come together: look the customer up when it changes.
        const QByteArrayView accid = row.utf8(0);
        if (!current || accid != lastAccid) {
          lastAccid = accid.toByteArray();
          const QString key = QString::fromUtf8(lastAccid).toUpper();
          auto found = index.constFind(key);
          if (found == index.cend()) {
            found = index.insert(key, customers.size());
            customers.emplace_back(key, CustomerLines{});
          }
          current = &customers[*found].second;
        }
        current->credits += row.number(8);
        if (!row.isNull(10)) current->settledByCredits += row.number(10);
        const double debit = row.number(7);
        if (!(debit > 0)) return;
        const double settled = row.number(9);
        if (debit == settled) return;  // settled in full, as most bills are
        AgeingLine line;
        line.amount = Paise(debit);
        line.received = Paise(settled);
        line.balance = line.amount - line.received;
        if (line.balance == 0) return;
        line.vno = row.integer(2);
        line.srno = static_cast<int>(row.integer(3));
        line.accid = row.text(0);
        line.acname = row.text(1);
        line.billNo = row.text(4);
        line.billDate = DateFromSql(row.text(5));
        line.vtype = row.text(6);
        current->open.push_back(std::move(line));
      });
  if (!read) return {};  // the error was shown: no half-read customers
  const auto before = [](const AgeingLine& a, const AgeingLine& b) {
    return std::tie(a.billDate, a.vno, a.srno) < std::tie(b.billDate, b.vno, b.srno);
  };
  for (auto& [accid, customer] : customers) std::stable_sort(customer.open.begin(), customer.open.end(), before);
  return customers;
}

}  // namespace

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
  std::vector<std::pair<QString, CustomerLines>> customers = ReadCustomerLines(options);
  // Each customer's open lines take the money it has on account: its credits less what they
  // settled of its bills.
  std::vector<CustomerLines*> owing;
  for (auto& [accid, customer] : customers) {
    if (customer.open.empty()) continue;
    ApplyUnadjustedCredit(customer.open, Paise(customer.credits) - Paise(customer.settledByCredits));
    owing.push_back(&customer);
  }
  // Customers in the order of their oldest open line.
  std::stable_sort(owing.begin(), owing.end(), [](const CustomerLines* a, const CustomerLines* b) {
    const AgeingLine &x = a->open.front(), &y = b->open.front();
    return std::tie(x.billDate, x.vno, x.srno) < std::tie(y.billDate, y.vno, y.srno);
  });
  std::vector<AgeingLine> result;
  for (CustomerLines* customer : owing)
    for (AgeingLine& line : customer->open)
      if (line.amount != line.received) result.push_back(std::move(line));
  AgingBuckets(result, options.asOn, options.periods);
  return result;
}

std::vector<AgedBill> AgedOpenBills(const ReceivableMode& mode, const QDate& asOn) {
  // The parties of AgeingParties and the open bills of OpenBills, in one query: each party that
  // owes on balance over all its lines (by name), its open bills by date. The side columns are
  // chosen from two names in code, never from input.
  const BoundSql sql{
      QStringLiteral(
          "select a.accid, a.acname, a.tlno, m.vno, m.billno, m.trndate, l.%1, "
          "(select total(x.aamt) from accrp x where x.vno2 = m.vno and x.accid = m.accid "
          "and exists (select 1 from masvoucher s where s.vno = x.vno1)) as settled "
          "from accmst a inner join ldgr l on l.accid = a.accid inner join masvoucher m on m.vno = l.vno "
          "where a.grpid = ? and a.ro = 0 "
          "and (select coalesce(round(sum(y.%1) - sum(y.%2), 2), 0) from ldgr y where y.accid = a.accid) > 0 "
          "and l.%1 <> 0 and m.trndate <= ? and exists (select 1 from accmst p where p.accid = m.accid) "
          "and round(l.%1, 2) <> round(settled, 2) "
          "order by a.acname, a.accid, m.trndate, m.vno")
          .arg(mode.billSide, mode.otherSide),
      {mode.group, asOn}};
  std::vector<AgedBill> aged;
  const bool read = EachRow(
      sql.text, sql.params, [&] { aged.clear(); },
      [&](const SqlRow& row) {
        OpenBill bill;
        bill.amount = row.number(6);
        bill.settled = row.number(7);
        const QDate date = DateFromSql(row.text(5));
        aged.push_back({row.text(0), row.text(1), row.text(2), row.text(4), row.integer(3), date, bill.balance(),
                        static_cast<int>(date.daysTo(asOn))});
      });
  if (!read) aged.clear();  // the error was shown: no half-read bills
  return aged;
}
