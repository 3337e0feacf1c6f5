// Default rates, weights, stock and balances.
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "testenv.h"

namespace {

const QDate kDay(2024, 3, 15);

class RatesTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    sql("insert into Products (prodid, ProdName, Pr, Price, Weight, TaxCode) values "
        "('P1', 'Bolt', 8, 10, 2.5, 'G1'), ('P2', 'Nut', null, null, 0, 'G2'), "
        "('P3', 'Washer', 3, 4, null, null)");
    sql("insert into ProdPack (prodid, packid, salepr, costpr) values ('P1', 'BOX', 95, 80), "
        "('P1', 'BAG', null, null)");
    sql("insert into packing (packid, packname) values ('BOX', 'Box of 10'), ('BAG', 'Bag')");
    sql("insert into dismst (accid, prodid, Rate) values ('CSALES', 'P1', 9.5), ('CPURC', 'P1', null), "
        "('CSALES', 'G1', 7.25)");
    sql("insert into GroupRate (Rateid, GroupName, Rate) values ('G1', 'Hardware', 11)");
  }
  static void sql(const char* text, const SqlParams& params = {}) {
    gDb->exsql(QString::fromUtf8(text), params);
    ASSERT_FALSE(gErrFlag) << text;
  }
  // A voucher with stock lines (product, quantity, "R"/"I").
  static long long stock(std::initializer_list<std::tuple<const char*, double, const char*>> lines) {
    const long long vno = AddVoucher(QStringLiteral("ISSUE"), {}, kDay, {}, 1);
    int srno = 0;
    for (const auto& [prod, qty, issRec] : lines)
      gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, IssRec) values (?, ?, ?, ?, ?)"),
                 {vno, ++srno, QString::fromUtf8(prod), qty, QString::fromUtf8(issRec)});
    return vno;
  }
};

}  // namespace

