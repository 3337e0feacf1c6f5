// The trading and profit and loss account's rules, free of widgets: the balances of its six
// groups up to a date, the twelve rows with the closing stock the user typed, the gross and
// the net result, the net result kept in the company row, and the rows of its template prints.
//
// The account covers every voucher dated up to the date, whatever the start of the period.
// The rows, top to bottom:
//
//   row  caption                          expenditure          income
//   0    Opening Stock        (TE01)      debit balance        credit balance
//   1    Purchases A/c        (TE02)      debit balance        credit balance
//   2    Sales A/c            (TI01)      debit balance        credit balance
//   3    Closing Stock                                         the typed figure
//   4    Expenditure Direct   (TE03)      debit balance        credit balance
//   5    Gross Profit / Gross Loss        a gross profit       a gross loss
//   6    Total                            rows 0-5             rows 0-5
//   7    Gross Profit B/F / Gross Loss B/F  row 5's income     row 5's expenditure
//   8    Expenditure Indirect (PE01)      debit balance        credit balance
//   9    Income               (PI01)      debit balance        credit balance
//   10   Net Profit / Net Loss            a net profit         a net loss
//   11   Total                            rows 7-10            rows 7-10
//
// A group row shows its balance texts ("0.00" on the other side) or nothing when the group has
// no line; a computed row shows nothing for 0. A nil result is a loss ("Gross Loss", "Net
// Loss"). Sums are taken to the paisa.
//
// The six groups' balances are read in one statement: without a branch choice from the kept
// totals of their accounts less the lines dated after the date, whenever those are the fewer
// (as on the last day none is read), else from their accounts' lines (accountbalances.h).
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "books/core/accountbalances.h"
#include "ui/core/reportrules.h"

struct TradingRow {
  QString caption;
  QString tag;          // the group code of a row the print lists by account
  QString expenditure;  // the text shown under "Expenditure"
  QString income;       // the text shown under "Income"
};

enum TradingRowIndex {
  kOpeningStock = 0, kPurchases, kSales, kClosingStock, kDirectExpenses, kGross, kTradingTotal,
  kGrossBroughtForward, kIndirectExpenses, kIncome, kNet, kNetTotal, kTradingRowCount
};

// A group's balance as texts "0.00" (the debit balance as expense, the credit balance as
// income, the other "0.00"); both empty when the group has no line up to the date.
struct GroupBalanceTexts {
  QString expense, income;
};
// The balances of the six groups up to `to` of the chosen branches, by group id in capitals;
// a group without a line up to the date is not among them. `source` says where they are read
// from (all give the same; QuickerBalanceSource of `to` picks).
std::map<QString, GroupBalanceTexts> TradingGroupBalances(const QDate& to, const BoundSql& branch, BalanceSource source);

// The twelve rows, from the balance of each group and the closing stock.
std::vector<TradingRow> TradingRows(const std::function<GroupBalanceTexts(const QString&)>& balanceOf,
                                    double closingStock);
// The twelve rows of the account up to `to` of the chosen branches, with the closing stock;
// the balances from the kept totals as they stand when no voucher lies after `to`, else from
// the quicker source.
std::vector<TradingRow> TradingAccountRows(const QDate& to, const BoundSql& branch, double closingStock);
// The net result of the rows: a profit is positive, a loss negative.
double TradingNetResult(const std::vector<TradingRow>& rows);
// Keeps the net result in company.gprofit; false when the statement failed.
bool StoreNetProfit(double net);
// The figure of a row's text: its leading number, 0 for an empty text.
double RowFigure(const QString& text);

// The three prints: the trading account, the profit and loss account, and both.
enum class TradingPrint { Trading, ProfitLoss, Combined };
// The template ("Trading.rpt", "ProfitLoss.rpt", "TradingDetail.Rpt") and caption of a print.
QString TradingPrintTemplate(TradingPrint print);
QString TradingPrintCaption(TradingPrint print);
// Writes the print's TempRc rows for this workstation afresh (inside the print's fill): the trading
// section with Vno 2, the profit and loss section with Vno 3; the purchase, sales and expense
// groups listed by account.
void FillTradingPrintRows(TradingPrint print, const std::vector<TradingRow>& rows, const QDate& to,
                          const BoundSql& branch);
