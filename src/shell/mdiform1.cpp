// The main window; see mdiform1.h.
#include "shell/mdiform1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "shell/core/colist.h"
#include "shell/core/companysettings.h"
#include "shell/menutable.h"
#include "ui/screenframe.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/toolimages.h"

namespace {
QPointer<MDIForm1>& mainFormSlot() {
  static QPointer<MDIForm1> form;
  return form;
}

const char* const kSlogan = "Accounts, Billing and Inventory Made Simple";
const char* const kExitEntry = "mnuMain(5)";

bool isCompanyEntry(const QString& entry) {
  return entry == "mnuComp(1)" || entry == "mnuComp(3)" || entry == "mnuComp(4)";
}
}  // namespace

MDIForm1* MainForm() { return mainFormSlot().data(); }

QString MDIForm1::StartCaption() {
  return AppTitle() + QStringLiteral(" - ") + QString::fromLatin1(kSlogan);
}

MDIForm1::MDIForm1(const TradeSettings& trade, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MDIForm1"));
  setWindowTitle(StartCaption());
  buildBackdrop();
  buildMenus();
  buildToolbar();
  mainFormSlot() = this;
  SetMainFrame(this);
  Screens().setHost([this](QWidget* screen) { showHosted(screen); });
  // Every group of options of every screen and dialog is entered at the option chosen.
  EnterEveryChoiceAtChosenOption(this);

  // Load: the whole screen from its top-left corner, the company list, the edition and trades
  // of this run, the no-company menus.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    resize(area.size());
    move(area.topLeft());
  }
  InitCoList();
  SetTrade(trade);
  EnableMenus(false);
  if (Traits().holbrin) setShown("mnurep(23)", true);
}

MDIForm1::~MDIForm1() {
  if (CurrentMainFrame() == this) SetMainFrame(nullptr);
  if (mainFormSlot() == this) {
    Screens().setHost(nullptr);
    mainFormSlot() = nullptr;
  }
}

void MDIForm1::buildBackdrop() {
  workspace_ = new QMdiArea(this);
  workspace_->setObjectName(QStringLiteral("Workspace"));
  workspace_->viewport()->installEventFilter(this);
  workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ScreenAccessKeysFirst(workspace_);  // a screen's "&Remove" before the menu bar's "&Reports"

  picture2_ = new QFrame(this);
  picture2_->setObjectName(QStringLiteral("Picture2"));
  picture2_->setFrameShape(QFrame::StyledPanel);
  picture2_->setStyleSheet(QStringLiteral(
      "#Picture2 { background: #e9eef3; border-top: 1px solid #b8c4cf; }"
      "#Label1 { color: #1f3347; font-weight: bold; padding: 3px 8px; }"
      "#SavedNote { color: #1d6b35; font-weight: bold; padding: 3px 8px; }"));
  label1_ = new QLabel(QStringLiteral(" "), picture2_);
  label1_->setObjectName(QStringLiteral("Label1"));
  auto* strip = new QHBoxLayout(picture2_);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->addWidget(label1_, 1);
  note_ = new QLabel(picture2_);
  note_->setObjectName(QStringLiteral("SavedNote"));
  strip->addWidget(note_);

  auto* centre = new QWidget(this);
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(workspace_, 1);
  column->addWidget(picture2_);
  setCentralWidget(centre);

  connect(workspace_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    QWidget* screen = FramedScreen(sub);
    if (!screen) return;
    if (screen != noteScreen_) note_->clear();
    const QVariant hints = screen->property("KeyHints");
    if (hints.isValid()) SetKeyHintText(hints.toString());
    // A screen inside the workspace is told it became the active screen, as a window of its
    // own is: screens refresh their lists and run a pending deletion on activation. Qt only
    // sends this when the whole main window is activated, not when one screen comes forward.
    // Sent once the activation is over, so that a question the screen asks is not shown
    // from inside it.
    QTimer::singleShot(0, screen, [screen = QPointer<QWidget>(screen)] {
      if (!screen || !screen->isVisible()) return;
      QEvent activate(QEvent::WindowActivate);
      QCoreApplication::sendEvent(screen, &activate);
    });
  });
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == workspace_->viewport() && event->type() == QEvent::Resize) paintBackdrop();
  return QMainWindow::eventFilter(watched, event);
}

