// The standard other charges of sales invoices as the other-charges screen edits them: a
// private copy in scratch rows, which replaces the stored list on save.
#pragma once

#include <QString>
#include <vector>

struct ChargeRow {
  long long srno = 0;  // the edited row (0: not yet stored)
  QString accid;
  QString accname;
  QString amttype;  // "Add" or "Less"
  QString atbt;     // "Before Tax" or "After Tax"
  double percent = 0;
};

// The standard charges as one screen instance edits them: its own rows of tempochrg (its
// transaction number and this workstation), started from the stored list.
class OtherChargesBuffer {
 public:
  // Takes a transaction number of its own and copies the stored charges in (charges whose
  // account no longer exists are dropped).
  OtherChargesBuffer();
  long long trnno() const { return trnno_; }
  std::vector<ChargeRow> rows() const;
  // Adds the charge, or replaces the row of its account: one row per account.
  bool put(const ChargeRow& charge);
  bool remove(long long srno);
  // Replaces the stored standard list with the edited rows in one transaction.
  bool saveStandard() const;

 private:
  long long trnno_ = 0;
};
