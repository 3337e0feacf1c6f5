// Printing a saved CALDERN sale; see caldernprint.h.
#include "export/caldernprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "export/exportprint.h"
#include "invoicing/core/invoiceposting.h"
#include "report/reportengine.h"
#include "voucherkit/billprint.h"

using billprint::Quoted;

// Deletes this workstation's rows and then inserts the new ones in one SaveTransaction. gErrFlag
// is checked before each insert, so a failed step skips the rest, and the commit's result is
// returned.
bool FillCaldernReportRows(long long vno) {
  SaveTransaction fill(*gDb);
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  billprint::ItemRowCase rows;
  if (gPackOn) {
    // Every line prints, also one without a packing (a line taken from a challan): the bill's
    // amount holds it.
    rows.packing = QStringLiteral("packing.packname");
    rows.join = QStringLiteral(" left join packing on invstk.packid = packing.packid");
    rows.extDesc = QStringLiteral("null");
  } else {
    rows.packing = QStringLiteral("null");
    rows.extDesc = QStringLiteral("invstk.narr");
  }
  if (!gErrFlag) billprint::InsertItemRows(vno, rows);
  if (!gErrFlag) billprint::InsertChargeRows(vno, false);
  return fill.commit();
}

QString CaldernHeading(int invType, const QString& taxAccount) {
  // The tax account is trimmed before the local VAT test. For example, type 0 with a non-local
  // account gives "INVOICE".
  if (invType == 0 && IsLocalVat(taxAccount.trimmed())) return QStringLiteral("TAX INVOICE");
  if (invType == 1) return QStringLiteral("RETAIL/CASH MEMO/BILL");
  return QStringLiteral("INVOICE");
}

void SetCaldernFormulas(long long vno) {
  ReportEngine& cr = Cr();
  cr.reset();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress());
  const Recordset co = gDb->openrset(QStringLiteral("select itno from company"));
  // The IT number formula is only set when a company row exists.
  if (!co.empty()) cr.setFormula(9, Quoted(QStringLiteral("itno"), co.text(QStringLiteral("itno"))));
  SetSaleBillFormulas(cr, vno, QStringLiteral("SALE"));
  const Recordset bill = gDb->openrset(
      QStringLiteral("select salepur.invtype, accmst.STCD from salepur left join accmst "
                     "on salepur.SalesId = accmst.accid where salepur.vno = ?"),
      {vno});
  const QString stcd = bill.text(QStringLiteral("STCD")).trimmed();
  const QVariant invType = bill.value(QStringLiteral("invtype"));
  cr.setFormula(104, Quoted(QStringLiteral("VatApp"), stcd));
  cr.setFormula(105, Quoted(QStringLiteral("TaxPer"), SalesTaxRate(vno)));
  // A null invoice type is passed as -1, which matches neither 0 nor 1 and so gives "INVOICE".
  cr.setFormula(106, Quoted(QStringLiteral("RepHeading"), CaldernHeading(invType.isNull() ? -1 : invType.toInt(), stcd)));
  // The round-off, the bill in words and the tax's name, so that the printed parts add up.
  billprint::SetBillFigureFormulas(cr, billprint::ReadBillFigures(vno), stcd);
}

QString CaldernTemplate() {
  return gPackOn ? QStringLiteral("Invoicepack.rpt") : QStringLiteral("InvoiceCaldern.rpt");
}

bool PrintCaldernInvoice(long long vno) {
  // vno 0 stands for no saved voucher; the function returns before temprpt is touched.
  if (gErrFlag || vno == 0) return false;
  if (!FillCaldernReportRows(vno)) return false;
  SetCaldernFormulas(vno);
  return billprint::RunBillReport(CaldernTemplate());
}
