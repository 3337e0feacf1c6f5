// Shared pieces of the small master screens; see listscreenkit.h.
#include "masters/listscreenkit.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include "data/dclass.h"
#include "data/globals.h"

QToolBar* MakeKeyToolbar(QWidget* screen, const QString& objectName,
                         const std::vector<ToolButtonSpec>& buttons,
                         std::function<void(const QString& key)> onButton) {
  auto* bar = new QToolBar(screen);
  bar->setObjectName(objectName);
  for (const ToolButtonSpec& spec : buttons) {
    QAction* action = bar->addAction(spec.caption);
    action->setObjectName(spec.key);
    action->setToolTip(spec.caption);
    // A branch button means nothing in a company without branches.
    if ((spec.key == QLatin1String("Branch") || spec.key == QLatin1String("BRANCH")) && !gBranchOn)
      action->setEnabled(false);
    QObject::connect(action, &QAction::triggered, screen, [onButton, key = spec.key] { onButton(key); });
  }
  return bar;
}

QAction* ToolbarButton(QToolBar* toolbar, const QString& key) {
  for (QAction* action : toolbar->actions())
    if (action->objectName() == key) return action;
  return nullptr;
}

MasterKeys::MasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
                       std::function<void(const QString& key)> onButton)
    : QObject(screen),
      screen_(screen),
      toolbar_(toolbar),
      functionKeys_(std::move(functionKeys)),
      onButton_(std::move(onButton)) {
  screen_->installEventFilter(this);
}

void MasterKeys::watchChildren() {
  for (QWidget* child : screen_->findChildren<QWidget*>()) {
    child->removeEventFilter(this);
    child->installEventFilter(this);
  }
}

void FocusNextControl(QWidget* screen, QWidget* from) {
  for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
    const bool takesTab = (next->focusPolicy() & Qt::TabFocus) != 0;
    if (takesTab && next->isEnabled() && next->isVisibleTo(screen) && screen->isAncestorOf(next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool MasterKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const int key = keyEvent->key();
  auto* from = qobject_cast<QWidget*>(watched);
  if (functionKeys_.contains(key)) {
    const QString buttonKey = functionKeys_.value(key);
    QAction* button = toolbar_ ? ToolbarButton(toolbar_, buttonKey) : nullptr;
    if (!button || button->isEnabled()) onButton_(buttonKey);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (onEnter && from && onEnter(from)) return true;
    // Buttons keep Enter as a press; every other control passes the focus on.
    if (qobject_cast<QAbstractButton*>(watched)) return false;
    if (!from || from == screen_) return false;
    FocusNextControl(screen_, from);
    return true;
  }
  if (onOtherKey && from != screen_) onOtherKey(key);
  return false;
}

void FillKeyedCombo(QComboBox* combo, const QString& sql, const SqlParams& params) {
  const QString kept = ComboKey(combo);
  const QSignalBlocker quiet(combo);
  combo->clear();
  Recordset rs = gDb->openrset(sql, params);
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    combo->addItem(rs.value(0).toString(), rs.value(1).toString());
  combo->setCurrentIndex(kept.isEmpty() ? -1 : combo->findData(kept));
}

void FillFixedCombo(QComboBox* combo, const QStringList& texts) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const QString& text : texts) combo->addItem(text, text);
  combo->setCurrentIndex(-1);
}

QString ComboKey(const QComboBox* combo) {
  return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

void SetComboKey(QComboBox* combo, const QString& key) {
  combo->setCurrentIndex(key.isEmpty() ? -1 : combo->findData(key, Qt::UserRole, Qt::MatchFixedString));
}

void ClearCombo(QComboBox* combo) { combo->setCurrentIndex(-1); }

QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings) {
  auto* grid = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  grid->setObjectName(objectName);
  grid->setHorizontalHeaderLabels(headings);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->hide();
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

QString KeyLetter(const QString& name) { return name.left(1).toUpper(); }
