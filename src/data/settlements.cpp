// Bill-wise settlement; see settlements.h.
#include "data/settlements.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/messages.h"

BillKinds BillKindsSettledBy(const QString& settlingVtype) {
  const QString k = settlingVtype.toUpper();
  if (k == u"CREDIT") return {QStringLiteral("SALE"), BillTypes::Exact};
  if (k == u"DEBIT") return {QStringLiteral("PURC"), BillTypes::Exact};
  if (k.startsWith(u"RECEIPT")) return {QStringLiteral("SALE"), BillTypes::Prefix};
  return {QStringLiteral("PURC"), BillTypes::Prefix};
}

SettlementTexts EncodeSettlements(const std::vector<Settlement>& settlements) {
  SettlementTexts texts;
  for (const Settlement& s : settlements) {
    texts.vnos += QString::number(s.billVno) + QLatin1Char(';');
    texts.amounts += NumberText(Rupees(Paise(s.amount))) + QLatin1Char(';');
  }
  return texts;
}

std::vector<Settlement> DecodeSettlements(const QString& vnos, const QString& amounts) {
  const QStringList bills = vnos.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  const QStringList figures = amounts.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  std::vector<Settlement> settlements;
  for (qsizetype i = 0; i < std::min(bills.size(), figures.size()); ++i)
    settlements.push_back({bills[i].trimmed().toLongLong(), Rupees(Paise(Val(figures[i])))});
  return settlements;
}

std::vector<Settlement> StoredSettlements(long long vno1, const QString& party) {
  const Recordset rs =
      party.isEmpty()
          ? gDb->openrset(QStringLiteral("select vno2, aamt from accrp where vno1 = ? order by srno, rowid"), {vno1})
          : gDb->openrset(
                QStringLiteral("select vno2, aamt from accrp where vno1 = ? and accid = ? order by srno, rowid"),
                {vno1, party});
  std::vector<Settlement> settlements;
  for (int r = 0; r < rs.recordCount(); ++r)
    settlements.push_back({rs.at(r, "vno2").toLongLong(), Val(rs.at(r, "aamt"))});
  return settlements;
}

QString AdjustAgain(const QString& voucherName) {
  return QStringLiteral("Please adjust the ") + voucherName + QStringLiteral(" again.");
}

namespace {
QVariant BillNoOf(long long vno) {
  return gDb->scalar(QStringLiteral("select BillNo from masvoucher where vno = ?"), {vno});
}
// Whether voucher `vno` posts to `party`: a bill is the bill of the party its lines post to.
bool PostsTo(long long vno, const QString& party) {
  return gDb->scalar(QStringLiteral("select count(*) from ldgr where vno = ? and Accid = ?"), {vno, party})
             .toLongLong() > 0;
}

// The figures of a settlement its bill cannot take, in paise: the bill's amount for the party,
// what vouchers other than the settling one settle of it, what the settling voucher has written
// of it in this save already, and what the voucher the save replaces settled of it.
struct RefusedFigures {
  long long amount = 0, others = 0, written = 0, before = 0;
  // What stood settled of the bill before the save, the replaced voucher's part included.
  long long settledBefore() const { return others + before; }
};

long long SettledBefore(long long billVno, const std::vector<Settlement>& replaced) {
  long long before = 0;
  for (const Settlement& r : replaced)
    if (r.billVno == billVno) before += Paise(r.amount);
  return before;
}

long long WrittenBy(long long vno1, long long billVno) {
  return Paise(
      gDb->scalar(QStringLiteral("select total(aamt) from accrp where vno1 = ? and vno2 = ?"), {vno1, billVno})
          .toDouble());
}

// Why bill `billVno` cannot take more for `party`: it is gone, it is another party's bill (the
// settling voucher was saved for another party with its list as it was), it stood settled
// beyond its amount before the save (an earlier build let that through: the voucher may keep
// what it settled of it, no more), or another voucher settled it since it was listed. Empty
// after a failed read.
QString NotOpenText(long long vno1, long long billVno, const QString& party, long long open,
                    const std::vector<Settlement>& replaced, const QString& voucherName) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.BillNo, ifnull(a.AcName, m.Accid) as owner,"
                     " exists (select 1 from ldgr l where l.vno = m.vno and l.Accid = ?) as ours,"
                     " (select total(abs(l.Damount - l.Camount)) from ldgr l where l.vno = m.vno and l.Accid = ?)"
                     " as amount"
                     " from masvoucher m left join accmst a on a.accid = m.Accid where m.vno = ?"),
      {party, party, billVno});
  if (gErrFlag) return {};
  // A bill that is gone was deleted, or modified (saved again under a new number).
  if (rs.empty()) return kTickedBillGone;
  const QString bill = QStringLiteral("Bill ") + rs.text(QStringLiteral("BillNo")).trimmed();
  if (rs.number(QStringLiteral("ours")) == 0)
    return bill + QStringLiteral(" is a bill of ") + rs.text(QStringLiteral("owner")).trimmed() +
           QStringLiteral(": it cannot be settled for another party. Nothing was saved. ");
  RefusedFigures f;
  f.amount = Paise(rs.number(QStringLiteral("amount")));
  f.written = WrittenBy(vno1, billVno);
  if (gErrFlag) return {};
  f.others = f.amount - open - f.written;
  f.before = SettledBefore(billVno, replaced);
  if (f.settledBefore() > f.amount) {
    const QString voucher = QStringLiteral("this ") + (voucherName.isEmpty() ? QStringLiteral("voucher") : voucherName);
    const QString allowed = f.before > 0 ? QStringLiteral(" may settle no more of it than the ") +
                                               Fmt2(Rupees(f.before)) + QStringLiteral(" it settled before.")
                                         : QStringLiteral(" may settle none of it.");
    return bill + QStringLiteral(" is already settled ") + Fmt2(Rupees(f.settledBefore())) +
           QStringLiteral(", more than its amount of ") + Fmt2(Rupees(f.amount)) + QStringLiteral(": ") + voucher +
           allowed + QStringLiteral(" Nothing was saved. ");
  }
  return bill + QStringLiteral(" has only ") + Fmt2(Rupees(std::max(open, 0LL))) +
         QStringLiteral(" left to settle: another voucher settled it meanwhile. ");
}

