// Holds gMode at an entry's own mode for as long as the scope lives: the series procedures read
// the mode from gMode, and while an entry proposes or saves they must read the entry's mode,
// whatever another screen set meanwhile.
#pragma once

#include <QString>

#include "data/globals.h"

class ModeScope {
 public:
  explicit ModeScope(const QString& mode) : was_(gMode) { gMode = mode; }
  ~ModeScope() { gMode = was_; }
  ModeScope(const ModeScope&) = delete;
  ModeScope& operator=(const ModeScope&) = delete;

 private:
  QString was_;
};
