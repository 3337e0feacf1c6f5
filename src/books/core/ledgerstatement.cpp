// The statement of account's rules; see ledgerstatement.h.
#include "books/core/ledgerstatement.h"

#include <cmath>
#include <cstdio>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"
#include "data/values.h"

namespace {

// The ledger lines of vouchers that exist, with their voucher's date and branch.
const QString kLinesFrom = QStringLiteral(" from ldgr inner join masvoucher on ldgr.vno = masvoucher.vno ");

BoundSql AccountIs(const QStringList& accids) {
  if (accids.size() == 1) return {QStringLiteral("ldgr.Accid = ?"), {accids.front()}};
  BoundSql in{QStringLiteral("ldgr.Accid in ("), {}};
  for (int i = 0; i < accids.size(); ++i) in.append(i ? QStringLiteral(", ?") : QStringLiteral("?"), {accids[i]});
  return in.append(QStringLiteral(")"));
}

// The balance, to the paisa, of the accounts' lines meeting the date condition.
double Balance(const QStringList& accids, const BoundSql& dates, const BoundSql& branch) {
  if (accids.isEmpty()) return 0;
  BoundSql q{QStringLiteral("select round(total(ldgr.Damount) - total(ldgr.Camount), 2)") + kLinesFrom +
                 QStringLiteral("where "),
             {}};
  q.append(AccountIs(accids)).andWhere(dates).andWhere(branch);
  return gDb->scalar(q.text, q.params).toDouble();
}

QString Word(const char* text) { return QString::fromLatin1(text); }

}  // namespace

LedgerKindRules LedgerKindFor(const QString& repType) {
  LedgerKindRules k;
  if (repType == u"GL") {
    k = {true, LedgerKind::General, Word("Statement of Account - "), Word("LEDGER"), Word("ACC"),
         Word("accmst.grpid not in ('BA025', 'BL023', 'BA021')")};
  } else if (repType == u"CL" || repType == u"BL") {
    k = {true, LedgerKind::Customer, Word("Customer Ledger - "), Word("CUSTOMERLEDGER"),
         Word(repType == u"CL" ? "CUST" : "ACC"), Word("accmst.grpid = 'BA025'")};
  } else if (repType == u"SP") {
    k = {true, LedgerKind::Supplier, Word("Supplier Ledger - "), Word("SUPPLIERLEDGER"), Word("SUPP"),
         Word("accmst.grpid = 'BL023'")};
  }
  return k;
}

QString RepTypeOfAccount(const QString& accid) {
  const Recordset rs = gDb->openrset(QStringLiteral("select grpid from accmst where accid = ?"), {accid});
  if (rs.empty()) return {};
  const QString group = rs.text(QStringLiteral("grpid"));
  if (group.compare(u"BA025", Qt::CaseInsensitive) == 0) return QStringLiteral("CL");
  if (group.compare(u"BL023", Qt::CaseInsensitive) == 0) return QStringLiteral("SP");
  return QStringLiteral("GL");
}

std::vector<LedgerAccount> LedgerAccountList(const LedgerKindRules& kind) {
  std::vector<LedgerAccount> accounts;
  if (!kind.known) return accounts;
  const Recordset rs = gDb->openrset(QStringLiteral("select accid, acname from accmst where ") + kind.accountCondition +
                                     QStringLiteral(" order by acname, accid"));
  accounts.reserve(rs.recordCount());
  for (int r = 0; r < rs.recordCount(); ++r)
    accounts.push_back({rs.at(r, 0).toString(), rs.at(r, 1).toString()});
  return accounts;
}

bool LedgerKindHasAccounts(const LedgerKindRules& kind) {
  if (!kind.known) return false;
  QString condition = kind.accountCondition;
  if (kind.kind == LedgerKind::General) condition += QStringLiteral(" and accmst.grpid <> 'BA030'");
  return gDb->scalar(QStringLiteral("select exists (select 1 from accmst where ") + condition + QStringLiteral(")"))
             .toInt() != 0;
}

QString LedgerAccountName(const QString& accid) {
  return gDb->scalar(QStringLiteral("select acname from accmst where accid = ?"), {accid}).toString();
}

namespace {

// " - (the account's lines of the vouchers dated after `to` or not dated)".
BoundSql LaterLinesSql(const QString& accid, const QDate& to) {
  return BoundSql{QStringLiteral(" - (select amount from "), {}}
      .append(AccountLaterLinesSql(accid, to, Later::AfterDate))
      .append(QStringLiteral(")"));
}

}  // namespace

