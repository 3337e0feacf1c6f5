// The value rules every figure and date of the program goes through.
#include <gtest/gtest.h>

#include "data/values.h"

// Guards: halves must round away from zero on the value a user sees, not on the binary value.
TEST(Values, DisplayFormatRoundsHalvesAwayFromZero) {
  const struct { double value; int decimals; const char* shown; } cases[] = {
      {2.675, 2, "2.68"},   {0.125, 2, "0.13"},     {1.005, 2, "1.01"},  {-1.005, 2, "-1.01"},
      {0, 2, "0.00"},       {-0.001, 2, "0.00"},    {1234.5, 2, "1234.50"}, {99.995, 2, "100.00"},
      {0.5, 0, "1"},        {1.5, 0, "2"},          {2.5, 0, "3"},       {1e-9, 2, "0.00"},
      {123456789.125, 2, "123456789.13"}, {7, 3, "7.000"}, {0.045, 2, "0.05"}, {10.0 / 3, 2, "3.33"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.decimals).toStdString(), c.shown) << c.value;
  EXPECT_EQ(Fmt2(2.675).toStdString(), "2.68");
  EXPECT_DOUBLE_EQ(AsShown(2.675), 2.68);
}

// Guards money compared in paise: sums of binary fractions and residues of the arithmetic must
// come out as the whole paise a user sees, with the sign kept.
TEST(Values, MoneyIsCountedInWholePaise) {
  const struct { double amount; long long paise; } cases[] = {
      {0.1 + 0.2, 30}, {0.3 - 0.1 - 0.2, 0}, {1e-13, 0}, {-1e-13, 0}, {2.675, 268}, {-2.675, -268},
      {1000, 100000}, {250.5, 25050}, {0.005, 1}, {0.0049, 0}, {99999999.99, 9999999999},
  };
  for (const auto& c : cases) EXPECT_EQ(Paise(c.amount), c.paise) << c.amount;
  EXPECT_EQ(Paise(0.1 + 0.2), Paise(0.3));
  EXPECT_EQ(Rupees(Paise(0.1 + 0.2)), 0.3);
}

