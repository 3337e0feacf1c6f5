// Keyed rate lines edited in memory; see ratelines.h.
#include "masters/core/ratelines.h"

int RateLines::find(const QString& key) const {
  // Linear scan where the first match wins. For example, "abc" finds a line keyed "ABC".
  for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
    if (lines_[i].key.compare(key, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void RateLines::put(int index, const RateLine& line) {
  // Any index outside the range appends the line, not only -1.
  if (index >= 0 && index < static_cast<int>(lines_.size())) lines_[index] = line;
  else lines_.push_back(line);
}

void RateLines::remove(int index) {
  // An index outside the range does nothing.
  if (index >= 0 && index < static_cast<int>(lines_.size())) lines_.erase(lines_.begin() + index);
}
