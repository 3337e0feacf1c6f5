// The screen toolkit; see screentools.h.
#include "ui/screentools.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QDateEdit>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/vouchers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screenframe.h"
#include "ui/toolimages.h"

// --- The main window's backdrop ---------------------------------------------------------

namespace {
MainFrame*& frameSlot() {
  static MainFrame* frame = nullptr;
  return frame;
}
const char* const kKeyHints = "KeyHints";
}  // namespace

void SetMainFrame(MainFrame* frame) { frameSlot() = frame; }
MainFrame* CurrentMainFrame() { return frameSlot(); }

void ShowBack(bool show) {
  if (MainFrame* frame = CurrentMainFrame()) frame->ShowBack(show);
}

void ShowStatus(const QString& text, int state) {
  if (MainFrame* frame = CurrentMainFrame()) frame->ShowStatus(text, state);
}

void ShowSavedNote(const QString& voucher, long long number) {
  if (MainFrame* frame = CurrentMainFrame())
    frame->SetNoteText(QStringLiteral("%1 No. %2 saved").arg(voucher).arg(number));
}

void SetKeyHints(QWidget* screen, const QString& text) {
  if (!screen) return;
  screen->setProperty(kKeyHints, text);
  if (MainFrame* frame = CurrentMainFrame()) frame->SetKeyHintText(text);
}

// --- Toolbars ---------------------------------------------------------------------------

namespace {
// The tool tips of the standard buttons, by upper-case key.
const QHash<QString, QString>& toolTips() {
  static const QHash<QString, QString> tips = {
      {"DATE", "Date"},          {"RUSURE", "Are You Sure"},     {"EXIT", "Exit"},
      {"SAVE", "Save"},          {"OPTION", "Select Option"},    {"GRAPH", "Graph"},
      {"ALL", "All"},            {"GRID", "Grid"},               {"PRINT", "Print"},
      {"SUMM", "Summary"},       {"BRANCH", "Branch"},           {"SUMMARY", "Monthly Summary"},
      {"NEXT", "Next"},          {"POST", "Post"},               {"PREVIOUS", "Previous"},
      {"MONTH", "Month View"},   {"INSERT", "New"},              {"MAIL", "Send Mail"},
      {"MODIFY", "Modify"},      {"SELECT", "Select All"},       {"DELETE", "Delete"},
      {"DESELECT", "Deselect All"}, {"CANCEL", "Cancel"},        {"OK", "Ok"},
      {"VIEW", "View"},          {"ALLOCATE", "Allocate Stock"}, {"HELP", "Help"},
  };
  return tips;
}
// The keys the standard image list holds.
const QStringList& imgMasterKeys() {
  static const QStringList keys = {
      "INSERT", "MODIFY", "EXIT",     "GRID",     "GRAPH", "SAVE", "ALL",    "DELETE1", "BRANCH",
      "PRINT",  "PREVIOUS", "NEXT",   "DATE",     "CANCEL", "VIEW", "OPTION", "HELP",   "DELETE",
      "SUMM",   "SUMMARY", "POST",    "MONTH",    "MAIL",  "OK",   "DESELECT", "SELECT",
      "ALLOCATE"};
  return keys;
}
}  // namespace

QIcon ImgMaster(const QString& key) {
  const QString upper = key.toUpper();
  return imgMasterKeys().contains(upper) ? ToolImage(upper) : QIcon();
}

QAction* AddToolButton(QToolBar* toolbar, const QString& key, const QString& caption) {
  QAction* button = toolbar->addAction(caption);
  button->setObjectName(key);
  button->setProperty("Key", key);
  return button;
}

QString ToolKey(const QAction* button) {
  return button ? button->property("Key").toString() : QString();
}

bool SavesOrPrints(const QString& key) {
  return key.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0 ||
         key.compare(QLatin1String("Print"), Qt::CaseInsensitive) == 0;
}

QToolBar* MakeKeyToolbar(QWidget* screen, const QString& objectName, const std::vector<ToolButtonSpec>& buttons,
                         std::function<void(const QString& key)> onButton) {
  auto* bar = new QToolBar(screen);
  bar->setObjectName(objectName);
  for (const ToolButtonSpec& spec : buttons) {
    QAction* action = AddToolButton(bar, spec.key, spec.caption);
    QObject::connect(action, &QAction::triggered, screen, [onButton, key = spec.key] {
      if (!SavesOrPrints(key) || FocusedDateAccepted()) onButton(key);
    });
  }
  SetToolbar(bar);
  return bar;
}

