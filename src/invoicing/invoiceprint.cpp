// Printing a saved sales invoice; see invoiceprint.h.
#include "invoicing/invoiceprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/handoff.h"
#include "platform/messages.h"
#include "report/reportengine.h"
#include "ui/reportprint.h"
#include "voucherkit/billprint.h"

namespace {
using billprint::CompanyListEntry;
using billprint::Number;
using billprint::Quoted;

// The item rows of each trade and edition: the columns that differ, the joins and the lines
// taken.
billprint::ItemRowCase ItemRows(const QVariant& formType) {
  // The branches are tried in order and only the first that matches fills its columns, so a
  // packing installation (gPackOn) takes the packing columns whatever its edition traits say, and
  // an optical one comes next. Columns no branch sets keep the values ItemRowCase starts with.
  const EditionTraits& t = Traits();
  billprint::ItemRowCase c;
  c.pricing = t.pricing;
  // formType is the sales account's frm value read by FillInvoiceReportRows, passed through as it
  // is; it is null when the invoice or its sales account was not found.
  c.jobno = formType;
  if (gPackOn) {
    c.packing = QStringLiteral("packing.packname");
    c.extDesc = QStringLiteral("null");
    // Being an inner join, a line whose packid matches no packing row is left out of the print.
    c.join = QStringLiteral(" inner join packing on invstk.packid = packing.packid");
  } else if (gOptical) {
    // A line keyed without a description stores one blank: the product's name prints then.
    c.prodname =
        QStringLiteral("case when trim(ifnull(invstk.ExtDesc2, '')) = '' then Products.ProdName else invstk.ExtDesc2 end");
    c.packing = QStringLiteral("invstk.prodid");
    c.extDesc = QStringLiteral("null");
  } else if (t.itemWiseTax) {
    c.packing = QStringLiteral("null");
    c.extDesc = QStringLiteral("invstk.ProdDesc");
    // Each line carries its tax account's st rate as text; through the inner join, a line whose
    // TaxCode matches no account is not printed.
    c.amttype = billprint::SqlNumberText(QStringLiteral("accmst.st"));
    c.join = QStringLiteral(" inner join accmst on invstk.TaxCode = accmst.accid");
  } else if (t.yq) {
    c.packing = QStringLiteral("null");
    c.extDesc = QStringLiteral("invstk.ProdDesc");
  } else if (t.lineUnits) {
    // Unlike the optical case there is no trim here, so a description of blanks prints as blanks
    // rather than falling back to the product name.
    c.prodname = QStringLiteral("case when ifnull(invstk.ProdDesc, '') = '' then Products.ProdName else invstk.ProdDesc end");
    c.um = QStringLiteral("invstk.unt");
    c.smQty = QStringLiteral("invstk.qtysm");
    // The smaller-unit quantity prints when it is above zero, otherwise the main quantity: qtysm 0
    // or null with qty 12 prints 12.
    c.printedQty = QStringLiteral("case when ifnull(invstk.qtysm, 0) > 0 then invstk.qtysm else invstk.qty end");
    c.packing = QStringLiteral("invstk.prodid");
  } else if (t.zolva) {
    c.packing = QStringLiteral("invstk.prodid");
  } else if (t.brisel) {
    // Only the first ten characters of the part number print as the unit.
    c.um = QStringLiteral("substr(Products.partno, 1, 10)");
    c.packing = QStringLiteral("invstk.prodid");
  } else if (t.holbrin) {
    c.packing = QStringLiteral("invstk.prodid");
    c.filter = QStringLiteral(" and invstk.srno <= 150");  // the sold goods, not their material issues
  }
  return c;
}

// --- Formulas ----------------------------------------------------------------------------

struct FormulaSource {
  // SetReportFormulas opens all three. bill and party are read at their current row, one row per
  // invoice. terms is the SALE terms row and may be empty.
  Recordset bill, party, terms;
};

void PartyFormulas(ReportEngine& cr, const FormulaSource& src, const InvoicePrintOptions& options) {
  const EditionTraits& t = Traits();
  const Recordset& p = src.party;
  auto text = [&](const char* column) { return p.text(QLatin1String(column)); };
  auto date = [&](const char* column) { return ShowSqlDate(p.value(QLatin1String(column))); };
  // Only BRISEL and ZOLVA print the three address lines in separate slots. Every other edition
  // joins them into slot 52: "12 Main St", "Block B" and "Town" become "12 Main St ,Block B
  // ,Town".
  const bool lineAddress = t.brisel || t.zolva;
  cr.setFormula(51, Quoted(QStringLiteral("CustName"), text("acname")));
  if (lineAddress) {
    cr.setFormula(52, Quoted(QStringLiteral("CustAddr"), text("adr1")));
    cr.setFormula(522, Quoted(QStringLiteral("CustAddr2"), text("adr2")));
    cr.setFormula(523, Quoted(QStringLiteral("CustAddr3"), text("adr3")));
  } else {
    cr.setFormula(52, Quoted(QStringLiteral("CustAddr"),
                             text("adr1") + QStringLiteral(" ,") + text("adr2") + QStringLiteral(" ,") + text("adr3")));
  }
  if (t.brisel) {
    // A salesman id that matches no SalesMan row gives a null scalar, which prints as an empty
    // name.
    const QString salesman = gDb->scalar(QStringLiteral("select name from SalesMan where empid = ?"),
                                         {src.bill.text(QStringLiteral("empid"))})
                                 .toString();
    cr.setFormula(524, Quoted(QStringLiteral("CustSMan"), salesman));
    cr.setFormula(252, Quoted(QStringLiteral("CustPhone"), text("tlno")));
    cr.setFormula(253, Quoted(QStringLiteral("CustFax"), text("faxn")));
    cr.setFormula(254, Quoted(QStringLiteral("CustMobl"), text("mobl")));
    cr.setFormula(255, Quoted(QStringLiteral("CustEmail"), text("email")));
    cr.setFormula(256, Quoted(QStringLiteral("CustBanker2"), text("Banker2")));
    cr.setFormula(257, Quoted(QStringLiteral("CustDestination"), text("Destination")));
    // With a consignee named, slots 51, 52, 522 and 523 are set again from the consignee columns,
    // so the consignee prints in place of the buyer.
    if (!text("CName").trimmed().isEmpty()) {  // goods sent to a consignee
      cr.setFormula(51, Quoted(QStringLiteral("CustName"), text("CName").trimmed()));
      cr.setFormula(52, Quoted(QStringLiteral("CustAddr"), text("CAddr1")));
      cr.setFormula(522, Quoted(QStringLiteral("CustAddr2"), text("CAddr2")));
      cr.setFormula(523, Quoted(QStringLiteral("CustAddr3"), text("CAddr3")));
      const char* contacts[] = {"CustPhone", "CustFax", "CustMobl", "CustEmail"};
      // The four contact slots 252 to 255 are set to a single space, so the buyer's phone, fax,
      // mobile and email do not print under the consignee. The names array must stay in slot
      // order.
      for (int i = 0; i < 4; ++i) cr.setFormula(252 + i, Quoted(QLatin1String(contacts[i]), QStringLiteral(" ")));
    }
  }
  if (t.zolva) {
    cr.setFormula(524, Quoted(QStringLiteral("CustSMan"), options.origin));
    cr.setFormula(542, Number(QStringLiteral("Consign"), options.consignment ? 1 : 0));
  }
  // Slots 53 to 64 are set for every edition. The date columns go through ShowSqlDate, the others
  // print as stored.
  const std::pair<int, std::pair<const char*, QString>> fields[] = {
      {53, {"CustCSTNo", text("cstno")}},        {54, {"CustTINNo", text("tinno")}},
      {55, {"CustBillNo", text("billno")}},      {56, {"CustBillDate", date("trndate")}},
      {57, {"CustGrNo", text("grno")}},          {58, {"CustGrDate", date("grdate")}},
      {59, {"CustChNo", text("chno")}},          {60, {"CustChDate", date("chdate")}},
      {61, {"CustOrdNo", text("ordno")}},        {62, {"CustOrdDate", date("orddate")}},
      {63, {"CustTransport", text("transport")}}, {64, {"CustBanker", text("banker")}}};
  for (const auto& [slot, field] : fields) cr.setFormula(slot, Quoted(QLatin1String(field.first), field.second));
  if (t.silvet || t.zorr) cr.setFormula(508, Quoted(QStringLiteral("CustDueDate"), date("duedate")));
  if (t.holbrin) cr.setFormula(164, Number(QStringLiteral("CustPackage"), p.number(QStringLiteral("Commper"))));
  if (t.plim) {
    QString booking = text("Particulars");
    // A booking text that ends in a line break loses only that final "\r\n" or "\n" and keeps its
    // other spacing. Otherwise both ends are trimmed: "Delhi\r\n" and "  Delhi " both give
    // "Delhi".
    if (booking.endsWith(QLatin1Char('\n'))) booking.chop(booking.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    else booking = booking.trimmed();
    // When the text is blank, slot 89 is not set here.
    if (!booking.trimmed().isEmpty()) cr.setFormula(89, Quoted(QStringLiteral("BookingAt"), booking));
  }
}

void BillFormulas(ReportEngine& cr, long long vno, const FormulaSource& src, const InvoicePrintOptions& options) {
  const EditionTraits& t = Traits();
  const Recordset& b = src.bill;
  auto text = [&](const char* column) { return b.text(QLatin1String(column)); };
  const double billAmt = b.number(QStringLiteral("billamt"));
  if (t.yq) {
    cr.setFormula(89, Quoted(QStringLiteral("InvNo"), text("InvoiceNo")));
    cr.setFormula(90, Quoted(QStringLiteral("Sfrom"), text("Sfrom")));
    cr.setFormula(91, Quoted(QStringLiteral("Sto"), text("Sto")));
  }
  cr.setFormula(101, Number(QStringLiteral("TaxableAmt"), b.number(QStringLiteral("salesamt"))));
  cr.setFormula(102, Number(QStringLiteral("Tax"), b.number(QStringLiteral("salestax"))));
  if (t.silvet) {
    const QString salesman =
        gDb->scalar(QStringLiteral("select name from SalesMan where empid = ?"), {text("empid")}).toString();
    cr.setFormula(500, Quoted(QStringLiteral("CustSMan"), salesman));
    cr.setFormula(501, Quoted(QStringLiteral("CustWeight"), text("banker2")));
    cr.setFormula(502, Quoted(QStringLiteral("CustFreight"), text("freight")));
    cr.setFormula(503, Quoted(QStringLiteral("CustPMark"), text("pmark")));
    cr.setFormula(504, Quoted(QStringLiteral("CustCarton"), text("carton")));
    cr.setFormula(505, Quoted(QStringLiteral("CustCases"), text("cases")));
    cr.setFormula(506, Quoted(QStringLiteral("CustPckg"), text("commper")));
  }
  // Every template may print the round-off, the bill in words and the tax's name, so that
  // its printed parts add up to the printed bill.
  const billprint::StoredBillFigures figures = billprint::ReadBillFigures(vno);
  // Item-wise-tax editions print the bill amount less the stored round-off: a billamt of 1000.00
  // with a round-off of 0.40 prints 999.60. Other editions print billamt as stored.
  cr.setFormula(103, Number(QStringLiteral("BillAmt"), t.itemWiseTax ? billAmt - figures.roundOff : billAmt));
  if (t.itemWiseTax) cr.setFormula(59, Quoted(QStringLiteral("Chn"), ChallanNosText(vno)));
  const QString salesAccount = text("SalesId");
  // The same class feeds both the bill-figure formulas and VatApp, so the tax name and the heading
  // agree.
  const QString taxClass = VatTaxClass(salesAccount) ? QStringLiteral("VAT") : QStringLiteral("CST");
  billprint::SetBillFigureFormulas(cr, figures, taxClass);
  billprint::SetDocumentCaptions(cr, QStringLiteral("Buyer"), QStringLiteral("Invoice No."),
                                 QStringLiteral("Invoice Date"));
  cr.setFormula(104, Quoted(QStringLiteral("VatApp"), taxClass));
  // Format 'g' with 15 digits prints the rate without trailing zeros: 12.5 prints "12.5" and 5
  // prints "5".
  cr.setFormula(105, Quoted(QStringLiteral("TaxPer"), QString::number(b.number(QStringLiteral("ST")), 'g', 15)));
  const QVariant invType = b.value(QStringLiteral("invtype"));
  // A null invtype becomes -1. InvoiceHeading treats -1 like any type other than 0, giving "RETAIL
  // INVOICE".
  const int type = invType.isNull() ? -1 : invType.toInt();
  // A MARROT print without "Challan" ticked sets no RepHeading at all; only the other editions
  // take the heading from InvoiceHeading.
  if (t.marrot && options.marrotChallan)
    cr.setFormula(106, Quoted(QStringLiteral("RepHeading"), QStringLiteral("CHALLAN")));
  else if (!t.marrot)
    cr.setFormula(106, Quoted(QStringLiteral("RepHeading"), InvoiceHeading(type, salesAccount)));
  cr.setFormula(107, Number(QStringLiteral("InvType"), type));
  // Slots 151 to 157 take trm1 to trm7 from the SALE terms row. When there is no such row, no
  // terms formulas are set.
  if (!src.terms.empty())
    for (int i = 1; i <= 7; ++i)
      cr.setFormula(150 + i, Quoted(QStringLiteral("Terms%1").arg(i), src.terms.text(QStringLiteral("trm%1").arg(i))));
}
}  // namespace

bool FillInvoiceReportRows(long long vno) {
  // The delete and every insert belong to one transaction, and its commit result is returned. A
  // failure therefore leaves this workstation's earlier rows in place rather than half of the new
  // ones.
  SaveTransaction fill(*gDb);
  // Only this workstation's rows (partname = gMachine) are cleared, so prints on other machines
  // sharing temprpt are untouched.
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  const QVariant formType =
      gDb->scalar(QStringLiteral("select frm from accmst where accid = (select SalesId from salepur where vno = ?)"),
                  {vno});
  billprint::InsertItemRows(vno, ItemRows(formType));
  billprint::InsertChargeRows(vno, true);
  // Remark rows are stored with vno = kRemarkRow (5), not the invoice number, and with their
  // product id in packing. RunInvoiceReport selects them by these two columns.
  if (Traits().lineRemarks)
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, packing, partname) "
                              "select ?, Remarks, Prodid, ? from DocRemarks where Vno = ? order by Srno"),
               {kRemarkRow, gMachine, vno});
  return fill.commit();
}

