// The FORM-2 register's rows; see form2register.h.
#include "excise/core/form2register.h"

#include "data/dclass.h"
#include "data/globals.h"

namespace excise {

// Only SALE vouchers are read, so excise notes drop out. The inner joins also drop any sale line
// whose vnoex/srnoex reach no receipt line, or whose receipt line has no stack entry.
void BuildForm2Register(const QDate& from, const QDate& to) {
  // Clears only this workstation's rows first, so a rebuild does not pile onto the last run, and
  // other workstations' reports are kept.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  // The sale line reaches its stack entry through the stack entry's receipt line, whose
  // voucher gives the purchase and its supplier.
  gDb->exsql(QStringLiteral("insert into temprc (billno, billdate, acname, prodname, day1, day2, day3, ordno, "
                            "trndate, statename, areaid, stateid, areaname, day4, day5, partname) "
                            "select masvoucher.billno, masvoucher.trndate, products.prodname, products.tarrif, "
                            "invstk.qty, invstk.tduty, invstk.cessval, receipt.billno, receipt.trndate, "
                            "accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, stacked.tduty, stacked.cessval, ? "
                            "from (((((masvoucher inner join invstk on masvoucher.vno = invstk.vno) "
                            "inner join products on invstk.prodid = products.prodid) "
                            "inner join invstk as line on invstk.vnoex = line.vno and invstk.srnoex = line.srno) "
                            "inner join masvoucher as receipt on line.vno = receipt.vno) "
                            "inner join accmst on receipt.accid = accmst.accid) "
                            "inner join stacked on line.srno = stacked.srno and line.vno = stacked.vno "
                            "where masvoucher.vtype = 'SALE' and masvoucher.trndate between ? and ? "
                            "order by masvoucher.trndate, masvoucher.billno, invstk.vno, invstk.srno"),
             {gMachine, from, to});
}

}  // namespace excise
