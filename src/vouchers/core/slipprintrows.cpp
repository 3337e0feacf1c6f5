// The print of a stock slip, without the report engine; see slipprintrows.h.
#include "vouchers/core/slipprintrows.h"

#include "data/dclass.h"
#include "data/globals.h"

namespace {

// The party block of the BRISEL slip, one formula per line; nothing when the party is unknown.
QStringList CustomerFormulas(const QString& party) {
  if (party.isEmpty()) return {};
  const Recordset rs = gDb->openrset(
      QStringLiteral("select acname, adr1, adr2, adr3, tlno, email, faxn from accmst where accid = ?"), {party});
  if (rs.empty()) return {};
  const std::pair<const char*, const char*> formulas[] = {
      {"CustName", "acname"},   {"CustAddr1", "adr1"}, {"CustAddr2", "adr2"}, {"CustAddr3", "adr3"},
      {"CustPhone", "tlno"},    {"CustFax", "faxn"},   {"Custemail", "email"}};
  QStringList texts;
  for (const auto& [name, column] : formulas)
    texts << QLatin1String(name) + QStringLiteral("='") + rs.text(QLatin1String(column)) + QLatin1Char('\'');
  return texts;
}

}  // namespace

SlipPrint SlipPrintFor(const SlipKind& kind, const QString& party) {
  const EditionTraits& edition = Traits();
  if (!kind.job && edition.holbrin)
    return {QStringLiteral("ChallanHolb.rpt"), QStringLiteral("DELIVERY NOTE"), {}, SlipRows::DeliveryNote};
  SlipPrint print{QStringLiteral("Issue_Rep.rpt"), kind.printCaption(), {}, SlipRows::Lines};
  if (gPackOn) {
    print.templateFile = QStringLiteral("Issue_Reppack.rpt");
    print.rows = SlipRows::PackedLines;
  } else if (!kind.job && edition.brisel) {
    print.templateFile = QStringLiteral("Issue_RepBRISEL.rpt");
    print.formulas = CustomerFormulas(party);
  }
  return print;
}

SlipPrint SlipPrintOf(const SlipKind& kind, long long vno) {
  const QString party =
      gDb->scalar(QStringLiteral("select Accid from masvoucher where vno = ?"), {vno}).toString().trimmed();
  return SlipPrintFor(kind, party);
}

void FillSlipRows(long long vno, SlipRows rows) {
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  QString columns = QStringLiteral("billno, billdate, day1, day2, particulars, acname, areaid");
  QString values = QStringLiteral("m.BillNo, i.trndate, i.qty, i.rate, i.ProdDesc, p.ProdName, p.UM");
  QString joins = QStringLiteral("invstk i inner join masvoucher m on i.vno = m.vno "
                                 "inner join Products p on i.prodid = p.prodid");
  switch (rows) {
    case SlipRows::Lines: break;
    case SlipRows::PackedLines:
      // Every line of a packed slip has a packing; one without its packing row is not printed.
      columns += QStringLiteral(", packing");
      values += QStringLiteral(", k.packname");
      joins += QStringLiteral(" inner join packing k on i.packid = k.packid");
      break;
    case SlipRows::DeliveryNote:
      // A delivery note goes to a party: a slip without one prints no lines.
      columns += QStringLiteral(", statename, stateid, areaname, address, Address1, OtherInfo, day9");
      values += QStringLiteral(", a.AcName, a.Adr1, a.Adr2, a.Adr3, ifnull(a.Tinno, '') || ' ' || "
                               "ifnull(a.Cstno, ''), i.OtherInfo, i.srno");
      joins += QStringLiteral(" inner join accmst a on m.Accid = a.accid");
      break;
  }
  gDb->exsql(QStringLiteral("insert into temprc (%1, partname) select %2, ? from %3 where i.vno = ? order by i.srno")
                 .arg(columns, values, joins),
             {gMachine, vno});
}