bool VatTaxClass(const QString& salesAccount) {
  // The left join keeps the sales account even when its stcd names no account; acname is then
  // null, and only the code can decide.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select a.stcd, t.acname from accmst a left join accmst t on a.stcd = t.accid where a.accid = ?"),
      {salesAccount});
  const QString code = rs.empty() ? QString() : rs.text(QStringLiteral("stcd")).trimmed();
  const QString name = rs.empty() ? QString() : rs.text(QStringLiteral("acname"));
  // An unknown sales account yields an empty code and name, hence false. The code is trimmed
  // before comparing but the name is not: stcd "vat001 " counts as VAT, while a name " VAT Tax"
  // does not.
  return code.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0 ||
         code.compare(QLatin1String("VAT001"), Qt::CaseInsensitive) == 0 ||
         name.startsWith(QLatin1String("VAT"), Qt::CaseInsensitive);
}

QString InvoiceHeading(int invType, const QString& salesAccount) {
  // The && is evaluated before ?:, so VatTaxClass is queried only for type 0. Type 0 on a CST
  // account, or any other type, gives "RETAIL INVOICE".
  return invType == 0 && VatTaxClass(salesAccount) ? QStringLiteral("TAX INVOICE") : QStringLiteral("RETAIL INVOICE");
}

QString ChallanNosText(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select distinct masvoucher.BillNo from invstk inner join masvoucher "
                     "on invstk.VnoCh = masvoucher.vno where invstk.vno = ?"),
      {vno});
  QString list;
  // Every bill number is followed by a comma, the last one included: challans 12 and 15 give
  // "Challan Nos:  12,15,".
  for (int r = 0; r < rs.recordCount(); ++r) list += rs.at(r, "BillNo").toString() + QLatin1Char(',');
  // The result is empty only when no challan rows were found; a row whose bill number is blank
  // still adds ",", which keeps the prefix.
  return list.trimmed().isEmpty() ? QString() : QStringLiteral("Challan Nos:  ") + list;
}