double BalanceBefore(const QString& accid, const QDate& date, const BoundSql& branch) {
  return Balance({accid}, BeforeCondition(QStringLiteral("masvoucher.trndate"), date), branch);
}

double BalanceUpto(const QString& accid, const QDate& date, const BoundSql& branch) {
  return BalanceUpto(accid, date, branch, AccountBalanceSource(branch));
}

double BalanceUpto(const QString& accid, const QDate& date, const BoundSql& branch, BalanceSource source) {
  if (!ReadsKeptTotals(source) || !branch.isEmpty())
    return Balance({accid}, UptoCondition(QStringLiteral("masvoucher.trndate"), date), branch);
  // The account's kept total, less its lines of the vouchers dated after the date. No kept
  // total: no line.
  BoundSql q{QStringLiteral("select round(") + KeptAmountSql()};
  if (source == BalanceSource::KeptTotals) q.append(LaterLinesSql(accid, date));
  q.append(QStringLiteral(", 2) from LedgerTotals where Accid = ?"), {accid});
  return gDb->scalar(q.text, q.params).toDouble();
}

double BalanceBefore(const QStringList& accids, const QDate& date, const BoundSql& branch) {
  return Balance(accids, BeforeCondition(QStringLiteral("masvoucher.trndate"), date), branch);
}

QString ClosingBalanceLabel(double balance) {
  const double shown = AsShown(balance, 2);
  if (shown > 0) return QStringLiteral("Balance:") + Fmt2(shown) + QStringLiteral(" Dr");
  if (shown < 0) return QStringLiteral("Balance:") + Fmt2(-shown) + QStringLiteral(" Cr");
  return QStringLiteral("Balance:0.0 /-");
}

QString RunningBalanceText(double balance) {
  const double shown = AsShown(balance, 2);
  return shown < 0 ? Fmt2(-shown) + QStringLiteral(" CR") : Fmt2(shown);
}

QString LedgerMark(const QString& vtype) {
  const QString upper = vtype.toUpper();
  if (upper == u"SALE") return QStringLiteral("S");
  if (upper == u"PAYMENTS") return QStringLiteral("P");
  return {};
}

