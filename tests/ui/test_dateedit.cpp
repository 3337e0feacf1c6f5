// The date picker refuses a typed date that does not exist instead of quietly shortening it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "testenv.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

namespace {

const QString kRefusal = QStringLiteral(" is not a valid date. Please enter a date that exists.");

// A window with the picker and a box after it, active, the picker not yet entered.
struct Host {
  QWidget window;
  DateEdit* picker;
  QLineEdit* next;
  explicit Host(const QDate& start) {
    auto* layout = new QVBoxLayout(&window);
    picker = new DateEdit(start, &window);
    next = new QLineEdit(&window);
    layout->addWidget(picker);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
  }
};

class DatePicker : public ::testing::Test {
 protected:
  void SetUp() override { testenv::reset(); }
  ScriptedMessages& messages() { return testenv::messages(); }
};

}  // namespace

// Guards: "31/02/2006" typed into a date box left another date in it without a word. A date
// that does not exist is refused with a message as soon as it is complete, the box keeps the
// focus and shows the date it had; dates that exist, leap days included, go through as typed,
// whatever month the box showed before (in February "31" used to end the day after its "3").
TEST_F(DatePicker, TypedDateIsReadAsTyped) {
  const struct {
    const char* typed;
    QDate start;
    QDate expected;    // the box's date afterwards
    QString refused;   // the date named by the message; "" when accepted
  } cases[] = {
      {"31/02/2006", QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("31/02/2006")},
      {"31022006", QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("31/02/2006")},
      {"29/02/2023", QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("29/02/2023")},
      {"31/4/2024", QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("31/04/2024")},
      {"00/03/2024", QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("00/03/2024")},
      {"15/13/2024", QDate(2024, 3, 15), QDate(2024, 3, 15), QStringLiteral("15/13/2024")},
      {"29/02/2024", QDate(2024, 3, 15), QDate(2024, 2, 29), {}},
      {"31/03/2024", QDate(2024, 2, 10), QDate(2024, 3, 31), {}},
      {"31032024", QDate(2024, 2, 10), QDate(2024, 3, 31), {}},
      {"30-04-2024", QDate(2024, 3, 15), QDate(2024, 4, 30), {}},
      {"31.12.2023", QDate(2024, 3, 15), QDate(2023, 12, 31), {}},
      {"5/3/2024", QDate(2024, 2, 10), QDate(2024, 3, 5), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages().clear();
    if (!c.refused.isEmpty()) messages().expect(c.refused + kRefusal);
    Host host(c.start);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.picker->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(host.picker, QString::fromLatin1(c.typed));

    EXPECT_EQ(host.picker->date(), c.expected) << host.picker->text().toStdString();
    EXPECT_EQ(host.picker->text(), c.expected.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(messages().texts(), c.refused.isEmpty() ? QStringList() : QStringList{c.refused + kRefusal});
    EXPECT_TRUE(host.picker->hasFocus());
    if (!c.refused.isEmpty()) continue;
    QTest::keyClick(host.picker, Qt::Key_Tab);
    EXPECT_TRUE(host.next->hasFocus());
  }
}

// Guards: a date left half typed ("31/02" into a box of 2024, the month changed alone to one
// without its day) was shortened quietly when the box was left. It is refused there.
TEST_F(DatePicker, HalfTypedDateIsRefusedWhenTheBoxIsLeft) {
  const struct {
    const char* name;
    QDate start;
    QDateTimeEdit::Section from;
    const char* typed;
    QString refused;
    QDate expected;
  } cases[] = {
      {"day and month", QDate(2024, 3, 15), QDateTimeEdit::DaySection, "31/02", QStringLiteral("31/02/2024"),
       QDate(2024, 3, 15)},
      {"month alone", QDate(2024, 3, 31), QDateTimeEdit::MonthSection, "04", QStringLiteral("31/04/2024"),
       QDate(2024, 3, 31)},
      {"short year", QDate(2024, 3, 15), QDateTimeEdit::YearSection, "24", QStringLiteral("15/03/24"),
       QDate(2024, 3, 15)},
      {"day alone", QDate(2024, 3, 15), QDateTimeEdit::DaySection, "7", {}, QDate(2024, 3, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().clear();
    if (!c.refused.isEmpty()) messages().expect(c.refused + kRefusal);
    Host host(c.start);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.picker->setFocus(Qt::TabFocusReason);
    host.picker->setSelectedSection(c.from);
    QTest::keyClicks(host.picker, QString::fromLatin1(c.typed));
    host.next->setFocus(Qt::MouseFocusReason);  // the user clicks the next box

    EXPECT_EQ(messages().texts(), c.refused.isEmpty() ? QStringList() : QStringList{c.refused + kRefusal});
    EXPECT_EQ(host.picker->hasFocus(), !c.refused.isEmpty());
    EXPECT_EQ(host.picker->date(), c.expected);
  }
}

// Guards: Save pressed on the toolbar with a date that does not exist in the focused box saved
// the shortened date. The save does not run and the box keeps the focus.
TEST_F(DatePicker, SaveFromTheBoxWaitsForADateThatExists) {
  messages().expect(QStringLiteral("31/02/2024 is not a valid date. Please enter a date that exists."));
  Host host(QDate(2024, 3, 15));
  int saves = 0;
  QToolBar* bar = MakeKeyToolbar(&host.window, QStringLiteral("Toolbar1"), {{"Save", "Save"}, {"Exit", "Exit"}},
                                 [&](const QString& key) { saves += key == QLatin1String("Save"); });
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
  host.picker->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(host.picker, QStringLiteral("31/02"));

  ToolbarButton(bar, QStringLiteral("Save"))->trigger();

  EXPECT_EQ(saves, 0);
  EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("31/02/2024") + kRefusal});
  EXPECT_TRUE(host.picker->hasFocus());
  EXPECT_EQ(host.picker->date(), QDate(2024, 3, 15));
  ToolbarButton(bar, QStringLiteral("Save"))->trigger();
  EXPECT_EQ(saves, 1);
}
