// The receivable summary's two ageings read in one pass against reading them as their steps
// describe, on a small trade with opening balances, orphan lines and settlements of deleted
// vouchers, two branches, a returned cheque, a receipt of two lines, over-settled and
// part-settled bills: the ageing by settlements (every customer line read once, open lines kept)
// against reading every bill line with its settlements and then each customer's credits; the
// ageing by bills (all parties in one query) and the statements of all parties (every party's
// bills and balance read at once) against each party's open bills and balance in turn.
#include <gtest/gtest.h>
#include <map>

#include "data/values.h"
#include "receivables/core/receivablerows.h"
#include "receivables/core/receivablesummary.h"
#include "receivablesfixture.h"
#include "ui/core/reportrows.h"

namespace {

// ---- the readings as the steps describe them

BoundSql SettlementCountsStepwise(const QString& settlement, const SettlementAgeingOptions& o) {
  BoundSql sql{QStringLiteral("exists (select 1 from masvoucher where masvoucher.vno = %1.vno1 and masvoucher.%2 <= ?")
                   .arg(settlement, o.onlyDue ? QStringLiteral("duedate") : QStringLiteral("trndate")),
               {o.asOn}};
  if (!o.branch.isEmpty()) sql.append(QStringLiteral(" and ")).append(o.branch);
  return sql.append(QStringLiteral(")"));
}

BoundSql CustomerWhereStepwise(const SettlementAgeingOptions& o) {
  BoundSql where{QStringLiteral(" where a.grpid = 'BA025' and coalesce(l.chqret, 0) = 0 and masvoucher.trndate <= ?"),
                 {o.asOn}};
  if (!o.branch.isEmpty()) where.append(QStringLiteral(" and ")).append(o.branch);
  if (!o.party.isEmpty()) where.append(QStringLiteral(" and l.accid = ?"), {o.party});
  return where;
}

const QString kLinesStepwise = QStringLiteral(
    " from (ldgr l inner join masvoucher on masvoucher.vno = l.vno) inner join accmst a on a.accid = l.accid");

// Every bill line read with what settled it, in voucher-date order; then each customer's
// credits and what their vouchers settled; then the credit set against each customer's lines.
std::vector<AgeingLine> SettlementAgeingStepwise(const SettlementAgeingOptions& o) {
  BoundSql sql{QStringLiteral("select l.vno, l.srno, l.accid, a.acname, masvoucher.billno, masvoucher.trndate, l.damount, "
                              "masvoucher.vtype, coalesce((select sum(r.aamt) from accrp r where r.vno2 = l.vno and "),
               {}};
  sql.append(SettlementCountsStepwise(QStringLiteral("r"), o)).append(QStringLiteral("), 0) as settled"));
  sql.append(kLinesStepwise).append(CustomerWhereStepwise(o));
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

  std::map<QString, long long> credit;
  BoundSql credits{QStringLiteral("select l.accid, coalesce(sum(l.camount), 0) as cr"), {}};
  credits.append(kLinesStepwise).append(CustomerWhereStepwise(o)).append(QStringLiteral(" group by l.accid"));
  for (Recordset rs = gDb->openrset(credits.text, credits.params); !rs.eof(); rs.moveNext())
    credit[rs.text("accid").toUpper()] += Paise(rs.number("cr"));
  BoundSql settled{QStringLiteral("select s.accid, coalesce(sum(s.aamt), 0) as amt from accrp s where "), {}};
  settled.append(SettlementCountsStepwise(QStringLiteral("s"), o));
  settled.append(QStringLiteral(" and exists (select 1 from masvoucher where masvoucher.vno = s.vno2 "
                                "and masvoucher.trndate <= ?)"),
                 {o.asOn});
  settled.append(QStringLiteral(" and exists (select 1")).append(kLinesStepwise).append(CustomerWhereStepwise(o));
  settled.append(QStringLiteral(" and l.vno = s.vno1 and l.accid = s.accid and l.camount > 0) group by s.accid"));
  for (Recordset rs = gDb->openrset(settled.text, settled.params); !rs.eof(); rs.moveNext())
    credit[rs.text("accid").toUpper()] -= Paise(rs.number("amt"));

  std::map<QString, std::vector<AgeingLine>> byCustomer;
  std::vector<QString> order;
  for (AgeingLine& line : lines) {
    const QString key = line.accid.toUpper();
    if (!byCustomer.count(key)) order.push_back(key);
    byCustomer[key].push_back(std::move(line));
  }
  for (const auto& [accid, amount] : credit)
    if (auto it = byCustomer.find(accid); it != byCustomer.end()) ApplyUnadjustedCredit(it->second, amount);
  std::vector<AgeingLine> result;
  for (const QString& key : order)
    for (AgeingLine& line : byCustomer[key])
      if (line.amount != line.received) result.push_back(std::move(line));
  AgingBuckets(result, o.asOn, o.periods);
  return result;
}

// Each party that owes on balance, by name, and its open bills in turn.
std::vector<AgedBill> AgedBillsStepwise(const ReceivableMode& mode, const QDate& asOn) {
  std::vector<AgedBill> aged;
  for (const PartyInfo& party : AgeingParties(mode))
    for (const OpenBill& bill : OpenBills(mode, party.accid, {asOn, DueFilter::None, {}}))
      aged.push_back({party.accid, party.name, party.phone, bill.billNo, bill.vno, bill.date, bill.balance(),
                      static_cast<int>(bill.date.daysTo(asOn))});
  return aged;
}

// The statements of all parties as each party's open bills and balance give them in turn: per
// party its bills and, where the balance differs from their open total, what is unadjusted.
QStringList StatementsStepwise(const AllStatementsOptions& o) {
  const DueFilter due = (o.onlyDue || o.showInterest) ? DueFilter::OnOrBefore : DueFilter::None;
  QStringList rows;
  for (const PartyInfo& party : StatementParties(o.mode, o.choice)) {
    const QString name = NoQuote(party.name);
    const std::vector<OpenBill> bills = OpenBills(o.mode, party.accid, {o.asOn, due, {}});
    for (const OpenBill& b : bills)
      rows << QStringList{name, b.billNo, Fmt2(b.amount), Fmt2(b.settled), Fmt2(b.balance()),
                          QString::number(b.date.daysTo(o.today)), ShowDate(b.dueDate)}
                  .join('|');
    const StatementLabels labels =
        StatementLabelsFor(o.mode, LedgerBalance(party.accid, o.asOn, o.branch), SumOfBalances(bills));
    if (labels.unadjustedShown)
      rows << QStringList{name, " ", "0.00", Fmt2(labels.unadjusted), Fmt2(-labels.unadjusted), "0", ShowDate(o.today)}
                  .join('|');
  }
  return rows;
}

// The same columns of the rows the statements wrote, in the order written.
QStringList WrittenStatements() {
  QStringList rows;
  for (Recordset rs = gDb->openrset("select Text1, Text3, Number1, Number2, Number3, Number4, Text4 "
                                    "from TempCurrencyRep where partname = 'TESTPC' order by rowid");
       !rs.eof(); rs.moveNext())
    rows << QStringList{rs.text("Text1"), rs.text("Text3"), Fmt2(rs.number("Number1")), Fmt2(rs.number("Number2")),
                        Fmt2(rs.number("Number3")), QString::number(rs.number("Number4")), rs.text("Text4")}
                .join('|');
  return rows;
}

QStringList Shown(const std::vector<AgeingLine>& lines) {
  QStringList rows;
  for (const AgeingLine& l : lines) {
    QStringList days;
    for (long long d : l.day) days << QString::number(d);
    rows << QStringList{QString::number(l.vno), QString::number(l.srno), l.accid, l.acname, l.billNo,
                        l.billDate.toString(Qt::ISODate), l.vtype, QString::number(l.amount), QString::number(l.received),
                        QString::number(l.balance), days.join(',')}
                .join('|');
  }
  return rows;
}

QStringList Shown(const std::vector<AgedBill>& bills) {
  QStringList rows;
  for (const AgedBill& b : bills)
    rows << QStringList{b.accid, b.name, b.phone, b.billNo, QString::number(b.vno), b.billDate.toString(Qt::ISODate),
                        Fmt2(b.balance), QString::number(b.age)}
                .join('|');
  return rows;
}

class AgeingReadings : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    Account("#A", "Anand Traders", "BA025");
    Account("#B", "Bose & Co", "BA025");
    Account("#C", "Chitra Stores", "BA025");
    Account("#D", "Dev Agencies", "BA025");
    Account("#S", "Rao Mills", "BL023");
    Account("#T", "Tara Steel", "BL023");
    gDb->exsql("update accmst set tlno = '020-555' where accid = '#A'");

