// The bank book; see frmbankbook.h.
#include "books/frmbankbook.h"

#include <QEvent>
#include <algorithm>
#include <QMdiSubWindow>

#include "data/globals.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screenframe.h"
#include "ui/screentools.h"

// The bank is not picked here: proposeBank runs through RunWhenShown, after the caller has had the
// chance to set pAccid. The Option menu starts empty, and Add_menus fills it just below.
frmbankbook::frmbankbook(QWidget* parent)
    : MoneyBookScreen(QStringLiteral("frmbankbook"), QStringLiteral("Bank  Book"), BookKind::Bank, parent) {
  setUpBook(9900, {QStringLiteral("OPTION"), {}, {}, true},
            QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   Esc - Exit"));
  Add_menus();
  setWindowTitle(heading());
  RunWhenShown(this, [this] { proposeBank(); });
}

void frmbankbook::proposeBank() {
  // A bank already chosen is kept, and with no bank accounts there is nothing to open.
  if (!accid_.isEmpty() || banks_.empty()) return;
  const auto named = std::find_if(banks_.begin(), banks_.end(), [this](const ToolEntry& b) { return b.key == pAccid; });
  // A pAccid that matches no menu key falls back to the first bank in the menu.
  const ToolEntry bank = named != banks_.end() ? *named : banks_.front();
  chooseBank(bank.key, bank.caption);
}

QString frmbankbook::heading() const { return PeriodCaption(QStringLiteral("Bank Book(") + bankName_ + QStringLiteral(") ")); }

void frmbankbook::Add_menus() {
  std::vector<ToolEntry> banks;
  // Each menu entry's key is the account id and its caption the bank's name, which chooseBank
  // later shows in the title.
  for (const auto& [accid, name] : BookBanks()) banks.push_back({accid, name});
  const auto same = [](const ToolEntry& a, const ToolEntry& b) { return a.key == b.key && a.caption == b.caption; };
  // The menu may be open as the screen is activated: it is only replaced when it changed.
  if (std::equal(banks.begin(), banks.end(), banks_.begin(), banks_.end(), same)) return;
  banks_ = banks;
  setToolEntries(QStringLiteral("OPTION"), banks_);
}

void frmbankbook::chooseBank(const QString& accid, const QString& name) {
  accid_ = accid;
  bankName_ = name;
  setWindowTitle(heading());
  readOpening();
  ShowBook();
}

// On activation the menu and the title are refreshed, unless the screen's frame is minimised; a
// screen with no frame is refreshed too.
bool frmbankbook::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const QMdiSubWindow* frame = ScreenFrame(this);
    if (!frame || !frame->isMinimized()) {
      Add_menus();
      setWindowTitle(heading());
    }
  }
  return MoneyBookScreen::event(event);
}

void frmbankbook::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    // The chosen entry is looked up in banks_, so an entry that is not in the current menu does
    // nothing.
    const auto bank = std::find_if(banks_.begin(), banks_.end(), [&](const ToolEntry& b) { return b.key == entry; });
    if (bank != banks_.end()) {
      const ToolEntry chosen = *bank;
      chooseBank(chosen.key, chosen.caption);
    }
  } else if (key == u"PRINT" || key == u"Mail") {
    printBook(QStringLiteral("Bank Book        ") + bankName_);
  } else {
    // Date, Branch and the other shared tools are left to the money-book base.
    bookToolPressed(key);
  }
}
