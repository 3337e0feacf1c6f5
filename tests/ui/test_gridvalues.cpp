// The report grid's store of values: the text each kind of cell shows in its column's format,
// the figure read back from it, texts written over cells, and the longest texts found without
// making every cell's text.
#include <gtest/gtest.h>

#include <QDate>

#include "data/values.h"
#include "ui/core/gridvalues.h"

namespace {

// Guards the texts and figures a cell gives as it is shown: each must be what formatting the
// value and reading the text back with Val gave when the grid kept every row's texts.
TEST(GridValues, EachKindOfCellShowsAndReadsAsItsText) {
  const ColumnFormat plain, dates = ColumnFormat::of(true, {}), money = ColumnFormat::of(false, QStringLiteral("#0.00")),
                            grouped = ColumnFormat::of(false, QStringLiteral("#,##0.00"));
  const struct {
    QVariant value;
    const ColumnFormat* format;
    const char* shown;
  } cases[] = {
      {QStringLiteral("2024-03-05"), &dates, "05/03/2024"},
      {QStringLiteral("2024-03-05 10:30:15"), &dates, "05/03/2024 10:30:15"},
      {QStringLiteral("2024-02-30"), &dates, "2024-02-30"},  // no real date: as it stands
      {QStringLiteral("2024-03-05"), &plain, "2024-03-05"},
      {QStringLiteral("D'Souza & Sons"), &dates, "D'Souza & Sons"},
      {QStringLiteral("75.13 Cr"), &money, "75.13 Cr"},
      {1250.5, &money, "1250.50"},
      {-75.125, &money, "-75.13"},
      {0.1 + 0.2, &money, "0.30"},
      {-0.001, &money, "0.00"},
      {1234567.5, &grouped, "1,234,567.50"},
      {-75.125, &plain, "-75.125"},
      {static_cast<qlonglong>(-42), &money, "-42"},
      {QVariant(), &money, ""},
  };
  GridValues values(1);
  for (const auto& c : cases) values.appendRow(QVariantList{c.value});
  for (int r = 0; r < values.rowCount(); ++r) {
    const auto& c = cases[r];
    const QString shown = values.shown(r, 0, *c.format);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << r;
    EXPECT_EQ(values.shownNumber(r, 0, *c.format), Val(shown)) << r;
    EXPECT_EQ(values.shownEmpty(r, 0, *c.format), shown.isEmpty()) << r;
    EXPECT_EQ(values.value(r, 0), c.value) << r;
  }
  // A text written over a figure shows as it stands, never as a date.
  values.write(6, 0, QStringLiteral("2024-03-05"));
  EXPECT_EQ(values.shown(6, 0, dates), QStringLiteral("2024-03-05"));
  EXPECT_EQ(values.value(6, 0), QVariant(QStringLiteral("2024-03-05")));
  EXPECT_EQ(values.shown(7, 0, money), QStringLiteral("-75.13"));  // its neighbour untouched
}

// Guards columns of figures taken for text, or text for figures: a text is a figure exactly
// when QString::toDouble reads it whole.
TEST(GridValues, FigureTextsAreThoseReadAsNumbers) {
  for (const char* text : {"0", "12", "-12.50", "+7", " 42 ", "1e5", "2.5E-3", ".5", "5.", "-.5e+2", "inf", "-nan",
                           "", " ", "-", ".", "e5", "1e", "1e+", "12a", "1,000.00", "2024-03-05", "1.2.3", "--1",
                           "Ram", "infix", "N/A", "12 34", "0x1F"}) {
    bool figure = false;
    QString::fromLatin1(text).toDouble(&figure);
    EXPECT_EQ(IsFigureText(QString::fromLatin1(text)), figure) << '"' << text << '"';
  }
}

// A font of a few widths, for reckoning without a screen: "W" and "M" wide, "i" and "l" narrow.
CharWidths TestWidths() {
  CharWidths widths;
  widths.latin1.fill(10);
  widths.latin1['W'] = widths.latin1['M'] = 30;
  widths.latin1['i'] = widths.latin1['l'] = 3;
  widths.latin1[0xe9] = 12;  // é
  widths.layOut = [](const QString& text) { return 20 * static_cast<int>(text.size()); };  // as laid out
  return widths;
}

std::vector<int> AllRows(const GridValues& values) {
  std::vector<int> rows(static_cast<size_t>(values.rowCount()));
  for (size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
  return rows;
}

// Guards columns cut to their longest text rather than their widest, and figures cut by a
// rounding that carries: whatever the order, signs, letters or characters, the widest text any
// cell shows is among those found, each found once, and rows not shown are passed over.
TEST(GridValues, WidestTextsHoldTheWidestShown) {
  const CharWidths widths = TestWidths();
  const ColumnFormat money = ColumnFormat::of(false, QStringLiteral("#0.00")), dates = ColumnFormat::of(true, {});
  const ColumnFormat plain = ColumnFormat::of(false, {});
  const struct {
    const char* what;
    std::vector<QVariant> cells;
    const ColumnFormat& format;
    const char* widest;
  } cases[] = {
      {"the smallest figure", {12.5, -99999.125, 8.0, 100.0}, money, "-99999.13"},
      {"the largest figure", {12.5, -9.5, 123456.75, 0.0}, money, "123456.75"},
      {"a rounding that carries", {9.995, 9.99, -0.001}, money, "10.00"},
      {"dates as shown", {QStringLiteral("2024-03-05"), QStringLiteral("2024-03-05 10:30"), QVariant()}, dates,
       "05/03/2024 10:30"},
      {"whole numbers and text", {static_cast<qlonglong>(7), static_cast<qlonglong>(-1200), QStringLiteral("12/3")}, plain,
       "-1200"},
      {"figures in plain form", {1.5, -0.05, 1234567.125, 1e20, 0.1 + 0.2, -0.0}, plain, "1234567.125"},
      {"wide letters over many narrow ones",
       {QStringLiteral("illillillillillillillillil"), QStringLiteral("WMWMWMW"), QStringLiteral("Ram")}, plain, "WMWMWMW"},
      {"Latin-1 and other characters",
       {QStringLiteral("eeeeeeeeee"), QStringLiteral("ééééééééé"), QString::fromUtf8("ऋऋऋऋऋऋऋ")}, plain, "ऋऋऋऋऋऋऋ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GridValues values(1);
    for (const QVariant& v : c.cells) values.appendRow(QVariantList{v});
    const QStringList found = values.widestShown(0, c.format, widths, AllRows(values), 20);
    const QString widest = QString::fromUtf8(c.widest);
    EXPECT_TRUE(found.contains(widest)) << found.join(u'|').toStdString();
    for (int r = 0; r < values.rowCount(); ++r)
      EXPECT_LE(widths.of(values.shown(r, 0, c.format)), widths.of(widest)) << r;
  }

  // Repeated names are found once; a row no longer shown is passed over; the limit holds.
  GridValues names(1);
  for (int i = 0; i < 300; ++i) names.appendRow(QVariantList{QStringLiteral("Ravi Traders")});
  for (int i = 0; i < 50; ++i) names.appendRow(QVariantList{QStringLiteral("Partyy %1").arg(i, 4, 10, QLatin1Char('0'))});
  names.appendRow(QVariantList{QStringLiteral("WWWWWWWWWWWWWWWWWWWW")});
  EXPECT_EQ(names.widestShown(0, plain, widths, {0, 1, 2, 300}, 20),
            QStringList({QStringLiteral("Ravi Traders"), QStringLiteral("Partyy 0000")}));
  std::vector<int> shownRows = AllRows(names);
  shownRows.pop_back();  // the wide name was removed from the grid
  const QStringList found = names.widestShown(0, plain, widths, shownRows, 20);
  EXPECT_EQ(found.size(), 20);
  EXPECT_EQ(found.count(QStringLiteral("Ravi Traders")), 1);
  EXPECT_FALSE(found.contains(QStringLiteral("WWWWWWWWWWWWWWWWWWWW")));
  EXPECT_EQ(names.widestShown(0, plain, widths, AllRows(names), 20).value(0), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
}

// Guards texts holding characters outside Latin-1 taking the places measured from the Latin-1
// texts a reckoning may put too low: a text laid out by the font is known to the pixel, so only
// the widest of them is given, beside the limit's texts; each is laid out once, and again never.
TEST(GridValues, TextsLaidOutTakeNoPlaceMeasured) {
  int layOuts = 0;
  CharWidths widths = TestWidths();
  widths.layOut = [&layOuts](const QString& text) {
    ++layOuts;
    return 10 * static_cast<int>(text.size());
  };
  GridValues names(1);
  for (const char last : {'A', 'B', 'C', 'D'})
    for (int again = 0; again < 2; ++again) names.appendRow(QVariantList{QString::fromUtf8("Jose\u0301 ") + QLatin1Char(last)});
  names.appendRow(QVariantList{QStringLiteral("Ravi Ku")});
  const ColumnFormat plain;
  const QStringList found = names.widestShown(0, plain, widths, AllRows(names), 1);
  EXPECT_EQ(found, QStringList({QString::fromUtf8("Jose\u0301 A"), QStringLiteral("Ravi Ku")}));
  EXPECT_EQ(layOuts, 4);
  names.widestShown(0, plain, widths, AllRows(names), 1);
  EXPECT_EQ(widths.laidOutWidth(QString::fromUtf8("Jose\u0301 D")), 70);
  EXPECT_EQ(layOuts, 4);
}

}  // namespace