    // Opening balances: an opening bill of #A, half settled; the bank's opening.
    const long long ob = Voucher("OP.BILL", "OB/A", {2023, 3, 31}, "#A");
    Line(ob, 1, "#A", 1200, 0);
    Line(ob, 2, "OPB001", 0, 1200);
    const long long opening = Voucher("OPENING", "OP/BANK", {2023, 3, 31}, "BANK01");
    Line(opening, 1, "BANK01", 5000, 0);

    // #A in branch B1: bills, a receipt of two lines settling two bills (and 300 on account), a
    // bill part-settled, a bill over-settled, a bill falling due after the date.
    const long long a1 = InBranch(Bill("#A", "A1", {2023, 12, 1}, 1000), "B1");
    const long long a2 = InBranch(Bill("#A", "A2", {2024, 1, 20}, 500), "B1");
    const long long a3 = InBranch(Bill("#A", "A3", {2024, 2, 10}, 800, false, {2024, 4, 10}), "B1");
    const long long a4 = InBranch(Bill("#A", "A4", {2024, 3, 1}, 250.75), "B2");
    InBranch(Bill("#A", "A5", asOn, 400), "B1");
    const long long r = InBranch(Voucher("RECEIPT", "", {2024, 3, 5}, "#A"), "B1");
    gDb->exsql("update masvoucher set duedate = '2024-03-25' where vno = ?", {r});
    Line(r, 1, "#A", 0, 1500);
    Line(r, 2, "#A", 0, 300);
    Line(r, 3, kCash, 1800, 0);
    gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, 1000, '#A'), (?, 2, ?, 500, '#A'), "
               "(?, 3, ?, 600, '#A')",
               {r, a1, r, a2, ob, ob});
    Money("#A", {2024, 3, 8}, 300.5, {{a4, 300.5}, {a3, 200}});  // a4 over-settled by 49.75

    // #B in branch B2: a bill settled by a receipt after the date; a returned cheque's lines.
    const long long b1 = InBranch(Bill("#B", "B1", {2024, 3, 1}, 600), "B2");
    InBranch(Money("#B", {2024, 3, 20}, 600, {{b1, 600}}), "B2");
    const long long bounced = InBranch(Money("#B", {2024, 3, 2}, 250), "B2");
    gDb->exsql("update ldgr set chqret = 1 where vno = ?", {bounced});
    InBranch(Bill("#B", "B2", {2024, 2, 1}, 350.4), "B2");

    // #C: bills and money on account larger than them; a settlement by a receipt whose header
    // was deleted (it settles nothing); a bill whose header was deleted (its lines are orphans).
    Bill("#C", "C1", {2024, 2, 1}, 300);
    const long long c2 = Bill("#C", "C2", {2024, 3, 1}, 400);
    Money("#C", {2024, 3, 10}, 900);
    const long long dead = Money("#C", {2024, 3, 11}, 100, {{c2, 100}});
    gDb->exsql("delete from masvoucher where vno = ?", {dead});
    const long long gone = Bill("#C", "C3", {2024, 3, 2}, 700);
    gDb->exsql("delete from masvoucher where vno = ?", {gone});

    // #D owes nothing on balance: a bill and a larger credit note.
    Bill("#D", "D1", {2024, 1, 5}, 100);
    const long long note = Voucher("CREDIT", "CN1", {2024, 1, 6}, "#D");
    Line(note, 1, "#D", 0, 150);

    // Suppliers: a bill part-paid, a bill paid in full, one after the date.
    const long long p1 = Bill("#S", "P1", {2024, 2, 1}, 900, true);
    Money("#S", {2024, 2, 20}, 400, {{p1, 400}}, true);
    const long long p2 = Bill("#T", "P2", {2024, 1, 1}, 300, true);
    Money("#T", {2024, 1, 30}, 300, {{p2, 300}}, true);
    Bill("#T", "P3", {2024, 4, 1}, 500, true);
  }
  static long long InBranch(long long vno, const QString& branch) {
    gDb->exsql("update masvoucher set brid = ? where vno = ?", {branch, vno});
    return vno;
  }
};

