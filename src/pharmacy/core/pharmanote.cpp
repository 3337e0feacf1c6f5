// The pharmacy debit note; see pharmanote.h.
#include "pharmacy/core/pharmanote.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace pharmacy {

// Starts from the sale kind and changes only the voucher type, the line rule and three flags: VAT
// not inclusive, no excise marks, no marks base. Every other setting stays as for a sale.
PharmaIssueKind DebitNoteKind() {
  PharmaIssueKind kind = PharmaSaleKind();
  kind.invoice.vtype = kDebitType;
  kind.lineRule = PharmaBill::DebitNote;
  kind.inclusiveVat = false;
  kind.exciseMarks = false;
  kind.accitMarksBase = false;
  return kind;
}

void FillDebitNoteRows(long long vno) {
  // Clears this workstation's report rows; the later inserts run only if each earlier statement
  // succeeded.
  gDb->exsql(QStringLiteral("delete from temprpt where partname = ?"), {gMachine});
  if (gErrFlag) return;
  // Every stock line prints; one whose packing is gone shows an empty packing name.
  gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, um, qty, rate, disc, amount, packing, partname, "
                            "ccode1, ccode2) "
                            "select 1, p.prodname, p.um, i.qty, i.rate, i.disc, "
                            "(i.rate * i.qty) * (1 - (i.disc * 0.01)), "
                            "case when ? then ifnull(k.packname, '') end, ?, i.batchno, i.expdate "
                            "from invstk i inner join Products p on i.prodid = p.prodid "
                            "left join packing k on i.packid = k.packid where i.vno = ? order by i.srno"),
             {gPackOn ? 1 : 0, gMachine, vno});
  // Stock lines go in with vno 1; their amount is rate × quantity less the discount percent: rate
  // 50, quantity 4 and discount 10 give 200 × 0.9 = 180.
  if (gErrFlag) return;
  // Charges follow, with vno 3 when atbt starts with 'A' or 'a' and 2 otherwise; a charge whose
  // account is not in accmst is dropped by the inner join.
  gDb->exsql(QStringLiteral("insert into temprpt (vno, prodname, amount, atbt, amttype, partname) "
                            "select case when substr(ifnull(c.atbt, ''), 1, 1) in ('A', 'a') then 3 else 2 end, "
                            "a.acname, c.amt, c.atbt, c.amttype, ? from purotchrg c inner join accmst a "
                            "on c.accid = a.accid where c.vno = ? order by c.srno"),
             {gMachine, vno});
}

namespace {
// Builds name='value', e.g. CustName='value'.
QString Quoted(const QString& name, const QString& value) { return name + QStringLiteral("='") + value + QLatin1Char('\''); }
// Uses up to 15 significant digits in 'g' form, so 1050 prints "1050" and 0.1 prints "0.1".
QString Number(const QString& name, double value) { return name + QLatin1Char('=') + QString::number(value, 'g', 15); }
}  // namespace