QAction* ToolbarButton(QToolBar* toolbar, const QString& key) {
  for (QAction* action : toolbar->actions())
    if (ToolKey(action) == key) return action;
  return nullptr;
}

OkCancelRow MakeOkCancelRow(QWidget* dialog, const QString& okName, const QString& cancelName) {
  OkCancelRow buttons;
  buttons.ok = new QPushButton(QStringLiteral("&OK"), dialog);
  buttons.ok->setObjectName(okName);
  buttons.cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
  buttons.cancel->setObjectName(cancelName);
  buttons.row = new QHBoxLayout;
  buttons.row->addStretch();
  buttons.row->addWidget(buttons.ok);
  buttons.row->addWidget(buttons.cancel);
  return buttons;
}

QPushButton* MakeTaggedButton(QWidget* parent, const QString& caption, const QString& objectName,
                              const QString& tag) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  if (!tag.isEmpty()) button->setProperty("Tag", tag);
  button->setAutoDefault(true);
  return button;
}

void SetToolbar(QToolBar* toolbar) {
  if (!toolbar) return;
  toolbar->hide();
  for (QAction* button : toolbar->actions()) {
    const QString key = ToolKey(button);
    if (key.isEmpty()) continue;
    const QString upper = key.toUpper();
    button->setIcon(ImgMaster(upper));
    // Only the exact spellings switch with the company's branches; the screens that spell
    // the key otherwise keep their branch button.
    if ((key == QLatin1String("Branch") || key == QLatin1String("BRANCH")) && !gBranchOn)
      button->setEnabled(false);
    if (toolTips().contains(upper)) button->setToolTip(toolTips().value(upper));
    if (upper == QLatin1String("MAIL")) button->setEnabled(false);
  }
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setIconSize(QSize(22, 22));
  // Buttons given captions show them under their images; the others show the image alone.
  const auto actions = toolbar->actions();
  const bool captions = std::any_of(actions.begin(), actions.end(),
                                    [](const QAction* a) { return !a->text().isEmpty(); });
  // Captions stand beside their images, which keeps the bar one line high.
  toolbar->setToolButtonStyle(captions ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  toolbar->setStyleSheet(QStringLiteral("QToolBar { border: 1px solid palette(mid); }"));
  toolbar->show();
}

// --- Combo boxes ------------------------------------------------------------------------

namespace {
struct ComboColumns {
  const char* list;
  const char* bound;
};
const QHash<QString, ComboColumns>& comboColumns() {
  static const QHash<QString, ComboColumns> columns = {
      {"ACCMST", {"acname", "accid"}},
      {"PRODUCTS", {"ProdName", "prodid"}},
      {"SERIES", {"vchrno", "ser_id"}},
      {"GRPMST", {"grpname", "grpid"}},
      {"BRAND", {"brandname", "brandid"}},
      {"BRANCH", {"brname", "brid"}},
      {"MAKE", {"makename", "makeid"}},
      {"CITY", {"areaname", "areaid"}},
      {"STATE", {"statename", "stateid"}},
      {"NARRATIONS", {"particulars", "narid"}},
      {"SALESMAN", {"name", "empid"}},
      {"USERS", {"username", "userid"}},
      {"PACKING", {"packname", "packid"}},
      {"PRODUCTCATEGORY", {"CategoryName", "CatId"}},
      {"PRODUCTGROUP", {"GroupName", "groupId"}},
      {"GROUPRATE", {"GroupName", "RateId"}},
  };
  return columns;
}
}  // namespace

void FillCombo(const QString& table, const QString& col1, const QString& col2, DataCombo& combo,
               const QString& tail1, const QString& tail2, const SqlParams& params) {
  const QString shownKey = combo.BoundText();
  combo.setBoundText(QString());
  QString sql = QStringLiteral("Select ") + col1 + QLatin1Char(',') + col2 +
                QStringLiteral(" from ") + table;
  if (!tail1.isEmpty()) sql += QLatin1Char(' ') + tail1;
  if (!tail2.isEmpty()) sql += QLatin1Char(' ') + tail2;
  const auto columns = comboColumns().find(table.toUpper());
  if (columns != comboColumns().end()) {
    combo.setListField(QString::fromLatin1(columns->list));
    combo.setBoundColumn(QString::fromLatin1(columns->bound));
  }
  if (gDb) combo.setRowSource(gDb->openrset(sql, params));
  if (!shownKey.isEmpty()) combo.setBoundText(shownKey);
}

void FillPackCombo(const QString& prodid, DataCombo& combo) {
  combo.setRowSource(PackingsRs(prodid));
  combo.setListField(QStringLiteral("packname"));
  combo.setBoundColumn(QStringLiteral("packid"));
}

void ClearCtls(QWidget* screen) {
  if (!screen) return;
  for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
    // The editor inside a combo or a date picker belongs to that control, not the screen.
    if (qobject_cast<QComboBox*>(box->parentWidget()) ||
        qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
      continue;
    box->clear();
  }
  for (QPlainTextEdit* box : screen->findChildren<QPlainTextEdit*>()) box->clear();
  for (QTextEdit* box : screen->findChildren<QTextEdit*>()) box->clear();
  for (DataCombo* combo : screen->findChildren<DataCombo*>()) {
    if (combo->objectName() == QLatin1String("DbBranch")) continue;
    combo->setBoundText(QString());
  }
}

// --- Enter as Tab -------------------------------------------------------------------------

namespace {
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == 13; }

bool canTakeFocus(const QWidget* w, const QWidget* screen) {
  return w && w != screen && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
         w->isVisibleTo(screen) && !w->focusProxy();
}

const char* const kOpensPages = "EnterOpensPages";
const char* const kMovesOn = "MovesOnWithEnter";

// A page of a tab strip that Enter opens (EnterOpensPages), not shown now, on which `w` would
// take the focus once the page is shown.
struct ClosedPage {
  QTabWidget* tabs = nullptr;
  int index = -1;
};
ClosedPage closedPageOf(QWidget* w, const QWidget* screen) {
  if (!w || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->focusProxy()) return {};
  for (QWidget* page = w; page && page != screen; page = page->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs || !tabs->property(kOpensPages).toBool()) continue;
    const int index = tabs->indexOf(page);
    if (index < 0 || index == tabs->currentIndex() || !tabs->isTabEnabled(index) || !tabs->isTabVisible(index) ||
        !tabs->isVisibleTo(screen) || (w != page && !w->isVisibleTo(page)))
      return {};
    return {tabs, index};
  }
  return {};
}