// Guards the report pictures: optional and required digits, grouped thousands, decimals that
// show only when they are not trailing zeros, and halves away from zero as the display rule.
TEST(Values, ReportPicturesShowFiguresAsTheyRead) {
  const struct { double value; const char* picture; const char* shown; } cases[] = {
      {2.675, "#0.00", "2.68"},         {2.675, "0.00", "2.68"},        {0.5, "#.00", ".50"},
      {0, "#.00", ".00"},               {-0.5, "#.00", "-.50"},         {12.5, "#.00", "12.50"},
      {1234567.5, "#,##0.00", "1,234,567.50"}, {-1234.5, "#,##0.00", "-1,234.50"}, {999, "#,##0", "999"},
      {0.4, "#,##0.00", "0.40"},        {1234.5, "0", "1235"},          {7, "#0.000", "7.000"},
      {7.25, "0.##", "7.25"},           {7.2, "0.##", "7.2"},           {7, "0.##", "7"},
      {5, "000", "005"},                {-0.001, "0.00", "0.00"},       {12345678.125, "##########.00", "12345678.13"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPicture(c.value, c.picture).toStdString(), c.shown) << c.value << " " << c.picture;
}

// Guards: a stored figure put back into a box must read back as the same number (no rounding
// to six digits, no exponent that the reading would stop at).
TEST(Values, NumberTextReadsBackExactly) {
  const struct { double value; const char* text; } cases[] = {
      {12345.75, "12345.75"}, {40, "40"},         {1e6, "1000000"},  {1e-7, "0.0000001"},
      {-0.5, "-0.5"},         {0, "0"},           {-0.0, "0"},       {123456789.125, "123456789.125"},
      {12.125, "12.125"},     {99999999.99, "99999999.99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value).toStdString(), c.text) << c.value;
    EXPECT_EQ(Val(NumberText(c.value)), c.value) << c.value;
  }
}

// Guards: Round is half to even (banker's) on the decimal value, for amounts and round-off.
TEST(Values, RoundIsHalfToEvenOnTheDecimalValue) {
  const struct { double value; int decimals; double rounded; } cases[] = {
      {0.125, 2, 0.12}, {0.135, 2, 0.14}, {2.675, 2, 2.68}, {2.665, 2, 2.66}, {0.5, 0, 0},
      {1.5, 0, 2},      {2.5, 0, 2},      {-2.5, 0, -2},    {-0.125, 2, -0.12}, {1180.49, 0, 1180},
      {1180.51, 0, 1181}, {12.344999, 2, 12.34}, {999.995, 2, 1000.0}, {0.0, 2, 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.rounded) << c.value;
}

// Guards: typed text reads as its leading number, never failing and never throwing.
TEST(Values, ValReadsTheLeadingNumber) {
  const struct { const char* text; double value; } cases[] = {
      {"", 0},        {"abc", 0},      {"12abc", 12},  {" 1 2 3", 123}, {"-4.5", -4.5},
      {"+7", 7},      {".5", 0.5},     {"1.2.3", 1.2}, {"1e3", 1000},   {"2d2", 200},
      {"1e", 1},      {"&H1F", 31},    {"&O17", 15},   {"-", 0},        {"12,500", 12},
      {"0.00", 0},    {"5.", 5},       {"1040.00", 1040}, {"-0.5", -0.5}, {"12-3", 12},
      {"-.25", -0.25}, {"0.1", 0.1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_DOUBLE_EQ(Val(QVariant()), 0);
  EXPECT_DOUBLE_EQ(Val(QVariant(3.25)), 3.25);
  EXPECT_DOUBLE_EQ(Val(QVariant(QStringLiteral("9 kg"))), 9);
}

// Guards: an impossible date is refused, never silently moved to another day.
TEST(Values, DatesParseStrictlyAndStoreAsIso) {
  EXPECT_EQ(ParseDate(QStringLiteral("15/03/2024")), QDate(2024, 3, 15));
  EXPECT_EQ(ParseDate(QStringLiteral("5/3/2024")), QDate(2024, 3, 5));
  EXPECT_EQ(ParseDate(QStringLiteral("15032024")), QDate(2024, 3, 15));
  EXPECT_EQ(ParseDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
  for (const char* bad : {"31/02/2006", "29/02/2023", "00/01/2024", "15/13/2024", "", "abc",
                          "15/03/24", "2024-03-15"})
    EXPECT_FALSE(ParseDate(QString::fromUtf8(bad)).has_value()) << bad;
  EXPECT_EQ(SqlDate(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
  EXPECT_EQ(ShowDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
  EXPECT_EQ(DateFromSql(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
  EXPECT_EQ(DateFromSql(QStringLiteral("2024-03-05 10:00:00")), QDate(2024, 3, 5));
  EXPECT_EQ(ShowSqlDate(QStringLiteral("2024-12-31")), QStringLiteral("31/12/2024"));
  for (const char* notStored : {"2024-02-30", "2024-3-05", "20240305", "2024/03/05", "", "  "})
    EXPECT_FALSE(DateFromSql(QString::fromUtf8(notStored)).isValid()) << notStored;
  EXPECT_EQ(DateFromSql(QStringLiteral(" 2024-03-05 ")), QDate(2024, 3, 5));
  EXPECT_EQ(ShowDate(QDate(812, 1, 2)), QStringLiteral("02/01/0812"));
  EXPECT_TRUE(SqlDate(QDate()).isEmpty());
}

// Guards the address under a party's name: lines stored without a separator ran together
// ("Old Bus StandGandhi Nagar"); they read apart by one blank, empty lines and the blanks
// around a line leave nothing behind, and a line that carries on with a comma keeps close.
TEST(Values, AddressLinesReadApart) {
  const struct { QStringList lines; const char* shown; } cases[] = {
      {{"Old Bus Stand", "Gandhi Nagar", "Salem"}, "Old Bus Stand Gandhi Nagar Salem"},
      {{"Old Bus Stand,", "Gandhi Nagar", {}}, "Old Bus Stand, Gandhi Nagar"},
      {{"", " Gandhi Nagar ", "  "}, "Gandhi Nagar"},
      {{"12 Main Rd", ", Pune", "MH"}, "12 Main Rd, Pune MH"},
      {{{}, {}, {}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressText(c.lines).toStdString(), c.shown) << c.lines.join('|').toStdString();
}
