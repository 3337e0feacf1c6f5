// Opening vouchers of accounts; see openingbalance.h.
#include "masters/core/openingbalance.h"

#include <map>
#include <set>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/settlements.h"
#include "data/values.h"
#include "data/vouchers.h"

namespace {
const QString kOpeningType = QStringLiteral("OPENING");
const QString kOpeningAccount = QStringLiteral("OPB001");

// One opening voucher: the account's line takes `amount` (positive debit), "OPB001" the
// opposite. Both are opening lines, so the books tell them from the year's entries. Returns
// its number, 0 when it could not be written.
long long PostOpening(const QString& accid, double amount) {
  const long long trnno = gNextTrn++;
  const long long vno = AddVoucher(kOpeningType, QStringLiteral("OP/") + accid, OpeningDate(), accid, trnno,
                                   OpeningDate());
  if (vno == 0) return 0;
  if (!PostLdgr(accid, amount, false, true, 1, OpeningDate(), vno)) return 0;
  PostLdgr(kOpeningAccount, -amount, false, true, 2, OpeningDate(), vno);
  return vno;
}

// What points at an opening voucher from elsewhere, read before it is replaced: a bank's
// reconciliation marks its lines cleared, and an invoice-wise receipt may settle it as a
// bill (found by its number "OP/" and the account).
struct ReplacedOpening {
  long long vno = 0;
  std::vector<ClearanceMark> marks;
};
ReplacedOpening ReadReplacedOpening(long long vno) { return {vno, ReadClearanceMarks(vno)}; }

// The voucher that replaces `old` takes over its marks and settlements.
void CarryOver(const ReplacedOpening& old, long long vno) {
  if (old.vno == 0 || vno == 0 || gErrFlag) return;
  RestoreClearanceMarks(old.marks, vno);
  if (!gErrFlag) MoveSettlements(old.vno, vno);
}

// Puts the branch of new vouchers back however the save ends.
class BranchGuard {
 public:
  BranchGuard() : saved_(gBrid) {}
  ~BranchGuard() { gBrid = saved_; }
  BranchGuard(const BranchGuard&) = delete;
  BranchGuard& operator=(const BranchGuard&) = delete;

 private:
  QString saved_;
};
}  // namespace

QDate OpeningDate() { return QDate(2000, 1, 1); }

std::optional<OpeningEntry> LoadOpening(const QString& accid) {
  const Recordset rs = OpenBalRs(accid);
  if (rs.empty()) return std::nullopt;
  const double balance = rs.number(QStringLiteral("damount")) - rs.number(QStringLiteral("camount"));
  return OpeningEntry{balance < 0 ? -balance : balance, !(balance > 0)};
}

void SaveOpening(const QString& accid, const OpeningEntry& opening) {
  const Recordset rs = OpenBalRs(accid);
  if (!rs.isOpen()) return;  // reported; the save rolls back
  ReplacedOpening old;
  // An opening that receipts settle as a bill may be neither removed, cut below what they
  // settle, nor turned to the other side.
  ReplacedBills settled;
  if (!rs.empty()) {
    old = ReadReplacedOpening(rs.value(QStringLiteral("VNO")).toLongLong());
    settled.add(old.vno, accid);
    gDb->Exdel(old.vno);
  }
  if (!gErrFlag && opening.amount != 0) {
    const long long vno = PostOpening(accid, opening.credit ? -opening.amount : opening.amount);
    CarryOver(old, vno);
    settled.replace(old.vno, vno);
  }
  settled.refuseUnkept();
}

