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

// Guards the widening of date and figure columns: the texts found longest must be as long as
// the longest text any cell of the column shows, whatever the order and the signs.
TEST(GridValues, LongestTextsAreTheLongestShown) {
  const ColumnFormat money = ColumnFormat::of(false, QStringLiteral("#0.00")), dates = ColumnFormat::of(true, {});
  const std::vector<std::vector<QVariant>> columns = {
      {12.5, -99999.125, 8.0, 100.0},                 // the smallest is the longest
      {12.5, -9.5, 123456.75, 0.0},                   // the largest is
      {9.995, 10.0, -0.001},                          // rounding carries to a longer text
      {QStringLiteral("2024-03-05"), QStringLiteral("2024-03-05 10:30"), QVariant()},
      {static_cast<qlonglong>(7), static_cast<qlonglong>(-1200), QStringLiteral("12/03/2024")},
  };
  for (size_t k = 0; k < columns.size(); ++k) {
    const ColumnFormat& format = k == 3 ? dates : money;
    GridValues values(1);
    for (const QVariant& v : columns[k]) values.appendRow(QVariantList{v});
    qsizetype longest = 0;
    for (int r = 0; r < values.rowCount(); ++r) longest = std::max(longest, values.shown(r, 0, format).size());
    const QStringList found = values.longestShown(0, format, 20);
    ASSERT_FALSE(found.isEmpty()) << k;
    for (const QString& text : found) EXPECT_EQ(text.size(), longest) << k << " " << text.toStdString();
  }
}

}  // namespace
