// The packing print; see packingprint.h.
#include "voucherkit/packingprint.h"

#include <QStringList>
#include <array>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/reportprint.h"

namespace {

// Six pairs share one temprc row, one for each of fld1..fld6 and qt1..qt6.
constexpr int kSlots = 6;

struct PairSlots {
  std::array<QString, kSlots> texts;
  std::array<double, kSlots> qtys{};
  int used = 0;
};

// Parameters go in the insert's order: product, six texts, six quantities, then this workstation.
// Slots past `used` are written as a blank and 0, and day5 is fixed at 0 for pair rows.
void WriteSlots(const QString& product, PairSlots& row) {
  SqlParams values{product};
  for (int i = 0; i < kSlots; ++i) values << (i < row.used ? row.texts[i] : QStringLiteral(" "));
  for (int i = 0; i < kSlots; ++i) values << (i < row.used ? row.qtys[i] : 0.0);
  values << gMachine;
  gDb->exsql(QStringLiteral("insert into temprc (accid, day5, fld1, fld2, fld3, fld4, fld5, fld6, "
                            "qt1, qt2, qt3, qt4, qt5, qt6, partname) "
                            "values (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             values);
  // The slots are emptied so the next batch of pairs starts again at slot 0.
  row = PairSlots{};
}

// The product's pairs on the voucher, six to a row.
void WritePairRows(long long vno, const QString& product) {
  // Left joins keep a pair whose group or category row is missing; its name then adds nothing to
  // the text. Ordering by rowid keeps the pairs in the order they were stored.
  const Recordset pairs = gDb->openrset(
      QStringLiteral("select g.GroupName, c.CategoryName, o.qty from ProdOptical o "
                     "left join ProductGroup g on o.SprId = g.GroupId "
                     "left join ProductCategory c on o.Cylid = c.CatId "
                     "where o.Vno = ? and o.prodid = ? order by o.rowid"),
      {vno, product});
  PairSlots row;
  // A row is written as soon as six slots fill. For example, 8 pairs give one full row here and a
  // row of 2 pairs plus 4 blank slots after the loop.
  for (int r = 0; r < pairs.recordCount(); ++r) {
    row.texts[row.used] = pairs.at(r, "GroupName").toString() + QStringLiteral("  ") +
                              pairs.at(r, "CategoryName").toString();
    row.qtys[row.used] = Val(pairs.at(r, "qty"));
    if (++row.used == kSlots) WriteSlots(product, row);
  }
  if (row.used > 0) WriteSlots(product, row);
}

}  // namespace

void FillPackingRows(long long vno) {
  // This workstation's earlier rows go first, so printing again does not repeat lines or pairs.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  gDb->exsql(QStringLiteral("insert into temprc (accid, billno, billdate, day1, Ordno, acname, chno, statename, "
                            "areaname, stateid, areaid, day5, partname) "
                            "select invstk.prodid, masvoucher.BillNo, invstk.trndate, invstk.qty, invstk.Boxno, "
                            "Products.ProdName, Products.UM, accmst.AcName, accmst.Adr1, accmst.Adr2, accmst.Adr3, "
                            "1, ? from invstk inner join masvoucher on invstk.vno = masvoucher.vno "
                            "inner join Products on invstk.prodid = Products.prodid "
                            "inner join accmst on masvoucher.Accid = accmst.accid "
                            "where invstk.vno = ? order by invstk.srno"),
             {gMachine, vno});
  // A product on several lines still lists its pairs once: every line of it links to them.
  const Recordset products =
      gDb->openrset(QStringLiteral("select distinct prodid from invstk where vno = ? order by prodid"), {vno});
  for (int r = 0; r < products.recordCount(); ++r) WritePairRows(vno, products.at(r, "prodid").toString());
}

bool PrintPacking(long long vno) {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("Optical_Rep.rpt");
  job.fillRows = [vno] { FillPackingRows(vno); };
  job.caption = QStringLiteral("PACKING DETAILS");
  job.selectionTail = QStringLiteral("' and {temprc.day5}=1");
  // Both inserts put the product key into accid, so matching the pair rows' Accid to the main
  // row's Accid attaches each stock line's pairs by product.
  job.subreportSelections = {QStringLiteral("{Temprc.partname}='") + gMachine +
                             QStringLiteral("' and {Temprc.day5}=0 And {tempRc.Accid} = {?Pm-TempRc.Accid}")};
  return PrintReport(job);
}
