// The report grid: layout of a query (widths, kinds, hidden columns, totals), heading-click
// sorts, row highlight, the tip box and the events hosts rely on to pick a row.
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"

namespace {

class ReportViewTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql(QStringLiteral("create table fixture (name30 varchar(30), name80 varchar(80), code10 varchar(10), "
                              "amt real, qty integer, d text)"));
  }
  void add(const QString& n30, double amt, int qty, const QString& isoDate) {
    gDb->exsql(QStringLiteral("insert into fixture values (?, 'long text', 'C1', ?, ?, ?)"),
               {n30, amt, qty, isoDate});
  }
  void open(ReportView& grid, const QString& sql) {
    grid.setConnectionString(gDb->ConnectionString());
    grid.setSql(sql);
    grid.Refresh();
  }
  QStringList column(const ReportView& grid, int c) {
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, c);
    return out;
  }
  static void clickHeading(ReportView& grid, int c) {
    QHeaderView* header = grid.grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(c) + 3, header->height() / 2));
  }
  static QPoint cellCentre(ReportView& grid, int row, int c) {
    return grid.grid()->visualRect(grid.grid()->model()->index(row - 1, c)).center();
  }
  static void clickCell(ReportView& grid, int row, int c) {
    QTest::mouseClick(grid.grid()->viewport(), Qt::LeftButton, {}, cellCentre(grid, row, c));
  }
  // The width a cell needs to show a text whole: the text and its margins on both sides.
  static int wholeWidth(const QTableView& cells, const QString& text) {
    const int margin = cells.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &cells) + 1;
    return cells.fontMetrics().horizontalAdvance(text) + 2 * margin;
  }
};

// Column widths, kinds and alignment must follow the fields, or reports become unreadable
// and sort wrongly.
TEST_F(ReportViewTest, LayoutFollowsTheFields) {
  add(QStringLiteral("Ram Traders"), 1250.5, 3, QStringLiteral("2024-03-05"));
  ReportView grid;
  open(grid, QStringLiteral("select name30, name80, code10, amt, fmt(amt,'0.00') as [Invoice Amount], "
                            "fmt(d,'dd/mm/yyyy') as [Bill Date], d, qty from fixture"));
  grid.Rebind();
  ASSERT_EQ(grid.COLS(), 9);
  EXPECT_EQ(grid.ColWidth(0), 0);
  EXPECT_EQ(grid.ColWidth(1), 2500);  // text of 30
  EXPECT_EQ(grid.ColWidth(2), 2000);  // text of 80
  EXPECT_EQ(grid.ColWidth(3), 1100);  // text of 10
  EXPECT_EQ(grid.ColWidth(4), 1100);
  EXPECT_EQ(grid.ColWidth(5), 1498);  // a 14-character heading widens its column
  EXPECT_EQ(grid.kindOf(4), ColumnKind::Number);
  EXPECT_EQ(grid.ColAlignment(4), Qt::AlignRight | Qt::AlignTop);
  EXPECT_EQ(grid.kindOf(5), ColumnKind::Number);
  EXPECT_EQ(grid.ColAlignment(5), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(grid.kindOf(6), ColumnKind::Date);  // "Bill Date" by its name
  EXPECT_EQ(grid.kindOf(7), ColumnKind::Date);  // a stored date column
  EXPECT_EQ(grid.kindOf(8), ColumnKind::Text);  // integers sort generic
  EXPECT_EQ(grid.TextMatrix(0, 5), QStringLiteral("Invoice Amount"));
  EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("1250.5"));
  EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("1250.50"));
  EXPECT_EQ(grid.TextMatrix(1, 6), QStringLiteral("05/03/2024"));
  EXPECT_EQ(grid.TextMatrix(1, 7), QStringLiteral("05/03/2024"));  // shown as a date, not ISO

  // The company file's own text columns take at least the width noted in their table, and
  // a name column the width of its longest name.
  ReportView accounts;
  open(accounts, QStringLiteral("select acname, accid from accmst where acname = 'Cash'"));
  accounts.Rebind();
  EXPECT_EQ(accounts.ColWidth(1), 2500);  // width 50
  EXPECT_EQ(accounts.ColWidth(2), 1100);  // width 6
}

