// Reading, saving and deleting products; see productstore.h.
#include "masters/core/productstore.h"

#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"

std::optional<ProductRecord> LoadProduct(const QString& prodid) {
  Recordset rs = gDb->openrset(QStringLiteral("select * from Products where prodid = ?"), {prodid});
  // An unknown key gives nullopt; otherwise every edited column is copied into its field.
  if (rs.empty()) return std::nullopt;
  ProductRecord p;
  p.prodid = rs.text("prodid");
  p.name = rs.text("ProdName");
  p.costPrice = rs.number("Pr");
  p.salePrice = rs.number("Price");
  p.unit = rs.text("UM");
  p.minLevel = rs.number("MinL");
  p.maxLevel = rs.number("MaxL");
  p.orderLevel = rs.number("OrdL");
  p.category = rs.text("prodcat");
  p.brand = rs.text("prodbrand");
  p.make = rs.text("prodmake");
  p.partNo = rs.text("partno");
  p.logo = rs.text("Logo");
  p.tariff = rs.text("tarrif");
  p.taxCode = rs.text("TaxCode");
  p.taxCodeCst = rs.text("TaxCodeCST");
  p.name2 = rs.text("ProdName2");
  p.weight = rs.number("Weight");
  return p;
}

namespace {
// The order must match the value order of EditedValues, because both the insert and the update
// pair columns with values by position.
const QStringList kEditedColumns{"ProdName", "Pr",      "Price",    "UM",   "MinL",    "MaxL",
                                 "OrdL",     "prodcat", "prodbrand", "prodmake", "partno", "Logo",
                                 "tarrif",   "TaxCode", "TaxCodeCST", "ProdName2", "Weight"};

// Any category other than exactly "F" is stored as "R", so an empty one becomes "R". An empty
// second name is stored as a single blank.
SqlParams EditedValues(const ProductRecord& p) {
  return {p.name,  p.costPrice, p.salePrice, p.unit,    p.minLevel, p.maxLevel,
          p.orderLevel, p.category == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("R"),
          p.brand, p.make,      p.partNo,    p.logo,    p.tariff,   p.taxCode,
          p.taxCodeCst, p.name2.isEmpty() ? QStringLiteral(" ") : p.name2, p.weight};
}

void InsertProduct(const QString& key, const ProductRecord& p) {
  SqlParams values = EditedValues(p);
  // The key goes first because the insert names prodid before the edited columns.
  values.prepend(key);
  // One mark per value: the 17 edited values plus the key give 18 marks.
  const QString marks = QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "));
  gDb->exsql(QStringLiteral("insert into Products (prodid, %1) values (%2)")
                 .arg(kEditedColumns.join(QStringLiteral(", ")), marks),
             values);
}
}  // namespace

std::optional<QString> SaveProduct(const ProductRecord& product, const ProductLines& lines, bool optical) {
  SaveTransaction save(*gDb);
  QString key = product.prodid;
  if (key.isEmpty()) {
    // If no key can be made, it returns before anything is written and the transaction is never
    // committed.
    key = NextId(QStringLiteral("prodid"), QStringLiteral("Products"));
    if (key.isEmpty()) return std::nullopt;
    InsertProduct(key, product);
  } else {
    // Changed in place, so that the columns this screen does not show (the pharmacy trade's
    // prices and schemes) keep their values; a product another workstation deleted meanwhile
    // is written again under its key.
    SqlParams values = EditedValues(product);
    values << key;
    // Joining with " = ?, " and the format's own trailing " = ?" gives "ProdName = ?, Pr = ?, ...
    // Weight = ?". The key appended last binds the where clause.
    const long long changed = gDb->exsql(
        QStringLiteral("update Products set %1 = ? where prodid = ?").arg(kEditedColumns.join(QStringLiteral(" = ?, "))),
        values);
    // Zero changed rows without an error means the row is gone, so it is inserted again. After an
    // error the insert is skipped and commit decides the outcome.
    if (changed == 0 && !gErrFlag) InsertProduct(key, product);
    // With packings off the screen shows no packing lines: the stored ones stay.
    if (gPackOn) gDb->exsql(QStringLiteral("delete from prodpack where prodid = ?"), {key});
    // Details are always cleared for a known product, so writeLines below leaves exactly the
    // screen's lines.
    gDb->exsql(QStringLiteral("delete from proddets where prodid = ?"), {key});
  }
  // New and known products both get their lines written under the key, inside the same
  // transaction.
  lines.writeLines(key, optical, gPackOn);
  if (!save.commit()) return std::nullopt;
  return key;
}

ProductDeletion DeleteProduct(const QString& prodid) {
  // The check runs before the transaction opens. A single stock line of any voucher blocks the
  // deletion.
  if (!gDb->openrset(QStringLiteral("select vno from invstk where prodid = ? limit 1"), {prodid}).empty())
    return ProductDeletion::InUse;
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("delete from Products where prodid = ?"), {prodid});
  gDb->exsql(QStringLiteral("delete from prodpack where prodid = ?"), {prodid});
  gDb->exsql(QStringLiteral("delete from proddets where prodid = ?"), {prodid});
  return save.commit() ? ProductDeletion::Deleted : ProductDeletion::Failed;
}
