// The frame of the report screens; see reportscreen.h.
#include "ui/reportscreen.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/branchdialog.h"
#include "ui/perioddialog.h"
#include "ui/reportview.h"
#include "ui/screenframe.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// The report screen holding `grid` takes the room the grid asks for, as far as the workspace
// has it: a window is as wide as its columns whole, and a refill that needs more widens it.
void GrowForGrid(ReportView& grid) {
  for (QWidget* w = grid.parentWidget(); w; w = w->parentWidget())
    if (auto* screen = qobject_cast<ReportScreen*>(w)) {
      GrowScreenToLayout(screen);
      return;
    }
}

// Lays the grid out from rows it has just read: hidden, totalled and sized columns, then shown;
// a result without rows leaves the grid hidden.
bool LayOutRows(ReportView& grid, const GridSetup& setup) {
  if (grid.dataRowCount() == 0) {
    grid.setGridVisible(false);
    return false;
  }
  grid.HideColumns(setup.hidden);
  grid.ColsTotal(setup.totals);
  for (const auto& [column, twips] : setup.widths) grid.setColWidth(column, twips);
  grid.Rebind();
  for (int column : setup.leftAligned) grid.setColAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
  grid.setGridVisible(true);
  GrowForGrid(grid);
  return true;
}

}  // namespace

void FitWrittenColumns(ReportView& grid, const std::vector<int>& columns) {
  for (int column : columns) grid.fitColumn(column);
  GrowForGrid(grid);
}

bool ShowReportQuery(ReportView& grid, const BoundSql& query, const GridSetup& setup) {
  WaitCursor wait;
  grid.setGridVisible(false);
  grid.setVisibleRows(setup.visibleRows);
  grid.setConnectionString(gDb ? gDb->ConnectionString() : QString());
  grid.setSql(query.text, query.params);
  grid.setColumnPictures(setup.pictures);
  grid.Refresh();
  return LayOutRows(grid, setup);
}

bool ShowReportRows(ReportView& grid, const Recordset& rows, const GridSetup& setup) {
  WaitCursor wait;
  grid.setGridVisible(false);
  grid.setVisibleRows(setup.visibleRows);
  grid.setConnectionString(gDb ? gDb->ConnectionString() : QString());
  grid.setColumnPictures(setup.pictures);
  grid.setRecordset(rows);
  grid.Refresh();
  return LayOutRows(grid, setup);
}

ReportScreen::ReportScreen(const QString& formName, const QString& caption, QWidget* parent)
    : QWidget(parent), grid_(new ReportView(this)), mailBox_(new QLineEdit(this)) {
  setObjectName(formName);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  grid_->setObjectName(QStringLiteral("ReportView"));
  grid_->setGridVisible(false);
  grid_->setNoRowsNote(QStringLiteral("No Record Found"));
  mailBox_->setObjectName(QStringLiteral("txtMail"));
  mailBox_->hide();
  connect(mailBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!toolbar_) return;
    for (QAction* button : toolbar_->actions())
      if (ToolKey(button).compare(QLatin1String("MAIL"), Qt::CaseInsensitive) == 0)
        button->setEnabled(text.contains(QLatin1Char('@')) && text.contains(QLatin1Char('.')));
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 4);
  body_ = new QVBoxLayout;
  layout->addLayout(body_, 1);
  layout->addWidget(mailBox_);
  // The screen sees its keys before any of its controls does, and takes the keys itself while
  // none of its controls can (a grid hidden for want of rows). It is no stop of the Tab order:
  // nothing would show that it has the keys.
  qApp->installEventFilter(this);
  setFocusPolicy(Qt::ClickFocus);
}

