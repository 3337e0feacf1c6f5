// Opening vouchers of accounts; see openingbalance.h.
#include "masters/core/openingbalance.h"

#include <set>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"

namespace {
const QString kOpeningType = QStringLiteral("OPENING");
const QString kOpeningAccount = QStringLiteral("OPB001");

// One opening voucher: the account's line takes `amount` (positive debit), "OPB001" the
// opposite. Both are opening lines, so the books tell them from the year's entries.
void PostOpening(const QString& accid, double amount) {
  const long long trnno = gNextTrn++;
  const long long vno = AddVoucher(kOpeningType, QStringLiteral("OP/") + accid, OpeningDate(), accid, trnno,
                                   OpeningDate());
  if (vno == 0) return;
  if (!PostLdgr(accid, amount, false, true, 1, OpeningDate(), vno)) return;
  PostLdgr(kOpeningAccount, -amount, false, true, 2, OpeningDate(), vno);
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
  if (!rs.empty()) gDb->Exdel(rs.value(QStringLiteral("VNO")).toLongLong());
  if (gErrFlag || opening.amount == 0) return;
  PostOpening(accid, opening.credit ? -opening.amount : opening.amount);
}

bool SaveBranchOpenings(const QString& accid, const std::vector<BranchOpening>& rows) {
  BranchGuard keepBranch;
  SaveTransaction save(*gDb);
  const Recordset old = OpenBalRs(accid);
  std::set<long long> vouchers;
  for (int row = 0; row < old.recordCount(); ++row) vouchers.insert(old.at(row, QStringLiteral("VNO")).toLongLong());
  for (long long vno : vouchers) {
    if (gErrFlag) break;
    gDb->Exdel(vno);
  }
  for (const BranchOpening& row : rows) {
    if (gErrFlag) break;
    gBrid = row.brid;
    PostOpening(accid, row.credit > 0 ? -row.credit : row.debit);
  }
  return save.commit();
}
