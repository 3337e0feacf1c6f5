// Screens in the workspace; see screenframe.h.
#include "ui/screenframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <algorithm>
#include <vector>

namespace {

const char* const kBodyName = "ScreenBody";

// The width a tool bar of the screen takes with every button showing (none behind the bar's
// extension arrow), with the margins of the layouts around it.
int toolbarsNeed(const QWidget* screen) {
  int need = 0;
  for (const QToolBar* bar : screen->findChildren<QToolBar*>()) {
    if (!bar->isVisibleTo(screen)) continue;
    int width = bar->sizeHint().width();
    for (const QWidget* w = bar->parentWidget(); w; w = w->parentWidget()) {
      if (const QLayout* around = w->layout()) width += around->contentsMargins().left() + around->contentsMargins().right();
      if (w == screen) break;
    }
    need = std::max(need, width);
  }
  return need;
}

// The least room the screen's controls need at least `width` wide: its layout's, or more
// where it asks for more, its tool bars whole, and the height its wrapped texts take at that
// width. (A layout's height for a width is its preferred height; its least is what counts.)
QSize roomNeeded(const QWidget* screen, int width = 0) {
  QSize need = screen->minimumSizeHint().expandedTo(screen->minimumSize());
  need.setWidth(std::max(need.width(), toolbarsNeed(screen)));
  if (const QLayout* layout = screen->layout(); layout && layout->hasHeightForWidth())
    need.setHeight(std::max(screen->minimumHeight(),
                            layout->totalMinimumHeightForWidth(std::max(width, need.width()))));
  return need;
}

// The least room of roomNeeded at `width`, made wider, as far as `room` allows, when its
// height is more than `room` has: a wrapped text (a party's long address) takes fewer lines on
// a wider screen, so the screen fits the workspace's height without scrolling (or, when no
// width makes it fit, scrolls the least).
QSize roomFitting(const QWidget* screen, int width, QSize room) {
  QSize need = roomNeeded(screen, width);
  if (need.height() <= room.height()) return need;
  constexpr int kStep = 16;
  for (int wider = std::max(width, need.width()) + kStep; wider <= room.width(); wider += kStep) {
    const QSize there = roomNeeded(screen, wider);
    if (there.height() <= room.height()) return {wider, there.height()};
  }
  // No width fits it: the whole width at least leaves the least to scroll, when width helps.
  const QSize widest = roomNeeded(screen, room.width());
  return widest.height() < need.height() ? QSize(room.width(), widest.height()) : need;
}

// The frame's body: the screen, scrolled when the frame is smaller than the screen needs.
// It passes the frame's close on to the screen, keeps the frame's caption the screen's, and
// scrolls the field the keyboard moves to into view. The screen fills the body and is given
// no more height than it needs at least: a scroll area left to size it would give a screen
// with a wrapped text its preferred height, scrolling its lower part out of sight.
class ScreenBody : public QScrollArea {
 public:
  ScreenBody(QWidget* screen, QMdiSubWindow* frame) : frame_(frame) {
    setObjectName(QString::fromLatin1(kBodyName));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the keys belong to the screen's fields
    setWidgetResizable(false);    // placeScreen sizes it
    setWidget(screen);
    screen->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now, 8, 8);
    });
  }

  // Gives the screen the room it needs, as far as the workspace has it, and keeps the frame
  // inside the workspace.
  void fit(QSize body) {
    QMdiArea* workspace = frame_ ? frame_->mdiArea() : nullptr;
    if (!workspace) return;
    const QSize room = workspace->viewport()->size();
    const QSize size = body.grownBy(frame_->contentsMargins()).boundedTo(room);
    frame_->resize(size);
    const QPoint at(std::clamp(frame_->x(), 0, std::max(0, room.width() - size.width())),
                    std::clamp(frame_->y(), 0, std::max(0, room.height() - size.height())));
    frame_->move(at);
  }
  // Grows the frame when the screen needs more than the body shows; it never shrinks.
  void grow(QSize need) {
    const QSize shown = viewport()->size();
    if (need.width() > shown.width() || need.height() > shown.height())
      fit(frame_->size().shrunkBy(frame_->contentsMargins()).expandedTo(need));
  }
  // The most a body can have: the workspace less the frame's own edges and caption.
  QSize bodyRoom() const {
    QMdiArea* workspace = frame_ ? frame_->mdiArea() : nullptr;
    if (!workspace) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return workspace->viewport()->size().shrunkBy(frame_->contentsMargins());
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    placeScreen();
  }
  void closeEvent(QCloseEvent* event) override {
    if (widget() && !widget()->close()) {
      event->ignore();
      return;
    }
    QScrollArea::closeEvent(event);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && frame_) {
      if (event->type() == QEvent::WindowTitleChange) {
        frame_->setWindowTitle(widget()->windowTitle());
      } else if (event->type() == QEvent::LayoutRequest) {
        // A panel the screen opened needs more room.
        grow(roomFitting(widget(), viewport()->width(), bodyRoom()));
        placeScreen();
      }
    }
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  // The screen as wide and as high as the body shows, or as it needs where that is more; a
  // scroll bar the screen's need brings takes its room from the body.
  void placeScreen() {
    QWidget* screen = widget();
    if (!screen) return;
    const QSize room = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize need = roomNeeded(screen, room.width());
    int width = std::max(room.width(), need.width());
    const bool scrollsDown = need.height() > room.height();
    if (scrollsDown) {
      width = std::max(room.width() - bar, need.width());
      need = roomNeeded(screen, width);
    }
    const bool scrollsAcross = width > room.width() - (scrollsDown ? bar : 0);
    const int height = std::max(room.height() - (scrollsAcross ? bar : 0), need.height());
    if (screen->size() != QSize(width, height)) screen->resize(width, height);
  }

  QPointer<QMdiSubWindow> frame_;
};

