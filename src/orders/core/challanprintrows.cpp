// The print of a challan, without the report engine; see challanprintrows.h.
#include "orders/core/challanprintrows.h"

#include <utility>

#include "data/dclass.h"
#include "data/globals.h"

// The first matching edition picks the template: item-wise tax, then norla, then holbrin, else the
// default pair. Only the tax edition and the default pair follow `withRate`. The greeting is added
// on top in any of them.
ChallanPrint ChallanPrintFor(bool withRate) {
  const EditionTraits& edition = Traits();
  ChallanPrint print;
  if (edition.itemWiseTax) {
    print.templateFile = withRate ? QStringLiteral("ChallanQuilletRATE.rpt") : QStringLiteral("ChallanQuillet.rpt");
    print.subreports = 2;
    // The contacts come from the company row as formulas such as Phone='…'. With an empty company
    // table, none are added.
    const Recordset company = gDb->openrset(QStringLiteral("select phone, faxno, emailno, lstno from company"));
    if (!company.empty()) {
      for (const auto& [formula, column] : {std::pair{"Phone", "phone"}, std::pair{"FaxNo", "faxno"},
                                            std::pair{"Email", "emailno"}, std::pair{"Tinno", "lstno"}})
        print.formulas << QLatin1String(formula) + QStringLiteral("='") + company.text(QLatin1String(column)) +
                              QLatin1Char('\'');
    }
  } else if (edition.norla) {
    print.templateFile = QStringLiteral("ChallanNorla.rpt");
    print.subreports = 2;
  } else if (edition.holbrin) {
    print.templateFile = QStringLiteral("ChallanHolb.rpt");
  } else {
    // The file names read the other way round: "ChallanRATE" is the one without the rates.
    print.templateFile = withRate ? QStringLiteral("Challan.rpt") : QStringLiteral("ChallanRATE.rpt");
  }
  if (edition.marrot) {
    const QString greeting = gDb->scalar(QStringLiteral("select greetings from company")).toString();
    print.formulas << QStringLiteral("greeting='") + greeting + QLatin1Char('\'');
  }
  return print;
}

void FillChallanRows(long long vno) {
  // This workstation's previous report rows are removed first, so only the lines of `vno` remain.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  // The columns pair up by position: BillNo→billno, trndate→billdate, qty→day1, rate→day2,
  // ProdDesc→particulars, ProdName→acname, UM→areaid, srno→day9.
  const QString common = QStringLiteral("m.BillNo, i.trndate, i.qty, i.rate, i.ProdDesc, p.ProdName, p.UM, i.srno");
  const QString joins = QStringLiteral("invstk i inner join masvoucher m on i.vno = m.vno "
                                       "inner join Products p on i.prodid = p.prodid");
  QString columns = QStringLiteral("billno, billdate, day1, day2, particulars, acname, areaid, day9");
  QString values = common;
  QString more;
  // The inner join on packing drops any line whose packing is unknown.
  if (gPackOn) {
    // The packed layout carries no party; each of its lines has a packing.
    columns += QStringLiteral(", packing");
    values += QStringLiteral(", k.packname");
    more = QStringLiteral(" inner join packing k on i.packid = k.packid");
  } else {
    // The rest pair up as AcName→statename, Adr1→stateid, Adr2→areaname, Adr3→address, the TIN and
    // CST numbers→Address1, ExtDesc2→name, OtherInfo→OtherInfo.
    columns += QStringLiteral(", statename, stateid, areaname, address, Address1, name, OtherInfo");
    // TIN and CST run together with a blank between; a party lacking either has no value.
    values += QStringLiteral(", a.AcName, a.Adr1, a.Adr2, a.Adr3, a.Tinno || ' ' || a.Cstno, "
                             "case when ? then i.ExtDesc2 end, case when ? then i.OtherInfo end");
    more = QStringLiteral(" inner join accmst a on m.Accid = a.accid");
  }
  // The two edition flags come first, and only without packings, because they answer the two case
  // placeholders in the select list. gMachine then fills partname and vno fills the filter.
  SqlParams params;
  if (!gPackOn) params << Traits().itemWiseTax << Traits().holbrin;
  params << gMachine << vno;
  // The inner joins drop lines whose product, voucher or (without packings) account no longer
  // exists.
  gDb->exsql(QStringLiteral("insert into temprc (%1, partname) select %2, ? from %3%4 where i.vno = ? order by i.srno")
                 .arg(columns, values, joins, more),
             params);
}
