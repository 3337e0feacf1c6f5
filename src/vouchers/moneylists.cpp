// The lists the money screens share; see moneylists.h.
#include "vouchers/moneylists.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "data/globals.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"
#include "voucherkit/voucherkeys.h"
#include "vouchers/core/moneyposting.h"
#include "vouchers/core/moneyvoucher.h"

// Bank accounts are the group's accounts except the cash account, sorted by name. Narrations are
// all rows sorted by particulars. The branch list is filled only when branches are on; otherwise
// that combo is left untouched.
void FillMoneyLists(DataCombo& bank, DataCombo& narration, DataCombo& branch) {
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), bank,
            QStringLiteral("where grpid = 'BA021' and accid <> ?"), QStringLiteral("order by acname"), {kCashAccount});
  FillCombo(QStringLiteral("Narrations"), QStringLiteral("narid"), QStringLiteral("particulars"), narration, {},
            QStringLiteral("order by particulars"));
  if (gBranchOn)
    FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), branch, {},
              QStringLiteral(" order by brname"));
}

namespace {

// Keys typed into the dropped-down narration list go on into its text.
class TypingIntoList : public QObject {
 public:
  // Parented to the list, so the filter is deleted with it.
  explicit TypingIntoList(DataCombo& list) : QObject(&list), list_(list) {}

 protected:
  // Only printable keys without Ctrl or Alt are taken. Arrows, Enter, Esc and shortcuts return
  // false, so the view still moves, chooses and closes as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;
    // The popup closes first, then a copy of the key goes to the list's line edit, so the
    // character lands in the text instead of the view's keyboard search.
    list_.hidePopup();
    QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), text);
    QCoreApplication::sendEvent(list_.lineEdit(), &typed);
    return true;
  }

 private:
  DataCombo& list_;
};

}  // namespace

void KeepTypedNarration(DataCombo& narration, QLineEdit& box) {
  narration.view()->installEventFilter(new TypingIntoList(narration));
  QLineEdit* typed = narration.lineEdit();
  // The flag is shared by both lambdas, so only text the user edited is copied when editing
  // finishes. Text set by choosing an entry is not copied.
  auto edited = std::make_shared<bool>(false);
  QObject::connect(typed, &QLineEdit::textEdited, &box, [edited] { *edited = true; });
  QObject::connect(typed, &QLineEdit::editingFinished, &box, [edited, typed, &box] {
    if (!*edited) return;
    *edited = false;
    // Blank text leaves the box as it was, so leaving an emptied list does not wipe a narration
    // already there.
    if (!typed->text().trimmed().isEmpty()) box.setText(typed->text());
  });
}

bool StartNewWhenLocked(QWidget& screen, QString& entryMode, long long& openVno, const std::function<void()>& startNew) {
  // A voucher with no lock returns false straight away, and the caller goes on to open it.
  const MoneyVoucherLock lock = MoneyVoucherLockOf(openVno);
  if (lock == MoneyVoucherLock::None) return false;
  // Both the screen's mode and the global gMode become "I", and openVno is zeroed before startNew,
  // so the new voucher does not reload the held one.
  entryMode = gMode = QStringLiteral("I");
  openVno = 0;
  startNew();
  // The message waits until the screen is up, so it appears over the screen rather than before it.
  voucherkit::WhenUp(&screen, [lock] { MsgBox(MoneyVoucherLockMessage(lock), MsgButtons::Ok, MsgIcon::Information); });
  return true;
}
