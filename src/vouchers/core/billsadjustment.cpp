// The rules and the store of the bills adjustment; see billsadjustment.h.
#include "vouchers/core/billsadjustment.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"

// Sums, per voucher, the party's credits (receipts) or debits (payments) on lines not marked
// ChqRet, less every accrp row that voucher already settled for the party. For example, credits of
// 1000 with 600 settled leave 400 on account. With ?3 = 0 every voucher is listed; otherwise only
// that one. The HAVING clause drops remainders under half a paisa.
std::vector<OnAccountAmount> AmountsOnAccount(const QString& party, AdjustSide side, long long vno) {
  const bool receipts = side == AdjustSide::Receipts;
  const QString figure = receipts ? QStringLiteral("l.Camount") : QStringLiteral("l.Damount");
  const QString money = receipts ? QStringLiteral("RECEIPT") : QStringLiteral("PAYMENTS");
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.vno, m.TrnDate, m.CurrName, m.ConvRateI, min(l.Particulars) as particulars,"
                     " total(ifnull(%1, 0)) - (select total(a.aamt) from accrp a where a.vno1 = m.vno and"
                     " a.accid = ?1) as onaccount"
                     " from ldgr l inner join masvoucher m on m.vno = l.vno"
                     " where l.Accid = ?1 and m.Vtype in ('OP.BILL', 'JOUR', ?2) and ifnull(l.ChqRet, 0) = 0"
                     " and (?3 = 0 or m.vno = ?3)"
                     " group by m.vno, m.TrnDate, m.CurrName, m.ConvRateI"
                     " having onaccount >= 0.005 order by m.TrnDate, m.vno")
          .arg(figure),
      {party, money, vno});
  std::vector<OnAccountAmount> amounts;
  for (int r = 0; r < rs.recordCount(); ++r) {
    OnAccountAmount a;
    a.vno = rs.at(r, "vno").toLongLong();
    a.date = DateFromSql(rs.at(r, "TrnDate"));
    // The remainder is rounded through paise, so the check below keeps only amounts that are still
    // above zero once rounded.
    a.amount = Rupees(Paise(Val(rs.at(r, "onaccount"))));
    a.particulars = rs.at(r, "particulars").toString();
    a.currency = rs.at(r, "CurrName").toString();
    a.rate = Val(rs.at(r, "ConvRateI"));
    if (Paise(a.amount) > 0) amounts.push_back(a);
  }
  return amounts;
}

// Receipts match every bill type beginning "SALE"; payments match the type "PURC" exactly.
BillKinds AdjustmentBillKinds(AdjustSide side) {
  return side == AdjustSide::Receipts ? BillKinds{QStringLiteral("SALE"), BillTypes::Prefix}
                                      : BillKinds{QStringLiteral("PURC"), BillTypes::Exact};
}

// clear() comes first so that current_ and every tick are reset. held_ is sized after
// bills_.list() so that it has one slot per listed bill, and 0 in a slot means unheld.
void BillsAdjustment::load(const QString& party, AdjustSide side) {
  clear();
  party_ = party;
  side_ = side;
  amounts_ = AmountsOnAccount(party, side);
  bills_.list(AdjustmentBillKinds(side), party, 0);
  held_.assign(bills_.bills().size(), 0);
}

void BillsAdjustment::clear() {
  party_.clear();
  amounts_.clear();
  bills_.clear();
  held_.clear();
  current_ = -1;
}

// Works in paise. For example, an amount of 500 held by two bills that took 300 and 150 leaves 50
// free. Bills are matched to the amount by its voucher, which the query groups to one row per
// voucher. A row out of range, including -1, gives 0.
double BillsAdjustment::freeOf(int amountRow) const {
  if (amountRow < 0 || amountRow >= static_cast<int>(amounts_.size())) return 0;
  const long long vno = amounts_[amountRow].vno;
  long long free = Paise(amounts_[amountRow].amount);
  for (size_t b = 0; b < held_.size(); ++b)
    if (held_[b] == vno) free -= Paise(bills_.bills()[b].taken);
  return Rupees(free);
}

double BillsAdjustment::adjAmount() const { return freeOf(current_); }

// The previous current amount stays ticked and keeps its bills; only current_ moves.
void BillsAdjustment::tickAmount(int row) {
  if (row < 0 || row >= static_cast<int>(amounts_.size())) return;
  amounts_[row].ticked = true;
  current_ = row;
}

