// The report rows of an excise sale's print; see exciseprintrows.h.
#include "excise/core/exciseprintrows.h"

#include <cmath>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace excise {

// The checks run in a fixed order and the first match wins: an edition with the garnox trait
// prints the plain layout even if it also has tresk or yq. QAV is picked only by the exact sale
// screen name, and every other edition falls to Standard.
ExciseLayout ExciseLayoutOf(const EditionTraits& t) {
  if (t.garnox) return ExciseLayout::Plain;
  if (t.tresk) return ExciseLayout::Tresk;
  if (t.yq) return ExciseLayout::Yq;
  if (t.exciseSaleScreen == u"frmSaleExQav") return ExciseLayout::Qav;
  return ExciseLayout::Standard;
}

// Each layout maps to one report file. Standard breaks out of the switch, so it shares the final
// return, and that return also covers any value outside the enum.
QString ExciseTemplate(ExciseLayout layout) {
  switch (layout) {
    case ExciseLayout::Tresk: return QStringLiteral("ExciseTresk.rpt");
    case ExciseLayout::Yq: return QStringLiteral("ExciseYQT.rpt");
    case ExciseLayout::Qav: return QStringLiteral("ExciseQAV.rpt");
    case ExciseLayout::Plain: return QStringLiteral("InvoiceBRANTHOVE.rpt");
    case ExciseLayout::Standard: break;
  }
  return QStringLiteral("ExciseInvoice.rpt");
}

