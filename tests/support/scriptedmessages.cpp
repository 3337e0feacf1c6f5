// Scripted message service for tests; see scriptedmessages.h.
#include "scriptedmessages.h"

MsgAnswer ScriptedMessages::show(const Message& message) {
  shown_.push_back(message);
  if (onShow) onShow(message);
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
