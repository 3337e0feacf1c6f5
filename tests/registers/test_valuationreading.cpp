// The closing-stock valuation read product by product as its lines stream in, against reading
// each product's (and packing's) lines on their own as the valuation's steps describe, on a
// small company with opening stock, a deleted voucher's orphan lines, two branches, lines on
// both sides of the as-on date, a product id in two letter cases and packings.
#include <gtest/gtest.h>

#include "data/values.h"
#include "registers/core/stockrules.h"
#include "registers/core/stockvaluation.h"
#include "stocktest.h"

namespace {

class ValuationReading : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    gDb->exsql("insert into packing (packid, packname) values ('K1', 'Box'), ('K2', 'Carton')");
    Product("P1", "Bolt", 1.5);
    Product("P2", "Nut", 2);
    Product("P3", "Washer", 0.75);
    Product("P4", "Never Moved", 9);
    gDb->exsql("insert into ProdPack (prodid, packid) values ('P2', 'K1'), ('P2', 'K2')");
    // Opening stock, then receipts and issues in both branches, some of one date.
    const long long opening = Voucher("OPSTK", "OP", QDate(2023, 3, 31), {}, "B1");
    Line(opening, 1, {"P1", "R", 20, 4});
    Line(opening, 2, {"P2", "R", 12, 3, 0, "K1"});
    Move("PURC", "1", {2024, 3, 2}, {"P1", "R", 10, 5, 10}, {}, "B1");
    Move("SALE", "2", {2024, 3, 3}, {"P1", "I", 25, 9}, {}, "B2");
    const long long both = Voucher("PURC", "3", {2024, 3, 3}, {}, "B2");
    Line(both, 1, {"p1", "R", 6, 6});  // the product's id in other letters
    Line(both, 2, {"P3", "R", 40, 1.25});
    Line(both, 3, {"P2", "R", 5, 4, 0, "K2"});
    Line(both, 4, {"P2", "R", 3, 4, 0, "K9"});  // a packing P2 does not have
    Move("SALE", "4", {2024, 3, 10}, {"P3", "I", 15, 2}, {}, "B1");
    Move("SALE", "5", {2024, 3, 12}, {"P2", "I", 2, 5, 0, "K1"}, {}, "B1");
    Move("PURC", "6", {2024, 3, 20}, {"P1", "R", 50, 7}, {}, "B1");  // after the first as-on date
    Move("SALE", "7", {2024, 3, 21}, {"P3", "I", 30, 2}, {}, "B2");  // P3 below nil
    const long long gone = Move("PURC", "8", {2024, 3, 5}, {"P1", "R", 99, 99}, {}, "B1");
    gDb->exsql("delete from masvoucher where vno = ?", {gone});
    Move("PURC", "9", {2024, 3, 6}, {"PX", "R", 3, 3}, {}, "B1");  // no such product
  }
  void TearDown() override {
    gPackOn = false;
    StockTest::TearDown();
  }

  // Each product (and packing) read on its own: its lines under the date and branch in date,
  // voucher and line order, valued by the method, the cost price when that gives nothing.
  static QStringList ReadOneByOne(ValuationMethod method, const QDate& asOn, const BoundSql& branch) {
    QStringList rows;
    const Recordset products = gDb->openrset(
        gPackOn ? QStringLiteral("select p.prodid, pp.packid, coalesce(p.Pr, 0) from Products p left join ProdPack pp "
                                 "on pp.prodid = p.prodid order by p.prodid, pp.packid")
                : QStringLiteral("select prodid, null, coalesce(Pr, 0) from Products order by prodid"));
    for (const QVariantList& product : products.rows()) {
      BoundSql sql{QStringLiteral("select invstk.IssRec = 'R', coalesce(invstk.qty, 0), coalesce(invstk.rate, 0), "
                                  "coalesce(invstk.disc, 0) from invstk inner join masvoucher on masvoucher.vno = invstk.vno "
                                  "where invstk.prodid = ?"),
                   {product[0]}};
      if (!product[1].isNull()) sql.append(QStringLiteral(" and invstk.packid = ?"), {product[1]});
      sql.andWhere(UptoCondition(QStringLiteral("invstk.trndate"), asOn)).andWhere(branch);
      sql.append(QStringLiteral(" order by invstk.trndate, invstk.vno, invstk.srno"));
      std::vector<ValuationLine> lines;
      double stock = 0;
      const Recordset rs = gDb->openrset(sql.text, sql.params);
      for (const QVariantList& l : rs.rows()) {
        lines.push_back({l[0].toInt() != 0, l[1].toDouble(), l[2].toDouble(), l[3].toDouble()});
        stock += lines.back().receipt ? lines.back().qty : -lines.back().qty;
      }
      if (IsNil(stock)) continue;
      double price = UnitValue(method, lines, stock);
      if (price == 0) price = product[2].toDouble();
      rows << QStringList{product[0].toString(), product[1].toString(), Fmt2(stock), NumberText(price),
                          NumberText(price * stock)}
                  .join('|');
    }
    return rows;
  }
  static QStringList Valued() {
    const Recordset rs = gDb->openrset(
        "select prodid, packid, qty, price, amount from stkval where partname = 'TESTPC' order by prodid, packid");
    QStringList rows;
    for (const QVariantList& r : rs.rows())
      rows << QStringList{r[0].toString(), r[1].toString(), Fmt2(r[2].toDouble()), NumberText(r[3].toDouble()),
                          NumberText(r[4].toDouble())}
                  .join('|');
    return rows;
  }
};

// Guards the streamed valuation: for every method, as-on dates before, within and after the
// lines, each branch, with packings off and on, it values exactly the products (and packings)
// that reading each one's lines on its own values, at the same quantity, price and amount.
TEST_F(ValuationReading, StreamedEqualsEachProductOnItsOwn) {
  struct Case {
    QDate asOn;
    QString branch;
    bool packings;
  } cases[] = {{{2024, 3, 15}, {}, false}, {{2024, 3, 31}, {}, false}, {{2024, 3, 2}, {}, false},
               {{2023, 1, 1}, {}, false},  {{2024, 3, 31}, "B1", false}, {{2024, 3, 31}, "B2", false},
               {{2024, 3, 15}, {}, true},  {{2024, 3, 31}, "B1", true}};
  for (const Case& c : cases) {
    gPackOn = c.packings;
    const BoundSql branch =
        c.branch.isEmpty() ? BoundSql{} : BoundSql{QStringLiteral("masvoucher.brid = ?"), {c.branch}};
    for (ValuationMethod method : {ValuationMethod::Fifo, ValuationMethod::Lifo, ValuationMethod::WeightedAmount,
                                   ValuationMethod::LastPurchase, ValuationMethod::LastSale}) {
      ASSERT_TRUE(ValueStock(method, c.asOn, branch));
      const QStringList streamed = Valued(), oneByOne = ReadOneByOne(method, c.asOn, branch);
      EXPECT_EQ(streamed, oneByOne) << c.asOn.toString(Qt::ISODate).toStdString() << " " << c.branch.toStdString()
                                    << " packings " << c.packings << " method " << static_cast<int>(method);
      if (c.asOn == QDate(2024, 3, 31) && c.branch.isEmpty()) EXPECT_GE(streamed.size(), 3);
    }
  }
}

}  // namespace
