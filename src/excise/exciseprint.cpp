// Printing a saved excise sale or note; see exciseprint.h.
#include "excise/exciseprint.h"

#include <QDateTime>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/invoiceprint.h"
#include "invoicing/noteprint.h"
#include "report/reportengine.h"
#include "ui/reportprint.h"
#include "voucherkit/billprint.h"

namespace excise {

namespace {
using billprint::Number;
using billprint::Quoted;

// Only the SALE terms row is read, also when a note or another layout prints.
const char* const kTermsSql = "select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = 'SALE'";

void SetTerms(ReportEngine& cr) {
  const Recordset terms = gDb->openrset(QLatin1String(kTermsSql));
  if (terms.empty()) return;
  for (int i = 1; i <= 7; ++i)
    cr.setFormula(150 + i, Quoted(QStringLiteral("Terms%1").arg(i), terms.text(QStringLiteral("trm%1").arg(i))));
}

// "CustAddr" and the like: three address lines joined by " ," (an empty line prints blank).
QString JoinedAddress(const Recordset& rs) {
  return rs.text(QStringLiteral("adr1")) + QStringLiteral(" ,") + rs.text(QStringLiteral("adr2")) + QStringLiteral(" ,") +
         rs.text(QStringLiteral("adr3"));
}

// The hour of a stored time, 12 for midnight's hour, " : " and the minute.
QString HourMinute(const QVariant& stored) {
  // Only the first 19 characters are parsed, with an ISO "T" turned into a space, so fractions of
  // seconds and any zone suffix are dropped.
  const QDateTime at = QDateTime::fromString(stored.toString().left(19).replace(QLatin1Char('T'), QLatin1Char(' ')),
                                             QStringLiteral("yyyy-MM-dd hh:mm:ss"));
  const int hour = at.isValid() ? at.time().hour() : 0;
  // An unreadable value counts as hour 0 and minute 0, which gives "12 : 0". Minutes are not
  // padded, so minute 5 prints as "5".
  return QString::number(hour == 0 ? 12 : hour) + QStringLiteral(" : ") +
         QString::number(at.isValid() ? at.time().minute() : 0);
}

// The company with its excise particulars: slots 1 to 8 as every bill, 9 to 13 when the company
// row exists.
void SetExciseCompanyFormulas(ReportEngine& cr) {
  // Slots 1 to 8 are set as on every bill, so a missing company row still leaves those in place.
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress());
  const Recordset co = gDb->openrset(QStringLiteral("select ecno, range, division, collect, st37 from company"));
  if (co.empty()) return;
  const std::pair<const char*, const char*> fields[] = {
      {"CoEccNo", "ecno"}, {"CoRange", "range"}, {"CoDivision", "division"}, {"CoComsnrate", "collect"}, {"CoSt", "st37"}};
  int slot = 9;
  // CoEccNo, CoRange, CoDivision, CoComsnrate and CoSt take slots 9 to 13 in that order.
  for (const auto& [name, column] : fields) cr.setFormula(slot++, Quoted(QLatin1String(name), co.text(QLatin1String(column))));
}

// A stack entry's supplier (the party of its voucher) or manufacturer, in slots from `first`:
// name, address, CST, TIN, ECC, registration, range, division, commissionerate, transport.
void SetStackPartyFormulas(ReportEngine& cr, int kind, const QString& prefix, int first) {
  // Supplier rows match day8 0 or 2 and manufacturer rows day8 1 or 2. The earliest matching row
  // of this workstation's vno-1 rows is used.
  const Recordset line = gDb->openrset(
      QStringLiteral("select vtype, sno, srno from temprc where vno = 1 and partname = ? and day8 in (?, 2) "
                     "order by rowid limit 1"),
      {gMachine, kind == kSupplierRow ? 0 : 1});
  if (line.empty()) return;
  const QString columns = QStringLiteral("accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, "
                                         "accmst.cstno, accmst.eccno, accmst.regno, accmst.range, accmst.division, "
                                         "accmst.collect, accmst.ref4");
  const Recordset party =
      kind == kSupplierRow
          ? gDb->openrset(QStringLiteral("select %1 from (((products inner join invstk on products.prodid = invstk.prodid) "
                                         "inner join stacked on invstk.srno = stacked.srno and invstk.vno = stacked.vno) "
                                         "inner join masvoucher on stacked.vno = masvoucher.vno) "
                                         "inner join accmst on masvoucher.accid = accmst.accid "
                                         "where stacked.vno = ? and stacked.srno = ? and products.prodid = ?")
                              .arg(columns),
                          {line.value("sno"), line.value("srno"), line.value("vtype")})
          : gDb->openrset(QStringLiteral("select %1 from accmst inner join stacked on accmst.accid = stacked.manfid "
                                         "where stacked.vno = ? and stacked.srno = ?")
                              .arg(columns),
                          {line.value("sno"), line.value("srno")});
  if (party.empty()) return;  // set only when the party is found
  const std::pair<const char*, QString> fields[] = {
      {"Name", party.text(QStringLiteral("acname"))},     {"Addr", JoinedAddress(party)},
      {"CstNo", party.text(QStringLiteral("cstno"))},     {"TinNo", party.text(QStringLiteral("tinno"))},
      {"EccNo", party.text(QStringLiteral("eccno"))},     {"RegNo", party.text(QStringLiteral("regno"))},
      {"Range", party.text(QStringLiteral("range"))},     {"Division", party.text(QStringLiteral("division"))},
      {"Comsnrate", party.text(QStringLiteral("collect"))}, {"Transport", party.text(QStringLiteral("ref4"))}};
  int slot = first;
  // The ten captions take consecutive slots: 201 to 210 for "Sup", and 220 to 229 for "Mnu".
  for (const auto& [name, value] : fields) cr.setFormula(slot++, Quoted(prefix + QLatin1String(name), value));
}

// The YQ edition's own: the form, the charges, the assessable values and duty of the supplier
// and manufacturer rows, the last charge before tax.
void SetYqFormulas(ReportEngine& cr, long long vno, const QString& formType) {
  cr.setFormula(47, Quoted(QStringLiteral("FormDue"), formType));
  const double charges =
      gDb->scalar(QStringLiteral("select ifnull(sum(case when amttype = 'Add' then amt else -amt end), 0) "
                                 "from purotchrg where vno = ?"),
                  {vno})
          .toDouble();
  // Add charges count plus and all others minus. With no charges the sum is 0, which prints as
  // "0.00".
  cr.setFormula(48, QStringLiteral("cvd = '") + FormatFixed(charges, 2) + QLatin1Char('\''));
  const std::pair<int, const char*> sums[] = {{211, "Suppass"}, {212, "Supduty"}, {213, "Manuass"}, {214, "Manuduty"}};
  for (const auto& [slot, name] : sums) {
    // 211 and 212 sum supplier rows and 213 and 214 manufacturer rows. Odd slots sum day3 (the
    // assessable value) and even slots day4 (the duty).
    const int kind = slot < 213 ? kSupplierRow : kManufacturerRow;
    const char* column = slot % 2 == 1 ? "day3" : "day4";
    // Here temprc.vno holds the row kind, not a voucher, which is how supplier and manufacturer
    // rows are told apart.
    const double sum = gDb->scalar(QStringLiteral("select ifnull(sum(%1), 0) from temprc where vno = ? and partname = ?")
                                       .arg(QLatin1String(column)),
                                   {kind, gMachine})
                           .toDouble();
    cr.setFormula(slot, Number(QLatin1String(name), sum));
  }
  const Recordset before = gDb->openrset(
      QStringLiteral("select purotchrg.amttype, accmst.acname, purotchrg.amt from purotchrg inner join accmst "
                     "on purotchrg.accid = accmst.accid where purotchrg.vno = ? and purotchrg.atbt = 'Before Tax' "
                     "order by purotchrg.srno desc limit 1"),
      {vno});
  // With no before-tax charge, slots 2220 and 2221 are left unset.
  if (before.empty()) return;
  cr.setFormula(2220, Quoted(QStringLiteral("OtherBefore"),
                             before.text(QStringLiteral("amttype")) + QLatin1Char(' ') + before.text(QStringLiteral("acname"))));
  cr.setFormula(2221, Quoted(QStringLiteral("BeforeAmt"), NumberText(before.number(QStringLiteral("amt")))));
}

// "TAX INVOICE" for a tax invoice whose sales account is taxed through "VAT001" or "VAT",
// "RETAIL/CASH MEMO/BILL" for a retail one, else "INVOICE".
QString ExciseHeading(int invType, const QString& taxAccount) {
  const bool vat = taxAccount.compare(QLatin1String("VAT001"), Qt::CaseInsensitive) == 0 ||
                   taxAccount.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0;
  // Any other type, a null one (-1) or a tax invoice without a VAT account falls through to
  // "INVOICE".
  if (invType == 0 && vat) return QStringLiteral("TAX INVOICE");
  if (invType == 1) return QStringLiteral("RETAIL/CASH MEMO/BILL");
  return QStringLiteral("INVOICE");
}

// Names the template, selects the line rows and gives the subreports (after tax, before tax,
// supplier, manufacturer) their rows, and prints.
bool RunExciseReport(ExciseLayout layout) {
  ReportEngine& cr = Cr();
  cr.setReportFileName(gDb->Reppath() + ExciseTemplate(layout));
  SetReportData();
  const QString mine = QStringLiteral("{temprc.partname}='") + gMachine + QStringLiteral("' and {Temprc.vno}=");
  // The main report shows this workstation's rows with vno 1, the goods lines.
  cr.setSelectionFormula(mine + QLatin1Char('1'));
  // The Qav template's subreports get no data or selection here.
  if (layout != ExciseLayout::Qav) {
    const int kinds[] = {kExciseChargeAfterRow, kExciseChargeBeforeRow, kSupplierRow, kManufacturerRow};
    const int subreports = cr.subreportCount();
    // Subreports take the kinds by position: after-tax charges, before-tax charges, supplier, then
    // manufacturer. Any beyond four are left alone.
    for (int i = 0; i < subreports && i < 4; ++i) {
      cr.setSubreportToChange(cr.subreportName(i));
      SetReportData();
      cr.setSelectionFormula(mine + QString::number(kinds[i]));
    }
    cr.setSubreportToChange({});
  }
  return cr.printReport(1);
}
}  // namespace

