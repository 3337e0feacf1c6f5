// The lens-power stock statement of the optical trade: the matrix of a product or of every
// product, received and issued powers, lines of other kinds, the ticked powers and the power
// types, more than twenty spheres in blocks, this workstation's rows alone, and the print.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "registers/core/lenspower.h"
#include "registers/frmproductn.h"
#include "stocktest.h"
#include "ui/datacombo.h"

namespace {

class LensPowerStatement : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    gOptical = true;
    gDb->exsql("insert into ProductGroup (GroupId, GroupName, Typ) values ('S1', '+1.00', 'Y'), "
               "('S2', '+2.00', 'Y'), ('S3', '-1.00', 'N'), ('S4', '+3.00', 'Y')");
    gDb->exsql("insert into ProductCategory (CatId, CategoryName, TYP) values ('C1', '-0.50', 'N'), ('C2', '+0.50', 'Y')");
    Product("P4", "Lens");
    Product("P5", "Lens Two");
    Powers("PURC", {"P4", "R", 12}, {{"S1", "C1", 6}, {"S2", "C1", 4}, {"S3", "C2", 2}});
    Powers("SALE", {"P4", "I", 7}, {{"S1", "C1", 3}, {"S2", "C1", 4}});
    Powers("JOB", {"P4", "X", 5}, {{"S1", "C1", 5}});  // neither a receipt nor an issue
    Powers("PURC", {"P5", "R", 1}, {{"S1", "C1", 1}});
    Powers("SALE", {"P5", "I", 1}, {{"S4", "C1", 1}});  // issued, never received: no column
  }
  struct Power {
    QString sphere, cylinder;
    double qty;
  };
  static void Powers(const QString& vtype, const Stock& line, const std::vector<Power>& powers) {
    const long long vno = Move(vtype, QString::number(++bill), {2024, 3, 1}, line);
    for (const Power& p : powers)
      gDb->exsql("insert into ProdOptical (Vno, prodid, sprid, cylid, qty) values (?, ?, ?, ?, ?)",
                 {vno, line.prodid, p.sphere, p.cylinder, p.qty});
  }
  // The statement as "cylinder: stock stock ..." rows after a line of sphere names.
  static QStringList Matrix(const LensStatement& s) {
    QStringList names;
    for (const auto& sphere : s.spheres) names << sphere.name;
    QStringList rows{names.join(' ')};
    for (const auto& row : s.rows) {
      QStringList cells;
      for (double v : row.stock) cells << QString::number(v);
      rows << row.cylinder + ": " + cells.join(' ');
    }
    return rows;
  }
  static inline int bill = 0;
};

// Guards the matrix: spheres and cylinders received with the product in name order, stock as
// receipts less issues (a pair fully issued shows 0, a line of another kind moves nothing),
// every lens product summed when none is chosen, GetStock agreeing with the cells, and the
// ticks and power types choosing the powers listed.
TEST_F(LensPowerStatement, MatrixOfTheChosenPowers) {
  LensStatementChoice c{"P4", {"S1", "S2", "S3", "S4"}, {"C1", "C2"}, PowerType::Any};
  EXPECT_EQ(Matrix(BuildLensStatement(c)), (QStringList{"+1.00 +2.00 -1.00", "+0.50: 0 0 2", "-0.50: 3 0 0"}));
  EXPECT_DOUBLE_EQ(GetStock("P4", "C1", "S1"), 3);
  c.prodid.clear();
  EXPECT_EQ(Matrix(BuildLensStatement(c)), (QStringList{"+1.00 +2.00 -1.00", "+0.50: 0 0 2", "-0.50: 4 0 0"}));
  EXPECT_DOUBLE_EQ(GetStock({}, "C1", "S4"), -1);

  c.spheres = {"S1", "S3"};
  EXPECT_EQ(Matrix(BuildLensStatement(c)), (QStringList{"+1.00 -1.00", "+0.50: 0 2", "-0.50: 4 0"}));
  c.type = PowerType::Compound;
  EXPECT_EQ(Matrix(BuildLensStatement(c)), (QStringList{"-1.00", "+0.50: 2"}));
  c.type = PowerType::Positive;
  EXPECT_EQ(Matrix(BuildLensStatement(c)), QStringList{""});
}

// Guards the rows of a statement of more spheres than one block of columns holds: every sphere
// keeps its own column, twenty to a block with the block's headings, and another
// workstation's rows stand.
TEST_F(LensPowerStatement, ManySpheresInBlocksOfThisWorkstation) {
  gDb->exsql("insert into Tempst (partname, Block, Cylinder, Spr1) values ('OTHERPC', 1, 'x', 9)");
  LensStatement statement;
  for (int i = 1; i <= 25; ++i)
    statement.spheres.push_back({QString::number(i), QStringLiteral("S%1").arg(i, 2, 10, QChar('0'))});
  LensStatement::Row row{"C", {}};
  for (int i = 1; i <= 25; ++i) row.stock.push_back(i);
  statement.rows.push_back(row);
  WriteLensStatement(statement);
  const Recordset rs = gDb->openrset("select Block, Head1, Spr1, Head5, Spr5, Head6, Spr6, Head20, Spr20 from Tempst "
                                     "where partname = 'TESTPC' order by Block");
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "Head1").toString(), "S01");
  EXPECT_DOUBLE_EQ(rs.at(0, "Spr5").toDouble(), 5);
  EXPECT_EQ(rs.at(0, "Head20").toString(), "S20");
  EXPECT_DOUBLE_EQ(rs.at(0, "Spr20").toDouble(), 20);
  EXPECT_EQ(rs.at(1, "Head1").toString(), "S21");
  EXPECT_DOUBLE_EQ(rs.at(1, "Spr5").toDouble(), 25);
  EXPECT_TRUE(rs.at(1, "Head6").isNull());
  EXPECT_EQ(gDb->scalar("select count(*) from Tempspr where partname = 'TESTPC'").toInt(), 25);
  EXPECT_EQ(gDb->scalar("select count(*) from Tempst where partname = 'OTHERPC'").toInt(), 1);
  EXPECT_EQ(FirstSphereNames(statement).size(), 20);
}

// Guards the screen: every power ticked as it opens, the product and an untick narrowing the
// print, its headings and the product's name, and nothing ticked answered with a message.
TEST_F(LensPowerStatement, ScreenPrintsTheStatement) {
  frmProductN screen;
  screen.show();
  auto* spheres = screen.findChild<QListWidget*>("lstSphere");
  ASSERT_EQ(spheres->count(), 4);
  for (int i = 0; i < spheres->count(); ++i) EXPECT_EQ(spheres->item(i)->checkState(), Qt::Checked);
  screen.findChild<DataCombo*>("DbProduct")->setBoundText("P4");
  spheres->item(1)->setCheckState(Qt::Unchecked);  // "+2.00"
  EXPECT_DOUBLE_EQ(screen.GetStock("C2", "S3"), 2);
  screen.findChild<QPushButton*>("cmdReport")->click();
  const QString text = Printed("StockReport");
  for (const char* expected : {"Lens", "+1.00", "-1.00", "+0.50", "-0.50"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("+2.00"));

  for (int i = 0; i < spheres->count(); ++i) spheres->item(i)->setCheckState(Qt::Unchecked);
  ForgetPrints();
  messages().clear();
  screen.findChild<QPushButton*>("cmdReport")->click();
  EXPECT_EQ(messages().last(), "Tick at least one sphere and one cylinder");
  EXPECT_EQ(Printed("StockReport"), "");
}

}  // namespace
