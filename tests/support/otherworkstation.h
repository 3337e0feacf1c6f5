// A second workstation in a test: its own connection to the company file and its own name.
// It acts in turn with this workstation (act), or in the middle of one of this workstation's
// saves (holdSave): its own save is written but not committed, so it holds the write lock;
// when this workstation's save meets the lock and asks "File in Use, Please Wait", the other
// save commits and the question is answered Retry, as if the other workstation finished while
// this one waited. Whatever this workstation read before its save began is then out of date:
// a save that trusts it is caught.
#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <utility>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"

class OtherWorkstation {
 public:
  explicit OtherWorkstation(const QString& path, QString name = QStringLiteral("OTHERPC"))
      : db_(Dclass::open(path)), name_(std::move(name)) {}
  ~OtherWorkstation() {
    if (hooked_) testenv::messages().onShow = nullptr;
    if (holding_ && db_) act([&] { gDb->CommitTrans(); });
  }
  OtherWorkstation(const OtherWorkstation&) = delete;
  OtherWorkstation& operator=(const OtherWorkstation&) = delete;

  bool isOpen() const { return db_ != nullptr; }

  // Runs `step` as the other workstation: its connection is gDb, its name gMachine, and the
  // error flag its own (this workstation's save may be waiting with its flag raised).
  template <class F>
  void act(F&& step) {
    std::swap(gDb, db_);
    const QString ownName = gMachine;
    const bool ownFlag = gErrFlag;
    gMachine = name_;
    gErrFlag = errFlag_;
    step();
    errFlag_ = gErrFlag;
    gMachine = ownName;
    gErrFlag = ownFlag;
    std::swap(gDb, db_);
  }

  // Starts a save of the other workstation and runs `step` inside it without committing. The
  // first "File in Use, Please Wait" this workstation meets commits it and is answered Retry;
  // that box is expected, once, and the test fails when it never comes. `committed`, when
  // given, runs as the other workstation right after its save committed (to read the file as
  // it left it).
  template <class F>
  void holdSave(F&& step, std::function<void()> committed = {}) {
    act([&] {
      gDb->BeginTrans();
      step();
    });
    ASSERT_FALSE(errFlag_) << "the other workstation's save failed";
    holding_ = hooked_ = true;
    testenv::messages().expect(QStringLiteral("File in Use, Please Wait"));
    testenv::messages().answer(MsgAnswer::Retry);
    testenv::messages().onShow = [this, committed = std::move(committed)](const Message& m) {
      if (!holding_ || !m.text.startsWith(QStringLiteral("File in Use"))) return;
      holding_ = false;
      act([&] {
        committed_ = gDb->CommitTrans();
        if (committed_ && committed) committed();
      });
    };
  }
  // Whether the held save has committed (during this workstation's save).
  bool committed() const { return committed_; }

 private:
  std::unique_ptr<Dclass> db_;
  QString name_;
  bool errFlag_ = false;
  bool holding_ = false;
  bool hooked_ = false;
  bool committed_ = false;
};
