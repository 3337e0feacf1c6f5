// The pharmacy trade's reports, free of widgets: the batch-wise stock and near-expiry lists
// over the batch stock (stackedPH), the VAT book over the pharmacy bills' VAT buckets, the
// price list, the company-wise stock and batch-wise price, and the free-scheme statement.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "registers/core/vatbook.h"
#include "ui/core/reportrules.h"

// --- Batch stock and near expiry ------------------------------------------------------------

// Every batch that still holds stock: "Product", "Batch #", "Exp Date", "Qty" (received less
// issued).
BoundSql BatchStockQuery();

// An expiry as the receiving line stored it, a month, a hyphen (or "/") and a four-digit year
// ("5-2024", "05-2024"), as one comparable number, year * 100 + month; nothing when the text
// cannot be read so (no month 1 to 12, no four-digit year).
std::optional<int> ExpiryKey(const QString& expdate);
// The month and year the user typed as the same number (empty boxes count as 0).
int TypedExpiryLimit(const QString& month, const QString& year);
// Whether a batch is near expiry by `limit`: its expiry falls in that month or before, or
// cannot be read (so that no batch of an unreadable expiry is missed). No limit lists all.
bool NearExpiryListed(const QString& expdate, const std::optional<int>& limit);
// Every batch (of one brand, when `brandId` is given) whatever its balance: "Product",
// "BatchNo", "Exp Date", "Qty"; the screen keeps the rows NearExpiryListed passes.
BoundSql NearExpiryQuery(const QString& brandId);

// --- The pharmacy VAT book ------------------------------------------------------------------

// "  (Sales) ", "  (Credit Note) ", " (Purchase) ", " (Debit Note) ".
QString PharmaVatCaption(VatBookKind kind);
// The bills of the kind in the period and branches (and of one party and one sales or purchase
// account when given), one row each by date: "Bill #", "Date", "Party", "Amount", "Tax Free",
// "AMT 4%", "VAT 4%", "AMT 12-5%", "VAT 12-5%".
BoundSql PharmaVatBookQuery(VatBookKind kind, const QDate& from, const QDate& to, const BoundSql& branch,
                            const QString& party, const QString& account);

// --- Price list -----------------------------------------------------------------------------

// A price column the user may tick: its check box index, caption, Products column, heading
// and the TempRc column its print fills.
struct PriceColumn {
  int box;
  QString caption, column, heading, printColumn;
};
const std::vector<PriceColumn>& PriceListColumns();
// The product names and the ticked columns (boxes in box order), of one brand when given.
BoundSql PriceListQuery(const std::vector<int>& ticked, const QString& brandId);
// Inside the print's fill: this workstation's TempRc rows of the same list.
void FillPriceListRows(const std::vector<int>& ticked, const QString& brandId);

// --- Company-wise stock, batch-wise price and free schemes ---------------------------------

// Each brand with the sum of its batches' balances: "Company", "Value" (a quantity).
BoundSql CompanyStockQuery();
// Every batch row (of one brand, of one product when given): "Product", "BatchNo", "Qty",
// "Price" (the product's current sale price).
BoundSql BatchPriceQuery(const QString& brandId, const QString& prodid);
// The stock lines of the period whose voucher has an existing party (of one product when
// given): "Date", "Bill No", "Receipt", "Issue", "Party".
BoundSql FreeSchemeQuery(const QString& prodid, const QDate& from, const QDate& to);
