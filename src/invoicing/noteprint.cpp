// The print of credit and debit notes; see noteprint.h.
#include "invoicing/noteprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/notekind.h"
#include "report/reportengine.h"
#include "ui/reportprint.h"

namespace {
QString Quoted(const QString& name, const QString& value) {
  return name + QStringLiteral("='") + value + QLatin1Char('\'');
}

QString Listed(const QStringList& list) { return gCoIdx >= 0 && gCoIdx < list.size() ? list.at(gCoIdx) : QString(); }

QString DateText(const QVariant& stored) { return ShowDate(DateFromSql(stored)); }

void Add(NoteFormulas& f, int slot, const QString& text) {
  f.slotNumbers << slot;
  f.texts << text;
}

void CompanyFormulas(NoteFormulas& f) {
  Add(f, 1, QStringLiteral("CompName ='") + Listed(gCoName) + QLatin1Char('\''));
  Add(f, 2, QStringLiteral("CompAddr ='") + Listed(gCoAddr) + QLatin1Char(' ') + Listed(gCoAddr1) +
                QLatin1Char(' ') + Listed(gCoAddr2) + QLatin1Char('\''));
  const Recordset co =
      gDb->openrset(QStringLiteral("select phone, faxno, emailno, website, tinno, lstno from company"));
  if (co.empty()) return;
  const char* names[] = {"Phone", "FaxNo", "Email", "WebSite", "TinNo", "CstNo"};
  const char* columns[] = {"phone", "faxno", "emailno", "website", "tinno", "lstno"};
  for (int i = 0; i < 6; ++i)
    Add(f, 3 + i, Quoted(QLatin1String(names[i]), co.at(0, columns[i]).toString()));
}
}  // namespace

QString NoteHeading(const QString& voucherType, bool packings) {
  const QString kind = IsCreditNote(voucherType) ? QStringLiteral("CREDIT NOTE") : QStringLiteral("DEBIT NOTE");
  return packings ? QStringLiteral("PACKING ") + kind : kind;
}

void FillNoteReportRows(long long vno) {
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  const QString amount = QStringLiteral("(rate * qty) * (1 - (disc * 0.01))");
  if (gPackOn)
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, um, qty, rate, disc, amount, packing, partname) "
                              "select 1, products.prodname, products.um, qty, rate, disc, %1, packing.packname, ? "
                              "from (invstk inner join products on invstk.prodid = products.prodid) "
                              "inner join packing on invstk.packid = packing.packId where invstk.vno = ? "
                              "order by invstk.srno")
                   .arg(amount),
               {gMachine, vno});
  else
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, um, qty, rate, disc, amount, partname) "
                              "select 1, products.prodname, products.um, qty, rate, disc, %1, ? "
                              "from invstk inner join products on invstk.prodid = products.prodid "
                              "where invstk.vno = ? order by invstk.srno")
                   .arg(amount),
               {gMachine, vno});
  // Kind 2 the charges before tax, kind 3 those after; the name alone, without a percentage.
  for (const auto& [kind, atbt] : {std::pair{2, "Before Tax"}, std::pair{3, "After Tax"}})
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, amount, atbt, amttype, partname) "
                              "select ?, accmst.acname, purotchrg.amt, purotchrg.atbt, purotchrg.amttype, ? "
                              "from purotchrg inner join accmst on purotchrg.accid = accmst.accid "
                              "where purotchrg.atbt = ? and purotchrg.vno = ? order by purotchrg.srno"),
               {kind, gMachine, QString::fromLatin1(atbt), vno});
}