// Hidden columns, explicit widths and totals are given after Refresh; given before, they
// must not survive it.
TEST_F(ReportViewTest, HiddenColumnsWidthsAndTotals) {
  add(QStringLiteral("A"), 10.125, 1, QStringLiteral("2024-03-01"));
  add(QStringLiteral("B"), 0, 2, QStringLiteral("2024-03-02"));
  add(QStringLiteral("C"), 5.5, 3, QStringLiteral("2024-03-03"));
  ReportView grid;
  grid.setConnectionString(gDb->ConnectionString());
  grid.setSql(QStringLiteral("select name30, fmt(amt,'0.000') as Amount, qty, '' as Blank from fixture"));
  grid.HideColumns({1});
  grid.Refresh();
  grid.ColsTotal({2, 3, 4});
  grid.setColWidth(3, 700);
  grid.setDecimal_Places(3);
  grid.Rebind();
  grid.show();
  EXPECT_EQ(grid.ColWidth(1), 2500);  // hidden before Refresh: no effect
  EXPECT_EQ(grid.ColWidth(3), 700);
  auto* total1 = grid.findChild<QLineEdit*>(QStringLiteral("Text(1)"));
  auto* total2 = grid.findChild<QLineEdit*>(QStringLiteral("Text(2)"));
  auto* total3 = grid.findChild<QLineEdit*>(QStringLiteral("Text(3)"));
  ASSERT_TRUE(total1 && total2 && total3);
  EXPECT_EQ(total1->text(), QStringLiteral("15.625"));
  EXPECT_EQ(total2->text(), QStringLiteral("6.000"));
  EXPECT_EQ(total3->text(), QStringLiteral("0.000"));  // blank cells count 0
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(2), 15.625);
  EXPECT_TRUE(grid.findChild<QWidget*>(QStringLiteral("Frame(0)"))->isVisible());

  struct Case {
    int decimals;
    const char* shown;
  };
  for (const Case& k : {Case{2, "15.63"}, Case{0, "16"}, Case{1, "15.6"}, Case{5, "15.625"}}) {
    grid.Refresh();
    grid.HideColumns({1});
    grid.ColsTotal({2});
    grid.setDecimal_Places(k.decimals);
    grid.Rebind();
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.Col(), 2);           // the cursor starts on the first shown column
    EXPECT_EQ(grid.ColWidth(3), 1100);  // the explicit width went with Refresh
    EXPECT_EQ(total1->text(), QString::fromLatin1(k.shown)) << k.decimals;
    EXPECT_FALSE(total2->isVisible());
  }

  // Without totals the strip goes.
  grid.Refresh();
  grid.Rebind();
  EXPECT_FALSE(grid.findChild<QWidget*>(QStringLiteral("Frame(0)"))->isVisible());
}

// Guards the texts a grid shows, sorts, totals and prints when it makes them from the values
// as cells are shown: stored dates (with a time after them, and none), figures in a picture and
// in plain form, amounts marked Cr or Dr, whole numbers and names with an apostrophe each show,
// sort, add up and copy to the print rows as their texts say.
TEST_F(ReportViewTest, EveryKindOfColumnShowsSortsTotalsAndPrintsAsShown) {
  add(QStringLiteral("D'Souza & Sons"), 1250.5, 3, QStringLiteral("2024-03-05"));
  add(QStringLiteral("anand"), -75.125, 10, QStringLiteral("2023-12-31"));
  gDb->exsql(QStringLiteral("insert into fixture values ('Bose', 'long text', 'C1', 0, 2, null)"));
  ReportView grid;
  grid.setColumnPictures({{3, QStringLiteral("#0.00")}});
  open(grid, QStringLiteral("select d as Dated, name30 as Party, amt as Amount, fmt(abs(amt),'0.00') || "
                            "case when amt < 0 then ' Cr' else ' Dr' end as Balance, qty as Qty, amt as Plain, "
                            "d || ' 10:30' as Stamp from fixture order by rowid"));
  grid.ColsTotal({3, 5, 6});
  grid.Rebind();
  grid.show();
  const QStringList rows[] = {
      {"05/03/2024", "D'Souza & Sons", "1250.50", "1250.50 Dr", "3", "1250.5", "05/03/2024 10:30"},
      {"31/12/2023", "anand", "-75.13", "75.13 Cr", "10", "-75.125", "31/12/2023 10:30"},
      {"", "Bose", "0.00", "0.00 Dr", "2", "0", ""},
  };
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(grid.TextMatrix(r, c), rows[r - 1][c - 1]) << r << "," << c;
  const auto totals = [&] {
    QStringList texts;
    for (int i = 1; i <= 3; ++i) texts << grid.findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(i))->text();
    return texts;
  };
  EXPECT_EQ(totals(), (QStringList{"1175.37", "15.00", "1175.38"}));  // the figures as shown add up
  EXPECT_EQ(grid.kindOf(1), ColumnKind::Date);
  EXPECT_EQ(grid.kindOf(4), ColumnKind::Number);
  EXPECT_EQ(grid.kindOf(7), ColumnKind::Date);

  // Each column sorts by what it shows: dates as dates (no date first), names without regard
  // to case, figures and marked amounts by their figure, whole numbers as numbers.
  const struct {
    int column;
    QStringList parties;
  } sorts[] = {
      {1, {"Bose", "anand", "D'Souza & Sons"}}, {2, {"anand", "Bose", "D'Souza & Sons"}},
      {3, {"anand", "Bose", "D'Souza & Sons"}}, {4, {"Bose", "anand", "D'Souza & Sons"}},
      {5, {"Bose", "D'Souza & Sons", "anand"}}, {6, {"anand", "Bose", "D'Souza & Sons"}},
      {7, {"Bose", "anand", "D'Souza & Sons"}},
  };
  for (const auto& sort : sorts) {
    clickHeading(grid, sort.column);
    EXPECT_EQ(column(grid, 2), sort.parties) << sort.column;
  }
  clickHeading(grid, 3);
  clickHeading(grid, 3);  // the same figure column again: largest first
  EXPECT_EQ(column(grid, 2), (QStringList{"D'Souza & Sons", "Bose", "anand"}));
  EXPECT_EQ(column(grid, 3), (QStringList{"1250.50", "0.00", "-75.13"}));

  // The print rows are the cells as shown, in the order shown.
  GridToTempRc(grid, {"billdate", "acname", "day1", "particulars", "day2", "statename"}, {1, 2, 3, 4, 5, 7},
               TextCopy::AsShown);
  const Recordset printed = gDb->openrset(QStringLiteral(
      "select ifnull(billdate, ''), acname, day1, particulars, day2, statename from TempRc where partname = ? "
      "order by rowid"),
      {gMachine});
  QStringList copied;
  for (int r = 0; r < printed.recordCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < 6; ++c) cells << printed.at(r, c).toString();
    copied << cells.join(u'|');
  }
  EXPECT_EQ(copied, (QStringList{"2024-03-05|D'Souza & Sons|1250.5|1250.50 Dr|3|05/03/2024 10:30",
                                 "|Bose|0|0.00 Dr|2|", "2023-12-31|anand|-75.13|75.13 Cr|10|31/12/2023 10:30"}));

  // A figure written over a cell counts in the totals as written.
  grid.setTextMatrix(2, 3, QStringLiteral("5.00"));
  grid.ColsTotal({3});
  grid.Rebind();
  EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("5.00"));
  EXPECT_EQ(grid.findChild<QLineEdit*>(QStringLiteral("Text(1)"))->text(), QStringLiteral("1180.37"));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
}

