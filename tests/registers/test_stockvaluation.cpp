// The closing-stock valuation on a small company: a table of receipt and issue histories
// valued by each of the five methods, the date and branch the stock is taken at, packings,
// the cost-price fallback, and this workstation's rows alone replaced.
#include <gtest/gtest.h>
#include <array>
#include <optional>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "registers/core/stockvaluation.h"
#include "registers/frmstkval.h"
#include "stocktest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

constexpr int kMethods = 5;
const std::array<ValuationMethod, kMethods> kAll = {ValuationMethod::Fifo, ValuationMethod::Lifo,
                                                     ValuationMethod::WeightedAmount, ValuationMethod::LastPurchase,
                                                     ValuationMethod::LastSale};

class StockValuation : public StockTest {
 protected:
  struct Row {
    double qty, price, amount;
  };
  // This workstation's row of a product (and packing), if any.
  static std::optional<Row> Valued(const QString& prodid, const QString& packid = {}) {
    const Recordset rs = gDb->openrset(
        "select qty, price, amount from stkval where partname = 'TESTPC' and prodid = ? and coalesce(packid, '') = ?",
        {prodid, packid});
    if (rs.empty()) return std::nullopt;
    EXPECT_EQ(rs.recordCount(), 1) << prodid.toStdString();
    return Row{rs.number("qty"), rs.number("price"), rs.number("amount")};
  }
  static int RowCount() { return gDb->scalar("select count(*) from stkval where partname = 'TESTPC'").toInt(); }
};

// A history of one product: its lines, each a voucher of its own on a day of March 2024
// unless it shares `voucher` with the line before; the cost price; and per method the price
// expected (no value: no row, the stock being nil).
struct History {
  const char* name;
  double cost;
  struct Move {
    const char* kind;  // "R" or "I"
    double qty, rate, disc;
    int day;
    bool sameVoucher = false;  // a further line of the voucher before
  };
  std::vector<Move> moves;
  double stock;
  std::array<std::optional<double>, kMethods> price;  // FIFO, LIFO, WAMT, last purchase, last sale
};

