// Document-number series: how numbers are composed and split, new keys, and the screen's
// save that replaces a type's series.
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "data/vouchers.h"
#include "masters/frmseries.h"
#include "screentest.h"
#include "testenv.h"

namespace {

// The stored number and its split back must round-trip what the user typed.
TEST(SeriesNumbers, ComposeAndSplit) {
  struct Case {
    QString prefix, number, stored;
  };
  const Case cases[] = {
      {"INV", "0001", "INV0001"},
      {"INV/07/", "001", "INV/07/001"},
      {" INV ", " 7 ", "INV7"},
      {"ABCDEF", "1234567890", "ABCDEF1234"},  // cut to the column's 10 characters
      {"INV", "", "INV1"},                     // an empty number starts at 1
      {"", "", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    EXPECT_EQ(ComposeDocNo(c.prefix, c.number), c.stored);
  }
  EXPECT_EQ(SplitDocNo("INV/07/001"), std::make_pair(QString("INV/07/"), QString("001")));
  EXPECT_EQ(SplitDocNo("ABC"), std::make_pair(QString("ABC"), QString()));
  EXPECT_EQ(SplitDocNo("2024"), std::make_pair(QString(), QString("2024")));
}

// Keys are numbered per first letter over the buffer, five digits after the letter.
TEST(SeriesNumbers, KeysPerLetter) {
  std::vector<SeriesRow> rows;
  for (const QString name : {"Shop", "Stores", "counter"}) {
    SeriesRow row{name, "1", NextSeriesKey(rows, name.left(1).toUpper())};
    rows.push_back(row);
  }
  EXPECT_EQ(rows[0].key, "S00001");
  EXPECT_EQ(rows[1].key, "S00002");
  EXPECT_EQ(rows[2].key, "C00001");
  rows.push_back({"Spare", "1", "S00009"});
  EXPECT_EQ(NextSeriesKey(rows, "S"), "S00010");
}

class SeriesScreenTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    screen = std::make_unique<SeriesScreen>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  void enter(const QString& name, const QString& prefix, const QString& number) {
    Type(screen.get(), "Text(0)", name);
    Type(screen.get(), "Text(1)", prefix);
    Type(screen.get(), "Text(2)", number);
    // Enter in the last box moves to the add button, and Enter there adds the line.
    QTest::keyClick(Ctl(screen.get(), "Text(2)"), Qt::Key_Return);
    QTest::keyClick(Ctl(screen.get(), "cmdCmp(0)"), Qt::Key_Return);
  }
  QStringList stored(const QString& type) {
    QStringList rows;
    Recordset rs = gDb->openrset("select sername, vchrno, ser_id from series where sertype = ? order by ser_id", {type});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
      rows << rs.text("sername") + "|" + rs.text("vchrno") + "|" + rs.text("ser_id");
    return rows;
  }
  std::unique_ptr<SeriesScreen> screen;
};

// Without a chosen type nothing can be added or saved.
TEST_F(SeriesScreenTest, TypeMustBeChosenFirst) {
  messages().expect(QStringLiteral("Please Select the Document type from options."));
  enter("Shop", "SH", "1");
  EXPECT_EQ(messages().last(), "Please Select the Document type from options.");
  messages().expect(QStringLiteral("Please Select the Document type from options."));
  QTest::keyClick(Ctl(screen.get(), "Text(0)"), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Please Select the Document type from options.");
  EXPECT_TRUE(screen->buffer().empty());
}

// The saved set replaces the type's series; the first number proposed is the one typed,
// and after a voucher the series holds the following number.
TEST_F(SeriesScreenTest, SaveReplacesTheTypesSeries) {
  messages().expect(QStringLiteral("Please Enter Series Name ."));
  screen->findChild<QAction*>("QUOT")->trigger();
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "Label1")->text(), "Quotation");
  EXPECT_EQ(GridColumn(Ctl<QTableWidget>(screen.get(), "DBGrid"), 1), QStringList{"QT0001"});
  enter("Shop", "QS", "0001");
  enter("Stores", "QT/07/", "001");
  enter("", "X", "1");
  EXPECT_EQ(messages().last(), "Please Enter Series Name .");
  QTest::keyClick(Ctl(screen.get(), "Text(0)"), Qt::Key_F5);
  EXPECT_EQ(stored("QUOT"), (QStringList{"Quotation|QT0001|Q00001", "Shop|QS0001|S00001", "Stores|QT/07/001|S00002"}));
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "Label1")->text(), "");
  EXPECT_TRUE(screen->buffer().empty());
  EXPECT_EQ(stored("SALE").size(), 1);  // other types untouched

  gMode = "I";
  const SeriesProposal proposal = SetSeries("QUOT");
  EXPECT_EQ(proposal.count, 3);
  EXPECT_TRUE(IncSeries("QS0001", "S00001", "QUOT"));
  EXPECT_EQ(Scalar("select vchrno from series where sertype = 'QUOT' and ser_id = 'S00001'").toString(), "QS0002");
}