// The workspace's backdrop: a quiet gradient with the program's name and slogan in the
// middle, redrawn to the workspace's size.
void MDIForm1::paintBackdrop() {
  const QSize size = workspace_->viewport()->size();
  if (size.isEmpty()) return;
  QPixmap backdrop(size);
  QPainter p(&backdrop);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient shade(0, 0, 0, size.height());
  shade.setColorAt(0, QColor(0x4a, 0x6f, 0x8f));
  shade.setColorAt(1, QColor(0x23, 0x3a, 0x52));
  p.fillRect(backdrop.rect(), shade);
  QFont name = font();
  name.setPixelSize(std::max(24, size.height() / 9));
  name.setBold(true);
  name.setLetterSpacing(QFont::PercentageSpacing, 108);
  p.setFont(name);
  p.setPen(QColor(255, 255, 255, 46));
  const QRect upper(0, 0, size.width(), size.height() / 2 + name.pixelSize() / 3);
  p.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, AppTitle());
  QFont slogan = font();
  slogan.setPixelSize(std::max(12, size.height() / 34));
  p.setFont(slogan);
  p.setPen(QColor(255, 255, 255, 90));
  const QRect lower(0, upper.bottom() + size.height() / 40, size.width(), size.height() / 8);
  p.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(kSlogan));
  p.end();
  workspace_->setBackground(backdrop);
}

void MDIForm1::buildMenus() {
  for (const MenuItem& item : MenuItemsOf(QStringLiteral("mnuMain"))) {
    const QString name = EntryName(item.menu, item.index);
    QAction* action = nullptr;
    if (item.submenu.isEmpty()) {
      action = menuBar()->addAction(item.caption);
      if (name == QLatin1String(kExitEntry))
        connect(action, &QAction::triggered, this, [] { EndProgram(0); });
    } else {
      action = menuBar()->addMenu(buildMenu(item.submenu, item.caption));
    }
    action->setObjectName(name);
    entries_.insert(name, action);
  }
}

QMenu* MDIForm1::buildMenu(const QString& arrayName, const QString& title) {
  auto* menu = new QMenu(title, this);
  menu->setObjectName(arrayName);
  menus_.insert(arrayName, menu);
  for (const MenuItem& item : MenuItemsOf(arrayName)) {
    const QString name = EntryName(item.menu, item.index);
    QAction* action = nullptr;
    if (item.caption == QLatin1String("-")) {
      action = menu->addSeparator();
    } else if (!item.submenu.isEmpty()) {
      action = menu->addMenu(buildMenu(item.submenu, item.caption));
    } else {
      action = menu->addAction(item.caption);
      connect(action, &QAction::triggered, this,
              [this, m = item.menu, i = item.index] { menuTriggered(m, i); });
    }
    action->setObjectName(name);
    if (item.startsHidden) action->setVisible(false);
    entries_.insert(name, action);
  }
  connect(menu, &QMenu::aboutToShow, this, [this, arrayName] {
    // Opening a submenu of Masters or Vouchers passes through its entry's handler.
    if (SetsInsertMode(arrayName)) gMode = QStringLiteral("I");
    refreshMenu(arrayName);
  });
  return menu;
}

void MDIForm1::buildToolbar() {
  toolbar_ = addToolBar(QStringLiteral("Main"));
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(24, 24));
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (const ToolItem& item : ToolItems()) {
    if (item.key == QLatin1String("EXIT")) toolbar_->addSeparator();
    QAction* button = AddToolButton(toolbar_, item.key, item.label);
    button->setIcon(ToolImage(item.key));
    button->setToolTip(item.label);
    tools_.insert(item.key, button);
    connect(button, &QAction::triggered, this, [this, key = item.key] { toolTriggered(key); });
    // Masters, vouchers and the rest are set apart in groups.
    if (item.key == QLatin1String("PROD") || item.key == QLatin1String("SALE") ||
        item.key == QLatin1String("JOUR"))
      toolbar_->addSeparator();
  }
}

void MDIForm1::menuTriggered(const QString& menu, int index) {
  if (SetsInsertMode(menu)) gMode = QStringLiteral("I");
  if (const auto target = MenuTarget(menu, index)) OpenTarget(*target);
}

void MDIForm1::toolTriggered(const QString& key) {
  gMode = QStringLiteral("I");
  if (key.toUpper() == QLatin1String("EXIT")) {
    EndProgram(0);
    return;
  }
  if (const auto target = ToolTarget(key)) OpenTarget(*target);
}

bool MDIForm1::OpenTarget(const ScreenTarget& target) {
  if (!Screens().has(target.screen)) return false;
  // A single instance that is already open takes the members as they are now set.
  if (!target.newInstance) {
    if (QWidget* open = Screens().instance(target.screen)) {
      for (auto it = target.members.begin(); it != target.members.end(); ++it)
        open->setProperty(it.key().toUtf8().constData(), it.value());
    }
  }
  return Screens().show(target.screen, target.members, target.newInstance) != nullptr;
}

