// The sales-man commission on a small company: the commission rule bill by bill, which "Less"
// charge counts, the chosen sales person's bills only, nothing before a choice, the totals,
// the print and the BRISEL edition's net sale.
#include <gtest/gtest.h>
#include <tuple>

#include "data/values.h"

#include "registers/core/salesmancommission.h"
#include "registers/frmsalesmancomm.h"
#include "salebills.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

const QDate k8Mar(2024, 3, 8), k10Mar(2024, 3, 10), k12Mar(2024, 3, 12);

class SalesManComm : public SaleBillsTest {
 protected:
  struct Case {
    const char* bill;
    double amount;
    // The bill's other charges: type, amount and percent (null for a missing one).
    std::vector<std::tuple<QString, QVariant, QVariant>> charges;
    const char* discount;
    const char* commission;
  };
  static const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"C-1", 1000, {{"Less", 50, 5}}, "50.00", "450.00"},                  // 0.5 * 1000 - 50
        {"C-2", 3000, {{"Less", 100, 5}}, "100.00", "900.00"},                // G = 2000 whatever the bill
        {"C-3", 800, {{"Less", 600, 50}}, "600.00", "400.00"},                // nothing left: Amount / 2
        {"C-4", 700, {{"Add", 30, 3}}, "-", "350.00"},                        // no "Less" charge
        {"C-5", 500, {{"Less", 20, 0}}, "20.00", "250.00"},                   // nil percent: no division
        {"C-6", 400, {{"Less", QVariant(), QVariant()}}, "-", "200.00"},      // missing amount and percent
        {"C-7", 1000, {{"Less", 100, 10}, {"Less", 50, 5}}, "50.00", "450.00"},  // the first line counts
        {"C-8", 600, {{"Less", 10, -2}}, "10.00", "300.00"},  // negative percent: half of G (-250), so Amount / 2
    };
    return cases;
  }
  void SetUp() override {
    SaleBillsTest::SetUp();
    for (const Case& c : Cases()) {
      const long long vno = BillBy("E1", c.bill == QLatin1String("C-8") ? "SALEWI" : "SALE", c.bill, k10Mar, "#C1",
                                   "V04", c.amount, 0);
      // The charges are keyed last line first, so the first by line is not the first stored.
      int srno = static_cast<int>(c.charges.size());
      for (const auto& [type, amount, percent] : c.charges) Charge(vno, srno--, type, amount, percent);
    }
    BillBy("E2", "SALE", "M-1", k12Mar, "#C2", "V04", 900, 0);
  }
};

// Guards the commission rule bill by bill as the grid shows it, and the totals of the three
// figure columns.
TEST_F(SalesManComm, CommissionOfEachBill) {
  frmSalesManComm screen;
  EXPECT_FALSE(screen.grid()->gridShown());  // nobody chosen: nothing listed
  screen.salesmen()->setBoundText("E1");
  EXPECT_EQ(screen.windowTitle(), "SalesMan Commission 05/03/2024 To 15/03/2024");
  EXPECT_EQ(Headings(*screen.grid()), (QStringList{"Date", "Bill No", "Party", "Amount", "Discount", "Commission"}));
  const ReportView& g = *screen.grid();
  ASSERT_EQ(g.dataRowCount(), static_cast<int>(Cases().size()));
  double discounts = 0, commissions = 0;
  for (int r = 1; r <= g.dataRowCount(); ++r) {
    const Case& c = Cases()[r - 1];
    EXPECT_EQ(g.TextMatrix(r, kCommBillNo), c.bill);
    EXPECT_EQ(g.TextMatrix(r, kCommDiscount), c.discount) << c.bill;
    EXPECT_EQ(g.TextMatrix(r, kCommCommission), c.commission) << c.bill;
    discounts += Val(QString::fromLatin1(c.discount));
    commissions += Val(QString::fromLatin1(c.commission));
  }
  EXPECT_DOUBLE_EQ(g.ColumnTotal(kCommAmount), 8000);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(kCommDiscount), discounts);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(kCommCommission), commissions);

  screen.salesmen()->setBoundText("E2");
  EXPECT_EQ(Column(g, kCommBillNo), (QStringList{"M-1"}));
  EXPECT_EQ(Column(g, kCommCommission), (QStringList{"450.00"}));
}

// Guards the print: each bill with a "-" discount printed as 0, the sales person as caption,
// the period and the totals.
TEST_F(SalesManComm, PrintsTheCommission) {
  frmSalesManComm screen;
  screen.salesmen()->setBoundText("E1");
  QTest::keyClick(&screen, Qt::Key_F3);
  const QString printed = Printed("SalesManComm");
  for (const char* expected : {"Anand & D'Souza Traders", "Ravi", "05/03/2024 To 15/03/2024",
                               "10/03/2024 C-1 Anand Traders 1000.00 50.00 450.00",
                               "10/03/2024 C-4 Anand Traders 700.00 0.00 350.00", "Total 8000.00 830.00 3300.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
}

// Guards the BRISEL edition: the amount is the bill's net sale and the commission half of it.
TEST_F(SalesManComm, BriselTakesTheNetSale) {
  gEdition = "BRISEL";
  gDb->exsql("update salepur set netsale = 1234.5 where billno = 'M-1'");
  frmSalesManComm screen;
  screen.salesmen()->setBoundText("E2");
  EXPECT_EQ(Column(*screen.grid(), kCommAmount), (QStringList{"1234.50"}));
  EXPECT_EQ(Column(*screen.grid(), kCommDiscount), (QStringList{"-"}));
  EXPECT_EQ(Column(*screen.grid(), kCommCommission), (QStringList{"617.25"}));
}

}  // namespace