namespace {

// The line's description, or the product name when it has none.
const char* kDescOrName = "case when ifnull(invstk.ProdDesc, '') = '' then products.prodname else invstk.ProdDesc end";

// Reads the statutory form of the voucher's sales account by going through the SalesId stored on
// the voucher's salepur row. The result ends up in fld1 of the line rows and of the TRESK charge
// rows.
QString FormType(long long vno) {
  return gDb->scalar(QStringLiteral("select frm from accmst where accid = (select SalesId from salepur where vno = ?)"),
                     {vno})
      .toString();
}

// Kind 1: the lines drawn on a stack entry, in line order.
void InsertLineRows(long long vno, ExciseLayout layout, const QString& formType) {
  // YQ and QAV put the description, or the product name when it is empty, into acname and a blank
  // into prodname. The other layouts put the product name into acname and the raw description into
  // prodname.
  const bool described = layout == ExciseLayout::Yq || layout == ExciseLayout::Qav;
  // Only QAV writes 0 for HECess and stores the line's stack key (vnoex, srnoex) in received and
  // cessperc. AddStackPurchases reads those columns back to find the purchase, while the other
  // layouts write 0 into them.
  const bool qav = layout == ExciseLayout::Qav;
  // The inner join on stacked drops any line without a stack entry. The leading 1 is the row kind.
  // The amount is rate x qty less the discount %, so rate 100, qty 3 and disc 10 give 270. The
  // three ? bind in order: the form into fld1, the workstation into partname, and the voucher into
  // the where clause.
  gDb->exsql(QStringLiteral("insert into temprc (vno, vtype, accid, acname, prodname, day1, day2, day3, day4, day5, day6, "
                            "stateid, statename, packing, formno, day7, sno, srno, day8, day9, fld1, amount, HECess, "
                            "received, cessperc, partname) "
                            "select 1, products.prodid, stacked.idmark, %1, %2, invstk.qty, invstk.rate, "
                            "invstk.rate * invstk.qty * (1 - ifnull(invstk.disc, 0) * 0.01), stacked.eduty, "
                            "stacked.dutyunit, invstk.tduty, invstk.Rg23Entry, invstk.Rg23pgno, products.um, "
                            "products.tarrif, invstk.cessval, stacked.vno, stacked.srno, stacked.Supp_Manu, invstk.disc, "
                            "?, stacked.cvd * invstk.qty, %3, %4, %5, ? "
                            "from masvoucher inner join ((invstk inner join stacked on invstk.vnoex = stacked.vno "
                            "and invstk.srnoex = stacked.srno) inner join products on invstk.prodid = products.prodid) "
                            "on masvoucher.vno = invstk.vno where invstk.vno = ? order by invstk.srno")
                 .arg(described ? QLatin1String(kDescOrName) : QLatin1String("products.prodname"),
                      described ? QLatin1String("' '") : QLatin1String("invstk.ProdDesc"),
                      qav ? QLatin1String("0") : QLatin1String("invstk.HECess"),
                      qav ? QLatin1String("invstk.vnoex") : QLatin1String("0"),
                      qav ? QLatin1String("invstk.srnoex") : QLatin1String("0")),
             {formType, gMachine, vno});
}

// Kinds 2 and 3: every charge before tax, then every charge after tax, in their order.
void InsertChargeRows(long long vno, ExciseLayout layout, const QString& formType) {
  // TRESK names each charge with its amttype in front of the account name and writes the form into
  // fld1. The other layouts bind a null there.
  const bool tresk = layout == ExciseLayout::Tresk;
  const QString name = tresk ? QStringLiteral("purotchrg.amttype || ' ' || accmst.acname") : QStringLiteral("accmst.acname");
  // Runs once for the before-tax charges as kind 2, then once for the after-tax charges as kind 3.
  // Within each kind the charges keep their srno order.
  for (const auto& [kind, atbt] : {std::pair{kExciseChargeBeforeRow, "Before Tax"}, std::pair{kExciseChargeAfterRow, "After Tax"}})
    gDb->exsql(QStringLiteral("insert into temprc (vno, acname, day1, areaid, statename, fld1, partname) "
                              "select ?, %1, purotchrg.amt, purotchrg.atbt, purotchrg.amttype, ?, ? "
                              "from purotchrg inner join accmst on purotchrg.accid = accmst.accid "
                              "where purotchrg.atbt = ? and purotchrg.vno = ? order by purotchrg.srno")
                   .arg(name),
               {kind, tresk ? QVariant(formType) : QVariant(), gMachine, QLatin1String(atbt), vno});
  // Only TRESK gets the two extra duty rows that follow.
  if (!tresk) return;
  const TreskDuty duty = TreskDutyOf(vno);
  // The captions are fixed text. Each row is inserted only when its amount is above 0, with areaid
  // and statename left as blanks.
  const std::pair<const char*, double> rows[] = {{"Add  Excise Duty @ 16%", duty.duty},
                                                 {"Add  Education Cess on Excise", duty.cess}};
  for (const auto& [caption, amount] : rows)
    if (amount > 0)
      gDb->exsql(QStringLiteral("insert into temprc (vno, acname, day1, areaid, statename, partname) "
                                "values (?, ?, ?, ' ', ' ', ?)"),
                 {kExciseChargeBeforeRow, QLatin1String(caption), amount, gMachine});
}

// Kinds 4 and 5: the supplier's and the manufacturer's side of each line's stack entry.
void InsertStackPartyRows(ExciseLayout layout) {
  // Reads back the kind 1 rows just inserted for this workstation, in rowid order, so the party
  // rows follow the line order. The columns read are vtype (product id), sno and srno (stack key),
  // day8 (the mark) and acname.
  const Recordset lines = gDb->openrset(
      QStringLiteral("select vtype, sno, srno, day8, acname from temprc where vno = 1 and partname = ? order by rowid"),
      {gMachine});
  const bool yq = layout == ExciseLayout::Yq;
  // The loop stops at the first failed insert because it checks gErrFlag.
  for (int r = 0; r < lines.recordCount() && !gErrFlag; ++r) {
    const int mark = lines.at(r, "day8").toInt();
    for (const int kind : {kSupplierRow, kManufacturerRow}) {
      // A mark of 0 gives a supplier row only, 1 a manufacturer row only, and 2 both. Any other
      // mark gives no party row.
      const bool wanted = kind == kSupplierRow ? (mark == 0 || mark == 2) : (mark == 1 || mark == 2);
      if (!wanted) continue;
      const bool supplier = kind == kSupplierRow;
      // The supplier row counts the quantity received on the stack entry (mqty). The manufacturer
      // row counts the receipt line's quantity instead.
      const QString qty = supplier ? QStringLiteral("stacked.mqty") : QStringLiteral("invstk.qty");
      // %2, the quantity, multiplies several columns. With mqty 10 and dutyunit 5, day4 is 50 and
      // balance (2 % of the duty) is 1. With YQ the kind 1 row's acname is bound as the second
      // parameter, so the two parameter lists differ in order.
      gDb->exsql(
          QStringLiteral("insert into temprc (vno, accid, acname, day1, day2, billno, billdate, formno, stateid, "
                         "statename, day3, day4, day5, amount, balance, HECess, partname) "
                         "select ?, stacked.idmark, %1, %2, stacked.dutyunit, masvoucher.billno, masvoucher.trndate, "
                         "products.tarrif, %3, %4, %2 * %5, %2 * stacked.dutyunit, stacked.eduty, %2 * stacked.cvd, "
                         "%2 * stacked.dutyunit * 0.02, invstk.HECess, ? "
                         "from (((products inner join invstk on products.prodid = invstk.prodid) "
                         "inner join stacked on invstk.srno = stacked.srno and invstk.vno = stacked.vno) "
                         "inner join masvoucher on stacked.vno = masvoucher.vno) "
                         "inner join accmst on masvoucher.accid = accmst.accid "
                         "where stacked.vno = ? and stacked.srno = ? and products.prodid = ?")
              .arg(yq ? QStringLiteral("?") : QStringLiteral("products.prodname"), qty,
                   supplier ? QStringLiteral("stacked.rg23pgno") : QStringLiteral("stacked.sRg23pgno"),
                   supplier ? QStringLiteral("stacked.rg23entry") : QStringLiteral("stacked.srg23entry"),
                   supplier ? QStringLiteral("stacked.mrate") : QStringLiteral("stacked.arate")),
          yq ? SqlParams{kind, lines.at(r, "acname"), gMachine, lines.at(r, "sno"), lines.at(r, "srno"),
                         lines.at(r, "vtype")}
             : SqlParams{kind, gMachine, lines.at(r, "sno"), lines.at(r, "srno"), lines.at(r, "vtype")});
    }
  }
}

// The QAV line rows also carry their stack entry's purchase.
void AddStackPurchases() {
  // In QAV the received and cessperc columns of the kind 1 rows hold the line's stack key. They
  // were written by InsertLineRows and are used here as the lookup.
  const Recordset lines = gDb->openrset(
      QStringLiteral("select rowid, received, cessperc from temprc where vno = 1 and partname = ? order by rowid"),
      {gMachine});
  for (int r = 0; r < lines.recordCount() && !gErrFlag; ++r) {
    const Recordset s = gDb->openrset(
        QStringLiteral("select masvoucher.billno, masvoucher.trndate, invstk.qty, invstk.qty * stacked.arate as assrate, "
                       "stacked.eduty, stacked.dutyunit, invstk.qty * stacked.dutyunit as excamt, accmst.accid as scode, "
                       "accmst_1.accid as mcode, stacked.mbill, stacked.sRg23pgno, stacked.srg23entry, stacked.mrmldt "
                       "from (((stacked inner join masvoucher on stacked.vno = masvoucher.vno) "
                       "inner join accmst on masvoucher.accid = accmst.accid) "
                       "inner join invstk on stacked.vno = invstk.vno and stacked.srno = invstk.srno) "
                       "left join accmst as accmst_1 on stacked.manfid = accmst_1.accid "
                       "where stacked.vno = ? and stacked.srno = ?"),
        {lines.at(r, "received"), lines.at(r, "cessperc")});
    if (s.empty()) continue;  // its voucher or party is missing: the line prints without them
    // Both dates are formatted through ShowSqlDate. The manufacturer's id is read as text because
    // the left join leaves it null when the entry has no manufacturer. qt3 is always 0.
    gDb->exsql(QStringLiteral("update temprc set areaid = ?, billdate = ?, cessvalc = ?, cesspers = ?, cessvals = ?, "
                              "qt1 = ?, qt2 = ?, qt3 = 0, areaname = ?, particulars = ?, fld2 = ?, fld3 = ?, fld4 = ?, "
                              "trndate = ? where rowid = ?"),
               {s.value("billno"), ShowSqlDate(s.value("trndate")), s.value("qty"), s.value("assrate"),
                s.value("eduty"), s.value("dutyunit"), s.value("excamt"), s.value("scode"), s.text("mcode"),
                s.value("mbill"), s.value("sRg23pgno"), s.value("srg23entry"), ShowSqlDate(s.value("mrmldt")),
                lines.at(r, "rowid")});
  }
}

// The plain layout's rows in temprpt: the lines, then the charges named with their percentage.
void InsertPlainRows(long long vno) {
  // This query has no join on stacked, so every stored line prints, including lines without a
  // stack entry. ExtDesc becomes a blank when the description is empty.
  gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, um, ccode1, qty, qty_2, rate, disc, amount, jobno, seq, "
                            "ExtDesc, Packing, partname) "
                            "select 1, products.prodname, products.um, products.tarrif, invstk.qty, invstk.qty_2, "
                            "invstk.rate, invstk.disc, invstk.rate * invstk.qty * (1 - ifnull(invstk.disc, 0) * 0.01), "
                            "' ', invstk.srno, case when ifnull(invstk.ProdDesc, '') = '' then ' ' else invstk.ProdDesc "
                            "end, products.prodid, ? from invstk inner join products on invstk.prodid = products.prodid "
                            "where invstk.vno = ? order by invstk.srno"),
             {gMachine, vno});
  // The charge name gains its percentage only when disc is non-zero. A whole value prints without
  // decimals and a negative one has no space after "@". So disc 5 gives "Freight @ 5%", 12.5 gives
  // "Freight @ 12.5%", and -2 gives "Freight @-2%".
  for (const auto& [kind, atbt] : {std::pair{2, "Before Tax"}, std::pair{3, "After Tax"}})
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, amount, atbt, Disc, amttype, partname) "
                              "select ?, accmst.acname || case when ifnull(purotchrg.disc, 0) = 0 then '' "
                              "else ' @' || case when purotchrg.disc < 0 then '' else ' ' end || case when purotchrg.disc = "
                              "cast(purotchrg.disc as integer) then cast(cast(purotchrg.disc as integer) as text) "
                              "else cast(purotchrg.disc as text) end || '%' end, purotchrg.amt, purotchrg.atbt, purotchrg.disc, "
                              "purotchrg.amttype, ? from purotchrg inner join accmst on purotchrg.accid = accmst.accid "
                              "where purotchrg.atbt = ? and purotchrg.vno = ? order by purotchrg.srno"),
               {kind, gMachine, QLatin1String(atbt), vno});
}

