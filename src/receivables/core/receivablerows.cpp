// The report rows of the receivable and payable prints; see receivablerows.h.
#include "receivables/core/receivablerows.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"

namespace {
// The first-letter range of an alphabetical run, compared without regard to case.
void AppendRange(BoundSql& sql, const PartyChoice& choice) {
  // Nothing is added for any other range. Both bounds compare the first letter without regard to
  // case.
  if (choice.range != PartyRange::Alphabetical) return;
  sql.append(QStringLiteral(" and substr(a.acname, 1, 1) >= ? collate nocase and substr(a.acname, 1, 1) <= ? collate nocase"),
             {choice.fromBound(), choice.toBound()});
}

// The accounts of the mode's group in the range.
BoundSql GroupInRange(const ReceivableMode& mode, const PartyChoice& choice) {
  // The fragment starts with the group condition, so callers can place it directly after " where
  // ", as both StatementParties and WriteAllStatements do.
  BoundSql sql{QStringLiteral("a.grpid = ?"), {mode.group}};
  AppendRange(sql, choice);
  return sql;
}

PartyInfo PartyFrom(const Recordset& rs) {
  PartyInfo p;
  p.accid = rs.text("accid");
  p.name = rs.text("acname");
  p.phone = rs.text("tlno");
  p.fax = rs.text("faxn");
  // Empty address lines still leave their blanks: "X", an empty line and "Y" give "X  Y".
  p.address = QStringList{rs.text("adr1"), rs.text("adr2"), rs.text("adr3")}.join(QLatin1Char(' '));
  return p;
}

std::vector<PartyInfo> Parties(const BoundSql& sql) {
  std::vector<PartyInfo> parties;
  for (Recordset rs = gDb->openrset(sql.text, sql.params); !rs.eof(); rs.moveNext()) parties.push_back(PartyFrom(rs));
  return parties;
}

// Every party select lists these columns, so PartyFrom finds each name it reads.
const QString kPartyColumns = QStringLiteral("a.accid, a.acname, a.tlno, a.faxn, a.adr1, a.adr2, a.adr3");

// The days a bill has stood since `from` (its date, or its due date for interest); none
// without a date.
int DaysSince(const QDate& from, const QDate& today) { return from.isValid() ? static_cast<int>(from.daysTo(today)) : 0; }
}  // namespace

PartyInfo ReadParty(const QString& accid) {
  const auto parties = Parties({QStringLiteral("select %1 from accmst a where a.accid = ?").arg(kPartyColumns), {accid}});
  // An unknown account yields an empty PartyInfo instead of an error.
  return parties.empty() ? PartyInfo{} : parties.front();
}

QString PrintedBillNo(const QString& billNo) {
  return billNo == u"Receipt" ? QStringLiteral("ZReceipt") : billNo;
}

void WriteStatementRows(const std::vector<OpenBill>& bills, const StatementLabels& labels, const QDate& asOn,
                        bool showInterest, const QDate& today) {
  const ReportRows rows(QStringLiteral("TempRc"));
  rows.clear();
  // With interest, day1 counts from the due date to today and trndate carries the due date.
  // Otherwise day1 is 0 and trndate is the bill date.
  for (const OpenBill& b : bills)
    rows.insert({"billno", "billdate", "amount", "received", "balance", "day1", "trndate"},
                {PrintedBillNo(b.billNo), b.date, b.amount, b.settled, b.balance(),
                 showInterest ? DaysSince(b.dueDate, today) : 0, showInterest ? b.dueDate : b.date});
  // The unadjusted row has an amount of 0 and a negative balance: 500 unadjusted gives received
  // 500 and balance -500.
  if (labels.unadjustedShown)
    rows.insert({"billno", "billdate", "amount", "received", "balance"},
                {QStringLiteral("Receipt"), asOn, 0, labels.unadjusted, -labels.unadjusted});
}

void WriteLetterAddress(const PartyInfo& party) {
  const ReportRows rows(QStringLiteral("TempRc"));
  const BoundSql own = rows.own();
  // The three values of the set clause come first, then the workstation filter's own parameters,
  // matching the order of the placeholders.
  SqlParams params{party.address.left(100), party.phone, QStringLiteral(" ")};
  params.append(own.params);
  gDb->exsql(QStringLiteral("update TempRc set particulars = ?, areaid = ?, areaname = ? where ") + own.text, params);
}

std::vector<PartyInfo> StatementParties(const ReceivableMode& mode, const PartyChoice& choice) {
  BoundSql sql{QStringLiteral("select %1 from accmst a where ").arg(kPartyColumns), {}};
  sql.append(GroupInRange(mode, choice));
  // A party qualifies with at least one ledger line whose voucher exists in masvoucher, whatever
  // its date or side.
  sql.append(QStringLiteral(" and exists (select 1 from ldgr l inner join masvoucher m on m.vno = l.vno "
                            "where l.accid = a.accid) order by a.acname"));
  return Parties(sql);
}