// Returns numbered formulas in the order added: 51–64 for the party and its references, 101–108
// for the bill, 151–157 for the terms.
std::vector<std::pair<int, QString>> DebitNoteFormulas(long long vno) {
  std::vector<std::pair<int, QString>> f;
  const Recordset party = gDb->openrset(
      QStringLiteral("select a.acname, a.adr1, a.adr2, a.adr3, a.tinno, a.cstno, s.billno, s.trndate, s.grno, "
                     "s.grdate, s.chno, s.chdate, s.ordno, s.orddate, s.transport, s.banker "
                     "from accmst a inner join salepur s on a.accid = s.accid where s.vno = ?"),
      {vno});
  // With no matching party row, every text and date formula is empty.
  const auto text = [&](const char* c) { return party.empty() ? QString() : party.text(QLatin1String(c)); };
  const auto date = [&](const char* c) {
    return party.empty() ? QString() : ShowDate(DateFromSql(party.value(QLatin1String(c))));
  };
  f.emplace_back(51, Quoted(QStringLiteral("CustName"), text("acname")));
  // The address always joins three lines with " ,", so an empty middle line leaves "A , ,C".
  f.emplace_back(52, Quoted(QStringLiteral("CustAddr"), text("adr1") + QStringLiteral(" ,") + text("adr2") +
                                                             QStringLiteral(" ,") + text("adr3")));
  f.emplace_back(53, Quoted(QStringLiteral("CustCSTNo"), text("cstno")));
  f.emplace_back(54, Quoted(QStringLiteral("CustTINNo"), text("tinno")));
  f.emplace_back(55, Quoted(QStringLiteral("CustBillNo"), text("billno")));
  f.emplace_back(56, Quoted(QStringLiteral("CustBillDate"), date("trndate")));
  f.emplace_back(57, Quoted(QStringLiteral("CustGrNo"), text("grno")));
  f.emplace_back(58, Quoted(QStringLiteral("CustGrDate"), date("grdate")));
  f.emplace_back(59, Quoted(QStringLiteral("CustChNo"), text("chno")));
  f.emplace_back(60, Quoted(QStringLiteral("CustChDate"), date("chdate")));
  f.emplace_back(61, Quoted(QStringLiteral("CustOrdNo"), text("ordno")));
  f.emplace_back(62, Quoted(QStringLiteral("CustOrdDate"), date("orddate")));
  f.emplace_back(63, Quoted(QStringLiteral("CustTransport"), text("transport")));
  f.emplace_back(64, Quoted(QStringLiteral("CustBanker"), text("banker")));

  // The left join keeps the bill when its sales account is missing; stcd and st are then empty or
  // null.
  const Recordset bill = gDb->openrset(
      QStringLiteral("select s.billamt, s.salesamt, s.salestax, a.stcd, a.st, s.invtype from salepur s "
                     "left join accmst a on s.salesid = a.accid where s.vno = ?"),
      {vno});
  const auto n = [&](const char* c) { return bill.empty() ? 0.0 : bill.value(QLatin1String(c)).toDouble(); };
  const QString stcd = bill.empty() ? QString() : bill.text("stcd").trimmed();
  const QVariant st = bill.empty() ? QVariant() : bill.value("st");
  const QVariant invType = bill.empty() ? QVariant() : bill.value("invtype");
  // The type is -1 when there is no bill row or invtype is null.
  const int type = invType.isNull() ? -1 : invType.toInt();
  f.emplace_back(101, Number(QStringLiteral("TaxableAmt"), n("salesamt")));
  f.emplace_back(102, Number(QStringLiteral("Tax"), n("salestax")));
  f.emplace_back(103, Number(QStringLiteral("BillAmt"), n("billamt")));
  f.emplace_back(104, Quoted(QStringLiteral("VatApp"), stcd));
  // The tax percent is empty when st is null, otherwise the number as NumberText formats it.
  f.emplace_back(105, Quoted(QStringLiteral("TaxPer"), st.isNull() ? QString() : NumberText(st.toDouble())));
  // Type 0 with stcd exactly "VAT" (trimmed, case-sensitive) gives "TAX INVOICE" and type 1 the
  // retail memo; every other case, including type 0 without VAT and type -1, gives "INVOICE".
  const QString heading = type == 0 && stcd == QLatin1String("VAT") ? QStringLiteral("TAX INVOICE")
                          : type == 1                               ? QStringLiteral("RETAIL/CASH MEMO/BILL")
                                                                    : QStringLiteral("INVOICE");
  f.emplace_back(106, Quoted(QStringLiteral("RepHeading"), heading));
  f.emplace_back(107, Number(QStringLiteral("InvType"), type));
  // The invoice templates print each line's batch and expiry (ccode1, ccode2) under it.
  f.emplace_back(108, Number(QStringLiteral("BatchLines"), 1));

  const Recordset terms = gDb->openrset(
      QStringLiteral("select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = ?"), {kDebitType});
  // The terms are those of kDebitType; without a row, no formulas 151–157 are added.
  if (!terms.empty())
    for (int i = 1; i <= 7; ++i)
      f.emplace_back(150 + i, Quoted(QStringLiteral("Terms%1").arg(i), terms.text(QStringLiteral("trm%1").arg(i))));
  return f;
}

}  // namespace pharmacy