// The first field of the screen's tab order, for a screen that named none to start in (a
// tab strip's own bar is no field: the first field of its page is).
QWidget* firstField(QWidget* screen) {
  for (QWidget* w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
    if (!screen->isAncestorOf(w) || qobject_cast<QTabBar*>(w)) continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(screen) && !w->focusProxy())
      return w;
  }
  return nullptr;
}

}  // namespace

QMdiSubWindow* FrameScreen(QMdiArea* workspace, QWidget* screen) {
  // A screen that sized itself keeps that size, others take the size their layout asks;
  // either way no control gets less room than it needs.
  QSize body = screen->testAttribute(Qt::WA_Resized) ? screen->size() : screen->sizeHint();
  const QString caption = screen->windowTitle();
  // Taken before the screen moves into its frame, which forgets it.
  QPointer<QWidget> field = screen->focusWidget();  // the field the screen starts in
  auto* frame = new QMdiSubWindow;
  frame->setAttribute(Qt::WA_DeleteOnClose);
  // The frame is no stop of the Tab order: Tab past a screen's last field would give the keys
  // to the frame, which shows nothing of them, and a frame once entered by Tab moves its
  // screen on to the next field whenever it is brought forward again.
  frame->setFocusPolicy(Qt::NoFocus);
  auto* scroller = new ScreenBody(screen, frame);
  frame->setWidget(scroller);
  frame->setWindowTitle(caption);
  frame->setWindowIcon(screen->windowIcon());
  workspace->addSubWindow(frame);
  frame->show();
  screen->show();
  if (!field) field = firstField(screen);
  if (field) field->setFocus();
  // The frame's edges and caption are known once it is shown.
  scroller->fit(body.expandedTo(roomFitting(screen, body.width(), scroller->bodyRoom())));
  if (screen->property("Centred").toBool()) {
    const QSize room = workspace->viewport()->size();
    frame->move(std::max(0, (room.width() - frame->width()) / 2), std::max(0, (room.height() - frame->height()) / 2));
  }
  return frame;
}

QWidget* FramedScreen(const QMdiSubWindow* frame) {
  if (!frame) return nullptr;
  QWidget* held = frame->widget();
  if (auto* body = qobject_cast<QScrollArea*>(held); body && body->objectName() == QLatin1String(kBodyName))
    return body->widget();
  return held;
}

void GrowScreen(QWidget* screen, QSize size) {
  QMdiSubWindow* frame = ScreenFrame(screen);
  auto* body = frame ? dynamic_cast<ScreenBody*>(frame->widget()) : nullptr;
  if (!body) {
    if (!frame) screen->resize(screen->size().expandedTo(size));
    return;
  }
  body->grow(size);
}

void GrowScreenToLayout(QWidget* screen) {
  // A layout keeps its size hint until it is told: the screen's hint would count its controls'
  // sizes of before.
  for (QLayout* layout : screen->findChildren<QLayout*>()) layout->invalidate();
  if (QLayout* layout = screen->layout()) layout->invalidate();
  GrowScreen(screen, screen->sizeHint());
}

QWidget* ScreenHolding(const QWidget* control) {
  for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
      QWidget* screen = FramedScreen(frame);
      return screen && screen->isAncestorOf(control) ? screen : nullptr;
    }
  return nullptr;
}

int ScreenRoomWidth(const QWidget* screen) {
  const QMdiSubWindow* frame = ScreenFrame(screen);
  const auto* body = frame && frame->mdiArea() ? dynamic_cast<const ScreenBody*>(frame->widget()) : nullptr;
  if (!body) return 0;
  const QScrollBar* bar = body->verticalScrollBar();
  return body->bodyRoom().width() - (bar->isVisible() ? bar->width() : 0);
}

QMdiSubWindow* ScreenFrame(const QWidget* screen) {
  for (QWidget* p = screen ? screen->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(p)) return FramedScreen(frame) == screen ? frame : nullptr;
  return nullptr;
}

// --- Access keys ---------------------------------------------------------------------------