NoteFormulas NoteReportFormulas(long long vno, const QString& voucherType) {
  NoteFormulas f;
  CompanyFormulas(f);
  const Recordset party = gDb->openrset(
      QStringLiteral("select accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, accmst.cstno, "
                     "salepur.billno, salepur.trndate, salepur.grno, salepur.grdate, salepur.chno, salepur.chdate, "
                     "salepur.ordno, salepur.orddate, salepur.transport, salepur.banker "
                     "from accmst inner join salepur on accmst.accid = salepur.accid where salepur.vno = ?"),
      {vno});
  if (!party.empty()) {
    auto text = [&](const char* column) { return party.at(0, column).toString(); };
    Add(f, 51, Quoted(QStringLiteral("CustName"), text("acname")));
    Add(f, 52, Quoted(QStringLiteral("CustAddr"),
                      text("adr1") + QStringLiteral(" ,") + text("adr2") + QStringLiteral(" ,") + text("adr3")));
    const QStringList names = {"CustCSTNo",  "CustTINNo",  "CustBillNo", "CustBillDate", "CustGrNo",     "CustGrDate",
                               "CustChNo",   "CustChDate", "CustOrdNo",  "CustOrdDate",  "CustTransport", "CustBanker"};
    const QStringList values = {text("cstno"),       text("tinno"),   text("billno"),
                                DateText(party.at(0, "trndate")), text("grno"), DateText(party.at(0, "grdate")),
                                text("chno"),        DateText(party.at(0, "chdate")), text("ordno"),
                                DateText(party.at(0, "orddate")), text("transport"), text("banker")};
    for (int i = 0; i < names.size(); ++i) Add(f, 53 + i, Quoted(names.at(i), values.at(i)));
  }
  const Recordset bill = gDb->openrset(
      QStringLiteral("select billamt, salesamt, salestax, accmst.stcd, accmst.st from salepur "
                     "inner join accmst on salepur.salesid = accmst.accid where salepur.vno = ?"),
      {vno});
  if (!bill.empty()) {
    Add(f, 101, QStringLiteral("TaxableAmt=") + QString::number(Val(bill.at(0, "salesamt"))));
    Add(f, 102, QStringLiteral("Tax=") + QString::number(Val(bill.at(0, "salestax"))));
    Add(f, 103, QStringLiteral("BillAmt=") + QString::number(Val(bill.at(0, "billamt"))));
    Add(f, 104, Quoted(QStringLiteral("VatApp"), bill.at(0, "stcd").toString()));
    Add(f, 105, Quoted(QStringLiteral("TaxPer"), bill.at(0, "st").toString()));
  }
  Add(f, 106, Quoted(QStringLiteral("RepHeading"), NoteHeading(voucherType, gPackOn)));
  const Recordset terms = gDb->openrset(
      QStringLiteral("select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = ?"),
      {NoteKind(voucherType).vtype});
  if (!terms.empty())
    for (int i = 0; i < 7; ++i)
      Add(f, 151 + i, Quoted(QStringLiteral("Terms%1").arg(i + 1), terms.at(0, QStringLiteral("trm%1").arg(i + 1)).toString()));
  return f;
}

bool PrintNote(long long vno, const QString& voucherType) {
  FillNoteReportRows(vno);
  const NoteFormulas formulas = NoteReportFormulas(vno, voucherType);
  ReportEngine& cr = Cr();
  cr.reset();
  cr.setReportFileName(gDb->Reppath() + (gPackOn ? QStringLiteral("Notepack.rpt") : QStringLiteral("Note.rpt")));
  SetReportData();
  for (int i = 0; i < formulas.slotNumbers.size(); ++i) cr.setFormula(formulas.slotNumbers.at(i), formulas.texts.at(i));
  const QString machine = gMachine;
  cr.setSelectionFormula(QStringLiteral("{temprpt.partname}='") + machine + QStringLiteral("' and {Temprpt.vno}=1"));
  const QStringList subSelections = {
      QStringLiteral("{Temprpt.partname}='") + machine + QStringLiteral("' and {Temprpt.vno}=2"),
      QStringLiteral("{temprpt.partname}='") + machine + QStringLiteral("' and {temprpt.vno}=3")};
  const int subreports = cr.subreportCount();
  for (int i = 0; i < subreports && i < subSelections.size(); ++i) {
    cr.setSubreportToChange(cr.subreportName(i));
    SetReportData();
    cr.setSelectionFormula(subSelections.at(i));
  }
  cr.setSubreportToChange({});
  return cr.printReport(1);
}