// Guards the ageing by settlements read in one pass: for as-on dates before, within and after
// the trade, with and without "only due", each branch and one customer, it gives the lines,
// settlements, money on account, buckets and order that the stepwise reading gives.
TEST_F(AgeingReadings, SettlementAgeingEqualsStepwiseReading) {
  struct Case {
    QDate asOn;
    bool onlyDue;
    QString branch, party;
  } cases[] = {
      {{2024, 3, 15}, false, {}, {}}, {{2024, 3, 15}, true, {}, {}},    {{2024, 3, 4}, false, {}, {}},
      {{2024, 3, 31}, false, {}, {}}, {{2024, 3, 31}, true, {}, {}},    {{2023, 6, 1}, false, {}, {}},
      {{2024, 3, 15}, false, "B1", {}}, {{2024, 3, 31}, true, "B2", {}}, {{2024, 3, 15}, false, {}, "#A"},
      {{2024, 3, 15}, false, {}, "#C"}, {{2022, 1, 1}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SettlementAgeingOptions o;
    o.asOn = c.asOn;
    o.onlyDue = c.onlyDue;
    o.party = c.party;
    if (!c.branch.isEmpty()) o.branch = {QStringLiteral("masvoucher.brid = ?"), {c.branch}};
    const QStringList quick = Shown(SettlementAgeing(o)), stepwise = Shown(SettlementAgeingStepwise(o));
    EXPECT_EQ(quick, stepwise) << c.asOn.toString(Qt::ISODate).toStdString() << " due " << c.onlyDue << " "
                               << c.branch.toStdString() << " " << c.party.toStdString();
    if (c.asOn == QDate(2024, 3, 15) && c.branch.isEmpty() && c.party.isEmpty()) EXPECT_GE(quick.size(), 5);
  }
}

// Guards the ageing by bills in one query: for receivables and payables and several dates it
// gives each owing party's open bills, balances, ages and phone in the order of reading each
// party's open bills in turn (a party owing nothing on balance, orphan lines and settlements of
// deleted vouchers left out alike).
TEST_F(AgeingReadings, BillAgeingEqualsEachPartyInTurn) {
  for (const char* vtyp : {"AR", "AP"})
    for (const QDate& asOn : {QDate(2024, 3, 15), QDate(2024, 2, 5), QDate(2024, 4, 30), QDate(2022, 1, 1)}) {
      const ReceivableMode mode = ReceivableModeFor(vtyp);
      const QStringList quick = Shown(AgedOpenBills(mode, asOn)), stepwise = Shown(AgedBillsStepwise(mode, asOn));
      EXPECT_EQ(quick, stepwise) << vtyp << " " << asOn.toString(Qt::ISODate).toStdString();
      if (asOn == QDate(2024, 3, 15)) EXPECT_FALSE(quick.isEmpty()) << vtyp;
    }
}

// Guards the statements of all parties read at once: for receivables and payables, dates
// before, within and after the trade, "only due", a branch, all parties or a range of names
// (every party's settlements summed in one pass, or each bill's as it is read), they give each
// party's bills, settled amounts, balances and unadjusted row in the order of reading each party
// in turn; settlements naming the party in other letters count, as the open-bill rule counts them,
// and one naming another party does not.
TEST_F(AgeingReadings, AllStatementsEqualEachPartyInTurn) {
  const long long lower = Bill("#D", "D0", {2023, 12, 20}, 90);  // keyed after D1, dated before it
  Money("#D", {2024, 2, 2}, 40, {{lower, 40}});
  gDb->exsql("update accrp set accid = '#d' where vno2 = ?", {lower});
  // A settlement naming another party than the bill's counts nothing.
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, 30, '#C')",
             {Money("#C", {2024, 2, 3}, 30), lower});
  gDb->exsql("update ldgr set accid = '#b' where accid = '#B' and srno = 1 and vno = "
             "(select vno from masvoucher where billno = 'B2')");
  struct Case {
    const char* vtyp;
    QDate asOn;
    bool onlyDue;
    QString branch;
  } cases[] = {
      {"AR", {2024, 3, 15}, false, {}},   {"AR", {2024, 3, 15}, true, {}},  {"AR", {2024, 3, 4}, false, {}},
      {"AR", {2024, 4, 30}, false, {}},   {"AR", {2022, 1, 1}, false, {}},  {"AR", {2024, 3, 15}, false, "B1"},
      {"AR", {2024, 3, 31}, true, "B2"},  {"AP", {2024, 3, 15}, false, {}}, {"AP", {2024, 4, 30}, false, {}},
  };
  const PartyChoice choices[] = {{PartyRange::All, {}, {}},
                                 {PartyRange::Alphabetical, "A", "Z"},
                                 {PartyRange::Alphabetical, "B", "C"}};
  for (const Case& c : cases)
    for (const PartyChoice& choice : choices) {
      AllStatementsOptions o;
      o.mode = ReceivableModeFor(c.vtyp);
      o.asOn = c.asOn;
      o.today = QDate(2024, 3, 20);
      o.onlyDue = c.onlyDue;
      if (!c.branch.isEmpty()) o.branch = {"(masvoucher.brid = ?)", {c.branch}};
      o.choice = choice;
      const std::string what = std::string(c.vtyp) + " " + c.asOn.toString(Qt::ISODate).toStdString() + " due " +
                               std::to_string(c.onlyDue) + " " + c.branch.toStdString() + " " +
                               choice.fromBound().toStdString() + "-" + choice.toBound().toStdString();
      ASSERT_TRUE(RefillReportRows({ReportRows("tempCurrencyRep")}, [&] { WriteAllStatements(o); })) << what;
      const QStringList written = WrittenStatements();
      EXPECT_EQ(written, StatementsStepwise(o)) << what;
      if (c.asOn == QDate(2024, 3, 15) && !o.mode.payable && !c.onlyDue && c.branch.isEmpty())
        EXPECT_GE(written.size(), choice.toBound() == "C" ? 5 : 12) << what;
    }
}

}  // namespace