// Whole rupees of an amount held to the paisa (160.00 summed as 159.9999... is 160).
double WholeRupees(double amount) { return std::floor(Round(amount, 2)); }

}  // namespace

TreskDuty TreskDutyOf(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select ifnull(sum(tduty), 0) as duty, ifnull(sum(cessval), 0) as cess, "
                     "ifnull(sum(HECess), 0) as hecess from invstk where vno = ?"),
      {vno});
  TreskDuty d;
  if (rs.empty()) return d;
  d.duty = WholeRupees(rs.number(QStringLiteral("duty"))) + WholeRupees(rs.number(QStringLiteral("hecess")));
  d.cess = WholeRupees(rs.number(QStringLiteral("cess")));
  return d;
}

// The whole fill runs in one transaction, and this workstation's old rows are deleted first so a
// previous print's rows do not mix in. The line rows must be inserted before the party rows or
// purchases, because those read the line rows back. QAV gets no charge or party rows.
bool FillExciseReportRows(long long vno, ExciseLayout layout) {
  SaveTransaction fill(*gDb);
  if (layout == ExciseLayout::Plain) {
    gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
    InsertPlainRows(vno);
    return fill.commit();
  }
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  const QString formType = FormType(vno);
  InsertLineRows(vno, layout, formType);
  if (layout == ExciseLayout::Qav) {
    AddStackPurchases();
  } else {
    InsertChargeRows(vno, layout, formType);
    InsertStackPartyRows(layout);
  }
  return fill.commit();
}

}  // namespace excise