void BillsAdjustment::untickAmount(int row) {
  if (row < 0 || row >= static_cast<int>(amounts_.size())) return;
  // Its bills let go of it: an amount no longer ticked settles nothing.
  for (size_t b = 0; b < held_.size(); ++b) {
    if (held_[b] != amounts_[row].vno) continue;
    bills_.untick(static_cast<int>(b));
    held_[b] = 0;
  }
  amounts_[row].ticked = false;
  current_ = -1;
}

// Every bill is offered while no amount is current. A bill already held stays offered so that it
// can be shown and unticked.
bool BillsAdjustment::offersBill(int row) const {
  if (row < 0 || row >= static_cast<int>(held_.size())) return false;
  return current_ < 0 || held_[row] != 0 || bills_.bills()[row].vno != amounts_[current_].vno;
}

// setLeft() must come before tick() so that the bill takes at most the amount's free part. held_
// is set only after a successful tick, so a refused tick leaves the bill unheld.
bool BillsAdjustment::tickBill(int row) {
  if (row < 0 || row >= static_cast<int>(held_.size()) || held_[row] != 0 || !offersBill(row)) return false;
  if (current_ < 0 || Paise(adjAmount()) <= 0) {
    MsgBox(kNoAmountToAdjust, MsgButtons::Ok);
    return false;
  }
  bills_.setLeft(adjAmount());
  if (!bills_.tick(row)) return false;
  held_[row] = amounts_[current_].vno;
  return true;
}

bool BillsAdjustment::untickBill(int row) {
  // Unticking a bill that holds nothing, or a row out of range, counts as done.
  if (row < 0 || row >= static_cast<int>(held_.size()) || held_[row] == 0) return true;
  if (current_ < 0 || held_[row] != amounts_[current_].vno) {
    MsgBox(kBillAdjusted, MsgButtons::Ok);
    return false;
  }
  bills_.untick(row);
  held_[row] = 0;
  return true;
}

// Ticked amounts that no bill holds are left out, so the save writes nothing for them.
std::vector<AdjustmentGroup> BillsAdjustment::groups() const {
  std::vector<AdjustmentGroup> out;
  for (const OnAccountAmount& a : amounts_) {
    if (!a.ticked) continue;
    AdjustmentGroup g{a.vno, {}};
    for (size_t b = 0; b < held_.size(); ++b)
      if (held_[b] == a.vno) g.settlements.push_back({bills_.bills()[b].vno, bills_.bills()[b].taken});
    if (!g.settlements.empty()) out.push_back(g);
  }
  return out;
}

bool SaveAdjustment(const QString& party, AdjustSide side, const std::vector<AdjustmentGroup>& groups) {
  SaveTransaction save(*gDb);
  for (const AdjustmentGroup& g : groups) {
    if (gErrFlag) break;
    // Read again under the save's lock: another workstation may have adjusted the amount since
    // it was listed, or deleted or modified the voucher that carries it, and an amount never
    // settles more than it holds.
    long long wanted = 0;
    // What the group asks of its amount, in paise, compared below with what is actually left.
    for (const Settlement& s : g.settlements) wanted += Paise(s.amount);
    const bool carrierGone =
        gDb->scalar(QStringLiteral("select count(*) from masvoucher where vno = ?"), {g.vno1}).toLongLong() == 0;
    // An empty result means the voucher no longer has anything on account, so left is 0. For
    // example, a group wanting 400 against 350 left is refused.
    const std::vector<OnAccountAmount> now = AmountsOnAccount(party, side, g.vno1);
    if (gErrFlag) break;
    const long long left = now.empty() ? 0 : Paise(now.front().amount);
    if (carrierGone || wanted > left) {
      gDb->RefuseSave((carrierGone ? kAmountCarrierGone
                          : QStringLiteral("The amount on account has only ") + Fmt2(Rupees(left)) +
                                QStringLiteral(" left to adjust: another voucher settled it meanwhile. ")) +
                 kAdjustAgain, MsgIcon::Information);
      // The return comes before commit(), so nothing written by earlier groups is committed.
      return false;
    }
    int srno = NextSettlementSrno(g.vno1) - 1;
    if (!WriteSettlements(g.vno1, g.settlements, party, srno, kAdjustAgain)) break;
  }
  return save.commit();
}
