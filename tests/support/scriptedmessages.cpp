// Scripted message service for tests; see scriptedmessages.h.
#include "scriptedmessages.h"

#include <gtest/gtest.h>

namespace {
bool errorOrWarning(const Message& m) {
  return m.fault || m.icon == MsgIcon::Critical || m.icon == MsgIcon::Exclamation;
}
}  // namespace

bool ScriptedMessages::expected(const QString& text) const {
  if (expectAll_) return true;
  for (const QString& e : expected_)
    if (text.startsWith(e)) return true;
  return false;
}

MsgAnswer ScriptedMessages::show(const Message& message) {
  shown_.push_back(message);
  if (onShow) onShow(message);
  if (answers_.empty() && errorOrWarning(message) && !expected(message.text))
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

void ScriptedMessages::clear() {
  shown_.clear();
  answers_.clear();
  inputs_.clear();
  prompts_.clear();
  onShow = nullptr;
}

void ScriptedMessages::reset() {
  clear();
  expected_.clear();
  expectAll_ = false;
}
