// A party's opening bills; see openingbills.h.
#include "masters/core/openingbills.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/settlements.h"
#include "data/values.h"
#include "data/vouchers.h"

namespace {
const QString kOpeningBill = QStringLiteral("OP.BILL");
const QString kOpeningDifference = QStringLiteral("OPB001");
const QString kParticulars = QStringLiteral("Opening Invoices");
}  // namespace

OpeningBills::OpeningBills() : OpeningScratch(QStringLiteral("tempprod")) {}

void OpeningBills::load(const QString& party) {
  restart();
  // One line per bill voucher: bills alike in number, date and amount are still two bills,
  // and the order of the last save is kept, so an unchanged save writes the same rows.
  gDb->exsql(QStringLiteral("insert into tempprod (product, mperdt, taxamt, vno, vno2, partname, trnno) "
                            "select masvoucher.BillNo, masvoucher.TrnDate, abs(ldgr.Damount - ldgr.Camount), "
                            "masvoucher.vno, "
                            "case when exists (select 1 from accrp where accrp.vno2 = masvoucher.vno) "
                            "then masvoucher.vno else 0 end, ?, ? "
                            "from masvoucher inner join ldgr on masvoucher.vno = ldgr.vno "
                            "where masvoucher.Vtype = 'OP.BILL' and ldgr.Accid = ? "
                            "order by masvoucher.vno, ldgr.srno"),
             {gMachine, trnno_, party});
}

std::vector<OpeningBillLine> OpeningBills::lines() const {
  std::vector<OpeningBillLine> lines;
  Recordset rs = gDb->openrset(QStringLiteral("select rowid as rid, product, mperdt, taxamt, vno, vno2 from tempprod "
                                              "where trnno = ? and partname = ? order by rowid"),
                               {trnno_, gMachine});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.value("rid").toLongLong(), rs.text("product"), DateFromSql(rs.value("mperdt")),
                     rs.number("taxamt"), rs.value("vno2").toLongLong(), rs.value("vno").toLongLong()});
  return lines;
}

double OpeningBills::total() const {
  return Val(gDb->scalar(QStringLiteral("select sum(taxamt) from tempprod where partname = ? and trnno = ?"),
                         {gMachine, trnno_}));
}

bool OpeningBills::hasBillNo(const QString& billNo) const {
  return gDb->scalar(QStringLiteral("select count(*) from tempprod where partname = ? and trnno = ? and "
                                    "coalesce(product, '') = ?"),
                     {gMachine, trnno_, billNo})
             .toLongLong() > 0;
}

bool OpeningBills::put(const OpeningBillLine& line) {
  SaveTransaction save(*gDb);
  if (line.rowid != 0)
    gDb->exsql(QStringLiteral("update tempprod set product = ?, mperdt = ?, taxamt = ?, vno2 = 0 "
                              "where rowid = ? and trnno = ? and partname = ?"),
               {line.billNo, line.date, line.amount, line.rowid, trnno_, gMachine});
  else
    gDb->exsql(QStringLiteral("insert into tempprod (product, mperdt, taxamt, vno, vno2, partname, trnno) "
                              "values (?, ?, ?, 0, 0, ?, ?)"),
               {line.billNo, line.date, line.amount, gMachine, trnno_});
  return save.commit();
}

bool OpeningBills::save(const QString& party, bool sales) const {
  const std::vector<OpeningBillLine> bills = lines();
  SaveTransaction save(*gDb);
  Recordset partyRow = gDb->openrset(QStringLiteral("select CdTime from accmst where accid = ?"), {party});
  const int creditDays = partyRow.eof() ? 0 : static_cast<int>(partyRow.number("CdTime"));
  std::vector<long long> stored;
  Recordset old = gDb->openrset(
      QStringLiteral("select vno from masvoucher where Vtype = 'OP.BILL' and Accid = ? order by vno"), {party});
  for (old.moveFirst(); !old.eof(); old.moveNext()) stored.push_back(old.value("vno").toLongLong());
  // Read under the save's lock: a bill that receipts or notes settle, another workstation's
  // since the list was loaded included, may be neither removed nor cut below what they settle.
  ReplacedBills settled;
  for (const long long vno : stored) settled.add(vno, party);

  const double sign = sales ? 1.0 : -1.0;
  long long trnno = trnno_;
  for (int k = 0; k < static_cast<int>(bills.size()) && !gErrFlag; ++k) {
    const OpeningBillLine& bill = bills[k];
    const long long vno = AddVoucher(kOpeningBill, bill.billNo, bill.date, party, trnno, bill.date.addDays(creditDays));
    if (gErrFlag) break;
    settled.replace(bill.storedVno, vno);
    PostLdgr(party, sign * bill.amount, false, true, 2 * k, bill.date, vno, kParticulars);
    // The bill keeps the settlements of it; what it settled itself as an amount on account
    // (bills adjustment) goes with the old voucher, removed below, and is adjusted again.
    if (!gErrFlag && bill.storedVno != 0) MoveSettlements(bill.storedVno, vno);
    if (!gErrFlag) PostLdgr(kOpeningDifference, -sign * bill.amount, false, true, 2 * k + 1, bill.date, vno, kParticulars);
    trnno = gNextTrn++;
  }
  for (const long long vno : stored) {
    if (gErrFlag) break;
    gDb->Exdel(vno);
  }
  settled.refuseUnkept();
  return save.commit();
}
