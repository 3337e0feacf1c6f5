// Printing a saved export invoice; see exportprint.h.
#include "export/exportprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "report/reportengine.h"
#include "ui/reportprint.h"
#include "voucherkit/billprint.h"
#include "voucherkit/core/invoicecalc.h"

using billprint::Number;
using billprint::Quoted;

// Rows are taken in Seq order, then srno, so the print follows the packing-list sequence; each
// line is written with vno 1, and the loop stops at the first statement that sets gErrFlag.
// Charges are added only after every line went in.
bool FillExportReportRows(long long vno) {
  SaveTransaction fill(*gDb);
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  // With packings in use the inner join drops lines whose packid has no packing row; without,
  // packname is a null column so the select list stays the same.
  const QString join = gPackOn ? QStringLiteral(" inner join packing on invstk.packid = packing.packid") : QString();
  const QString packing = gPackOn ? QStringLiteral("packing.packname") : QStringLiteral("null");
  const Recordset rs = gDb->openrset(
      QStringLiteral("select Products.ProdName, Products.UM, invstk.qty, invstk.rate, invstk.disc, invstk.rateper, "
                     "invstk.ProdDesc, invstk.JobNO, invstk.NetWt, invstk.GrosWt, invstk.Seq, %1 as packname "
                     "from (invstk inner join Products on invstk.prodid = Products.prodid)%2 "
                     "where invstk.vno = ? order by invstk.Seq, invstk.srno")
          .arg(packing, join),
      {vno});
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    // The amount the line was keyed with, per 40 or 100 where it was rated so.
    const double amount = LineAmount(Val(rs.at(r, "qty")), Val(rs.at(r, "rate")), Val(rs.at(r, "disc")),
                                     rs.at(r, "rateper").toInt());
    // The packing branch stores the packing name but none of the marks, packages, weights or
    // sequence; the other branch stores ProdDesc as ExtDesc along with those columns.
    if (gPackOn)
      gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, um, qty, rate, disc, amount, packing, partname) "
                                "values (1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {rs.at(r, "ProdName"), rs.at(r, "UM"), rs.at(r, "qty"), rs.at(r, "rate"), rs.at(r, "disc"), amount,
                  rs.at(r, "packname"), gMachine});
    else
      gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, um, qty, rate, disc, amount, ExtDesc, jobno, "
                                "NetWt, GrosWt, seq, partname) values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {rs.at(r, "ProdName"), rs.at(r, "UM"), rs.at(r, "qty"), rs.at(r, "rate"), rs.at(r, "disc"), amount,
                  rs.at(r, "ProdDesc"), rs.at(r, "JobNO"), rs.at(r, "NetWt"), rs.at(r, "GrosWt"), rs.at(r, "Seq"),
                  gMachine});
  }
  if (!gErrFlag) billprint::InsertChargeRows(vno, false);
  return fill.commit();
}

// The terms row is chosen by termsType, so each bill kind passing its own type prints its own
// terms; slots 151 to 157 are left untouched when no such row exists.
void SetSaleBillFormulas(ReportEngine& cr, long long vno, const QString& termsType) {
  const Recordset terms = gDb->openrset(
      QStringLiteral("select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = ?"), {termsType});
  const Recordset bill = gDb->openrset(
      QStringLiteral("select billamt, salesamt, salestax, invtype from salepur where vno = ?"), {vno});
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.billno, salepur.trndate, salepur.grno, salepur.grdate, salepur.chno, salepur.chdate, "
                     "salepur.ordno, salepur.orddate, salepur.transport, salepur.banker "
                     "from accmst inner join salepur on accmst.accid = salepur.accid where salepur.vno = ?"),
      {vno});
  auto text = [&](const char* c) { return party.text(QLatin1String(c)); };
  auto date = [&](const char* c) { return ShowSqlDate(party.value(QLatin1String(c))); };
  cr.setFormula(51, Quoted(QStringLiteral("CustName"), text("acname")));
  // Address lines are joined with " ,", e.g. "12 Main Rd ,Sector 4 ,Pune"; blank lines still leave
  // their separators.
  cr.setFormula(52, Quoted(QStringLiteral("CustAddr"), text("adr1") + QStringLiteral(" ,") + text("adr2") +
                                                           QStringLiteral(" ,") + text("adr3")));
  const std::pair<int, std::pair<const char*, QString>> fields[] = {
      {53, {"CustCSTNo", text("cstno")}},         {54, {"CustTINNo", text("tinno")}},
      {55, {"CustBillNo", text("billno")}},       {56, {"CustBillDate", date("trndate")}},
      {57, {"CustGrNo", text("grno")}},           {58, {"CustGrDate", date("grdate")}},
      {59, {"CustChNo", text("chno")}},           {60, {"CustChDate", date("chdate")}},
      {61, {"CustOrdNo", text("ordno")}},         {62, {"CustOrdDate", date("orddate")}},
      {63, {"CustTransport", text("transport")}}, {64, {"CustBanker", text("banker")}}};
  // Each entry sets its slot to a quoted formula named by its first text, e.g. slot 56 becomes
  // CustBillDate with the bill date as shown.
  for (const auto& [slot, field] : fields) cr.setFormula(slot, Quoted(QLatin1String(field.first), field.second));

  cr.setFormula(101, Number(QStringLiteral("TaxableAmt"), bill.number(QStringLiteral("salesamt"))));
  cr.setFormula(102, Number(QStringLiteral("Tax"), bill.number(QStringLiteral("salestax"))));
  cr.setFormula(103, Number(QStringLiteral("BillAmt"), bill.number(QStringLiteral("billamt"))));
  const QVariant invType = bill.value(QStringLiteral("invtype"));
  // A bill stored without an invoice type prints -1.
  cr.setFormula(107, Number(QStringLiteral("InvType"), invType.isNull() ? -1 : invType.toInt()));
  if (!terms.empty())
    for (int i = 1; i <= 7; ++i)
      cr.setFormula(150 + i, Quoted(QStringLiteral("Terms%1").arg(i), terms.text(QStringLiteral("trm%1").arg(i))));
}

