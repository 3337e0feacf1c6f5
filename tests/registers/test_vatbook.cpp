// The VAT and CST books on a small company: the pairs of columns and their headings, five
// pairs on screen and in print with their totals, the row order, the filters and kinds, the
// book chosen again from the menu, and the "TAX" edition's tax by code.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "data/values.h"
#include "registers/frmvatbook.h"
#include "taxbills.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

const QDate k8Mar(2024, 3, 8), k10Mar(2024, 3, 10), k12Mar(2024, 3, 12);

class VatBook : public TaxBillsTest {
 protected:
  void SetUp() override {
    TaxBillsTest::SetUp();
    // Five VAT accounts of five rates, listed in the book by rate.
    TaxAccount("V12", "Sales VAT 12.5%", "TI01", "VAT001", 12.5);
    TaxAccount("V04", "S.T. 4%", "TI01", "VAT", 4);
    TaxAccount("V05", "Sales VAT 5%", "TI01", "VAT", 5);
    TaxAccount("V01", "Sales VAT 1%", "TI01", "VAT001", 1);
    TaxAccount("V20", "Sales VAT 20%", "TI01", "VAT", 20);
    TaxAccount("C02", "CST Sales 2%", "TI01", "CST", 2);
    TaxAccount("P05", "Purchases VAT 5%", "TE02", "VAT", 5);
    // Bills keyed out of order: the book lists them by date, then bill number.
    Bill("SALE", "S-3", k12Mar, "#C2", "V20", 1000, 200);
    Bill("SALE", "S-2", k10Mar, "#C1", "V04", 500, 20, 5);
    Bill("SALEWI", "S-1", k10Mar, "#C2", "V12", 800, 100);
    Bill("SALE", "S-0", k8Mar, "#C1", "V01", 300, 3);
    Bill("SALE", "S-4", k12Mar, "#C1", "V05", 400, 20);
    Bill("SALE", "S-5", k12Mar, "#C1", "C02", 700, 14);
    Bill("CREDIT", "CN-1", k12Mar, "#C1", "V04", 50, 2);
    Bill("PURC", "P-1", k10Mar, "#S1", "P05", 900, 45);
  }
  static QStringList Row(const frmVatBook& book, int row) {
    QStringList cells;
    const ReportView& g = *book.grid();
    for (int c = 1; c < VatVnoColumn(static_cast<int>(book.pairs().size())); ++c) cells << g.TextMatrix(row, c);
    return cells;
  }
};

