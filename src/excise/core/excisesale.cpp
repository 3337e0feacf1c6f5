// The excise sales invoice's save, reload and deletion; see excisesale.h.
#include "excise/core/excisesale.h"


#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/messages.h"

namespace excise {

// Credit-limit checking and the edition extras are switched off, and the other settings keep
// InvoiceKind's defaults.
InvoiceKind ExciseSaleKind() {
  InvoiceKind kind;
  kind.checkCreditLimit = false;
  kind.editionExtras = false;
  return kind;
}

namespace {

// The excise columns of the bill header and of the stock lines.
void WriteExciseColumns(const ExciseSale& s, long long vno) {
  const InvoiceDocument& doc = s.doc;
  gDb->exsql(QStringLiteral("update salepur set ebill = 1, prepdt = ?, remdt = ? where vno = ?"),
             {s.prepdt, s.remdt, vno});
  // The voucher-level duty columns are written only when billDuty is set.
  if (!gErrFlag && s.billDuty)
    gDb->exsql(QStringLiteral("update salepur set BedPer = ?, CessPer = ?, BedVal = ?, CessVal = ?, HEVal = ? "
                              "where vno = ?"),
               {s.bedPer, s.cessPer, s.bedVal, s.cessVal, s.heVal, vno});
  if (gErrFlag) return;
  // When heCess is off, each stored line's H.E. cess is written as 0.
  const QString heCess = s.heCess ? QStringLiteral("t.HECess") : QStringLiteral("0");
  // A scratch line without a stack entry is stored as vnoex 0, srnoex 0, which is the key
  // MoveStackByLines treats as moving nothing.
  gDb->exsql(QStringLiteral("update invstk set (vnoex, srnoex, tduty, cessval, HECess, Rg23Pgno, Rg23Entry) = "
                            "(select ifnull(t.vnoex, 0), ifnull(t.srnoex, 0), t.tduty, t.cessval, %1, t.rg23pgno, "
                            "t.rg23entry from tempprod t where t.trnno = ? and t.partname = ? and t.srno = invstk.srno) "
                            "where vno = ?")
                 .arg(heCess),
             {doc.trnno, gMachine, vno});
}

// Takes every saved line's quantity, duty and cess off its stack entry. Another workstation may
// have drawn on an entry since the line was keyed: an entry left below nothing refuses the save.
void ConsumeDutyStock(long long vno) {
  // A line takes a quantity off its entry: a quantity of nothing or less is refused as the
  // line entry refuses nothing, since a negative one would raise the entry above what its
  // purchase received and leave its duty where it was.
  const long long unfit = gDb->scalar(QStringLiteral("select count(*) from invstk where vno = ? and "
                                                     "ifnull(vnoex, 0) <> 0 and ifnull(qty, 0) <= 0"),
                                      {vno})
                              .toLongLong();
  if (gErrFlag) return;
  // The refusal comes before any stack movement, so no stack entry is touched.
  if (unfit > 0) {
    gDb->RefuseSave(ZeroRefusal(QStringLiteral("QTY")), MsgIcon::None);
    return;
  }
  // MoveStackByLines with -1 takes each line's quantity, duty and cess off its entry and records
  // every key moved in drawn. FirstOverdrawn then reports the first of those keys whose quantity
  // is now below zero.
  StackKeys drawn;
  MoveStackByLines(vno, -1, &drawn);
  if (gErrFlag) return;
  const auto left = FirstOverdrawn(drawn);
  if (!left) return;
  gDb->RefuseSave(QStringLiteral("%1\n%2, Pur. Inv %3: the balance is now %4.")
             .arg(QString::fromLatin1(kOverBalance), left->prodName, left->billNo, Fmt2(left->qty)), MsgIcon::Exclamation);
}

}  // namespace

// The old voucher's lines are given back before the new lines draw. For example, if a stored 5
// came from an entry now at 0 and the sale is changed to 6, the restore brings the entry to 5, the
// draw leaves -1, and the save is refused.
long long SaveExciseSale(const ExciseSale& sale) {
  InvoiceDocument doc = sale.doc;
  doc.beforeReplace = [](long long oldVno) { RestoreDutyStock(oldVno); };
  doc.afterRows = [&sale](long long vno) {
    WriteExciseColumns(sale, vno);
    if (!gErrFlag) ConsumeDutyStock(vno);
  };
  return SaveInvoice(doc);
}

// Direction +1 adds each stored line's quantity, duty and cess back to its stack entry.
void RestoreDutyStock(long long vno) { MoveStackByLines(vno, 1); }

// The stack entries are restored from the stored lines through the hook DeleteInvoice runs for the
// voucher.
bool DeleteExciseSale(long long vno) { return DeleteInvoice(vno, [](long long v) { RestoreDutyStock(v); }); }

// After the lines and charges are copied, each line gets its stack columns twice: as current
// values and as ovno, osrno, sqty, sduty, scessval, which keep the saved state. Cvd comes from the
// stack entry, or 0 when the line has none.
void LoadExciseSale(long long vno, long long trnno) {
  CopyInvoiceLines(vno, trnno);
  if (!gErrFlag) CopyInvoiceCharges(vno, trnno);
  if (gErrFlag) return;
  gDb->exsql(QStringLiteral(
                 "update tempprod set (vnoex, srnoex, tduty, cessval, HECess, rg23pgno, rg23entry, ovno, osrno, sqty, "
                 "sduty, scessval, Cvd) = (select ifnull(i.vnoex, 0), ifnull(i.srnoex, 0), ifnull(i.tduty, 0), "
                 "ifnull(i.cessval, 0), ifnull(i.HECess, 0), i.Rg23Pgno, i.Rg23Entry, ifnull(i.vnoex, 0), "
                 "ifnull(i.srnoex, 0), i.qty, ifnull(i.tduty, 0), ifnull(i.cessval, 0), "
                 "(select ifnull(s.Cvd, 0) from stacked s where s.vno = i.vnoex and s.srno = i.srnoex) "
                 "from invstk i where i.vno = ? and i.srno = tempprod.srno) where trnno = ? and partname = ?"),
             {vno, trnno, gMachine});
}

// Fields keep their defaults when no salepur row exists for vno.
StoredExciseSale ReadExciseSale(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select prepdt, remdt, BedPer, CessPer, BedVal, CessVal, HEVal from salepur where vno = ?"), {vno});
  StoredExciseSale s;
  if (rs.empty()) return s;
  s.prepdt = rs.value("prepdt").toDateTime();
  s.remdt = rs.value("remdt").toDateTime();
  s.bedPer = rs.number("BedPer");
  s.cessPer = rs.number("CessPer");
  s.bedVal = rs.number("BedVal");
  s.cessVal = rs.number("CessVal");
  s.heVal = rs.number("HEVal");
  return s;
}

void WriteLineStack(long long rowid, const LineStack& l) {
  gDb->exsql(QStringLiteral("update tempprod set vnoex = ?, srnoex = ?, tduty = ?, cessval = ?, HECess = ?, Cvd = ?, "
                            "rg23pgno = ?, rg23entry = ? where rowid = ?"),
             {l.key.vno, l.key.srno, l.duty, l.cess, l.heCess, l.cvd, l.rg23pgno, l.rg23entry, rowid});
}

// key is the line's current stack entry and keptKey the one it was saved with. kept holds the
// saved quantity, duty and cess, and a missing row returns the defaults.
LineStack ReadLineStack(long long rowid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select vnoex, srnoex, tduty, cessval, HECess, Cvd, rg23pgno, rg23entry, ovno, osrno, sqty, sduty, scessval "
                     "from tempprod where rowid = ?"),
      {rowid});
  LineStack l;
  if (rs.empty()) return l;
  l.key = {rs.value("vnoex").toLongLong(), rs.value("srnoex").toInt()};
  l.duty = rs.number("tduty");
  l.cess = rs.number("cessval");
  l.heCess = rs.number("HECess");
  l.cvd = rs.number("Cvd");
  l.rg23pgno = rs.text("rg23pgno");
  l.rg23entry = rs.text("rg23entry");
  l.keptKey = {rs.value("ovno").toLongLong(), rs.value("osrno").toInt()};
  l.kept = {rs.number("sqty"), rs.number("sduty"), rs.number("scessval")};
  return l;
}

// nullopt marks a missing product, which keeps it apart from a product whose second name is empty.
std::optional<QString> ProductSecondName(const QString& prodid) {
  const Recordset rs = gDb->openrset(QStringLiteral("select ProdName2 from Products where prodid = ?"), {prodid});
  if (rs.empty()) return std::nullopt;
  return rs.text("ProdName2");
}

// The form type is trimmed of blanks, and an empty string is returned for an unknown account.
QString AccountFormType(const QString& accid) {
  const Recordset rs = gDb->openrset(QStringLiteral("select frm from accmst where accid = ?"), {accid});
  return rs.empty() ? QString() : rs.text("frm").trimmed();
}

// The stack entries are renumbered inside one transaction, and the result is whether that
// transaction committed.
bool RepairStackNumbers() {
  SaveTransaction repair(*gDb);
  RenumberStackEntries();
  return repair.commit();
}

}  // namespace excise
