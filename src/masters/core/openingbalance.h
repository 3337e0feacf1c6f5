// Opening balances: the balance an account carries into the books is one "OPENING" voucher
// (bill "OP/<account>", dated 01/01/2000) with two opening ledger lines, the account's own
// (line 1) and the opposite one on the fixed account "OPB001" (line 2). Without branches
// each account has at most one, kept by the masters; with branches one per branch, kept by
// the branch dialog. A voucher replaced by a save hands its bank clearance marks and the
// settlements of it as a bill to the voucher that replaces it (of the same branch); a save
// that would remove an opening so settled, cut it below what is settled or turn it to the
// other side is refused, naming the opening and the figures (ReplacedBills, data/settlements.h);
// an opening already settled beyond its amount and left as it was saves.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The date every opening voucher carries, whatever the financial year.
QDate OpeningDate();

// An opening balance as the masters' boxes hold it: the amount and its side. A negative
// amount posts on the side opposite the chosen one.
struct OpeningEntry {
  double amount = 0;
  bool credit = false;
};

// The balance of the account's first opening voucher: the amount without sign, "Credit"
// when debit minus credit is not above 0. Nothing when the account has no opening voucher.
std::optional<OpeningEntry> LoadOpening(const QString& accid);

// Replaces the account's (first) opening voucher; an amount of 0 leaves it with none. Runs
// inside the caller's save: a failure or a refusal raises gErrFlag and the caller's commit
// rolls back.
void SaveOpening(const QString& accid, const OpeningEntry& opening);

// One branch's opening balance of an account (one side is 0).
struct BranchOpening {
  QString brid;
  QString brname;
  double debit = 0;
  double credit = 0;
};

// Replaces every opening voucher of the account by one voucher per row, each stamped with
// its row's branch, in one transaction. A branch left out loses its opening voucher. The
// branch of new vouchers (gBrid) is the same afterwards. False when the save rolled back or
// was refused.
bool SaveBranchOpenings(const QString& accid, const std::vector<BranchOpening>& rows);

// A branch's row as the branch dialog keys it.
struct BranchOpeningRow {
  long long srno = 0;
  BranchOpening opening;
};

// The rows the branch dialog is keying: this workstation's rows of tempochrg under the
// dialog's own transaction number, until the save replaces the account's opening vouchers.
class BranchOpeningScratch {
 public:
  // Takes a transaction number of its own.
  BranchOpeningScratch();
  long long trnno() const { return trnno_; }
  void clear() const;
  // Adds a row for each of the account's stored opening vouchers, the branch it is stamped
  // with and the voucher's balancing line's sides crossed over (the account's own sides).
  void load(const QString& accid) const;
  std::vector<BranchOpeningRow> rows() const;
  void change(long long srno, const BranchOpening& opening) const;
  void add(const BranchOpening& opening) const;
  void remove(long long srno) const;

 private:
  long long trnno_ = 0;
};