QString LetterAddressBlock(const QString& address) {
  // Area name, state and post code are blank in this report; their places stay.
  return (NoQuote(address) + QStringLiteral("\r") + QStringLiteral("     ")).left(150);
}

void WriteAllStatements(const AllStatementsOptions& o) {
  const ReportRows rows(QStringLiteral("tempCurrencyRep"));
  rows.clear();
  const QString today = ShowDate(o.today);
  // Interest letters also keep only the bills due on or before the as-on date.
  const DueFilter due = (o.onlyDue || o.showInterest) ? DueFilter::OnOrBefore : DueFilter::None;
  // Every party's bills and balance are read at once, then written party by party. A range of
  // names holds a share of the bills, each of which seeks its own settlements.
  const BoundSql parties = GroupInRange(o.mode, o.choice);
  // Either way the settled amount is the same sum per bill and party; only the way the query
  // reaches it differs.
  const SettledSums sums = o.choice.range == PartyRange::All ? SettledSums::OnePass : SettledSums::EachBill;
  const BillsByParty billsOf = OpenBillsByParty(o.mode, parties, {o.asOn, due, {}}, sums);
  const QHash<QString, double> balances = LedgerBalances(o.mode, parties, o.asOn, o.branch);
  const std::vector<OpenBill> noBills;
  // Parties come from StatementParties, not from the bills. A party with ledger lines but no open
  // bills still gets an unadjusted row when its ledger balance is not zero.
  for (const PartyInfo& party : StatementParties(o.mode, o.choice)) {
    const QString name = NoQuote(party.name);
    const QString block = o.letters ? LetterAddressBlock(party.address) : QString();
    // The letter columns are added to every insert, so the bill rows and the unadjusted row carry
    // the same address, phone and fax.
    auto insert = [&](QStringList columns, SqlParams values) {
      if (o.letters) {
        columns << "Text5" << "Text8" << "Text9";
        values << block << party.phone << party.fax;
      }
      rows.insert(columns, values);
    };
    const auto found = billsOf.constFind(party.accid);
    const std::vector<OpenBill>& bills = found != billsOf.cend() ? *found : noBills;
    for (const OpenBill& b : bills) {
      const QDate from = o.showInterest ? b.dueDate : b.date;
      // ID2 and Text6 both carry the phone. Number4 counts from the due date with interest, else
      // from the bill date.
      insert({"Text1", "Text2", "Text3", "Number1", "Number2", "Number3", "Number4", "Text4", "ID2", "Text6", "Text7"},
             {name, ShowDate(b.date), b.billNo, b.amount, b.settled, b.balance(), DaysSince(from, o.today),
              ShowDate(b.dueDate), party.phone, party.phone, party.fax});
    }
    const StatementLabels labels =
        StatementLabelsFor(o.mode, balances.value(party.accid), SumOfBalances(bills));
    if (labels.unadjustedShown)
      insert({"Text1", "Text2", "Text3", "Number1", "Number2", "Number3", "Number4", "Text4", "ID2", "Text6", "Text7"},
             {name, today, QStringLiteral(" "), 0, labels.unadjusted, -labels.unadjusted, 0, today, party.phone, party.phone,
              QStringLiteral(" ")});
  }
}

std::vector<PartyInfo> AgeingParties(const ReceivableMode& mode, const PartyChoice& choice) {
  // Only parties that owe (customers) or are owed (suppliers) on balance, over every line.
  BoundSql sql{QStringLiteral("select %1 from accmst a where a.grpid = ? and a.ro = 0 "
                              "and (select coalesce(round(sum(l.%2) - sum(l.%3), 2), 0) from ldgr l where l.accid = a.accid) > 0")
                   .arg(kPartyColumns, mode.billSide, mode.otherSide),
               {mode.group}};
  AppendRange(sql, choice);
  sql.append(QStringLiteral(" order by a.acname"));
  return Parties(sql);
}

void WriteAllAgeing(const ReceivableMode& mode, const QDate& asOn, const AgeingPeriods& periods,
                    const PartyChoice& choice) {
  const ReportRows rows(QStringLiteral("TempRc"));
  rows.clear();
  for (const PartyInfo& party : AgeingParties(mode, choice)) {
    // Each party's bills are read with no due filter and an empty branch condition.
    for (const OpenBill& b : OpenBills(mode, party.accid, {asOn, DueFilter::None, {}})) {
      double day[5] = {0, 0, 0, 0, 0};
      // AgeBucket gives 0 to a bill under a day old, so that bill is written with its balance but
      // all five day columns at 0. With periods 30, 60, 90 and 120, a bill 45 days old goes in
      // day2 and one 200 days old in day5.
      if (const int bucket = AgeBucket(b.date.daysTo(asOn), periods); bucket > 0) day[bucket - 1] = b.balance();
      rows.insert({"billno", "billdate", "balance", "day1", "day2", "day3", "day4", "day5", "acname", "statename"},
                  {PrintedBillNo(b.billNo), b.date, b.balance(), day[0], day[1], day[2], day[3], day[4],
                   NoQuote(party.name), party.phone});
    }
  }
}
