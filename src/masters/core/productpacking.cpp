// Packing, composition and lens-pair lines of the product screen; see productpacking.h.
#include "masters/core/productpacking.h"

#include "data/dclass.h"
#include "data/globals.h"

// Keeps a product screen's packing, composition and lens-pair lines in the tempprod and Tempdet
// scratch tables. The rows are tagged with one transaction number and this workstation. The lines
// are loaded from prodpack and proddets, edited row by row, and written back inside the product's
// save. Composition and lens pairs share Tempdet in different columns, so a screen uses one or the
// other, and writeLines picks between them by its optical flag. Every read orders by rowid, so
// lines come back in the order they were added. PerFinishedUnit stands apart and divides a raw
// quantity by a finished quantity.
double PerFinishedUnit(double rawQty, double finishedQty) {
  // For example, 10 raw units for 4 finished give 2.5, and 10 raw units for 0 finished give 10.
  return rawQty / (finishedQty > 0 ? finishedQty : 1.0);
}

ProductLines::ProductLines() : trnno_(gNextTrn++) {
  // A number handed out again after a restart of the program may still hold rows of an
  // earlier run (the company-open clean-up leaves Tempdet alone): they must not show up as
  // lines of a new product.
  dropRows();
}

// Both tables are cleared for the current number only, so other instances and workstations keep
// their rows.
void ProductLines::dropRows() const {
  gDb->exsql(QStringLiteral("delete from tempprod where partname = ? and trnno = ?"), {gMachine, trnno_});
  gDb->exsql(QStringLiteral("delete from Tempdet where partname = ? and trnno = ?"), {gMachine, trnno_});
}

// The rows are cleared under the old number and again under the new one. The new number may still
// hold rows of an earlier run, as the constructor notes.
void ProductLines::restart() {
  dropRows();
  trnno_ = gNextTrn++;
  dropRows();
}

// Only the packing rows are replaced, and Tempdet is left as it is. The packing name is stored in
// idmark, which packings() returns as packname.
void ProductLines::loadPackings(const QString& prodid) {
  gDb->exsql(QStringLiteral("delete from tempprod where partname = ? and trnno = ?"), {gMachine, trnno_});
  gDb->exsql(QStringLiteral("insert into tempprod (idmark, packid, stkih, rate, salepr, costpr, trnno, partname) "
                            "select packname, prodpack.packid, stkih, rate, salepr, costpr, ?, ? "
                            "from prodpack inner join packing on prodpack.packid = packing.packid "
                            "where prodpack.prodid = ? order by prodpack.rowid"),
             {trnno_, gMachine, prodid});
}

void ProductLines::loadComposition(const QString& prodid) {
  gDb->exsql(QStringLiteral("delete from Tempdet where partname = ? and trnno = ?"), {gMachine, trnno_});
  // The product name is cut to 30 characters, the same limit putComponent applies.
  gDb->exsql(QStringLiteral("insert into Tempdet (prodid, prodid2, ppcsqty, prodname, trnno, partname) "
                            "select proddets.prodid, prodid2, ppcsqty, substr(products.prodname, 1, 30), ?, ? "
                            "from proddets inner join products on proddets.prodid2 = products.prodid "
                            "where proddets.prodid = ? order by proddets.rowid"),
             {trnno_, gMachine, prodid});
}

namespace {
// The left joins keep pairs whose group or category is gone, with null names. Both loadLensPairs
// and copyLensPairs use this.
void insertLensPairs(long long trnno, const QString& prodid) {
  gDb->exsql(QStringLiteral("insert into Tempdet (prodid, prodid1, prodid2, prodname, prodname2, trnno, partname) "
                            "select proddets.prodid, prodidS, prodidC, ProductGroup.GroupName, "
                            "ProductCategory.CategoryName, ?, ? from (proddets "
                            "left join ProductGroup on proddets.prodidS = ProductGroup.GroupId) "
                            "left join ProductCategory on proddets.prodidC = ProductCategory.CatId "
                            "where proddets.prodid = ? order by proddets.rowid"),
             {trnno, gMachine, prodid});
}
}  // namespace

void ProductLines::loadLensPairs(const QString& prodid) {
  gDb->exsql(QStringLiteral("delete from Tempdet where partname = ? and trnno = ?"), {gMachine, trnno_});
  insertLensPairs(trnno_, prodid);
}

// No rows are cleared first: the source's pairs are appended after any lines already present.
void ProductLines::copyLensPairs(const QString& fromProdid) { insertLensPairs(trnno_, fromProdid); }

// row is the scratch rowid, which the put and remove methods take back.
std::vector<PackingLine> ProductLines::packings() const {
  std::vector<PackingLine> lines;
  Recordset rs = gDb->openrset(QStringLiteral("select rowid as row, packid, idmark, costpr, salepr, stkih, rate "
                                              "from tempprod where partname = ? and trnno = ? order by rowid"),
                               {gMachine, trnno_});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.value("row").toLongLong(), rs.text("packid"), rs.text("idmark"), rs.number("costpr"),
                     rs.number("salepr"), rs.number("stkih"), rs.number("rate")});
  return lines;
}