// An empty result is a heading only; a wide result is cut to the screen and scrolls.
TEST_F(ReportViewTest, EmptyAndWideResults) {
  ReportView grid;
  open(grid, QStringLiteral("select name30, amt from fixture"));
  grid.Rebind();
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("amt"));
  EXPECT_EQ(grid.dataRowCount(), 0);

  add(QStringLiteral("A"), 1, 1, QStringLiteral("2024-03-01"));
  QStringList many;
  for (int i = 0; i < 20; ++i) many << QStringLiteral("name30 as n%1").arg(i);
  open(grid, QStringLiteral("select ") + many.join(QLatin1Char(',')) + QStringLiteral(" from fixture"));
  grid.Rebind();
  const int screenTwips = QGuiApplication::primaryScreen()->availableGeometry().width() * 1440 / grid.logicalDpiX();
  EXPECT_NEAR(grid.GridWidth(), screenTwips - 500, 20);
  EXPECT_EQ(grid.grid()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Guards dates and amounts cut to "13/12/20..." by a column narrower than they are: a column
// of dates or figures (a shown date, a stored one, an amount marked "Cr") is as wide as its
// widest cell and its total whatever width it was given; a column of names as its longest name.
TEST_F(ReportViewTest, DatesAndFiguresAreNeverCut) {
  add(QStringLiteral("Ramesh Kumar and Sons Wholesale"), 98765432.5, 1, QStringLiteral("2023-12-13"));
  add(QStringLiteral("B"), 1, 2, QStringLiteral("2024-03-02"));
  add(QStringLiteral("C"), -1234567.125, 3, QStringLiteral("2024-03-03"));
  ReportView grid;
  grid.setColumnPictures({{6, QStringLiteral("#0.00")}});
  open(grid, QStringLiteral("select d, fmt(d,'dd/mm/yyyy') as Dated, fmt(amt,'0.00') || 'Cr' as Balance, "
                            "fmt(amt,'0.00') as Amount, name30, amt as Stored from fixture"));
  for (int c = 1; c <= 6; ++c) grid.setColWidth(c, 400);
  grid.ColsTotal({4});
  grid.Rebind();
  grid.show();
  const QTableView& cells = *grid.grid();
  const int margin = cells.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &cells) + 1;
  const auto whole = [&](const QString& text) { return cells.fontMetrics().horizontalAdvance(text) + 2 * margin; };
  EXPECT_GE(cells.columnWidth(1), whole(QStringLiteral("13/12/2023")));
  EXPECT_GE(cells.columnWidth(2), whole(QStringLiteral("13/12/2023")));
  EXPECT_GE(cells.columnWidth(3), whole(QStringLiteral("98765432.50Cr")));
  EXPECT_GE(cells.columnWidth(4), whole(QStringLiteral("97530866.37")));  // the total
  EXPECT_GE(cells.columnWidth(5), whole(QStringLiteral("Ramesh Kumar and Sons Wholesale")));
  // Stored figures in a picture: the largest and the smallest as shown.
  EXPECT_GE(cells.columnWidth(6), whole(QStringLiteral("98765432.50")));
  EXPECT_GE(cells.columnWidth(6), whole(QStringLiteral("-1234567.13")));
  // Widening comes from the cells, not from a wider grid: the grid takes what its columns need.
  EXPECT_GE(cells.width(), cells.columnWidth(1) + cells.columnWidth(2) + cells.columnWidth(3));
}

