// The excise credit and debit note's save, reload and deletion; see excisenote.h.
#include "excise/core/excisenote.h"

#include <set>
#include <utility>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "excise/core/excisepurchase.h"
#include "excise/core/stackentries.h"
#include "invoicing/core/notekind.h"
#include "platform/messages.h"

namespace excise {

InvoiceTotals ExciseNoteTotals(double linesTotal, double excise, const ChargeSums& charges, bool inclDuty,
                               double taxPercent, bool roundOff, std::optional<double> typedTax) {
  // The same rule as a purchase's: the goods bear the tax with the excise unless included.
  return ExcisePurchaseTotals(linesTotal, excise, charges, inclDuty, taxPercent, roundOff, typedTax);
}

namespace {

// The stack entries a save or deletion moved, checked before it commits.
using StackKeys = std::set<std::pair<long long, int>>;

// +1 when the note's lines give goods back to their stack entries (credit), -1 when they
// take them out (debit).
double Direction(const QString& vtype) { return IsCreditNote(vtype) ? 1.0 : -1.0; }

// Moves the stack entry of each stock line of voucher `vno` by its qty, duty and cess, in
// direction `sign`.
void MoveLines(long long vno, double sign, StackKeys& moved) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select ifnull(vnoex, 0) as vnoex, ifnull(srnoex, 0) as srnoex, qty, tduty, cessval "
                     "from invstk where vno = ? order by srno"),
      {vno});
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    const long long stackVno = rs.at(r, "vnoex").toLongLong();
    const int stackSrno = rs.at(r, "srnoex").toInt();
    if (stackVno == 0) continue;
    const StackBalance by{Val(rs.at(r, "qty")), Val(rs.at(r, "tduty")), Val(rs.at(r, "cessval"))};
    if (sign > 0)
      AddBackStack(stackVno, stackSrno, by);
    else
      DrawDownStack(stackVno, stackSrno, by);
    moved.insert({stackVno, stackSrno});
  }
}

// Undoes what stored note `vno` did to its stack entries.
void UndoStoredNote(long long vno, const QString& vtype, StackKeys& moved) {
  MoveLines(vno, -Direction(vtype), moved);
}

// True (and the save refused with the message) when a moved stack entry's quantity fell below
// zero.
bool Overdrawn(const StackKeys& moved) {
  for (const auto& [vno, srno] : moved) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select stacked.qty, masvoucher.BillNo from stacked left join masvoucher "
                       "on stacked.vno = masvoucher.vno where stacked.vno = ? and stacked.srno = ?"),
        {vno, srno});
    if (rs.empty() || Round(rs.number("qty"), 3) >= 0) continue;
    MsgBox(QString::fromLatin1(kStackOverdrawn).arg(rs.text("BillNo")), MsgButtons::Ok, MsgIcon::Exclamation);
    gDb->RefuseSave();
    return true;
  }
  return false;
}

// The bill's duty columns and each stock line's stack entry, duty and cess, then the lines'
// stack movements.
void WriteExciseRows(const ExciseNote& note, long long vno, StackKeys& moved) {
  const InvoiceDocument& doc = note.doc;
  gDb->exsql(QStringLiteral(
                 "update salepur set ebill = 1, inclduty = ?, "
                 "exciseduty = (select ifnull(sum(tduty), 0) from tempprod where trnno = ? and partname = ?), "
                 "cessamount = (select ifnull(sum(cessval), 0) from tempprod where trnno = ? and partname = ?) "
                 "where vno = ?"),
             {note.inclDuty ? 1 : 0, doc.trnno, gMachine, doc.trnno, gMachine, vno});
  if (!gErrFlag)
    gDb->exsql(QStringLiteral(
                   "update invstk set (vnoex, srnoex, tduty, cessval) = (select ifnull(t.vnoex, 0), "
                   "ifnull(t.srnoex, 0), ifnull(t.tduty, 0), ifnull(t.cessval, 0) from tempprod t "
                   "where t.trnno = ? and t.partname = ? and t.srno = invstk.srno) where vno = ?"),
               {doc.trnno, gMachine, vno});
  if (!gErrFlag) MoveLines(vno, Direction(doc.kind.vtype), moved);
  if (!gErrFlag) Overdrawn(moved);
}

}  // namespace

long long SaveExciseNote(const ExciseNote& note) {
  StackKeys moved;
  InvoiceDocument doc = note.doc;
  const QString vtype = doc.kind.vtype;
  doc.beforeReplace = [&moved, vtype](long long oldVno) { UndoStoredNote(oldVno, vtype, moved); };
  doc.afterRows = [&note, &moved](long long vno) { WriteExciseRows(note, vno, moved); };
  return SaveInvoice(doc);
}

void LoadExciseNote(long long vno, long long trnno) {
  CopyVoucherToTemp(vno, trnno);
  if (gErrFlag) return;
  gDb->exsql(QStringLiteral(
                 "update tempprod set (vnoex, srnoex, tduty, cessval, ovno, osrno, sqty, sduty, scessval) = "
                 "(select ifnull(i.vnoex, 0), ifnull(i.srnoex, 0), ifnull(i.tduty, 0), ifnull(i.cessval, 0), "
                 "ifnull(i.vnoex, 0), ifnull(i.srnoex, 0), i.qty, ifnull(i.tduty, 0), ifnull(i.cessval, 0) "
                 "from invstk i where i.vno = ? and i.srno = tempprod.srno) where trnno = ? and partname = ?"),
             {vno, trnno, gMachine});
}

bool StoredInclDuty(long long vno) {
  const Recordset rs = gDb->openrset(QStringLiteral("select inclduty from salepur where vno = ?"), {vno});
  return rs.empty() || rs.value("inclduty").isNull() || rs.value("inclduty").toInt() != 0;
}

bool DeleteExciseNote(long long vno) {
  SaveTransaction remove(*gDb);
  const Recordset v = gDb->openrset(QStringLiteral("select Vtype from masvoucher where vno = ?"), {vno});
  if (v.empty()) return false;
  StackKeys moved;
  UndoStoredNote(vno, v.text("Vtype"), moved);
  if (!gErrFlag && !Overdrawn(moved)) gDb->Exdel(vno);
  if (!remove.commit()) return false;
  MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok, MsgIcon::Information);
  return true;
}

}  // namespace excise
