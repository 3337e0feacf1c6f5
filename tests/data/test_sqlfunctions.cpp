// The SQL functions registered on every connection follow the program's value rules.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"

using SqlFunctions = CompanyTest;

// Guards: report queries format and round exactly as screens do.
TEST_F(SqlFunctions, FollowTheValueRules) {
  // Each expression is selected on its own and its result compared as text; for example fmt(2.675,
  // '0.00') gives 2.68 while vbround(0.125, 2) gives 0.12.
  const struct { const char* expr; const char* result; } cases[] = {
      {"val('12abc')", "12"},           {"val(null)", "0"},
      {"val(' 1 2')", "12"},            {"mid('ABCDEF', 2, 3)", "BCD"},
      {"mid('ABCDEF', 4)", "DEF"},        {"mid('AB', 5, 2)", ""},
      {"fmt(2.675, '0.00')", "2.68"},     {"fmt(0.125, '#0.00')", "0.13"},
      {"fmt(1234.5, '0')", "1235"},       {"fmt('2024-03-05', 'dd/mm/yyyy')", "05/03/2024"},
      {"fmt2(-1.005)", "-1.01"},          {"vbround(0.125, 2)", "0.12"},
      {"vbround(2.5)", "2"},            {"showdate('2024-12-31')", "31/12/2024"},
      {"fmt(0.5, '#.00')", ".50"},        {"fmt(1234567.5, '#,##0.00')", "1,234,567.50"},
  };
  for (const auto& c : cases) {
    // With no FROM clause, the registered function runs once on literal arguments.
    const QVariant v = gDb->scalar(QStringLiteral("select ") + QString::fromUtf8(c.expr));
    EXPECT_EQ(v.toString().toStdString(), c.result) << c.expr;
  }
  // mid keeps a null as null, while val(null) above turns it into 0.
  EXPECT_TRUE(gDb->scalar(QStringLiteral("select mid(null, 1, 2)")).isNull());
  // None of these calls may put a message on the program's message list.
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: values with apostrophes go in as typed and dates as ISO text, through parameters.
TEST_F(SqlFunctions, BoundValuesAreStoredExactly) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, delmod) values (?, ?, ?, ?)"),
             {QStringLiteral("JOUR"), QStringLiteral("D'Souza & Co"), QDate(2024, 3, 5), true});
  // The lookup is in lower case yet must find the row, so this BillNo comparison ignores case.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select BillNo, TrnDate, delmod from masvoucher where BillNo = ?"),
      {QStringLiteral("d'souza & co")});
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text(QStringLiteral("BillNo")), QStringLiteral("D'Souza & Co"));
  EXPECT_EQ(rs.text(QStringLiteral("TrnDate")), QStringLiteral("2024-03-05"));
  // A bound true comes back from delmod as -1, not 1.
  EXPECT_EQ(rs.value(QStringLiteral("delmod")).toLongLong(), -1);
}
