// The goods line of a bill: the "Item" box where a line is keyed, the line grid over the
// screen's scratch lines (voucherkit/core/scratchlines.h), and the editor that picks a line
// from the grid into the box and writes it back.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "ui/buffergrid.h"
#include "voucherkit/core/scratchlines.h"

class DataCombo;
class LookupHost;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace voucherkit {

// The line grid dbgrdsale (code, product, packing, qty, rate, discount, amount, then `extra`),
// a pick grid (ui/buffergrid.h): the keys move through its rows without taking a row into the
// entry, so that a bill of twenty lines is walked to its last line by keys alone.
QTableWidget* MakeLineGrid(QWidget* parent, const QStringList& extra = {});
// Shows `cells` in a line grid, its figures right-aligned.
void ShowLineCells(QTableWidget* grid, const std::vector<QStringList>& cells);
// Reads the screen's lines into `grid` (code, product, packing, qty, rate, discount, amount).
std::vector<LineRow> LoadLines(long long trnno, QTableWidget* grid);
// The scratch row of the line being edited (picked from the grid as line `bookmark`), 0 while
// a new line is typed.
template <class Line>
long long EditedRowid(bool editing, int bookmark, const std::vector<Line>& lines) {
  return editing && bookmark >= 0 && bookmark < static_cast<int>(lines.size()) ? lines[bookmark].rowid : 0;
}

// The "Item" box where a goods line is typed: product lookup CmdProd and lblProd, packing
// DbcPack, reels txtReel, txtprd(0..4) (qty, rate, discount %, amount, description), rate
// per cmbRate (kirana trade) and the Add/Remove buttons cmdprd(0..1). Screens with more line
// fields keep them in txtprd beyond 4 and in the box's layout.
struct LineEntry {
  // `ratePerName` is the object name of the rate-per caption.
  QGroupBox* build(QWidget* parent, const QString& ratePerName);
  // The amount of the typed quantity, rate and discount.
  double typedAmount() const;
  // The checks every goods line passes: a product, a packing where packings are kept, a
  // quantity and a rate, and a discount, quantity, rate, amount and reels within what the
  // books keep (each message shown and the focus put on the box).
  bool validate() const;
  // The entry as a line under `product` and `desc`.
  LineRow typed(const QString& product, const QString& desc) const;
  // Writes the entry into the scratch rows under `product` and `desc`: over the line
  // `replaceRowid`, or (0) as a new line numbered after every line of the table. The row
  // written.
  long long write(long long trnno, long long replaceRowid, const QString& product, const QString& desc) const;
  // Empties the entry for the next line.
  void clear();
  // Offers the product's packings.
  void showPackings(const QString& prodid);
  // A packing was chosen: its rate of the kind ("Sale", "Purc").
  void packingChosen(const QString& rateKind);
  // Puts a line of the grid into the entry; `reelWeight` becomes the product's reel weight.
  void show(const LineRow& line, double& reelWeight);

  // What the screen does when the entry's figures change, a packing is chosen, or a line is
  // added or removed.
  struct Actions {
    std::function<void()> amountTyped, packingChosen, addLine, removeLine;
  };
  // Wires the product lookup and profile of `host`, reels times `reelWeight` into the
  // quantity, and the actions.
  void connectTo(LookupHost& host, const double& reelWeight, Actions actions);

  QGridLayout* layout = nullptr;
  QPushButton *cmdProd = nullptr, *add = nullptr, *remove = nullptr, *profile = nullptr;
  QLabel* lblProd = nullptr;
  QLineEdit* txtprd[7] = {};
  QLineEdit* txtReel = nullptr;
  DataCombo* dbcPack = nullptr;
  QComboBox* cmbRate = nullptr;
  QWidget *packBox = nullptr, *reelBox = nullptr, *rateBox = nullptr;
};

// The goods line being edited: the lines the grid shows, which of them was picked into the
// entry, and the add / remove / clear cycle around the entry. `filling` is the screen's flag
// for figures set by the program (its amount recomputation keeps still while the entry is
// emptied or a picked line is shown). The screen keeps its own checks and what it writes;
// its extra steps go into the hooks.
class LineEditorBase {
 public:
  void setGrid(QTableWidget* grid) { grid_ = grid; }

  // Empties the screen's own line fields along with the entry.
  std::function<void()> clearExtras;
  // What the screen does once the lines were read again after a clear: its totals and any
  // step of its own.
  std::function<void()> afterClear;
  bool focusOnPick = false;  // the product button takes the focus when a line is picked

  // True while a line picked from the grid is in the entry.
  bool editing() const { return editing_; }
  // Back to typing a new line, without touching the entry.
  void reset();
  // Back to typing a new line with the entry empty: no product, no figures, none of the
  // screen's own line fields. The lines and the totals stay as they are.
  void clearEntry();

 protected:
  LineEditorBase(LineEntry& entry, const long long& trnno, double& reelWeight, bool& filling)
      : entry_(entry), trnno_(trnno), reelWeight_(reelWeight), filling_(filling) {}
  void finishClear();
  // The grid's selected row when it is one of `count` lines, else -1.
  int pickedRow(int count) const;
  // Shows `line` (grid row `row`) in the entry, with the screen's `extras`.
  void showPicked(int row, const LineRow& line, const std::function<void()>& extras);

  LineEntry& entry_;
  const long long& trnno_;
  double& reelWeight_;
  bool& filling_;
  QTableWidget* grid_ = nullptr;
  bool editing_ = false;
  int bookmark_ = -1;
};

// The editor over the screen's own kind of line; plain LineRows read themselves with
// LoadLines, other kinds through `loader`.
template <class Line>
class BasicLineEditor : public LineEditorBase {
 public:
  BasicLineEditor(LineEntry& entry, const long long& trnno, double& reelWeight, bool& filling)
      : LineEditorBase(entry, trnno, reelWeight, filling) {}

  std::function<std::vector<Line>()> loader;
  // Shows the screen's own fields of a picked line.
  std::function<void(const Line&)> showExtras;

  const std::vector<Line>& lines() const { return lines_; }
  // True when one of the lines is of product `prodid` (its case aside).
  bool holds(const QString& prodid) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.prodid.compare(prodid, Qt::CaseInsensitive) == 0; });
  }
  // The scratch row of the picked line, 0 while a new line is typed.
  long long editedRowid() const { return EditedRowid(editing_, bookmark_, lines_); }
  // Removes the picked line (if any), then clears.
  void remove() {
    if (const long long rowid = editedRowid()) DeleteScratchLine(rowid);
    clear();
  }
  // Empties the entry, reads the lines again and hands over to `afterClear`. The line just
  // written stays in view: the picked line, or a new last line.
  void clear() {
    const int picked = editing_ ? bookmark_ : -1;
    const size_t before = lines_.size();
    clearEntry();
    load();
    KeepWrittenRowInView(grid_, picked, lines_.size() > before);
    finishClear();
  }
  // Reads the screen's lines into the grid.
  void load() {
    if constexpr (std::is_same_v<Line, LineRow>) {
      if (!loader) {
        lines_ = LoadLines(trnno_, grid_);
        return;
      }
    }
    lines_ = loader();
  }
  // The grid's selection changed: the picked line goes into the entry.
  void picked() {
    const int row = pickedRow(static_cast<int>(lines_.size()));
    if (row < 0) return;
    const Line& line = lines_[row];
    showPicked(row, line, [&] {
      if (showExtras) showExtras(line);
    });
  }

 private:
  std::vector<Line> lines_;
};
using LineEditor = BasicLineEditor<LineRow>;

}  // namespace voucherkit
