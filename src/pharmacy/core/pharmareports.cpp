// The pharmacy reports' queries and rules; see pharmareports.h.
#include "pharmacy/core/pharmareports.h"

#include <QRegularExpression>
#include <algorithm>
#include <QStringList>

#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"

BoundSql BatchStockQuery() {
  // Only batches with stock left (received less issued above 0) are listed. The query binds
  // nothing.
  return {QStringLiteral("select products.prodname as [Product], stackedph.batchno as [Batch #], "
                         "stackedph.expdate as [Exp Date], stackedph.qty - stackedph.qtybal as [Qty] "
                         "from stackedph inner join products on stackedph.prodid = products.prodid "
                         "where stackedph.qty - stackedph.qtybal > 0"),
          {}};
}

std::optional<int> ExpiryKey(const QString& expdate) {
  // Accepts a month of one or two digits and a four-digit year, separated by "-" or "/", with
  // optional spaces.
  static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})\\s*[-/]\\s*(\\d{4})\\s*$"));
  const QRegularExpressionMatch match = form.match(expdate);
  if (!match.hasMatch()) return std::nullopt;
  const int month = match.captured(1).toInt();
  if (month < 1 || month > 12) return std::nullopt;
  // Year × 100 + month makes keys compare in date order: "3/2025" gives 202503, while "13-2025"
  // and "2025-03" give nothing.
  return match.captured(2).toInt() * 100 + month;
}

int TypedExpiryLimit(const QString& month, const QString& year) {
  // Builds the same year × 100 + month key from the typed boxes: month "7", year "2024" gives
  // 202407.
  return static_cast<int>(Val(year)) * 100 + static_cast<int>(Val(month));
}

bool NearExpiryListed(const QString& expdate, const std::optional<int>& limit) {
  // Without a limit every batch is listed. An expiry that cannot be read is listed too.
  if (!limit) return true;
  const std::optional<int> key = ExpiryKey(expdate);
  // With limit 202407, "8-2024" (202408) is left out and "07/2024" (202407) is listed.
  return !key || *key <= *limit;
}

BoundSql NearExpiryQuery(const QString& brandId) {
  // The query has no expiry or stock condition, so zero-stock batches also come back. The expiry
  // limit is applied row by row through NearExpiryListed.
  BoundSql sql{QStringLiteral("select products.prodname as [Product], stackedph.batchno as [BatchNo], "
                              "stackedph.expdate as [Exp Date], stackedph.qty - stackedph.qtybal as [Qty] "
                              "from stackedph inner join products on stackedph.prodid = products.prodid"),
               {}};
  if (!brandId.isEmpty()) sql.append(QStringLiteral(" where products.prodbrand = ?"), {brandId});
  return sql;
}

QString PharmaVatCaption(VatBookKind kind) {
  switch (kind) {
    case VatBookKind::CreditNote: return QStringLiteral("  (Credit Note) ");
    case VatBookKind::Purchase: return QStringLiteral(" (Purchase) ");
    case VatBookKind::DebitNote: return QStringLiteral(" (Debit Note) ");
    case VatBookKind::Sales: break;
  }
  // Sales, and any value not named in the switch, gets the Sales caption.
  return QStringLiteral("  (Sales) ");
}

BoundSql PharmaVatBookQuery(VatBookKind kind, const QDate& from, const QDate& to, const BoundSql& branch,
                            const QString& party, const QString& account) {
  // The text ends in "where ", so the period condition must be appended first and every later
  // condition joined with andWhere. The join to `accmst_1` drops bills whose sales account is
  // missing.
  BoundSql sql{QStringLiteral("select salepur.billno as [Bill #], masvoucher.trndate as [Date], accmst.acname as [Party], "
                              "salepur.billamt as [Amount], salepur.vatfree as [Tax Free], salepur.vat4 as [AMT 4%], "
                              "salepur.vattax4 as [VAT 4%], salepur.vat125 as [AMT 12-5%], "
                              "salepur.vattax125 as [VAT 12-5%] "
                              "from ((masvoucher inner join salepur on masvoucher.vno = salepur.vno) "
                              "inner join accmst on salepur.accid = accmst.accid) "
                              "inner join accmst as accmst_1 on salepur.salesid = accmst_1.accid where "),
               {}};
  sql.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(branch)
      .andWhere({VatBookKindTest(kind), {}});
  // Party and account filter only when given, each as a bound value.
  if (!party.isEmpty()) sql.andWhere({QStringLiteral("salepur.accid = ?"), {party}});
  if (!account.isEmpty()) sql.andWhere({QStringLiteral("salepur.salesid = ?"), {account}});
  // Bills of one date in the order they were saved.
  return sql.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.vno"));
}

const std::vector<PriceColumn>& PriceListColumns() {
  // Tick box numbers 5 to 7 have no column, so ticking them adds nothing to either listing.
  static const std::vector<PriceColumn> columns = {
      {0, "Cost Price", "pr", "Cost Price", "Day1"}, {1, "Sale Price", "price", "Sale Price", "Day2"},
      {2, "MRP", "MRP", "MRP", "Day3"},              {3, "W. Price", "wsp", "W Price", "Day4"},
      {4, "Excise", "Excise", "Excise", "Day5"},     {8, "S-Tax", "sdis", "S Tax", "Day6"},
      {9, "P-Tax", "pdis", "P Tax", "Day7"},         {10, "Scheme", "batchsch", "Scheme", "stateid"},
  };
  return columns;
}

