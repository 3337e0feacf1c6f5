// A set of keyed rate lines a screen edits in memory before replacing the stored set whole:
// the vendors of a product, the rates of a party. Kept in the screen itself, so that no
// print or other screen of the workstation can empty or change them while they are edited.
#pragma once

#include <QString>
#include <vector>

struct RateLine {
  QString key;  // vendor, product, rate group or make
  QString name;
  double rate = 0;
  double discount = 0;
};

class RateLines {
 public:
  const std::vector<RateLine>& lines() const { return lines_; }
  void assign(std::vector<RateLine> lines) { lines_ = std::move(lines); }
  void clear() { lines_.clear(); }
  // The position of the line with that key (compared without regard to case), or -1.
  int find(const QString& key) const;
  // Changes the line at `index`, or adds the line when `index` is -1.
  void put(int index, const RateLine& line);
  void remove(int index);

 private:
  std::vector<RateLine> lines_;
};
