// Registry of screens by name; see screenregistry.h.
#include "ui/screenregistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "data/globals.h"
#include "ui/screenframe.h"

void ScreenRegistry::add(const QString& name, Factory factory) {
  factories_.insert(name.toLower(), std::move(factory));
}

bool ScreenRegistry::has(const QString& name) const { return factories_.contains(name.toLower()); }

QStringList ScreenRegistry::names() const { return factories_.keys(); }

QWidget* ScreenRegistry::instance(const QString& name) const {
  return singles_.value(name.toLower()).data();
}

QWidget* ScreenRegistry::show(const QString& name, const QVariantMap& members, bool newInstance) {
  requests_.push_back(Request{name, members, gMode, gSelVno, newInstance});
  const QString key = name.toLower();
  const auto factory = factories_.find(key);
  if (factory == factories_.end()) return nullptr;
  if (!newInstance) {
    // A screen that was closed but is not gone yet counts as closed: a new one is made.
    if (QWidget* open = singles_.value(key); open && !open->isHidden()) {
      if (QMdiSubWindow* sub = ScreenFrame(open); sub && sub->mdiArea()) {
        // Inside the main window the screen's own sub-window comes to the front; the main
        // window keeps its size.
        if (sub->isMinimized()) sub->showNormal();
        sub->mdiArea()->setActiveSubWindow(sub);
        open->window()->activateWindow();
      } else {
        QWidget* window = open->window();
        window->showNormal();
        window->raise();
        window->activateWindow();
      }
      // A screen that serves several openers (a party kind, a party's profile) takes the
      // new opener's members through its slot reopen(QVariantMap).
      if (!members.isEmpty() && open->metaObject()->indexOfMethod("reopen(QVariantMap)") >= 0)
        QMetaObject::invokeMethod(open, "reopen", Q_ARG(QVariantMap, members));
      return open;
    }
  }
  QWidget* screen = (*factory)(members);
  if (!screen) return nullptr;
  if (!newInstance) singles_.insert(key, screen);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  if (host_) {
    host_(screen);
  } else {
    if (!owner_) owner_ = std::make_unique<QWidget>();
    if (!screen->parent()) screen->setParent(owner_.get(), Qt::Window);
    screen->show();
  }
  return screen;
}

void ScreenRegistry::setHost(std::function<void(QWidget*)> host) { host_ = std::move(host); }

void ScreenRegistry::reset() {
  factories_.clear();
  singles_.clear();
  requests_.clear();
  host_ = nullptr;
  owner_.reset();
}

ScreenRegistry& Screens() {
  static ScreenRegistry registry;
  return registry;
}
