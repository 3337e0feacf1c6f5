// Amount in words of printed bills: exact pieces, blanks included.
#include <gtest/gtest.h>

#include "report/amtinwords.h"
#include "testenv.h"

namespace {

struct Case {
  double amount;
  const char* words;
};

// Each expected text is the concatenation of the word pieces, so its double and trailing
// blanks are exactly what a printed bill shows.
const Case kCases[] = {
    {0, "Rupees  Only"},
    {7, "Rupees Seven  Only"},
    {40, "Rupees Fourty   Only"},
    {15.15, "Rupees Fifteen  and  Paise Fifteen  Only"},
    {1180, "Rupees One Thousand One Hundred Eighty   Only"},
    {1234.50, "Rupees One Thousand Two Hundred Thirty  Four  and  Paise Fifty   Only"},
    {20000, "Rupees Twenty   Thousand  Only"},
    {100000, "Rupees One  Lakh  Only"},
    {105000, "Rupees One  Lakh Five  Thousand  Only"},
    {1234567, "Rupees Twelve  Lakh Thirty  Four  Thousand Five Hundred Sixty  Seven  Only"},
    {12345678,
     "Rupees One  Crore Twenty  Three  Lakh Fourty  Five  Thousand Six Hundred Seventy  Eight  Only"},
    {0.05, "Rupees  and  Paise Five  Only"},
    {0.5, "Rupees  and  Paise Fifty   Only"},
    {99999999.99,
     "Rupees Nine  Crore Ninety  Nine  Lakh Ninety  Nine  Thousand Nine Hundred Ninety  Nine  "
     "and  Paise Ninety  Nine  Only"},
};

// Guards the word pieces, the unit words of each digit group and the paise rule.
TEST(AmtInWords, TableOfAmounts) {
  for (const Case& c : kCases)
    EXPECT_EQ(AmtInWords(c.amount), QString::fromLatin1(c.words)) << "amount " << c.amount;
}

// Guards against an amount of ten crore or more printing "Rupees  Only" on a real bill.
TEST(AmtInWords, TenCroreAndMoreWriteTheirCrores) {
  EXPECT_EQ(AmtInWords(100000000), QStringLiteral("Rupees Ten  Crore  Only"));
  EXPECT_EQ(AmtInWords(1234567890.5),
            QStringLiteral("Rupees One Hundred Twenty  Three  Crore Fourty  Five  Lakh Sixty  Seven  "
                           "Thousand Eight Hundred Ninety   and  Paise Fifty   Only"));
}

// Guards the word procedures the invoice prints call directly.
TEST(AmtInWords, WordProcedures) {
  EXPECT_EQ(NumWords(0), QString());
  EXPECT_EQ(NumWords(123456789), QString());  // nine digits: no words
  EXPECT_EQ(NumWords(205), QStringLiteral("Two Hundred Five "));
  EXPECT_EQ(TwoDigitWords(345, QStringLiteral("T")), QStringLiteral("Thirty  Four  Thousand "));
  EXPECT_EQ(TwoDigitWords(0, QStringLiteral("S")), QString());
  EXPECT_EQ(DigitWord(QStringLiteral("0"), QStringLiteral("H")), QString());
  EXPECT_EQ(DigitWord(QStringLiteral("3"), QStringLiteral("L")), QStringLiteral("Three  Lakh "));
  EXPECT_EQ(TensWord(QStringLiteral("x")), QString());
  EXPECT_EQ(TeenWord(20), QString());
}

}  // namespace
