// Duty-paid stack entries: one row of `stacked` per excise receipt line (purchase or opening
// stock), keyed by that line's voucher and line number, holding what is still unissued. Every
// statement that changes a stack entry is here; callers run them inside their own save.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <set>
#include <utility>

namespace excise {

inline constexpr auto kIssuedCannotDelete = "Deletion cannot be done, Sale invoice has been made agt this Bill";
inline constexpr auto kAlreadyIssued = "Modification not Allowed, already Issued";

// The columns of a stack entry other than its key and balances.
struct StackDetails {
  double arate = 0, eduty = 0, dutyunit = 0, cessper = 0, cvd = 0;
  QString idmark, sRg23pgno, srg23entry;
  QString manfid, mtpt, mbill;
  QDateTime mperdt, mrmldt, prepdt, remdt;
  double mqty = 0, mrate = 0;
  int suppManu = 0;  // 0 supplier, 1 manufacturer, 2 both
};

struct StackBalance {
  double qty = 0, duty = 0, cess = 0;
  bool operator==(const StackBalance&) const = default;
};

struct Rg23Number {
  long long page = 1, entry = 1;
};

// The opening entry of an "OPEXC" voucher (always line 1).
void CreateOpeningStackEntry(long long vno, const StackBalance& balance, const StackDetails& d);
// Every column but the key and the trader's own page and entry.
void UpdateOpeningStackEntry(long long vno, const StackBalance& balance, const StackDetails& d);

// The stack entries of a saved purchase from its screen's scratch lines: balance = line less
// what its old stack entry had already issued (sqty, sduty, scessval). The two supplier
// date-times come from the header. Nothing is written where the edition keeps no stack entries.
void CreatePurchaseStackEntries(long long trnno, const QString& machine, long long vno,
                                const QDateTime& prepdt, const QDateTime& remdt);

// Relative updates of exactly one stack entry; an unknown key changes nothing.
void DrawDownStack(long long vno, int srno, const StackBalance& issued);
void AddBackStack(long long vno, int srno, const StackBalance& returned);

// The stack entries one save or deletion moved, checked before it commits.
using StackKeys = std::set<std::pair<long long, int>>;

// Moves the stack entry of each stock line of saved voucher `vno` by the line's quantity, duty
// and cess: `sign` +1 gives them back, -1 draws them out. Lines without an entry move nothing.
// Each entry moved is added to `moved` when given.
void MoveStackByLines(long long vno, int sign, StackKeys* moved = nullptr);

// A stack entry left below nothing by a save: another workstation may have drawn on it since
// the lines were keyed, or the goods a note gave back were issued meanwhile.
struct OverdrawnEntry {
  QString billNo, prodName;
  double qty = 0;
};
// The first of `moved` whose quantity is now below zero, if any.
std::optional<OverdrawnEntry> FirstOverdrawn(const StackKeys& moved);

// The next page and entry over every stack entry that has a voucher, each from its own
// maximum; a missing or non-numeric value counts as 0.
Rg23Number NextRg23Number();
// Gives the scratch lines of a new purchase their page and entry, one step per line in line order.
void NumberPurchaseLines(long long trnno, const QString& machine);
// Page = entry = 1, 2, 3 ... over every stack entry in voucher-date order.
void RenumberStackEntries();
// Points every issue line of an old stack entry at the same line of the modified purchase.
void RelinkIssues(long long oldVno, int oldSrno, long long newVno, int newSrno);

// True when any issue line points at a stack entry of the voucher.
bool StackIssued(long long vno);
StackBalance StackBalanceOf(long long vno, int srno);

}  // namespace excise