void SetCompanyFormulas() {
  ReportEngine& cr = Cr();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress(QStringLiteral(", ")));
  if (Traits().brisel) {
    // Greetings is read from the company table's first row; with no row, slot 568 is not set.
    const Recordset co = gDb->openrset(QStringLiteral("select Greetings from company"));
    if (!co.empty()) cr.setFormula(568, Quoted(QStringLiteral("Greetings"), co.text(QStringLiteral("Greetings"))));
  }
}

void SetReportFormulas(long long vno, const InvoicePrintOptions& options) {
  FormulaSource src;
  src.terms = gDb->openrset(
      QStringLiteral("select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = 'SALE'"));
  src.bill = gDb->openrset(
      QStringLiteral("select billamt, salesamt, salestax, salepur.SalesId, accmst.STCD, accmst.ST, "
                     "accmst_1.acname as taxname, invtype, InvoiceNo, Sfrom, Sto, salepur.empid, salepur.commper, "
                     "salepur.banker2, salepur.freight, salepur.pmark, salepur.carton, salepur.cases "
                     "from (salepur left join accmst on salepur.SalesId = accmst.accid) "
                     "left join accmst as accmst_1 on accmst.STCD = accmst_1.accid where salepur.vno = ?"),
      {vno});
  src.party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "accmst.tlno, accmst.faxn, accmst.mobl, accmst.email, salepur.billno, salepur.trndate, "
                     "salepur.duedate, salepur.grno, salepur.grdate, salepur.chno, salepur.chdate, salepur.ordno, "
                     "salepur.orddate, salepur.transport, salepur.banker, salepur.Particulars, salepur.Banker2, "
                     "salepur.Destination, salepur.CName, salepur.CAddr1, salepur.CAddr2, salepur.CAddr3, "
                     "salepur.Commper from accmst inner join salepur on accmst.accid = salepur.accid "
                     "where salepur.vno = ?"),
      {vno});
  ReportEngine& cr = Cr();
  cr.reset();
  SetCompanyFormulas();
  // The party formulas are set before the bill formulas. Where both set a slot, the bill's call is
  // the later one: slot 59 (challan number, or for item-wise tax the challan list) and slot 89
  // (booking, or the YQ invoice number).
  PartyFormulas(cr, src, options);
  BillFormulas(cr, vno, src, options);
  if (Traits().plim) {
    // Only before-tax charges count. "Add" amounts count positive and every other type negative:
    // Add 50 and Less 20 give 30, and an invoice with no such charge gives 0 through ifnull.
    const double packing = gDb->scalar(QStringLiteral("select ifnull(sum(case when amttype = 'Add' then amt else -amt end), 0) "
                                                      "from purotchrg where vno = ? and atbt = 'Before Tax'"),
                                       {vno})
                               .toDouble();
    cr.setFormula(88, Number(QStringLiteral("Packing"), packing));
  }
}

