// The store and rules of the journal and contra entry: the lines being keyed (this screen's
// tempochrg rows, a debit or a credit each), the totals and the proposal of the next line,
// the balance check before a save, the one-transaction save, the reload of a saved voucher
// for modification or deletion, and the deletion. No widget.
//
// A saved voucher is one masvoucher header (type "JOUR" or "CONTRA", no bill number, no
// account) and one ledger line per keyed line, numbered 1..n in the order the lines were
// keyed: a debit posts its amount, a credit minus its amount. Modifying a journal saves it
// again under a new number that keeps what pointed at the old one: the settlements the bills
// adjustment made against its amounts on account and the bank's clearance marks. A party whose
// bills were settled so must keep a line on the same side carrying at least what was settled;
// a journal with a returned cheque is left as the return made it (moneyvoucher.h).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The side of a journal line.
enum class JournalSide { Debit, Credit };

// One line being keyed, as its scratch row holds it.
struct JournalEntryLine {
  long long rowid = 0;  // the scratch row (0 for a line not written yet)
  QString accid;
  QString accname;
  double debit = 0;
  double credit = 0;
  QString narration;
  int sno = 0;
  QString slcode;  // carried from a saved line through a modification
};

// The debit and credit totals of the lines, to the paisa.
struct JournalTotals {
  double debit = 0;
  double credit = 0;
};
JournalTotals JournalTotalsOf(const std::vector<JournalEntryLine>& lines);

// What the next line is proposed as: the difference of the totals on the side that balances
// them (credit while the debits are ahead, else debit).
struct JournalProposal {
  double amount = 0;
  JournalSide side = JournalSide::Debit;
};
JournalProposal ProposeJournalLine(const JournalTotals& totals);

// Why the lines may not be saved: "" when they balance, else the message to show. Totals are
// compared in whole paise.
QString JournalBalanceMessage(const JournalTotals& totals);
// Whether a reloaded voucher may be saved again: both totals equal and not zero.
bool JournalBalances(const JournalTotals& totals);

// The lines of scratch rows `trnno`, in the order they were first written.
std::vector<JournalEntryLine> ReadJournalLines(long long trnno);
// Writes a line as keyed: over row `replaceRowid` (which keeps its number), or (0) as a new
// row numbered one more than the highest of the instance's rows. The narration is stored
// without surrounding blanks, the amount on the line's side, to the paisa.
void WriteJournalLine(long long trnno, long long replaceRowid, const JournalEntryLine& line);

// The header of a saved voucher as the screen shows it.
struct JournalVoucherHeader {
  bool found = false;
  QString vtype;
  QDate date;
  QString branch;
};
JournalVoucherHeader ReadJournalVoucherHeader(long long vno);
// Copies saved voucher `vno`'s ledger lines into scratch rows `trnno`, in their order, with
// the figures, narration and slcode they stored. One transaction; false when it rolled back.
bool CopyJournalToLines(long long vno, long long trnno);

// What the save needs besides the scratch rows.
struct JournalVoucherSave {
  QString voucherType;  // "JOUR" or "CONTRA"
  long long trnno = 0;
  long long openVno = 0;  // the voucher being modified, 0 for a new one
  QDate date;
  QString branch;  // the branch chosen on the screen (with branches in use)
};
// Saves the voucher of scratch rows `trnno` in one transaction: the header, the voucher being
// modified removed (it must still be as it was opened and hold no returned cheque) with the
// settlements the bills adjustment made against it (the bills they settled are open again: the
// user adjusts them against the new voucher), then the lines; the bank clearance marks of the
// replaced voucher's lines go to the new ones. The balance is checked again inside it. Returns
// the new voucher's number, or 0 when nothing was saved (the reason was shown).
long long SaveJournalVoucher(const JournalVoucherSave& save);
// Deletes voucher `vno` with its settlements in one transaction, unless a cheque of it was
// returned; false when nothing was deleted.
bool DeleteJournalVoucher(long long vno);
