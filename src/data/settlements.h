// Bill-wise settlement: the one service through which every voucher that settles bills (party-
// wise and invoice-wise receipts and payments, the bills adjustment, credit and debit notes)
// lists a party's open bills, gives its amount to the bills the user ticks, keeps unsaved
// settlements in its scratch rows and writes the settlement rows (accrp) when it is saved.
// No widget: a screen shows bills() and forwards the user's ticks.
//
// A settlement row says that voucher vno1 settles amount aamt of bill vno2 of party accid; its
// srno numbers it within vno1. Which bills a voucher settles (BillKinds):
//   receipts ("RECEIPT", "RECEIPTM")    sales bills (types beginning "SALE") and opening bills
//   payments ("PAYMENTS", "PAYMENTSM")  purchase bills (types beginning "PURC") and opening bills
//   credit note / debit note            "SALE" / "PURC" exactly, and opening bills
//   bills adjustment                    receipts: as receipts; payments: "PURC" exactly
//
// The open-bill rule (BillSettlement::list): bill amount = |debit - credit| of the bill's
// ledger line for the party (a bill with two lines for the party is offered once per line);
// settled = the settlements of the bill by vouchers that still exist (AdjAmt); balance = bill
// amount - settled + what the voucher being modified settled itself (so that it offers again
// what it took); a bill is offered when its balance is above zero; bills come in order of
// date, then number. Every figure is compared in whole paise (Paise): a bill of 0.30 settled
// by 0.10 and 0.20 is settled, and a residue of the arithmetic never offers a bill.
//
// A tick allots to the bill the smaller of its balance and the amount still free; an untick
// gives its allotment back; an amount no bill takes stays on account with the voucher.
//
// Writers and their serial numbers (srno):
//   party-wise receipts and payments  1, 2, ... across the voucher, lines in posting order,
//                                     within a line in the order the bills were ticked
//   invoice-wise receipts, payments   the srno of the party ledger line that pays the bill
//   bills adjustment                  NextSettlementSrno(vno1), then counting on
//   credit and debit notes            1, 2, ... in list order
// Every writer goes through WriteSettlement, which reads the bill's balance again inside the
// save, so that what another workstation settled meanwhile is never settled twice.
//
// Removals: deleting or modifying a voucher (Dclass::Exdel) removes the rows it wrote (vno1),
// never those that settle it (vno2); a returned cheque removes its voucher's rows for the
// cheque's party (RemovePartySettlements); a bill saved again under a new number takes its
// settlements along (MoveSettlements, data/vouchers.h), while what a journal or an opening bill
// settled against its own amount (bills adjustment) goes with its old number: the bills are
// open again and the user adjusts them against the voucher saved again.
//
// What stays true whichever screen writes: a voucher never settles itself (WriteSettlement
// refuses it), a voucher settles only bills of its own party (WriteSettlement refuses another
// party's bill), and a bill that a save removes or writes again (an account's opening, an
// opening bill, a modified invoice, purchase or note) keeps what other vouchers settle of it
// on a bill that holds it (ReplacedBills).
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "data/values.h"
#include "data/vouchers.h"

// Which bills a settling voucher settles: those whose voucher type begins with `prefix` (or,
// with BillTypes::Exact, is `prefix`), and opening bills "OP.BILL".
struct BillKinds {
  QString prefix;
  BillTypes types = BillTypes::Prefix;
};
// The bills a voucher of type `settlingVtype` settles (see the table above): receipts and
// credit notes settle sales bills, payments and debit notes purchase bills.
BillKinds BillKindsSettledBy(const QString& settlingVtype);

// One settlement: bill `billVno` settled with `amount`.
struct Settlement {
  long long billVno = 0;
  double amount = 0;
  bool operator==(const Settlement&) const = default;
};

// The settlement lists of an unsaved line as its scratch row keeps them: the bills' voucher
// numbers and the amounts, in the same order, each followed by ";" (bills 12 and 15 settled
// with 500 and 250.5: "12;15;" and "500;250.5;"). Empty texts: no settlement.
struct SettlementTexts {
  QString vnos;
  QString amounts;
};
SettlementTexts EncodeSettlements(const std::vector<Settlement>& settlements);
// Reads the lists back; an entry without its partner in the other list is left out.
std::vector<Settlement> DecodeSettlements(const QString& vnos, const QString& amounts);

