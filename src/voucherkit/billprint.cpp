// What the printed bills share; see billprint.h.
#include "voucherkit/billprint.h"

#include <vector>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "report/amtinwords.h"
#include "report/reportengine.h"
#include "ui/reportprint.h"
#include "voucherkit/core/invoicecalc.h"

namespace billprint {

// Builds a report formula of the form name='value'; for example ("TaxName", "VAT") gives
// TaxName='VAT'.
QString Quoted(const QString& name, const QString& value) { return name + QStringLiteral("='") + value + QLatin1Char('\''); }

// Uses up to 15 significant digits, so 0.37 stays "Ramt=0.37" and 12 becomes "Ramt=12".
QString Number(const QString& name, double value) { return name + QLatin1Char('=') + QString::number(value, 'g', 15); }

// SQL text for a number with a leading blank when it is not negative and nothing when it is, so
// the minus sign takes the blank's place. Whole values lose their decimals: 5.0 gives ' 5', and
// -2.5 gives '-2.5'.
QString SqlNumberText(const QString& column) {
  return QStringLiteral("(case when %1 < 0 then '' else ' ' end || case when %1 = cast(%1 as integer) "
                        "then cast(cast(%1 as integer) as text) else cast(%1 as text) end)")
      .arg(column);
}

// An index of gCoIdx outside the list gives an empty string rather than failing.
QString CompanyListEntry(const QStringList& list) {
  return gCoIdx >= 0 && gCoIdx < list.size() ? list.at(gCoIdx) : QString();
}

// Slots 1 and 2 are always set. Slots 3 to 8 are set from the company table's row only when the
// table has one; otherwise they keep their earlier formulas.
void SetCompanyFormulas(ReportEngine& cr, const QString& address) {
  cr.setFormula(1, QStringLiteral("CompName ='") + CompanyListEntry(gCoName) + QLatin1Char('\''));
  cr.setFormula(2, QStringLiteral("CompAddr ='") + address + QLatin1Char('\''));
  const Recordset co = gDb->openrset(QStringLiteral("select phone, faxno, emailno, website, lstno, cstno from company"));
  if (co.empty()) return;
  const char* names[] = {"Phone", "FaxNo", "Email", "WebSite", "TinNo", "CstNo"};
  const char* columns[] = {"phone", "faxno", "emailno", "website", "lstno", "cstno"};
  for (int i = 0; i < 6; ++i) cr.setFormula(3 + i, Quoted(QLatin1String(names[i]), co.text(QLatin1String(columns[i]))));
}

// The first and second address lines are joined by firstJoin, and the third follows after a single
// space.
QString CompanyAddress(const QString& firstJoin) {
  return CompanyListEntry(gCoAddr) + firstJoin + CompanyListEntry(gCoAddr1) + QLatin1Char(' ') +
         CompanyListEntry(gCoAddr2);
}

// With no salepur row, the figures come back as StoredBillFigures defaults. The stored roundoff is
// used only to decide whether to work out the round-off again.
StoredBillFigures ReadBillFigures(long long vno) {
  StoredBillFigures f;
  // The tax name comes from the account named by the sales account's stcd; both joins are left
  // joins, so a missing account leaves the name empty.
  const Recordset bill = gDb->openrset(
      QStringLiteral("select s.billamt, s.salesamt, s.salestax, s.roundoff, t.acname as taxname "
                     "from (salepur s left join accmst a on s.SalesId = a.accid) "
                     "left join accmst t on a.stcd = t.accid where s.vno = ?"),
      {vno});
  if (bill.empty()) return f;
  f.billAmount = bill.number(QStringLiteral("billamt"));
  f.taxName = bill.text(QStringLiteral("taxname")).trimmed();
  if (bill.number(QStringLiteral("roundoff")) == 0) return f;
  // The bill its parts make, worked out as the screen worked it out, against the rounded bill.
  std::vector<ChargeLine> charges;
  const Recordset rs =
      gDb->openrset(QStringLiteral("select amt, amttype, atbt from purotchrg where vno = ? order by srno"), {vno});
  for (int r = 0; r < rs.recordCount(); ++r)
    charges.push_back({{}, {}, Val(rs.at(r, "amt")), rs.at(r, "amttype").toString(), rs.at(r, "atbt").toString(), 0});
  // Charges are summed in their stored srno order.
  ChargeSums sums = SumCharges(charges);
  sums.beforeTax = 0;  // already in the taxable amount
  const InvoiceTotals parts =
      InvoiceTotalsWithTax(bill.number(QStringLiteral("salesamt")), sums, bill.number(QStringLiteral("salestax")), false);
  // The round-off is the rounded bill minus the bill its parts make; for example, a billamt of
  // 1000 against parts.bill of 999.63 gives 0.37.
  f.roundOff = Round(f.billAmount - parts.bill, 2);
  return f;
}

// Writes slots 158, 1033 and 1034. When the joined tax account gave no name, the caller's taxClass
// stands in for it.
void SetBillFigureFormulas(ReportEngine& cr, const StoredBillFigures& f, const QString& taxClass) {
  cr.setFormula(158, Number(QStringLiteral("Ramt"), f.roundOff));
  cr.setFormula(1033, Quoted(QStringLiteral("InRupeePaise"), AmtInWords(f.billAmount)));
  cr.setFormula(1034, Quoted(QStringLiteral("TaxName"), f.taxName.isEmpty() ? taxClass : f.taxName));
}

void SetDocumentCaptions(ReportEngine& cr, const QString& party, const QString& number, const QString& date) {
  cr.setFormula(1036, Quoted(QStringLiteral("PartyCaption"), party));
  cr.setFormula(1037, Quoted(QStringLiteral("NoCaption"), number));
  cr.setFormula(1038, Quoted(QStringLiteral("DateCaption"), date));
}

// The fields of c are SQL fragments spliced into the query. c.join follows the Products join and
// c.filter follows the vno test, so a filter must begin with its own connective.
void InsertItemRows(long long vno, const ItemRowCase& c) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select %1 as prodname, %2 as um, %3 as printedqty, invstk.qty, invstk.qty_2, %4 as smqty, "
                     "invstk.rate, invstk.disc, invstk.rateper, invstk.srno, %5 as extdesc, %6 as packing, "
                     "%7 as amttype from (invstk inner join Products on invstk.prodid = Products.prodid)%8 "
                     "where invstk.vno = ?%9 order by invstk.srno")
          .arg(c.prodname, c.um, c.printedQty, c.smQty, c.extDesc, c.packing, c.amttype, c.join, c.filter),
      {vno});
  // The loop stops at the first row after gErrFlag is set, so the rows already inserted stay in
  // temprpt.
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    const double base = PricedQuantity(c.pricing, Val(rs.at(r, "qty")), Val(rs.at(r, "qty_2")), Val(rs.at(r, "smqty")));
    const double amount =
        LineAmount(base, Val(rs.at(r, "rate")), Val(rs.at(r, "disc")), rs.at(r, "rateper").toInt());
    // Item rows go in as temprpt.vno 1 with partname gMachine; RunBillReport's main selection
    // reads exactly these.
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, um, qty, Qty_2, rate, disc, amount, jobno, seq, "
                              "ExtDesc, packing, amttype, partname) values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {rs.at(r, "prodname"), rs.at(r, "um"), rs.at(r, "printedqty"), rs.at(r, "qty_2"), rs.at(r, "rate"),
                rs.at(r, "disc"), amount, c.jobno, rs.at(r, "srno"), rs.at(r, "extdesc"), rs.at(r, "packing"),
                rs.at(r, "amttype"), gMachine});
  }
}