// Guards names measured by their length: a name of wide letters shorter than a name of narrow
// ones was cut, in a small grid and in one of thousands of rows alike.
TEST_F(ReportViewTest, NamesAreAsWideAsTheirWidestWhateverTheRows) {
  const QString wide = QStringLiteral("WMW MWM WMW"), narrow = QStringLiteral("illi illi illi illi illi");
  for (const int rows : {3, 6000}) {
    SCOPED_TRACE(rows);
    gDb->exsql(QStringLiteral("delete from fixture"));
    SaveTransaction save(*gDb);
    for (int r = 0; r < rows; ++r) add(r == rows / 2 ? wide : r == 0 ? narrow : QStringLiteral("Ram"), r, r, QStringLiteral("2024-03-01"));
    save.commit();
    ReportView grid;
    open(grid, QStringLiteral("select name30, amt from fixture"));
    grid.setColWidth(1, 300);
    grid.Rebind();
    grid.show();
    const QTableView& cells = *grid.grid();
    ASSERT_GT(cells.fontMetrics().horizontalAdvance(wide), cells.fontMetrics().horizontalAdvance(narrow));
    EXPECT_GE(cells.columnWidth(1), wholeWidth(cells, wide));
  }
}

// Guards names keyed in other scripts measured as if each of their characters were an "M": a
// party's name in Devanagari (drawn wider) left out of the texts measured and cut, and names
// keyed with separate accent marks (drawn narrower) taking every place measured, so that the
// widest Latin name was cut. Each name shows whole in a grid given the width it asks.
TEST_F(ReportViewTest, NamesInAnyScriptShowWhole) {
  const auto accented = [](QChar last) {  // each accent a mark of its own after its letter
    return QString::fromUtf8("Andre\u0301 Rene\u0301 Jose\u0301 Ce\u0301sar ") + last;
  };
  const struct {
    const char* what;
    QStringList names;
  } cases[] = {
      {"a Latin name beside a Devanagari one",
       {QStringLiteral("Shree Venkateshwara Agro Industries Ltd"), QString::fromUtf8("श्री गणेश ट्रेडिंग कंपनी"),
        QStringLiteral("Ram")}},
      {"a Latin name beside eight with accent marks",
       {accented(u'A'), accented(u'B'), accented(u'C'), accented(u'D'), accented(u'E'), accented(u'F'), accented(u'G'),
        accented(u'H'), QStringLiteral("Andrew Rennie Joseph Cesare")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gDb->exsql(QStringLiteral("delete from fixture"));
    for (const QString& name : c.names) add(name, 1, 1, QStringLiteral("2024-03-01"));
    ReportView grid;
    open(grid, QStringLiteral("select name30, amt from fixture"));
    grid.setColWidth(1, 300);
    grid.Rebind();
    grid.resize(grid.sizeHint());
    grid.show();
    const QTableView& cells = *grid.grid();
    for (const QString& name : c.names) EXPECT_GE(cells.columnWidth(1), wholeWidth(cells, name)) << name.toStdString();
  }
}

// Guards the grid's own painting of its cells (each distinct text laid out once a fill): every
// cell shows its text where and as wide as the style's own painting shows it (a figure at the
// right, a name holding "<b>" as the text it is, a name in another script), and a column
// narrowed below its text shows what fits, as the style shows it.
TEST_F(ReportViewTest, CellsPaintAsTheStylePaintsThem) {
  add(QStringLiteral("<b>Ram</b> & Sons"), 1250.5, 3, QStringLiteral("2024-03-05"));
  add(QString::fromUtf8("श्री गणेश ट्रेडिंग"), -98765.25, 12, QStringLiteral("2024-03-06"));
  add(QStringLiteral("Zed"), 0.5, 100, QStringLiteral("2024-03-07"));
  ReportView grid;
  open(grid, QStringLiteral("select name30, name80, fmt(amt, '0.00') as Amount, qty, d from fixture"));
  grid.Rebind();
  grid.resize(grid.sizeHint());
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  QTableView& cells = *grid.grid();
  cells.setColumnWidth(2, wholeWidth(cells, QStringLiteral("long text")) / 2);
  // The columns of a cell's pixels darker than its background: where its text is drawn.
  const auto ink = [&cells](const QImage& image, int row, int column) {
    const QRect rect = cells.visualRect(cells.model()->index(row, column)).adjusted(1, 1, -2, -2);
    int left = -1, right = -1;
    for (int x = rect.left(); x <= rect.right(); ++x)
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 128) {
          if (left < 0) left = x;
          right = x;
          break;
        }
    return std::pair(left, right);
  };
  const QImage ours = cells.viewport()->grab().toImage();
  QAbstractItemDelegate* painter = cells.itemDelegate();
  QStyledItemDelegate style;
  cells.setItemDelegate(&style);
  const QImage theirs = cells.viewport()->grab().toImage();
  cells.setItemDelegate(painter);
  for (int row = 0; row < 3; ++row)
    for (int column = 1; column <= 5; ++column) {
      SCOPED_TRACE(grid.TextMatrix(row + 1, column).toStdString());
      const auto [left, right] = ink(ours, row, column);
      const auto [styleLeft, styleRight] = ink(theirs, row, column);
      ASSERT_GE(styleLeft, 0) << "the style paints nothing here";
      EXPECT_NEAR(left, styleLeft, 2);
      EXPECT_NEAR(right, styleRight, 2);
    }
}

// Guards a running balance cut in its column: a host that writes a column after the grid was
// laid out has it sized again from what it shows, and the grid asks for the room.
TEST_F(ReportViewTest, ColumnWrittenAfterLayoutIsSizedToItsTexts) {
  for (int i = 1; i <= 4; ++i) add(QStringLiteral("P%1").arg(i), i, i, QStringLiteral("2024-03-01"));
  ReportView grid;
  open(grid, QStringLiteral("select name30, '' as Balance, amt from fixture"));
  grid.setColWidth(2, 500);
  grid.Rebind();
  grid.show();
  const QTableView& cells = *grid.grid();
  const int asked = grid.sizeHint().width(), narrow = cells.columnWidth(2);
  grid.setTextMatrix(2, 2, QStringLiteral("-123456789.50"));
  grid.setTextMatrix(4, 2, QStringLiteral("7.00"));
  grid.fitColumn(2);
  const int margin = cells.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &cells) + 1;
  EXPECT_GE(cells.columnWidth(2), cells.fontMetrics().horizontalAdvance(QStringLiteral("-123456789.50")) + 2 * margin);
  EXPECT_EQ(grid.sizeHint().width() - asked, cells.columnWidth(2) - narrow);
  // Shorter texts never narrow it.
  grid.setTextMatrix(2, 2, QStringLiteral("1.00"));
  const int wide = cells.columnWidth(2);
  grid.fitColumn(2);
  EXPECT_EQ(cells.columnWidth(2), wide);
}