// Guards: every path of the default rate: party rate first (only for "Sale" spelt so), then
// the product's or the packing's sale or cost price, 0 when nothing is found.
TEST_F(RatesTest, DefaultRateTakesTheRightPrice) {
  struct Case {
    const char* edition;
    bool packOn;
    const char* kind;
    const char* prod;
    const char* pack;
    const char* party;
    double rate;
  };
  const Case cases[] = {
      {"STD", false, "Sale", "P1", "", "CSALES", 9.5},     // the party's own rate
      {"STD", false, "Sale", "P1", "", "CPURC", 0},        // a party row without a rate
      {"STD", false, "Sale", "P1", "", "RNDOFF", 10},      // party without a row: sale price
      {"STD", false, "Sale", "P1", "", "", 10},            // no party: sale price
      {"STD", false, "SALE", "P1", "", "CSALES", 8},       // any other spelling: cost price
      {"STD", false, "Purc", "P1", "", "CSALES", 8},
      {"STD", false, "Sale", "P2", "", "", 0},             // prices left empty
      {"STD", false, "Purc", "P2", "", "", 0},
      {"STD", false, "Sale", "NOPE", "", "", 0},           // no such product
      {"STD", true, "Sale", "P1", "BOX", "", 95},          // packings: the packing's prices
      {"STD", true, "Purc", "P1", "BOX", "", 80},
      {"STD", true, "Sale", "P1", "BOX", "RNDOFF", 95},
      {"STD", true, "Sale", "P1", "BOX", "CSALES", 9.5},   // the party rate still comes first
      {"STD", true, "Sale", "P1", "BAG", "", 0},
      {"STD", true, "Sale", "P1", "CASE", "", 0},          // no such packing
      {"STD", true, "Sale", "P3", "", "", 0},
      {"MARROT", false, "Sale", "P1", "", "CSALES", 7.25}, // party rate of the rate group
      {"MARROT", false, "Sale", "P1", "", "RNDOFF", 11},   // the rate group's own rate
      {"MARROT", false, "Purc", "P1", "", "CSALES", 8},
      {"MARROT", false, "Sale", "P2", "", "", 0},          // group without a rate row
      {"MARROT", true, "Sale", "P1", "BOX", "", 95},
      {"MARROT", true, "Sale", "P1", "BOX", "CSALES", 7.25},
  };
  for (const Case& c : cases) {
    gEdition = QString::fromUtf8(c.edition);
    gPackOn = c.packOn;
    EXPECT_EQ(DefaultRate(QString::fromUtf8(c.kind), QString::fromUtf8(c.prod), QString::fromUtf8(c.pack),
                          QString::fromUtf8(c.party)),
              c.rate)
        << c.edition << (c.packOn ? " packings " : " ") << c.kind << " " << c.prod << " " << c.pack << " "
        << c.party;
  }
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: a weight that is empty or 0 must read 1, never 0 (callers divide by it).
TEST_F(RatesTest, ProdWeightIsNeverZero) {
  EXPECT_EQ(ProdWeight(QStringLiteral("P1")), 2.5);
  EXPECT_EQ(ProdWeight(QStringLiteral("P2")), 1);
  EXPECT_EQ(ProdWeight(QStringLiteral("P3")), 1);
  EXPECT_EQ(ProdWeight(QStringLiteral("NOPE")), 1);
}

// Guards: stock is received minus issued over existing vouchers only; lines a deleted voucher
// left behind, other products and unknown products do not count. Every product's stock at
// once must give the same figures.
TEST_F(RatesTest, ProductStockCountsExistingVouchersOnly) {
  stock({{"P1", 100, "R"}, {"P1", 30.5, "I"}, {"P3", 7, "R"}});
  stock({{"p1", 4, "r"}, {"P1", 1, "I"}});
  const long long gone = stock({{"P1", 1000, "R"}, {"P4", 3, "R"}});
  gDb->exsql(QStringLiteral("delete from masvoucher where vno = ?"), {gone});
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, IssRec) values (null, 1, 'P3', 50, 'R')"));
  EXPECT_EQ(ProductStock(QStringLiteral("P1")), 72.5);
  EXPECT_EQ(ProductStock(QStringLiteral("p1")), 72.5);
  EXPECT_EQ(ProductStock(QStringLiteral("P3")), 7);
  EXPECT_EQ(ProductStock(QStringLiteral("P2")), 0);
  EXPECT_EQ(ProductStock(QStringLiteral("NOPE")), 0);

  // Keys are spelt as a product's stock lines spell it ("P1" or "p1").
  const QHash<QString, double> all = ProductStocks();
  const auto stockOf = [&all](const QString& prodid) -> std::optional<double> {
    for (auto it = all.begin(); it != all.end(); ++it)
      if (it.key().compare(prodid, Qt::CaseInsensitive) == 0) return it.value();
    return std::nullopt;
  };
  EXPECT_EQ(stockOf(QStringLiteral("P1")), 72.5);
  EXPECT_EQ(stockOf(QStringLiteral("P3")), 7);
  EXPECT_FALSE(stockOf(QStringLiteral("P2")));  // no stock lines
  EXPECT_FALSE(stockOf(QStringLiteral("P4")));  // only lines of a deleted voucher
  EXPECT_EQ(all.size(), 2);

  stock({{"NOPE", 5, "R"}});  // lines of a product that is not in the master
  EXPECT_EQ(ProductStock(QStringLiteral("NOPE")), 0);
}

// Guards: the balance is debits minus credits over existing vouchers, rounded half to even,
// and the all-accounts figures agree with it.
TEST_F(RatesTest, LedgerBalanceRoundsHalfToEven) {
  const auto post = [](const QString& acc, std::initializer_list<double> amounts) {
    const long long vno = AddVoucher(QStringLiteral("JOUR"), {}, kDay, {}, 1);
    int srno = 0;
    for (double a : amounts) PostLdgr(acc, a, false, false, ++srno, kDay, vno);
    return vno;
  };
  struct Case {
    const char* acc;
    std::initializer_list<double> amounts;
    double balance;
  };
  const Case cases[] = {
      {"A1", {0.125}, 0.12},          // a tie goes to the even cent
      {"A2", {0.135}, 0.14},
      {"A3", {2.675}, 2.68},          // 2.675 as the user wrote it, not as stored
      {"A4", {100, -0.005}, 100},     // 99.995: the even cent is 100.00
      {"A5", {-1000.5, 250.25}, -750.25},
      {"A6", {10, -10}, 0},
      {"A7", {-0.001}, 0},            // no "-0"
  };
  for (const Case& c : cases) post(QString::fromUtf8(c.acc), c.amounts);
  const long long gone = post(QStringLiteral("A1"), {500});
  gDb->exsql(QStringLiteral("delete from masvoucher where vno = ?"), {gone});

  const QHash<QString, double> all = LedgerBalances();
  for (const Case& c : cases) {
    const double balance = LedgerBalance(QString::fromUtf8(c.acc));
    EXPECT_EQ(balance, c.balance) << c.acc;
    if (c.balance == 0) EXPECT_FALSE(std::signbit(balance)) << c.acc;
    EXPECT_EQ(all.value(QString::fromUtf8(c.acc), -1), c.balance) << c.acc;
  }
  EXPECT_EQ(LedgerBalance(QStringLiteral("a5")), -750.25);
  EXPECT_EQ(LedgerBalance(QStringLiteral("CASHAC")), 0);
  EXPECT_FALSE(all.contains(QStringLiteral("CASHAC")));
}

