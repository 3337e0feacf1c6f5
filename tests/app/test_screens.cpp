// Every screen of the registry closes with the frame the workspace gave it.
#include <QAbstractButton>
#include <QAction>
#include <QToolBar>

#include "everyscreen.h"

namespace {

// The control that ends the screen as its user would: its toolbar's Exit, or its Exit,
// Cancel or Back button.
QObject* ExitControl(QWidget* screen) {
  for (QToolBar* bar : screen->findChildren<QToolBar*>())
    for (QAction* action : bar->actions())
      if (ToolKey(action).compare(QLatin1String("Exit"), Qt::CaseInsensitive) == 0 && action->isEnabled()) return action;
  for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
    const QString text = button->text().remove(u'&').trimmed();
    if (button->isVisible() && button->isEnabled() &&
        QStringList{"Exit", "Cancel", "Back", "BACK"}.contains(text))
      return button;
  }
  return nullptr;
}

// Guards screens that close their own widget and leave an empty frame in the workspace: Esc
// and each screen's exit path must take the frame along; a screen whose exit question is
// answered No must stay whole, and go with its frame once the answer is Yes.
TEST_F(EveryScreenTest, EveryScreenClosesWithItsFrame) {
  startAndLogin();
  enum class Path { Escape, ExitControl, UnsavedEscape };
  for (const Opening& opening : EveryOpening()) {
    for (const Path path : {Path::Escape, Path::ExitControl, Path::UnsavedEscape}) {
      SCOPED_TRACE(Named(opening) + " closed by " +
                   (path == Path::Escape ? "Esc" : path == Path::ExitControl ? "its exit" : "Esc after typing"));
      QPointer<QWidget> screen = openScreen(opening);
      ASSERT_NE(screen, nullptr);
      QPointer<QMdiSubWindow> frame = ScreenFrame(screen);
      messages().clear();
      const auto stillOpen = [&] { return !screen.isNull() && screen->isVisible(); };
      // Esc as a user presses it: a list that dropped down as the screen opened takes the
      // first one.
      const auto escape = [&] {
        for (int presses = 0; presses < 3 && stillOpen(); ++presses) {
          key(Qt::Key_Escape);
          settle();
        }
      };
      if (path == Path::ExitControl) {
        QObject* exit = ExitControl(screen);
        ASSERT_NE(exit, nullptr) << "no exit";
        if (auto* action = qobject_cast<QAction*>(exit)) action->trigger();
        else QTest::mouseClick(static_cast<QAbstractButton*>(exit), Qt::LeftButton);
        settle();
      } else {
        if (path == Path::UnsavedEscape && qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
          type(QStringLiteral("Z"));
          messages().answer(MsgAnswer::No);
          key(Qt::Key_Escape);
          settle();
          if (!messages().shown().empty()) {
            ASSERT_TRUE(stillOpen()) << "gone although the user said No";
            EXPECT_EQ(ScreenFrame(screen), frame.data());
          }
          messages().clear();
          if (screen.isNull()) continue;
          if (QWidget* field = screen->focusWidget()) field->setFocus();
        }
        messages().answer(MsgAnswer::Yes);
        escape();
      }
      EXPECT_FALSE(stillOpen()) << "still open";
      EXPECT_TRUE(frame.isNull() || !frame->isVisible()) << "its frame stays behind";
      for (QMdiSubWindow* sub : window->Workspace()->subWindowList()) EXPECT_NE(FramedScreen(sub), nullptr) << "an empty frame";
      closeEverything();
    }
  }
}

}  // namespace
