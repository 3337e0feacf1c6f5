// Lists and grids over rows a screen holds in memory: fixed choice lists, drop-downs that
// open as the keyboard enters them, and read-only grids filled from rows of text.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QTableWidget;
class QWidget;

// Opens the list box's drop-down whenever the keyboard enters it (Tab, or Enter from the
// field before it), so the user sees the choices at once.
void DropDownOnEntry(QComboBox* combo);

// Fills a combo with fixed texts and shows none of them; dropped down while none is chosen,
// the list highlights its first text.
void FillFixedCombo(QComboBox* combo, const QStringList& texts);

// A read-only grid over rows held by the screen: headings, then one text per cell. Its column
// `stretch` (the first, the names, as a rule; a narration where the lines have one) takes the
// width the others leave (FitGridColumns) and shows what fits of its texts, the whole text on
// hover. As rows are written (FillBufferGrid) the grid asks for the room they need, every other
// column whole, and its screen grows to it as far as the workspace has room.
QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings,
                             int stretch = 0);
// A buffer grid over the rows an entry screen keys (its lines, its charges), whose rows the
// keys walk without taking one: the arrows, PgUp and PgDn move the selection through the rows,
// Home and End to the first and the last, and nothing goes into the entry until Enter takes
// the row the keys reached, as a click does.
QTableWidget* MakePickGrid(QWidget* parent, const QString& objectName, const QStringList& headings);
// Runs `pick` as a row of a pick grid is taken into the entry: clicked (or double-clicked),
// selected by the program, or the row the keys reached when Enter is pressed on it. After
// Enter the focus goes to `entryStart`, the first control of the entry, to change the row; a
// screen that refuses the row (it clears the selection) leaves the keys in the grid.
void OnRowPicked(QTableWidget* grid, QWidget* entryStart, std::function<void()> pick);
// Brings `row` into view as the row the keys move on from, selecting nothing.
void KeepRowInView(QTableWidget* grid, int row);
// Once the rows were read again after one was written or removed: the row written stays in
// view, the last when a row was `added`, else the row `picked` before (-1 when none: the last).
void KeepWrittenRowInView(QTableWidget* grid, int picked, bool added);
// The same around `reload`, which reads the screen's `rows` (each with its scratch `rowid`)
// into the grid again: `edited` is the row id of the row that was picked (0 for none).
template <class Row, class Reload>
void ReloadKeepingWrittenInView(QTableWidget* grid, const std::vector<Row>& rows, long long edited, Reload reload) {
  int picked = -1;
  for (size_t i = 0; edited != 0 && i < rows.size(); ++i)
    if (rows[i].rowid == edited) picked = static_cast<int>(i);
  const size_t before = rows.size();
  reload();
  KeepWrittenRowInView(grid, picked, rows.size() > before);
}
void FillBufferGrid(QTableWidget* grid, const std::vector<QStringList>& rows);
// A grid of `screen` whose figures are typed down its `column`: Enter in the grid, or in the
// cell being typed, keeps what was typed and goes to the cell of the next row; from the last
// row (or an empty grid) it goes on to the field after the grid, as Enter goes on elsewhere.
void EnterWalksDownColumn(QTableWidget* grid, int column, QWidget* screen);
// The selected row of the grid, -1 when none.
int SelectedGridRow(const QTableWidget* grid);
