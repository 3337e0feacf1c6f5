// Selection formulas: the forms the prints use become bound conditions; nothing else passes.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "report/selection.h"
#include "testenv.h"

namespace {

// The columns a formula may name; the SQL spells each one as written here, so {TempRc.Particulars}
// comes out as "particulars" and {tempRc.Amount} as "Amount", and a name not listed, such as
// nosuch, is refused.
const QStringList kColumns = {"partname", "vno", "srno", "acname", "particulars", "Amount", "day5"};

// Builds a context for TempRc with the columns above and a link resolver that answers only for
// temprc.vno, matched in any case, and gives `link` there; every other table or column gets no
// value, and by default even vno has none.
SqlCondition conditionOf(const QString& formula, std::optional<QVariant> link = std::nullopt) {
  SelectionContext ctx{QStringLiteral("TempRc"), kColumns,
                       [link](const QString& table, const QString& column) -> std::optional<QVariant> {
                         if (table.compare(QLatin1String("temprc"), Qt::CaseInsensitive) != 0 ||
                             column.compare(QLatin1String("vno"), Qt::CaseInsensitive) != 0)
                           return std::nullopt;
                         return link;
                       }};
  return SelectionFormula::parse(formula).condition(ctx);
}

// Returns the ReportError message, or an empty string when the formula was accepted, which then
// fails the startsWith check below.
QString errorOf(const QString& formula) {
  try {
    conditionOf(formula);
  } catch (const ReportError& e) {
    return e.message;
  }
  return {};
}

// Guards that each form the prints pass is understood, with every value bound, never spliced.
TEST(Selection, AcceptsThePrintForms) {
  struct Case {
    QString formula, sql;
    SqlParams params;
  };
  // Numbers are bound as doubles (1 becomes 1.0) while the link value stays the int 7; each and/or
  // nests left to right, and a blank formula gives empty SQL with no parameters.
  const std::vector<Case> cases = {
      {"{temprc.partname}='PC1'", "\"partname\" = ?", {"PC1"}},
      {"{Temprc.partname} = 'PC1' and {TempRc.Amount}=1 ", "(\"partname\" = ? and \"Amount\" = ?)",
       {"PC1", 1.0}},
      {"{tempRc.Amount}=0 and {tempRc.Partname}='PC1' And {tempRc.Vno} = {?Pm-TempRc.vno}",
       "((\"Amount\" = ? and \"partname\" = ?) and \"vno\" = ?)", {0.0, "PC1", 7}},
      {"( {TempRc.Particulars}<>''  or {TempRc.acname}<>'' )and {TempRc.Partname}='PC1'",
       "((\"particulars\" <> ? or \"acname\" <> ?) and \"partname\" = ?)", {"", "", "PC1"}},
      {"{temprc.acname}>='A' and {temprc.acname}<= 'M' OR {temprc.day5}>-1.5",
       "((\"acname\" >= ? and \"acname\" <= ?) or \"day5\" > ?)", {"A", "M", -1.5}},
      {"{temprc.acname} = 'D''Souza' and {temprc.particulars}<>\"say \"\"hi\"\"\"",
       "(\"acname\" = ? and \"particulars\" <> ?)", {"D'Souza", "say \"hi\""}},
      {"   ", "", {}},
  };
  for (const Case& c : cases) {
    // Every case gets 7 as the value of {?Pm-TempRc.vno}.
    const SqlCondition cond = conditionOf(c.formula, QVariant(7));
    EXPECT_EQ(cond.sql, c.sql) << c.formula.toStdString();
    EXPECT_EQ(cond.params, c.params) << c.formula.toStdString();
  }
}

// Guards that anything outside the subset is refused with a message, never run as SQL.
TEST(Selection, RejectsEverythingElse) {
  // The resolver gives no value for {?Pm-TempRc.billno}, and the column names in {masvoucher.vno}
  // and {temprc.nosuch} are not in the context.
  const QStringList bad = {
      "{temprc.partname}='PC1'; drop table temprc",
      "{temprc.partname}=",
      "partname='PC1'",
      "{temprc.partname}='PC1' and",
      "{temprc.partname} like 'PC%'",
      "{temprc.partname}='PC1' or 1=1",
      "not {temprc.vno}=1",
      "{temprc.partname}='unclosed",
      "({temprc.vno}=1",
      "{temprc.nosuch}=1",
      "{masvoucher.vno}=1",
      "{temprc.vno}=1 + 1",
      "{temprc.vno}={?Pm-TempRc.billno}",
      "{temprc.vno}={?TempRc.vno}",
      "{temprc.vno\"}=1",
  };
  for (const QString& f : bad) {
    const QString error = errorOf(f);
    EXPECT_TRUE(error.startsWith(QLatin1String("The selection formula is not understood")))
        << f.toStdString() << " -> " << error.toStdString();
  }
}

// Uses the company database so TempRc exists to run the condition against.
class SelectionOnDatabase : public CompanyTest {};

// Guards that a quoted value stays a value: an injection attempt selects nothing.
TEST_F(SelectionOnDatabase, ValueCannotChangeTheQuery) {
  gDb->exsql("insert into TempRc (partname, acname) values ('TESTPC', 'A'), ('OTHERPC', 'B')");
  // Each doubled apostrophe inside the quotes becomes one, so the whole text is a single bound
  // string that no partname equals.
  const SqlCondition cond = conditionOf("{temprc.partname}='x'' or ''1''=''1'");
  EXPECT_EQ(cond.params, SqlParams{"x' or '1'='1"});
  Recordset rs = gDb->openrset("select * from TempRc where " + cond.sql, cond.params);
  EXPECT_EQ(rs.recordCount(), 0);
  // Finding the stored 'TESTPC' with 'testpc' shows the names may be upper case and the value
  // matches in any case.
  const SqlCondition own = conditionOf("{TEMPRC.PARTNAME}='testpc'");
  EXPECT_EQ(gDb->openrset("select * from TempRc where " + own.sql, own.params).recordCount(), 1);
}

}  // namespace