// Before-tax charges go in as temprpt.vno 2 and after-tax charges as 3, matching the subreport
// selections in RunBillReport. With percent, a charge with a disc of 5 is named, for example,
// "Freight @ 5%"; a disc of zero or null leaves the bare account name.
void InsertChargeRows(long long vno, bool percent) {
  const QString name = percent ? QStringLiteral("accmst.acname || case when ifnull(purotchrg.disc, 0) = 0 then '' "
                                                "else ' @' || %1 || '%' end")
                                     .arg(SqlNumberText(QStringLiteral("purotchrg.disc")))
                               : QStringLiteral("accmst.acname");
  const QString disc = percent ? QStringLiteral("purotchrg.disc") : QStringLiteral("null");
  for (const auto& [kind, atbt] : {std::pair{2, "Before Tax"}, std::pair{3, "After Tax"}})
    gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, amount, atbt, Disc, amttype, partname) "
                              "select ?, %1, purotchrg.amt, purotchrg.atbt, %2, purotchrg.amttype, ? "
                              "from purotchrg inner join accmst on purotchrg.accid = accmst.accid "
                              "where purotchrg.atbt = ? and purotchrg.vno = ? order by purotchrg.srno")
                   .arg(name, disc),
               {kind, gMachine, QLatin1String(atbt), vno});
}

// The main report reads this machine's vno 1 rows. Subreport i takes selections[i]: the leading
// entries come first, followed by the vno 2 and vno 3 selections. Subreports beyond the list keep
// their own selections, and unused entries are dropped.
bool RunBillReport(const QString& templateFile, const QStringList& leading) {
  ReportEngine& cr = Cr();
  cr.setReportFileName(gDb->Reppath() + templateFile);
  SetReportData();
  const QString mine = QStringLiteral("{temprpt.partname}='") + gMachine + QLatin1Char('\'');
  cr.setSelectionFormula(mine + QStringLiteral(" and {Temprpt.vno}=1"));
  const QStringList selections = QStringList(leading) << mine + QStringLiteral(" and {Temprpt.vno}=2")
                                                      << mine + QStringLiteral(" and {temprpt.vno}=3");
  const int subreports = cr.subreportCount();
  for (int i = 0; i < subreports && i < selections.size(); ++i) {
    cr.setSubreportToChange(cr.subreportName(i));
    SetReportData();
    cr.setSelectionFormula(selections[i]);
  }
  // Points the engine back at the main report before printing.
  cr.setSubreportToChange({});
  return cr.printReport(1);
}

}  // namespace billprint