// The widget that stands for a control in the tab order (an editable combo's or a date
// picker's inner editor counts as the combo or the picker).
QWidget* fieldOf(QWidget* w, QWidget* screen) {
  while (w && w != screen && w->parentWidget() &&
         (qobject_cast<QComboBox*>(w->parentWidget()) ||
          qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
    w = w->parentWidget();
  return w;
}
}  // namespace

namespace {
// Where Enter goes from `from`: the next field of the screen's tab order that can take the
// focus, or one on a page Enter opens (with that page). The field's own parts (an editable
// list's or a date picker's editor) are the field itself.
struct NextStop {
  QWidget* field = nullptr;
  ClosedPage page;
};
// What EnterPassesOver gave a field: while `passes` holds, Enter is no stop there.
class EnterPass : public QObject {
 public:
  EnterPass(QWidget* field, std::function<bool()> when) : QObject(field), passes(std::move(when)) {}
  std::function<bool()> passes;
};
bool enterPasses(const QWidget* field) {
  for (QObject* child : field->children())
    if (auto* pass = dynamic_cast<EnterPass*>(child)) return pass->passes();
  return false;
}

NextStop nextStop(QWidget* from, QWidget* screen) {
  for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
    if (!screen->isAncestorOf(next) || from->isAncestorOf(next)) continue;
    if (canTakeFocus(next, screen) && !enterPasses(next)) return {next, {}};
    if (const ClosedPage page = closedPageOf(next, screen); page.tabs) return {next, page};
  }
  return {};
}

// True when Enter in `control` would come round to the start of the screen's tab order (or
// stay where it is): `control` is the screen's last field.
bool comesRound(QWidget* control, QWidget* screen) {
  QWidget* from = fieldOf(control, screen);
  const NextStop stop = nextStop(from, screen);
  if (!stop.field) return true;
  // The screen's fields in tab order, from the screen itself round to it again.
  for (QWidget* w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
    if (w == stop.field) return true;  // met before `from`: the walk went round
    if (w == from) return false;
  }
  return false;
}
}  // namespace

