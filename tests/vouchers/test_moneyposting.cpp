// The ledger lines a receipt or payment posts, and when it is post-dated.
#include <gtest/gtest.h>

#include "data/values.h"
#include "vouchers/core/moneyposting.h"

namespace {
QStringList Lines(const std::vector<MoneyPostingLine>& posting) {
  QStringList out;
  for (const MoneyPostingLine& l : posting)
    out << QStringLiteral("%1 %2 %3 %4 %5").arg(l.srno).arg(l.accid).arg(l.amount).arg(l.particulars, l.chqNo);
  return out;
}
}  // namespace

// Guards the posting table: party lines 1..n on the side of the voucher's kind, the cash or
// bank line n + 2 with the total on the other side, amounts that balance to the paisa.
TEST(MoneyPosting, PartyLinesThenTheCashOrBankLine) {
  const std::vector<MoneyLine> lines = {{"CUST01", 500, "on account", "4711", "S1"}, {"CUST02", 0.1, "", "", ""},
                                        {"CUST03", 0.2, "", "", ""}};
  const struct {
    MoneySide side;
    const char* bank;
    QStringList expected;
  } cases[] = {
      {MoneySide::Receipt, "CASHAC",
       {"1 CUST01 -500 on account 4711", "2 CUST02 -0.1  ", "3 CUST03 -0.2  ", "5 CASHAC 500.3  "}},
      {MoneySide::Payment, "BANK01",
       {"1 CUST01 500 on account 4711", "2 CUST02 0.1  ", "3 CUST03 0.2  ", "5 BANK01 -500.3  "}},
  };
  for (const auto& c : cases) {
    const auto posting = MoneyPosting(c.side, lines, QString::fromLatin1(c.bank));
    EXPECT_EQ(Lines(posting), c.expected);
    EXPECT_EQ(posting.front().slcode, "S1");
    double sum = 0;
    for (const MoneyPostingLine& l : posting) sum += l.amount;
    EXPECT_EQ(Paise(sum), 0);
  }
  // A single line: the bank line is number 3.
  EXPECT_EQ(Lines(MoneyPosting(MoneySide::Receipt, {{"CUST01", 500, "", "", ""}}, "CASHAC", "Remarks")),
            QStringList({"1 CUST01 -500  ", "3 CASHAC 500 Remarks "}));
}

// Guards the kinds of voucher: the invoice-wise types count as their party-wise sides.
TEST(MoneyPosting, VoucherTypesTellTheirSide) {
  EXPECT_EQ(MoneySideOf("RECEIPT"), MoneySide::Receipt);
  EXPECT_EQ(MoneySideOf("RECEIPTM"), MoneySide::Receipt);
  EXPECT_EQ(MoneySideOf("PAYMENTS"), MoneySide::Payment);
  EXPECT_EQ(MoneySideOf("PAYMENTSM"), MoneySide::Payment);
}

// Guards the post-dated mark: only a bank voucher dated after today carries it.
TEST(MoneyPosting, OnlyABankVoucherAfterTodayIsPostDated) {
  const QDate today(2024, 3, 15);
  const struct { const char* account; QDate date; bool postDated; } cases[] = {
      {"BANK01", today.addDays(1), true}, {"BANK01", today, false}, {"BANK01", today.addDays(-1), false},
      {"CASHAC", today.addDays(1), false}, {"cashac", today.addDays(30), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPostDated(c.account, c.date, today), c.postDated) << c.account;
}