// Guards a grid that ran past the room its host gave it, its totals out of sight, and names
// cut while the room was wider than the columns: in less height the rows scroll above the
// totals strip, which stays in the room; in less width the longest names give up width first,
// never below the width they were given; in more width the longest names take what is left.
TEST_F(ReportViewTest, GridFitsTheRoomItIsGiven) {
  const QString longName = QStringLiteral("Shree Venkateshwara Agro Industries");
  add(longName, 1, 1, QStringLiteral("2024-03-01"));
  for (int i = 2; i <= 30; ++i) add(QStringLiteral("P%1").arg(i), i, i, QStringLiteral("2024-03-01"));
  ReportView grid;
  open(grid, QStringLiteral("select name30, code10, amt from fixture"));
  grid.setColWidth(1, 1000);
  grid.ColsTotal({3});
  grid.setVisibleRows(40);
  grid.Rebind();
  grid.show();
  const QTableView& cells = *grid.grid();
  const auto* strip = grid.findChild<QWidget*>(QStringLiteral("Frame(0)"));
  ASSERT_NE(strip, nullptr);
  const QSize asked = grid.sizeHint();
  const int nameWidth = cells.columnWidth(1), codeWidth = cells.columnWidth(2);
  EXPECT_GE(nameWidth, cells.fontMetrics().horizontalAdvance(longName));
  EXPECT_FALSE(cells.verticalScrollBar()->isVisible());

  grid.resize(asked.width(), asked.height() / 2);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_LE(strip->geometry().bottom(), grid.height() - 1);
  EXPECT_LE(cells.geometry().bottom(), strip->geometry().top());
  EXPECT_TRUE(cells.verticalScrollBar()->isVisible());
  EXPECT_EQ(grid.findChild<QLineEdit*>(QStringLiteral("Text(1)"))->text(), QStringLiteral("465.00"));

  grid.resize(asked.width() - 40, asked.height());
  EXPECT_EQ(cells.columnWidth(1), nameWidth - 40);
  EXPECT_EQ(cells.columnWidth(2), codeWidth);
  grid.resize(asked.width() - 1000, asked.height());
  EXPECT_NEAR(grid.ColWidth(1), 1000, 15);  // never below the width it was given, to the pixel
  EXPECT_TRUE(cells.horizontalScrollBar()->isVisible());

  grid.resize(asked.width() + 200, asked.height());
  EXPECT_EQ(cells.columnWidth(1), nameWidth + 200);
  EXPECT_EQ(cells.columnWidth(2), codeWidth);
  QCoreApplication::processEvents();  // the view lays its scroll bars out in a posted step
  EXPECT_FALSE(cells.horizontalScrollBar()->isVisible());
}

