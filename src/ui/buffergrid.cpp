// Lists and grids over rows in memory; see buffergrid.h.
#include "ui/buffergrid.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

#include "ui/screentools.h"

namespace {
class DropDownFilter : public QObject {
 public:
  explicit DropDownFilter(QComboBox* combo) : QObject(combo), combo_(combo) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
      QTimer::singleShot(0, combo_, [combo = combo_] {
        if (combo->hasFocus() && combo->count() > 0) combo->showPopup();
      });
    return false;
  }

 private:
  QComboBox* combo_;
};
}  // namespace

void DropDownOnEntry(QComboBox* combo) { combo->installEventFilter(new DropDownFilter(combo)); }

void FillFixedCombo(QComboBox* combo, const QStringList& texts) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(texts);
  combo->setCurrentIndex(-1);
}

QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings) {
  auto* grid = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  grid->setObjectName(objectName);
  grid->setHorizontalHeaderLabels(headings);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setTabKeyNavigation(false);  // Tab leaves the grid for the next field, picking nothing
  grid->verticalHeader()->hide();
  FitGridColumns(grid, 3, 0);
  return grid;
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
