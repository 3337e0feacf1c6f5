// The excise credit and debit note's save, reload and deletion; see excisenote.h.
#include "excise/core/excisenote.h"


#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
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

// +1 when the note's lines give goods back to their stack entries (credit), -1 when they
// take them out (debit).
int Direction(const QString& vtype) { return IsCreditNote(vtype) ? 1 : -1; }

// Undoes what stored note `vno` did to its stack entries.
void UndoStoredNote(long long vno, const QString& vtype, StackKeys& moved) {
  MoveStackByLines(vno, -Direction(vtype), &moved);
}

// True (and the save refused with the message) when a moved stack entry's quantity fell below
// zero.
bool Overdrawn(const StackKeys& moved) {
  const auto left = FirstOverdrawn(moved);
  if (!left) return false;
  gDb->RefuseSave(QString::fromLatin1(kStackOverdrawn).arg(left->billNo), MsgIcon::Exclamation);
  return true;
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
  if (!gErrFlag) MoveStackByLines(vno, Direction(doc.kind.vtype), &moved);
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
  if (RefuseChangedVoucher(vno, VoucherChange::Delete)) return false;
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