// Guards a report that opens blank with no word why: a grid hidden because its query found
// nothing says so in its place, and says nothing before it ever ran or once rows come.
TEST_F(ReportViewTest, AnEmptyResultSaysSo) {
  ReportView grid;
  grid.setNoRowsNote(QStringLiteral("No Record Found"));
  grid.setGridVisible(false);
  grid.show();
  EXPECT_FALSE(grid.noRowsNoteShown());  // nothing asked yet
  open(grid, QStringLiteral("select name30, amt from fixture"));
  grid.setGridVisible(false);
  EXPECT_TRUE(grid.noRowsNoteShown());
  add(QStringLiteral("A"), 1, 1, QStringLiteral("2024-03-01"));
  open(grid, QStringLiteral("select name30, amt from fixture"));
  grid.Rebind();
  EXPECT_FALSE(grid.noRowsNoteShown());
  grid.setGridVisible(false);  // hidden by its screen for another reason
  EXPECT_FALSE(grid.noRowsNoteShown());
  grid.hideAsEmpty();  // rows that are nothing to show (an opening balance alone)
  EXPECT_TRUE(grid.noRowsNoteShown());
  ReportView plain;  // a grid without a word stays silent
  plain.setConnectionString(gDb->ConnectionString());
  plain.setSql(QStringLiteral("select name30 from fixture where 0"));
  plain.Refresh();
  plain.setGridVisible(false);
  EXPECT_FALSE(plain.noRowsNoteShown());
}

