// The trading and profit and loss account's rules; see tradingaccount.h.
#include "books/core/tradingaccount.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "ui/core/reportrows.h"

namespace {

const QString kLineAmount = QStringLiteral("coalesce(ldgr.Damount, 0) - coalesce(ldgr.Camount, 0)");

// The lines of the group's accounts in vouchers dated up to `to` (of the chosen branches).
BoundSql GroupLinesUpTo(const QString& group, const QDate& to, const BoundSql& branch) {
  BoundSql sql{QStringLiteral("from accmst cross join ldgr on ldgr.Accid = accmst.accid "
                              "cross join masvoucher on masvoucher.vno = ldgr.vno "
                              "inner join grpmst on grpmst.grpid = accmst.GRPID where accmst.GRPID = ? and "),
               {group}};
  return sql.append(UptoCondition(QStringLiteral("masvoucher.TrnDate"), to)).andWhere(branch);
}

// A computed figure as shown: nothing for 0, else "0.00".
QString Shown(long long paise) { return paise == 0 ? QString() : Fmt2(Rupees(paise)); }

long long RowPaise(const QString& text) { return Paise(RowFigure(text)); }

struct Sums {
  long long expenditure = 0, income = 0;
};
Sums SumRows(const std::vector<TradingRow>& rows, int first, int last) {
  Sums sums;
  for (int i = first; i <= last && i < static_cast<int>(rows.size()); ++i) {
    sums.expenditure += RowPaise(rows[i].expenditure);
    sums.income += RowPaise(rows[i].income);
  }
  return sums;
}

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
void FillGroupAccounts(const QString& group, const QString& caption, const QDate& to, const BoundSql& branch) {
  BoundSql sql{QStringLiteral("select accmst.AcName as name, round(sum(%1), 2) as balance ").arg(kLineAmount), {}};
  sql.append(GroupLinesUpTo(group, to, branch)).append(QStringLiteral(" group by accmst.AcName order by accmst.AcName"));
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

GroupBalanceTexts TradingGroupBalance(const QString& group, const QDate& to, const BoundSql& branch) {
  BoundSql sql{QStringLiteral("select round(sum(%1), 2) as balance, count(*) as lines ").arg(kLineAmount), {}};
  sql.append(GroupLinesUpTo(group, to, branch));
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  if (rs.empty() || rs.at(0, QStringLiteral("lines")).toLongLong() == 0) return {};
  const double balance = Val(rs.at(0, QStringLiteral("balance")));
  return {Fmt2(balance > 0 ? balance : 0.0), Fmt2(balance < 0 ? -balance : 0.0)};
}

std::vector<TradingRow> TradingRows(const std::function<GroupBalanceTexts(const QString&)>& balanceOf,
                                    double closingStock) {
  std::vector<TradingRow> rows;
  rows.reserve(kTradingRowCount);
  rows.push_back(GroupRow(QStringLiteral("Opening Stock"), QStringLiteral("TE01"), {}, balanceOf));
  rows.push_back(GroupRow(QStringLiteral("Purchases A/c"), QStringLiteral("TE02"), QStringLiteral("TE02"), balanceOf));
  rows.push_back(GroupRow(QStringLiteral("Sales A/c"), QStringLiteral("TI01"), QStringLiteral("TI01"), balanceOf));
  rows.push_back({QStringLiteral("Closing Stock"), {}, {}, Shown(Paise(closingStock))});
  rows.push_back(GroupRow(QStringLiteral("Expenditure Direct"), QStringLiteral("TE03"), QStringLiteral("TE03"), balanceOf));

  const Sums trading = SumRows(rows, kOpeningStock, kDirectExpenses);
  rows.push_back(ResultRow(trading.income - trading.expenditure, QStringLiteral("Gross Profit"), QStringLiteral("Gross Loss")));
  const Sums tradingTotal = SumRows(rows, kOpeningStock, kGross);
  rows.push_back({QStringLiteral("Total"), {}, Shown(tradingTotal.expenditure), Shown(tradingTotal.income)});
  const TradingRow& gross = rows[kGross];
  rows.push_back({gross.caption + QStringLiteral(" B/F"), {}, gross.income, gross.expenditure});
  rows.push_back(GroupRow(QStringLiteral("Expenditure Indirect"), QStringLiteral("PE01"), QStringLiteral("PE01"), balanceOf));
  rows.push_back(GroupRow(QStringLiteral("Income"), QStringLiteral("PI01"), QStringLiteral("PI01"), balanceOf));

  const Sums profitLoss = SumRows(rows, kGrossBroughtForward, kIncome);
  rows.push_back(ResultRow(profitLoss.income - profitLoss.expenditure, QStringLiteral("Net Profit"), QStringLiteral("Net Loss")));
  const Sums netTotal = SumRows(rows, kGrossBroughtForward, kNet);
  rows.push_back({QStringLiteral("Total"), {}, Shown(netTotal.expenditure), Shown(netTotal.income)});
  return rows;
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
  if (print != TradingPrint::ProfitLoss) {
    InsertRow(QStringLiteral("OS"), rows[kOpeningStock]);
    FillGroupAccounts(QStringLiteral("TE02"), QStringLiteral("Purchases A/c"), to, branch);
    FillGroupAccounts(QStringLiteral("TI01"), QStringLiteral("Sales A/c"), to, branch);
    InsertRow(QStringLiteral("CS"), rows[kClosingStock]);
    FillGroupAccounts(QStringLiteral("TE03"), QStringLiteral("Expenditure Direct"), to, branch);
    InsertRow(QStringLiteral("GP"), rows[kGross]);
    MarkSection(2, false);
  }
  if (print != TradingPrint::Trading) {
    InsertRow({}, rows[kGrossBroughtForward]);
    FillGroupAccounts(QStringLiteral("PE01"), QStringLiteral("Expenditure Indirect"), to, branch);
    FillGroupAccounts(QStringLiteral("PI01"), QStringLiteral("Income"), to, branch);
    InsertRow({}, rows[kNet]);
    MarkSection(3, true);
  }
}
