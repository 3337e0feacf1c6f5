// Scripted message service for tests; see scriptedmessages.h.
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"

namespace {
// A plain box that comes up while a save's transaction is open can only be the save refused:
// nothing that lets a save go on is said in the middle of it (a lock's Retry is a fault
// already), and a refusal a writer forgot to mark must not pass for a remark.
bool endsSave(const Message& m) { return m.buttons == MsgButtons::Ok && gDb && gDb->inSave(); }

bool errorOrWarning(const Message& m) {
  return m.fault || m.icon == MsgIcon::Critical || m.icon == MsgIcon::Exclamation || endsSave(m);
}
}  // namespace

void ScriptedMessages::expect(const QString& text, int times) {
  if (times > 0) expected_.push_back({text, times});
}

bool ScriptedMessages::useExpectation(const QString& text) {
  for (Expected& e : expected_)
    if (e.left > 0 && text.startsWith(e.text)) {
      --e.left;
      return true;
    }
  return false;
}

MsgAnswer ScriptedMessages::show(const Message& message) {
  shown_.push_back(message);
  if (onShow) onShow(message);
  if (!useExpectation(message.text) && errorOrWarning(message))
    ADD_FAILURE() << "unexpected message box: \"" << message.text.toStdString() << '"';
  if (!answers_.empty()) {
    const MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  switch (message.buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
  }
}

std::optional<QString> ScriptedMessages::input(const QString& prompt, const QString&,
                                               const QString& initial) {
  prompts_ << prompt;
  if (inputs_.empty()) return initial;
  auto text = inputs_.front();
  inputs_.pop_front();
  return text;
}

QStringList ScriptedMessages::texts() const {
  QStringList out;
  for (const Message& m : shown_) out << m.text;
  return out;
}

QStringList ScriptedMessages::pending() const {
  QStringList out;
  for (const Expected& e : expected_)
    for (int i = 0; i < e.left; ++i) out << e.text;
  return out;
}

void ScriptedMessages::failOnPending() {
  const QStringList missing = pending();
  expected_.clear();
  if (!missing.isEmpty())
    ADD_FAILURE() << "expected message box never came: \""
                  << missing.join(QStringLiteral("\", \"")).toStdString() << '"';
}

void ScriptedMessages::clear() {
  failOnPending();
  shown_.clear();
  answers_.clear();
  inputs_.clear();
  prompts_.clear();
  onShow = nullptr;
}
