// The rules of the cash and bank books; see cashbook.h.
#include "books/core/cashbook.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"
#include "data/values.h"

QString CashAccountId() { return QStringLiteral("CASHAC"); }

std::vector<std::pair<QString, QString>> BookBanks() {
  // The cash account is excluded through a bound parameter. The id breaks ties between banks that
  // share a name.
  const Recordset rs = gDb->openrset(QStringLiteral("select accid, acname from accmst where grpid = 'BA021' "
                                                    "and accid <> ? order by acname, accid"),
                                     {CashAccountId()});
  std::vector<std::pair<QString, QString>> banks;
  for (int r = 0; r < rs.recordCount(); ++r) banks.emplace_back(rs.at(r, 0).toString(), rs.at(r, 1).toString());
  return banks;
}

BookColumns BookColumnsOf(BookKind kind) {
  // These positions follow BookQuery's select order. The bank book's cheque column sits at 4, so
  // the cash book, which lacks it, moves each later column down by one.
  if (kind == BookKind::Bank) return {1, 2, 3, 4, 5, 6, 7, 8};
  return {1, 2, 3, 0, 4, 5, 6, 7};
}

std::optional<double> BookOpening(const QString& accid, const QDate& from, const BoundSql& branch,
                                  BalanceSource source) {
  BoundSql sql;
  // The kept totals are read only when no branch is chosen, since they cover every branch
  // together.
  if (ReadsKeptTotals(source) && branch.isEmpty()) {
    // The account's kept total and count of lines, less those of the vouchers dated on or
    // after the date (or not dated, which no period holds).
    sql = {QStringLiteral("select LedgerTotals.Lines - later.lines, %1 - later.amount from LedgerTotals cross join ")
               .arg(KeptAmountSql()),
           {}};
    // Later::FromDate removes the lines dated on or after `from`, which leaves exactly the lines
    // before it. If the account has no LedgerTotals row, the query returns no row and the result
    // is none.
    sql.append(AccountLaterLinesSql(accid, from, Later::FromDate))
        .append(QStringLiteral(" later where LedgerTotals.Accid = ?"), {accid});
  } else {
    sql = {QStringLiteral("select count(*), sum(%1) from ldgr cross join masvoucher on masvoucher.vno = ldgr.vno "
                          "where ldgr.Accid = ? and ")
               .arg(LineAmountSql()),
           {accid}};
    // The lines path counts the account's lines dated before `from` that belong to the chosen
    // branches.
    sql.append(BeforeCondition(QStringLiteral("masvoucher.TrnDate"), from)).andWhere(branch);
  }
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  // Column 0 is the line count and column 1 the amount. An account whose earlier lines sum to nil
  // still returns 0.0, because the count is positive.
  if (rs.empty() || rs.at(0, 0).toLongLong() <= 0) return std::nullopt;
  return rs.at(0, 1).toDouble();
}

std::optional<BookOpeningRow> GridOpeningRow(BookKind kind, const std::optional<double>& opening, const QDate& from) {
  if (kind == BookKind::Bank) {
    // The bank grid shows any opening that exists, even 0, undated and split by sign. The cash
    // grid follows the print rule.
    if (!opening) return std::nullopt;
    return BookOpeningRow{QStringLiteral("OPENING BALANCE"), QDate(), *opening, true};
  }
  return PrintOpeningRow(kind, opening, from);
}

std::optional<BookOpeningRow> PrintOpeningRow(BookKind kind, const std::optional<double>& opening, const QDate& from) {
  // The check is to the paisa, so an opening of 0.004 gives no row.
  if (!opening || Paise(*opening) == 0) return std::nullopt;
  return BookOpeningRow{kind == BookKind::Bank ? QStringLiteral("OPENING BALANCE") : QStringLiteral("CASH IN HAND"),
                        from, *opening};
}