void SetExciseFormulas(long long vno, ExciseLayout layout) {
  // The two flags pick the layout-specific slots below; any other layout is treated as the
  // standard one.
  const bool yq = layout == ExciseLayout::Yq, qav = layout == ExciseLayout::Qav;
  const Recordset bill = gDb->openrset(
      QStringLiteral("select billamt, salesamt, salestax, accmst.stcd, accmst.st, accmst.frm, salepur.invtype "
                     "from salepur inner join accmst on salepur.SalesId = accmst.accid where salepur.vno = ?"),
      {vno});
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.billno, salepur.trndate, accmst.eccno, accmst.regno, accmst.range, accmst.division, "
                     "accmst.collect, salepur.prepdt, salepur.remdt, salepur.grno, salepur.grdate, salepur.chno, "
                     "salepur.chdate, salepur.ordno, salepur.orddate, salepur.commper, salepur.transport, "
                     "salepur.banker, salepur.DueDate from accmst inner join salepur on accmst.accid = salepur.accid "
                     "where salepur.vno = ?"),
      {vno});
  ReportEngine& cr = Cr();
  // The engine is reset first so slots from an earlier print do not carry over.
  cr.reset();
  SetExciseCompanyFormulas(cr);
  if (!party.empty()) {
    const auto text = [&](const char* column) { return party.text(QLatin1String(column)); };
    const auto date = [&](const char* column) { return ShowSqlDate(party.value(QLatin1String(column))); };
    const std::pair<int, std::pair<const char*, QString>> fields[] = {
        {51, {"CustName", text("acname")}},        {52, {"CustAddr", JoinedAddress(party)}},
        {53, {"CustCSTNo", text("cstno")}},        {54, {"CustTINNo", text("tinno")}},
        {55, {"CustBillNo", text("billno")}},      {56, {"CustBillDate", date("trndate")}},
        {57, {"CustGrNo", text("grno")}},          {58, {"CustGrDate", date("grdate")}},
        {59, {"CustChNo", text("chno")}},          {60, {"CustChDate", yq || qav ? date("DueDate") : date("chdate")}},
        {61, {"CustOrdNo", text("ordno")}},        {62, {"CustOrdDate", date("orddate")}},
        {63, {"CustTransport", text("transport")}}, {64, {"CustBanker", text("banker")}},
        {65, {"CustEccNo", text("eccno")}},        {66, {"CustRegNo", text("regno")}},
        {67, {"CustRange", text("range")}},        {68, {"CustDivision", text("division")}},
        {69, {"CustComsnrate", text("collect")}}};
    // The customer captions take slots 51 to 69. CustChDate reads the due date instead of the
    // challan date under YQ and QAV.
    for (const auto& [slot, field] : fields) cr.setFormula(slot, Quoted(QLatin1String(field.first), field.second));
    if (qav) {
      cr.setFormula(363, Quoted(QStringLiteral("CustComm"), NumberText(party.number(QStringLiteral("commper")))));
      // QAV prints the full stored issue and removal date-times with the "T" made a space. The
      // other layouts print only hour and minute with a trailing space.
      cr.setFormula(70, Quoted(QStringLiteral("CustIssDate"), text("prepdt").replace(QLatin1Char('T'), QLatin1Char(' '))));
      cr.setFormula(71, Quoted(QStringLiteral("CustRemDate"), text("remdt").replace(QLatin1Char('T'), QLatin1Char(' '))));
    } else {
      cr.setFormula(70, QStringLiteral("CustIssDate = '") + HourMinute(party.value(QStringLiteral("prepdt"))) +
                            QStringLiteral(" '"));
      cr.setFormula(71, QStringLiteral("CustRemDate = '") + HourMinute(party.value(QStringLiteral("remdt"))) +
                            QStringLiteral(" '"));
    }
  }
  // The form type is read here because only the YQ formulas at the end use it; with no bill row it
  // is empty.
  const QString formType = bill.empty() ? QString() : bill.text(QStringLiteral("frm"));
  if (!bill.empty()) {
    const QString taxAccount = bill.text(QStringLiteral("stcd")).trimmed();
    const QVariant invType = bill.value(QStringLiteral("invtype"));
    // A null invoice type becomes -1, which ExciseHeading treats as a plain invoice.
    const int type = invType.isNull() ? -1 : invType.toInt();
    cr.setFormula(101, Number(QStringLiteral("TaxableAmt"), bill.number(QStringLiteral("salesamt"))));
    cr.setFormula(102, Number(QStringLiteral("Tax"), bill.number(QStringLiteral("salestax"))));
    cr.setFormula(103, Number(QStringLiteral("BillAmt"), bill.number(QStringLiteral("billamt"))));
    // An empty tax account prints as a single space.
    cr.setFormula(104, Quoted(QStringLiteral("VatApp"), taxAccount.isEmpty() ? QStringLiteral(" ") : taxAccount));
    cr.setFormula(105, Quoted(QStringLiteral("TaxPer"), NumberText(bill.number(QStringLiteral("st")))));
    cr.setFormula(106, Quoted(QStringLiteral("RepHeading"), ExciseHeading(type, taxAccount)));
    cr.setFormula(107, Number(QStringLiteral("InvType"), type));
    // What every printed bill may show beside: the bill in words and the tax's name.
    billprint::SetBillFigureFormulas(cr, billprint::ReadBillFigures(vno), taxAccount);
  }
  if (qav) {
    // QAV stops here with Supduty fixed at 0, leaving no terms or supplier and manufacturer slots
    // set.
    cr.setFormula(212, QStringLiteral("Supduty=0"));
    return;
  }
  SetTerms(cr);
  // The supplier's slots start at 201 and the manufacturer's at 220.
  SetStackPartyFormulas(cr, kSupplierRow, QStringLiteral("Sup"), 201);
  SetStackPartyFormulas(cr, kManufacturerRow, QStringLiteral("Mnu"), 220);
  if (yq) SetYqFormulas(cr, vno, formType);
}