namespace {

// "with ... rows as (...)": the statement's rows before their running balance. `rows` holds the
// opening row (k 0, when the opening is not nil) and the period's lines that are not nil to the
// paisa (k 1), each with its date, particulars, voucher type, debit and credit in whole paise
// (dp, cp), the line's voucher, its serial number and masvoucher's number (mvno).
// "with period as (...": the period's lines of the account (of the chosen branches), found from
// the account's index with their voucher ("masvoucher.vno" in the order of the rows keeps
// SQLite on the index that holds the voucher number, never reading a line's row to find it).
BoundSql PeriodLinesSql(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch) {
  BoundSql q{QStringLiteral("with period as (select masvoucher.trndate as trndate, ldgr.Particulars as particulars, "
                            "masvoucher.vtype as vtype, coalesce(ldgr.Damount, 0) as d, coalesce(ldgr.Camount, 0) as c, "
                            "ldgr.vno as vno, ldgr.srno as srno, masvoucher.vno as mvno") +
                 kLinesFrom + QStringLiteral("where ldgr.Accid = ?"),
             {accid}};
  q.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  return q;
}

BoundSql StatementRowsSql(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                          BalanceSource source) {
  BoundSql q = PeriodLinesSql(accid, from, to, branch);
  // The opening in whole paise: the lines before the period; or, read from the kept totals,
  // the account's total less its lines of the period (read once, for the rows too) and of
  // the vouchers after it, which spares reading every earlier line again.
  if (ReadsKeptTotals(source) && branch.isEmpty()) {
    q.append(QStringLiteral("), opening(paise) as (select round((coalesce((select %1 from LedgerTotals "
                            "where Accid = ?), 0) - (select total(d - c) from period)")
                 .arg(KeptAmountSql()),
             {accid});
    if (source == BalanceSource::KeptTotals) q.append(LaterLinesSql(accid, to));
    q.append(QStringLiteral(") * 100))"));
  } else {
    q.append(QStringLiteral("), opening(paise) as (select round((total(ldgr.Damount) - total(ldgr.Camount)) * 100)") +
                 kLinesFrom + QStringLiteral("where ldgr.Accid = ?"),
             {accid});
    q.andWhere(BeforeCondition(QStringLiteral("masvoucher.trndate"), from)).andWhere(branch).append(QStringLiteral(")"));
  }
  // Figures in whole paise, so that the running balance adds up exactly.
  return q.append(QStringLiteral(", rows as (select 0 as k, ? as trndate, 'Opening Balance' as particulars, '' as vtype, "
                                 "case when paise > 0 then paise end as dp, case when paise < 0 then -paise end as cp, "
                                 "0 as vno, 0 as srno, 0 as mvno from opening where paise <> 0 "
                                 "union all select 1, trndate, particulars, vtype, round(d * 100), round(c * 100), vno, srno, "
                                 "mvno from period where round((d - c) * 100) <> 0) "),
                  {from});
}

// The columns kStmtDate .. kStmtCredit of a row of `rows`.
const QString kShownColumns = QStringLiteral(
    "trndate as [Date], particulars as Particulars, "
    "case vtype collate nocase when 'SALE' then 'S' when 'PAYMENTS' then 'P' else '' end as LF, "
    "dp / 100.0 as Debit, cp / 100.0 as Credit");
// The rows in the statement's order: by date, voucher and line, so that a voucher's rows stand
// together.
const QString kStatementOrder = QStringLiteral("k, trndate, mvno, srno");

// A running balance in whole paise as the statement shows it: "250.00", "250.00 CR".
QString BalanceText(long long paise) {
  char text[40];
  const long long size = paise < 0 ? -paise : paise;
  const int n = std::snprintf(text, sizeof text, "%lld.%02lld%s", size / 100, size % 100, paise < 0 ? " CR" : "");
  return QString::fromLatin1(text, n);
}

// SQLite's round() to a whole number (halves away from nil), so that a figure is nil here
// exactly when the statement's query finds it nil.
double SqlRound(double x) { return x >= 0 ? std::trunc(x + 0.5) : -std::trunc(-x + 0.5); }

// The statement's rows (columns kStmtDate .. kStmtLineVno, the balance column still to be
// written) with the opening read from the lines before the period.
Recordset ReadLineStatement(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                            BalanceSource source) {
  BoundSql q = StatementRowsSql(accid, from, to, branch, source);
  q.append(QStringLiteral("select ") + kShownColumns + QStringLiteral(", null as Balance, vno from rows order by ") +
           kStatementOrder);
  return gDb->openrset(q.text, q.params);
}

// The same rows with the opening from the kept total: the period's lines are read once, every
// one of them, after a first row holding the account's kept total less its later lines; the
// opening is that less the period's lines, and the lines nil to the paisa (and a nil opening)
// are left out afterwards. (Taking the period's lines off in the query makes SQLite copy them
// all into a table of its own first.)
Recordset ReadKeptStatement(const QString& accid, const QDate& from, const QDate& to, BalanceSource source) {
  BoundSql q = PeriodLinesSql(accid, from, to, {});
  q.append(QStringLiteral("), rows as (select 0 as k, ? as trndate, 'Opening Balance' as particulars, '' as vtype, "
                          "null as dp, null as cp, 0 as vno, 0 as srno, 0 as mvno, "
                          "coalesce((select %1 from LedgerTotals where Accid = ?), 0)")
               .arg(KeptAmountSql()),
           {from, accid});
  if (source == BalanceSource::KeptTotals) q.append(LaterLinesSql(accid, to));
  q.append(QStringLiteral(" as amount union all select 1, trndate, particulars, vtype, round(d * 100), round(c * 100), "
                          "vno, srno, mvno, d - c from period) select ") +
           kShownColumns + QStringLiteral(", amount as Balance, vno from rows order by ") + kStatementOrder);
  Recordset rs = gDb->openrset(q.text, q.params);
  if (rs.empty()) return rs;
  const int amount = kStmtBalance - 1;
  double lines = 0;
  bool nilLine = false;
  for (int r = 1; r < rs.recordCount(); ++r) {
    const double line = rs.at(r, amount).toDouble();
    lines += line;
    nilLine = nilLine || SqlRound(line * 100) == 0;
  }
  const auto opening = static_cast<long long>(SqlRound((rs.at(0, amount).toDouble() - lines) * 100));
  rs.setPosition(0);
  if (opening > 0) rs.setValue(kStmtDebit - 1, static_cast<double>(opening) / 100.0);
  if (opening < 0) rs.setValue(kStmtCredit - 1, static_cast<double>(-opening) / 100.0);
  if (opening == 0 || nilLine)
    rs = rs.filtered([&](const Recordset& all, int row) {
      return row == 0 ? opening != 0 : SqlRound(all.at(row, amount).toDouble() * 100) != 0;
    });
  return rs;
}

}  // namespace