// Picking a row splits its number; changing it keeps the key; removing every row and
// saving leaves the type with no series.
TEST_F(SeriesScreenTest, UpdateKeepsKeyAndEmptyBufferDeletesType) {
  screen->chooseType("SALE");
  PickRow(Ctl<QTableWidget>(screen.get(), "DBGrid"), 0);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(0)")->text(), "Sales Invoice");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(1)")->text(), "INV");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(2)")->text(), "0001");
  Type(screen.get(), "Text(2)", "0100");
  screen->addOrUpdate();
  ASSERT_EQ(screen->buffer().size(), 1u);
  EXPECT_EQ(screen->buffer()[0].key, "S00001");
  EXPECT_EQ(screen->buffer()[0].docNo, "INV0100");

  PickRow(Ctl<QTableWidget>(screen.get(), "DBGrid"), 0);
  screen->removePicked();
  EXPECT_TRUE(screen->buffer().empty());
  screen->save();
  EXPECT_TRUE(stored("SALE").isEmpty());
  EXPECT_EQ(stored("CN").size(), 1);
}

// Choosing another type drops the unsaved edits of the first.
TEST_F(SeriesScreenTest, ChoosingAnotherTypeDropsEdits) {
  screen->chooseType("SALE");
  enter("Counter", "C", "1");
  EXPECT_EQ(screen->buffer().size(), 2u);
  screen->chooseType("DO");
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "Label1")->text(), "Delivery Order");
  EXPECT_EQ(GridColumn(Ctl<QTableWidget>(screen.get(), "DBGrid"), 0), QStringList{"Delivery Order"});
  EXPECT_EQ(stored("SALE").size(), 1);
}

// A save that rolls back keeps the stored series and the screen's edits.
TEST_F(SeriesScreenTest, FailedSaveKeepsStoredSeriesAndEdits) {
  screen->chooseType("SALE");
  enter("Counter", "C", "1");
  BreakWrites("series");
  screen->save();
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(stored("SALE"), QStringList{"Sales Invoice|INV0001|S00001"});
  EXPECT_EQ(screen->chosenType(), "SALE");
  EXPECT_EQ(screen->buffer().size(), 2u);
}

// Pharmacy trade: the tax/retail choice shows for sales series only and is stored.
TEST_F(SeriesScreenTest, PharmacyRetailSeries) {
  gPharma = true;
  screen->chooseType("DN");
  EXPECT_FALSE(Ctl(screen.get(), "fraTax")->isVisibleTo(screen.get()));
  screen->chooseType("SALE");
  EXPECT_TRUE(Ctl(screen.get(), "fraTax")->isVisibleTo(screen.get()));
  Type(screen.get(), "Text(0)", "Retail");
  Type(screen.get(), "Text(1)", "R");
  Ctl<QRadioButton>(screen.get(), "optTax(1)")->setChecked(true);
  screen->addOrUpdate();
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "optTax(0)")->isChecked());
  screen->save();
  EXPECT_EQ(Scalar("select tax_rtl from series where ser_id = 'R00001'").toInt(), 2);
  EXPECT_EQ(Scalar("select tax_rtl from series where ser_id = 'S00001'").toInt(), 1);
  gMode = "I";
  EXPECT_EQ(SetSeries("SALE", 2).number, "R1");
}

}  // namespace