// Heading clicks must sort numbers as numbers and dates as dates, toggling on repeat.
TEST_F(ReportViewTest, HeadingClicksSortByKind) {
  add(QStringLiteral("beta"), 100, 1, QStringLiteral("2005-12-31"));
  add(QStringLiteral("Alpha"), 9, 2, QStringLiteral("2006-01-02"));
  add(QStringLiteral("gamma"), 25.5, 3, QStringLiteral("2005-06-15"));
  ReportView grid;
  open(grid, QStringLiteral("select name30, fmt(amt,'0.00') as Amount, fmt(d,'dd/mm/yyyy') as [Bill Date], "
                            "fmt(d,'dd/mm/yyyy') as [Due Date] from fixture order by qty"));
  grid.Rebind();
  grid.show();
  const QStringList byAmount{QStringLiteral("9.00"), QStringLiteral("25.50"), QStringLiteral("100.00")};
  const QStringList byAmountDown{QStringLiteral("100.00"), QStringLiteral("25.50"), QStringLiteral("9.00")};
  clickHeading(grid, 2);
  EXPECT_EQ(column(grid, 2), byAmount);
  clickHeading(grid, 2);
  EXPECT_EQ(column(grid, 2), byAmountDown);
  clickHeading(grid, 2);
  EXPECT_EQ(column(grid, 2), byAmount);

  clickHeading(grid, 1);  // another column starts ascending, text without regard to case
  EXPECT_EQ(column(grid, 1), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));

  const QStringList datesUp{QStringLiteral("15/06/2005"), QStringLiteral("31/12/2005"), QStringLiteral("02/01/2006")};
  QStringList datesDown = datesUp;
  std::reverse(datesDown.begin(), datesDown.end());
  clickHeading(grid, 3);
  EXPECT_EQ(column(grid, 3), datesUp);
  clickHeading(grid, 3);
  EXPECT_EQ(column(grid, 3), datesDown);
  clickHeading(grid, 4);  // the date direction carries to another date column
  EXPECT_EQ(column(grid, 4), datesDown);

  // After Refresh, the column sorted last toggles from its earlier order.
  clickHeading(grid, 2);
  EXPECT_EQ(column(grid, 2), byAmount);
  grid.Refresh();
  grid.Rebind();
  clickHeading(grid, 2);
  EXPECT_EQ(column(grid, 2), byAmountDown);

  // A click below the last row sorts by the current column, like a heading click.
  grid.setRow(1);
  grid.setCol(1);
  grid.grid()->resize(grid.grid()->width(), grid.grid()->height() + 60);
  const QPoint below(cellCentre(grid, 3, 1).x(), grid.grid()->viewport()->height() - 2);
  ASSERT_EQ(grid.grid()->rowAt(below.y()), -1);
  QTest::mouseClick(grid.grid()->viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(column(grid, 1), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
}

// The row a host picks after Down or Enter must be the row the cursor is on, and only
// that row is painted.
TEST_F(ReportViewTest, DownAndEnterPickTheCursorRow) {
  for (int i = 1; i <= 5; ++i) add(QStringLiteral("P%1").arg(i), i, i, QStringLiteral("2024-03-01"));
  ReportView grid;
  grid.setSelectionMode(1);
  open(grid, QStringLiteral("select name30, qty from fixture order by qty"));
  grid.Rebind();
  grid.show();
  QStringList events;
  QObject::connect(&grid, &ReportView::KeyDown, [&](int key, int) {
    events << QStringLiteral("KeyDown %1 row %2").arg(key).arg(grid.Row());
  });
  QObject::connect(&grid, &ReportView::Click, [&] { events << QStringLiteral("Click row %1").arg(grid.Row()); });
  QObject::connect(&grid, &ReportView::DblClick, [&] { events << QStringLiteral("DblClick row %1").arg(grid.Row()); });
  grid.grid()->setFocus();
  grid.SelectRow(1);
  events.clear();

  QTest::keyClick(grid.grid(), Qt::Key_Down);
  EXPECT_EQ(events, (QStringList{QStringLiteral("KeyDown 40 row 2"), QStringLiteral("Click row 2")}));
  EXPECT_EQ(grid.highlightedRow(), 2);
  EXPECT_EQ(grid.TextMatrix(grid.Row(), 1), QStringLiteral("P2"));
  events.clear();
  QTest::keyClick(grid.grid(), Qt::Key_Return);
  EXPECT_EQ(events, QStringList{QStringLiteral("DblClick row 2")});
  events.clear();
  QTest::keyClick(grid.grid(), Qt::Key_Right);  // no character, not a row key: no event
  EXPECT_TRUE(events.isEmpty());

  // Clicking row 3 then row 5 leaves only row 5 painted; row 3 gets its colours back.
  grid.setCol(1);
  grid.setRow(3);
  grid.setCellBackColor(Qt::yellow);
  clickCell(grid, 3, 1);
  EXPECT_EQ(grid.grid()->model()->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
  clickCell(grid, 5, 1);
  EXPECT_EQ(grid.highlightedRow(), 5);
  EXPECT_EQ(grid.grid()->model()->index(4, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
  EXPECT_EQ(grid.grid()->model()->index(4, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
  EXPECT_EQ(grid.grid()->model()->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
  EXPECT_FALSE(grid.grid()->model()->index(2, 2).data(Qt::BackgroundRole).isValid());
}

// Clicks and mouse moves reach the host in order, heading clicks raise no Click, and a cell
// too narrow for its text shows the tip box.
TEST_F(ReportViewTest, MouseEventsAndTipBox) {
  add(QStringLiteral("A very long party name that does not fit"), 1, 1, QStringLiteral("2024-03-01"));
  add(QStringLiteral("Short"), 2, 2, QStringLiteral("2024-03-01"));
  ReportView grid;
  open(grid, QStringLiteral("select code10, name30 from fixture order by qty"));
  grid.setColWidth(2, 1000);
  grid.Rebind();
  grid.show();
  QStringList events;
  QObject::connect(&grid, &ReportView::MouseUp, [&](int button, int, int, int) {
    events << QStringLiteral("MouseUp %1 row %2").arg(button).arg(grid.MouseRow());
  });
  QObject::connect(&grid, &ReportView::Click, [&] { events << QStringLiteral("Click"); });

  QWidget* viewport = grid.grid()->viewport();
  const QPoint longCell = cellCentre(grid, 1, 2);
  QMouseEvent move(QEvent::MouseMove, longCell, viewport->mapToGlobal(longCell), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  EXPECT_EQ(grid.MouseRow(), 1);
  EXPECT_EQ(grid.MouseCol(), 2);
  auto* tip = grid.findChild<QLineEdit*>(QStringLiteral("TextDec"));
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), QStringLiteral("A very long party name that does not fit "));

  const QPoint shortCell = cellCentre(grid, 2, 2);
  QMouseEvent move2(QEvent::MouseMove, shortCell, viewport->mapToGlobal(shortCell), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move2);
  EXPECT_FALSE(tip->isVisible());

  QTest::mouseClick(viewport, Qt::LeftButton, {}, shortCell);
  EXPECT_EQ(events, (QStringList{QStringLiteral("MouseUp 1 row 2"), QStringLiteral("Click")}));
  events.clear();
  clickHeading(grid, 1);
  EXPECT_EQ(events, QStringList{QStringLiteral("MouseUp 1 row 0")});
}

// Printing reads the grid through GridRows: the rows as shown (after a sort), in the grid's
// own numbering (data rows from 1, fields from column 1), and nothing from a hidden grid.
TEST_F(ReportViewTest, GridRowsReadsWhatIsShown) {
  add(QStringLiteral("D'Souza"), 1234.5, 2, QStringLiteral("2024-03-01"));
  add(QStringLiteral("Bose"), 10, 1, QStringLiteral("2024-03-01"));
  ReportView grid;
  open(grid, QStringLiteral("select name30 as Party, fmt(amt,'0.00') as Amount from fixture order by qty"));
  grid.Rebind();
  grid.show();
  clickHeading(grid, 2);
  clickHeading(grid, 2);  // descending: D'Souza first
  const GridRows& rows = grid;
  EXPECT_TRUE(rows.gridShown());
  EXPECT_EQ(rows.dataRowCount(), 2);
  EXPECT_EQ(rows.columnCount(), 3);
  EXPECT_EQ(rows.columnName(1), QStringLiteral("Party"));
  EXPECT_EQ(rows.cellText(1, 1), QStringLiteral("D'Souza"));
  EXPECT_EQ(rows.cellText(1, 2), QStringLiteral("1234.50"));
  EXPECT_EQ(rows.cellText(2, 1), QStringLiteral("Bose"));

  // Rows a host adds or removes are read like the query's own.
  grid.AddItem(QStringLiteral("\tCash\t5.00"));
  grid.AddItem(QStringLiteral("\tFirst\t1.00"), 1);
  grid.RemoveItem(2);  // D'Souza
  EXPECT_EQ(rows.dataRowCount(), 3);
  EXPECT_EQ(rows.cellText(1, 1), QStringLiteral("First"));
  EXPECT_EQ(rows.cellText(2, 1), QStringLiteral("Bose"));
  EXPECT_EQ(rows.cellText(3, 2), QStringLiteral("5.00"));

  grid.setGridVisible(false);
  EXPECT_FALSE(rows.gridShown());
}

// A host that shows an open recordset instead of a query must see its rows after Refresh,
// laid out by what they hold; a later query takes over again.
TEST_F(ReportViewTest, ShowsAGivenRecordset) {
  add(QStringLiteral("Ram Traders"), 12.5, 1, QStringLiteral("2024-03-01"));
  add(QStringLiteral("Shyam"), 7, 2, QStringLiteral("2024-03-02"));
  ReportView grid;
  grid.setConnectionString(gDb->ConnectionString());
  grid.setRecordset(gDb->openrset(QStringLiteral("select name30, fmt(amt,'0.00') as Amount, d, amt from fixture "
                                                 "order by qty")));
  grid.Refresh();
  grid.Rebind();
  EXPECT_EQ(grid.dataRowCount(), 2);
  EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("Shyam"));
  EXPECT_EQ(grid.kindOf(1), ColumnKind::Text);
  EXPECT_EQ(grid.kindOf(2), ColumnKind::Number);
  EXPECT_EQ(grid.ColAlignment(2), FlexAlignment(7));
  EXPECT_EQ(grid.kindOf(3), ColumnKind::Date);
  EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("01/03/2024"));
  EXPECT_EQ(grid.kindOf(4), ColumnKind::Number);

  grid.setSql(QStringLiteral("select code10 from fixture"));
  grid.Refresh();
  grid.Rebind();
  EXPECT_EQ(grid.COLS(), 2);
}

// Merged columns show a run of equal texts as one cell, and a sort must not leave stale runs.
TEST_F(ReportViewTest, MergedColumnsFollowTheRows) {
  add(QStringLiteral("Sales"), 1, 1, QStringLiteral("2024-03-01"));
  add(QStringLiteral("Sales"), 3, 2, QStringLiteral("2024-03-01"));
  add(QStringLiteral("Purchase"), 2, 3, QStringLiteral("2024-03-01"));
  ReportView grid;
  open(grid, QStringLiteral("select name30, qty from fixture order by qty"));
  grid.setMergeCells(1);
  grid.setMergeCol(1, true);
  grid.Rebind();
  grid.show();
  EXPECT_EQ(grid.grid()->rowSpan(0, 1), 2);
  EXPECT_EQ(grid.grid()->rowSpan(2, 1), 1);
  clickHeading(grid, 2);
  clickHeading(grid, 2);  // 3, 2, 1: Sales, Purchase, Sales
  EXPECT_EQ(grid.grid()->rowSpan(0, 1), 1);
}

// A query the database refuses is reported once and leaves an empty grid, not a crash.
TEST_F(ReportViewTest, FailingQueryIsReported) {
  messages().expect(QStringLiteral("no such column"));
  ReportView grid;
  open(grid, QStringLiteral("select nosuchcolumn from fixture"));
  grid.Rebind();
  EXPECT_EQ(messages().texts().size(), 1);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.COLS(), 1);
}

}  // namespace