BoundSql StatementQuery(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                        BalanceSource source) {
  // The running balance runs in the rows' order, and they come out in that order without
  // being sorted again.
  BoundSql q = StatementRowsSql(accid, from, to, branch, source);
  q.append(QStringLiteral("select ") + kShownColumns +
           QStringLiteral(", printf('%d.%02d', abs(sum(coalesce(dp, 0) - coalesce(cp, 0)) over running) / 100, "
                          "abs(sum(coalesce(dp, 0) - coalesce(cp, 0)) over running) % 100) || "
                          "case when sum(coalesce(dp, 0) - coalesce(cp, 0)) over running < 0 then ' CR' else '' end "
                          "as Balance, vno, vtype, ? as accid, trndate as vdate, 1 as one, mvno from rows "
                          "window running as (order by ") +
               kStatementOrder + QStringLiteral(" rows unbounded preceding) order by ") + kStatementOrder,
           {accid});
  return q;
}

Recordset ReadStatement(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                        BalanceSource source) {
  Recordset rs = ReadsKeptTotals(source) && branch.isEmpty() ? ReadKeptStatement(accid, from, to, source)
                                                             : ReadLineStatement(accid, from, to, branch, source);
  // The running balance, in whole paise, from the opening row's figure and each line's debit
  // and credit as shown.
  long long running = 0;
  const auto paise = [&](int row, int column) {
    const QVariant figure = rs.at(row, column);
    return figure.isNull() ? 0LL : std::llround(figure.toDouble() * 100);
  };
  for (int r = 0; r < rs.recordCount(); ++r) {
    rs.setPosition(r);
    running += paise(r, kStmtDebit - 1) - paise(r, kStmtCredit - 1);
    rs.setValue(kStmtBalance - 1, BalanceText(running));
  }
  rs.moveFirst();
  return rs;
}

std::vector<std::pair<int, QString>> StatementPictures() {
  return {{kStmtDebit, QStringLiteral("#0.00")}, {kStmtCredit, QStringLiteral("#0.00")}};
}

QStringList SummaryCaptions(LedgerKind kind) {
  switch (kind) {
    case LedgerKind::Customer: return {QStringLiteral("Sale"), QStringLiteral("Receipt")};
    case LedgerKind::Supplier: return {QStringLiteral("Purchase"), QStringLiteral("Paid")};
    case LedgerKind::General: break;
  }
  return {QStringLiteral("Debit"), QStringLiteral("Credit")};
}

BoundSql MonthlySummaryQuery(LedgerKind kind, const QString& accid, const QDate& from, const QDate& to,
                             const BoundSql& branch) {
  const QStringList captions = SummaryCaptions(kind);
  // A supplier's credits (purchases) stand before its debits (payments).
  const bool creditsFirst = kind == LedgerKind::Supplier;
  const QString first = creditsFirst ? QStringLiteral("c") : QStringLiteral("d");
  const QString second = creditsFirst ? QStringLiteral("d") : QStringLiteral("c");
  BoundSql q{QStringLiteral(
                 "select case substr(ym, 6, 2) when '01' then 'January' when '02' then 'February' "
                 "when '03' then 'March' when '04' then 'April' when '05' then 'May' when '06' then 'June' "
                 "when '07' then 'July' when '08' then 'August' when '09' then 'September' "
                 "when '10' then 'October' when '11' then 'November' else 'December' end || ' ' || "
                 "substr(ym, 1, 4) as Month, nullif(round(%1, 2), 0) as [%3], nullif(round(%2, 2), 0) as [%4], "
                 "cast(substr(ym, 6, 2) as integer) as date1 from (select substr(masvoucher.trndate, 1, 7) as ym, "
                 "total(ldgr.Damount) as d, total(ldgr.Camount) as c")
                 .arg(first, second, captions[0], captions[1]) +
                 kLinesFrom + QStringLiteral("where ldgr.Accid = ?"),
             {accid}};
  q.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  return q.append(QStringLiteral(" group by ym) order by ym"));
}

std::vector<std::pair<int, QString>> SummaryPictures() {
  return {{kSumFirst, QStringLiteral("#0.00")}, {kSumSecond, QStringLiteral("#0.00")}};
}

BoundSql VoucherItemsQuery(long long vno) {
  return {QStringLiteral("select Products.prodname as Product, Qty, Rate, qty * rate as Amount from invstk "
                         "inner join products on invstk.prodid = products.prodid where vno = ? order by invstk.srno"),
          {vno}};
}

std::vector<std::pair<int, QString>> VoucherItemPictures() { return {{kItemAmount, QStringLiteral("0.00")}}; }