// Guards each method's unit value and the fallback: partial layers, a receipt used up exactly,
// issues beyond the receipts (negative stock at cost price), discounts netted in FIFO and LIFO
// but not in the weighted amount, receipts of one date in voucher and line order, the latest
// rate (not the highest) for the last purchase and sale, nil stock (also a decimal residue)
// without a row, and a product never received at a cost price of 0.
TEST_F(StockValuation, EachMethodValuesEachHistory) {
  const std::vector<History> histories = {
      {"layers", 0, {{"R", 10, 5, 0, 1}, {"R", 10, 6, 0, 2}, {"I", 12, 9, 0, 3}}, 8, {6, 5, 5.5, 6, 9}},
      {"used up exactly", 0, {{"R", 10, 5, 0, 1}, {"R", 10, 6, 0, 2}, {"I", 10, 8, 0, 3}}, 10, {6, 5, 5.5, 6, 8}},
      {"beyond receipts", 7, {{"R", 5, 10, 0, 1}, {"I", 8, 12, 0, 2}}, -3, {7, 7, 10, 10, 12}},
      {"discount", 0, {{"R", 10, 100, 10, 1}}, 10, {90, 90, 100, 100, 0}},
      {"no sale rate falls back", 55, {{"R", 10, 100, 10, 1}}, 10, {90, 90, 100, 100, 55}},
      {"same date by voucher", 0, {{"R", 10, 5, 0, 4}, {"R", 10, 6, 0, 4}, {"I", 5, 7, 0, 5}}, 15,
       {(5 * 5 + 10 * 6) / 15.0, (5 * 6 + 10 * 5) / 15.0, 5.5, 6, 7}},
      {"same voucher by line", 0, {{"R", 10, 6, 0, 4}, {"R", 10, 5, 0, 4, true}, {"I", 5, 7, 0, 5}}, 15,
       {(5 * 6 + 10 * 5) / 15.0, (5 * 5 + 10 * 6) / 15.0, 5.5, 5, 7}},
      {"latest rate", 0, {{"R", 1, 100, 0, 1}, {"I", 1, 120, 0, 2}, {"R", 1, 90, 0, 3}, {"I", 1, 110, 0, 4}, {"R", 1, 95, 0, 5}},
       1, {95, 100, 95, 95, 110}},
      {"nil stock", 4, {{"R", 5, 10, 0, 1}, {"I", 5, 12, 0, 2}}, 0, {}},
      {"decimal residue", 4, {{"R", 0.1, 10, 0, 1}, {"R", 0.2, 10, 0, 1}, {"I", 0.3, 12, 0, 2}}, 0, {}},
      {"never received", 0, {{"I", 4, 12, 0, 2}}, -4, {0, 0, 0, 0, 12}},
      {"zero rates fall back", 3, {{"R", 2, 0, 0, 1}}, 2, {3, 3, 3, 3, 3}},
  };
  int billNo = 0;
  for (size_t h = 0; h < histories.size(); ++h) {
    const QString prodid = QStringLiteral("P%1").arg(h);
    Product(prodid, QString::fromLatin1(histories[h].name), histories[h].cost);
    long long vno = 0;
    int srno = 0;
    for (const History::Move& m : histories[h].moves) {
      if (!m.sameVoucher) {
        vno = Voucher(m.kind == QStringLiteral("R") ? "PURC" : "SALE", QString::number(++billNo), QDate(2024, 3, m.day));
        srno = 0;
      }
      Line(vno, ++srno, {prodid, QString::fromLatin1(m.kind), m.qty, m.rate, m.disc});
    }
  }
  for (int method = 0; method < kMethods; ++method) {
    ASSERT_TRUE(ValueStock(kAll[method], QDate(2024, 3, 31), {}));
    for (size_t h = 0; h < histories.size(); ++h) {
      const History& history = histories[h];
      SCOPED_TRACE(std::string(history.name) + ", method " + std::to_string(method));
      const std::optional<Row> row = Valued(QStringLiteral("P%1").arg(h));
      if (!history.price[method]) {
        EXPECT_FALSE(row);
        continue;
      }
      ASSERT_TRUE(row);
      EXPECT_NEAR(row->qty, history.stock, 1e-9);
      EXPECT_NEAR(row->price, *history.price[method], 1e-9);
      EXPECT_NEAR(row->amount, *history.price[method] * history.stock, 1e-9);
    }
  }
}

// Guards the pure walk apart from the company: FIFO and LIFO of the layers, a stock below zero
// leaving no value, and the last net rate when what is left is valued at nothing.
TEST_F(StockValuation, FifoLifoWalk) {
  const std::vector<ValuationLine> layers = {{true, 10, 5, 0}, {true, 10, 6, 0}, {false, 12, 9, 0}};
  EXPECT_DOUBLE_EQ(FifoLifoPrice(layers, 8, false), 6);
  EXPECT_DOUBLE_EQ(FifoLifoPrice(layers, 8, true), 5);
  EXPECT_DOUBLE_EQ(FifoLifoPrice({{true, 5, 10, 0}, {false, 8, 0, 0}}, -3, false), 0);
  EXPECT_DOUBLE_EQ(FifoLifoPrice({{true, 5, 0, 0}, {true, 5, 7, 50}, {false, 5, 0, 0}}, 5, false), 3.5);
  EXPECT_DOUBLE_EQ(UnitValue(ValuationMethod::WeightedAmount, {{false, 3, 9, 0}}, -3), 0);
  EXPECT_DOUBLE_EQ(UnitValue(ValuationMethod::WeightedAmount, {{true, 5, 10, 0}, {true, -5, 10, 0}}, 0), 0);
}

