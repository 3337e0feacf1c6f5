// The trading and profit and loss account's rules; see tradingaccount.h.
#include "books/core/tradingaccount.h"

#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "ui/core/reportrows.h"

namespace {

const QStringList& TradingGroups() {
  static const QStringList groups{QStringLiteral("TE01"), QStringLiteral("TE02"), QStringLiteral("TI01"),
                                  QStringLiteral("TE03"), QStringLiteral("PE01"), QStringLiteral("PI01")};
  return groups;
}

// The balances of the accounts of `groups` with lines dated up to `to` (of the chosen
// branches) with their group ("b", "grpmst", and with `names` "accmst"): only accounts of a
// group that exists count.
BoundSql GroupAccountLines(const QStringList& groups, const QDate& to, const BoundSql& branch, BalanceSource source,
                           bool names = false) {
  BoundSql sql{QStringLiteral("from ("), {}};
  sql.append(AccountBalancesSql({QDate(), to, branch}, groups, source));
  sql.append(QStringLiteral(") b inner join grpmst on grpmst.grpid = b.grpid "));
  return names ? sql.append(QStringLiteral("inner join accmst on accmst.accid = b.accid ")) : sql;
}

// The six groups' balances, as texts by group id in capitals; `onlyWhenNothingLater` reads
// nothing when a voucher lies after `to`.
std::map<QString, GroupBalanceTexts> ReadGroupBalances(const QDate& to, const BoundSql& branch, BalanceSource source,
                                                       bool onlyWhenNothingLater) {
  BoundSql sql{QStringLiteral("select b.grpid as grp, round(sum(b.balance), 2) as balance, sum(b.lines) as lines "), {}};
  sql.append(GroupAccountLines(TradingGroups(), to, branch, source));
  if (onlyWhenNothingLater)
    sql.append(QStringLiteral("where not exists (select 1 from masvoucher where ")).append(VouchersOutside({QDate(), to, {}})).append(QStringLiteral(") "));
  sql.append(QStringLiteral("group by b.grpid"));
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  std::map<QString, GroupBalanceTexts> balances;
  for (int r = 0; r < rs.recordCount(); ++r) {
    if (rs.at(r, 2).toLongLong() <= 0) continue;  // no line up to the date: no figures
    const double balance = rs.at(r, 1).toDouble();
    balances[rs.at(r, 0).toString().toUpper()] = {Fmt2(balance > 0 ? balance : 0.0), Fmt2(balance < 0 ? -balance : 0.0)};
  }
  return balances;
}

// A computed figure as shown: nothing for 0, else "0.00".
QString Shown(long long paise) { return paise == 0 ? QString() : Fmt2(Rupees(paise)); }

// A row's figure in paise. A figure as the rows write it ("1234.50", "-12.5", "") is read
// exactly as it stands; any other text as its leading number, to the paisa.
long long RowPaise(const QString& text) {
  long long paise = 0;
  int decimals = -1;
  bool negative = false, digits = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= u'0' && c <= u'9' && decimals < 2 && paise < 1000000000000000LL) {
      paise = paise * 10 + (c - u'0');
      digits = true;
      if (decimals >= 0) ++decimals;
    } else if (c == u'.' && decimals < 0) {
      decimals = 0;
    } else if (c == u'-' && i == 0) {
      negative = true;
    } else {
      return Paise(RowFigure(text));
    }
  }
  if (!digits) return text.isEmpty() ? 0 : Paise(RowFigure(text));
  for (int d = std::max(decimals, 0); d < 2; ++d) paise *= 10;
  return negative ? -paise : paise;
}

struct Sums {
  long long expenditure = 0, income = 0;
};

// The rows as they are built, each row's figures read back from its texts once.
class RowList {
 public:
  RowList() {
    rows_.reserve(kTradingRowCount);
    figures_.reserve(kTradingRowCount);
  }
  void add(TradingRow row) {
    figures_.push_back({RowPaise(row.expenditure), RowPaise(row.income)});
    rows_.push_back(std::move(row));
  }
  const TradingRow& operator[](int i) const { return rows_[i]; }
  // The sums of the rows first..last.
  Sums sum(int first, int last) const {
    Sums sums;
    for (int i = first; i <= last && i < static_cast<int>(figures_.size()); ++i) {
      sums.expenditure += figures_[i].expenditure;
      sums.income += figures_[i].income;
    }
    return sums;
  }
  std::vector<TradingRow> take() { return std::move(rows_); }

