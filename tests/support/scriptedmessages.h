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
  // question, and Cancel for Retry/Cancel (so a test never loops on a lock). An answer is no
  // expectation: an error or a warning it meets is checked like any other.
  void answer(MsgAnswer a) { answers_.push_back(a); }
  // A box the test expects to see `times` times: one whose text begins with `text` (database
  // messages end in details of their own). Each box that comes uses one up. An error or a
  // warning no expectation is left for (a fault the program reports, a save refused whatever
  // its icon, a box with the critical or exclamation icon, a plain box in the middle of a save)
  // fails the running test, answered or not: a "Data Error", a refused save or a raw SQLite
  // text must not pass unseen. An expectation lasts until clear(), reset() or the end
  // of the test, and one that is not used up by then fails the test.
  void expect(const QString& text, int times = 1);
  // Texts for the next input boxes; std::nullopt means Cancel.
  void type(std::optional<QString> text) { inputs_.push_back(std::move(text)); }

  const std::vector<Message>& shown() const { return shown_; }
  QStringList texts() const;
  QString last() const { return shown_.empty() ? QString() : shown_.back().text; }
  bool saw(const QString& text) const { return texts().contains(text); }
  QStringList prompts() const { return prompts_; }
  // The expected boxes that have not come yet, one entry a box.
  QStringList pending() const;
  // Forgets what was shown, scripted and expected; an expected box that never came fails the
  // running test.
  void clear();
  // The same as clear(), between tests.
  void reset() { clear(); }
  // Called with each message before it is answered (a test can act "while the box is up").
  std::function<void(const Message&)> onShow;

 private:
  struct Expected {
    QString text;
    int left;
  };
  bool useExpectation(const QString& text);
  void failOnPending();
  std::vector<Message> shown_;
  std::deque<MsgAnswer> answers_;
  std::deque<std::optional<QString>> inputs_;
  QStringList prompts_;
  std::vector<Expected> expected_;
};