// Guards the stock's date and branch: a line dated on the day counts, one after it does not, a
// line of a deleted voucher never does, and with branches chosen only their vouchers count.
TEST_F(StockValuation, StockAsOnTheDateOfTheChosenBranches) {
  gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
  Product("P1", "Bolt", 1);
  Move("PURC", "1", {2024, 3, 10}, {"P1", "R", 10, 5}, {}, "B1");
  Move("PURC", "2", {2024, 3, 15}, {"P1", "R", 4, 6}, {}, "B2");
  Move("PURC", "3", {2024, 3, 16}, {"P1", "R", 100, 7}, {}, "B1");
  const long long gone = Move("PURC", "4", {2024, 3, 1}, {"P1", "R", 50, 8}, {}, "B1");
  gDb->exsql("delete from masvoucher where vno = ?", {gone});

  ASSERT_TRUE(ValueStock(ValuationMethod::Fifo, {2024, 3, 15}, {}));
  EXPECT_DOUBLE_EQ(Valued("P1")->qty, 14);
  EXPECT_DOUBLE_EQ(Valued("P1")->amount, 74);
  gBrCond = "(masvoucher.brid = 'B1')";
  gBrList = "B1;";
  ASSERT_TRUE(ValueStock(ValuationMethod::Fifo, {2024, 3, 15}, BranchFilter()));
  EXPECT_DOUBLE_EQ(Valued("P1")->qty, 10);
  EXPECT_DOUBLE_EQ(Valued("P1")->amount, 50);
}

// Guards packings: each product and packing valued apart, a line of a packing the product does
// not have left out, a product without packings keeping its stock, and the fallback to the
// product's cost price only on the row that has no value.
TEST_F(StockValuation, PackingsAreValuedApart) {
  gPackOn = true;
  gDb->exsql("insert into packing (packid, packname) values ('K1', 'Box'), ('K2', 'Carton'), ('K3', 'Bag')");
  Product("P1", "Bolt", 2);
  gDb->exsql("insert into ProdPack (prodid, packid) values ('P1', 'K1'), ('P1', 'K2')");
  Product("P2", "Nut", 3);  // no packings
  const long long in = Voucher("PURC", "1", {2024, 3, 1});
  Line(in, 1, {"P1", "R", 10, 5, 0, "K1"});
  Line(in, 2, {"P1", "R", 4, 0, 0, "K2"});
  Line(in, 3, {"P1", "R", 7, 9, 0, "K3"});  // not one of its packings
  Line(in, 4, {"P2", "R", 6, 8, 0, "K1"});
  Line(in, 5, {"P2", "R", 1, 8, 0, ""});
  ASSERT_TRUE(ValueStock(ValuationMethod::Fifo, {2024, 3, 31}, {}));
  EXPECT_EQ(RowCount(), 3);
  EXPECT_DOUBLE_EQ(Valued("P1", "K1")->amount, 50);
  EXPECT_DOUBLE_EQ(Valued("P1", "K2")->price, 2);
  EXPECT_DOUBLE_EQ(Valued("P1", "K2")->amount, 8);
  EXPECT_FALSE(Valued("P1", "K3"));
  EXPECT_DOUBLE_EQ(Valued("P2")->qty, 7);
  EXPECT_DOUBLE_EQ(Valued("P2")->amount, 56);
}

// Guards that a run replaces this workstation's rows only, and that a run which cannot write
// its rows rolls back, says so, and keeps the rows of the run before.
TEST_F(StockValuation, ReplacesOnlyThisWorkstationsRows) {
  Product("P1", "Bolt", 2);
  Move("PURC", "1", {2024, 3, 1}, {"P1", "R", 10, 5});
  gDb->exsql("insert into stkval (partname, prodid, qty, price, amount) values ('OTHERPC', 'P1', 1, 1, 1), "
             "('TESTPC', 'OLD', 1, 1, 1)");
  ASSERT_TRUE(ValueStock(ValuationMethod::Lifo, {2024, 3, 31}, {}));
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(gDb->scalar("select count(*) from stkval where partname = 'OTHERPC'").toInt(), 1);

  gDb->exsql("create trigger break_stkval before insert on stkval begin select raise(abort, 'broken'); end");
  messages().clear();
  messages().expect(QStringLiteral("Could Not Save "));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  EXPECT_FALSE(ValueStock(ValuationMethod::Fifo, {2024, 3, 31}, {}));
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  EXPECT_DOUBLE_EQ(Valued("P1")->amount, 50);
}