void NextCtl(QWidget* control, QWidget* screen) {
  if (!control || !screen) return;
  QWidget* from = fieldOf(control, screen);
  const NextStop stop = nextStop(from, screen);
  QWidget* next = stop.field;
  if (!next) return;
  if (stop.page.tabs) {
    stop.page.tabs->setCurrentIndex(stop.page.index);
    // The screen refused the page, and has put the focus where it wants it.
    if (stop.page.tabs->currentIndex() != stop.page.index || !canTakeFocus(next, screen)) {
      gAtSave = false;
      return;
    }
  }
  next->setFocus(Qt::TabFocusReason);
  // Lowered when Enter lands anywhere else, so that a Save reached earlier and then left
  // with Tab or the mouse cannot make a later Enter save; and when the field refused to be
  // left (a date that does not exist).
  gAtSave = next->window()->focusWidget() == next && next->objectName().compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0;
}

void ChainTabOrder(const std::vector<QWidget*>& fields) {
  QWidget* previous = nullptr;
  for (QWidget* field : fields) {
    if (!field) continue;
    if (previous) QWidget::setTabOrder(previous, field);
    previous = field;
  }
}

int EnterKey(QWidget* control, int key, QWidget* screen) {
  if (isEnter(key)) {
    NextCtl(control, screen);
    return 0;
  }
  gAtSave = false;
  return key;
}

namespace {
// Watches the key presses of one screen's fields (installed on the application, so it sees
// a key before the field acts on it) and moves on Enter. One per screen.
class EnterAsTabFilter : public QObject {
 public:
  explicit EnterAsTabFilter(QWidget* screen) : QObject(screen), screen_(screen) { qApp->installEventFilter(this); }
  static EnterAsTabFilter* of(QWidget* screen) {
    for (QObject* child : screen->children())
      if (auto* filter = dynamic_cast<EnterAsTabFilter*>(child)) return filter;
    return new EnterAsTabFilter(screen);  // owned by the screen
  }
  std::function<void()> atSave;       // Enter has landed on "Save"
  std::function<void()> atLastField;  // Enter in the screen's last field

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !screen_) return false;
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field || !screen_->isAncestorOf(field)) return false;
    // A key the focused field did not use travels on to its parents: act on it once only.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != field && field->isAncestorOf(focus)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(key->key())) {
      if (!key->text().isEmpty()) gAtSave = false;
      return false;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (keepsEnter(field)) return false;
    // Enter presses a push button; a check box or option button is a field like any other,
    // so Enter moves on from it and leaves its tick as it is.
    auto* button = qobject_cast<QAbstractButton*>(field);
    if (button && !qobject_cast<QCheckBox*>(field) && !qobject_cast<QRadioButton*>(field)) {
      button->click();
      return true;
    }
    if (atLastField && comesRound(field, screen_)) {
      gAtSave = false;
      atLastField();
      return true;
    }
    EnterKey(field, key->key(), screen_);
    if (gAtSave && atSave) atSave();
    return true;
  }

 private:
  static bool keepsEnter(QWidget* field) {
    for (QWidget* w = field; w; w = w->parentWidget()) {
      if (w->property(kMovesOn).toBool()) return false;
      if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
          qobject_cast<QAbstractItemView*>(w))
        return true;
      if (w->property("KeepsEnter").toBool()) return true;
    }
    return false;
  }

  QPointer<QWidget> screen_;
};
}  // namespace

namespace {
class EscapeCloses : public QObject {
 public:
  explicit EscapeCloses(QWidget* screen) : QObject(screen), screen_(screen) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != screen_ || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
      return false;
    CloseScreen(screen_);
    return true;
  }

 private:
  QWidget* screen_;
};
}  // namespace

void CloseOnEscape(QWidget* screen) { screen->installEventFilter(new EscapeCloses(screen)); }