std::vector<ComponentLine> ProductLines::components() const {
  std::vector<ComponentLine> lines;
  Recordset rs = gDb->openrset(QStringLiteral("select rowid as row, prodid2, prodname, ppcsqty from Tempdet "
                                              "where partname = ? and trnno = ? order by rowid"),
                               {gMachine, trnno_});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.value("row").toLongLong(), rs.text("prodid2"), rs.text("prodname"), rs.number("ppcsqty")});
  return lines;
}

std::vector<LensPairLine> ProductLines::lensPairs() const {
  std::vector<LensPairLine> lines;
  Recordset rs = gDb->openrset(QStringLiteral("select rowid as row, prodid1, prodname, prodid2, prodname2 "
                                              "from Tempdet where partname = ? and trnno = ? order by rowid"),
                               {gMachine, trnno_});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.value("row").toLongLong(), rs.text("prodid1"), rs.text("prodname"), rs.text("prodid2"),
                     rs.text("prodname2")});
  return lines;
}

namespace {
// Changes the scratch row `row` of this instance, or adds one when `row` is 0.
bool putRow(const QString& table, long long row, long long trnno, const QStringList& columns,
            SqlParams values) {
  // Row 0 inserts a line. Two extra markers cover trnno and partname, so the six packing columns
  // give eight markers.
  if (row == 0) {
    const QString marks = QStringList(columns.size() + 2, QStringLiteral("?")).join(QStringLiteral(", "));
    values << trnno << gMachine;
    // The result is true only when exsql reports at least one row changed.
    return gDb->exsql(QStringLiteral("insert into %1 (%2, trnno, partname) values (%3)")
                   .arg(table, columns.join(QStringLiteral(", ")), marks),
               values) > 0;
  } else {
    // Columns {a, b} give "set a = ?, b = ? where rowid = ? ...". The values are then followed by
    // row, trnno and the workstation, in that order.
    values << row << trnno << gMachine;
    return gDb->exsql(QStringLiteral("update %1 set %2 = ? where rowid = ? and trnno = ? and partname = ?")
                   .arg(table, columns.join(QStringLiteral(" = ?, "))),
               values) > 0;
  }
}

// Only a row of this instance and workstation can be deleted, and the result is true only when one
// was.
bool removeRow(const QString& table, long long row, long long trnno) {
  return gDb->exsql(QStringLiteral("delete from %1 where rowid = ? and trnno = ? and partname = ?").arg(table),
                    {row, trnno, gMachine}) > 0;
}
}  // namespace

bool ProductLines::putPacking(const PackingLine& line) {
  return putRow(QStringLiteral("tempprod"), line.row, trnno_,
                {"packid", "idmark", "costpr", "salepr", "stkih", "rate"},
                {line.packid, line.packname, line.costpr, line.salepr, line.stkih, line.rate});
}

bool ProductLines::putComponent(const ComponentLine& line) {
  return putRow(QStringLiteral("Tempdet"), line.row, trnno_, {"prodid2", "ppcsqty", "prodname"},
                {line.prodid2, line.ppcsqty, line.prodname.left(30)});
}

bool ProductLines::putLensPair(const LensPairLine& line) {
  return putRow(QStringLiteral("Tempdet"), line.row, trnno_, {"prodid1", "prodname", "prodid2", "prodname2"},
                {line.sphereId, line.sphereName, line.cylinderId, line.cylinderName});
}

bool ProductLines::hasPacking(const QString& packid, long long exceptRow) const {
  // Both sides are compared trimmed, and the row being edited is skipped; a new line passes 0.
  return !gDb->openrset(QStringLiteral("select 1 from tempprod where partname = ? and trnno = ? and "
                                       "trim(packid) = ? and rowid <> ? limit 1"),
                        {gMachine, trnno_, packid.trimmed(), exceptRow})
              .empty();
}

bool ProductLines::removePacking(long long row) { return removeRow(QStringLiteral("tempprod"), row, trnno_); }

bool ProductLines::removeDetail(long long row) { return removeRow(QStringLiteral("Tempdet"), row, trnno_); }

void ProductLines::writeLines(const QString& prodid, bool optical, bool packings) const {
  // The method returns at once when an earlier statement set gErrFlag, and checks again between
  // the two inserts.
  if (gErrFlag) return;
  // When packings is false, prodpack is not touched.
  if (packings)
    gDb->exsql(QStringLiteral("insert into prodpack (prodid, packid, salepr, costpr, stkih, rate) "
                            "select ?, packid, salepr, costpr, stkih, rate from tempprod "
                            "where partname = ? and trnno = ? order by rowid"),
             {prodid, gMachine, trnno_});
  if (gErrFlag) return;
  // Optical lines write prodid1 and prodid2 into prodidS and prodidC, with a blank prodid2. Other
  // lines write prodid2 and ppcsqty. The same Tempdet rows serve both cases, so the flag must
  // match what was loaded.
  if (optical)
    gDb->exsql(QStringLiteral("insert into proddets (prodid, prodid2, prodidS, prodidC) "
                              "select ?, ' ', prodid1, prodid2 from Tempdet "
                              "where partname = ? and trnno = ? order by rowid"),
               {prodid, gMachine, trnno_});
  else
    gDb->exsql(QStringLiteral("insert into proddets (prodid, prodid2, ppcsqty) "
                              "select ?, prodid2, ppcsqty from Tempdet "
                              "where partname = ? and trnno = ? order by rowid"),
               {prodid, gMachine, trnno_});
}