namespace {
// Keeps this table's order, not the order of `ticked`. A box ticked twice still gives one column,
// and unknown numbers are ignored.
std::vector<PriceColumn> Ticked(const std::vector<int>& ticked) {
  std::vector<PriceColumn> chosen;
  for (const PriceColumn& column : PriceListColumns())
    if (std::find(ticked.begin(), ticked.end(), column.box) != ticked.end()) chosen.push_back(column);
  return chosen;
}

BoundSql BrandCondition(const QString& brandId, const QString& column) {
  // An empty brand gives an empty condition, which callers check before adding "where".
  if (brandId.isEmpty()) return {};
  return {column + QStringLiteral(" = ?"), {brandId}};
}
}  // namespace

// Column names and headings come only from the fixed table; the brand is bound. Ticking {2, 0}
// gives Product, Cost Price, MRP, in table order.
BoundSql PriceListQuery(const std::vector<int>& ticked, const QString& brandId) {
  BoundSql sql{QStringLiteral("select products.prodname as [Product]"), {}};
  for (const PriceColumn& column : Ticked(ticked))
    sql.append(QStringLiteral(", products.%1 as [%2]").arg(column.column, column.heading));
  sql.append(QStringLiteral(" from products"));
  const BoundSql brand = BrandCondition(brandId, QStringLiteral("products.prodbrand"));
  if (!brand.isEmpty()) sql.append(QStringLiteral(" where ")).append(brand);
  return sql;
}

void FillPriceListRows(const std::vector<int>& ticked, const QString& brandId) {
  // The target columns and the select list are built in the same loop, so they pair by position.
  // The product name fills `acname`.
  QStringList columns{QStringLiteral("acname")};
  BoundSql select{QStringLiteral("products.prodname"), {}};
  for (const PriceColumn& column : Ticked(ticked)) {
    columns << column.printColumn;
    select.append(QStringLiteral(", products.") + column.column);
  }
  BoundSql rest{QStringLiteral(" from products"), {}};
  const BoundSql brand = BrandCondition(brandId, QStringLiteral("products.prodbrand"));
  if (!brand.isEmpty()) rest.append(QStringLiteral(" where ")).append(brand);
  const ReportRows rows(QStringLiteral("TempRc"));
  // TempRc is emptied before the fill, so earlier rows do not remain.
  rows.clear();
  rows.insertSelect(columns, select, rest);
}

BoundSql CompanyStockQuery() {
  // Sums the remaining quantity per company name over all batches, zero or negative included.
  // Products without a known brand drop out through the inner join.
  return {QStringLiteral("select brand.brandname as [Company], sum(stackedph.qty - stackedph.qtybal) as [Value] "
                         "from (stackedph inner join products on stackedph.prodid = products.prodid) "
                         "inner join brand on products.prodbrand = brand.brandid group by brand.brandname"),
          {}};
}

BoundSql BatchPriceQuery(const QString& brandId, const QString& prodid) {
  BoundSql sql{QStringLiteral("select products.prodname as [Product], stackedph.batchno as [BatchNo], "
                              "stackedph.qty - stackedph.qtybal as [Qty], products.price as [Price] "
                              "from (products inner join stackedph on products.prodid = stackedph.prodid) "
                              "inner join brand on products.prodbrand = brand.brandid"),
               {}};
  // The conditions are collected apart from the query, so "where" is added only when at least one
  // is given.
  BoundSql where;
  where.andWhere(BrandCondition(brandId, QStringLiteral("brand.brandid")));
  if (!prodid.isEmpty()) where.andWhere({QStringLiteral("products.prodid = ?"), {prodid}});
  if (!where.isEmpty()) sql.append(QStringLiteral(" where ")).append(where);
  return sql;
}

BoundSql FreeSchemeQuery(const QString& prodid, const QDate& from, const QDate& to) {
  // A line whose issrec is 'R' counts as a receipt; any other value counts as an issue. Each line
  // fills exactly one of the two columns.
  BoundSql sql{QStringLiteral("select masvoucher.trndate as [Date], masvoucher.billno as [Bill No], "
                              "case when invstk.issrec = 'R' then invstk.qty else 0.0 end as [Receipt], "
                              "case when invstk.issrec = 'R' then 0.0 else invstk.qty end as [Issue], "
                              "accmst.acname as [Party] "
                              "from (masvoucher inner join invstk on masvoucher.vno = invstk.vno) "
                              "inner join accmst on masvoucher.accid = accmst.accid where "),
               {}};
  // The period condition comes straight after the closing "where " of the base text; the product
  // filter is joined after it.
  sql.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  if (!prodid.isEmpty()) sql.andWhere({QStringLiteral("invstk.prodid = ?"), {prodid}});
  // Lines of one date in voucher and line order, so that a voucher's lines stand together.
  return sql.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.vno, invstk.srno"));
}
