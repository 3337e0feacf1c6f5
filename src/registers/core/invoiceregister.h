// The invoice register's rules, free of widgets: which lines it lists (every stock line of the
// sales or purchase invoices of the period, with the bill's date, number, amount, tax and
// party), the entries of its "Option" menu with the lists they choose from, and the totals
// under the grid.
//
// A bill is one voucher: its amount and tax count once in the totals however many lines it
// has, and two bills that carry the same number (from two suppliers) both count. On a bill's
// further lines a product name holding "/" shows only what follows the first "/".
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "registers/core/billbooks.h"
#include "ui/core/reportrules.h"

// The register's mode word `GblVType`: "SALE" the sales register, anything else purchases.
enum class RegisterMode { Sales, Purchase };
RegisterMode RegisterModeOf(const QString& gblVType);
// The heading the window caption's period follows: "Sales Invoice Register " or "Purchase Register ".
QString RegisterHeading(RegisterMode mode);
// The title label as the register opens: " Total Sales" or "Total Purchase".
QString RegisterOpeningTitle(RegisterMode mode);
// The cash account, the party of a cash bill in the register.
inline QString RegisterCashAccount() { return QStringLiteral("CASHAC"); }

// The entries of the register's menu.
enum class RegisterFilter { Total, Cash, Credit, TaxWise, PartyWise, Salesman };
std::vector<RegisterFilter> RegisterFilters();
// The entry's key: "TS", "CS", "CRS", "TWS", "CWS", "SALESMAN".
QString RegisterFilterKey(RegisterFilter filter);
// The entry's text ("Cash Sales", "Vendor Wise Purchase", ...), which becomes the title label.
QString RegisterFilterText(RegisterMode mode, RegisterFilter filter);
// Whether the entry waits for a choice in the selection list.
bool RegisterFilterNeedsChoice(RegisterFilter filter);
// The selection list of such an entry (without a prompt).
ChoiceList RegisterChoiceList(RegisterMode mode, RegisterFilter filter);
// The condition of an entry: cash or credit bills, or the chosen account, party or sales person
// (`key`, nothing while it is empty).
BoundSql RegisterFilterCondition(RegisterFilter filter, const QString& key);

// The grid columns of the register's query (1 is the first field).
enum RegisterColumn {
  kRegDate = 1,
  kRegBillNo,
  kRegBillAmount,
  kRegTax,
  kRegParty,
  kRegProduct,
  kRegQty,
  kRegNetRate,
  kRegAmount,        // hidden
  kRegOtherCharges,  // hidden
  kRegVno,           // hidden
};
// The stock lines of the mode's invoices ("SALE" or "PURC" exactly) of the period from..to,
// of the branches `branch` names, narrowed by `filter`, in date, bill-number and party order
// (a bill's lines in their own order).
BoundSql RegisterQuery(RegisterMode mode, const QDate& from, const QDate& to, const BoundSql& filter,
                       const BoundSql& branch);
// The figure columns and their picture, "#0.00".
std::vector<std::pair<int, QString>> RegisterPictures();

// One line of the register as the totals read it.
struct RegisterLine {
  long long vno = 0;
  double billAmount = 0;
  double tax = 0;
  double qty = 0;
  QString product;
};
struct RegisterTotals {
  double billAmount = 0;
  double tax = 0;
  double qty = 0;
};
// The totals of the lines in their order: a bill's amount and tax once, at its first line (a
// line of another voucher than the line above starts a bill), every line's quantity; each
// total to the paisa.
RegisterTotals BillTotals(const std::vector<RegisterLine>& lines);
// The product names as the register shows them: on a bill's further lines, a name holding "/"
// is cut to what follows the first "/".
std::vector<QString> ShownProducts(const std::vector<RegisterLine>& lines);