 private:
  std::vector<TradingRow> rows_;
  std::vector<Sums> figures_;
};

// The result row of a difference: a positive one is a profit shown under "Expenditure", a
// negative or nil one a loss shown under "Income".
TradingRow ResultRow(long long difference, const QString& profit, const QString& loss) {
  TradingRow row{difference > 0 ? profit : loss, {}, {}, {}};
  if (difference < 0) row.income = Shown(-difference);
  else row.expenditure = Shown(difference);
  return row;
}

TradingRow GroupRow(const QString& caption, const QString& group, const QString& tag,
                    const std::function<GroupBalanceTexts(const QString&)>& balanceOf) {
  const GroupBalanceTexts b = balanceOf(group);
  return {caption, tag, b.expense, b.income};
}

const ReportRows& TempRc() {
  static const ReportRows rows(QStringLiteral("TempRc"));
  return rows;
}

void InsertRow(const QString& accid, const TradingRow& row) {
  TempRc().insert({QStringLiteral("Accid"), QStringLiteral("AcName"), QStringLiteral("Amount"), QStringLiteral("Received")},
                  {accid, row.caption, RowFigure(row.expenditure), RowFigure(row.income)});
}

// The accounts of one group, each with its debit and credit balance; one row of the caption
// when the group has no account with lines.
void FillGroupAccounts(const QString& group, const QString& caption, const QDate& to, const BoundSql& branch,
                       BalanceSource source) {
  BoundSql sql{QStringLiteral("select accmst.AcName as name, round(sum(b.balance), 2) as balance "), {}};
  sql.append(GroupAccountLines({group}, to, branch, source, true))
      .append(QStringLiteral("group by accmst.AcName having sum(b.lines) > 0 order by accmst.AcName"));
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  if (rs.empty()) {
    InsertRow(group, {caption, group, {}, {}});
    return;
  }
  for (int r = 0; r < rs.recordCount(); ++r) {
    const double balance = Val(rs.at(r, QStringLiteral("balance")));
    TempRc().insert({QStringLiteral("Accid"), QStringLiteral("AcName"), QStringLiteral("Amount"), QStringLiteral("Received")},
                    {group, rs.at(r, QStringLiteral("name")), balance > 0 ? balance : 0.0, balance < 0 ? -balance : 0.0});
  }
}

void MarkSection(int vno, bool onlyUnmarked) {
  const BoundSql own = TempRc().own();
  gDb->exsql(QStringLiteral("update TempRc set Vno = ? where ") + own.text +
                 (onlyUnmarked ? QStringLiteral(" and coalesce(Vno, 0) = 0") : QString()),
             SqlParams{vno} + own.params);
}

}  // namespace

double RowFigure(const QString& text) { return text.trimmed().isEmpty() ? 0.0 : Val(text); }

std::map<QString, GroupBalanceTexts> TradingGroupBalances(const QDate& to, const BoundSql& branch, BalanceSource source) {
  return ReadGroupBalances(to, branch, source, false);
}

std::vector<TradingRow> TradingRows(const std::function<GroupBalanceTexts(const QString&)>& balanceOf,
                                    double closingStock) {
  RowList rows;
  rows.add(GroupRow(QStringLiteral("Opening Stock"), QStringLiteral("TE01"), {}, balanceOf));
  rows.add(GroupRow(QStringLiteral("Purchases A/c"), QStringLiteral("TE02"), QStringLiteral("TE02"), balanceOf));
  rows.add(GroupRow(QStringLiteral("Sales A/c"), QStringLiteral("TI01"), QStringLiteral("TI01"), balanceOf));
  rows.add({QStringLiteral("Closing Stock"), {}, {}, Shown(Paise(closingStock))});
  rows.add(GroupRow(QStringLiteral("Expenditure Direct"), QStringLiteral("TE03"), QStringLiteral("TE03"), balanceOf));

  const Sums trading = rows.sum(kOpeningStock, kDirectExpenses);
  rows.add(ResultRow(trading.income - trading.expenditure, QStringLiteral("Gross Profit"), QStringLiteral("Gross Loss")));
  const Sums tradingTotal = rows.sum(kOpeningStock, kGross);
  rows.add({QStringLiteral("Total"), {}, Shown(tradingTotal.expenditure), Shown(tradingTotal.income)});
  const TradingRow& gross = rows[kGross];
  rows.add({gross.caption + QStringLiteral(" B/F"), {}, gross.income, gross.expenditure});
  rows.add(GroupRow(QStringLiteral("Expenditure Indirect"), QStringLiteral("PE01"), QStringLiteral("PE01"), balanceOf));
  rows.add(GroupRow(QStringLiteral("Income"), QStringLiteral("PI01"), QStringLiteral("PI01"), balanceOf));

  const Sums profitLoss = rows.sum(kGrossBroughtForward, kIncome);
  rows.add(ResultRow(profitLoss.income - profitLoss.expenditure, QStringLiteral("Net Profit"), QStringLiteral("Net Loss")));
  const Sums netTotal = rows.sum(kGrossBroughtForward, kNet);
  rows.add({QStringLiteral("Total"), {}, Shown(netTotal.expenditure), Shown(netTotal.income)});
  return rows.take();
}