// Guards: the kept account totals must equal the sums over the lines of existing vouchers
// after every kind of change a workstation or another program makes: lines posted, lines
// written before their header, a header deleted without its lines, a voucher deleted whole,
// lines moved to another account or voucher, amounts changed, a voucher renumbered, letter
// case of the account, an empty amount, a save rolled back.
TEST_F(RatesTest, KeptTotalsFollowEveryChange) {
  const auto joined = [] {
    const Recordset rs = gDb->openrset(QStringLiteral(
        "select upper(l.Accid), coalesce(sum(l.Damount), 0) - coalesce(sum(l.Camount), 0), count(*) from ldgr l"
        " inner join masvoucher m on m.vno = l.vno where l.Accid is not null group by l.Accid order by 1"));
    QStringList out;
    for (const QVariantList& row : rs.rows())
      out << QStringLiteral("%1 %2 %3").arg(row.at(0).toString()).arg(row.at(1).toDouble(), 0, 'f', 4).arg(row.at(2).toInt());
    return out;
  };
  const auto kept = [] {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select upper(Accid), %1, Lines from LedgerTotals where Lines <> 0 or Amount <> 0 or Carry <> 0 "
                       "order by 1").arg(KeptAmountSql()));
    QStringList out;
    for (const QVariantList& row : rs.rows())
      out << QStringLiteral("%1 %2 %3").arg(row.at(0).toString()).arg(row.at(1).toDouble(), 0, 'f', 4).arg(row.at(2).toInt());
    return out;
  };
  const auto journal = [](std::initializer_list<std::pair<const char*, double>> lines) {
    const long long vno = AddVoucher(QStringLiteral("JOUR"), {}, kDay, {}, 1);
    int srno = 0;
    for (const auto& [acc, amount] : lines) PostLdgr(QString::fromUtf8(acc), amount, false, false, ++srno, kDay, vno);
    return vno;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  long long first = 0, second = 0, third = 0;
  const Step steps[] = {
      {"lines posted", [&] { first = journal({{"A1", 100.10}, {"B1", -100.10}}); }},
      {"more lines", [&] { second = journal({{"A1", 0.135}, {"C1", -0.135}, {"a1", 2.675}, {"B1", -2.675}}); }},
      {"lines before their header",
       [&] {
         sql("insert into ldgr (vno, srno, Accid, Damount, Camount) values (9000, 1, 'D1', 40, 0), (9000, 2, 'A1', 0, 40)");
         sql("insert into masvoucher (vno, Vtype) values (9000, 'JOUR')");
       }},
      {"a header deleted without its lines", [&] { sql("delete from masvoucher where vno = ?", {first}); }},
      {"a voucher deleted whole", [&] { gDb->Exdel(second); }},
      {"lines moved and changed",
       [&] {
         third = journal({{"CASH ", 55}, {"B1", -50}, {"C1", -5}});
         sql("update ldgr set Accid = 'CASHAC' where Accid = 'CASH '");
         sql("update ldgr set Damount = 60, Camount = 0 where vno = ? and srno = 1", {third});
         sql("update ldgr set Camount = 55 where vno = ? and srno = 2", {third});
         sql("update ldgr set vno = 9000 where vno = ? and srno = 3", {third});
         sql("update ldgr set vno = ? where vno = 9000 and srno = 2", {first});  // into a voucher that is gone
       }},
      {"a voucher renumbered", [&] { sql("update masvoucher set vno = 9100 where vno = 9000"); }},
      {"an empty amount", [&] { sql("insert into ldgr (vno, srno, Accid, Damount, Camount) values (9100, 9, 'D1', null, 5)"); }},
      {"a save rolled back",
       [&] {
         SaveTransaction save(*gDb);
         journal({{"A1", 1000}, {"B1", -1000}});
       }},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(kept(), joined()) << "after " << step.what;
  }
  EXPECT_EQ(LedgerBalance(QStringLiteral("a1")), LedgerBalance(QStringLiteral("A1")));
  // An empty debit counts as nothing; the credit beside it still counts.
  EXPECT_EQ(LedgerBalance(QStringLiteral("D1")), -5);
}

