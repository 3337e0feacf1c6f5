// What the money screens share: the lists of bank accounts (group "BA021" without cash),
// narrations and, with branches in use, branches; and the refusal to open a saved voucher a
// cheque return holds.
#pragma once

#include <QString>
#include <functional>

class DataCombo;
class QLineEdit;
class QWidget;

void FillMoneyLists(DataCombo& bank, DataCombo& narration, DataCombo& branch);

// The narration list beside its box: what is typed while the list is dropped down goes into
// the list's text (not into a search of its entries), and a text typed into the list becomes
// the narration as the list is left, so that nothing typed is lost.
void KeepTypedNarration(DataCombo& narration, QLineEdit& box);

// A saved voucher that a cheque return holds (MoneyVoucherLockOf) is not opened for change or
// deletion: the screen goes to mode "I" with nothing opened, starts a new voucher
// (`startNew`) and says why once it is up. True when the voucher was held.
bool StartNewWhenLocked(QWidget& screen, QString& entryMode, long long& openVno, const std::function<void()>& startNew);
