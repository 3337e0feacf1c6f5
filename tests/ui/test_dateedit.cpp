// The date picker shows each key as it is typed, and refuses a typed date that does not exist
// instead of quietly shortening it.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "data/globals.h"
#include "testenv.h"
#include "ui/dateedit.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "vouchers/frmjournal.h"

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

// A key of a typed date: a digit or separator as text, '<' for Backspace.
void typeKey(QWidget* box, char key) {
  if (key == '<')
    QTest::keyClick(box, Qt::Key_Backspace);
  else
    QTest::keyClicks(box, QString(QLatin1Char(key)));
}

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

// Guards: the day and month typed stayed unseen. Each write of the typed text moved the cursor
// into another part, and the stock box then read the text back and wrote the old date over it:
// the box kept showing 14/12/2026 while "13" was typed into its day, and a Backspace there
// erased nothing to be seen. Every key shows as typed, and the date typed is taken at the end.
TEST_F(DatePicker, EachKeyShowsAsTyped) {
  const struct {
    const char* name;
    QDateTimeEdit::Section from;
    const char* keys;  // '<' is Backspace
    QStringList shown;  // the box's text after each key
    QDate taken;
  } cases[] = {
      {"digits alone", QDateTimeEdit::DaySection, "13032026",
       {"1/12/2026", "13/12/2026", "13/0/2026", "13/03/2026", "13/03/2", "13/03/20", "13/03/202", "13/03/2026"},
       QDate(2026, 3, 13)},
      {"with separators", QDateTimeEdit::DaySection, "5/3/2024",
       {"5/12/2026", "05/12/2026", "05/3/2026", "05/03/2026", "05/03/2", "05/03/20", "05/03/202", "05/03/2024"},
       QDate(2024, 3, 5)},
      {"a Backspace in the day and in the month", QDateTimeEdit::DaySection, "2<130<112025",
       {"2/12/2026", "/12/2026", "1/12/2026", "13/12/2026", "13/0/2026", "13//2026", "13/1/2026", "13/11/2026",
        "13/11/2", "13/11/20", "13/11/202", "13/11/2025"},
       QDate(2025, 11, 13)},
      {"a Backspace back from the month into the day", QDateTimeEdit::DaySection, "13<203/2026",
       {"1/12/2026", "13/12/2026", "1/12/2026", "12/12/2026", "12/0/2026", "12/03/2026", "12/03/2026", "12/03/2",
        "12/03/20", "12/03/202", "12/03/2026"},
       QDate(2026, 3, 12)},
      {"the month alone", QDateTimeEdit::MonthSection, "7/", {"14/7/2026", "14/07/2026"}, QDate(2026, 7, 14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().clear();
    Host host(QDate(2026, 12, 14));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.picker->setFocus(Qt::TabFocusReason);
    host.picker->setSelectedSection(c.from);
    const QByteArray keys(c.keys);
    ASSERT_EQ(keys.size(), c.shown.size());
    QStringList shown;
    for (const char key : keys) {
      typeKey(host.picker, key);
      shown << host.picker->text();
    }
    EXPECT_EQ(shown, c.shown);
    QTest::keyClick(host.picker, Qt::Key_Tab);  // the user moves on
    EXPECT_EQ(host.picker->date(), c.taken);
    EXPECT_EQ(host.picker->text(), c.taken.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(host.next->hasFocus());
    EXPECT_EQ(messages().texts(), QStringList());
  }
}

namespace {
class EntryScreenDate : public CompanyTest {
 protected:
  void TearDown() override {
    delete screen.data();
    Screens().reset();
    CompanyTest::TearDown();
  }
  QPointer<QWidget> screen;
};
}  // namespace

// Guards the same on a voucher screen: the journal's date box shows the day typed before the
// month is begun, then takes the date typed.
TEST_F(EntryScreenDate, JournalDateShowsTheDayAsTyped) {
  Screens().reset();
  registerJournalScreens();
  gMode = "I";
  gSelVno = 0;
  screen = Screens().show(QStringLiteral("frmJournal"), {{"TYP", "JOUR"}});
  ASSERT_TRUE(screen);
  QApplication::setActiveWindow(screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  auto* date = screen->findChild<DateEdit*>(QStringLiteral("dtpDate"));
  ASSERT_TRUE(date);
  date->setFocus(Qt::TabFocusReason);
  date->setSelectedSection(QDateTimeEdit::DaySection);
  const QString monthAndYear = date->date().toString(QStringLiteral("MM/yyyy"));

  QTest::keyClicks(date, QStringLiteral("0"));
  EXPECT_EQ(date->text(), QStringLiteral("0/") + monthAndYear);
  QTest::keyClicks(date, QStringLiteral("9"));
  EXPECT_EQ(date->text(), QStringLiteral("09/") + monthAndYear);
  QTest::keyClicks(date, QStringLiteral("11"));
  EXPECT_EQ(date->text(), QStringLiteral("09/11/") + date->date().toString(QStringLiteral("yyyy")));
  QTest::keyClicks(date, QStringLiteral("2023"));

  EXPECT_EQ(date->date(), QDate(2023, 11, 9));
  EXPECT_EQ(date->text(), QStringLiteral("09/11/2023"));
  EXPECT_EQ(messages().texts(), QStringList());
}