// Guards: one product's stock and every product's stock must leave out exactly the lines whose
// voucher header is gone, after every kind of change: a header deleted without its lines, a
// voucher deleted whole, lines written before their header, lines moved to another voucher,
// a voucher renumbered, a line without a voucher.
TEST_F(RatesTest, StockLeavesOutLinesOfVouchersThatAreGone) {
  const auto joined = [] {
    const Recordset rs = gDb->openrset(QStringLiteral(
        "select upper(s.prodid), sum(case when s.IssRec = 'R' then s.qty else -s.qty end) from invstk s"
        " inner join masvoucher m on m.vno = s.vno group by s.prodid order by 1"));
    QStringList out;
    for (const QVariantList& row : rs.rows()) out << row.at(0).toString() + QLatin1Char(' ') + QString::number(row.at(1).toDouble());
    return out;
  };
  const auto stocks = [] {
    const QHash<QString, double> all = ProductStocks();
    QStringList out;
    for (auto it = all.begin(); it != all.end(); ++it) {
      out << it.key().toUpper() + QLatin1Char(' ') + QString::number(it.value());
      EXPECT_EQ(ProductStock(it.key()), it.value()) << it.key().toStdString();
    }
    out.sort();
    return out;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  long long first = 0, second = 0;
  const Step steps[] = {
      {"stock moved", [&] { first = stock({{"P1", 100, "R"}, {"P3", 7, "R"}}); second = stock({{"P1", 30, "I"}, {"P2", 4, "R"}}); }},
      {"lines before their header",
       [&] {
         sql("insert into invstk (vno, srno, prodid, qty, IssRec) values (9000, 1, 'P1', 5, 'R'), (9000, 2, 'P2', 1, 'I')");
         sql("insert into masvoucher (vno, Vtype) values (9000, 'RECEIVE')");
       }},
      {"a header deleted without its lines", [&] { sql("delete from masvoucher where vno = ?", {first}); }},
      {"a voucher deleted whole", [&] { gDb->Exdel(second); }},
      {"a line moved into a voucher that is gone", [&] { sql("update invstk set vno = ? where vno = 9000 and srno = 2", {first}); }},
      {"a line moved back", [&] { sql("update invstk set vno = 9000 where vno = ? and srno = 2", {first}); }},
      {"a voucher renumbered", [&] { sql("update masvoucher set vno = 9100 where vno = 9000"); }},
      {"its lines follow", [&] { sql("update invstk set vno = 9100 where vno = 9000"); }},
      {"the gone voucher's lines deleted", [&] { sql("delete from invstk where vno = ?", {first}); }},
      {"a line without a voucher", [&] { sql("insert into invstk (vno, srno, prodid, qty, IssRec) values (null, 1, 'P3', 50, 'R')"); }},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(stocks(), joined()) << "after " << step.what;
  }
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from StockOrphans")).toInt(), 0) << "nothing is left over";
}

// Guards: the packing list shows only the product's own packings with their names.
TEST_F(RatesTest, PackingsRsListsTheProductsPackings) {
  const Recordset rs = PackingsRs(QStringLiteral("P1"));
  ASSERT_EQ(rs.recordCount(), 2);
  QStringList names;
  for (int r = 0; r < rs.recordCount(); ++r) names << rs.at(r, "packname").toString();
  names.sort();
  EXPECT_EQ(names, (QStringList{QStringLiteral("Bag"), QStringLiteral("Box of 10")}));
  EXPECT_EQ(PackingsRs(QStringLiteral("P3")).recordCount(), 0);
}
