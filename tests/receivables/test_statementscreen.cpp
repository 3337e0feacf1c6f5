// The receivable and payable statement and the age analysis driven as a user drives them: the
// party list, the labels, the options, the prints of one party and of many through the print-
// all dialog, read back from the report rows and the printed PDF.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "data/vouchers.h"
#include "receivables/frmrecagenew.h"
#include "receivables/frmreceivablenew.h"
#include "receivablesfixture.h"
#include "showntext.h"
#include "ui/core/reportrows.h"

namespace {

class StatementScreen : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    testenv::setToday(asOn);
    Account("#C1", "Anand Traders", "BA025");
    Account("#C2", "D'Souza & Sons", "BA025");
    Account("#S1", "Rao Mills", "BL023");
    gDb->exsql("update accmst set adr1 = 'Mill Road', tlno = '2345' where accid = '#C1'");
    const long long s1 = Bill("#C1", "S1", {2024, 1, 5}, 1200, false, {2024, 2, 5});
    Bill("#C1", "S2", {2024, 3, 15}, 300, false, {2024, 4, 15});
    Money("#C1", {2024, 2, 1}, 500, {{s1, 300}});  // 200 on account
    Bill("#C2", "D1", {2024, 2, 20}, 450);
    Bill("#S1", "P1", {2024, 2, 1}, 1200, true);
    Money("#S1", {2024, 2, 10}, 200, {}, true);
  }
  template <class Screen>
  static Screen* open(const char* vtyp) {
    auto* screen = new Screen({{"Vtyp", vtyp}});
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  static QString text(QWidget* screen, const char* label) { return screen->findChild<QLabel*>(label)->text(); }
  static void press(ReportScreen* screen, const char* tool) { screen->tool(tool)->trigger(); }
};

// Guards the statement of one party: its open bills with what was received, the labels with
// the unadjusted receipt, Previous and Next through the customers, and a name with "&" shown
// literally.
TEST_F(StatementScreen, ShowsEachPartysOpenBillsAndLabels) {
  auto* screen = open<frmReceivablenew>("AR");
  EXPECT_EQ(screen->windowTitle(), "Receivable Statement");
  EXPECT_EQ(text(screen, "lblcap"), "Anand Traders");
  EXPECT_EQ(Headings(*screen->grid()), (QStringList{"Invoice #", "Invoice Date", "Amount", "Received", "Balance"}));
  EXPECT_EQ(Column(*screen->grid(), 2), (QStringList{"S1", "S2"}));
  EXPECT_EQ(Column(*screen->grid(), 6), (QStringList{"900.00", "300.00"}));
  EXPECT_EQ(text(screen, "lblUnadj"), "Unadjusted Receipt:200.00  ");
  EXPECT_EQ(text(screen, "lblBal"), "Current Balance:      1000.00  ");
  EXPECT_FALSE(screen->tool("PREVIOUS")->isEnabled());
  press(screen, "NEXT");
  EXPECT_EQ(text(screen, "lblcap"), "Cash Sales");  // every account of the group
  EXPECT_FALSE(screen->grid()->gridShown());
  press(screen, "NEXT");
  EXPECT_EQ(testenv::ShownText(screen->findChild<QLabel*>("lblcap")), "D'Souza & Sons");
  EXPECT_EQ(text(screen, "lblBal"), "Current Balance    :450.00  ");
  EXPECT_FALSE(screen->findChild<QLabel*>("lblUnadj")->isVisibleTo(screen));
  EXPECT_FALSE(screen->tool("NEXT")->isEnabled());
  press(screen, "PREVIOUS");
  press(screen, "PREVIOUS");
  EXPECT_EQ(text(screen, "lblcap"), "Anand Traders");
  // "Only Due Invoices" leaves out the bill due after the as-on date.
  screen->findChild<QCheckBox*>("chkDue")->click();
  EXPECT_EQ(Column(*screen->grid(), 2), (QStringList{"S1"}));
}

// Guards the second opening from the other menu: the open screen rebuilds its captions, options,
// columns and list for suppliers, and its print-all dialog lists suppliers.
TEST_F(StatementScreen, OpeningFromTheOtherMenuRebuildsTheScreen) {
  auto* screen = open<frmReceivablenew>("AR");
  screen->reopen({{"Vtyp", "AP"}});
  EXPECT_EQ(screen->windowTitle(), "Payable Statement");
  EXPECT_EQ(text(screen, "lblParty"), "Supplier Name");
  EXPECT_FALSE(screen->findChild<QGroupBox*>("fraOptions")->isVisibleTo(screen));
  EXPECT_EQ(text(screen, "lblcap"), "Cash Purchase");
  press(screen, "NEXT");
  EXPECT_EQ(text(screen, "lblcap"), "Rao Mills");
  EXPECT_EQ(Headings(*screen->grid()), (QStringList{"Invoice #", "Invoice Date", "Amount", "Paid", "Balance"}));
  EXPECT_EQ(text(screen, "lblUnadj"), "Unadjusted Payment:200.00  ");
  EXPECT_EQ(text(screen, "lblBal"), "Current Balance:      1000.00Cr ");
  QString caption;
  QStringList listed;
  answerPrintAll(1, "A", "Z", &caption, &listed);
  press(screen, "PRINT");
  EXPECT_EQ(caption, "Payable Statement ");
  EXPECT_TRUE(listed.contains("Rao Mills"));
  EXPECT_FALSE(listed.contains("Anand Traders"));
  EXPECT_TRUE(Printed("AllReceiveable").contains("Rao Mills"));
}

