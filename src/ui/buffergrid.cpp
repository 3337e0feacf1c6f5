// Lists and grids over rows in memory; see buffergrid.h.
#include "ui/buffergrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "ui/screenframe.h"
#include "ui/screentools.h"

namespace {
class DropDownFilter : public QObject {
 public:
  explicit DropDownFilter(QComboBox* combo) : QObject(combo), combo_(combo), list_(combo->view()) {
    combo->installEventFilter(this);
    list_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_) return tabOutOfList(event);
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
      QTimer::singleShot(0, combo_, [combo = combo_] {
        if (combo->hasFocus() && combo->count() > 0) combo->showPopup();
      });
    return false;
  }

 private:
  // Tab (or Shift+Tab) in the dropped-down list takes the entry it shows, as Enter does, and
  // moves on to the next (or the previous) field: the list that dropped down on entry never
  // holds the keyboard there.
  bool tabOutOfList(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    QKeyEvent take(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list_, &take);  // the list's own Enter: activated
    combo_->hidePopup();
    QKeyEvent move(QEvent::KeyPress, key->key(), key->modifiers());
    QCoreApplication::sendEvent(combo_, &move);
    return true;
  }

  QComboBox* combo_;
  QAbstractItemView* list_;  // the combo's drop-down list
};
}  // namespace

void DropDownOnEntry(QComboBox* combo) { new DropDownFilter(combo); }

namespace {
// A list dropped down while nothing is chosen in it highlights its first entry, as it
// highlights the chosen one otherwise: Enter takes what is highlighted, and the arrows move on
// from it, so a list dropped down by keys always answers them.
class HighlightOnDropDown : public QObject {
 public:
  explicit HighlightOnDropDown(QComboBox* combo) : QObject(combo), combo_(combo) {
    combo->view()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QAbstractItemView* list = combo_->view();
    if (watched != list || event->type() != QEvent::Show || combo_->count() == 0) return false;
    if (list->selectionModel()->hasSelection()) return false;
    list->selectionModel()->setCurrentIndex(combo_->model()->index(0, combo_->modelColumn(), combo_->rootModelIndex()),
                                            QItemSelectionModel::ClearAndSelect);
    return false;
  }

 private:
  QComboBox* combo_;
};
}  // namespace

void FillFixedCombo(QComboBox* combo, const QStringList& texts) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(texts);
  combo->setCurrentIndex(-1);
  const QObjectList children = combo->children();
  if (std::none_of(children.begin(), children.end(), [](QObject* c) { return dynamic_cast<HighlightOnDropDown*>(c); }))
    new HighlightOnDropDown(combo);
}

namespace {
// A grid over rows the screen holds, asking for room as its rows need: its least width keeps
// every column whole but the one that takes the width left (FittedGridWidths), its preferred
// width that column's texts too. The screen grows to the preferred width as far as the
// workspace has room and never needs more than the least, so a long narration shows what
// fits (the whole of it on hover, and in its box once its row is picked) rather than pushing
// the screen out of the workspace.
class BufferGrid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  QSize sizeHint() const override {
    const QSize base = QTableWidget::sizeHint();
    return {std::max(base.width(), wholeWidth_), base.height()};
  }
  // Both widths reckoned again from the rows now written (shorter rows ask for less), and the
  // screen given the room they ask for.
  void fitToRows() {
    const GridWidths widths = FittedGridWidths(this);
    setMinimumWidth(widths.least);
    wholeWidth_ = widths.whole;
    updateGeometry();
    if (QWidget* screen = ScreenHolding(this)) GrowScreenToLayout(screen);
  }

 private:
  int wholeWidth_ = 0;
};

void SetUpBufferGrid(QTableWidget* grid, const QString& objectName, const QStringList& headings, int stretch = 0) {
  grid->setColumnCount(static_cast<int>(headings.size()));
  grid->setObjectName(objectName);
  grid->setHorizontalHeaderLabels(headings);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setTabKeyNavigation(false);  // Tab leaves the grid for the next field, picking nothing
  grid->verticalHeader()->hide();
  FitGridColumns(grid, 3, stretch);
}

