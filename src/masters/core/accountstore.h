// The account table as the account master and the customer and supplier master write it:
// one row per account, keyed by a program-made "#00001" key that one sequence gives to every
// kind of account. A save is one transaction together with the account's opening voucher.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/recordset.h"
#include "masters/core/openingbalance.h"

// The columns a master screen writes, with their values, in the screen's order.
using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// Saves an account in one transaction. A new account (empty `modifiedKey`) gets the next key
// of the shared sequence; a modified one keeps its key and every column not in `columns`.
// With `opening` (branches off) the account's opening voucher is replaced in the same
// transaction. Returns the key, or nothing when the save rolled back (already reported).
// `alsoWrite` writes what the screen keeps beside the row (a party's discounts) inside the
// same transaction, given the key, unless a statement of the save already failed.
using AccountRowsHook = std::function<void(const QString& key)>;
std::optional<QString> SaveAccountRow(const QString& modifiedKey, const ColumnValues& columns,
                                      const std::optional<OpeningEntry>& opening,
                                      const AccountRowsHook& alsoWrite = {});

// The stored row of an account (every column), empty when there is none.
Recordset AccountRow(const QString& accid);

enum class AccountDeletion { Deleted, InUse, Failed };
// Deletes an account that no ledger line names, in one transaction; an account with ledger
// lines (bills, receipts, an opening balance) stays. `alsoDelete` removes, in the same
// transaction, what the screen keeps beside the row.
AccountDeletion DeleteAccount(const QString& accid, const AccountRowsHook& alsoDelete = {});

// A figure shown to be read, not edited: at most two decimals, none that are zero, no
// separators ("1500", "1250.5", "0"). Boxes that edit a stored figure show NumberText.
QString PlainNumber(double value);
