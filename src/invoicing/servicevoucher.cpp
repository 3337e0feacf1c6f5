// The kinds of service voucher, their save options and their print; see servicevoucher.h.
#include "invoicing/servicevoucher.h"

#include <array>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/invoiceposting.h"
#include "report/reportengine.h"
#include "ui/reportprint.h"

namespace {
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

bool Is(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// A formula value goes between apostrophes as it stands; the engine reads up to the last one.
QString TextFormula(const char* name, const QString& value) {
  return QLatin1String(name) + QStringLiteral("='") + value + QLatin1Char('\'');
}
QString NumberFormula(const char* name, const QVariant& value) {
  return QLatin1String(name) + QLatin1Char('=') + QString::number(Val(value));
}
}  // namespace

InvoiceKind ServiceKind::invoiceKind() const {
  InvoiceKind kind;
  kind.vtype = vtype;
  kind.sign = sign;
  kind.seriesType = serType;
  // The sales side refuses a taxed bill without a tax account, as the sales invoice does; on
  // the purchase side the tax account is only used for local VAT, where it is the VAT account.
  kind.requireTaxAccount = !purchaseSide;
  kind.checkCreditLimit = false;
  kind.duplicateOfParty = vtype == QLatin1String("PURCWI");
  kind.taxInCost = purchaseSide;
  kind.stockLines = false;
  return kind;
}

std::optional<ServiceKind> ServiceKindOf(const QString& vtype) {
  for (const ServiceKind& k : Kinds())
    if (Is(vtype, k.vtype.toLatin1().constData())) return k;
  return std::nullopt;
}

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

void FillServiceReportRows(long long vno) {
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  for (const auto& [reportVno, atbt] : {std::pair{2, "Before Tax"}, std::pair{3, "After Tax"}})
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, amount, atbt, amttype, partname) "
                              "select ?, accmst.acname, purotchrg.amt, purotchrg.atbt, purotchrg.amttype, ? "
                              "from purotchrg inner join accmst on purotchrg.accid = accmst.accid "
                              "where purotchrg.atbt = ? and purotchrg.vno = ? order by purotchrg.srno"),
               {reportVno, gMachine, QLatin1String(atbt), vno});
}

std::vector<std::pair<int, QString>> ServiceInvoiceFormulas(long long vno) {
  std::vector<std::pair<int, QString>> f;
  f.emplace_back(1, CompNameFormula());
  f.emplace_back(2, CompAddrFormula());
  const Recordset co = gDb->openrset(QStringLiteral("select Phone, faxno, lstno, cstno from company"));
  if (co.isOpen() && !co.empty()) {
    f.emplace_back(3, TextFormula("Phone", co.text(QStringLiteral("Phone"))));
    f.emplace_back(4, TextFormula("FaxNo", co.text(QStringLiteral("faxno"))));
    // The company's TIN is kept in lstno.
    f.emplace_back(5, TextFormula("TinNo", co.text(QStringLiteral("lstno"))));
    f.emplace_back(6, TextFormula("CstNo", co.text(QStringLiteral("cstno"))));
  }
  // The party block. A voucher without description row still prints its party.
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.billno, salepur.trndate, d.desc1, d.desc2, d.desc3, d.desc4 "
                     "from (accmst inner join salepur on accmst.accid = salepur.accid) "
                     "left join salepurdesc d on salepur.vno = d.vno where salepur.vno = ?"),
      {vno});
  if (party.isOpen() && !party.empty()) {
    auto t = [&](const char* col) { return party.text(QLatin1String(col)); };
    f.emplace_back(51, TextFormula("CustName", t("acname")));
    QStringList address;
    for (const char* col : {"adr1", "adr2", "adr3"})
      if (!t(col).trimmed().isEmpty()) address << t(col).trimmed();
    f.emplace_back(52, TextFormula("CustAddr", address.join(QStringLiteral(" ,"))));
    f.emplace_back(53, TextFormula("CustCSTNo", t("cstno")));
    f.emplace_back(54, TextFormula("CustTINNo", t("tinno")));
    f.emplace_back(55, TextFormula("CustBillNo", t("billno")));
    f.emplace_back(56, TextFormula("CustBillDate", ShowDate(DateFromSql(party.value(QStringLiteral("trndate"))))));
    const char* desc[] = {"CustDesc1", "CustDesc2", "CustDesc3", "CustDesc4"};
    for (int i = 0; i < 4; ++i) f.emplace_back(57 + i, TextFormula(desc[i], t(QStringLiteral("desc%1").arg(i + 1).toLatin1())));
  }
  const Recordset amt = gDb->openrset(
      QStringLiteral("select salepur.billamt, salepur.salesamt, salepur.salestax, accmst.stcd, accmst.st, "
                     "salepur.netsale, masvoucher.vtype from (salepur inner join accmst on salepur.salesid = accmst.accid) "
                     "inner join masvoucher on salepur.vno = masvoucher.vno where salepur.vno = ?"),
      {vno});
  if (amt.isOpen() && !amt.empty()) {
    const QString stcd = amt.text(QStringLiteral("stcd")).trimmed();
    f.emplace_back(101, NumberFormula("TaxableAmt", amt.value(QStringLiteral("salesamt"))));
    f.emplace_back(102, NumberFormula("Tax", amt.value(QStringLiteral("salestax"))));
    f.emplace_back(103, NumberFormula("BillAmt", amt.value(QStringLiteral("billamt"))));
    f.emplace_back(104, TextFormula("VatApp", stcd));
    const QString heading = ServiceHeading(amt.text(QStringLiteral("vtype")), stcd);
    if (!heading.isEmpty()) f.emplace_back(105, TextFormula("RepHeading", heading));
    const QVariant st = amt.value(QStringLiteral("st"));
    f.emplace_back(106, TextFormula("TaxPer", st.isNull() ? QString() : QString::number(Val(st))));
    f.emplace_back(107, NumberFormula("NetSale", amt.value(QStringLiteral("netsale"))));
  }
  return f;
}

bool PrintServiceVoucher(long long vno) {
  FillServiceReportRows(vno);
  ReportEngine& cr = Cr();
  cr.reset();
  for (const auto& [slot, text] : ServiceInvoiceFormulas(vno)) cr.setFormula(slot, text);
  cr.setReportFileName(gDb->Reppath() + QStringLiteral("ServiceInvoice.rpt"));
  SetReportData();
  // The main report has no records of its own: the bill is in the formulas, the charges in
  // the two subreports (before tax, after tax).
  cr.setSelectionFormula(QStringLiteral("{temprpt.partname}='") + gMachine + QStringLiteral("' and {temprpt.vno}=1"));
  const int subreports = cr.subreportCount();
  for (int i = 0; i < subreports && i < 2; ++i) {
    cr.setSubreportToChange(cr.subreportName(i));
    SetReportData();
    cr.setSelectionFormula(QStringLiteral("{temprpt.partname}='") + gMachine +
                           QStringLiteral("' and {temprpt.vno}=") + QString::number(i + 2));
  }
  cr.setSubreportToChange({});
  return cr.printReport(1);
}
