// An excise purchase's stack entries; see purchasestacks.h.
#include "excise/core/purchasestacks.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "excise/core/stackentries.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/messages.h"

namespace excise {

void SavePurchaseStacks(long long trnno, const QString& machine, long long vno, bool modifying,
                        const QDateTime& prepdt, const QDateTime& remdt) {
  // Only a new purchase is numbered, so a modified one keeps the srno values its loaded ovno/osrno
  // pairs were matched against. Each later step runs only while gErrFlag is clear.
  if (!modifying && !gErrFlag) NumberPurchaseLines(trnno, machine);
  if (!gErrFlag) CreatePurchaseStackEntries(trnno, machine, vno, prepdt, remdt);
  if (!modifying || gErrFlag) return;
  // Only lines loaded from the old voucher carry a positive ovno and osrno, so new lines are not
  // relinked.
  const Recordset moved = gDb->openrset(
      QStringLiteral("select ovno, osrno, srno from tempprod where trnno = ? and partname = ? and ovno > 0 and osrno > 0"),
      {trnno, machine});
  // Moves the issue lines from each old key to the same line of the new voucher, stopping at the
  // first error.
  for (int row = 0; row < moved.recordCount() && !gErrFlag; ++row)
    RelinkIssues(moved.at(row, "ovno").toLongLong(), moved.at(row, "osrno").toInt(), vno,
                 moved.at(row, "srno").toInt());
}

void LoadPurchaseStacks(long long trnno, const QString& machine, long long vno) {
  // GARNOX keeps no stack entries. Each line's key is its own, and its whole quantity counts as
  // issued with no duty or cess.
  if (Traits().garnox) {
    // No stack entries: every loaded line counts as issued.
    gDb->exsql(QStringLiteral("update tempprod set ovno = vno, osrno = srno, sqty = qty, sduty = 0, scessval = 0 "
                              "where trnno = ? and partname = ?"),
               {trnno, machine});
    return;
  }
  // The issued figures are the line's amount less the stack entry's present balance. A line of 100
  // with 60 left gives sqty 40. Rows whose srno has no stack entry under `vno` are left untouched.
  gDb->exsql(QStringLiteral(
                 "update tempprod set (arate, eduty, dutyunit, idmark, sRg23pgno, srg23entry, cessper, manfid, mtpt, "
                 "mperdt, mrmldt, mbill, mqt, mrate, rg23pgno, rg23entry, Supp_Manu, Cvd, ovno, osrno, sqty, sduty, "
                 "scessval) = (select s.arate, s.eduty, s.dutyunit, s.idmark, s.sRg23pgno, s.srg23entry, s.cessper, "
                 "s.manfid, s.mtpt, s.mperdt, s.mrmldt, s.mbill, s.mqty, s.mrate, s.rg23pgno, s.rg23entry, "
                 "s.Supp_Manu, s.Cvd, s.vno, s.srno, tempprod.qty - s.qty, tempprod.tduty - s.tduty, "
                 "tempprod.cessval - s.cessval from stacked s where s.vno = ? and s.srno = tempprod.srno) "
                 "where trnno = ? and partname = ? and exists (select 1 from stacked s where s.vno = ? and s.srno = tempprod.srno)"),
             {vno, trnno, machine, vno});
}

bool DeleteExcisePurchase(long long vno) {
  SaveTransaction save(*gDb);
  // The guards run in order, changed voucher, then settlements, then issues, each inside the
  // transaction. "Deleted" is shown only after the commit succeeds.
  if (RefuseChangedVoucher(vno, VoucherChange::Delete) || RefuseSettledDeletion(vno)) return false;
  if (StackIssued(vno)) {
    gDb->RefuseSave(kIssuedCannotDelete, MsgIcon::None);
    return false;
  }
  gDb->Exdel(vno);
  if (!save.commit()) return false;
  MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok, MsgIcon::Information);
  return true;
}

}  // namespace excise