void SetPlainExciseFormulas(long long vno) {
  // The left join keeps the bill row even when its sales account is missing, so the amounts still
  // print.
  const Recordset bill = gDb->openrset(
      QStringLiteral("select BedVal, CessVal, billamt, salesamt, salestax, salepur.SalesId, accmst.st, invtype "
                     "from salepur left join accmst on salepur.SalesId = accmst.accid where salepur.vno = ?"),
      {vno});
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.remdt, salepur.prepdt, salepur.billno, salepur.trndate, salepur.grno, salepur.grdate, "
                     "salepur.chno, salepur.chdate, salepur.ordno, salepur.orddate, salepur.transport, salepur.banker "
                     "from accmst inner join salepur on accmst.accid = salepur.accid where salepur.vno = ?"),
      {vno});
  ReportEngine& cr = Cr();
  cr.reset();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress(QStringLiteral(", ")));
  if (!party.empty()) {
    const auto text = [&](const char* column) { return party.text(QLatin1String(column)); };
    const auto date = [&](const char* column) { return ShowSqlDate(party.value(QLatin1String(column))); };
    const std::pair<const char*, QString> fields[] = {
        {"CustName", text("acname")},     {"CustAddr", JoinedAddress(party)}, {"CustCSTNo", text("cstno")},
        {"CustTINNo", text("tinno")},     {"CustBillNo", text("billno")},     {"CustBillDate", date("trndate")},
        {"CustGrNo", text("grno")},       {"CustGrDate", date("grdate")},     {"CustChNo", text("chno")},
        {"CustChDate", date("chdate")},   {"CustOrdNo", text("ordno")},       {"CustOrdDate", date("orddate")},
        {"CustTransport", text("transport")}, {"CustBanker", text("banker")}};
    int slot = 51;
    // These fourteen captions take slots 51 to 64 in order.
    for (const auto& [name, value] : fields) cr.setFormula(slot++, Quoted(QLatin1String(name), value));
    const QString removal = HourMinute(party.value(QStringLiteral("remdt")));
    cr.setFormula(70, QStringLiteral("CustRemDate = '") + date("remdt") + QStringLiteral(" '"));
    // The removal time "9 : 30" splits on spaces into "9", ":" and "30", so section 0 is the hour
    // and section 2 the minute.
    cr.setFormula(71, QStringLiteral("CustRemHour = '") + removal.section(QLatin1Char(' '), 0, 0) + QLatin1Char('\''));
    cr.setFormula(72, QStringLiteral("CustRemMin = '") + removal.section(QLatin1Char(' '), 2, 2) + QStringLiteral(" '"));
    // The issue date goes in slot 722, not beside the removal slots.
    cr.setFormula(722, QStringLiteral("CustIssDate = '") + date("prepdt") + QStringLiteral(" '"));
  }
  if (!bill.empty()) {
    cr.setFormula(101, Number(QStringLiteral("TaxableAmt"), bill.number(QStringLiteral("salesamt"))));
    cr.setFormula(103, Number(QStringLiteral("BillAmt"), bill.number(QStringLiteral("billamt"))));
    cr.setFormula(102, Number(QStringLiteral("Tax"), bill.number(QStringLiteral("salestax"))));
    cr.setFormula(1030, Number(QStringLiteral("BED"), bill.number(QStringLiteral("BedVal"))));
    cr.setFormula(1040, Number(QStringLiteral("SED"), bill.number(QStringLiteral("CessVal"))));
    const QString salesAccount = bill.text(QStringLiteral("SalesId"));
    const bool vat = VatTaxClass(salesAccount);
    cr.setFormula(104, Quoted(QStringLiteral("VatApp"), vat ? QStringLiteral("VAT") : QStringLiteral("CST")));
    cr.setFormula(105, Quoted(QStringLiteral("TaxPer"), NumberText(bill.number(QStringLiteral("st")))));
    const QVariant invType = bill.value(QStringLiteral("invtype"));
    const int type = invType.isNull() ? -1 : invType.toInt();
    // A type 0 bill whose sales account is VAT-class is a tax invoice. A retail bill is titled by
    // the itemWiseTax trait; everything else is "INVOICE".
    const QString heading = type == 0 && vat ? QStringLiteral("TAX INVOICE")
                            : type == 1      ? (Traits().itemWiseTax ? QStringLiteral("RETAIL INVOICE")
                                                                     : QStringLiteral("RETAIL/CASH MEMO/BILL"))
                                             : QStringLiteral("INVOICE");
    cr.setFormula(106, Quoted(QStringLiteral("RepHeading"), heading));
    cr.setFormula(107, Number(QStringLiteral("InvType"), type));
    billprint::SetBillFigureFormulas(cr, billprint::ReadBillFigures(vno), vat ? QStringLiteral("VAT") : QStringLiteral("CST"));
  }
  billprint::SetDocumentCaptions(cr, QStringLiteral("Buyer"), QStringLiteral("Invoice No."), QStringLiteral("Invoice Date"));
  // The charges of the stored voucher: less after tax, the last "Add" charge, less before tax.
  const Recordset charges = gDb->openrset(
      QStringLiteral("select amttype, amt, atbt from purotchrg where vno = ? order by srno"), {vno});
  double lessAfter = 0, added = 0, lessBefore = 0;
  for (int r = 0; r < charges.recordCount(); ++r) {
    const QString kind = charges.at(r, "amttype").toString();
    const double amount = Val(charges.at(r, "amt"));
    const bool before = charges.at(r, "atbt").toString().compare(QLatin1String("Before Tax"), Qt::CaseInsensitive) == 0;
    // Less charges add up on their own side of tax. An Add charge is not summed: each one replaces
    // the last, so only the last in line order remains.
    if (kind.compare(QLatin1String("Less"), Qt::CaseInsensitive) == 0) (before ? lessBefore : lessAfter) += amount;
    else if (kind.compare(QLatin1String("Add"), Qt::CaseInsensitive) == 0) added = amount;
  }
  cr.setFormula(1242, QStringLiteral("Discbill=") + FormatFixed(lessAfter, 2));
  cr.setFormula(1243, QStringLiteral("DevTax=") + FormatFixed(added, 2));
  cr.setFormula(1244, QStringLiteral("Disbefore=") + FormatFixed(lessBefore, 2));
  SetTerms(cr);
}

bool PrintExciseInvoice(long long vno) { return PrintExciseInvoice(vno, ExciseLayoutOf(Traits())); }

bool PrintExciseInvoice(long long vno, ExciseLayout layout) {
  // A zero voucher number or a raised error flag prints nothing and returns false.
  if (gErrFlag || vno == 0) return false;  // the save rolled back: there is nothing to print
  // The report rows must be filled first, since both layouts' formulas and templates select from
  // them.
  if (!FillExciseReportRows(vno, layout)) return false;
  // The Plain layout prints through the common bill report; every other layout uses the excise
  // template with its subreports.
  if (layout == ExciseLayout::Plain) {
    SetPlainExciseFormulas(vno);
    return billprint::RunBillReport(ExciseTemplate(layout));
  }
  SetExciseFormulas(vno, layout);
  return RunExciseReport(layout);
}

bool PrintExciseNote(long long vno, const QString& voucherType) {
  if (gErrFlag || vno == 0) return false;
  // Notes print with the same error and zero-voucher guard as invoices.
  return PrintNote(vno, voucherType);
}

}  // namespace excise
