// The open-bill rule, balances, labels and ageing; see receivables.h.
#include "receivables/core/receivables.h"

#include <cmath>

#include "books/core/accountbalances.h"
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

namespace {
// A settlement counts while the voucher that settles it exists, whatever its date.
QString SettlerExists(const QString& settlement) {
  return QStringLiteral("exists (select 1 from masvoucher s where s.vno = %1.vno1)").arg(settlement);
}

// What settles the bill being read, summed as it is read: the settlement rows naming its voucher
// and that voucher's party.
QString SettledOfEachBill() {
  return QStringLiteral("coalesce((select sum(x.aamt) from accrp x where x.vno2 = masvoucher.vno "
                        "and x.accid = masvoucher.accid and %1), 0)")
      .arg(SettlerExists(QStringLiteral("x")));
}

// The bill's voucher keeps its table name, so that the caller's branch condition on
// masvoucher.brid applies to it. The side column is chosen from two names in code, never from
// input.
QString BillColumns(const ReceivableMode& mode) {
  return QStringLiteral("masvoucher.vno, masvoucher.billno, masvoucher.trndate, masvoucher.duedate, l.%1 as amount")
      .arg(mode.billSide);
}

// A bill is a party's line on the bill side of a voucher dated up to the as-on date whose own
// party is an account; then the due and branch conditions.
BoundSql BillLineConditions(const ReceivableMode& mode, const OpenBillQuery& query) {
  BoundSql where{QStringLiteral("l.%1 <> 0 and masvoucher.trndate <= ? "
                                "and exists (select 1 from accmst p where p.accid = masvoucher.accid)")
                     .arg(mode.billSide),
                 {query.asOn}};
  if (query.due == DueFilter::OnOrBefore) where.append(QStringLiteral(" and masvoucher.duedate <= ?"), {query.asOn});
  if (query.due == DueFilter::Before) where.append(QStringLiteral(" and masvoucher.duedate < ?"), {query.asOn});
  return where.andWhere(query.branch);
}

// The bills (each with its amount and settled) that stay open, with their balance: open while
// amount and settled differ by a paisa or more.
BoundSql OpenOnly(const QString& leadingColumns, const BoundSql& bills) {
  BoundSql sql{QStringLiteral("select %1vno, billno, trndate, duedate, amount, settled, "
                              "round(round(amount, 2) - round(settled, 2), 2) as balance from (")
                   .arg(leadingColumns),
               {}};
  return sql.append(bills).append(QStringLiteral(") where round(amount, 2) <> round(settled, 2)"));
}

OpenBill BillFrom(const Recordset& rs) {
  OpenBill b;
  b.vno = rs.value("vno").toLongLong();
  b.billNo = rs.text("billno");
  b.date = DateFromSql(rs.value("trndate"));
  b.dueDate = DateFromSql(rs.value("duedate"));
  b.amount = rs.number("amount");
  b.settled = rs.number("settled");
  return b;
}

// Debits less credits of the lines of the party `party` names (a bound "?" or a column).
BoundSql LedgerBalanceSql(const QString& party, const SqlParams& partyParams, const QDate& asOn,
                          const BoundSql& branch) {
  BoundSql sql{QStringLiteral("select coalesce(sum(l.damount), 0) - coalesce(sum(l.camount), 0) from ldgr l "
                              "inner join masvoucher on masvoucher.vno = l.vno "
                              "where l.accid = %1 and masvoucher.trndate <= ?")
                   .arg(party),
               partyParams};
  sql.params.push_back(asOn);
  return sql.andWhere(branch);
}
}  // namespace

BoundSql OpenBillsSql(const ReceivableMode& mode, const QString& accid, const OpenBillQuery& query) {
  BoundSql bills{QStringLiteral("select %1, %2 as settled from ldgr l inner join masvoucher on masvoucher.vno = l.vno "
                                "where l.accid = ? and ")
                     .arg(BillColumns(mode), SettledOfEachBill()),
                 {accid}};
  return OpenOnly({}, bills.append(BillLineConditions(mode, query)));
}

