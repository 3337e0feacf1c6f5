// Printing a saved MIRVEL sales voucher; see mirvelprint.h.
#include "export/mirvelprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "export/core/cutmarka.h"
#include "export/exportprint.h"
#include "invoicing/invoiceprint.h"
#include "report/reportengine.h"
#include "ui/reportprint.h"
#include "voucherkit/billprint.h"

using billprint::Quoted;

bool FillMirvelReportRows(long long vno) {
  // All the writes share one transaction. Each step after the first runs only while gErrFlag is
  // clear, and commit reports whether the rows stayed.
  SaveTransaction fill(*gDb);
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  billprint::ItemRowCase rows;
  // The packing column carries the product key, so the cut details below can find each product's
  // rows.
  rows.packing = QStringLiteral("invstk.prodid");  // the product key: the details are found by it
  rows.jobno = gDb->scalar(QStringLiteral("select frm from accmst where accid = (select SalesId from salepur "
                                          "where vno = ?)"),
                           {vno});
  if (!gErrFlag) billprint::InsertItemRows(vno, rows);
  // Every printed line of a product carries all its cut lines.
  const Recordset products = gDb->openrset(
      QStringLiteral("select distinct packing from temprpt where partname = ? and vno = 1"), {gMachine});
  for (int r = 0; r < products.recordCount() && !gErrFlag; ++r) {
    const QString prodid = products.at(r, "packing").toString();
    gDb->exsql(QStringLiteral("update temprpt set Details = ? where partname = ? and vno = 1 and packing = ?"),
               {CutDetails(vno, prodid), gMachine, prodid});
  }
  if (!gErrFlag) billprint::InsertChargeRows(vno, true);
  return fill.commit();
}

QString MirvelHeading(int invType, bool vat) {
  // For example, invoice type 0 taxed as CST falls through to "INVOICE".
  if (invType == 0 && vat) return QStringLiteral("TAX INVOICE");
  if (invType == 1) return QStringLiteral("RETAIL/CASH MEMO/BILL");
  return QStringLiteral("INVOICE");
}

void SetMirvelFormulas(long long vno) {
  ReportEngine& cr = Cr();
  cr.reset();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress(QStringLiteral(", ")));
  SetSaleBillFormulas(cr, vno, QStringLiteral("SALE"));
  const Recordset bill =
      gDb->openrset(QStringLiteral("select SalesId, invtype from salepur where vno = ?"), {vno});
  const bool vat = VatTaxClass(bill.text(QStringLiteral("SalesId")));
  const QVariant invType = bill.value(QStringLiteral("invtype"));
  cr.setFormula(104, Quoted(QStringLiteral("VatApp"), vat ? QStringLiteral("VAT") : QStringLiteral("CST")));
  cr.setFormula(105, Quoted(QStringLiteral("TaxPer"), SalesTaxRate(vno)));
  // A voucher without an invoice type is passed as -1, which gives "INVOICE".
  cr.setFormula(106, Quoted(QStringLiteral("RepHeading"), MirvelHeading(invType.isNull() ? -1 : invType.toInt(), vat)));
  // What the layout prints so that its parts add up to the bill: round-off, words, tax name.
  billprint::SetBillFigureFormulas(cr, billprint::ReadBillFigures(vno), vat ? QStringLiteral("VAT") : QStringLiteral("CST"));
  billprint::SetDocumentCaptions(cr, QStringLiteral("Buyer"), QStringLiteral("Invoice No."),
                                 QStringLiteral("Invoice Date"));
}

bool PrintMirvelSale(long long vno) {
  if (gErrFlag || vno == 0) return false;
  // A rollback leaves nothing to print, so neither the formulas nor the report run.
  if (!FillMirvelReportRows(vno)) return false;  // the rows rolled back: nothing to print
  SetMirvelFormulas(vno);
  return billprint::RunBillReport(QStringLiteral("InvoiceMIRVEL.rpt"));
}