bool SaveBranchOpenings(const QString& accid, const std::vector<BranchOpening>& rows) {
  BranchGuard keepBranch;
  SaveTransaction save(*gDb);
  const Recordset old = OpenBalRs(accid);
  // Each branch's new voucher takes over what pointed at the branch's old one; what receipts
  // settle of a branch's opening must stay on it (a branch left out loses its opening).
  std::map<QString, ReplacedOpening> byBranch;
  std::set<long long> vouchers;
  ReplacedBills settled;
  for (int row = 0; row < old.recordCount(); ++row) {
    const long long vno = old.at(row, QStringLiteral("VNO")).toLongLong();
    const QString brid = old.at(row, QStringLiteral("Brid")).toString().trimmed().toUpper();
    if (!byBranch.contains(brid)) byBranch[brid] = ReadReplacedOpening(vno);
    if (vouchers.insert(vno).second) settled.add(vno, accid);
  }
  for (long long vno : vouchers) {
    if (gErrFlag) break;
    gDb->Exdel(vno);
  }
  for (const BranchOpening& row : rows) {
    if (gErrFlag) break;
    gBrid = row.brid;
    const long long vno = PostOpening(accid, row.credit > 0 ? -row.credit : row.debit);
    if (const auto found = byBranch.find(row.brid.trimmed().toUpper()); found != byBranch.end()) {
      CarryOver(found->second, vno);
      settled.replace(found->second.vno, vno);
    }
  }
  settled.refuseUnkept();
  return save.commit();
}

BranchOpeningScratch::BranchOpeningScratch() { TempRows(trnno_, {QStringLiteral("tempochrg")}); }

void BranchOpeningScratch::clear() const {
  gDb->exsql(QStringLiteral("delete from tempochrg where trnno = ? and partname = ?"), {trnno_, gMachine});
}

void BranchOpeningScratch::load(const QString& accid) const {
  // The line read is the voucher's "OPB001" line, whose sides are the account's crossed
  // over, hence the crossed columns.
  const Recordset vouchers = OpenBalRs(accid);
  for (int row = 0; row < vouchers.recordCount(); ++row) {
    gDb->exsql(QStringLiteral("insert into tempochrg (accid, accname, camount, damount, trnno, partname)"
                              " select Branch.Brid, Branch.BrName, ldgr.Damount, ldgr.Camount, ?, ?"
                              " from Branch inner join (ldgr inner join masvoucher on ldgr.vno = masvoucher.vno)"
                              " on Branch.Brid = masvoucher.Brid where ldgr.vno = ? and ldgr.accid <> ?"
                              " order by ldgr.accid"),
               {trnno_, gMachine, vouchers.at(row, QStringLiteral("VNO")), accid});
  }
}

std::vector<BranchOpeningRow> BranchOpeningScratch::rows() const {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select srno, accid, accname, damount, camount from tempochrg"
                     " where trnno = ? and partname = ? order by srno"),
      {trnno_, gMachine});
  std::vector<BranchOpeningRow> rows;
  for (int r = 0; r < rs.recordCount(); ++r)
    rows.push_back({rs.at(r, QStringLiteral("srno")).toLongLong(),
                    {rs.at(r, QStringLiteral("accid")).toString(), rs.at(r, QStringLiteral("accname")).toString(),
                     Val(rs.at(r, QStringLiteral("damount"))), Val(rs.at(r, QStringLiteral("camount")))}});
  return rows;
}

void BranchOpeningScratch::change(long long srno, const BranchOpening& opening) const {
  gDb->exsql(QStringLiteral("update tempochrg set accid = ?, accname = ?, damount = ?, camount = ?"
                            " where srno = ? and trnno = ? and partname = ?"),
             {opening.brid, opening.brname, opening.debit, opening.credit, srno, trnno_, gMachine});
}

void BranchOpeningScratch::add(const BranchOpening& opening) const {
  const QVariant lastSno = gDb->scalar(
      QStringLiteral("select max(sno) from tempochrg where trnno = ? and partname = ?"), {trnno_, gMachine});
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, accname, damount, camount, sno, trnno, partname)"
                            " values (?, ?, ?, ?, ?, ?, ?)"),
             {opening.brid, opening.brname, opening.debit, opening.credit,
              static_cast<long long>(Val(lastSno)) + 1, trnno_, gMachine});
}

void BranchOpeningScratch::remove(long long srno) const {
  gDb->exsql(QStringLiteral("delete from tempochrg where srno = ? and trnno = ? and partname = ?"),
             {srno, trnno_, gMachine});
}