BoundSql PartiesOpenBillsSql(const ReceivableMode& mode, const BoundSql& parties, const OpenBillQuery& query,
                             SettledSums sums) {
  BoundSql sql;
  QString settled = SettledOfEachBill(), settledJoin;
  if (sums == SettledSums::OnePass) {
    // Every settlement summed once, grouped by bill and party; each bill then finds its sum
    // once instead of seeking its own settlements.
    sql.append(QStringLiteral("with settled (vno, accid, amount) as (select x.vno2, x.accid, sum(x.aamt) from accrp x "
                              "where %1 group by x.vno2, x.accid) ")
                   .arg(SettlerExists(QStringLiteral("x"))));
    settled = QStringLiteral("coalesce(t.amount, 0)");
    settledJoin = QStringLiteral(" left join settled t on t.vno = masvoucher.vno and t.accid = masvoucher.accid");
  }
  BoundSql bills{QStringLiteral("select a.accid, %1, %2 as settled from accmst a inner join ldgr l on l.accid = a.accid "
                                "inner join masvoucher on masvoucher.vno = l.vno%3 where ")
                     .arg(BillColumns(mode), settled, settledJoin),
                 {}};
  bills.append(parties).append(QStringLiteral(" and ")).append(BillLineConditions(mode, query));
  return sql.append(OpenOnly(QStringLiteral("accid, "), bills));
}

std::vector<OpenBill> OpenBills(const ReceivableMode& mode, const QString& accid, const OpenBillQuery& query) {
  BoundSql sql = OpenBillsSql(mode, accid, query);
  sql.append(QStringLiteral(" order by trndate, vno"));
  std::vector<OpenBill> bills;
  for (Recordset rs = gDb->openrset(sql.text, sql.params); !rs.eof(); rs.moveNext()) bills.push_back(BillFrom(rs));
  return bills;
}

BillsByParty OpenBillsByParty(const ReceivableMode& mode, const BoundSql& parties, const OpenBillQuery& query,
                              SettledSums sums) {
  BoundSql sql = PartiesOpenBillsSql(mode, parties, query, sums);
  sql.append(QStringLiteral(" order by trndate, vno"));
  BillsByParty bills;
  for (Recordset rs = gDb->openrset(sql.text, sql.params); !rs.eof(); rs.moveNext())
    bills[rs.text("accid")].push_back(BillFrom(rs));
  return bills;
}

double LedgerBalance(const QString& accid, const QDate& asOn, const BoundSql& branch) {
  const BoundSql sql = LedgerBalanceSql(QStringLiteral("?"), {accid}, asOn, branch);
  return Rupees(Paise(gDb->scalar(sql.text, sql.params).toDouble()));
}

QHash<QString, double> LedgerBalances(const ReceivableMode& mode, const BoundSql& parties, const QDate& asOn,
                                      const BoundSql& branch) {
  // The kept totals serve while no branch is chosen and few vouchers lie after the date (as on
  // the last day, none): one row per account instead of every line. Otherwise each party's
  // lines are summed, the parties chosen alone.
  const BalanceSource source = QuickerBalanceSource(asOn, branch);
  BoundSql sql;
  if (ReadsKeptTotals(source)) {
    sql.append(QStringLiteral("select a.accid, b.balance from accmst a inner join ("));
    sql.append(AccountBalancesSql({{}, asOn, {}}, {mode.group}, source)).append(QStringLiteral(") b on b.accid = a.accid"));
  } else {
    sql.append(QStringLiteral("select a.accid, ("));
    sql.append(LedgerBalanceSql(QStringLiteral("a.accid"), {}, asOn, branch));
    sql.append(QStringLiteral(") as balance from accmst a"));
  }
  sql.append(QStringLiteral(" where ")).append(parties);
  QHash<QString, double> balances;
  for (Recordset rs = gDb->openrset(sql.text, sql.params); !rs.eof(); rs.moveNext())
    balances.insert(rs.text("accid"), Rupees(Paise(rs.number("balance"))));
  return balances;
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