// The tax percent comes from the account named by the bill's SalesId, not from the party.
QString SalesTaxRate(long long vno) {
  const QVariant st = gDb->scalar(
      QStringLiteral("select accmst.ST from salepur inner join accmst on salepur.SalesId = accmst.accid "
                     "where salepur.vno = ?"),
      {vno});
  return st.isNull() ? QString() : NumberText(st.toDouble());
}

void SetExportReportFormulas(long long vno, const QString& key) {
  ReportEngine& cr = Cr();
  // Reset first so no formula of an earlier print carries over into this one.
  cr.reset();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress());
  SetSaleBillFormulas(cr, vno, QStringLiteral("EXPORT"));
  cr.setFormula(65, Quoted(QStringLiteral("CustCurType"),
                           gDb->scalar(QStringLiteral("select CurType from salepur where vno = ?"), {vno}).toString()));
  const QString stcd = gDb->scalar(QStringLiteral("select accmst.STCD from salepur inner join accmst "
                                                  "on salepur.SalesId = accmst.accid where salepur.vno = ?"),
                                   {vno})
                           .toString();
  cr.setFormula(104, Quoted(QStringLiteral("VatApp"), stcd.trimmed()));
  cr.setFormula(105, Quoted(QStringLiteral("TaxPer"), SalesTaxRate(vno)));
  // Only "EXP" gives the export heading; any other key prints the packing-list heading.
  cr.setFormula(106, key == QLatin1String("EXP") ? QStringLiteral("RepHeading='EXPORT INVOICE'")
                                                  : QStringLiteral("Repheading='PACKING LIST'"));
  const Recordset exp = gDb->openrset(QStringLiteral("select * from Export where Vno = ?"), {vno});
  // Without an Export row the shipping slots from 281 are not set.
  if (exp.empty()) return;
  const std::pair<const char*, const char*> shipping[] = {
      {"Expref", "ExpRef"},        {"ExpOrdno", "Ordno"},         {"ExpOrddate", "Orddate"},
      {"ExpOthref", "Othref"},     {"ExpBuyer", "Buyer"},         {"ExpPreCarr", "Precarr"},
      {"ExpReceipt", "Receipt"},   {"ExpFlightNo", "FlightNo"},   {"ExpLoading", "Loading"},
      {"ExpDischarge", "discharge"}, {"ExpDestination", "Destination"}, {"ExpOrigin", "Origin"},
      {"ExpFinal", "Final"},       {"ExpTerms", "Terms"},         {"ExpDesc", "ProdDesc"}};
  // The shipping slots run consecutively in the table's order from 281 to 295, e.g. ExpOrddate is
  // 283 and ExpDesc 295; inserting an entry shifts every later slot.
  int slot = 281;
  for (const auto& [name, column] : shipping) {
    // Only the order date is shown as a date; every other column prints as its text.
    const QString value = QLatin1String(column) == QLatin1String("Orddate")
                              ? ShowSqlDate(exp.value(QLatin1String(column)))
                              : exp.text(QLatin1String(column));
    cr.setFormula(slot++, Quoted(QLatin1String(name), value));
  }
}

QString ExportTemplate(const QString& key) {
  return key == QLatin1String("EXP") ? QStringLiteral("InvoiceEXPO.rpt") : QStringLiteral("InvoicePACKING.rpt");
}

bool PrintExportInvoice(long long vno, const QString& key) {
  // Returns false before touching temprpt when gErrFlag is already set or no voucher is given;
  // rows are filled before the formulas, and both before the report runs.
  if (gErrFlag || vno == 0) return false;
  if (!FillExportReportRows(vno)) return false;
  SetExportReportFormulas(vno, key);
  return billprint::RunBillReport(ExportTemplate(key));
}