// The pick grid: the keys that move through its rows only move (the row they reach shows
// selected, and nothing is taken into the entry); Home and End go to the first and the last
// row, as PgUp and PgDn go a page at a time. Enter takes the current row (`onEnter`).
class PickGrid : public BufferGrid {
 public:
  using BufferGrid::BufferGrid;
  // True while the keys move the selection, or the row Enter takes is being selected.
  bool moving() const { return moving_; }
  std::function<void()> onEnter;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End: {
        {
          const QScopedValueRollback<bool> moving(moving_, true);
          BufferGrid::keyPressEvent(event);
        }
        selectedByKeys_ = selectionModel()->hasSelection();
        return;
      }
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (currentRow() >= 0 && onEnter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
          // The row the keys reached, or the one KeepRowInView made current without selecting.
          {
            const QScopedValueRollback<bool> quiet(moving_, true);
            selectRow(currentRow());
          }
          selectedByKeys_ = false;
          onEnter();
          return;
        }
        break;
      default:
        break;
    }
    BufferGrid::keyPressEvent(event);
  }
  // A click on the row the keys moved to takes it, as a click on any other row does.
  void mousePressEvent(QMouseEvent* event) override {
    if (selectedByKeys_) {
      const QScopedValueRollback<bool> quiet(moving_, true);
      clearSelection();
    }
    BufferGrid::mousePressEvent(event);
  }
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    if (!moving_) selectedByKeys_ = false;
    BufferGrid::selectionChanged(selected, deselected);
  }
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;  // rows, not columns
    return BufferGrid::moveCursor(action, modifiers);
  }

 private:
  bool moving_ = false;
  bool selectedByKeys_ = false;  // the selected row is one the keys moved to, not yet taken
};
}  // namespace

namespace {
// Watches the keys before the cell being typed sees them (installed on the application), so
// that the cell's own Enter never closes it behind the walk's back.
class ColumnWalk : public QObject {
 public:
  ColumnWalk(QTableWidget* grid, int column, QWidget* screen)
      : QObject(grid), grid_(grid), column_(column), screen_(screen) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;
    // Once only, where the key arrives: the grid, or the cell being typed inside it.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus || (focus != grid_ && !grid_->isAncestorOf(focus))) return false;
    const int next = grid_->currentRow() + 1;
    if (next < grid_->rowCount())
      grid_->setCurrentCell(next, column_);  // the cell left keeps what was typed into it
    else
      NextCtl(grid_, screen_);  // the cell being typed keeps its figure as it loses the keys
    return true;
  }

 private:
  QTableWidget* grid_;
  int column_;
  QPointer<QWidget> screen_;
};
}  // namespace

void EnterWalksDownColumn(QTableWidget* grid, int column, QWidget* screen) {
  if (grid && screen) new ColumnWalk(grid, column, screen);  // owned by the grid
}

QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings, int stretch) {
  auto* grid = new BufferGrid(parent);
  SetUpBufferGrid(grid, objectName, headings, stretch);
  return grid;
}

QTableWidget* MakePickGrid(QWidget* parent, const QString& objectName, const QStringList& headings) {
  auto* grid = new PickGrid(parent);
  SetUpBufferGrid(grid, objectName, headings);
  return grid;
}

void OnRowPicked(QTableWidget* grid, QWidget* entryStart, std::function<void()> pick) {
  auto* rows = dynamic_cast<PickGrid*>(grid);
  Q_ASSERT(rows);  // a grid made by MakePickGrid
  if (!rows) return;
  QObject::connect(grid, &QTableWidget::itemSelectionChanged, grid, [rows, pick] {
    if (!rows->moving()) pick();
  });
  rows->onEnter = [rows, entryStart, pick] {
    pick();
    if (rows->hasFocus() && rows->selectionModel()->hasSelection() && entryStart) entryStart->setFocus();
  };
}

void KeepRowInView(QTableWidget* grid, int row) {
  int column = 0;
  while (column < grid->columnCount() && grid->isColumnHidden(column)) ++column;
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) return;
  grid->setCurrentItem(item, QItemSelectionModel::NoUpdate);
  grid->scrollToItem(item);
}

void KeepWrittenRowInView(QTableWidget* grid, int picked, bool added) {
  const int rows = grid->rowCount();
  const int row = added || picked < 0 ? rows - 1 : std::min(picked, rows - 1);
  if (row >= 0) KeepRowInView(grid, row);
}

void FillBufferGrid(QTableWidget* grid, const std::vector<QStringList>& rows) {
  const QSignalBlocker quiet(grid);
  grid->clearSelection();
  grid->setRowCount(static_cast<int>(rows.size()));
  const QHeaderView* across = grid->horizontalHeader();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < grid->columnCount() && c < rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(rows[r][c]);
      // The column that takes the width left may show only part of its text.
      if (across->sectionResizeMode(c) == QHeaderView::Stretch) item->setToolTip(rows[r][c]);
      grid->setItem(r, c, item);
    }
  grid->setCurrentCell(-1, -1);
  if (auto* fitted = dynamic_cast<BufferGrid*>(grid)) fitted->fitToRows();
}

int SelectedGridRow(const QTableWidget* grid) {
  const auto rows = grid->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}