namespace {
class WhenShown : public QObject {
 public:
  WhenShown(QWidget* screen, std::function<void()> step) : QObject(screen), step_(std::move(step)) {
    screen->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, std::move(step_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> step_;
};
}  // namespace

void RunWhenShown(QWidget* screen, std::function<void()> step) {
  if (screen) new WhenShown(screen, std::move(step));  // owned by the screen until it runs
}

bool CloseScreen(QWidget* screen) {
  if (!screen) return false;
  if (QMdiSubWindow* frame = ScreenFrame(screen)) return frame->close();  // asks the screen first
  return screen->close();
}

void EnterOpensPages(QTabWidget* tabs) {
  if (tabs) tabs->setProperty(kOpensPages, true);
}

void MovesOnWithEnter(QAbstractItemView* list) {
  if (list) list->setProperty(kMovesOn, true);
}

void EnterPassesOver(QWidget* field, std::function<bool()> passes) {
  if (field) new EnterPass(field, std::move(passes));  // owned by the field
}

namespace {
// The toolkit leaves the keys' way into a group of options with the option that last had the
// focus. Here the option chosen alone is a stop of Tab, Shift+Tab and Enter; with none chosen
// the way in stays where it was.
void giveWayInToChosen(const std::vector<QAbstractButton*>& options) {
  if (std::none_of(options.begin(), options.end(), [](const QAbstractButton* o) { return o->isChecked(); })) return;
  for (QAbstractButton* option : options) {
    if (option->focusPolicy() == Qt::NoFocus) continue;  // kept out of the keys' way on purpose
    option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(option->focusPolicy() | Qt::TabFocus)
                                               : Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus));
  }
}

// The options the toolkit takes as one group with `option` (one stop of Tab, the arrows moving
// within): its exclusive button group, else the auto-exclusive buttons of its parent beside it.
std::vector<QAbstractButton*> groupOf(QAbstractButton* option) {
  if (const QButtonGroup* group = option->group()) {
    if (!group->exclusive()) return {};
    const QList<QAbstractButton*> buttons = group->buttons();
    return {buttons.begin(), buttons.end()};
  }
  if (!option->autoExclusive() || !option->parentWidget()) return {};
  std::vector<QAbstractButton*> group;
  for (QAbstractButton* b : option->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (b->isCheckable() && b->autoExclusive() && !b->group()) group.push_back(b);
  return group;
}

const char* const kFollowsChoice = "FollowsChoice";

// Gives every group of options of the program its way in at the option chosen: each option,
// as the toolkit first readies it to be shown, follows every change of choice in its group,
// whoever makes it. The toolkit hands the way in to any option that takes the focus, also
// one the program puts it on while another is chosen: as the focus leaves an option, the way
// in goes back to the one chosen.
class ChoiceWayIn : public QObject {
 public:
  explicit ChoiceWayIn(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Polish && event->type() != QEvent::FocusOut) return false;
    auto* option = qobject_cast<QAbstractButton*>(watched);
    if (!option || !option->isCheckable()) return false;
    if (event->type() == QEvent::Polish) follow(option);
    else giveWayInToChosen(groupOf(option));
    return false;
  }

 private:
  static void follow(QAbstractButton* option) {
    if (option->property(kFollowsChoice).toBool()) return;
    option->setProperty(kFollowsChoice, true);
    // An option let go as well as one chosen: groups change one option at a time.
    QObject::connect(option, &QAbstractButton::toggled, option, [option] { giveWayInToChosen(groupOf(option)); });
    giveWayInToChosen(groupOf(option));
  }
};
}  // namespace

void EnterEveryChoiceAtChosenOption(QObject* owner) {
  if (owner) new ChoiceWayIn(owner);  // owned by `owner`
}

void EnterAtChosenOption(const std::vector<QRadioButton*>& options) {
  // Options that do not exclude one another by themselves are chosen and let go one at a
  // time, so the way in follows every change.
  const std::vector<QAbstractButton*> group(options.begin(), options.end());
  for (QRadioButton* option : options)
    QObject::connect(option, &QAbstractButton::toggled, option, [group] { giveWayInToChosen(group); });
  giveWayInToChosen(group);
}