// Guards the pairs of the sales VAT book: one per account of the class in rate order, headed by
// the name's first ten characters with dashes for dots and by "VAT  <rate>%", each bill's
// figures under its own pair and 0.00 under the others, every column totalled, in date and
// bill-number order.
TEST_F(VatBook, FivePairsWithHeadingsFiguresAndTotals) {
  frmVatBook book("VAT");
  EXPECT_EQ(book.windowTitle(), "05/03/2024 To 15/03/2024 VAT Book    (Sales) ");
  ASSERT_TRUE(book.grid()->gridShown());
  EXPECT_EQ(Headings(*book.grid()),
            (QStringList{"Bill #", "Date", "Party", "Amount", "Sales VAT ", "VAT  1%", "S-T- 4%", "VAT  4%", "Sales VAT ",
                         "VAT  5%", "Sales VAT ", "VAT  12-5%", "Sales VAT ", "VAT  20%"}));
  EXPECT_EQ(Column(*book.grid(), kVatBillNo), (QStringList{"S-0", "S-1", "S-2", "S-3", "S-4"}));
  EXPECT_EQ(Row(book, 3), (QStringList{"S-2", "10/03/2024", "Anand Traders", "525.00", "0.00", "0.00", "500.00", "20.00",
                                       "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
  const double totals[] = {3348, 300, 3, 500, 20, 400, 20, 800, 100, 1000, 200};
  for (int c = kVatAmount; c <= VatTaxColumn(4); ++c)
    EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(c), totals[c - kVatAmount]) << "column " << c;
  EXPECT_EQ(book.grid()->ColWidth(VatTaxColumn(4)), 1200);
}

// Guards the print of a book wider than one column set: four pairs to a set, a set to a page,
// each with its own headings and totals, and every bill in each set.
TEST_F(VatBook, PrintWrapsToAFurtherColumnSet) {
  frmVatBook book("VAT");
  QTest::keyClick(&book, Qt::Key_F3);
  const QString printed = Printed("VATbook");
  for (const char* expected : {"Anand & D'Souza Traders", "VAT Book (Sales)", "From 05/03/2024 To 15/03/2024",
                               "S-T- 4%", "VAT 12-5%", "S-2 10/03/2024 Anand Traders 525.00 500.00 20.00",
                               "Total 3348.00 300.00 3.00 500.00 20.00 400.00 20.00 800.00 100.00",
                               "VAT 20%", "S-3 12/03/2024 D'Souza & Sons 1200.00 1000.00 200.00",
                               "Total 3348.00 1000.00 200.00", "Page 2 of 2"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
  EXPECT_EQ(Scalar("select count(*) from TempRc where partname = 'TESTPC' and srno = 2").toInt(), 5);
  EXPECT_EQ(Scalar("select fld1 || '|' || stateid from TempRc where srno = 2 limit 1").toString(), "Sales VAT |VAT  20%");
}

// Guards the kinds and the filters: each kind lists its own bills under its own list caption,
// the purchase book offers suppliers, a party chosen and then "All" restores the book, and the
// columns never change with the filters.
TEST_F(VatBook, KindsAndFiltersChooseBillsNotColumns) {
  frmVatBook book("VAT");
  Click(book.findChild<QRadioButton*>("optSelective"));
  auto* party = book.findChild<DataCombo*>("dbParty");
  auto* type = book.findChild<DataCombo*>("dbType");
  ASSERT_FALSE(party->isHidden());
  party->setBoundText("#C2");
  EXPECT_EQ(Column(*book.grid(), kVatBillNo), (QStringList{"S-1", "S-3"}));
  EXPECT_EQ(book.pairs().size(), 5u);
  type->setBoundText("V20");
  EXPECT_EQ(Column(*book.grid(), kVatBillNo), (QStringList{"S-3"}));
  Click(book.findChild<QPushButton*>("cmdPartyAll"));
  Click(book.findChild<QPushButton*>("cmdTypeAll"));
  EXPECT_EQ(Column(*book.grid(), kVatBillNo).size(), 5);

  Click(book.findChild<QRadioButton*>("optKind(1)"));
  EXPECT_EQ(book.windowTitle(), "05/03/2024 To 15/03/2024 VAT Book    (Credit Note) ");
  EXPECT_EQ(Column(*book.grid(), kVatBillNo), (QStringList{"CN-1"}));
  Click(book.findChild<QRadioButton*>("optKind(2)"));
  EXPECT_EQ(Column(*book.grid(), kVatBillNo), (QStringList{"P-1"}));
  EXPECT_EQ(book.findChild<QLabel*>("lblType")->text(), "Purchase Type");
  EXPECT_GE(party->findText("Bharat Steel"), 0);
  EXPECT_LT(party->findText("Anand Traders"), 0);
  Click(book.findChild<QRadioButton*>("optKind(3)"));
  EXPECT_FALSE(book.grid()->gridShown());  // no debit notes: no grid, no totals
}

// Guards the book opened again from the menu with the other class: the class follows the new
// word at once, with the CST book's heading prefix.
TEST_F(VatBook, ChosenAgainAsTheCstBook) {
  frmVatBook book("VAT");
  book.reopen({{"Tp", "CST"}});
  EXPECT_EQ(book.book(), TaxBook::Cst);
  EXPECT_EQ(Column(*book.grid(), kVatBillNo), (QStringList{"S-5"}));
  EXPECT_EQ(Headings(*book.grid()), (QStringList{"Bill #", "Date", "Party", "Amount", "CST Sales ", "CST 2%"}));
  EXPECT_EQ(book.windowTitle(), "05/03/2024 To 15/03/2024 CST Book    (Sales) ");
}

// Guards the "TAX" edition's sales book: pairs by rate from the stock lines' tax codes (two
// accounts of one rate make one pair), each bill's amount after discount and its tax added up
// per pair, also from two codes of one rate, and the totals of what was written.
TEST_F(VatBook, TaxEditionTakesTaxByCode) {
  gEdition = "TAX";
  TaxAccount("T5A", "VAT 5% A", "TI01", "VAT", 5);
  TaxAccount("T5B", "VAT 5% B", "TI01", "VAT001", 5);
  TaxAccount("T12", "VAT 12.5%", "TI01", "VAT", 12.5);
  const long long bill = Bill("SALE", "T-1", k12Mar, "#C1", "V05", 1000, 90);
  auto line = [&](int srno, double qty, double rate, double disc, const char* code) {
    gDb->exsql("insert into invstk (vno, srno, qty, rate, disc, TaxCode, IssRec) values (?, ?, ?, ?, ?, ?, 'I')",
               {bill, srno, qty, rate, disc, code});
  };
  line(1, 2, 100, 10, "T5A");   // 180.00, tax 9.00
  line(2, 1, 20.10, 0, "T5B");  // 20.10, tax 1.005 -> 1.00 (half to even)
  line(3, 4, 100, 0, "T12");    // 400.00, tax 50.00
  frmVatBook book("VAT");
  ASSERT_EQ(book.pairs().size(), 2u);
  EXPECT_EQ(book.pairs()[0].accounts, (QStringList{"T5A", "T5B"}));
  EXPECT_EQ(Headings(*book.grid()).mid(4), (QStringList{"VAT 5% A", "VAT  5%", "VAT 12-5%", "VAT  12-5%"}));
  const int row = static_cast<int>(Column(*book.grid(), kVatBillNo).indexOf("T-1")) + 1;
  ASSERT_GT(row, 0);
  EXPECT_EQ(Row(book, row).mid(4), (QStringList{"200.10", "10.00", "400.00", "50.00"}));
  EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(VatTaxColumn(1)), 50);
  EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(VatAmountColumn(0)), 200.10);
}

}  // namespace
