// The prints of statements of account, driven from the screen: one statement with its opening
// formulas and item lines, every statement of a kind and its alphabetical ranges, and the
// combined ledger of chosen parties; each read back from this workstation's report rows and
// from the printed PDF.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "books/core/ledgerprint.h"
#include "books/frmledger.h"
#include "ledgerfixture.h"
#include "ui/core/reportrows.h"
#include "ui/datacombo.h"

namespace {

const QDate kFrom(2024, 3, 5), kTo(2024, 3, 15);

class LedgerPrint : public LedgerTest {
 protected:
  // This workstation's report rows of one kind (Amount 1: statement rows, 0: item lines) as
  // "column|column|..." texts, in the order written.
  static QStringList Rows(const QString& columns, int amount = 1) {
    QStringList select;
    for (const QString& c : columns.split(',')) {
      const QString column = c.trimmed();
      select << (column.startsWith("day") ? QString("printf('%.2f', %1)").arg(column)
                                          : QString("ifnull(%1, '')").arg(column));
    }
    const Recordset rs = gDb->openrset("select " + select.join(" || '|' || ") +
                                           " from TempRc where partname = 'TESTPC' and amount = ? order by rowid",
                                       {amount});
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) rows << rs.at(r, 0).toString();
    return rows;
  }
  static int Count(const QString& text, const QString& part) { return text.count(part); }
};

