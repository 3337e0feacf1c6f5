// The hourglass while a report is read or printed: shown for the life of the object, so every
// way out of the work (an early return included) puts the normal pointer back.
#pragma once

#include <QGuiApplication>

class WaitCursor {
 public:
  explicit WaitCursor(Qt::CursorShape shape = Qt::WaitCursor) { QGuiApplication::setOverrideCursor(shape); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
