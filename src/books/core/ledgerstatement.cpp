// The statement of account's rules; see ledgerstatement.h.
#include "books/core/ledgerstatement.h"

#include "data/dclass.h"
#include "data/globals.h"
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

double BalanceBefore(const QString& accid, const QDate& date, const BoundSql& branch) {
  return Balance({accid}, BeforeCondition(QStringLiteral("masvoucher.trndate"), date), branch);
}

double BalanceUpto(const QString& accid, const QDate& date, const BoundSql& branch) {
  return Balance({accid}, UptoCondition(QStringLiteral("masvoucher.trndate"), date), branch);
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

BoundSql StatementQuery(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch) {
  // The opening balance; the period's lines with their figures to the paisa; the running
  // balance from the opening by date, voucher and line, so that a voucher's rows stand
  // together; then the opening row (when there is an opening) and the lines, as shown.
  BoundSql q{QStringLiteral("with opening(amount) as (select round(total(ldgr.Damount) - total(ldgr.Camount), 2)") +
                 kLinesFrom + QStringLiteral("where ldgr.Accid = ?"),
             {accid}};
  q.andWhere(BeforeCondition(QStringLiteral("masvoucher.trndate"), from)).andWhere(branch);
  q.append(QStringLiteral("), period as (select masvoucher.trndate as trndate, ldgr.Particulars as particulars, "
                          "masvoucher.vtype as vtype, round(coalesce(ldgr.Damount, 0), 2) as debit, "
                          "round(coalesce(ldgr.Camount, 0), 2) as credit, ldgr.vno as vno, ldgr.srno as srno, "
                          "masvoucher.vno as mvno") +
               kLinesFrom + QStringLiteral("where ldgr.Accid = ?"),
           {accid});
  q.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  q.append(QStringLiteral(
      " and round(coalesce(ldgr.Damount, 0) - coalesce(ldgr.Camount, 0), 2) <> 0), "
      "lines as (select *, round((select amount from opening) + sum(debit - credit) over "
      "(order by trndate, vno, srno rows unbounded preceding), 2) as balance from period), "
      "stmt as (select 0 as k0, '' as k1, 0 as k2, 0 as k3, ? as day, 'Opening Balance' as particulars, "
      "'' as lf, case when amount > 0 then amount end as debit, case when amount < 0 then -amount end as credit, "
      "amount as balance, 0 as vno, '' as vtype, ? as accid, ? as vdate, 0 as mvno from opening where amount <> 0 "
      "union all select 1, trndate, vno, srno, trndate, particulars, "
      "case upper(vtype) when 'SALE' then 'S' when 'PAYMENTS' then 'P' else '' end, debit, credit, balance, vno, "
      "vtype, ?, trndate, mvno from lines) "
      "select day as [Date], particulars as Particulars, lf as LF, debit as Debit, credit as Credit, "
      "fmt(abs(balance), '0.00') || case when balance < 0 then ' CR' else '' end as Balance, "
      "vno, vtype, accid, vdate, 1 as one, mvno from stmt order by k0, k1, k2, k3"),
           {from, accid, from, accid});
  return q;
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