// The settlements voucher `vno1` wrote, in their serial order; with `party` only those of that
// party (a receipt of several parties keeps each party's line with its own bills).
std::vector<Settlement> StoredSettlements(long long vno1, const QString& party = {});

// What a settlement refused inside its save asks of the user: "Please adjust the receipt
// again." for voucher name "receipt".
QString AdjustAgain(const QString& voucherName);
// The refusal of a settlement whose bill no longer exists, before that request.
inline const QString kTickedBillGone = QStringLiteral(
    "A bill ticked here was deleted, or saved again under a new number, on another workstation meanwhile. "
    "Nothing was saved. ");

// Writes one settlement row inside the running save. The bill's balance for `party` is read
// again first: when it no longer covers `s.amount` (another voucher settled the bill since it
// was listed, the bill is gone, or it is another party's bill: the settling voucher's party
// was changed) the user is told which bill and why, or that a ticked bill is gone, followed by
// `again` (what to do now: AdjustAgain, or the screen's own words); the save is refused
// (Dclass::RefuseSave) and false comes back. A voucher settling itself (`vno1` is the
// bill) is refused the same way: its amount and its bill are one debt, not two.
// `replaced` are the settlements of the voucher the save replaces (a modified settling voucher
// is saved again under a new number, its old rows removed first): the guard judges what the
// save changes, so a bill of `party` that an earlier build left settled beyond its amount may
// keep what the replaced voucher settled of it, or less; only more is held to its open amount,
// and the refusal then says so, calling the settling voucher `voucherName` ("this receipt may
// settle no more of it than the 600.00 it settled before"), not that another voucher settled it.
bool WriteSettlement(long long vno1, int srno, const Settlement& s, const QString& party, const QString& again,
                     const std::vector<Settlement>& replaced = {}, const QString& voucherName = {});
// Writes `settlements` in their order, numbering them on from `srno` (which ends at the last
// number used). Stops at the first refusal or error; false then.
bool WriteSettlements(long long vno1, const std::vector<Settlement>& settlements, const QString& party,
                      int& srno, const QString& again, const std::vector<Settlement>& replaced = {},
                      const QString& voucherName = {});
// The serial number of a settlement added later to voucher `vno1`: one more than its highest,
// 1 when it has none.
int NextSettlementSrno(long long vno1);
// Removes the settlements voucher `vno1` made for `party` (a returned cheque of that party).
void RemovePartySettlements(long long vno1, const QString& party);

// The program's refusal of a change to a bill that receipts or notes have settled.
inline const QString kSettledBillChange =
    QStringLiteral("Payment received Against this Invoice, Modification not Possible");

// The refusals of a save that would break what receipts and notes settle of a bill, with the
// figures. `bill` names it as the user sees it: "this bill" on the bill's own screen, "bill OB1"
// (or "the bill dated 10/03/2024" when it has no number) where a save changes several.
// "Receipts and notes have settled 800.00 of this bill, more than its new amount of 500.00.
// Nothing was saved."
QString SettledBeyondText(const QString& bill, double settled, double amount);
// "Receipts and notes of Ravi Traders have settled 500.00 of this bill: it cannot be saved for
// another party. Nothing was saved."
QString SettledForOtherPartyText(const QString& bill, const QString& partyName, double settled);

// What vouchers that still exist, other than the bill itself, settle of bill `billVno`.
double SettledByOthers(long long billVno);

// The bills a save removes or writes again under a new number, read inside the save before
// they go, and the vouchers that take their place. The guard judges what the save changes: a
// bill that other vouchers settle may not be removed, turned to the other side of its party,
// given another party, or cut below what is settled when it is also cut below what it was (a
// bill an earlier build left settled beyond its amount may stay as it is, or grow, but not
// shrink further).
class ReplacedBills {
 public:
  // Reads bill `vno` of `party` as it stands now, before the save removes it. `name` is what
  // the refusals call it ("this bill" on the bill's own screen); by default "bill <its number>".
  void add(long long vno, const QString& party, const QString& name = {});
  // Voucher `newVno` took the place of bill `oldVno`, its settlements moved to it.
  void replace(long long oldVno, long long newVno);
  // After the save's writes: refuses the save (true), naming the first bill the save broke and
  // its figures (SettledBeyondText and its kin), when a settlement by another voucher still
  // points at a removed bill, or the voucher that took a bill's place changed it for the worse.
  bool refuseUnkept() const;

