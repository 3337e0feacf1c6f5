// Setting a voucher off against open bills; see settlements.h.
#include "data/settlements.h"

#include <QStringList>
#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"

void BillSettlement::list(const QString& billType, const QString& party, long long ownVno) {
  bills_.clear();
  const Recordset rs = BillsRs(billType, party, ownVno, BillTypes::Exact, BillRows::Open);
  for (int r = 0; r < rs.recordCount(); ++r) {
    AdjustBill bill;
    bill.billNo = rs.at(r, "billno").toString();
    bill.date = DateFromSql(rs.at(r, "TrnDate"));
    bill.amount = Val(rs.at(r, "bamt"));
    bill.open = AsShown(bill.amount - Val(rs.at(r, "aamtbal"))) + Val(rs.at(r, "ownamt"));
    bill.vno = rs.at(r, "vno").toLongLong();
    if (bill.open > 0) bills_.push_back(bill);
  }
}

void BillSettlement::reset(double amount) {
  if (bills_.empty()) return;
  for (AdjustBill& bill : bills_) {
    bill.ticked = false;
    bill.taken = 0;
  }
  left_ = amount;
}

bool BillSettlement::tick(int row) {
  if (row < 0 || row >= static_cast<int>(bills_.size()) || bills_[row].ticked) return false;
  if (left_ <= 0) {
    MsgBox(kNothingToAdjust, MsgButtons::Ok);
    return false;
  }
  AdjustBill& bill = bills_[row];
  bill.taken = bill.open >= left_ ? left_ : bill.open;
  bill.ticked = true;
  left_ = Round(left_ - bill.taken, 2);
  return true;
}

void BillSettlement::untick(int row) {
  if (row < 0 || row >= static_cast<int>(bills_.size()) || !bills_[row].ticked) return;
  AdjustBill& bill = bills_[row];
  left_ = Round(left_ + bill.taken, 2);
  bill.taken = 0;
  bill.ticked = false;
}

void BillSettlement::load(long long ownVno) {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select vno2, aamt from accrp where vno1 = ? order by SrNo"), {ownVno});
  for (int r = 0; r < rs.recordCount(); ++r) {
    const long long billVno = rs.at(r, "vno2").toLongLong();
    const double amount = Val(rs.at(r, "aamt"));
    for (AdjustBill& bill : bills_) {
      if (bill.vno != billVno) continue;
      bill.ticked = true;
      bill.taken = amount;
      left_ = Round(left_ - amount, 2);
    }
  }
}

QString BillSettlement::describe(const QString& description) const {
  if (bills_.empty()) return description;
  QStringList numbers;
  for (const AdjustBill& bill : bills_)
    if (bill.ticked) numbers << bill.billNo;
  // With no bill ticked the description ends in "  Agst Bill No." (its last blank dropped).
  const QString agst = QStringLiteral("  Agst Bill No. ");
  return numbers.isEmpty() ? description + agst.trimmed().prepend(QStringLiteral("  "))
                           : description + agst + numbers.join(QLatin1Char(','));
}

void BillSettlement::writeSettlements(long long vno, const QString& party) const {
  int srno = 0;
  for (const AdjustBill& bill : bills_) {
    if (!bill.ticked) continue;
    // Read again under the save's lock: another voucher may have settled the bill since the
    // list was shown, and a bill is never settled beyond its amount.
    const double open = OpenAmount(bill.vno, party);
    if (gErrFlag) return;
    if (Round(bill.taken - open, 2) > 0) {
      MsgBox(QStringLiteral("Bill ") + bill.billNo + QStringLiteral(" has only ") + Fmt2(std::max(open, 0.0)) +
                 QStringLiteral(" left to settle: another voucher settled it meanwhile. Please adjust the ") +
                 voucherName_ + QStringLiteral(" again."),
             MsgButtons::Ok, MsgIcon::Information);
      gDb->RefuseSave();
      return;
    }
    gDb->exsql(QStringLiteral("insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?, ?, ?, ?, ?)"),
               {vno, bill.vno, ++srno, bill.taken, party});
    if (gErrFlag) return;
  }
}