void InstallEnterAsTab(QWidget* screen, std::function<void()> atSave) {
  if (!screen) return;
  EnterAsTabFilter* filter = EnterAsTabFilter::of(screen);
  if (atSave) filter->atSave = std::move(atSave);
}

void SaveAtLastField(QWidget* screen, std::function<void()> save) {
  if (screen) EnterAsTabFilter::of(screen)->atLastField = std::move(save);
}

// --- Panels -------------------------------------------------------------------------------

namespace {
class PanelPlacer : public QObject {
 public:
  PanelPlacer(QWidget* panel, QWidget* anchor) : QObject(panel), panel_(panel), anchor_(anchor) {
    panel->installEventFilter(this);
    panel->parentWidget()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool opened = watched == panel_ && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest);
    const bool screenResized = watched == panel_->parentWidget() && event->type() == QEvent::Resize;
    if ((opened || screenResized) && panel_->isVisibleTo(panel_->parentWidget())) place();
    return false;
  }

 private:
  void place() {
    QWidget* screen = panel_->parentWidget();
    if (!anchor_) return;
    const QPoint at = anchor_->mapTo(screen, QPoint(0, 0));
    const QSize wanted = panel_->sizeHint().expandedTo(panel_->minimumSizeHint());
    const int widest = std::max(0, screen->width() - 2 * at.x());  // the anchor's margin on both sides
    const int width = std::min(std::max(wanted.width(), anchor_->width()), widest);
    const int height = std::min(wanted.height(), std::max(0, screen->height() - at.y()));
    panel_->setGeometry(at.x(), at.y(), width, height);
    panel_->raise();
  }

  QWidget* panel_;
  QPointer<QWidget> anchor_;
};
}  // namespace

void PlaceOverScreen(QWidget* panel, QWidget* anchor) {
  if (!panel || !panel->parentWidget()) return;
  panel->setAutoFillBackground(true);  // it covers the controls below it
  new PanelPlacer(panel, anchor);       // owned by the panel
}

// --- Grids --------------------------------------------------------------------------------

GridWidths FittedGridWidths(const QTableView* grid) {
  const QHeaderView* across = grid->horizontalHeader();
  const QAbstractItemView* view = grid;  // the table keeps its cells' measure to itself
  GridWidths widths;
  for (int c = 0; c < across->count(); ++c) {
    if (grid->isColumnHidden(c)) continue;
    const QHeaderView::ResizeMode mode = across->sectionResizeMode(c);
    if (mode == QHeaderView::ResizeToContents || mode == QHeaderView::Stretch) {
      const int whole = std::max(across->sectionSizeHint(c), view->sizeHintForColumn(c));
      widths.least += mode == QHeaderView::Stretch ? across->sectionSizeHint(c) : whole;
      widths.whole += whole;
    } else {  // a column set to a width of its own keeps it
      widths.least += across->sectionSize(c);
      widths.whole += across->sectionSize(c);
    }
  }
  const int edges = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
  widths.least += edges;
  widths.whole += edges;
  return widths;
}

void FitGridColumns(QTableView* grid, int rows, int stretch) {
  QHeaderView* across = grid->horizontalHeader();
  QHeaderView* down = grid->verticalHeader();
  const int rowHeight = grid->fontMetrics().height() + 6;
  down->setMinimumSectionSize(rowHeight);
  down->setDefaultSectionSize(rowHeight);
  across->setStretchLastSection(false);
  across->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (stretch >= 0 && stretch < across->count()) across->setSectionResizeMode(stretch, QHeaderView::Stretch);
  grid->setMinimumWidth(FittedGridWidths(grid).least);
  grid->setMinimumHeight(across->sizeHint().height() + rows * rowHeight + 2 * grid->frameWidth());
}

void FitListColumns(QTreeView* list) {
  int width = 0;
  for (int c = 0; c < list->header()->count(); ++c)
    if (!list->isColumnHidden(c)) width += list->columnWidth(c);
  list->setMinimumWidth(width + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
}

// --- Room in boxes ------------------------------------------------------------------------

void KeepRoomFor(QLineEdit* box, const QString& widest) {
  QStyleOptionFrame frame;
  frame.initFrom(box);
  frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
  const QMargins margins = box->textMargins();
  // The box keeps 2 px clear of its text at each side, and a pixel for its cursor.
  const int text = box->fontMetrics().horizontalAdvance(widest) + 5 + margins.left() + margins.right();
  const QSize need =
      box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(text, box->fontMetrics().height()), box);
  box->setMinimumWidth(std::max(box->minimumWidth(), need.width()));
}