// Whether settling `s` for `party` with voucher `vno1` leaves bill `s.billVno` no more settled
// than before the save: the voucher settles no more of it, with what it wrote already, than
// the voucher it replaces did (`replaced`), and the bill is still one of the party's.
bool SettlesNoMoreThanBefore(long long vno1, const Settlement& s, const QString& party,
                             const std::vector<Settlement>& replaced) {
  const long long before = SettledBefore(s.billVno, replaced);
  if (before == 0) return false;
  const long long written = WrittenBy(vno1, s.billVno);
  if (gErrFlag || written + Paise(s.amount) > before) return false;
  return PostsTo(s.billVno, party);
}
}  // namespace

bool WriteSettlement(long long vno1, int srno, const Settlement& s, const QString& party, const QString& again,
                     const std::vector<Settlement>& replaced, const QString& voucherName) {
  // An opening bill is both an amount on account and a bill of its party: settled by itself it
  // would leave the bills while the ledger still shows it owed.
  if (vno1 == s.billVno) {
    const QVariant billNo = BillNoOf(s.billVno);
    if (gErrFlag) return false;
    gDb->RefuseSave(QStringLiteral("Bill ") + billNo.toString().trimmed() +
                        QStringLiteral(" cannot be settled with its own amount. Nothing was saved. ") + again,
                    MsgIcon::Information);
    return false;
  }
  // Read again under the save's lock: another voucher may have settled the bill since it was
  // listed, and a bill is never settled beyond its amount.
  const double open = OpenAmount(s.billVno, party);
  if (gErrFlag) return false;
  if (Paise(s.amount) > Paise(open) && !SettlesNoMoreThanBefore(vno1, s, party, replaced)) {
    if (gErrFlag) return false;
    const QString why = NotOpenText(vno1, s.billVno, party, Paise(open), replaced, voucherName);
    if (gErrFlag) return false;
    gDb->RefuseSave(why + again, MsgIcon::Information);
    return false;
  }
  gDb->exsql(QStringLiteral("insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?, ?, ?, ?, ?)"),
             {vno1, s.billVno, srno, Rupees(Paise(s.amount)), party});
  return !gErrFlag;
}