// Guards the opening formulas of a statement's print for a debit, a nil and a credit opening:
// "openbal"/"openbal1" carry a debit opening, "openbal2" a credit one with "openbalance" in
// " CR", and without an opening row the zeros and the first line's date.
TEST_F(LedgerPrint, OpeningFormulasBySignOfTheOpening) {
  struct Case {
    const char* what;
    QString accid;
    QStringList formulas;
  };
  const std::vector<Case> cases = {
      {"debit opening", kAnand,
       {"openbaltext='Opening Balance '", "opendate='05/03/2024'", "openbal=1000", "openbal1=1000", "openbal2=0",
        "openbalance='1000.00'"}},
      {"no opening", "RENT",
       {"openbaltext='Opening Balance '", "opendate='08/03/2024'", "openbal=0", "openbal1=0", "openbalance=0"}},
      {"credit opening", kRao,
       {"openbaltext='Opening Balance '", "opendate='05/03/2024'", "openbal=0", "openbal1=0", "openbal2=1500",
        "openbalance='1500.00 CR'"}},
      {"nothing to show", kBose, {"openbaltext='Opening Balance '"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StatementFormulas(ReadStatementHead(c.accid, kFrom, kTo, {})), c.formulas);
  }
}

// Guards the print of one statement: a picked account prints at once through "ledger" with
// its rows as the screen shows them (the opening row included, marks and running balances),
// the address of non-blank lines in every row, and "Detailed Printout" adding a voucher's item
// lines once although the voucher has two statement rows; a credit opening and a statement
// without an opening print their own first rows.
TEST_F(LedgerPrint, OneStatementWithItsRowsAndItemLines) {
  frmledger* screen = open("CL");
  screen->ShowAccount(kAnand);
  screen->findChild<QCheckBox*>("ChkDetails")->setChecked(true);
  QTest::keyClick(screen, Qt::Key_F6);
  const QString s = QString::number(sale);
  EXPECT_EQ(Rows("billdate, particulars, statename, day1, day2, areaname, vno"),
            (QStringList{"2024-03-05|Opening Balance||1000.00|0.00|1000.00|0",
                         "2024-03-05|Rate difference||0.00|40.00|960.00|" + QString::number(sale - 1),
                         "2024-03-10|Bill S-1|S|1000.00|0.00|1960.00|" + s,
                         "2024-03-10|Freight on S-1|S|40.00|0.00|2000.00|" + s,
                         "2024-03-12|Cash received||0.00|2500.00|500.00 CR|" + QString::number(sale + 1),
                         "2024-03-14|Service bill||300.00|0.00|200.00 CR|" + QString::number(sale + 2),
                         "2024-03-15|Refund|P|100.00|0.00|100.00 CR|" + QString::number(sale + 3)}));
  EXPECT_EQ(Rows("vno, particulars", 0),
            (QStringList{s + "|Bolt 10mm  5 *  12.5 =  62.5", s + "|Nut 10mm  10 *  3 =  30"}));
  EXPECT_EQ(gDb->scalar("select count(distinct acname) || acname from TempRc where partname = 'TESTPC'").toString(),
            "112 Mill Road, Camp, Pune");
  const QString printed = Printed("ledger");
  EXPECT_TRUE(printed.contains("Anand & D'Souza Traders")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Statement of Account - Anand Traders"));
  EXPECT_TRUE(printed.contains("From 05/03/2024 To 15/03/2024"));
  EXPECT_TRUE(printed.contains("12 Mill Road, Camp, Pune"));
  EXPECT_EQ(Count(printed, "Bolt 10mm 5 * 12.5 = 62.5"), 1) << printed.toStdString();
  EXPECT_TRUE(printed.contains("100.00 CR"));

  // A credit opening; and without "Detailed Printout" no item line.
  screen->findChild<QCheckBox*>("ChkDetails")->setChecked(false);
  ForgetPrints();
  delete screen;
  screen = open("SP");
  screen->ShowAccount(kRao);
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_EQ(Rows("billdate, particulars, day1, day2, areaname, acname"),
            (QStringList{"2024-03-05|Opening Balance|0.00|1500.00|1500.00 CR|Station Road",
                         "2024-03-11|Bill 9|0.00|2000.00|3500.00 CR|Station Road",
                         "2024-03-13|Paid|3500.00|0.00|0.00|Station Road"}));
  EXPECT_TRUE(Rows("particulars", 0).isEmpty());
  EXPECT_TRUE(Printed("ledger").contains("Statement of Account - Rao Mills"));
}

// Guards Print without a picked account: the print-all dialog's "Selective" prints the account
// on show, "All" every account of the kind with any ledger line (an account whose lines all lie
// before the period as one row with its opening and address; an account without lines not at
// all), each with its opening on every row.
TEST_F(LedgerPrint, EveryStatementOfTheKind) {
  frmledger* screen = open("CL");
  answerPrintAll(0);
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_TRUE(Printed("ledger").contains("Statement of Account - Anand Traders"));
  EXPECT_EQ(Printed("AllLedger"), "");

  answerPrintAll(1);
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_EQ(Rows("acname, billdate, accid, particulars, day1, day2, day3, areaname, address"),
            (QStringList{
                "Anand Traders|2024-03-05|#C1|Rate difference|0.00|40.00|1000.00|960.00|12 Mill Road, Camp, Pune",
                "Anand Traders|2024-03-10|#C1|Bill S-1|1000.00|0.00|1000.00|1960.00|12 Mill Road, Camp, Pune",
                "Anand Traders|2024-03-10|#C1|Freight on S-1|40.00|0.00|1000.00|2000.00|12 Mill Road, Camp, Pune",
                "Anand Traders|2024-03-11|#C1|Nil line|75.00|75.00|1000.00|2000.00|12 Mill Road, Camp, Pune",
                "Anand Traders|2024-03-12|#C1|Cash received|0.00|2500.00|1000.00|500.00 CR|12 Mill Road, Camp, Pune",
                "Anand Traders|2024-03-14|#C1|Service bill|300.00|0.00|1000.00|200.00 CR|12 Mill Road, Camp, Pune",
                "Anand Traders|2024-03-15|#C1|Refund|100.00|0.00|1000.00|100.00 CR|12 Mill Road, Camp, Pune",
                "Zenith Traders|2024-03-13|#C3|Bill S-3|60.00|0.00|0.00|60.00|",
                "D'Souza & Sons|2024-03-05|||0.00|0.00|250.00|250.00|"}));
  const QString printed = Printed("AllLedger");
  for (const char* name : {"Anand Traders", "D'Souza & Sons", "Zenith Traders"})
    EXPECT_TRUE(printed.contains(name)) << name;
  EXPECT_FALSE(printed.contains("Bose Stores"));
  EXPECT_TRUE(printed.contains("From 05/03/2024 To 15/03/2024"));
}

// Guards the alphabetical ranges of the print-all run: "A" to "Z" takes in a name beginning
// with "Z", an empty first box stands for the second, the bounds hold at both ends, and an
// account without lines stays out even inside the range.
TEST_F(LedgerPrint, AlphabeticalRanges) {
  struct Case {
    const char *from, *to;
    QStringList printed;
  };
  const QStringList all{"Anand Traders", "D'Souza & Sons", "Zenith Traders"};
  const std::vector<Case> cases = {
      {"A", "Z", all},
      {"", "D", {"D'Souza & Sons"}},
      {"D", "", {"D'Souza & Sons"}},
      {"B", "D'Souza & Sons", {"D'Souza & Sons"}},
      {"Anand Traders", "Anand Traders", {"Anand Traders"}},
      {"Ananda", "Y", {"D'Souza & Sons"}},
      {"a", "c", {"Anand Traders"}},
  };
  frmledger* screen = open("CL");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    ForgetPrints();
    answerPrintAll(2, c.from, c.to);
    QTest::keyClick(screen, Qt::Key_F6);
    const QString printed = Printed("AllLedger");
    ASSERT_FALSE(printed.isEmpty());
    for (const QString& name : all) EXPECT_EQ(printed.contains(name), c.printed.contains(name)) << name.toStdString();
    EXPECT_FALSE(printed.contains("Bose Stores"));
  }
}

// Guards the branch choice of the print-all run: it limits every account's lines and opening,
// never which accounts are listed.
TEST_F(LedgerPrint, BranchLimitsLinesAndOpeningsNotTheAccounts) {
  gBrCond = "(x)";
  gBrList = "B2;";
  ASSERT_TRUE(FillInOneTransaction(
      [] { FillAllStatements(LedgerKindFor("CL"), kFrom, kTo, BranchFilter(), false); }));
  EXPECT_EQ(Rows("acname, particulars, day1, day2, day3, areaname"),
            (QStringList{"Anand Traders|Rate difference|0.00|40.00|-500.00|540.00 CR",
                         "Anand Traders|Nil line|75.00|75.00|-500.00|540.00 CR",
                         "Anand Traders|Cash received|0.00|2500.00|-500.00|3040.00 CR",
                         "Anand Traders|Refund|100.00|0.00|-500.00|2940.00 CR",
                         "D'Souza & Sons||0.00|0.00|0.00|0.00", "Zenith Traders||0.00|0.00|0.00|0.00"}));
}

// Guards the combined ledger: the ticked parties' lines of the period as one statement in date
// order with the party of each line, one opening of them all and its running balance, titled
// after the first ticked party; nothing ticked prints nothing and says so.
TEST_F(LedgerPrint, CombinedLedgerOfTwoParties) {
  frmledger* screen = open("CL");
  bool answered = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Select  Party");
    auto* list = dialog->findChild<QTreeWidget*>("listview");
    dialog->findChild<QPushButton*>("Command1")->click();  // nothing ticked
    EXPECT_EQ(messages().last(), "Select party to print");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = list->topLevelItem(i);
      if (item->text(1) == kRao || item->text(1) == kAnand) item->setCheckState(0, Qt::Checked);
    }
    dialog->findChild<QPushButton*>("Command1")->click();
    dialog->findChild<QPushButton*>("Command(0)")->click();
    answered = true;
  });
  screen->findChild<QCheckBox*>("Check1")->click();
  ASSERT_TRUE(answered);
  EXPECT_EQ(Rows("acname, billdate, accid, particulars, day1, day2, day3, areaname"),
            (QStringList{"Anand Traders and All|2024-03-05|#C1|Rate difference|0.00|40.00|-500.00|540.00 CR",
                         "Anand Traders and All|2024-03-10|#C1|Bill S-1|1000.00|0.00|-500.00|460.00",
                         "Anand Traders and All|2024-03-10|#C1|Freight on S-1|40.00|0.00|-500.00|500.00",
                         "Anand Traders and All|2024-03-11|#C1|Nil line|75.00|75.00|-500.00|500.00",
                         "Anand Traders and All|2024-03-11|#S1|Bill 9|0.00|2000.00|-500.00|1500.00 CR",
                         "Anand Traders and All|2024-03-12|#C1|Cash received|0.00|2500.00|-500.00|4000.00 CR",
                         "Anand Traders and All|2024-03-13|#S1|Paid|3500.00|0.00|-500.00|500.00 CR",
                         "Anand Traders and All|2024-03-14|#C1|Service bill|300.00|0.00|-500.00|200.00 CR",
                         "Anand Traders and All|2024-03-15|#C1|Refund|100.00|0.00|-500.00|100.00 CR"}));
  const QString printed = Printed("AllLedger");
  EXPECT_EQ(Count(printed, "Anand Traders and All"), 1) << printed.toStdString();
  EXPECT_TRUE(printed.contains("500.00 CR"));

  // A period without lines: one row carrying the opening.
  ASSERT_TRUE(FillInOneTransaction([] {
    FillCombinedLedger(CombineParties({{kAnand, "Anand Traders"}, {kRao, "Rao Mills"}}), QDate(2024, 4, 1),
                       QDate(2024, 4, 30), {});
  }));
  EXPECT_EQ(Rows("acname, billdate, accid, day3, areaname"),
            (QStringList{"Anand Traders and All|2024-04-01||899.00|899.00"}));
}

}  // namespace