void MDIForm1::showHosted(QWidget* screen) {
  if (auto* dialog = qobject_cast<QDialog*>(screen)) {
    // Dialogs (company selection, login) stand above the main window and block it.
    dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->adjustSize();
    // Centred on the screen the main window fills (it may not be laid out yet at start-up),
    // and never larger than it.
    const QRect area = this->screen() ? this->screen()->availableGeometry() : frameGeometry();
    dialog->resize(dialog->size().boundedTo(area.size()));
    dialog->move(area.center() - dialog->rect().center());
    dialog->show();
    return;
  }
  QMdiSubWindow* sub = FrameScreen(workspace_, screen);
  // A screen that goes leaves the line to the screen still active: the voucher list, gone
  // once the voucher it handed over is open, must not blank that screen's keys. Looked at
  // once the closing is over, and tied to the label, so a screen that goes down with the main
  // window writes nowhere.
  connect(screen, &QObject::destroyed, label1_,
          [this] { QTimer::singleShot(0, label1_, [this] { showActiveKeyHints(); }); });
  connect(screen, &QObject::destroyed, note_, [this, screen] {
    if (!noteScreen_ || noteScreen_ == screen) note_->clear();
  });
  // A screen closes through CloseScreen, which takes its frame along; should one ever go by
  // itself, its empty frame follows it once the screen is gone.
  connect(screen, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
  workspace_->setActiveSubWindow(sub);
}

QAction* MDIForm1::Entry(const QString& name) const { return entries_.value(name); }
QAction* MDIForm1::ToolButton(const QString& key) const { return tools_.value(key.toUpper()); }
QMenu* MDIForm1::Menu(const QString& arrayName) const { return menus_.value(arrayName); }

void MDIForm1::setShown(const QString& entry, bool shown) {
  if (QAction* action = Entry(entry)) action->setVisible(shown);
}

void MDIForm1::refreshMenu(const QString& arrayName) {
  for (const MenuItem& item : MenuItemsOf(arrayName)) {
    if (!item.submenu.isEmpty() || item.caption == QLatin1String("-")) continue;
    const QString name = EntryName(item.menu, item.index);
    QAction* action = Entry(name);
    if (!action) continue;
    const auto target = MenuTarget(item.menu, item.index);
    bool enabled = !target || Screens().has(target->screen);
    if (name == QLatin1String("mnuComp(0)")) enabled = enabled && !companyOpen_;
    if (isCompanyEntry(name)) enabled = enabled && companyOpen_;
    action->setEnabled(enabled);
  }
}

void MDIForm1::RefreshEntries() {
  for (auto it = menus_.cbegin(); it != menus_.cend(); ++it) refreshMenu(it.key());
  for (auto it = tools_.cbegin(); it != tools_.cend(); ++it) {
    const auto target = ToolTarget(it.key());
    it.value()->setEnabled(!target || Screens().has(target->screen));
  }
}

void MDIForm1::EnableMenus(bool enabled) {
  setShown("mnurep(22)", false);
  for (const char* top : {"mnuMain(1)", "mnuMain(2)", "mnuMain(3)"})
    if (QAction* menu = Entry(top)) menu->setEnabled(enabled);
  companyOpen_ = enabled;
  toolbar_->setEnabled(enabled);
  RefreshEntries();
  if (gPharma) {
    for (const char* entry : {"mnumas(8)", "mnusale(3)", "mnusale(6)", "mnusale(7)",
                              "mnusale(8)", "mnupur(3)", "mnupur(6)", "mnupur(7)", "mnuvou(8)",
                              "mnuvou(9)", "mnuvou(10)", "mnuvou(11)", "mnuvou(12)"})
      setShown(entry, false);
    setShown("mnurep(22)", true);
  }
  if (Traits().marrot) setShown("mnumisc(14)", true);
}

void MDIForm1::ExciseMenus() {
  bool excise = false;
  if (gDb) excise = CompanyKeysExcise();
  for (const char* entry : {"mnusale(3)", "mnusale(6)", "mnupur(3)", "mnupur(6)", "Mnuop(2)"})
    setShown(entry, excise);
}

void MDIForm1::OpticalMenus() {
  for (const char* entry : {"mnumisc(11)", "mnumisc(12)", "mnuvou(11)", "mnurep(20)"})
    setShown(entry, true);
}

void MDIForm1::LoginMenus() {
  EnableMenus(true);
  if (gOptical) OpticalMenus();
  else setShown("mnurep(21)", true);
  ExciseMenus();
}

void MDIForm1::SetCompanyCaption(const QString& companyText) {
  setWindowTitle(AppTitle() + QString(65, QLatin1Char(' ')) + companyText);
}

void MDIForm1::ShowBack(bool show) {
  picture2_->setVisible(show);
  label1_->setVisible(show);
}

void MDIForm1::SetKeyHintText(const QString& text) { label1_->setText(text); }

void MDIForm1::showActiveKeyHints() {
  const QWidget* active = FramedScreen(workspace_->activeSubWindow());
  const QVariant hints = active ? active->property("KeyHints") : QVariant();
  SetKeyHintText(hints.isValid() ? hints.toString() : QStringLiteral(" "));
}
QString MDIForm1::KeyHintText() const { return label1_->text(); }
void MDIForm1::ShowStatus(const QString&, int) {}
void MDIForm1::SetNoteText(const QString& text) {
  noteScreen_ = FramedScreen(workspace_->activeSubWindow());
  note_->setText(text);
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once: nothing is asked or saved.
  event->accept();
  EndProgram(0);
}
