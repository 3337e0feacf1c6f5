// Lists and grids over rows in memory; see buffergrid.h.
#include "ui/buffergrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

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

void FillFixedCombo(QComboBox* combo, const QStringList& texts) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(texts);
  combo->setCurrentIndex(-1);
}

QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings) {
  auto* grid = new QTableWidget(parent);
  SetUpBufferGrid(grid, objectName, headings);
  return grid;
}

void SetUpBufferGrid(QTableWidget* grid, const QString& objectName, const QStringList& headings) {
  grid->setColumnCount(static_cast<int>(headings.size()));
  grid->setObjectName(objectName);
  grid->setHorizontalHeaderLabels(headings);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setTabKeyNavigation(false);  // Tab leaves the grid for the next field, picking nothing
  grid->verticalHeader()->hide();
  FitGridColumns(grid, 3, 0);
}

void FillBufferGrid(QTableWidget* grid, const std::vector<QStringList>& rows) {
  const QSignalBlocker quiet(grid);
  grid->clearSelection();
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < grid->columnCount() && c < rows[r].size(); ++c)
      grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
  grid->setCurrentCell(-1, -1);
}

int SelectedGridRow(const QTableWidget* grid) {
  const auto rows = grid->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}
