// The rows and formulas of the statements' prints; see ledgerprint.h.
#include "books/core/ledgerprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"

namespace {

// Only lines whose voucher exists in masvoucher; every use appends "where" and the account test
// straight after it.
const QString kLinesFrom = QStringLiteral(" from ldgr inner join masvoucher on ldgr.vno = masvoucher.vno ");

// An account's address: its address lines that are not blank, trimmed, joined by ", ".
QString AddressSql(const QString& table) {
  QString parts;
  for (const char* line : {"adr1", "adr2", "adr3"}) {
    const QString column = table + QLatin1Char('.') + QString::fromLatin1(line);
    parts += QStringLiteral("case when trim(ifnull(%1, '')) <> '' then ', ' || trim(%1) else '' end || ").arg(column);
  }
  // Each non-blank line adds ", " and its trimmed text, and substr from the third character drops
  // the first separator. For example, "12 Main St", a blank line and " Pune " give ", 12 Main St,
  // Pune", which becomes "12 Main St, Pune"; three blank lines give ''. The closing '' ends the
  // last ||.
  return QStringLiteral("substr(") + parts + QStringLiteral("'', 3)");
}

// A running balance as a statement shows it: "250.00", or "250.00 CR" for a credit.
QString BalanceTextSql(const QString& balance) {
  // QString::arg puts the balance expression in twice, so a window expression passed here is
  // written twice, and its bound values are needed twice.
  return QStringLiteral("fmt(abs(%1), '0.00') || case when %1 < 0 then ' CR' else '' end").arg(balance);
}

// A text inside a selection formula: between apostrophes, an apostrophe doubled.
QString SelectionText(QString text) {
  // The text is taken by value and changed in place: O'Neil becomes 'O''Neil'.
  return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A figure as the printed statement's text: up to fifteen significant digits, with a
// leading blank when it is not negative so that signed and unsigned figures line up.
QString StrText(double value) {
  // Format 'g' with precision 15 drops trailing zeros, so 5 gives " 5", 12.5 gives " 12.5" and -3
  // gives "-3".
  const QString digits = QString::number(value, 'g', 15);
  return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString InList(int count) {
  QString marks;
  // A count of 3 gives "?, ?, ?", and a count of 0 gives an empty text; Params binds the values in
  // the same order.
  for (int i = 0; i < count; ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
  return marks;
}

SqlParams Params(const QStringList& values) {
  SqlParams params;
  for (const QString& v : values) params << v;
  return params;
}

}  // namespace

// --- One statement ---------------------------------------------------------------------------

void FillStatementRows(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                       bool itemLines) {
  const ReportRows rows(QStringLiteral("TempRc"));
  // Cleared before the fill, so nothing of an earlier fill of these rows remains.
  rows.clear();
  const BoundSql statement = StatementQuery(accid, from, to, branch);
  // Maps the statement's columns by position. vdate goes to BillDate and LF to StateName; Debit
  // and Credit (0 where null) go to Day1 and Day2. Balance goes to AreaName, one (always 1) to
  // Amount, and masvoucher's number mvno to Vno, which is 0 on the opening row.
  rows.insertSelect({QStringLiteral("BillDate"), QStringLiteral("Particulars"), QStringLiteral("StateName"),
                     QStringLiteral("Day1"), QStringLiteral("Day2"), QStringLiteral("AreaName"), QStringLiteral("Amount"),
                     QStringLiteral("Vno")},
                    {QStringLiteral("vdate, Particulars, LF, coalesce(Debit, 0), coalesce(Credit, 0), Balance, one, mvno"),
                     {}},
                    {QStringLiteral(" from (") + statement.text + QStringLiteral(")"), statement.params});
  // Item lines are added before the address is written, so the update that follows reaches them
  // too.
  if (itemLines) AddItemLines();
  const BoundSql own = rows.own();
  // Values bind in the order of the placeholders: accid for the address, then own's values, then
  // accid again for the exists test. That test leaves acname as it was when the account is not in
  // accmst.
  gDb->exsql(QStringLiteral("update TempRc set acname = (select ") + AddressSql(QStringLiteral("accmst")) +
                 QStringLiteral(" from accmst where accid = ?) where ") + own.text +
                 QStringLiteral(" and exists (select 1 from accmst where accid = ?)"),
             SqlParams{accid} + own.params + SqlParams{accid});
}

StatementHead ReadStatementHead(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch) {
  const BoundSql statement = StatementQuery(accid, from, to, branch);
  // The first row in the statement's order, in which the opening row (k 0) comes before every
  // line.
  const Recordset first =
      gDb->openrset(QStringLiteral("select * from (") + statement.text + QStringLiteral(") limit 1"), statement.params);
  StatementHead head;
  // With no rows, hasRows stays false and the formulas carry only the opening text.
  if (first.empty()) return head;
  head.hasRows = true;
  head.date = DateFromSql(first.at(0, kStmtDate - 1));
  // The row counts as the opening only when its particulars read "Opening Balance" and its voucher
  // number is also 0. The column constants count from 1, while at() counts from 0.
  head.openingRow = first.text(QStringLiteral("Particulars")) == u"Opening Balance" &&
                    first.at(0, kStmtVno - 1).toLongLong() == 0;
  head.debit = first.number(QStringLiteral("Debit"));
  head.credit = first.number(QStringLiteral("Credit"));
  head.balance = first.text(QStringLiteral("Balance"));
  return head;
}

QStringList StatementFormulas(const StatementHead& head) {
  QStringList formulas{QStringLiteral("openbaltext='Opening Balance '")};
  if (!head.hasRows) return formulas;
  formulas << QStringLiteral("opendate='") + ShowDate(head.date) + QLatin1Char('\'');
  if (head.openingRow) {
    // openbal and openbal1 both take the debit; openbal2 is set only here, and is not set to 0
    // when there is no opening row.
    formulas << QStringLiteral("openbal=") + NumberText(head.debit) << QStringLiteral("openbal1=") + NumberText(head.debit)
             << QStringLiteral("openbal2=") + NumberText(head.credit)
             << QStringLiteral("openbalance='") + head.balance + QLatin1Char('\'');
  } else {
    formulas << QStringLiteral("openbal=0") << QStringLiteral("openbal1=0") << QStringLiteral("openbalance=0");
  }
  return formulas;
}

QString StatementCaption(const QString& accountName) {
  return QStringLiteral("Statement of Account - ") + accountName.trimmed();
}

QString StatementPeriod(const QDate& from, const QDate& to) {
  return QStringLiteral("From ") + ShowDate(from) + QStringLiteral(" To ") + ShowDate(to);
}

// --- Item lines ----------------------------------------------------------------------------------

void AddItemLines() {
  const ReportRows rows(QStringLiteral("TempRc"));
  const BoundSql own = rows.own();
  // Vouchers are taken distinct, and only from statement rows (Amount 1) with a nonzero voucher
  // number. So the opening row and earlier item lines add nothing, and a voucher with several
  // statement rows gets its items once. The items are sorted by voucher and serial number, so each
  // voucher's items are inserted in order.
  const Recordset items = gDb->openrset(
      QStringLiteral("select invstk.vno, products.prodname, invstk.qty, invstk.rate from invstk "
                     "inner join products on invstk.prodid = products.prodid "
                     "where invstk.vno in (select distinct vno from TempRc where ") +
          own.text + QStringLiteral(" and amount = 1 and vno <> 0) order by invstk.vno, invstk.srno"),
      own.params);
  // The loop stops early once gErrFlag is set.
  for (int r = 0; r < items.recordCount() && !gErrFlag; ++r)
    rows.insert({QStringLiteral("Vno"), QStringLiteral("Amount"), QStringLiteral("Particulars")},
                {items.at(r, 0), 0,
                 ItemLineText(items.at(r, 1).toString(), items.at(r, 2).toDouble(), items.at(r, 3).toDouble())});
}

QString ItemLineText(const QString& product, double qty, double rate) {
  // The amount is worked out here in double: "Nut", -2, 10 gives "Nut -2 *  10 = -20".
  return product + QLatin1Char(' ') + StrText(qty) + QStringLiteral(" * ") + StrText(rate) + QStringLiteral(" = ") +
         StrText(qty * rate);
}

QString ItemLinesSelection() {
  // Picks the item rows (Amount 0) of this workstation whose Vno equals the parent row's, passed
  // in as the parameter Pm-TempRc.vno. SelectionText quotes the workstation name.
  return QStringLiteral("{tempRc.Amount}=0 and {tempRc.Partname}=") + SelectionText(gMachine) +
         QStringLiteral(" And {tempRc.Vno} = {?Pm-TempRc.vno}");
}

// --- Every statement of a kind -------------------------------------------------------------------

void FillAllStatements(const LedgerKindRules& kind, const QDate& from, const QDate& to, const BoundSql& branch,
                       bool itemLines) {
  const ReportRows rows(QStringLiteral("TempRc"));
  // Cleared before the kind is checked, so an unknown kind leaves no rows at all.
  rows.clear();
  if (!kind.known) return;
  // The accounts of the kind that have any ledger line and a group of the chart; their
  // openings; and the lines of the period with each account's running balance.
  BoundSql with{QStringLiteral("with accounts as (select accmst.accid as accid, accmst.acname as acname, ") +
                    AddressSql(QStringLiteral("accmst")) +
                    QStringLiteral(" as address from accmst where ") + kind.accountCondition +
                    QStringLiteral(" and exists (select 1 from ldgr where ldgr.Accid = accmst.accid) "
                                   "and accmst.grpid in (select grpid from grpmst)), "
                                   "opening as (select ldgr.Accid as accid, round(total(ldgr.Damount) - "
                                   "total(ldgr.Camount), 2) as amount") +
                    kLinesFrom + QStringLiteral("where ldgr.Accid in (select accid from accounts)"),
                {}};
  // The opening's date and branch conditions have to be appended here, before the next table's
  // text, because the with clause is a single text built in order.
  with.andWhere(BeforeCondition(QStringLiteral("masvoucher.trndate"), from)).andWhere(branch);
  with.append(QStringLiteral(" group by ldgr.Accid), period as (select ldgr.Accid as accid, masvoucher.trndate as "
                             "trndate, ldgr.Particulars as particulars, round(coalesce(ldgr.Damount, 0), 2) as debit, "
                             "round(coalesce(ldgr.Camount, 0), 2) as credit, ldgr.vno as vno, ldgr.srno as srno") +
              kLinesFrom + QStringLiteral("where ldgr.Accid in (select accid from accounts)"));
  with.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  // Leaves the with clause open for the select that each insert appends; both inserts reuse its
  // text and its values.
  with.append(QStringLiteral(") "));

  // Each account's running balance starts from its opening and adds debit less credit line by line
  // within that account, in date, voucher and serial order. For example, an opening of 1000, then
  // a debit of 200 and a credit of 500, gives 1200.00 and 700.00; a balance below nil reads as CR.
  // Rows are sorted by name and then id, so two accounts of one name stay apart.
  const QStringList columns{QStringLiteral("BillDate"), QStringLiteral("Particulars"), QStringLiteral("accid"),
                            QStringLiteral("Day1"),     QStringLiteral("Day2"),        QStringLiteral("Day3"),
                            QStringLiteral("Acname"),   QStringLiteral("Amount"),      QStringLiteral("Vno"),
                            QStringLiteral("address"),  QStringLiteral("AreaName"),    QStringLiteral("billno"),
                            QStringLiteral("name")};
  // Each line of the period.
  rows.insertSelect(
      columns,
      {QStringLiteral("trndate, particulars, accid, debit, credit, day3, acname, 1, vno, address, ") +
           BalanceTextSql(QStringLiteral("balance")) + QStringLiteral(", accid, ") + BalanceTextSql(QStringLiteral("day3")),
       {}},
      {QStringLiteral(" from (") + with.text +
           QStringLiteral("select p.*, a.acname, a.address, coalesce(o.amount, 0) as day3, round(coalesce(o.amount, 0) "
                          "+ sum(p.debit - p.credit) over (partition by p.accid order by p.trndate, p.vno, p.srno "
                          "rows unbounded preceding), 2) as balance from period p inner join accounts a on a.accid = "
                          "p.accid left join opening o on o.accid = p.accid) order by acname, accid, trndate, vno, srno"),
       with.params});
  // One row for each account without a line in the period, carrying its opening.
  rows.insertSelect(
      {QStringLiteral("BillDate"), QStringLiteral("Day3"), QStringLiteral("Acname"), QStringLiteral("Amount"),
       QStringLiteral("address"), QStringLiteral("AreaName"), QStringLiteral("billno"), QStringLiteral("name")},
      {QStringLiteral("?, day3, acname, 1, address, ") + BalanceTextSql(QStringLiteral("day3")) +
           QStringLiteral(", accid, ") + BalanceTextSql(QStringLiteral("day3")),
       {from}},
      {QStringLiteral(" from (") + with.text +
           QStringLiteral("select a.*, coalesce(o.amount, 0) as day3 from accounts a left join opening o on o.accid = "
                          "a.accid where a.accid not in (select accid from period)) order by acname, accid"),
       with.params});
  // Item lines are added after both inserts, so they cover the vouchers of every account's lines.
  if (itemLines) AddItemLines();
}

QString AllLedgerSelectionTail(const PartyChoice& choice) {
  // The tail starts with an apostrophe that closes the workstation text the caller opened. A run
  // that is not alphabetical keeps every statement row.
  QString tail = QStringLiteral("' and {TempRc.Amount}=1");
  if (choice.range != PartyRange::Alphabetical) return tail;
  // Every name from the first bound up to the last name that begins with the second bound
  // ("A" to "Z" takes in "Zenith Traders"): below the second bound followed by the highest
  // character there is.
  return tail + QStringLiteral(" and {temprc.acname}>=") + SelectionText(choice.fromBound()) +
         QStringLiteral(" and {temprc.acname}<") + SelectionText(choice.toBound() + QString::fromUcs4(U"\U0010FFFF"));
}

// --- The combined ledger ---------------------------------------------------------------------------

CombinedParties CombineParties(const std::vector<std::pair<QString, QString>>& tickedIdsAndNames) {
  CombinedParties parties;
  // Only the first name is used; an empty list gives no ids and an empty title.
  for (const auto& [id, name] : tickedIdsAndNames) parties.ids << id;
  if (!tickedIdsAndNames.empty()) parties.title = tickedIdsAndNames.front().second + QStringLiteral(" and All");
  return parties;
}

void FillCombinedLedger(const CombinedParties& parties, const QDate& from, const QDate& to, const BoundSql& branch) {
  const ReportRows rows(QStringLiteral("TempRc"));
  rows.clear();
  // Cleared first, so an empty id list leaves no rows.
  if (parties.ids.isEmpty()) return;
  // One opening for all the parties together: the sum of their lines before the period, to the
  // paisa.
  const double opening = BalanceBefore(parties.ids, from, branch);
  BoundSql lines{QStringLiteral(" from (select masvoucher.trndate as trndate, ldgr.Particulars as particulars, "
                                "ldgr.Accid as accid, round(coalesce(ldgr.Damount, 0), 2) as debit, "
                                "round(coalesce(ldgr.Camount, 0), 2) as credit, ldgr.vno as vno, ldgr.srno as srno") +
                     kLinesFrom + QStringLiteral("where ldgr.Accid in (") + InList(parties.ids.size()) +
                     QStringLiteral(")"),
                 Params(parties.ids)};
  lines.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  lines.append(QStringLiteral(") order by trndate, vno, srno"));
  // The running balance runs over every party's lines as one statement, with no partition by
  // account. The opening is bound four times: for Day3, twice inside the expression that
  // BalanceTextSql writes twice, and as the text of name. The title goes to Acname. An opening of
  // 300 and a credit of 500 give 200.00 CR.
  rows.insertSelect({QStringLiteral("BillDate"), QStringLiteral("Particulars"), QStringLiteral("accid"),
                     QStringLiteral("Day1"), QStringLiteral("Day2"), QStringLiteral("Day3"), QStringLiteral("Acname"),
                     QStringLiteral("Amount"), QStringLiteral("Vno"), QStringLiteral("AreaName"), QStringLiteral("name")},
                    {QStringLiteral("trndate, particulars, accid, debit, credit, ?, ?, 1, vno, ") +
                         BalanceTextSql(QStringLiteral("round(? + sum(debit - credit) over (order by trndate, vno, "
                                                       "srno rows unbounded preceding), 2)")) +
                         QStringLiteral(", ?"),
                     {opening, parties.title, opening, opening, RunningBalanceText(opening)}},
                    lines);
  const BoundSql own = rows.own();
  // Counts own rows, which the clear above leaves to this fill alone; with none, one row carries
  // the opening on the period's first day.
  if (gDb->scalar(QStringLiteral("select count(*) from TempRc where ") + own.text, own.params).toInt() == 0)
    rows.insert({QStringLiteral("BillDate"), QStringLiteral("Day3"), QStringLiteral("Acname"), QStringLiteral("Amount"),
                 QStringLiteral("AreaName"), QStringLiteral("name")},
                {from, opening, parties.title, 1, RunningBalanceText(opening), RunningBalanceText(opening)});
}
