// A message service for tests: records every message box and answers from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/messages.h"

class ScriptedMessages final : public MessageService {
 public:
  MsgAnswer show(const Message& message) override;
  std::optional<QString> input(const QString& prompt, const QString& title,
                               const QString& initial) override;

  // Answers for the next message boxes, in order. Unscripted boxes get Ok, Yes for a
  // question, and Cancel for Retry/Cancel (so a test never loops on a lock).
  void answer(MsgAnswer a) { answers_.push_back(a); }
  // A box the test expects to see: one whose text begins with `text` (database messages end
  // in details of their own). An error or a warning nobody scripted (a fault the program
  // reports, a box with the critical or exclamation icon) fails the running test: a "Data
  // Error" or a raw SQLite text must not pass unseen. An answered box counts as scripted.
  void expect(const QString& text) { expected_ << text; }
  // Every box from here on is expected (a test of the message service itself).
  void expectAll() { expectAll_ = true; }
  // Texts for the next input boxes; std::nullopt means Cancel.
  void type(std::optional<QString> text) { inputs_.push_back(std::move(text)); }

  const std::vector<Message>& shown() const { return shown_; }
  QStringList texts() const;
  QString last() const { return shown_.empty() ? QString() : shown_.back().text; }
  bool saw(const QString& text) const { return texts().contains(text); }
  QStringList prompts() const { return prompts_; }
  // Forgets what was shown and scripted, but not which boxes the test expects.
  void clear();
  // Forgets everything, expectations too (between tests).
  void reset();
  // Called with each message before it is answered (a test can act "while the box is up").
  std::function<void(const Message&)> onShow;

 private:
  bool expected(const QString& text) const;
  std::vector<Message> shown_;
  std::deque<MsgAnswer> answers_;
  std::deque<std::optional<QString>> inputs_;
  QStringList prompts_;
  QStringList expected_;
  bool expectAll_ = false;
};