void RoomForFigures(std::initializer_list<QLineEdit*> boxes) {
  const QString widest = Fmt2(-(kFigureLimit - 0.01));
  for (QLineEdit* box : boxes) KeepRoomFor(box, widest);
}

void RoomForColumn(QLineEdit* box, const QString& table, const QString& column) {
  const int width = ColumnWidth(table, column);
  KeepRoomFor(box, QString(width > 0 ? std::min(width, kColumnRoom) : kColumnRoom, QLatin1Char('0')));
}

namespace {

// Gives `control` back the least width it had of its own, before any text widened it.
void BackToOwnLeast(QWidget* control) {
  static const char* const kOwnLeast = "OwnLeastWidth";
  if (!control->property(kOwnLeast).isValid()) control->setProperty(kOwnLeast, control->minimumWidth());
  control->setMinimumWidth(control->property(kOwnLeast).toInt());
}

// The screen holding a control and the width it may take: the workspace's room for the framed
// screen (ScreenRoomWidth), or the display for a window of its own.
struct ScreenRoom {
  QWidget* screen = nullptr;
  int width = 0;
};
ScreenRoom RoomOf(QWidget* control) {
  QWidget* screen = ScreenHolding(control);
  if (const int width = ScreenRoomWidth(screen); width > 0) return {screen, width};
  return {control->window(), control->screen()->availableGeometry().width()};
}

// Makes the layouts of `screen` reckon again, now, the sizes `control` changed: the layouts
// and the sizes they keep of the controls on the way up from it hold those of before until
// the events are handled.
void ReckonAgain(QWidget* control, QWidget* screen) {
  for (QLayout* layout : screen->findChildren<QLayout*>()) layout->invalidate();
  for (QWidget* w = control; w && w != screen; w = w->parentWidget()) w->updateGeometry();
}

// The least width of `screen` as its controls are now. A window's least width is what its
// layout last set; a screen in a frame keeps one of its own.
int LeastWidth(QWidget* screen) {
  return std::max(screen->minimumSizeHint().width(), screen->isWindow() ? 0 : screen->minimumWidth());
}

}  // namespace

void ShowWhole(QLineEdit* box, const QString& text) {
  BackToOwnLeast(box);
  box->setText(text);
  KeepRoomFor(box, text);
}

void ShowWhole(QLabel* label, const QString& text) {
  BackToOwnLeast(label);
  label->setText(text);
  const int own = label->minimumWidth();
  const int need = label->minimumSizeHint().width();
  if (label->wordWrap() || need <= own) return;
  label->setMinimumWidth(need);
  const ScreenRoom room = RoomOf(label);
  ReckonAgain(label, room.screen);
  // Past the room there is, the name shows what fits rather than the screen scrolling.
  if (const int over = LeastWidth(room.screen) - room.width; over > 0) {
    label->setMinimumWidth(std::max(own, need - over));
    ReckonAgain(label, room.screen);
  }
  if (ScreenFrame(room.screen)) GrowScreenToLayout(room.screen);
}

void ShowEntriesWhole(QComboBox* list, int least) {
  // The list reckons its entries' width again as they change; its least width follows it, and
  // so its layout never gives it less.
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const auto fit = [list, least] { list->setMinimumWidth(std::max(least, list->sizeHint().width())); };
  const QAbstractItemModel* entries = list->model();
  QObject::connect(entries, &QAbstractItemModel::rowsInserted, list, fit);
  QObject::connect(entries, &QAbstractItemModel::rowsRemoved, list, fit);
  QObject::connect(entries, &QAbstractItemModel::modelReset, list, fit);
  QObject::connect(entries, &QAbstractItemModel::dataChanged, list, fit);
  fit();
}

void SetToday(QWidget* screen) {
  if (!screen) return;
  for (QDateEdit* picker : screen->findChildren<QDateEdit*>()) {
    picker->setDate(Today());
    picker->update();
  }
}

