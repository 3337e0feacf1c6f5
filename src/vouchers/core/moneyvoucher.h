// The store of the party-wise receipt and payment: the lines being keyed (this screen's
// tempochrg rows, with the settlement lists of each line), the one-transaction save, the
// reload of a saved voucher for modification or deletion, and the deletion. No widget.
//
// A saved voucher is one masvoucher header (type "RECEIPT" or "PAYMENTS", no bill number, the
// cash or bank account), its ledger lines as MoneyPosting lays them out, marked post-dated on
// every line when it is, and one settlement row per bill ticked against a party line, numbered
// 1, 2, ... across the voucher in posting order (data/settlements.h).
//
// A voucher that a cheque return touched is not this screen's to change: a voucher whose
// lines carry a returned cheque, and the reversing voucher the cheque return wrote (a
// "PAYMENTS" voucher without an account). Loading one would post the bank line as a party
// line, and deleting one would leave the return double-posted. The journal screen holds its
// vouchers with a returned cheque the same way (a journal has no account of its own).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "data/openedvouchers.h"
#include "data/settlements.h"

// One line being keyed, as its scratch row holds it.
struct MoneyEntryLine {
  long long rowid = 0;  // the scratch row (0 for a line not written yet)
  QString accid;
  QString accname;
  double amount = 0;
  QString narration;  // becomes the ledger line's particulars
  QString chqNo;
  int sno = 0;
  QString slcode;  // carried from a saved line through a modification
  std::vector<Settlement> settlements;
};

// The lines of scratch rows `trnno`, in the order they were first written.
std::vector<MoneyEntryLine> ReadMoneyLines(long long trnno);
// Writes a line as keyed: over row `replaceRowid`, or (0) as a new row. Its number is one more
// than the highest of the instance's rows (also for a row written over), its account name is
// cut to 40 characters, narration and cheque number are stored without surrounding blanks.
void WriteMoneyLine(long long trnno, long long replaceRowid, const MoneyEntryLine& line);
void DeleteMoneyLine(long long rowid);
// Empties the instance's rows (a new voucher).
void ClearMoneyLines(long long trnno);
// Whether account `accid` is already a line of the instance, other than row `exceptRowid`.
bool MoneyLineHasAccount(long long trnno, const QString& accid, long long exceptRowid = 0);
// The sum of the instance's line amounts, to the paisa.
double MoneyLinesTotal(long long trnno);

// Why a saved voucher cannot be modified or deleted on the receipt and payment screen.
enum class MoneyVoucherLock { None, ReturnedCheque, ChequeReturn };
MoneyVoucherLock MoneyVoucherLockOf(long long vno);
// The information message for a lock ("" for None).
QString MoneyVoucherLockMessage(MoneyVoucherLock lock);
// Inside a running save that replaces (`change` Save) or deletes voucher `vno`: refuses the
// save, saying why, and returns true when the voucher changed on another workstation since it
// was opened (RefuseChangedVoucher: a cheque of it returned meanwhile is told in those words)
// or is locked (a cheque of it was returned before it was opened, or it reverses one).
bool RefuseHeldMoneyVoucher(long long vno, VoucherChange change);

// The header of a saved voucher as the screen shows it.
struct MoneyVoucherHeader {
  bool found = false;
  QDate date;
  QString cashOrBank;
  QString branch;
};
MoneyVoucherHeader ReadMoneyVoucherHeader(long long vno);
// Copies saved voucher `vno` into scratch rows `trnno`: one line per ledger line that is not on
// its cash or bank account, in their order, with the amount, narration, cheque number and
// slcode it stored and the settlements it made for that account, so that saving it again
// unchanged writes the same rows. One transaction; false when it rolled back.
bool CopyMoneyVoucherToLines(long long vno, long long trnno);

// What the save needs besides the scratch rows.
struct MoneyVoucherSave {
  QString voucherType;  // "RECEIPT" or "PAYMENTS"
  long long trnno = 0;
  long long openVno = 0;  // the voucher being modified, 0 for a new one
  QDate date;
  QString cashOrBank;
  QString branch;  // the branch chosen on the screen (with branches in use)
  QDate today;     // decides whether the voucher is post-dated
};
// Saves the voucher of scratch rows `trnno` in one transaction: the voucher being modified is
// removed first (and must still be this screen's to change), then header, party lines with
// their settlements, the cash or bank line; the clearance marks of the replaced voucher's
// lines go to the new ones. Returns the new voucher's number, or 0 when nothing was saved (the
// reason was shown: "Data Error, Please Save Again" after a failed statement).
long long SaveMoneyVoucher(const MoneyVoucherSave& save);
// Deletes voucher `vno` with its settlements in one transaction; false when nothing was
// deleted (the reason was shown).
bool DeleteMoneyVoucher(long long vno);
// Asks "Are You Sure to Delete"; Yes deletes voucher `vno` (DeleteMoneyVoucher) and says
// "Deleted" once it is gone. True when it was deleted.
bool ConfirmDeleteMoneyVoucher(long long vno);
