// The print of credit and debit notes; see noteprint.h.
#include "invoicing/noteprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/notekind.h"
#include "report/reportengine.h"
#include "voucherkit/billprint.h"

using billprint::Number;
using billprint::Quoted;

// "CREDIT" with packings gives "PACKING CREDIT NOTE"; any other type without packings gives "DEBIT
// NOTE".
QString NoteHeading(const QString& voucherType, bool packings) {
  const QString kind = IsCreditNote(voucherType) ? QStringLiteral("CREDIT NOTE") : QStringLiteral("DEBIT NOTE");
  return packings ? QStringLiteral("PACKING ") + kind : kind;
}

bool FillNoteReportRows(long long vno) {
  SaveTransaction fill(*gDb);
  // Only this workstation's rows (partname gMachine) are removed, inside the same transaction as
  // the inserts, so other workstations' prints are left alone.
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  // The product and unit, and with packings the packing (a line without one is left out).
  billprint::ItemRowCase rows;
  // These are SQL expressions for the item rows' columns; without packings both columns are filled
  // with null.
  rows.extDesc = QStringLiteral("null");
  rows.packing = QStringLiteral("null");
  if (gPackOn) {
    rows.packing = QStringLiteral("packing.packname");
    rows.join = QStringLiteral(" inner join packing on invstk.packid = packing.packid");
  }
  billprint::InsertItemRows(vno, rows);
  billprint::InsertChargeRows(vno, false);  // a charge's name alone, without its percentage
  // The commit's result is what PrintNote checks before going on to formulas and printing.
  return fill.commit();
}

void SetNoteFormulas(long long vno, const QString& voucherType) {
  ReportEngine& cr = Cr();
  cr.reset();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress());
  // Party and bill details come from the note's account (salepur.accid). When no row is found, the
  // party formulas stay unset after the reset.
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.billno, salepur.trndate, salepur.grno, salepur.grdate, salepur.chno, salepur.chdate, "
                     "salepur.ordno, salepur.orddate, salepur.transport, salepur.banker "
                     "from accmst inner join salepur on accmst.accid = salepur.accid where salepur.vno = ?"),
      {vno});
  if (!party.empty()) {
    auto text = [&](const char* column) { return party.text(QLatin1String(column)); };
    auto date = [&](const char* column) { return ShowSqlDate(party.value(QLatin1String(column))); };
    cr.setFormula(51, Quoted(QStringLiteral("CustName"), text("acname")));
    cr.setFormula(52, Quoted(QStringLiteral("CustAddr"),
                             text("adr1") + QStringLiteral(" ,") + text("adr2") + QStringLiteral(" ,") + text("adr3")));
    // The fields take consecutive slots from 53 in this order, CustCSTNo 53 through CustBanker 64
    // for the twelve entries. Reordering them moves formulas to other slots.
    const std::pair<const char*, QString> fields[] = {
        {"CustCSTNo", text("cstno")},   {"CustTINNo", text("tinno")},      {"CustBillNo", text("billno")},
        {"CustBillDate", date("trndate")}, {"CustGrNo", text("grno")},      {"CustGrDate", date("grdate")},
        {"CustChNo", text("chno")},     {"CustChDate", date("chdate")},     {"CustOrdNo", text("ordno")},
        {"CustOrdDate", date("orddate")}, {"CustTransport", text("transport")}, {"CustBanker", text("banker")}};
    int slot = 53;
    for (const auto& [name, value] : fields) cr.setFormula(slot++, Quoted(QLatin1String(name), value));
  }
  // Joined on salesid to reach the note's sales or purchase account, whose stcd is the tax account
  // and st the rate. With no row, taxAccount stays empty and the bill figures are set with it.
  const Recordset bill = gDb->openrset(
      QStringLiteral("select billamt, salesamt, salestax, accmst.stcd, accmst.st from salepur "
                     "inner join accmst on salepur.salesid = accmst.accid where salepur.vno = ?"),
      {vno});
  const QString taxAccount = bill.empty() ? QString() : bill.text(QStringLiteral("stcd")).trimmed();
  if (!bill.empty()) {
    cr.setFormula(101, Number(QStringLiteral("TaxableAmt"), bill.number(QStringLiteral("salesamt"))));
    cr.setFormula(102, Number(QStringLiteral("Tax"), bill.number(QStringLiteral("salestax"))));
    cr.setFormula(103, Number(QStringLiteral("BillAmt"), bill.number(QStringLiteral("billamt"))));
    cr.setFormula(104, Quoted(QStringLiteral("VatApp"), taxAccount));
    cr.setFormula(105, Quoted(QStringLiteral("TaxPer"), NumberText(bill.number(QStringLiteral("st")))));
  }
  cr.setFormula(106, Quoted(QStringLiteral("RepHeading"), NoteHeading(voucherType, gPackOn)));
  // The terms are looked up under the vtype of the note's kind, so credit and debit notes print
  // their own terms, in slots 151 to 157.
  const Recordset terms = gDb->openrset(
      QStringLiteral("select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = ?"),
      {NoteKind(voucherType).vtype});
  if (!terms.empty())
    for (int i = 1; i <= 7; ++i)
      cr.setFormula(150 + i, Quoted(QStringLiteral("Terms%1").arg(i), terms.text(QStringLiteral("trm%1").arg(i))));
  billprint::SetBillFigureFormulas(cr, billprint::ReadBillFigures(vno), taxAccount);
  // A credit note's party is captioned Customer, any other a Supplier.
  billprint::SetDocumentCaptions(cr, IsCreditNote(voucherType) ? QStringLiteral("Customer") : QStringLiteral("Supplier"),
                                 QStringLiteral("Note No."), QStringLiteral("Note Date"));
}

// Rows must be filled before the formulas and the run. On a failed fill nothing is printed and
// false is returned. The template follows gPackOn, as the rows' packing column and the heading do.
bool PrintNote(long long vno, const QString& voucherType) {
  if (!FillNoteReportRows(vno)) return false;
  SetNoteFormulas(vno, voucherType);
  return billprint::RunBillReport(gPackOn ? QStringLiteral("Invoicepack.rpt") : QStringLiteral("Invoice.rpt"));
}
