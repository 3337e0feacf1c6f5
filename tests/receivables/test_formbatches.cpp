// The batching of bills with an outstanding form: the limit chosen, the forms-to-issue passes
// kept on the form rows, and the Form-2A batches numbered across parties.
#include "receivables/core/formbatches.h"
#include "receivablesfixture.h"

namespace {

using Amounts = std::vector<double>;
using Batches = std::vector<int>;

class FormBatchesTest : public ReceivablesTest {};

// Guards the limit read from the box and the entry: a typed number wins even over another
// entry, "No Limit" is unlimited, "User Defined" without a number is 0.
TEST(FormLimitRules, TypedNumberThenEntry) {
  const struct {
    QString typed, entry;
    double limit;
  } cases[] = {{"", "100000", 100000}, {"", "500000", 500000}, {"", "No Limit", 9999999999.0},
               {"", "User Defined", 0},  {"2500", "500000", 2500}, {" 750 ", "No Limit", 750}};
  for (const auto& c : cases) EXPECT_EQ(FormLimit(c.typed, c.entry, 9999999999.0), c.limit) << c.entry.toStdString();
}

// Guards the forms-to-issue passes: the limit reached exactly, bills above it standing alone,
// a later small bill joining an earlier batch, no limit and a limit of 0.
TEST(IssueBatchRules, PassesWithinTheLimit) {
  const struct {
    const char* name;
    Amounts amounts;
    double limit;
    Batches batches;
  } cases[] = {
      {"limit reached exactly", {40, 60, 70}, 100, {1, 1, 2}},
      {"bills above the limit", {150, 200}, 100, {1, 2}},
      {"each pass opens with the smallest bill left", {10, 50, 60, 80}, 100, {1, 1, 2, 3}},
      {"no limit", {10, 500000, 700000}, 9999999999.0, {1, 1, 1}},
      {"limit of 0", {10, 20}, 0, {1, 2}},
      {"paise add up exactly", {0.10, 0.20}, 0.30, {1, 1}},
      {"no bill", {}, 100, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(IssueBatches(c.amounts, c.limit), c.batches) << c.name;
}

// Guards the Form-2A batches: strictly below the limit, a bill at the limit alone, and the batch
// number carried from one party to the next.
TEST(Form2ABatchRules, NumberedAcrossParties) {
  const struct {
    const char* name;
    std::vector<Amounts> parties;
    double limit;
    std::vector<Batches> batches;
  } cases[] = {
      {"limit reached exactly opens a new batch", {{40, 60, 70}}, 100, {{1, 2, 3}}},
      {"bill at the limit alone", {{100, 100}}, 100, {{1, 2}}},
      {"bills above the limit", {{150, 200}}, 100, {{1, 2}}},
      {"the next party goes on from the open number", {{30, 50}, {20, 90}}, 100, {{1, 1}, {1, 2}}},
      {"a party closed at the limit", {{120}, {10}}, 100, {{1}, {2}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Form2ABatches(c.parties, c.limit), c.batches) << c.name;
}

// Guards the batch numbers written on the form rows: only unbatched purchase rows of the party
// and form are numbered, rows written by invoicing (batch 1) and other parties stay as they are.
TEST_F(FormBatchesTest, WritesBatchNumbersOnUnbatchedRows) {
  Account("SUPPL1", "Kiran Suppliers", "BL023");
  Account("SUPPL2", "Mehta Suppliers", "BL023");
  const auto row = [](const QString& vtype, const QString& party, const QString& bill, double amount, int srno,
                      const QString& form = "C") {
    const long long vno = Voucher(vtype, bill, {2024, 3, 1}, party);
    gDb->exsql("insert into openf (vno, srno, accid, form, billamt, billno, recd) values (?, ?, ?, ?, ?, ?, 0)",
               {vno, srno, party, form, amount, bill});
  };
  row("PURC", "SUPPL1", "A", 70, 0);
  row("PURCHASE", "SUPPL1", "B", 40, 0);
  row("PURC", "SUPPL1", "C", 60, 0);
  row("PURC", "SUPPL1", "D", 5, 1);
  row("PURC", "SUPPL1", "E", 5, 0, "H");
  row("SALE", "SUPPL1", "F", 5, 0);
  row("PURC", "SUPPL2", "G", 5, 0);
  EXPECT_EQ(FormsBatching("SUPPL1", "C", 100), 2);
  const Recordset rs = gDb->openrset("select billno, srno from openf order by billno");
  QStringList got;
  for (int r = 0; r < rs.recordCount(); ++r) got << rs.at(r, 0).toString() + rs.at(r, 1).toString();
  EXPECT_EQ(got, QStringList({"A2", "B1", "C1", "D1", "E0", "F0", "G0"}));
}

}  // namespace