// Guards the one-party print: the statement's rows with the "Receipt" row of the unadjusted
// amount, and its formulas; then a reminder letter with the chosen header and footer and the
// party's address, after which "Reminder Letter" is unticked and the next statement carries
// nothing of the letter.
TEST_F(StatementScreen, StatementAndLetterOfOneParty) {
  for (auto [subtype, text] : {std::pair{0, "Kindly clear the dues."}, std::pair{1, "Ignore if paid."},
                               std::pair{2, "Second reminder."}})
    gDb->exsql("insert into reminder (type, subtype, srno, particulars) values ('PREM', ?, 1, ?)", {subtype, text});
  auto* screen = open<frmReceivablenew>("AR");
  answerPrintAll(0);
  QTest::keyClick(screen, Qt::Key_F3);
  EXPECT_EQ(Rows("TempRc", "billno, billdate, amount, received, balance"),
            (QStringList{"S1|2024-01-05|1200.0|300.0|900.0", "S2|2024-03-15|300.0|0.0|300.0",
                         "Receipt|2024-03-15|0.0|200.0|-200.0"}));
  QString printed = Printed("RECstatement");
  for (const char* part : {"Receivable Statement", "Anand Traders Phone# 2345", "Received", "S1 05/01/2024 1200.00 300.00 900.00",
                           "Receipt 15/03/2024 200.00 -200.00", "Total 1500.00 500.00 1000.00"})
    EXPECT_TRUE(printed.contains(part)) << part << "\n" << printed.toStdString();

  screen->findChild<QCheckBox*>("chkReminder")->click();
  auto* type = screen->findChild<QComboBox*>("cboReminder");
  ASSERT_TRUE(type->isVisibleTo(screen));
  type->setCurrentIndex(0);
  emit type->activated(0);
  EXPECT_EQ(screen->statementTemplate(), "payremind.rpt");
  answerPrintAll(0);
  press(screen, "PRINT");
  printed = Printed("payremind");
  for (const char* part : {"Kindly clear the dues.", "Ignore if paid.", "Anand Traders", "Mill Road", "2345", "14 Mill Road"})
    EXPECT_TRUE(printed.contains(part)) << part << "\n" << printed.toStdString();
  EXPECT_FALSE(printed.contains("Second reminder."));
  EXPECT_FALSE(screen->findChild<QCheckBox*>("chkReminder")->isChecked());

  ForgetPrints();
  answerPrintAll(0);
  press(screen, "PRINT");
  printed = Printed("RECstatement");
  EXPECT_FALSE(printed.isEmpty());
  EXPECT_FALSE(printed.contains("Kindly clear the dues."));

  // The interest letter counts from the due dates and stays chosen.
  screen->findChild<QCheckBox*>("chkReminder")->click();
  screen->findChild<QCheckBox*>("chkInterest")->click();
  answerPrintAll(0);
  press(screen, "PRINT");
  EXPECT_FALSE(Printed("PayremindIntr").isEmpty());
  EXPECT_EQ(Rows("TempRc", "billno, trndate"), (QStringList{"S1|2024-02-05", "Receipt|"}));
  EXPECT_TRUE(screen->findChild<QCheckBox*>("chkReminder")->isChecked());
}

// Guards the interest letters: each bill prints the days since its due date beside the due
// date, counted to the computer's date in the one-party letter as in the letters of many
// parties, even when the as-on date is earlier.
TEST_F(StatementScreen, InterestLettersPrintTheDaysSinceTheDueDate) {
  auto* screen = open<frmReceivablenew>("AR");
  screen->findChild<QCheckBox*>("chkReminder")->click();
  screen->findChild<QCheckBox*>("chkInterest")->click();
  gToDate = QDate(2024, 3, 10);
  answerPrintAll(0);
  press(screen, "PRINT");
  QString printed = Printed("PayremindIntr");
  for (const char* part : {"Invoice # Due Date Days Amount Received Balance", "S1 05/02/2024 39 1200.00 300.00 900.00",
                           "Receipt 200.00 -200.00"})
    EXPECT_TRUE(printed.contains(part)) << part << "\n" << printed.toStdString();

  answerPrintAll(1);
  press(screen, "PRINT");
  printed = Printed("AllpayremindIntr");
  for (const char* part : {"Invoice # Due Date Days Amount Received Balance", "S1 05/02/2024 39 1200.00 300.00 900.00",
                           "D1 20/02/2024 24 450.00 450.00"})
    EXPECT_TRUE(printed.contains(part)) << part << "\n" << printed.toStdString();
}

