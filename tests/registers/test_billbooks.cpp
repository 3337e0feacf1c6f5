// The sales book and the purchase, credit and debit books on a small company: the bills each
// lists and their figures, every "Option" filter, the branch, an empty period, the prints, and
// the BRISEL sales book.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "registers/billbookscreen.h"
#include "salebills.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

const QDate k1Mar(2024, 3, 1), k8Mar(2024, 3, 8), k10Mar(2024, 3, 10), k11Mar(2024, 3, 11), k12Mar(2024, 3, 12);

class BillBooks : public SaleBillsTest {
 protected:
  void SetUp() override {
    SaleBillsTest::SetUp();
    TaxAccount("P12", "Purchase VAT 12.5%", "TE02", "VAT", 12.5);
    BillBy("E1", "SALE", "S-0", k1Mar, "#C1", "V04", 70, 2.8);  // before the period
    BillBy("E1", "SALE", "S-1", k8Mar, "#C1", "V04", 1000, 40);
    BillBy("E2", "SALE", "S-2", k10Mar, "CSALES", "V12", 200, 25, 5);
    BillBy("E1", "SALEWI", "S-3", k10Mar, "#C2", "V12", 500, 62.5);
    BillBy("E2", "SALE", "S-4", k12Mar, "#C1", "V12", 300, 37.5, 0, "B2");
    Bill("PURC", "P-1", k10Mar, "#S1", "P04", 900, 36);
    Bill("PURCWI", "P-2", k11Mar, "CPURC", "P04", 100, 4);
    Bill("PURC", "P-3", k12Mar, "#S2", "P12", 400, 50, -2);
    Bill("CREDIT", "CN-1", k10Mar, "#C1", "V04", 50, 2);
    Bill("CREDITWI", "CN-2", k11Mar, "#C2", "V12", 80, 10);
    Bill("DEBIT", "DN-1", k11Mar, "#S1", "P04", 20, 0.8);
    Bill("DEBITWI", "DN-2", k12Mar, "#S2", "P12", 40, 5);
  }
  static void Option(BillBookScreen& book, BookFilter filter) {
    QAction* entry = book.toolEntry("OPTION", BookFilterKey(filter));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
  }
  static QStringList Bills(const BillBookScreen& book) {
    return book.grid()->gridShown() ? Column(*book.grid(), kBookBillNo) : QStringList{};
  }
};

// Guards the sales book's rows: one per bill of the period in date and bill-number order,
// "SALEWI" bills too, other charges as bill amount less amount and tax (0.00 when they match),
// each figure column totalled, and the caption with the period.
TEST_F(BillBooks, SalesBookListsEveryBillOnce) {
  frmsalebook book;
  EXPECT_EQ(book.windowTitle(), "Sales Book 05/03/2024 To 15/03/2024");
  EXPECT_EQ(book.title(), " Total Sales");
  EXPECT_EQ(Headings(*book.grid()),
            (QStringList{"Date", "Bill No", "Party Name", "Amount", "Tax", "Others", "Bill Amount"}));
  EXPECT_EQ(Bills(book), (QStringList{"S-1", "S-2", "S-3", "S-4"}));
  EXPECT_EQ(Column(*book.grid(), kBookOthers), (QStringList{"0.00", "5.00", "0.00", "0.00"}));
  EXPECT_EQ(Column(*book.grid(), kBookDate).first(), "08/03/2024");
  EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(kBookAmount), 2000);
  EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(kBookTax), 165);
  EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(kBookBillAmount), 2170);
}

// Guards each filter of the sales book: cash bills are those of party CSALES, credit bills the
// others, and the account, party and sales-person entries list nothing new until a line is
// picked; "Total Sales" then drops the filter and empties the list.
TEST_F(BillBooks, SalesBookFilters) {
  struct Case {
    BookFilter filter;
    const char* title;
    const char* choice;
    QStringList bills;
  };
  const Case cases[] = {
      {BookFilter::Cash, "Cash Sales", "", {"S-2"}},
      {BookFilter::Credit, "Credit Sales", "", {"S-1", "S-3", "S-4"}},
      {BookFilter::TaxWise, "Taxwise Sales", "V12", {"S-2", "S-3", "S-4"}},
      {BookFilter::Party, "Selective Party Sales", "#C1", {"S-1", "S-4"}},
      {BookFilter::Salesman, "Selective Salesman", "E1", {"S-1", "S-3"}},
      {BookFilter::Total, "Total Sales", "", {"S-1", "S-2", "S-3", "S-4"}},
  };
  frmsalebook book;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const QStringList before = Bills(book);
    Option(book, c.filter);
    EXPECT_EQ(book.title(), c.title);
    EXPECT_EQ(book.filterList()->isEnabled(), BookFilterNeedsChoice(c.filter));
    if (*c.choice) {
      EXPECT_EQ(Bills(book), before);  // no choice yet: only the title changed
      book.filterList()->setBoundText(c.choice);
    }
    EXPECT_EQ(Bills(book), c.bills);
  }
  EXPECT_TRUE(book.filterList()->currentText().isEmpty());
  // The branch narrows a filtered book too.
  gBrList = "B2;";
  gBrCond = "(masvoucher.brid = 'B2')";
  Option(book, BookFilter::Credit);
  EXPECT_EQ(Bills(book), (QStringList{"S-4"}));
  Option(book, BookFilter::Cash);
  EXPECT_FALSE(book.grid()->gridShown());  // a period without bills hides the grid
  gBrList.clear();
  gBrCond.clear();
}