// Guards the value analysis screen: FIFO as it opens, as on today, a method chosen from the
// drop-down valuing again, the category and make narrowing the grid with its totals, "ALL"
// clearing them, and the print covering the rows on show under its own heading.
TEST_F(StockValuation, ValueAnalysisShowsAndPrintsTheNarrowedRows) {
  gDb->exsql("insert into Make (makeid, makename) values ('M1', 'Acme'), ('M2', 'Zenith')");
  Product("P1", "Bolt", 0, "R", "M1");
  Product("P2", "Nut", 0, "F", "M1");
  Product("P3", "Washer", 0, "F", "M2");
  Move("PURC", "1", {2024, 3, 1}, {"P1", "R", 10, 5});
  Move("PURC", "2", {2024, 3, 2}, {"P1", "R", 10, 6});
  Move("SALE", "3", {2024, 3, 3}, {"P1", "I", 12, 9});
  Move("PURC", "4", {2024, 3, 1}, {"P2", "R", 2, 50});
  Move("PURC", "5", {2024, 3, 1}, {"P3", "R", 1, 7});
  Move("PURC", "6", {2024, 3, 16}, {"P3", "R", 100, 7});  // after today: not counted

  frmStkVal screen;
  screen.show();
  EXPECT_EQ(screen.windowTitle(), "Qantity Analysis  As On 15/03/2024");
  const ReportView& grid = *screen.grid();
  ASSERT_TRUE(grid.gridShown());
  EXPECT_EQ(Column(grid, kValueProduct), (QStringList{"Bolt", "Nut", "Washer"}));
  EXPECT_EQ(Column(grid, kValuePrice), (QStringList{"6.00", "50.00", "7.00"}));
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(kValueAmount), 48 + 100 + 7);

  screen.toolEntry("ALL", "LIFO")->trigger();
  EXPECT_EQ(screen.method(), ValuationMethod::Lifo);
  EXPECT_EQ(Column(grid, kValuePrice).first(), "5.00");

  auto* category = screen.findChild<QComboBox*>("cmbCategory");
  category->setCurrentText("Finished Goods");
  emit category->activated(1);
  EXPECT_EQ(Column(grid, kValueProduct), (QStringList{"Nut", "Washer"}));
  auto* make = screen.findChild<DataCombo*>("DbGroup");
  make->setBoundText("M2");
  emit make->activated(make->currentIndex());
  EXPECT_EQ(Column(grid, kValueProduct), (QStringList{"Washer"}));

  QTest::keyClick(&screen, Qt::Key_F3);
  const QString text = Printed("ValueAnalysis");
  for (const char* expected : {"Quantity Analysis As On 15/03/2024", "Washer 1.00 7.00 7.00"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("Nut"));
  EXPECT_FALSE(text.contains("Bolt"));

  category->setCurrentText("Raw Material");
  emit category->activated(0);
  EXPECT_FALSE(grid.gridShown());
  EXPECT_TRUE(screen.findChild<QLabel*>("lblNoRecords")->isVisibleTo(&screen));

  screen.tool("ALL")->trigger();
  EXPECT_EQ(Column(grid, kValueProduct), (QStringList{"Bolt", "Nut", "Washer"}));
  EXPECT_EQ(screen.method(), ValuationMethod::Lifo);
}

}  // namespace
