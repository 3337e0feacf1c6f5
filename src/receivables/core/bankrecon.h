// The rules of the bank reconciliation, free of widgets: which ledger lines of a bank's
// vouchers are listed, the balance as per the book, the uncleared totals and the balance the
// bank should show, the net difference against the bank statement, and storing the clearance
// marks.
//
// The marks are kept on the other-side line of each voucher (the party's, expense's or other
// bank's line), never on the bank's own line; a line is known by voucher number, account and
// serial number. The listed lines are this workstation's rows of Temprecon.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

enum class ReconMode { Pending = 1, All = 2 };

// One listed line, as the screen shows it.
struct ReconLine {
  long long vno = 0;
  int srno = 0;
  QString accid;
  QString acname;
  QString chqno;
  QDate date;           // the voucher's date
  double deposit = 0;   // the line's credit: money that came into the bank
  double withdrawal = 0;  // the line's debit: money that went out of the bank
  QDate clearDate;      // "Clr Date": null while the line has none
  bool ticked = false;  // cleared on screen
};

// The lines of every voucher that touches `bankId` up to `asOn` (branch condition applied),
// in voucher date order, written as this workstation's Temprecon rows (one transaction) and
// returned. Pending lists only lines not yet cleared, without dates; All lists every line with
// its stored clearance date, ticked when it has one.
std::vector<ReconLine> FillReconciliation(const QString& bankId, const QDate& asOn, ReconMode mode);

// The balance of the bank's own lines up to `asOn` (debit positive), all branches; nothing when
// the bank has no line at all.
std::optional<double> ReconBookBalance(const QString& bankId, const QDate& asOn);

// An amount with its side: " Dr" above zero, else the absolute value with " Cr".
QString SidedText(double amount, const QString& picture);
// The signed amount of such a text ("400.00 Cr" is -400).
double SignedFromText(const QString& text);

struct UnclearedTotals {
  double deposits = 0;     // "Non Reconciled Recd. Chqs  "
  double withdrawals = 0;  // "Non Reconciled Issd. Chqs  "
};
// The totals of the lines not ticked.
UnclearedTotals Uncleared(const std::vector<ReconLine>& lines);
// The balance the bank should show: book + uncleared withdrawals - uncleared deposits, to the
// paisa.
double ReconciledBalance(double book, const UnclearedTotals& uncleared);

// The difference between the reconciled balance (its text, with its side) and a balance typed
// from the bank statement on side `side` ("Dr" or "Cr"), as "#0.00".
QString NetDifference(const QString& reconciledText, const QString& side, double typed);

// A clearance date chosen for a line must be later than the voucher's date.
bool ValidClearanceDate(const ReconLine& line, const QDate& chosen);

// Stores the marks of every listed line in one transaction: a line with a clearance date is
// cleared on that date, a line without one is not cleared. A line deleted meanwhile is skipped.
// False when the save rolled back ("Data Error, Please Save Again" was shown).
bool SaveClearances(const std::vector<ReconLine>& lines);

// Writes this workstation's Temprecon rows as the lines stand on screen: only the lines not
// ticked, which the statement prints as uncleared. False when the fill rolled back.
bool FillReconPrintRows(const std::vector<ReconLine>& lines);
