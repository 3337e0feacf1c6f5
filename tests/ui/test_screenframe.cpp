// Screens in the workspace's frames: a screen whose wrapped text makes it taller than the
// workspace widens its frame, where the workspace has the room, instead of scrolling.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui/screenframe.h"

namespace {

const QString kLongText = QStringLiteral(
    "Plot 14-B, Mahaveer Warehousing Market, Wadgaon West, Maharashtra Warehousing Main Road, Wagholi, "
    "Opposite the Old Water Tank, Gandhi Nagar, Doddaballapur Taluk, Bengaluru Rural District, Karnataka 560001, "
    "Near the Bus Stand and the Post Office, beside the Cooperative Bank, Second Floor, Block C of the Market Yard");

// A screen of a wrapped text above a block of fixed height, that sized itself narrow.
struct WrappedScreen {
  QWidget* screen = new QWidget;  // owned by its frame once framed
  QLabel* text = new QLabel(screen);
  WrappedScreen() {
    auto* layout = new QVBoxLayout(screen);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* block = new QWidget(screen);
    block->setFixedHeight(150);
    layout->addWidget(block);
    screen->resize(260, 200);
  }
};

// The frame shows the whole screen: no part of it is scrolled out of sight.
bool ShownWhole(const QWidget* screen) { return screen->parentWidget()->rect().contains(screen->geometry()); }

// Guards a screen that scrolled while the workspace had room beside its frame: a text that
// wraps into more lines than the workspace's height holds at the screen's width widens the
// frame (as far as the workspace goes) until it fits, as the screen opens and when the text
// grows later; a text too long for any width takes the workspace's whole width.
TEST(ScreenFrameTest, AWrappedTextWidensTheFrameInsteadOfScrolling) {
  QMdiArea workspace;
  workspace.resize(1000, 280);
  workspace.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&workspace));

  WrappedScreen opened;
  opened.text->setText(kLongText);
  QMdiSubWindow* frame = FrameScreen(&workspace, opened.screen);
  EXPECT_GT(frame->width(), 400);
  EXPECT_LT(frame->width(), workspace.viewport()->width());
  QTRY_VERIFY(ShownWhole(opened.screen));  // the body lays its scroll bars out in a posted step

  WrappedScreen later;
  later.text->setText(QStringLiteral("Ravi Traders"));
  QMdiSubWindow* second = FrameScreen(&workspace, later.screen);
  const int narrow = second->width();
  later.text->setText(kLongText);
  QTRY_VERIFY(second->width() > narrow && ShownWhole(later.screen));

  WrappedScreen endless;
  endless.text->setText(kLongText + kLongText + kLongText + kLongText);
  QMdiSubWindow* third = FrameScreen(&workspace, endless.screen);
  EXPECT_EQ(third->width(), workspace.viewport()->width());
}

}  // namespace