 private:
  struct Bill {
    long long vno = 0;
    QString party;
    QString name;           // "bill OB1", as the refusals name it
    long long balance = 0;  // the party's lines of the bill in paise, debit positive
    long long newVno = 0;
  };
  // The refusal of `bill` after the save, empty when the save keeps what settles it.
  static QString unkept(const Bill& bill);
  std::vector<Bill> bills_;
};

// One bill of the party as a settlement list shows it.
struct AdjustBill {
  QString billNo;
  QDate date;
  double amount = 0;  // the bill amount
  double open = 0;    // the balance: still open, plus what the voucher being modified settled
  double own = 0;     // what the voucher being modified settled against it (0 for a new one)
  double taken = 0;   // what this entry settles against it (0 while unticked)
  long long vno = 0;  // the bill's voucher
  bool ticked = false;
  int tickOrder = 0;  // ticks are counted, so the settlements keep the order of ticking
};

// The text shown when a credit or debit note's bill is ticked with nothing of the note left.
inline const QString kNothingToAdjust = QStringLiteral("No Amount to Adjust");
// The same text of the receipts, payments and the bills adjustment.
inline const QString kNoAmountToAdjust = QStringLiteral("No Amount To Adjust ");

// The open bills of one party for one settling entry (a note, or one line of a receipt), and
// the entry's amount given to the bills the user ticks.
class BillSettlement {
 public:
  // `voucherName` is what the messages call the settling voucher ("note", "receipt");
  // `nothingLeft` the message of a tick with nothing left to give.
  explicit BillSettlement(QString voucherName, QString nothingLeft = kNothingToAdjust)
      : voucherName_(std::move(voucherName)), nothingLeft_(std::move(nothingLeft)) {}

  // Lists the party's open bills of `kinds` by the open-bill rule. `ownVno` is the settling
  // voucher being modified (0 for a new one): what it settled counts as open again. Nothing
  // is ticked and left() stays as it was.
  void list(const BillKinds& kinds, const QString& party, long long ownVno);
  // A change of the entry's amount: unticks every bill and gives the whole amount back. Does
  // nothing while the list is empty.
  void reset(double amount);
  // The user ticks bill `row`: it takes the smaller of its balance and what is left. With
  // nothing left shows the nothing-left message and the bill stays unticked (false).
  bool tick(int row);
  // The user unticks bill `row`: its amount goes back to what is left.
  void untick(int row);
  // Ticks the listed bills of `settlements` with their amounts, in that order, and takes
  // them off left() (which the caller has set to the entry's amount). Settlements of bills
  // the list does not hold are passed over.
  void apply(const std::vector<Settlement>& settlements);
  // A reopened voucher: applies every settlement it stored.
  void load(long long ownVno) { apply(StoredSettlements(ownVno)); }
  // The ticked bills with their amounts, in the order they were ticked.
  std::vector<Settlement> settlements() const;

  // The description as the save stores it: `description`, "  Agst Bill No. " and the ticked
  // bills' numbers separated by commas; unchanged when the list is empty.
  QString describe(const QString& description) const;
  // Writes one settlement row per ticked bill for voucher `vno` of `party`, numbered 1, 2, ...
  // in list order (inside the save; see WriteSettlement). What the voucher being modified
  // settled of each bill (`own`) is what it replaces.
  void writeSettlements(long long vno, const QString& party) const;

  const std::vector<AdjustBill>& bills() const { return bills_; }
  double left() const { return left_; }
  void setLeft(double amount) { left_ = Rupees(Paise(amount)); }
  void clear() {
    bills_.clear();
    left_ = 0;
  }

 private:
  QString voucherName_;
  QString nothingLeft_;
  std::vector<AdjustBill> bills_;
  double left_ = 0;
  int ticks_ = 0;
};