namespace {

// The access key a key press stands for: Alt and a letter or digit, no other modifier.
QKeySequence accessKeyOf(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return {};
  const int k = key.key();
  if ((k < Qt::Key_A || k > Qt::Key_Z) && (k < Qt::Key_0 || k > Qt::Key_9)) return {};
  return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(k)));
}

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// A control that shows an access key: a button, a label with its field, a box, or one tab of
// a tab strip (`tab`).
struct KeyTarget {
  QWidget* control = nullptr;
  int tab = -1;
};

// The screen's controls showing `key` as their access key, in the order they were made.
std::vector<KeyTarget> targetsOf(const QWidget* screen, const QKeySequence& key) {
  std::vector<KeyTarget> found;
  auto shows = [&key](const QString& text) { return QKeySequence::mnemonic(text) == key; };
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!usable(w)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (shows(button->text())) found.push_back({w});
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->buddy() && shows(label->text())) found.push_back({w});
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      if (shows(box->title())) found.push_back({w});
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabEnabled(i) && bar->isTabVisible(i) && shows(bar->tabText(i))) found.push_back({w, i});
    }
  }
  return found;
}

// The field a box's access key goes to: the one last used in it, a ticked option, or the
// first field of its tab order.
QWidget* fieldIn(QGroupBox* box) {
  auto takes = [box](QWidget* w) {
    return w && w != box && box->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && usable(w);
  };
  if (takes(box->focusWidget())) return box->focusWidget();
  QWidget* first = nullptr;
  for (QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain()) {
    if (!takes(w)) continue;
    if (auto* option = qobject_cast<QRadioButton*>(w); option && option->isChecked()) return w;
    if (!first) first = w;
  }
  return first;
}

// Where the focus goes when the key only points at a target (several share it), and where it
// is while the target is the one pointed at.
QWidget* focusOf(const KeyTarget& target) {
  if (auto* label = qobject_cast<QLabel*>(target.control)) return label->buddy();
  if (auto* box = qobject_cast<QGroupBox*>(target.control)) return box->isCheckable() ? box : fieldIn(box);
  return target.control;
}

// What a control does for its access key, as the toolkit has it: a button is pressed, a
// label's field or a box's field takes the focus (a box with a tick box is ticked or
// unticked), a tab shows its page.
void answer(const KeyTarget& target) {
  if (auto* bar = qobject_cast<QTabBar*>(target.control)) {
    bar->setCurrentIndex(target.tab);
  } else if (auto* button = qobject_cast<QAbstractButton*>(target.control)) {
    button->animateClick();
  } else if (auto* box = qobject_cast<QGroupBox*>(target.control); box && box->isCheckable()) {
    box->setChecked(!box->isChecked());
    box->setFocus(Qt::ShortcutFocusReason);
  } else if (QWidget* field = focusOf(target)) {
    auto* button = qobject_cast<QAbstractButton*>(field);
    if (button && button->focusPolicy() == Qt::NoFocus) button->animateClick();
    else field->setFocus(Qt::ShortcutFocusReason);
  }
}

// Several controls show the key: the focus moves to the one after the control that has it.
void pointAtNext(const std::vector<KeyTarget>& targets) {
  const QWidget* focus = QApplication::focusWidget();
  size_t next = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    const QWidget* at = focusOf(targets[i]);
    if (at && focus && (at == focus || at->isAncestorOf(focus))) next = (i + 1) % targets.size();
  }
  const KeyTarget& target = targets[next];
  if (auto* bar = qobject_cast<QTabBar*>(target.control)) bar->setCurrentIndex(target.tab);
  else if (QWidget* field = focusOf(target)) field->setFocus(Qt::ShortcutFocusReason);
}

// Sees an Alt+letter before the menu bar's shortcut does (installed on the application): the
// key is claimed for the focused field when the screen around it has a control showing that
// access key, and answered when it arrives there as a key press.
class ScreenAccessKeys : public QObject {
 public:
  explicit ScreenAccessKeys(QMdiArea* workspace) : QObject(workspace), workspace_(workspace) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool claim = event->type() == QEvent::ShortcutOverride;
    if ((!claim && event->type() != QEvent::KeyPress) || watched != QApplication::focusWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence access = accessKeyOf(*key);
    if (access.isEmpty() || QApplication::activePopupWidget()) return false;
    const QWidget* screen = screenWithFocus();
    if (!screen) return false;
    const std::vector<KeyTarget> targets = targetsOf(screen, access);
    if (targets.empty()) return false;
    key->accept();
    if (!claim) {
      if (targets.size() == 1) answer(targets.front());
      else pointAtNext(targets);
    }
    return true;
  }

 private:
  const QWidget* screenWithFocus() const {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame->mdiArea() == workspace_ ? FramedScreen(frame) : nullptr;
    return nullptr;
  }

  QPointer<QMdiArea> workspace_;
};

}  // namespace

void ScreenAccessKeysFirst(QMdiArea* workspace) {
  if (workspace) new ScreenAccessKeys(workspace);  // owned by the workspace
}
