// The keyboard of a voucher screen; see voucherkeys.h.
#include "voucherkit/voucherkeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "data/globals.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/masterkeys.h"
#include "ui/screentools.h"
#include "ui/voucherlist.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/lineentry.h"

namespace voucherkit {

// Only "D" and "V" count; every other mode, including an empty one, stores.
bool ShowsOnly(const QString& entryMode) { return entryMode == QLatin1String("D") || entryMode == QLatin1String("V"); }

// Buttons are looked up by key, and a key with no button is skipped.
void EnableStoring(QToolBar* toolbar, const QString& entryMode) {
  const bool stores = !ShowsOnly(entryMode);
  for (const char* key : {"Save", "Print"})
    if (QAction* button = ToolbarButton(toolbar, QLatin1String(key))) button->setEnabled(stores);
}

QToolBar* MakeVoucherToolbar(QWidget* screen, std::function<void(const QString&)> onToolbar) {
  // These keys match the ones `WatchVoucherKeys` maps, so buttons and function keys reach the same
  // `onToolbar`.
  return MakeKeyToolbar(screen, QStringLiteral("toolbar"),
                        {{"Insert", "New"}, {"Modify", "Modify"}, {"Delete", "Delete"},
                         {"Save", "Save"}, {"Print", "Print"}, {"Exit", "Exit"}},
                        std::move(onToolbar));
}

MasterKeys* WatchVoucherKeys(QWidget* screen, QToolBar* toolbar, std::function<void(const QString&)> onToolbar,
                             bool& dirty) {
  // F4 and F6 act only while their toolbar buttons are enabled (MasterKeys checks that).
  auto* keys = new MasterKeys(screen, toolbar,
                              {{Qt::Key_F2, "Insert"}, {Qt::Key_F3, "Modify"}, {Qt::Key_F4, "Delete"},
                               {Qt::Key_F5, "Save"}, {Qt::Key_F6, "Print"}, {Qt::Key_Escape, "Exit"}},
                              std::move(onToolbar));
  // `dirty` is captured by reference, so it must outlive `keys`. A lone Alt, as used for menu
  // access, does not mark the voucher changed.
  keys->onOtherKey = [&dirty](int key) {
    if (key != Qt::Key_Alt) dirty = true;
  };
  keys->watchChildren();
  return keys;
}

bool MayLeave(bool dirty, const QString& entryMode) {
  // An unchanged voucher leaves without asking. Any answer other than No allows leaving.
  return !dirty || MsgBox(QStringLiteral("Do You Want To Exit Without ") +
                              (entryMode == QLatin1String("D") ? QStringLiteral("Delete") : QStringLiteral("Save")) +
                              QStringLiteral(" ?"),
                          MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::No;
}

bool AcceptClose(QCloseEvent* event, bool& dirty, const QString& entryMode) {
  if (!MayLeave(dirty, entryMode)) {
    event->ignore();
    return false;
  }
  // Cleared so that any later check on the same close does not ask again.
  dirty = false;
  event->accept();
  return true;
}

// `gSelVno` is consumed so that a later opening does not reuse it. For example, an empty `gMode`
// with `gSelVno` 57 gives mode "I" and `openVno` 0.
void TakeOpening(QString& entryMode, long long& openVno) {
  openVno = gSelVno;
  gSelVno = 0;
  entryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  if (entryMode == u"I") openVno = 0;
}

// For example, asking again for the same kind while `gMode` is "I" returns false and the screen
// stays as it is. Another kind, or mode "M" or "D", asks `MayLeave`.
bool MayReopen(bool sameKind, bool dirty, const QString& entryMode) {
  const bool opensVoucher = gMode == u"M" || gMode == u"D";
  if (sameKind && !opensVoucher) return false;
  return MayLeave(dirty, entryMode);
}

void WhenUp(QWidget* screen, std::function<void()> step) {
  if (screen->isVisible())
    QTimer::singleShot(0, screen, std::move(step));
  else
    RunWhenShown(screen, std::move(step));
}

// Modes "M" and "D" start dirty, so leaving them asks first. `entryMode` is checked again when the
// step runs, so switching to another mode before the screen is up cancels the deletion.
void ShowOpened(QWidget* screen, const QString& entryMode, bool& dirty, const std::function<void()>& load,
                std::function<void()> remove) {
  if (entryMode != u"I") load();
  dirty = entryMode == u"M" || entryMode == u"D";
  if (entryMode == u"D") WhenUp(screen, [&entryMode, remove = std::move(remove)] {
    if (entryMode == u"D") remove();
  });
}

void ReopenFromList(QWidget& screen, const QString& key, bool& dirty, const QString& voucherType) {
  // `gMode` is set before closing, so the list opens its choice in that mode. `dirty` is cleared
  // first so that closing does not ask.
  gMode = key == QLatin1String("Modify") ? QStringLiteral("M") : QStringLiteral("D");
  dirty = false;
  CloseScreen(&screen);
  OpenVoucherList(voucherType);
}

void RunVoucherToolbar(QWidget& screen, const QString& key, bool& dirty, QString& entryMode,
                       const QString& voucherType, QWidget* party, const VoucherToolbarSteps& steps) {
  if (key == QLatin1String("Insert")) {
    gMode = entryMode = QStringLiteral("I");
    steps.clear();
    party->setFocus();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete")) {
    if (steps.beforeList) steps.beforeList();
    ReopenFromList(screen, key, dirty, voucherType);
  } else if (key == QLatin1String("Save") || key == QLatin1String("Print")) {
    // Both keys share one `save` step; only the flag differs.
    steps.save(key == QLatin1String("Print"));
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(&screen);
  }
}

void ChainVoucherKeys(const std::vector<QWidget*>& header, const LineEntry* line, QWidget* lineGrid,
                      const std::vector<QWidget*>& lineExtras, const ChargeEntry& charges,
                      const std::vector<QWidget*>& rest, const std::vector<QWidget*>& lineSource) {
  // The walk runs: header, the line's fields (only when there is a line), the line grid, the
  // charges, then `rest`. The grid is included even when there is no line.
  std::vector<QWidget*> order = header;
  if (line) {
    order.insert(order.end(), {line->cmdProd, line->dbcPack, line->txtReel});
    order.insert(order.end(), lineSource.begin(), lineSource.end());
    order.insert(order.end(), {line->txtprd[0], line->txtprd[1], line->txtprd[2], line->cmbRate, line->txtprd[4]});
    order.insert(order.end(), lineExtras.begin(), lineExtras.end());
    order.insert(order.end(), {line->add, line->remove});
  }
  order.push_back(lineGrid);
  order.insert(order.end(), {charges.account, charges.percent, charges.beforeAfter, charges.addLess, charges.amount,
                             charges.add, charges.remove});
  order.insert(order.end(), rest.begin(), rest.end());
  ChainTabOrder(order);
}

}  // namespace voucherkit
