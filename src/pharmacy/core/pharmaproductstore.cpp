// The pharmacy product master's store; see pharmaproductstore.h.
#include "pharmacy/core/pharmaproductstore.h"

#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"

namespace {
// Column order must match Values() position by position. Both Insert and the update pair them by
// position: 25 columns against 25 values.
const QStringList kColumns{"ProdName", "UM",    "prodcat", "prodbrand", "prodmake", "partno", "tarrif",
                           "Logo",     "MinL",  "MaxL",    "OrdL",      "Pr",       "Price",  "acost",
                           "wsp",      "excise", "mrp",    "surch",     "stax",     "sdis",   "pdis",
                           "free",     "freeon", "prodtype", "batchsch"};

// Any category other than exactly "F" is written as "R". For example, "" and "r" are both saved as
// "R".
SqlParams Values(const PharmaProductRecord& p) {
  return {p.name,      p.unit,       p.category == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("R"),
          p.brand,     p.make,       p.partNo,   p.tariff,    p.logo,         p.minLevel,
          p.maxLevel,  p.orderLevel, p.costPrice, p.salePrice, p.actualCost,  p.wholesalePrice,
          p.excise,    p.mrp,        p.surcharge, p.vat,      p.saleDiscount, p.purchaseDiscount,
          p.free,      p.freeOn,     p.productType, p.batchScheme};
}

// The key is put in front so it pairs with `prodid`, the first column of the insert. The
// placeholder list is built from the value count, 26 here, so it always matches.
void Insert(const QString& key, const PharmaProductRecord& p) {
  SqlParams values = Values(p);
  values.prepend(key);
  const QString marks = QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "));
  gDb->exsql(QStringLiteral("insert into Products (prodid, %1) values (%2)").arg(kColumns.join(QStringLiteral(", ")), marks),
             values);
}
}  // namespace

// A missing product gives nothing. Type and scheme are upper-cased before the check, so a stored
// "p" reads "P", while "" or "X" reads "F". A stored "n" reads "N" and anything else reads "Y".
std::optional<PharmaProductRecord> LoadPharmaProduct(const QString& prodid) {
  Recordset rs = gDb->openrset(QStringLiteral("select * from Products where prodid = ?"), {prodid});
  if (rs.empty()) return std::nullopt;
  PharmaProductRecord p;
  p.prodid = rs.text("prodid");
  p.name = rs.text("ProdName");
  p.unit = rs.text("UM");
  p.category = rs.text("prodcat");
  p.brand = rs.text("prodbrand");
  p.make = rs.text("prodmake");
  p.partNo = rs.text("partno");
  p.tariff = rs.text("tarrif");
  p.logo = rs.text("Logo");
  p.minLevel = rs.number("MinL");
  p.maxLevel = rs.number("MaxL");
  p.orderLevel = rs.number("OrdL");
  p.costPrice = rs.number("Pr");
  p.salePrice = rs.number("Price");
  p.actualCost = rs.number("acost");
  p.wholesalePrice = rs.number("wsp");
  p.excise = rs.number("excise");
  p.mrp = rs.number("mrp");
  p.surcharge = rs.number("surch");
  p.vat = rs.number("stax");
  p.saleDiscount = rs.number("sdis");
  p.purchaseDiscount = rs.number("pdis");
  p.free = rs.number("free");
  p.freeOn = rs.number("freeon");
  const QString type = rs.text("prodtype").toUpper();
  p.productType = type == QLatin1String("P") || type == QLatin1String("T") ? type : QStringLiteral("F");
  p.batchScheme = rs.text("batchsch").toUpper() == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
  return p;
}

// All writes share one SaveTransaction. Returning before commit() leaves nothing written.
std::optional<QString> SavePharmaProduct(const PharmaProductRecord& product, const ProductLines& lines) {
  SaveTransaction save(*gDb);
  QString key = product.prodid;
  if (key.isEmpty()) {
    // An empty key from NextId ends the save with nothing, before any row is written.
    key = NextId(QStringLiteral("prodid"), QStringLiteral("Products"));
    if (key.isEmpty()) return std::nullopt;
    Insert(key, product);
  } else {
    SqlParams values = Values(product);
    values << key;
    // Joining the columns with " = ?, " and closing with the format's own " = ?" gives "ProdName =
    // ?, UM = ?, … batchsch = ?". The key is appended last for the where clause. Columns outside
    // kColumns are not named, so they keep their values.
    const long long changed = gDb->exsql(
        QStringLiteral("update Products set %1 = ? where prodid = ?").arg(kColumns.join(QStringLiteral(" = ?, "))), values);
    // A product another workstation deleted meanwhile is written again under its key.
    if (changed == 0 && !gErrFlag) Insert(key, product);
    // The old packings are removed only with packings on, so with packings off the stored packings
    // stay. Composition lines are always removed before they are rewritten.
    if (gPackOn) gDb->exsql(QStringLiteral("delete from prodpack where prodid = ?"), {key});
    gDb->exsql(QStringLiteral("delete from proddets where prodid = ?"), {key});
  }
  // Runs for new and existing products alike. For an existing product the old rows are already
  // deleted, so lines are not doubled.
  lines.writeLines(key, false, gPackOn);
  // A failed commit returns nothing, even though the key was already chosen.
  if (!save.commit()) return std::nullopt;
  return key;
}
