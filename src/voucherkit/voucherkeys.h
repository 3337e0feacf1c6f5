// The keyboard of a voucher screen: the order Enter walks the voucher, the voucher toolbar
// (New, Modify, Delete, Save, Print, Exit) with its function keys, the question before a
// changed voucher is left, and Modify and Delete through the voucher list.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class MasterKeys;
class QCloseEvent;
class QToolBar;
class QWidget;

namespace voucherkit {

class ChargeEntry;
struct LineEntry;

// The order Enter walks an invoice screen, as the bill is keyed: the `header` fields from the
// party on, the line (product, packing and reels, `lineSource` (where the line's quantity is
// taken from, such as a stack entry chosen for it), its boxes and `lineExtras`, Add and
// Remove) when the screen has one, the `lineGrid` right after the line's buttons (Enter on a
// button presses it, so the walk never passes through the grid, while Tab reaches the lines
// at once), the other charges, then `rest`: the tax and what Tab reaches after it (details,
// profiles, imports), the charges' grid last so that passing it picks nothing.
void ChainVoucherKeys(const std::vector<QWidget*>& header, const LineEntry* line, QWidget* lineGrid,
                      const std::vector<QWidget*>& lineExtras, const ChargeEntry& charges,
                      const std::vector<QWidget*>& rest, const std::vector<QWidget*>& lineSource = {});

// Whether an entry mode only shows a stored voucher ("D" for deletion, "V" for viewing): such a
// voucher is not saved or printed again as a new one.
bool ShowsOnly(const QString& entryMode);
// Save and Print of the voucher toolbar are on unless `entryMode` only shows a voucher.
void EnableStoring(QToolBar* toolbar, const QString& entryMode);

// The voucher toolbar (New, Modify, Delete, Save, Print, Exit) calling `onToolbar` by key.
QToolBar* MakeVoucherToolbar(QWidget* screen, std::function<void(const QString&)> onToolbar);
// The voucher keys (F2..F6, Esc) over the whole screen; any other key but Alt sets `dirty`.
// Call once the screen is built.
MasterKeys* WatchVoucherKeys(QWidget* screen, QToolBar* toolbar, std::function<void(const QString&)> onToolbar,
                             bool& dirty);
// Whether a voucher may be left: unchanged, or the user answers Yes to "Do You Want To Exit
// Without Save ?" ("Delete" in delete mode).
bool MayLeave(bool dirty, const QString& entryMode);
// Asks before a changed voucher is closed, and accepts or refuses the close; true when the
// screen closes (it is no longer dirty).
bool AcceptClose(QCloseEvent* event, bool& dirty, const QString& entryMode);
// Takes what the voucher list asked the screen to open: the entry mode from `gMode` ("I" when
// none) and the voucher from `gSelVno` (0 for a new voucher); `gSelVno` is cleared.
void TakeOpening(QString& entryMode, long long& openVno);
// Whether a screen asked for again starts afresh: another kind was asked for, or the list opens
// a voucher on it, and what it shows may be left.
bool MayReopen(bool sameKind, bool dirty, const QString& entryMode);
// Runs `step` once the screen is up: after the events in hand when it is already shown (a
// screen reopened from the voucher list), otherwise once it has been shown.
void WhenUp(QWidget* screen, std::function<void()> step);
// Shows what the voucher list opened, once the screen has started its new voucher: outside
// mode "I" the voucher is loaded and counts as changed; in mode "D" the deletion is asked once
// the screen is up, if the screen is still in that mode then. `entryMode` must outlive the
// screen's pending step (a member of the screen).
void ShowOpened(QWidget* screen, const QString& entryMode, bool& dirty, const std::function<void()>& load,
                std::function<void()> remove);
// "Modify" and "Delete" choose the voucher from the voucher list: the screen closes and the
// list opens it again in that mode.
void ReopenFromList(QWidget& screen, const QString& key, bool& dirty, const QString& voucherType);
// The voucher toolbar's keys on an invoice screen: "Insert" starts a new voucher (`clear`,
// then the focus on the party button `party`), "Modify" and "Delete" (after `beforeList`, when
// given) reopen one from the voucher list, "Save" and "Print" call `save` with whether to
// print, "Exit" closes the screen.
struct VoucherToolbarSteps {
  std::function<void()> clear;
  std::function<void()> beforeList;
  std::function<void(bool print)> save;
};
void RunVoucherToolbar(QWidget& screen, const QString& key, bool& dirty, QString& entryMode,
                       const QString& voucherType, QWidget* party, const VoucherToolbarSteps& steps);

}  // namespace voucherkit
