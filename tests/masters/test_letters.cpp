// Letter and document texts: the fields of each kind, line numbering and the field's save.
#include <QLabel>
#include <QTest>
#include <memory>

#include "masters/frmletters.h"
#include "screentest.h"
#include "testenv.h"

namespace {

// Removing a line numbers the rest 1, 2, 3 ... in their order.
TEST(LetterLines, RemoveRenumbers) {
  std::vector<LetterLine> lines{{1, "one"}, {2, "two"}, {3, "three"}};
  RemoveLetterLine(lines, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].no, 1);
  EXPECT_EQ(lines[1].no, 2);
  EXPECT_EQ(lines[1].text, "three");
  RemoveLetterLine(lines, 5);  // no such line: nothing changes
  EXPECT_EQ(lines.size(), 2u);
}

// Each kind's caption and fields; an unknown kind has neither.
TEST(LetterLines, KindsAndFields) {
  const LetterKind reminder = LetterKindFor("PREM");
  EXPECT_EQ(reminder.caption, "Payment Reminder Language");
  EXPECT_EQ(reminder.fields.value(3), "Footer (Reminder Two)");
  EXPECT_EQ(reminder.fields.size(), 6);
  EXPECT_EQ(LetterKindFor("QUOT").fields.size(), 11);
  EXPECT_EQ(LetterKindFor("QUOT").fields.last(), "Footer");
  EXPECT_EQ(LetterKindFor("INVC").fields.size(), 10);
  EXPECT_EQ(LetterKindFor("SORD").fields.size(), 9);
  EXPECT_EQ(LetterKindFor("QTLT").fields, (QStringList{"Subject", "Matter"}));
  EXPECT_TRUE(LetterKindFor("XXXX").fields.isEmpty());
  EXPECT_TRUE(LetterKindFor("XXXX").caption.isEmpty());
}

class LetterScreenTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    screen = std::make_unique<LetterTextsScreen>("PREM");
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  void addLine(const QString& text) {
    Type(screen.get(), "Text(0)", text);
    QTest::keyClick(Ctl(screen.get(), "Text(0)"), Qt::Key_Return);
    QTest::keyClick(Ctl(screen.get(), "cmdCmp(0)"), Qt::Key_Return);
  }
  QStringList stored(int subtype) {
    QStringList rows;
    Recordset rs = gDb->openrset("select srno, Particulars from reminder where type = 'PREM' and subtype = ? order by srno",
                                 {subtype});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) rows << rs.text("srno") + ":" + rs.text("Particulars");
    return rows;
  }
  QLabel* lineNo() { return Ctl<QLabel>(screen.get(), "Label(1)"); }
  QComboBox* fields() { return Ctl<QComboBox>(screen.get(), "Combo"); }
  std::unique_ptr<LetterTextsScreen> screen;
};

// Three lines, the second removed, are stored as lines 1 and 2 of the chosen field.
TEST_F(LetterScreenTest, LinesRenumberedAndStoredUnderTheField) {
  EXPECT_EQ(screen->windowTitle(), "Payment Reminder Language");
  Choose(fields(), "Footer (Reminder Two)");
  EXPECT_EQ(lineNo()->text(), "1");
  addLine("Dear Sir,");
  addLine("Our bill is overdue.");
  addLine("  Kindly pay at the earliest.  ");
  EXPECT_EQ(lineNo()->text(), "4");
  EXPECT_FALSE(fields()->isEnabled());
  PickRow(Ctl<QTableWidget>(screen.get(), "DBGrid"), 1);
  EXPECT_EQ(lineNo()->text(), "2");
  screen->removePicked();
  EXPECT_EQ(lineNo()->text(), "3");
  QTest::keyClick(Ctl(screen.get(), "Text(0)"), Qt::Key_F5);
  EXPECT_EQ(stored(3), (QStringList{"1:Dear Sir,", "2:Kindly pay at the earliest."}));
  EXPECT_TRUE(fields()->isEnabled());
  EXPECT_EQ(fields()->currentIndex(), -1);
  EXPECT_EQ(lineNo()->text(), "");
}

// A picked line is changed in place under its number; long lines are cut to 120.
TEST_F(LetterScreenTest, PickedLineUpdatedInPlace) {
  gDb->exsql("insert into reminder (type, subtype, srno, Particulars) values ('PREM', 0, 1, 'Dear Sir,'), "
             "('PREM', 0, 2, 'Please pay.')");
  Choose(fields(), "Header (Reminder One)");
  EXPECT_EQ(lineNo()->text(), "3");
  PickRow(Ctl<QTableWidget>(screen.get(), "DBGrid"), 0);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(0)")->text(), "Dear Sir,");
  addLine(QString(130, 'x'));
  screen->save();
  EXPECT_EQ(stored(0), (QStringList{"1:" + QString(120, 'x'), "2:Please pay."}));
}

// Saving an untouched empty field is refused; removing all lines and saving deletes them.
TEST_F(LetterScreenTest, EmptyFieldSaves) {
  gDb->exsql("insert into reminder (type, subtype, srno, Particulars) values ('PREM', 5, 1, 'Thanking you')");
  Choose(fields(), "Header (Reminder Three)");
  screen->save();
  EXPECT_EQ(messages().last(), "Enter Valid Data");
  Choose(fields(), "Footer (Reminder Three)");
  PickRow(Ctl<QTableWidget>(screen.get(), "DBGrid"), 0);
  screen->removePicked();
  EXPECT_TRUE(fields()->isEnabled());
  screen->save();
  EXPECT_TRUE(stored(5).isEmpty());
}

// The add button's checks, and a rolled-back save keeping the field and its lines.
TEST_F(LetterScreenTest, ChecksAndFailedSave) {
  addLine("No field yet");
  EXPECT_EQ(messages().last(), "Select Field ");
  Choose(fields(), "Header (Reminder Two)");
  addLine("   ");
  EXPECT_EQ(messages().last(), " Enter Vaild Data");
  addLine("Second reminder");
  BreakWrites("reminder");
  screen->save();
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(fields()->currentText(), "Header (Reminder Two)");
  ASSERT_EQ(screen->buffer().size(), 1u);
  EXPECT_TRUE(stored(2).isEmpty());
  gDb->exsql("drop trigger break_reminder_insert");
  screen->save();
  EXPECT_EQ(stored(2), QStringList{"1:Second reminder"});
}

}  // namespace