// Guards the purchase screen's three books: purchases ("PURC" and "PURCWI") with the cash
// party CPURC and the supplier lists, and the credit and debit books, which take both kinds of
// their notes and offer no filters.
TEST_F(BillBooks, PurchaseCreditAndDebitBooks) {
  frmpurchasebook book("PURC");
  EXPECT_EQ(book.windowTitle(), "Purchase Book 05/03/2024 To 15/03/2024");
  EXPECT_EQ(Headings(*book.grid()),
            (QStringList{"Date", "Bill No", "Party Name", "Purchase", "Tax", "O charges", "Amount"}));
  EXPECT_EQ(Bills(book), (QStringList{"P-1", "P-2", "P-3"}));
  EXPECT_EQ(Column(*book.grid(), kBookOthers).last(), "-2.00");
  struct Case {
    BookFilter filter;
    const char* choice;
    QStringList bills;
  };
  for (const Case& c : {Case{BookFilter::Cash, "", {"P-2"}}, Case{BookFilter::Credit, "", {"P-1", "P-3"}},
                        Case{BookFilter::TaxWise, "P12", {"P-3"}}, Case{BookFilter::Party, "#S1", {"P-1"}}}) {
    Option(book, c.filter);
    if (*c.choice) book.filterList()->setBoundText(c.choice);
    EXPECT_EQ(Bills(book), c.bills) << c.choice;
  }
  EXPECT_EQ(book.toolEntry("OPTION", BookFilterKey(BookFilter::Salesman)), nullptr);
  EXPECT_GE(book.filterList()->findText("Kiran Metals"), 0);
  EXPECT_LT(book.filterList()->findText("Anand Traders"), 0);

  book.reopen({{"Vtype", "CREDIT"}});
  EXPECT_EQ(book.windowTitle(), "Credit Book 05/03/2024 To 15/03/2024");
  EXPECT_EQ(book.title(), " Total Credit");
  EXPECT_FALSE(book.tool("OPTION")->isVisible());
  EXPECT_EQ(Bills(book), (QStringList{"CN-1", "CN-2"}));
  book.reopen({{"Vtype", "DEBIT"}});
  EXPECT_EQ(book.title(), " Total Debit");
  EXPECT_EQ(Bills(book), (QStringList{"DN-1", "DN-2"}));
}

// Guards the prints: the sales book's rows with the title and the list's choice as caption and
// the totals; the purchase book's bill amounts; the rows are this workstation's only.
TEST_F(BillBooks, PrintsTheBooks) {
  frmsalebook sales;
  Option(sales, BookFilter::Party);
  sales.filterList()->setBoundText("#C1");
  QTest::keyClick(&sales, Qt::Key_F3);
  const QString printed = Printed("salebook");
  for (const char* expected : {"Anand & D'Souza Traders", "Selective Party Sales : Anand Traders",
                               "05/03/2024 To 15/03/2024", "08/03/2024 S-1 Anand Traders 1000.00 40.00 0.00 1040.00",
                               "12/03/2024 S-4 Anand Traders 300.00 37.50 0.00 337.50",
                               "Total 1300.00 77.50 0.00 1377.50"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();

  frmpurchasebook purchases("PURC");
  purchases.mailBox()->setText("accounts@example.com");
  purchases.tool("MAIL")->trigger();
  const QString bought = Printed("PurchaseBook");
  for (const char* expected : {"Total Purchase", "10/03/2024 P-1 Bharat Steel 936.00", "Total 1488.00"})
    EXPECT_TRUE(bought.contains(expected)) << expected << "\n" << bought.toStdString();
  EXPECT_EQ(Scalar("select count(*) from TempRc where partname = 'TESTPC'").toInt(), 3);
}

// Guards the BRISEL sales book: no tax column, the transport columns after the bill amount,
// totals of its three figures, and its own print.
TEST_F(BillBooks, BriselSalesBook) {
  gEdition = "BRISEL";
  gDb->exsql("update salepur set transport = 'Fast Lines', chno = '3 bndl', grdate = ? where billno = 'S-1'", {k8Mar});
  frmsalebook book;
  EXPECT_EQ(Headings(*book.grid()), (QStringList{"Date", "Bill No", "Party Name", "Amount", "Others", "Bill Amount",
                                                 "Transport", "GR #", "GR Date", "Bndl/Wght"}));
  EXPECT_EQ(Column(*book.grid(), kBriselGrNo).first(), "GR-S-1");
  EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(kBriselBillAmount), 2170);
  QTest::keyClick(&book, Qt::Key_F3);
  const QString printed = Printed("salebookBRISEL");
  EXPECT_TRUE(printed.contains("S-1 Anand Traders 1000.00 0.00 1040.00 Fast Lines GR-S-1 08/03/2024 3 bndl"))
      << printed.toStdString();
}

}  // namespace
