// The print of a service voucher; see serviceprint.h.
#include "invoicing/serviceprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/servicevoucher.h"
#include "report/reportengine.h"
#include "voucherkit/billprint.h"

using billprint::Number;
using billprint::Quoted;

// The delete and the insert run under one SaveTransaction, so a failed commit also undoes the
// delete and leaves this workstation's earlier rows as they were.
bool FillServiceReportRows(long long vno) {
  SaveTransaction fill(*gDb);
  // Only rows tagged with this workstation's name are cleared; rows of other workstations are
  // kept.
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  billprint::InsertChargeRows(vno, false);
  return fill.commit();
}

void SetServiceFormulas(long long vno) {
  ReportEngine& cr = Cr();
  // The reset comes before any formula because formula 105 is set only when a heading applies, so
  // without it a heading from an earlier print could stay on a voucher that has none.
  cr.reset();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress());
  // The party block. A voucher without description row still prints its party.
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.billno, salepur.trndate, d.desc1, d.desc2, d.desc3, d.desc4 "
                     "from (accmst inner join salepur on accmst.accid = salepur.accid) "
                     "left join salepurdesc d on salepur.vno = d.vno where salepur.vno = ?"),
      {vno});
  // The left join gives a row even without a salepurdesc row, with its desc columns null; with no
  // row at all, formulas 51-60 are not set.
  if (party.isOpen() && !party.empty()) {
    auto t = [&](const char* col) { return party.text(QLatin1String(col)); };
    cr.setFormula(51, Quoted(QStringLiteral("CustName"), t("acname")));
    QStringList address;
    // Blank address lines are dropped before joining, e.g. "12 Main St", "  ", "Town" gives "12
    // Main St ,Town".
    for (const char* col : {"adr1", "adr2", "adr3"})
      if (!t(col).trimmed().isEmpty()) address << t(col).trimmed();
    cr.setFormula(52, Quoted(QStringLiteral("CustAddr"), address.join(QStringLiteral(" ,"))));
    cr.setFormula(53, Quoted(QStringLiteral("CustCSTNo"), t("cstno")));
    cr.setFormula(54, Quoted(QStringLiteral("CustTINNo"), t("tinno")));
    cr.setFormula(55, Quoted(QStringLiteral("CustBillNo"), t("billno")));
    cr.setFormula(56, Quoted(QStringLiteral("CustBillDate"), ShowSqlDate(party.value(QStringLiteral("trndate")))));
    // desc1 to desc4 go to formulas 57 to 60.
    for (int i = 1; i <= 4; ++i)
      cr.setFormula(56 + i, Quoted(QStringLiteral("CustDesc%1").arg(i), party.text(QStringLiteral("desc%1").arg(i))));
  }
  // stcd and st come from the account in salepur.salesid, not from the party's account.
  const Recordset amt = gDb->openrset(
      QStringLiteral("select salepur.billamt, salepur.salesamt, salepur.salestax, accmst.stcd, accmst.st, "
                     "salepur.netsale, masvoucher.vtype from (salepur inner join accmst on salepur.salesid = accmst.accid) "
                     "inner join masvoucher on salepur.vno = masvoucher.vno where salepur.vno = ?"),
      {vno});
  // Declared outside the block so that the bill figures still get a tax account, "" when the
  // amount query finds no row.
  QString stcd;
  if (amt.isOpen() && !amt.empty()) {
    stcd = amt.text(QStringLiteral("stcd")).trimmed();
    cr.setFormula(101, Number(QStringLiteral("TaxableAmt"), amt.number(QStringLiteral("salesamt"))));
    cr.setFormula(102, Number(QStringLiteral("Tax"), amt.number(QStringLiteral("salestax"))));
    cr.setFormula(103, Number(QStringLiteral("BillAmt"), amt.number(QStringLiteral("billamt"))));
    cr.setFormula(104, Quoted(QStringLiteral("VatApp"), stcd));
    const QString heading = ServiceHeading(amt.text(QStringLiteral("vtype")), stcd);
    if (!heading.isEmpty()) cr.setFormula(105, Quoted(QStringLiteral("RepHeading"), heading));
    const QVariant st = amt.value(QStringLiteral("st"));
    // A null rate prints as an empty TaxPer rather than as 0.
    cr.setFormula(106, Quoted(QStringLiteral("TaxPer"), st.isNull() ? QString() : NumberText(Val(st))));
    cr.setFormula(107, Number(QStringLiteral("NetSale"), amt.number(QStringLiteral("netsale"))));
  }
  billprint::SetBillFigureFormulas(cr, billprint::ReadBillFigures(vno), stcd);
}

bool PrintServiceVoucher(long long vno) {
  // A fill that rolled back stops here: no formula is set and nothing is printed.
  if (!FillServiceReportRows(vno)) return false;
  SetServiceFormulas(vno);
  // The main report has no records of its own: the bill is in the formulas, the charges in
  // the two subreports (before tax, after tax).
  return billprint::RunBillReport(QStringLiteral("ServiceInvoice.rpt"));
}
