// The opening excise stock's rules and its store.
#include "excise/core/openingstock.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"

namespace excise {

// Duty per unit is the A.rate's duty percent, to 3 decimals. For example, an A.rate of 250 at 12 %
// gives "30.000".
QString DutyPerUnitText(double arate, double dutyPercent) { return FormatFixed(arate * dutyPercent / 100, 3); }
// A duty per unit of 30 on a quantity of 10 gives "300.00".
QString ExciseDutyText(double dutyPerUnit, double qty) { return FormatFixed(dutyPerUnit * qty, 2); }
// The cess is a percent of the excise duty: 300 at 2 % gives "6.00".
QString CessAmountText(double exciseDuty, double cessPercent) { return FormatFixed(exciseDuty * cessPercent * 0.01, 2); }
// The H.E. cess is half the cess amount: 6 gives "3.00".
QString HeCessText(double cessAmount) { return FormatFixed(cessAmount / 2, 2); }
// The balance duty uses the same per-unit duty on the balance quantity instead of the full
// quantity.
QString BalanceDutyText(double balanceQty, double dutyPerUnit) { return FormatFixed(balanceQty * dutyPerUnit, 2); }
QString BalanceCessText(double balanceDuty, double cessPercent) { return FormatFixed(balanceDuty * cessPercent * 0.01, 2); }

// The checks run in box order, and the first failure is returned with the box to focus. A default
// OpeningCheck, with field None and an empty message, means every check passed.
OpeningCheck ValidateOpeningStock(const OpeningStockEntry& e, const OpeningTyped& typed, bool packingsOn) {
  using F = OpeningField;
  if (e.prodid.isEmpty()) return {F::Product, "Select Product Name First "};
  if (packingsOn && e.packid.isEmpty()) return {F::Packing, "Select Packing First   "};
  if (e.supplier.isEmpty()) return {F::Supplier, "Select Supplier Name First  "};
  if (e.billNo.trimmed().isEmpty()) return {F::BillNo, "Enter Bill Number  First   "};
  // Quantity, rate and duty percent are only required to be typed. The A.rate, by contrast, is
  // refused when its value is zero, whether it is blank or typed as 0.
  if (typed.qty.trimmed().isEmpty()) return {F::Qty, "Enter Quantity  First   "};
  if (typed.rate.trimmed().isEmpty()) return {F::Rate, "Enter Rate  First   "};
  if (Val(typed.arate) == 0) return {F::ARate, "Enter A.rate  First   "};
  if (typed.dutyPercent.trimmed().isEmpty()) return {F::DutyPercent, "Enter duty percentage First   "};
  // The balances come from the entry, not the typed texts. A zero balance quantity or balance duty
  // is refused.
  if (e.balance.qty == 0) return {F::BalanceQty, "Enter Balance Quantity   "};
  if (e.balance.duty == 0) return {F::BalanceDuty, "Enter Balance Duty   "};
  return {};
}

// A new entry writes the voucher, its salepur header flagged ebill = 1, a single received line
// with srno 1, and then its stack entry. Each step runs only while no earlier one set gErrFlag.
long long SaveOpeningStock(const OpeningStockEntry& e, long long editingVno, long long trnno) {
  SaveTransaction save(*gDb);
  long long vno = editingVno;
  if (editingVno == 0) {
    vno = AddVoucher("OPEXC", e.billNo, e.billDate, e.supplier, trnno, e.billDate);
    if (!gErrFlag)
      gDb->exsql("insert into salepur (vno, Accid, billno, trndate, ebill, prepdt, remdt) values (?, ?, ?, ?, 1, ?, ?)",
                 {vno, e.supplier, e.billNo, e.billDate, e.stack.prepdt, e.stack.remdt});
    if (!gErrFlag)
      gDb->exsql("insert into invstk (vno, srno, trndate, prodid, packid, qty, rate, IssRec, tduty, cessval, HECess) "
                 "values (?, 1, ?, ?, ?, ?, ?, 'R', ?, ?, ?)",
                 {vno, e.billDate, e.prodid, e.packid, e.qty, e.rate, e.exciseDuty, e.cessAmount, e.heCess});
    if (!gErrFlag) CreateOpeningStackEntry(vno, e.balance, e.stack);
  } else {
    // Another workstation may have deleted it, or issued from it, since it was picked.
    if (RefuseChangedVoucher(vno)) return 0;
    // These checks run before any update, so a refused edit returns 0 without touching a row.
    if (StackIssued(vno)) {
      gDb->RefuseSave(kAlreadyIssued, MsgIcon::None);
      return 0;
    }
    // The header, salepur, line and stack entry are rewritten in that order. The invstk update
    // matches by vno alone, so it relies on the voucher holding the one line.
    gDb->exsql("update masvoucher set accid = ?, trndate = ?, billno = ? where vno = ?",
               {e.supplier, e.billDate, e.billNo, vno});
    if (!gErrFlag)
      gDb->exsql("update salepur set Accid = ?, billno = ?, trndate = ?, prepdt = ?, remdt = ? where vno = ?",
                 {e.supplier, e.billNo, e.billDate, e.stack.prepdt, e.stack.remdt, vno});
    if (!gErrFlag)
      gDb->exsql("update invstk set trndate = ?, prodid = ?, packid = ?, qty = ?, rate = ?, tduty = ?, cessval = ?, "
                 "HECess = ? where vno = ?",
                 {e.billDate, e.prodid, e.packid, e.qty, e.rate, e.exciseDuty, e.cessAmount, e.heCess, vno});
    if (!gErrFlag) UpdateOpeningStackEntry(vno, e.balance, e.stack);
  }
  // The result is the voucher number only when the whole transaction committed, and 0 otherwise.
  return save.commit() ? vno : 0;
}

bool RemoveOpeningStock(long long vno) {
  SaveTransaction save(*gDb);
  // The delete uses the same two guards as an edit, the change check in its Delete form. Exdel
  // then removes the voucher.
  if (RefuseChangedVoucher(vno, VoucherChange::Delete)) return false;
  if (StackIssued(vno)) {
    gDb->RefuseSave(kAlreadyIssued, MsgIcon::None);
    return false;
  }
  gDb->Exdel(vno);
  return save.commit();
}

QVector<OpeningListRow> ListOpeningStock(const QString& prodid, const QString& packid) {
  // The join to stacked leaves out any opening voucher whose line has no stack entry. qtybal is
  // the entry's present balance, not its opening quantity.
  QString sql = QStringLiteral(
      "select accmst.acname, salepur.vno, salepur.accid, salepur.billno, salepur.trndate, invstk.qty, invstk.rate, "
      "stacked.qty as qtybal from masvoucher inner join accmst on accmst.accid = masvoucher.accid "
      "inner join salepur on salepur.vno = masvoucher.vno inner join invstk on invstk.vno = salepur.vno "
      "inner join stacked on stacked.vno = invstk.vno and stacked.srno = invstk.srno "
      "where masvoucher.vtype = 'OPEXC' and invstk.prodid = ?");
  SqlParams params{prodid};
  // The packing filter and its parameter are appended together, so the placeholders stay in step
  // with the parameters.
  if (!packid.isEmpty()) {
    sql += " and invstk.packid = ?";
    params.append(packid);
  }
  const Recordset rs = gDb->openrset(sql + " order by salepur.vno", params);
  QVector<OpeningListRow> rows;
  for (int r = 0; r < rs.recordCount(); ++r)
    rows.append({rs.at(r, "vno").toLongLong(), rs.at(r, "accid").toString(), rs.at(r, "acname").toString(),
                 rs.at(r, "billno").toString(), DateFromSql(rs.at(r, "trndate")), Val(rs.at(r, "qty")),
                 Val(rs.at(r, "rate")), Val(rs.at(r, "qtybal"))});
  return rows;
}

// Adds the balances of the listed entries only, so with a packing filter the total covers that
// packing alone.
double TotalBalanceQty(const QVector<OpeningListRow>& rows) {
  double total = 0;
  for (const OpeningListRow& r : rows) total += r.balanceQty;
  return total;
}

OpeningStockEntry LoadOpeningStock(long long vno) {
  // The stacked columns that share names with invstk columns are aliased (qtybal, dutybal,
  // cessvalbal, sprepdt, sremdt), so each can be read apart from the line's own figures.
  const Recordset rs = gDb->openrset(
      "select salepur.accid, salepur.billno, salepur.trndate, salepur.prepdt, salepur.remdt, invstk.qty, "
      "invstk.tduty, invstk.cessval, invstk.HECess, invstk.rate, invstk.prodid, invstk.packid, stacked.eduty, stacked.arate, "
      "stacked.dutyunit, stacked.idmark, stacked.manfid, stacked.mbill, stacked.mperdt, stacked.mrate, stacked.mqty, "
      "stacked.mrmldt, stacked.mtpt, stacked.sRg23pgno, stacked.srg23entry, stacked.qty as qtybal, "
      "stacked.tduty as dutybal, stacked.cessval as cessvalbal, stacked.cessper, stacked.Supp_Manu, stacked.Cvd, "
      "stacked.prepdt as sprepdt, stacked.remdt as sremdt "
      "from stacked inner join invstk on invstk.vno = stacked.vno and invstk.srno = stacked.srno "
      "inner join salepur on salepur.vno = invstk.vno where salepur.vno = ?",
      {vno});
  OpeningStockEntry e;
  // No row leaves a default entry whose prodid is empty, which callers read as "no entry".
  if (rs.empty()) return e;
  auto num = [&](const char* c) { return Val(rs.value(QString::fromLatin1(c))); };
  auto txt = [&](const char* c) { return rs.text(QString::fromLatin1(c)); };
  auto when = [&](const char* c) { return rs.value(QString::fromLatin1(c)).toDateTime(); };
  e.prodid = txt("prodid");
  e.packid = txt("packid");
  e.supplier = txt("accid");
  e.billNo = txt("billno");
  e.billDate = DateFromSql(rs.value("trndate"));
  e.qty = num("qty");
  e.rate = num("rate");
  e.exciseDuty = num("tduty");
  e.cessAmount = num("cessval");
  e.heCess = num("HECess");
  e.balance = {num("qtybal"), num("dutybal"), num("cessvalbal")};
  e.stack.arate = num("arate");
  e.stack.eduty = num("eduty");
  e.stack.dutyunit = num("dutyunit");
  e.stack.cessper = num("cessper");
  e.stack.cvd = num("Cvd");
  e.stack.idmark = txt("idmark");
  e.stack.sRg23pgno = txt("sRg23pgno");
  e.stack.srg23entry = txt("srg23entry");
  e.stack.manfid = txt("manfid");
  e.stack.mtpt = txt("mtpt");
  e.stack.mbill = txt("mbill");
  e.stack.mperdt = when("mperdt");
  e.stack.mrmldt = when("mrmldt");
  // The stack details take the stack entry's own prep and removal times, not salepur's prepdt and
  // remdt, which the query also selects.
  e.stack.prepdt = when("sprepdt");
  e.stack.remdt = when("sremdt");
  e.stack.mqty = num("mqty");
  e.stack.mrate = num("mrate");
  // Supp_Manu is read as a number and cut to an int.
  e.stack.suppManu = static_cast<int>(num("Supp_Manu"));
  return e;
}

}  // namespace excise