BoundSql BookQuery(BookKind kind, const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                   const std::optional<BookOpeningRow>& opening) {
  const bool bank = kind == BookKind::Bank;
  const QString cheque = bank ? QStringLiteral("substr(coalesce(ldgr.ChqNo, ''), 1, 10) as [Cheque No], ") : QString();
  BoundSql query;
  if (opening) {
    // The opening is a receipt, negative when the account was overdrawn; the bank book's grid
    // shows any opening that is not positive under Paid as its size.
    const bool paidSide = opening->splitBySign && opening->amount <= 0;
    // On the bank grid an opening of -250 gives Receipt 0 and Paid 250. Every other opening row
    // keeps -250 under Receipt.
    const double receipt = paidSide ? 0.0 : opening->amount;
    const double paid = paidSide ? -opening->amount : 0.0;
    // The bank book's empty cheque column is a literal rather than a placeholder. The four values
    // bind in order: date, caption, receipt, paid. An invalid date binds as null.
    query.append(QStringLiteral("select ? as [Date], ? as [A/c Name], '' as Particulars, %1? as Receipt, ? as Paid, "
                                "null as Balance, 0 as Vno, 0 as srno union all ")
                     .arg(bank ? QStringLiteral("'' as [Cheque No], ") : QString()),
                 {opening->date.isValid() ? QVariant(opening->date) : QVariant(), opening->caption, receipt, paid});
  }
  // Each row is another account's line: its credit is money received and its debit money paid. The
  // cheque column, when present, comes right after Particulars, matching BookColumnsOf.
  query.append(QStringLiteral("select masvoucher.TrnDate as [Date], accmst.AcName as [A/c Name], "
                              "ldgr.Particulars as Particulars, %1coalesce(ldgr.Camount, 0) as Receipt, "
                              "coalesce(ldgr.Damount, 0) as Paid, null as Balance, ldgr.vno as Vno, ldgr.srno as srno "
                              "from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                              "inner join accmst on accmst.accid = ldgr.Accid where ")
                   .arg(cheque));
  query.append(PeriodCondition(QStringLiteral("masvoucher.TrnDate"), from, to));
  // The vouchers that moved the money account (what the saved views qCashBook and qBankBook
  // list for the cash account and each bank), read from the account's own lines: without the
  // views' "distinct", which would sort every such voucher of every year first.
  query.andWhere({QStringLiteral("masvoucher.vno in (select vno from ldgr where Accid = ?)"), {accid}});
  query.andWhere(branch);
  // This drops the money account's own lines, so only the other side of each voucher is listed.
  query.andWhere({QStringLiteral("ldgr.Accid <> ?"), {accid}});
  // Rounding to two places drops lines whose amount is only a residue below half a paisa.
  query.andWhere({QStringLiteral("round(%1, 2) <> 0").arg(LineAmountSql()), {}});
  // A line without particulars is listed like any other.
  if (bank) query.andWhere({QStringLiteral("substr(coalesce(ldgr.Particulars, ''), 1, 5) <> 'TDS (' collate nocase"), {}});
  return query.append(QStringLiteral(" order by [Date], Vno, [A/c Name], srno"));
}

std::vector<std::pair<int, QString>> BookPictures(BookKind kind) {
  const BookColumns c = BookColumnsOf(kind);
  return {{c.receipt, QStringLiteral("#0.00")}, {c.paid, QStringLiteral("#0.00")}};
}

std::vector<BookBalance> BookBalances(const std::vector<BookLine>& lines, double start) {
  std::vector<BookBalance> balances(lines.size());
  // For example, a start of 100 followed by a receipt of 20.10 gives 12010 paise. A payment of
  // 5.05 after that gives 11505, shown as 115.05.
  long long paise = Paise(start);
  for (size_t i = 0; i < lines.size(); ++i) {
    paise += Paise(lines[i].receipt) - Paise(lines[i].paid);
    balances[i] = {Rupees(paise), lines[i].closesDate};
  }
  return balances;
}

BoundSql DailyBalanceQuery(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch) {
  // This reads the money account's own lines, so its debits are receipts and its credits payments,
  // the reverse of BookQuery's columns. A date with no lines gives no row.
  BoundSql query{QStringLiteral("select masvoucher.TrnDate as [Date], null as Opening, "
                                "sum(coalesce(ldgr.Damount, 0)) as Receipt, sum(coalesce(ldgr.Camount, 0)) as Paid, "
                                "null as Balance from ldgr cross join masvoucher on masvoucher.vno = ldgr.vno "
                                "where ldgr.Accid = ? and "),
                 {accid}};
  query.append(PeriodCondition(QStringLiteral("masvoucher.TrnDate"), from, to)).andWhere(branch);
  return query.append(QStringLiteral(" group by masvoucher.TrnDate order by masvoucher.TrnDate"));
}

std::vector<std::pair<double, double>> DailyBalances(const std::vector<BookLine>& days, double opening) {
  std::vector<std::pair<double, double>> balances;
  balances.reserve(days.size());
  long long paise = Paise(opening);
  for (const BookLine& day : days) {
    const long long open = paise;
    paise += Paise(day.receipt) - Paise(day.paid);
    // Each pair is (opening, closing). An opening of 500 with 200 received and 50 paid gives (500,
    // 650), and the next day opens at 650.
    balances.emplace_back(Rupees(open), Rupees(paise));
  }
  return balances;
}
