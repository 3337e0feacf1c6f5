// Shared pieces of the small master screens; see listscreenkit.h.
#include "masters/listscreenkit.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/messages.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

MasterKeys::MasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
                       std::function<void(const QString& key)> onButton)
    : QObject(screen),
      screen_(screen),
      toolbar_(toolbar),
      functionKeys_(std::move(functionKeys)),
      onButton_(std::move(onButton)) {
  InstallEnterAsTab(screen_);
  screen_->installEventFilter(this);
}

void MasterKeys::watchChildren() {
  for (QWidget* child : screen_->findChildren<QWidget*>()) {
    child->removeEventFilter(this);
    child->installEventFilter(this);
  }
}

bool MasterKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  auto* from = qobject_cast<QWidget*>(watched);
  if (functionKeys_.contains(key)) {
    const QString buttonKey = functionKeys_.value(key);
    QAction* button = toolbar_ ? ToolbarButton(toolbar_, buttonKey) : nullptr;
    if ((!button || button->isEnabled()) && (!SavesOrPrints(buttonKey) || FocusedDateAccepted())) onButton_(buttonKey);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The control, or the list box whose editor received the key, may keep Enter for itself.
    for (QWidget* w = from; w && w != screen_; w = w->parentWidget()) {
      if (w->property("KeepsEnter").toBool() && onKeptEnter) {
        onKeptEnter(w);
        return true;
      }
    }
    return false;
  }
  // A modifier alone changes nothing: Alt is how the keyboard reaches the menus, and a screen
  // left for the menu must not ask about unsaved work it does not have.
  const bool modifierOnly = key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Control ||
                            key == Qt::Key_Shift || key == Qt::Key_Meta;
  if (onOtherKey && from != screen_ && !modifierOnly) onOtherKey(key);
  return false;
}

QHash<int, QString> SaveExitKeys() { return {{Qt::Key_F5, "Save"}, {Qt::Key_Escape, "Exit"}}; }

QHash<int, QString> RecordMasterKeys() {
  QHash<int, QString> keys = SaveExitKeys();
  keys.insert(Qt::Key_F2, QStringLiteral("Insert"));
  keys.insert(Qt::Key_F3, QStringLiteral("Modify"));
  keys.insert(Qt::Key_F4, QStringLiteral("Delete"));
  return keys;
}

std::vector<ToolButtonSpec> RecordMasterButtons(bool withHelp) {
  std::vector<ToolButtonSpec> buttons{{"Insert", "New"}, {"Modify", "Modify"}, {"Delete", "Delete"}, {"Save", "Save"}};
  if (withHelp) buttons.push_back({"HELP", "Help"});
  buttons.push_back({"Exit", "Exit"});
  return buttons;
}

QToolBar* AddRecordMasterToolbar(QWidget* screen, QBoxLayout* layout, const QString& objectName, bool withHelp,
                                 std::function<void(const QString& key)> onButton) {
  QToolBar* toolbar = MakeKeyToolbar(screen, objectName, RecordMasterButtons(withHelp), std::move(onButton));
  layout->addWidget(toolbar);
  return toolbar;
}

std::function<void(const QString& key)> SaveExitHandler(const SaveExitActions& actions) {
  return [actions](const QString& key) {
    if (key == QLatin1String("Save")) actions.save();
    else if (key == QLatin1String("Exit")) actions.exit();
  };
}

MasterKeys* WatchMasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
                            std::function<void(const QString& key)> onButton) {
  auto* keys = new MasterKeys(screen, toolbar, std::move(functionKeys), std::move(onButton));
  keys->watchChildren();
  return keys;
}

namespace {
QPushButton* MakeButton(QWidget* parent, const ButtonSpec& spec) {
  auto* button = new QPushButton(spec.caption, parent);
  button->setObjectName(spec.objectName);
  if (!spec.tag.isEmpty()) button->setProperty("Tag", spec.tag);
  button->setAutoDefault(true);
  return button;
}
}  // namespace

ButtonRow AddButtonRow(QWidget* parent, QBoxLayout* layout, const ButtonSpec& first, const ButtonSpec& second) {
  ButtonRow buttons;
  buttons.row = new QHBoxLayout;
  layout->addLayout(buttons.row);
  buttons.first = MakeButton(parent, first);
  buttons.second = MakeButton(parent, second);
  buttons.row->addWidget(buttons.first);
  buttons.row->addWidget(buttons.second);
  return buttons;
}

ButtonRow AddInsertDeleteButtons(QWidget* parent, QBoxLayout* layout, const QString& addCaption,
                                 const QString& removeCaption) {
  return AddButtonRow(parent, layout, {addCaption, QStringLiteral("cmdCmp(0)"), QStringLiteral("INSERT")},
                      {removeCaption, QStringLiteral("cmdCmp(1)"), QStringLiteral("DELETE")});
}

bool MayExitRecordMaster(const QString& mode) {
  const QString action = mode == QLatin1String("D") ? QStringLiteral("Delete") : QStringLiteral("Save");
  return MsgBox(QStringLiteral("Do You Want To Exit Without ") + action + QStringLiteral(" ?"), MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

void OnScreenReactivated(QWidget* screen, std::function<void()> activated) {
  QObject::connect(qApp, &QApplication::focusChanged, screen,
                   [screen, activated = std::move(activated)](QWidget* old, QWidget* now) {
                     if (!old || !now || !screen->isAncestorOf(now) || old == screen || screen->isAncestorOf(old))
                       return;
                     // A top-level screen has no neighbours; within the main window the
                     // focus came from another screen.
                     if (screen->window() == screen || old->window() != screen->window()) return;
                     activated();
                   });
}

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

QString KeyLetter(const QString& name) { return name.left(1).toUpper(); }