// Guards the plain letter of edition HOLBRIN (its own template, the address as one line, no
// header or footer texts) and a name with an apostrophe printed without it.
TEST_F(StatementScreen, HolbrinLetterAndApostropheNames) {
  gDb->exsql("insert into reminder (type, subtype, srno, particulars) values ('PREM', 0, 1, 'Kindly clear the dues.')");
  gEdition = "HOLBRIN";
  auto* screen = open<frmReceivablenew>("AR");
  press(screen, "NEXT");
  press(screen, "NEXT");
  ASSERT_EQ(screen->partyName(), "D'Souza & Sons");
  answerPrintAll(0);
  press(screen, "PRINT");
  EXPECT_TRUE(Printed("RECstatement").contains("DSouza & Sons Phone#"));
  screen->findChild<QCheckBox*>("chkReminder")->click();
  auto* type = screen->findChild<QComboBox*>("cboReminder");
  type->setCurrentIndex(0);
  emit type->activated(0);
  answerPrintAll(0);
  press(screen, "PRINT");
  const QString printed = Printed("payremindHOLBRIN");
  EXPECT_TRUE(printed.contains("14 Mill Road Camp Pune 411001")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("DSouza & Sons"));
  EXPECT_FALSE(printed.contains("Kindly clear the dues."));
}

// Guards the many-parties statement and letters from the print-all dialog: the range by first
// letter, and one letter per party with its address.
TEST_F(StatementScreen, StatementsAndLettersOfManyParties) {
  auto* screen = open<frmReceivablenew>("AR");
  answerPrintAll(2, "B", "E");
  press(screen, "PRINT");
  QString printed = Printed("AllReceiveable");
  EXPECT_TRUE(printed.contains("DSouza & Sons")) << printed.toStdString();
  EXPECT_FALSE(printed.contains("Anand Traders"));
  ForgetPrints();
  screen->findChild<QCheckBox*>("chkReminder")->click();
  answerPrintAll(1);
  press(screen, "PRINT");
  printed = Printed("Allpayremind");
  for (const char* part : {"Anand Traders", "Mill Road", "DSouza & Sons", "S1", "D1"})
    EXPECT_TRUE(printed.contains(part)) << part << "\n" << printed.toStdString();
}

// Guards the age analysis of one party: the bucket captions of the periods keyed, each balance
// in its column, a bill of the day green in none, and its print.
TEST_F(StatementScreen, AgeAnalysisOfOneParty) {
  auto* screen = open<frmrecAgeNew>("AR");
  EXPECT_EQ(screen->windowTitle(), "Age Analysis As On 15/03/2024");
  ReportView& grid = *screen->grid();
  EXPECT_EQ(Headings(grid), (QStringList{"Invoice#", "Invoice Date", "Balance", " 1 - 30", " 31 - 60", " 61 - 90",
                                         " 91 - 120", " Or More "}));
  EXPECT_EQ(Column(grid, 1), (QStringList{"S1", "S2"}));
  EXPECT_EQ(Column(grid, 6), (QStringList{"900.00", "0.00"}));  // 70 days old
  EXPECT_EQ(grid.CellForeColor(2, 1), QColor(Qt::white));
  EXPECT_NE(grid.CellForeColor(1, 1), QColor(Qt::white));
  const char* tens[] = {"10", "20", "30", "40"};
  for (int i = 0; i < 4; ++i) screen->findChild<QLineEdit*>(QString("P%1").arg(i + 1))->setText(tens[i]);
  screen->findChild<QPushButton*>("cmdOK")->click();
  EXPECT_EQ(Headings(grid).mid(3), (QStringList{" 1 - 10", " 11 - 20", " 21 - 30", " 31 - 40", " Or More "}));
  EXPECT_EQ(Column(grid, 8), (QStringList{"900.00", "0.00"}));
  answerPrintAll(0);
  QTest::keyClick(screen, Qt::Key_F3);
  const QString printed = Printed("RecAge");
  for (const char* part : {"Anand Traders Phone# : 2345", " 1 - 10", "Or More", "S1 05/01/2024 900.00"})
    EXPECT_TRUE(printed.contains(part)) << part << "\n" << printed.toStdString();
  answerPrintAll(1);
  QTest::keyClick(screen, Qt::Key_F3);
  EXPECT_TRUE(Printed("AllRecAge").contains("DSouza & Sons"));
}

// Guards the working rows of the age analysis: an entry screen's unsaved lines on the same
// workstation survive the analysis and its closing.
TEST_F(StatementScreen, EntryLinesSurviveTheAgeAnalysis) {
  long long entry = 0;
  TempRows(entry, {"tempProd"});
  gDb->exsql("insert into tempProd (trnno, partname, srno, prodid, qty) values (?, 'TESTPC', 1, 'P1', 5)", {entry});
  auto* screen = open<frmrecAgeNew>("AR");
  screen->findChild<QPushButton*>("cmdOK")->click();
  delete screen;
  EXPECT_EQ(gDb->scalar("select count(*) from tempProd where partname = 'TESTPC'").toInt(), 1);
  EXPECT_EQ(gDb->scalar("select qty from tempProd where trnno = ?", {entry}).toInt(), 5);
}

}  // namespace