bool WriteSettlements(long long vno1, const std::vector<Settlement>& settlements, const QString& party,
                      int& srno, const QString& again, const std::vector<Settlement>& replaced,
                      const QString& voucherName) {
  for (const Settlement& s : settlements)
    if (!WriteSettlement(vno1, ++srno, s, party, again, replaced, voucherName)) return false;
  return true;
}

int NextSettlementSrno(long long vno1) {
  return gDb->scalar(QStringLiteral("select ifnull(max(srno), 0) + 1 from accrp where vno1 = ?"), {vno1}).toInt();
}

void RemovePartySettlements(long long vno1, const QString& party) {
  gDb->exsql(QStringLiteral("delete from accrp where vno1 = ? and accid = ?"), {vno1, party});
}

namespace {
// "Receipts and notes[ of <party>] have settled <settled> of <bill>" and what follows.
QString SettledOf(const QString& bill, const QString& partyName, double settled, const QString& rest) {
  const QString by = partyName.isEmpty() ? QString() : QStringLiteral(" of ") + partyName;
  return QStringLiteral("Receipts and notes") + by + QStringLiteral(" have settled ") + Fmt2(settled) +
         QStringLiteral(" of ") + bill + rest + QStringLiteral(" Nothing was saved.");
}

// "bill OB1"; a bill without a number by its date: "the bill dated 10/03/2024".
QString BillName(const QString& billNo, const QDate& date) {
  const QString number = billNo.trimmed();
  return number.isEmpty() ? QStringLiteral("the bill dated ") + ShowDate(date) : QStringLiteral("bill ") + number;
}
}  // namespace

QString SettledBeyondText(const QString& bill, double settled, double amount) {
  return SettledOf(bill, {}, settled,
                   QStringLiteral(", more than its new amount of ") + Fmt2(amount) + QLatin1Char('.'));
}

QString SettledForOtherPartyText(const QString& bill, const QString& partyName, double settled) {
  return SettledOf(bill, partyName, settled, QStringLiteral(": it cannot be saved for another party."));
}

double SettledByOthers(long long billVno) {
  return gDb
      ->scalar(QStringLiteral("select total(a.aamt) from accrp a where a.vno2 = ?1 and a.vno1 <> ?1"
                              " and exists (select 1 from masvoucher v where v.vno = a.vno1)"),
               {billVno})
      .toDouble();
}

namespace {
// The party's lines of voucher `vno` in paise, debit positive.
long long PartyBalanceOn(long long vno, const QString& party) {
  return Paise(
      gDb->scalar(QStringLiteral("select total(Damount - Camount) from ldgr where vno = ? and Accid = ?"), {vno, party})
          .toDouble());
}
}  // namespace

void ReplacedBills::add(long long vno, const QString& party, const QString& name) {
  QString shown = name;
  if (shown.isEmpty()) {
    const Recordset rs =
        gDb->openrset(QStringLiteral("select BillNo, TrnDate from masvoucher where vno = ?"), {vno});
    shown = BillName(rs.text(QStringLiteral("BillNo")), DateFromSql(rs.value(QStringLiteral("TrnDate"))));
  }
  bills_.push_back({vno, party, shown, PartyBalanceOn(vno, party), 0});
}

void ReplacedBills::replace(long long oldVno, long long newVno) {
  for (Bill& bill : bills_)
    if (bill.vno == oldVno) bill.newVno = newVno;
}

QString ReplacedBills::unkept(const Bill& bill) {
  // Exdel leaves the settlements of a removed voucher: any still pointing at it stand on nothing.
  const long long left = Paise(SettledByOthers(bill.vno));
  if (gErrFlag) return {};
  if (left != 0) return SettledOf(bill.name, {}, Rupees(left), QStringLiteral(": it cannot be removed."));
  if (bill.newVno == 0) return {};
  const long long settled = Paise(SettledByOthers(bill.newVno));
  if (settled == 0 || gErrFlag) return {};
  const bool partyKept = PostsTo(bill.newVno, bill.party);
  if (gErrFlag) return {};
  if (!partyKept) {
    const QVariant name = gDb->scalar(QStringLiteral("select AcName from accmst where accid = ?"), {bill.party});
    return SettledForOtherPartyText(bill.name, name.isNull() ? bill.party : name.toString().trimmed(),
                                    Rupees(settled));
  }
  const long long balance = PartyBalanceOn(bill.newVno, bill.party);
  if (balance != 0 && bill.balance != 0 && (balance > 0) != (bill.balance > 0))
    return SettledOf(bill.name, {}, Rupees(settled), QStringLiteral(": it cannot be turned to the other side."));
  // Only a cut counts: a bill an earlier build left settled beyond its amount may stay so, or
  // grow, but not shrink further.
  const long long amount = std::abs(balance);
  if (settled > amount && amount < std::abs(bill.balance))
    return SettledBeyondText(bill.name, Rupees(settled), Rupees(amount));
  return {};
}