QString ChooseInvoiceTemplate(const InvoicePrintOptions& options) {
  // A packing or kirana installation takes its template before any edition trait is looked at.
  if (gPackOn) return QStringLiteral("Invoicepack.rpt");
  if (gKirana) return QStringLiteral("InvoiceKIRANA.rpt");
  const EditionTraits& t = Traits();
  if (t.opt)
    return CompanyListEntry(gCoName) == QLatin1String("QUOTATION") ? QStringLiteral("InvoiceOstrelQUT.rpt")
                                                                     : QStringLiteral("InvoiceOstrel.rpt");
  if (t.norla) return options.plainInvoice ? QStringLiteral("Invoice.rpt") : QStringLiteral("InvoiceNLV.rpt");
  // An edition's own template is checked before the MARROT challan, so a MARROT edition with
  // invoiceTemplate set never reaches MarrotChallan.rpt.
  if (!t.invoiceTemplate.isEmpty()) return t.invoiceTemplate;
  if (t.marrot && options.marrotChallan) return QStringLiteral("MarrotChallan.rpt");
  return QStringLiteral("Invoice.rpt");
}

bool RunInvoiceReport(const InvoicePrintOptions& options) {
  QStringList remarks;
  if (Traits().lineRemarks)
    remarks << QStringLiteral("{temprpt.partname}='") + gMachine +
                   QStringLiteral("' and {temprpt.vno}=5 And {TempRpt.Packing} = {?Pm-TempRpt.Packing}");
  return billprint::RunBillReport(ChooseInvoiceTemplate(options), remarks);
}

bool PrintInvoice(long long vno, const InvoicePrintOptions& options) {
  // gErrFlag is raised by a failed save and vno 0 names no invoice; in both cases nothing is
  // printed or handed off.
  if (gErrFlag || vno == 0) return false;
  // This edition prints through the external program; a failed hand-off is reported there.
  if (Traits().handOffPrint) return HandOffInvoice(vno);
  if (!FillInvoiceReportRows(vno)) return false;  // the rows rolled back: nothing to print
  // The formulas are set only after the rows were committed, and the template runs last, when both
  // are in place.
  SetReportFormulas(vno, options);
  return RunInvoiceReport(options);
}
