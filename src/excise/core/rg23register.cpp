// The RG-23D register's rows; see rg23register.h.
#include "excise/core/rg23register.h"

#include "data/dclass.h"
#include "data/globals.h"

namespace excise {

namespace {
// A party's three address lines joined by ",", an empty line counting as empty.
QString AddressSql(const QString& table) {
  // Each part is wrapped in ifnull because a null joined with || would blank the whole address. A
  // missing second line gives "a,,c".
  return QStringLiteral("ifnull(%1.adr1, '') || ',' || ifnull(%1.adr2, '') || ',' || ifnull(%1.adr3, '')").arg(table);
}
}  // namespace

// Writes one row for each stack entry of a PURC or OPEXC voucher dated in the period, in bill and
// line order. The issues drawing on it follow after it.
void BuildRg23DRegister(const QDate& from, const QDate& to) {
  // Clears only this workstation's rows, so a rebuild starts empty and other workstations' reports
  // are left alone.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  const Recordset entries = gDb->openrset(
      QStringLiteral("select products.prodname, %1 as address, accmst.range, accmst.division, accmst.eccno, "
                     "masvoucher.billno, masvoucher.trndate, accmst.acname, stacked.eduty, stacked.tduty, "
                     "stacked.qty, invstk.vno, invstk.srno, stacked.dutyunit "
                     "from (((masvoucher inner join accmst on masvoucher.accid = accmst.accid) "
                     "inner join stacked on masvoucher.vno = stacked.vno) "
                     "inner join invstk on stacked.vno = invstk.vno and stacked.srno = invstk.srno) "
                     "inner join products on invstk.prodid = products.prodid "
                     "where (masvoucher.vtype = 'PURC' or masvoucher.vtype = 'OPEXC') "
                     "and masvoucher.trndate between ? and ? "
                     "order by masvoucher.billno, invstk.vno, invstk.srno")
          .arg(AddressSql(QStringLiteral("accmst"))),
      {from, to});
  for (int r = 0; r < entries.recordCount() && !gErrFlag; ++r) {
    const auto e = [&](const char* column) { return entries.at(r, column); };
    gDb->exsql(QStringLiteral("insert into temprc (acname, address, areaid, areaname, particulars, billno, billdate, "
                              "statename, day1, day2, day3, vno, srno, day6, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {e("prodname"), e("address"), e("range"), e("division"), e("eccno"), e("billno"), e("trndate"),
                e("acname"), e("eduty"), e("tduty"), e("qty"), e("vno"), e("srno"), e("dutyunit"), gMachine});
    // Keeps the rowid of the entry's row, so the first issue can be written onto that same row.
    const long long entryRow = gDb->lastInsertId();
    // Issues are found by their vnoex/srnoex link alone, with no voucher type or date filter, so
    // issues outside the period still appear under an entry inside it.
    const Recordset issues = gDb->openrset(
        QStringLiteral("select accmst.acname, %1 as address, accmst.range, accmst.division, accmst.eccno, "
                       "masvoucher.billno, masvoucher.trndate, invstk.qty, invstk.tduty "
                       "from accmst inner join (masvoucher inner join invstk on masvoucher.vno = invstk.vno) "
                       "on accmst.accid = masvoucher.accid where invstk.vnoex = ? and invstk.srnoex = ? "
                       "order by masvoucher.trndate, invstk.vno, invstk.srno")
            .arg(AddressSql(QStringLiteral("accmst"))),
        {e("vno"), e("srno")});
    for (int i = 0; i < issues.recordCount() && !gErrFlag; ++i) {
      const auto s = [&](const char* column) { return issues.at(i, column); };
      // The first issue shares the entry's row. Each later issue gets its own row, which repeats
      // the product, key and eduty but not the entry's bill, party or quantities, so the entry is
      // shown once.
      if (i == 0) {
        // The first issue stands on the stack entry's own row.
        gDb->exsql(QStringLiteral("update temprc set day4 = ?, name = ?, companyname = ?, name1 = ?, day5 = ?, "
                                  "address1 = ?, ordno = ?, trndate = ?, stateid = ? where rowid = ?"),
                   {s("qty"), s("range"), s("division"), s("eccno"), s("tduty"), s("address"), s("billno"),
                    s("trndate"), s("acname"), entryRow});
      } else {
        gDb->exsql(QStringLiteral("insert into temprc (acname, vno, srno, day1, stateid, address1, name, companyname, "
                                  "name1, ordno, trndate, day4, day5, partname) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {e("prodname"), e("vno"), e("srno"), e("eduty"), s("acname"), s("address"), s("range"),
                    s("division"), s("eccno"), s("billno"), s("trndate"), s("qty"), s("tduty"), gMachine});
      }
    }
  }
}

}  // namespace excise
