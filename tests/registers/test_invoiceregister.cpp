// The invoice register on a small company: a bill's cells merged over its lines, its amount and
// tax counted once (also two adjacent bills of one number), the "/" rule on further lines, the
// menu's filters, and the print.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

#include "registers/frminvsalereg.h"
#include "salebills.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

const QDate k8Mar(2024, 3, 8), k10Mar(2024, 3, 10), k12Mar(2024, 3, 12);

class InvoiceRegister : public SaleBillsTest {
 protected:
  void SetUp() override {
    SaleBillsTest::SetUp();
    Party("#C3", "Chetan Stores", "BA025", "TIN-C3");  // a customer without a ledger line
    Product("P1", "Bolt");
    Product("P2", "ABC/XL");
    const long long s1 = BillBy("E1", "SALE", "S-1", k8Mar, "#C1", "V04", 1000, 40);
    StockLine(s1, 1, "P1", 1.5, 100);
    StockLine(s1, 2, "P2", 1.5, 200, 10);
    StockLine(s1, 3, "P2", 1.5, 200);
    const long long s2 = BillBy("E2", "SALE", "S-2", k10Mar, "CASHAC", "V12", 200, 25);
    StockLine(s2, 1, "P2", 2, 100);
    const long long s3 = BillBy("E1", "SALEWI", "S-3", k10Mar, "#C2", "V12", 500, 62.5);
    StockLine(s3, 1, "P1", 5, 100);
  }
  static QStringList Bills(const frmInvSaleReg& reg) {
    return reg.grid()->gridShown() ? Column(*reg.grid(), kRegBillNo) : QStringList{};
  }
  static void Option(frmInvSaleReg& reg, RegisterFilter filter) {
    QAction* entry = reg.toolEntry("OPTION", RegisterFilterKey(filter));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
  }
};

// Guards the sales register's lines: only "SALE" bills, a bill's date, number, amount, tax and
// party shown once over its three lines, the net rate after discount, the "/" rule on further
// lines only, and the totals: each bill's amount and tax once, every line's quantity.
TEST_F(InvoiceRegister, BillHeaderMergedOverItsLinesAndCountedOnce) {
  frmInvSaleReg reg("SALE");
  EXPECT_EQ(reg.windowTitle(), "Sales Invoice Register 05/03/2024 To 15/03/2024");
  EXPECT_EQ(reg.title(), " Total Sales");
  EXPECT_EQ(Headings(*reg.grid()), (QStringList{"Date", "Bill No", "Bill Amount", "Sale Tax", "Party Name", "Product",
                                                "Qnty", "Net Rate"}));
  EXPECT_EQ(Bills(reg), (QStringList{"S-1", "S-1", "S-1", "S-2"}));
  EXPECT_EQ(Column(*reg.grid(), kRegProduct), (QStringList{"Bolt", "XL", "XL", "ABC/XL"}));
  EXPECT_EQ(Column(*reg.grid(), kRegNetRate), (QStringList{"100.00", "180.00", "200.00", "100.00"}));
  const QTableView& view = *reg.grid()->grid();
  for (int c : {kRegBillNo, kRegBillAmount, kRegTax, kRegParty}) EXPECT_EQ(view.rowSpan(0, c), 3) << c;
  EXPECT_EQ(view.rowSpan(0, kRegProduct), 1);
  EXPECT_DOUBLE_EQ(reg.grid()->ColumnTotal(kRegBillAmount), 1265);
  EXPECT_DOUBLE_EQ(reg.grid()->ColumnTotal(kRegTax), 65);
  EXPECT_EQ(reg.findChild<QLineEdit*>("Text(3)")->text(), "6.50");  // 1.5 + 1.5 + 1.5 + 2
  // The totals stay under their columns as the grid scrolls sideways, and keep their figures.
  reg.grid()->resize(300, reg.grid()->height());
  view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
  const auto* billTotal = reg.findChild<QLineEdit*>("Text(1)");
  EXPECT_EQ(billTotal->x(), view.columnViewportPosition(kRegBillAmount) + view.frameWidth());
  EXPECT_EQ(billTotal->text(), "1265.00");
}