bool ReplacedBills::refuseUnkept() const {
  for (const Bill& bill : bills_) {
    if (gErrFlag) return false;
    const QString refusal = unkept(bill);
    if (gErrFlag) return false;
    if (!refusal.isEmpty()) {
      gDb->RefuseSave(refusal);
      return true;
    }
  }
  return false;
}

void BillSettlement::list(const BillKinds& kinds, const QString& party, long long ownVno) {
  bills_.clear();
  const Recordset rs = BillsRs(kinds.prefix, party, ownVno, kinds.types, BillRows::Open);
  for (int r = 0; r < rs.recordCount(); ++r) {
    AdjustBill bill;
    bill.billNo = rs.at(r, "billno").toString();
    bill.date = DateFromSql(rs.at(r, "TrnDate"));
    bill.amount = Val(rs.at(r, "bamt"));
    const long long own = Paise(Val(rs.at(r, "ownamt")));
    const long long open = Paise(bill.amount) - Paise(Val(rs.at(r, "aamtbal"))) + own;
    bill.own = Rupees(own);
    bill.open = Rupees(open);
    bill.vno = rs.at(r, "vno").toLongLong();
    if (open > 0) bills_.push_back(bill);
  }
}

void BillSettlement::reset(double amount) {
  if (bills_.empty()) return;
  for (AdjustBill& bill : bills_) {
    bill.ticked = false;
    bill.taken = 0;
    bill.tickOrder = 0;
  }
  setLeft(amount);
}

bool BillSettlement::tick(int row) {
  if (row < 0 || row >= static_cast<int>(bills_.size()) || bills_[row].ticked) return false;
  if (Paise(left_) <= 0) {
    MsgBox(nothingLeft_, MsgButtons::Ok);
    return false;
  }
  AdjustBill& bill = bills_[row];
  const long long taken = std::min(Paise(bill.open), Paise(left_));
  bill.taken = Rupees(taken);
  bill.ticked = true;
  bill.tickOrder = ++ticks_;
  left_ = Rupees(Paise(left_) - taken);
  return true;
}

void BillSettlement::untick(int row) {
  if (row < 0 || row >= static_cast<int>(bills_.size()) || !bills_[row].ticked) return;
  AdjustBill& bill = bills_[row];
  left_ = Rupees(Paise(left_) + Paise(bill.taken));
  bill.taken = 0;
  bill.ticked = false;
  bill.tickOrder = 0;
}

void BillSettlement::apply(const std::vector<Settlement>& settlements) {
  for (const Settlement& s : settlements) {
    for (AdjustBill& bill : bills_) {
      if (bill.vno != s.billVno || bill.ticked) continue;
      bill.ticked = true;
      bill.taken = Rupees(Paise(s.amount));
      bill.tickOrder = ++ticks_;
      left_ = Rupees(Paise(left_) - Paise(s.amount));
      break;
    }
  }
}

std::vector<Settlement> BillSettlement::settlements() const {
  std::vector<const AdjustBill*> ticked;
  for (const AdjustBill& bill : bills_)
    if (bill.ticked) ticked.push_back(&bill);
  std::stable_sort(ticked.begin(), ticked.end(),
                   [](const AdjustBill* a, const AdjustBill* b) { return a->tickOrder < b->tickOrder; });
  std::vector<Settlement> out;
  for (const AdjustBill* bill : ticked) out.push_back({bill->vno, bill->taken});
  return out;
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
  std::vector<Settlement> inListOrder, replaced;
  for (const AdjustBill& bill : bills_) {
    if (bill.ticked) inListOrder.push_back({bill.vno, bill.taken});
    if (bill.own != 0) replaced.push_back({bill.vno, bill.own});
  }
  int srno = 0;
  WriteSettlements(vno, inListOrder, party, srno, AdjustAgain(voucherName_), replaced, voucherName_);
}
