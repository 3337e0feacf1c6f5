// The kinds of service voucher, their save options and their print; see servicevoucher.h.
#include "invoicing/servicevoucher.h"

#include <array>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/billprint.h"
#include "invoicing/invoiceposting.h"
#include "report/reportengine.h"

using billprint::CompanyListEntry;
using billprint::Number;
using billprint::Quoted;

namespace {
// Built once, on the first call. Each entry gives vtype, caption, party type, account group, sign,
// series type and purchase side, in that order. A sale debits the customer (+1) and a credit note
// credits it (-1). A purchase credits the supplier (-1) and a debit note debits it (+1). PURCWI
// alone has no series type.
const std::array<ServiceKind, 4>& Kinds() {
  static const std::array<ServiceKind, 4> kinds{{
      {QStringLiteral("SALEWI"), QStringLiteral("Service Charge Invoice"), QStringLiteral("CUST"),
       QStringLiteral("TI01"), 1, QStringLiteral("SALE"), false},
      {QStringLiteral("CREDITWI"), QStringLiteral("Credit Note Without Inventory"), QStringLiteral("CUST"),
       QStringLiteral("TI01"), -1, QStringLiteral("CN"), false},
      {QStringLiteral("PURCWI"), QStringLiteral("Service Charge Purchase "), QStringLiteral("SUPP"),
       QStringLiteral("TE02"), -1, QString(), true},
      {QStringLiteral("DEBITWI"), QStringLiteral("Debit Note Without Inventory"), QStringLiteral("SUPP"),
       QStringLiteral("TE02"), 1, QStringLiteral("DN"), true},
  }};
  return kinds;
}

// Only the first string is trimmed, and case is ignored, so Is(" vat ", "VAT") holds while
// Is("VAT", " vat") does not.
bool Is(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

InvoiceKind ServiceKind::invoiceKind() const {
  InvoiceKind kind;
  kind.vtype = vtype;
  kind.sign = sign;
  kind.seriesType = serType;
  // The sales side refuses a taxed bill without a tax account, as the sales invoice does; on
  // the purchase side the tax account is only used for local VAT, where it is the VAT account.
  kind.requireTaxAccount = !purchaseSide;
  // No kind checks a credit limit or writes stock lines. duplicateOfParty is set for PURCWI alone,
  // and taxInCost is set for both purchase-side kinds.
  kind.checkCreditLimit = false;
  kind.duplicateOfParty = vtype == QLatin1String("PURCWI");
  kind.taxInCost = purchaseSide;
  kind.stockLines = false;
  return kind;
}

// Matches the trimmed type without regard to case, so " salewi" finds the SALEWI kind; an unknown
// type gives nullopt.
std::optional<ServiceKind> ServiceKindOf(const QString& vtype) {
  for (const ServiceKind& k : Kinds())
    if (Is(vtype, k.vtype.toLatin1().constData())) return k;
  return std::nullopt;
}

// A tax account counts as VAT or CST only by these four names. Sales and purchases get a heading
// only with one of them: PURCWI with "vat001" gives "SERVICE CHARGE TAX PURCHASE", and with any
// other account it gives "". The two notes get their heading whatever the account.
QString ServiceHeading(const QString& vtype, const QString& taxAccount) {
  const bool vat = Is(taxAccount, "VAT") || Is(taxAccount, "VAT001");
  const bool cst = Is(taxAccount, "CST") || Is(taxAccount, "CST001");
  if (Is(vtype, "SALEWI") && vat) return QStringLiteral("SERVICE CHARGE TAX INVOICE");
  if (Is(vtype, "SALEWI") && cst) return QStringLiteral("SERVICE CHARGE INVOICE");
  if (Is(vtype, "PURCWI") && vat) return QStringLiteral("SERVICE CHARGE TAX PURCHASE");
  if (Is(vtype, "PURCWI") && cst) return QStringLiteral("SERVICE CHARGE PURCHASE");
  if (Is(vtype, "CREDITWI")) return QStringLiteral("CREDIT NOTE WITHOUT INVENTORY");
  if (Is(vtype, "DEBITWI")) return QStringLiteral("DEBIT NOTE WITHOUT INVENTORY");
  return {};
}

// Both steps commit or roll back together; a failed commit also undoes the delete of this
// workstation's old rows.
bool FillServiceReportRows(long long vno) {
  SaveTransaction fill(*gDb);
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  billprint::InsertChargeRows(vno, false);
  return fill.commit();
}

void SetServiceFormulas(long long vno) {
  ReportEngine& cr = Cr();
  // Reset first: 105 is set only when a heading applies, so without the reset an earlier print's
  // heading could remain.
  cr.reset();
  // The address passed is the three company entries joined by single spaces.
  billprint::SetCompanyFormulas(cr, CompanyListEntry(gCoAddr) + QLatin1Char(' ') + CompanyListEntry(gCoAddr1) +
                                        QLatin1Char(' ') + CompanyListEntry(gCoAddr2));
  // The party block. A voucher without description row still prints its party.
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.billno, salepur.trndate, d.desc1, d.desc2, d.desc3, d.desc4 "
                     "from (accmst inner join salepur on accmst.accid = salepur.accid) "
                     "left join salepurdesc d on salepur.vno = d.vno where salepur.vno = ?"),
      {vno});
  // With no party row the party formulas stay unset; a missing description row only leaves
  // desc1-desc4 null.
  if (party.isOpen() && !party.empty()) {
    auto t = [&](const char* col) { return party.text(QLatin1String(col)); };
    cr.setFormula(51, Quoted(QStringLiteral("CustName"), t("acname")));
    QStringList address;
    // Empty or blank address lines are skipped; the rest are trimmed and joined by " ,".
    for (const char* col : {"adr1", "adr2", "adr3"})
      if (!t(col).trimmed().isEmpty()) address << t(col).trimmed();
    cr.setFormula(52, Quoted(QStringLiteral("CustAddr"), address.join(QStringLiteral(" ,"))));
    cr.setFormula(53, Quoted(QStringLiteral("CustCSTNo"), t("cstno")));
    cr.setFormula(54, Quoted(QStringLiteral("CustTINNo"), t("tinno")));
    cr.setFormula(55, Quoted(QStringLiteral("CustBillNo"), t("billno")));
    cr.setFormula(56, Quoted(QStringLiteral("CustBillDate"), ShowSqlDate(party.value(QStringLiteral("trndate")))));
    // Formulas 57-60 hold desc1-desc4.
    for (int i = 1; i <= 4; ++i)
      cr.setFormula(56 + i, Quoted(QStringLiteral("CustDesc%1").arg(i), party.text(QStringLiteral("desc%1").arg(i))));
  }
  // stcd and st are read from the account named by salepur.salesid and vtype from masvoucher; the
  // heading is chosen from vtype and stcd.
  const Recordset amt = gDb->openrset(
      QStringLiteral("select salepur.billamt, salepur.salesamt, salepur.salestax, accmst.stcd, accmst.st, "
                     "salepur.netsale, masvoucher.vtype from (salepur inner join accmst on salepur.salesid = accmst.accid) "
                     "inner join masvoucher on salepur.vno = masvoucher.vno where salepur.vno = ?"),
      {vno});
  QString stcd;
  // Without an amount row, stcd stays "" and formulas 101-107 are left unset.
  if (amt.isOpen() && !amt.empty()) {
    stcd = amt.text(QStringLiteral("stcd")).trimmed();
    cr.setFormula(101, Number(QStringLiteral("TaxableAmt"), amt.number(QStringLiteral("salesamt"))));
    cr.setFormula(102, Number(QStringLiteral("Tax"), amt.number(QStringLiteral("salestax"))));
    cr.setFormula(103, Number(QStringLiteral("BillAmt"), amt.number(QStringLiteral("billamt"))));
    cr.setFormula(104, Quoted(QStringLiteral("VatApp"), stcd));
    const QString heading = ServiceHeading(amt.text(QStringLiteral("vtype")), stcd);
    if (!heading.isEmpty()) cr.setFormula(105, Quoted(QStringLiteral("RepHeading"), heading));
    const QVariant st = amt.value(QStringLiteral("st"));
    // A null st gives an empty TaxPer, not "0".
    cr.setFormula(106, Quoted(QStringLiteral("TaxPer"), st.isNull() ? QString() : NumberText(Val(st))));
    cr.setFormula(107, Number(QStringLiteral("NetSale"), amt.number(QStringLiteral("netsale"))));
  }
  billprint::SetBillFigureFormulas(cr, billprint::ReadBillFigures(vno), stcd);
}

bool PrintServiceVoucher(long long vno) {
  // Nothing is set or printed once the row fill has rolled back.
  if (!FillServiceReportRows(vno)) return false;
  SetServiceFormulas(vno);
  // The main report has no records of its own: the bill is in the formulas, the charges in
  // the two subreports (before tax, after tax).
  return billprint::RunBillReport(QStringLiteral("ServiceInvoice.rpt"));
}