// Guards the bills of one number from two suppliers, next to each other on one date: each is a
// bill of its own, so both amounts and taxes count and their equal cells do not merge into one;
// and the core rule on such lines.
TEST_F(InvoiceRegister, TwoBillsOfOneNumberBothCount) {
  const long long a = Bill("PURC", "P-7", k12Mar, "#S1", "P04", 900, 36);
  StockLine(a, 1, "P1", 4, 100);
  StockLine(a, 2, "P2", 5, 100);
  const long long b = Bill("PURC", "P-7", k12Mar, "#S2", "P04", 400, 36);  // the same tax as the first
  StockLine(b, 1, "P2", 4, 100);
  frmInvSaleReg reg("PURC");
  EXPECT_EQ(reg.windowTitle(), "Purchase Register 05/03/2024 To 15/03/2024");
  EXPECT_EQ(reg.title(), "Total Purchase");
  EXPECT_EQ(Bills(reg), (QStringList{"P-7", "P-7", "P-7"}));
  EXPECT_EQ(Column(*reg.grid(), kRegProduct), (QStringList{"Bolt", "XL", "ABC/XL"}));
  EXPECT_DOUBLE_EQ(reg.totals().billAmount, 1372);
  EXPECT_DOUBLE_EQ(reg.totals().tax, 72);
  EXPECT_DOUBLE_EQ(reg.grid()->ColumnTotal(kRegBillAmount), 1372);
  // Each bill's cells merge over its own lines only; the date they share merges over both.
  const QTableView& view = *reg.grid()->grid();
  EXPECT_EQ(view.rowSpan(0, kRegDate), 3);
  EXPECT_EQ(view.rowSpan(0, kRegBillNo), 2);
  EXPECT_EQ(view.rowSpan(2, kRegBillNo), 1);
  EXPECT_EQ(view.rowSpan(0, kRegTax), 2);

  struct Case {
    const char* fault;
    std::vector<RegisterLine> lines;
    RegisterTotals totals;
  };
  const Case cases[] = {
      {"two bills of one number", {{1, 936, 36, 4, "A"}, {1, 936, 36, 5, "A/B"}, {2, 416, 16, 4, "A/B"}}, {1352, 52, 13}},
      {"one voucher's lines apart", {{1, 100, 4, 1, "A"}, {2, 50, 2, 1, "A"}, {1, 100, 4, 1, "A"}}, {250, 10, 3}},
      {"figures summed to the paisa", {{1, 0.1, 0, 0.1, ""}, {2, 0.2, 0, 0.2, ""}}, {0.3, 0, 0.3}},
      {"no line", {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const RegisterTotals t = BillTotals(c.lines);
    EXPECT_EQ(t.billAmount, c.totals.billAmount) << c.fault;
    EXPECT_EQ(t.tax, c.totals.tax) << c.fault;
    EXPECT_EQ(t.qty, c.totals.qty) << c.fault;
  }
  EXPECT_EQ(ShownProducts(cases[0].lines), (std::vector<QString>{"A", "B", "A/B"}));
}

// Guards each entry of the register's menu: cash bills are those of the party CASHAC, credit
// bills the others; the account, party and sales-person entries change only the title until a
// line is picked; the sales register's customers are those with ledger lines.
TEST_F(InvoiceRegister, MenuFilters) {
  struct Case {
    RegisterFilter filter;
    const char* title;
    const char* choice;
    QStringList bills;
  };
  const Case cases[] = {
      {RegisterFilter::Cash, "Cash Sales", "", {"S-2"}},
      {RegisterFilter::Credit, "Credit Sales", "", {"S-1", "S-1", "S-1"}},
      {RegisterFilter::TaxWise, "Tax Wise Sales", "V12", {"S-2"}},
      {RegisterFilter::PartyWise, "Customer Wise Sales", "#C1", {"S-1", "S-1", "S-1"}},
      {RegisterFilter::Salesman, "Salesman-Wise", "E2", {"S-2"}},
      {RegisterFilter::Total, "Total Sales", "", {"S-1", "S-1", "S-1", "S-2"}},
  };
  frmInvSaleReg reg("SALE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const QStringList before = Bills(reg);
    Option(reg, c.filter);
    EXPECT_EQ(reg.title(), c.title);
    if (*c.choice) {
      EXPECT_EQ(Bills(reg), before);
      reg.selectionList()->setBoundText(c.choice);
    }
    EXPECT_EQ(Bills(reg), c.bills);
    if (c.filter == RegisterFilter::PartyWise) {
      EXPECT_GE(reg.selectionList()->findText("D'Souza & Sons"), 0);
      EXPECT_LT(reg.selectionList()->findText("Chetan Stores"), 0);
    }
  }
  EXPECT_FALSE(reg.selectionList()->isEnabled());
  // The purchase register names its entries for purchases.
  frmInvSaleReg purchases("PURC");
  EXPECT_EQ(purchases.toolEntry("OPTION", "CWS")->text(), "Vendor Wise Purchase");
  EXPECT_EQ(purchases.toolEntry("OPTION", "SALESMAN")->text(), "Salesman Wise Purchase");
}

// Guards the print: each line's row with the bill's cells once above its lines, the title as
// caption, the period, and the totals counting each bill once.
TEST_F(InvoiceRegister, PrintsTheRegister) {
  frmInvSaleReg reg("SALE");
  QTest::keyClick(&reg, Qt::Key_F6);
  const QString printed = Printed("saleinvreg");
  for (const char* expected :
       {"Anand & D'Souza Traders", "Total Sales", "From 05/03/2024 To 15/03/2024",
        "08/03/2024 S-1 Anand Traders 1040.00 40.00 Bolt 1.50 100.00 150.00 XL 1.50 180.00 270.00 XL 1.50 200.00 300.00",
        "10/03/2024 S-2 Cash 225.00 25.00 ABC/XL 2.00 100.00 200.00", "Total 1265.00 65.00 6.50"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
  EXPECT_EQ(Scalar("select count(*) from TempRc where partname = 'TESTPC'").toInt(), 4);
}

}  // namespace