std::vector<TradingRow> TradingAccountRows(const QDate& to, const BoundSql& branch, double closingStock) {
  // As on the last day no voucher lies later: then the kept totals as they stand, read in the
  // same statement that finds nothing later (each statement's look at the file is a good part
  // of this account's time). Nothing read: another source, or no line at all.
  std::map<QString, GroupBalanceTexts> balances;
  if (branch.isEmpty()) balances = ReadGroupBalances(to, branch, BalanceSource::KeptTotalsOnly, true);
  if (balances.empty()) balances = TradingGroupBalances(to, branch, QuickerBalanceSource(to, branch));
  return TradingRows(
      [&](const QString& group) {
        const auto found = balances.find(group);
        return found == balances.end() ? GroupBalanceTexts{} : found->second;
      },
      closingStock);
}

double TradingNetResult(const std::vector<TradingRow>& rows) {
  if (rows.size() <= kNet) return 0;
  return rows[kNet].caption == u"Net Profit" ? RowFigure(rows[kNet].expenditure) : -RowFigure(rows[kNet].income);
}

bool StoreNetProfit(double net) { return gDb->exsql(QStringLiteral("update company set gprofit = ?"), {Round(net, 2)}) > 0; }

QString TradingPrintTemplate(TradingPrint print) {
  switch (print) {
    case TradingPrint::ProfitLoss: return QStringLiteral("ProfitLoss.rpt");
    case TradingPrint::Combined: return QStringLiteral("TradingDetail.Rpt");
    case TradingPrint::Trading: break;
  }
  return QStringLiteral("Trading.rpt");
}

QString TradingPrintCaption(TradingPrint print) {
  switch (print) {
    case TradingPrint::ProfitLoss: return QStringLiteral("Profit And Loss Account");
    case TradingPrint::Combined: return QStringLiteral("Trading & P&L Account");
    case TradingPrint::Trading: break;
  }
  return QStringLiteral("Trading Account");
}

void FillTradingPrintRows(TradingPrint print, const std::vector<TradingRow>& rows, const QDate& to,
                          const BoundSql& branch) {
  TempRc().clear();
  if (rows.size() < kTradingRowCount) return;
  const BalanceSource source = QuickerBalanceSource(to, branch);
  if (print != TradingPrint::ProfitLoss) {
    InsertRow(QStringLiteral("OS"), rows[kOpeningStock]);
    FillGroupAccounts(QStringLiteral("TE02"), QStringLiteral("Purchases A/c"), to, branch, source);
    FillGroupAccounts(QStringLiteral("TI01"), QStringLiteral("Sales A/c"), to, branch, source);
    InsertRow(QStringLiteral("CS"), rows[kClosingStock]);
    FillGroupAccounts(QStringLiteral("TE03"), QStringLiteral("Expenditure Direct"), to, branch, source);
    InsertRow(QStringLiteral("GP"), rows[kGross]);
    MarkSection(2, false);
  }
  if (print != TradingPrint::Trading) {
    InsertRow({}, rows[kGrossBroughtForward]);
    FillGroupAccounts(QStringLiteral("PE01"), QStringLiteral("Expenditure Indirect"), to, branch, source);
    FillGroupAccounts(QStringLiteral("PI01"), QStringLiteral("Income"), to, branch, source);
    InsertRow({}, rows[kNet]);
    MarkSection(3, true);
  }
}
