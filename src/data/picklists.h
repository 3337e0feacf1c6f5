// The pick lists of the account and product lookups: which rows of which table each shows
// and how, and the five lists the program keeps (parties, customers, suppliers, other accounts,
// products), each read when first asked for after company open or after a master changed it.
// No widget: the lookups' model is ui/lookuplist.h.
#pragma once

#include <QString>
#include <optional>

#include "data/recordset.h"
#include "data/sqlite.h"

// One pick list: which rows of which table, shown as "<first column padded>  <second>".
struct PickListQuery {
  QString from;          // table or join
  QString where;         // condition on `from` ("" for every row)
  SqlParams params;      // values of the condition's "?" marks
  QString key;           // key column, e.g. "accid"
  QString first;         // column shown first; typed text matches its beginning
  int firstWidth = 40;   // the first column is cut and padded to this many characters
  QString second;        // column shown after two blanks
  QString order;         // ordering column (ties broken by the key)
};

// The display text of a pick-list row: the first value cut to `width` characters and
// trimmed, padded with blanks to `width`, two blanks, then the second value.
QString PickText(const QString& first, int width, const QString& second);

// The pick lists of the program. `codeFirst` is the company's "C" setting of CodeHelp or
// ProdHelp. The named account lists are "CUST", "SUPP", "ACC" and "ALL"; any other text is a
// condition on accmst written by the calling screen (never typed by a user).
bool IsNamedAccountList(const QString& recType);
PickListQuery AccountPickList(const QString& recType, bool codeFirst);
PickListQuery ProductPickList(bool codeFirst);
// Products of one make (group), ordered by part number.
PickListQuery ProductGroupPickList(const QString& makeId, bool codeFirst);
// Reads company.CodeHelp or company.ProdHelp: true when it is exactly "C". With `missingAsCode`
// a setting that cannot be read counts as code first.
bool CodeFirstSetting(const QString& column, bool missingAsCode);

// Runs a read-only query on the open company without reporting errors (the lookups show no
// messages); nothing when it failed.
std::optional<SqlRows> QuietRows(const QString& sql, const SqlParams& params = {});

// The row a lookup shows or hands back for the key it chose, read as quietly; nothing when
// there is no such row or the read failed.
// An account's name and its three address lines (acname, adr1, adr2, adr3).
std::optional<QVariantList> AccountCardRow(const QString& accid);
// A product's name, part number and unit (ProdName, Partno, UM).
std::optional<QVariantList> ProductCardRow(const QString& prodid);
// A product's make, the group the product lookup shows it under.
std::optional<QVariant> ProductMake(const QString& prodid);

// The five lists the program keeps, each read when first asked for and kept until it is
// opened again: the parties, customers, suppliers and other accounts (Name, accid; the parties
// also grpid), and the products (ProdPart, Prodid). A list that could not be read comes back
// closed (!isOpen()) and is tried again at the next call. (The lookups query their own lists as
// they are typed into; reading the five whole at every company open was a third of its work on
// a large company.)
Recordset& PartiesList();
Recordset& CustomersList();
Recordset& SuppliersList();
Recordset& OtherAccountsList();
Recordset& ProductsList();
// Opens the five lists afresh (at company open): each is read again when next asked for.
// Nothing is read now; true.
bool OpenPickLists();
// The four account lists alone (after an account is saved or deleted) and the product list
// alone (after a product is saved or deleted): a save renews only what it changed.
bool OpenAccountPickLists();
bool OpenProductPickList();
