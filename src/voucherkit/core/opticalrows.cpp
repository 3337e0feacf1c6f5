// The lens-power pairs of a voucher's lines; see opticalrows.h.
#include "voucherkit/core/opticalrows.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

// A pair counts as present when the caller's rows of the product hold that very sphere and
// cylinder together: a reopened voucher keeps only the pairs it sold, and every other pair
// of the product must come back to be entered.
void AddMissingPairs(const QString& product, long long trnno) {
  // Rows go in under this workstation (gMachine) with no quantity set. DISTINCT collapses repeated
  // proddets pairs, and pairs with both ids empty are skipped. The ifnull comparisons treat a null
  // id and an empty id as the same, so a pair already held with a null cylinder is not added
  // again. The left joins keep a pair whose power has no group or category row, with a null name.
  gDb->exsql(
      QStringLiteral(
          "insert into tempoptical (prodid, sprid, cylid, SprName, Cylname, trnno, partname) "
          "select distinct d.prodid, d.prodidS, d.prodidC, g.GroupName, c.CategoryName, ?, ? "
          "from proddets d left join ProductGroup g on g.GroupId = d.prodidS "
          "left join ProductCategory c on c.CatId = d.prodidC "
          "where d.prodid = ? and (ifnull(d.prodidS, '') <> '' or ifnull(d.prodidC, '') <> '') "
          "and not exists (select 1 from tempoptical t where t.prodid = d.prodid and t.trnno = ? "
          "and t.partname = ? and ifnull(t.sprid, '') = ifnull(d.prodidS, '') "
          "and ifnull(t.cylid, '') = ifnull(d.prodidC, ''))"),
      {trnno, gMachine, product, trnno, gMachine});
}

bool HasOpticalPairs(const QString& product, long long trnno) {
  // An empty product has no pairs and needs no query.
  if (product.isEmpty()) return false;
  // Either test is enough: lens pairs listed for the product in proddets, or scratch rows of this
  // transaction and workstation. The 0/1 result becomes the bool.
  return gDb->scalar(QStringLiteral("select exists (select 1 from proddets where prodid = ? "
                                    "and (ifnull(prodidS, '') <> '' or ifnull(prodidC, '') <> '')) "
                                    "or exists (select 1 from tempoptical where prodid = ? and trnno = ? "
                                    "and partname = ?)"),
                     {product, product, trnno, gMachine})
             .toInt() != 0;
}

double OpticalTotal(const QString& product, long long trnno) {
  // Null quantities add nothing to the SQL sum, and ifnull turns "no rows" into 0.
  return Val(gDb->scalar(QStringLiteral("select ifnull(sum(qty), 0) from tempoptical "
                                        "where prodid = ? and partname = ? and trnno = ?"),
                         {product, gMachine, trnno}));
}

void ClearOpticalRows(long long trnno) {
  // Only this workstation's rows of the transaction go; rows of other transactions or workstations
  // stay.
  gDb->exsql(QStringLiteral("delete from tempoptical where trnno = ? and partname = ?"), {trnno, gMachine});
}

void GetSRBtchSL(long long trnno, long long vno) {
  // The copy adds to whatever rows the transaction already holds, so a caller that wants only the
  // stored pairs clears them first.
  gDb->exsql(QStringLiteral("insert into tempoptical (prodid, SprName, Cylname, qty, sprid, cylid, partname, trnno) "
                            "select prodid, groupname, categoryname, qty, sprid, cylid, ?, ? "
                            "from (ProdOptical left join ProductGroup on ProdOptical.SprId = ProductGroup.GroupId) "
                            "left join ProductCategory on ProdOptical.Cylid = ProductCategory.CatId "
                            "where Vno = ?"),
             {gMachine, trnno, vno});
}

void StoreOpticalRows(long long vno, long long trnno) {
  // Every pair is stored with srno 1, and the qty > 0 filter leaves out null, zero and negative
  // quantities.
  gDb->exsql(QStringLiteral("insert into ProdOptical (Vno, srno, prodid, sprid, cylid, qty) select ?, 1, prodid, "
                            "sprid, cylid, qty from tempoptical where partname = ? and trnno = ? and qty > 0"),
             {vno, gMachine, trnno});
}

void RemoveOpticalRows(long long vno) {
  // Removes every pair of the voucher, whatever its srno.
  gDb->exsql(QStringLiteral("delete from ProdOptical where Vno = ?"), {vno});
}

std::vector<OpticalPair> OpticalPairs(const QString& product, long long trnno) {
  // Ordering by rowid keeps the insertion order, so pairs added by AddMissingPairs follow those
  // already held.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, sprid, cylid, SprName, Cylname, qty from tempoptical "
                     "where prodid = ? and trnno = ? and partname = ? order by rowid"),
      {product, trnno, gMachine});
  std::vector<OpticalPair> pairs;
  // qty stays a QVariant so a null quantity remains distinct from 0.
  for (int r = 0; r < rs.recordCount(); ++r)
    pairs.push_back({rs.at(r, "rowid").toLongLong(), rs.at(r, "sprid").toString(), rs.at(r, "cylid").toString(),
                     rs.at(r, "SprName").toString(), rs.at(r, "Cylname").toString(), rs.at(r, "qty")});
  return pairs;
}

void SetOpticalQty(long long rowid, const QVariant& qty) {
  // Matched by rowid alone, so the rowid must come from OpticalPairs for this caller; a null
  // QVariant stores a null quantity.
  gDb->exsql(QStringLiteral("update tempoptical set qty = ? where rowid = ?"), {qty, rowid});
}
