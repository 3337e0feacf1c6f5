// The pharmacy party's discounts; see pharmapartystore.h.
#include "pharmacy/core/pharmapartystore.h"

#include "data/dclass.h"
#include "data/globals.h"

namespace {
// Runs the given query with `accid` as its only bound parameter and turns each row, in the query's
// order, into a RateLine: `id` and `name` as the key and name, `dis` as the rate and `excise` as
// the discount base flag.
std::vector<RateLine> ReadLines(const QString& sql, const QString& accid) {
  std::vector<RateLine> lines;
  Recordset rs = gDb->openrset(sql, {accid});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.text("id"), rs.text("name"), rs.number("dis"), rs.number("excise")});
  return lines;
}
}  // namespace

// The inner join with brand drops rows whose brand no longer exists, and rows with no `brandid`.
// Ordering by rowid returns the lines in the order they were inserted.
std::vector<RateLine> LoadCompanyDiscounts(const QString& accid) {
  return ReadLines(QStringLiteral("select dismst.brandid as id, brand.brandname as name, dismst.dis, dismst.excise "
                                  "from dismst inner join brand on dismst.brandid = brand.brandid "
                                  "where dismst.accid = ? order by dismst.rowid"),
                   accid);
}

// Same shape as the company list, read from `accit` joined to products, so discounts on deleted
// products are skipped.
std::vector<RateLine> LoadProductDiscounts(const QString& accid) {
  return ReadLines(QStringLiteral("select accit.prodid as id, products.prodname as name, accit.dis, accit.excise "
                                  "from accit inner join products on accit.prodid = products.prodid "
                                  "where accit.accid = ? order by accit.rowid"),
                   accid);
}

// Removes the company rows first. The `accit` delete runs only while gErrFlag is clear, so a
// failed first delete stops the second.
void DeletePartyDiscounts(const QString& accid) {
  // Only the company rows: the party-wise product rates share the table.
  gDb->exsql(QStringLiteral("delete from dismst where accid = ? and trim(ifnull(brandid, '')) <> ''"), {accid});
  // All of the party's `accit` rows go, since that table holds only these product discounts.
  if (!gErrFlag) gDb->exsql(QStringLiteral("delete from accit where accid = ?"), {accid});
}

// Replaces by delete-then-insert. Each line's `rate` goes to `dis` and its `discount` to `excise`,
// the same columns ReadLines reads them from. Once gErrFlag is set, every remaining insert is
// skipped.
void WritePartyDiscounts(const QString& accid, const RateLines& companies, const RateLines& products) {
  DeletePartyDiscounts(accid);
  for (const RateLine& line : companies.lines()) {
    if (gErrFlag) return;
    gDb->exsql(QStringLiteral("insert into dismst (brandid, accid, dis, excise) values (?, ?, ?, ?)"),
               {line.key, accid, line.rate, line.discount});
  }
  for (const RateLine& line : products.lines()) {
    if (gErrFlag) return;
    gDb->exsql(QStringLiteral("insert into accit (prodid, accid, dis, excise) values (?, ?, ?, ?)"),
               {line.key, accid, line.rate, line.discount});
  }
}