void ReportScreen::setTools(const std::vector<Tool>& tools) {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  for (const Tool& spec : tools) {
    QAction* button = AddToolButton(toolbar_, spec.key, spec.caption);
    if (spec.entries.empty() && !spec.dropDown) {
      connect(button, &QAction::triggered, this, [this, key = spec.key] { toolPressed(key, {}); });
      continue;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(spec.key + QStringLiteral("Menu"));
    button->setMenu(menu);
    setToolEntries(spec.key, spec.entries);
  }
  SetToolbar(toolbar_);
  for (QAction* button : toolbar_->actions())
    if (button->menu())
      if (auto* widget = qobject_cast<QToolButton*>(toolbar_->widgetForAction(button)))
        widget->setPopupMode(QToolButton::InstantPopup);
  static_cast<QVBoxLayout*>(QWidget::layout())->insertWidget(0, toolbar_);
}

void ReportScreen::setToolEntries(const QString& key, const std::vector<ToolEntry>& entries) {
  const QAction* button = tool(key);
  QMenu* menu = button ? button->menu() : nullptr;
  if (!menu) return;
  menu->clear();
  for (const ToolEntry& entry : entries) {
    if (entry.key.isEmpty() && entry.caption.isEmpty()) {
      menu->addSeparator();
      continue;
    }
    QAction* item = menu->addAction(entry.caption);
    item->setObjectName(entry.key);
    item->setProperty("Key", entry.key);
    connect(item, &QAction::triggered, this, [this, key, e = entry.key] { toolPressed(key, e); });
  }
}

QAction* ReportScreen::tool(const QString& key) const {
  return toolbar_ ? ToolbarButton(toolbar_, key) : nullptr;
}

QAction* ReportScreen::toolEntry(const QString& key, const QString& entry) const {
  const QAction* button = tool(key);
  if (!button || !button->menu()) return nullptr;
  for (QAction* item : button->menu()->actions())
    if (ToolKey(item) == entry) return item;
  return nullptr;
}

void ReportScreen::bindKey(int key, const QString& toolKey, const QString& entry, KeyRule rule) {
  keys_.push_back({key, toolKey, entry, rule});
}

int ReportScreen::keyFor(const QString& toolKey, const QString& entry) const {
  for (const KeyBinding& binding : keys_)
    if (binding.tool.compare(toolKey, Qt::CaseInsensitive) == 0 && binding.entry == entry) return binding.key;
  return 0;
}

bool ReportScreen::reachedByKey(const QAction* button) const {
  const QString key = ToolKey(button);
  if (key.compare(QLatin1String("EXIT"), Qt::CaseInsensitive) == 0) return true;
  if (keyFor(key)) return true;
  if (!button->menu()) return false;
  bool entries = false;
  for (const QAction* item : button->menu()->actions()) {
    if (item->isSeparator()) continue;
    entries = true;
    if (!keyFor(key, ToolKey(item))) return false;
  }
  return entries;
}

void ReportScreen::offerUnkeyedToolsToTab() {
  if (!toolbar_) return;
  // The screen's last control in Tab order: its own controls come first, the buttons after.
  QWidget* previous = nullptr;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if (isAncestorOf(w) && !toolbar_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) previous = w;
  for (QAction* button : toolbar_->actions()) {
    auto* widget = qobject_cast<QToolButton*>(toolbar_->widgetForAction(button));
    if (!widget || button->isSeparator() || reachedByKey(button)) continue;
    widget->setFocusPolicy(Qt::TabFocus);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void ReportScreen::setKeyList(const QString& text) {
  keyListGiven_ = true;
  SetKeyHints(this, text);
}

QString ReportScreen::boundKeyList() const {
  QStringList parts;
  for (const KeyBinding& binding : keys_) {
    const QAction* button = tool(binding.tool);
    if (!button) continue;
    const QAction* item = binding.entry.isEmpty() ? button : toolEntry(binding.tool, binding.entry);
    QString name = item ? item->text() : QString();
    name = name.remove(u'&').trimmed();
    if (name.isEmpty() && item) name = item->toolTip().remove(u'&').trimmed();
    if (name.isEmpty()) continue;
    const QString key = binding.key == Qt::Key_PageUp     ? QStringLiteral("PageUp")
                        : binding.key == Qt::Key_PageDown ? QStringLiteral("PageDown")
                                                          : QKeySequence(binding.key).toString();
    const QString part = key + QStringLiteral(" - ") + name;
    if (!parts.contains(part)) parts << part;
  }
  parts << QStringLiteral("Esc - Exit");
  return parts.join(QStringLiteral("   "));
}

void ReportScreen::setPeriodReportTools(const Tool& first) {
  setTools({first,
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F2, QStringLiteral("DATE"));
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F2 - Date    F3 - Print    Esc - Exit"));
}

void ReportScreen::placeAtTopLeft(int widthTwips, int heightTwips) {
  move(0, 0);
  resize(widthTwips / 15, heightTwips / 15);  // 15 twips to a pixel at the usual 96 dpi
}

bool ReportScreen::runKey(int key) {
  for (const KeyBinding& binding : keys_) {
    if (binding.key != key) continue;
    QAction* button = tool(binding.tool);
    if (!button) return false;
    if (binding.rule == KeyRule::Always) {
      toolPressed(binding.tool, binding.entry);
      return true;
    }
    if (!button->isEnabled()) return false;
    if (button->isCheckable() && binding.entry.isEmpty()) {
      button->trigger();  // switches it over and reports the press
      return true;
    }
    if (!binding.entry.isEmpty()) {
      // A hidden entry is disabled by Qt; the screen hid it, it did not switch it off.
      const QAction* item = toolEntry(binding.tool, binding.entry);
      if (!item || (item->isVisible() && !item->isEnabled())) return false;
    }
    toolPressed(binding.tool, binding.entry);
    return true;
  }
  return false;
}

ReportScreen::PeriodChoice ReportScreen::choosePeriod() {
  const QDate from = gFromDate, to = gToDate;
  if (!frmdate::showModal(this)) return PeriodChoice::Cancelled;
  return gFromDate != from || gToDate != to ? PeriodChoice::Changed : PeriodChoice::Unchanged;
}

void ReportScreen::chooseBranch() { frmBrnOpt::showModal(this); }

bool ReportScreen::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (QMdiSubWindow* frame = ScreenFrame(this); frame && frame->isMinimized()) frame->showNormal();
      ShowBack(true);  // the keys stand in the line under the workspace
      break;
    case QEvent::Show:
      if (!keyListGiven_) SetKeyHints(this, boundKeyList());
      // The screen's keys are bound by now, whatever the screen did after its toolbar.
      if (!toolsOffered_) offerUnkeyedToolsToTab();
      toolsOffered_ = true;
      if (!focusWidget()) setFocus();
      break;
    case QEvent::Close:
      SetKeyHints(this, QStringLiteral(" "));
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool ReportScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target || (target != this && !isAncestorOf(target))) return false;
  // A key acted on is used up here, so it never travels on to a parent and acts twice.
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (key->key() == Qt::Key_Escape) {
    CloseScreen(this);
    return true;
  }
  return runKey(key->key());
}
