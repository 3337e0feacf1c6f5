// The master lists' rules, free of widgets: the eighteen kinds of list (accounts, customers,
// suppliers, products, states, cities, brands, makes, each with its filters), the report rows
// each is copied into, the columns it shows and the template it prints with.
//
// A list is copied into this workstation's TempRc rows (one transaction), shown from them and
// printed from them; the print copies it again first, so rows another report of this
// workstation wrote in between never print under the list's heading.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "ui/core/reportrules.h"

// The kinds, numbered as the screen numbers them.
enum MasterKind {
  kAccountsAll = 1, kAccountsTrading, kAccountsBalanceSheet, kAccountsProfitLoss,
  kCustomersAll, kCustomersOfCity, kCustomersOfState,
  kSuppliersAll, kSuppliersOfCity, kSuppliersOfState,
  kProductsAll, kProductsOfCategory, kProductsOfBrand, kProductsOfMake,
  kStates, kCities, kBrands, kMakes,
};

// The caption label naming the list: "Account", "Customer", "Supplier", "Product", "State",
// "City", "Brand" or "Make".
QString MasterCaption(int kind);

// The product category letter of the category list's entries: "F" for "Finished" (entry 0),
// "R" for "Raw Material" (entry 1).
QString CategoryLetter(int entry);

// A party's address as one line: its address lines that are not blank, joined with ",".
QString JoinedAddress(const QStringList& lines);

// Replaces this workstation's TempRc rows with the list of `kind`; `key` is the chosen city,
// state, brand or make key, or the category letter, for the kinds that take one. Runs inside
// the caller's transaction (FillMasterRows runs it as one of its own).
void WriteMasterRows(int kind, const QString& key);
// WriteMasterRows as one transaction; false when it rolled back.
bool FillMasterRows(int kind, const QString& key);

// What the grid shows of the rows: the query over this workstation's TempRc rows and the
// column widths in twips by grid column.
BoundSql MasterDisplayQuery(int kind);
std::vector<std::pair<int, int>> MasterColumnWidths(int kind);

// The print of a list: its template and the formulas of its kind (besides the company's).
struct MasterPrint {
  QString templateFile;
  QStringList formulas;
};
MasterPrint MasterPrintFor(int kind);
