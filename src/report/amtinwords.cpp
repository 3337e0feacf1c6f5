// The amount in words of printed bills; see amtinwords.h.
#include "report/amtinwords.h"

#include <array>

namespace {
const std::array<const char*, 9> kDigits = {"One ", "Two ", "Three ", "Four ", "Five ",
                                            "Six ", "Seven ", "Eight ", "Nine "};
// "Fourty " is the printed bills' own spelling of the word.
const std::array<const char*, 9> kTens = {"Ten ",   "Twenty ",  "Thirty ", "Fourty ", "Fifty ",
                                          "Sixty ", "Seventy ", "Eighty ", "Ninety "};
const std::array<const char*, 10> kTeens = {"Ten ",      "Eleven ",   "Twelve ",  "Thirteen ",
                                            "Fourteen ", "Fifteen ",  "Sixteen ", "Seventeen ",
                                            "Eighteen ", "Nineteen "};

// The digit "1" to "9" as 0 to 8, or -1 for anything else.
int digitIndex(const QString& digit) {
  if (digit.size() != 1 || digit[0] < QLatin1Char('1') || digit[0] > QLatin1Char('9')) return -1;
  return digit[0].unicode() - '1';
}

// The number formed by `count` digits of `digits` from position `from` (a leading zero makes
// it a one-digit number: "05" is 5).
int group(const QString& digits, int from, int count) { return digits.mid(from, count).toInt(); }
QString digitAt(const QString& digits, int at) { return digits.mid(at, 1); }

const long long kCrore = 10000000;
}  // namespace

QString DigitWord(const QString& digit, const QString& unit) {
  const int i = digitIndex(digit);
  if (i < 0) return {};
  QString word = QString::fromLatin1(kDigits[i]);
  if (unit == QLatin1String("H")) word += QStringLiteral("Hundred ");
  else if (unit == QLatin1String("T")) word += QStringLiteral("Thousand ");
  else if (unit == QLatin1String("L")) word += QStringLiteral(" Lakh ");
  else if (unit == QLatin1String("C")) word += QStringLiteral(" Crore ");
  return word;
}

QString TensWord(const QString& digit) {
  const int i = digitIndex(digit);
  return i < 0 ? QString() : QString::fromLatin1(kTens[i]);
}

QString TeenWord(int n) {
  return n >= 10 && n <= 19 ? QString::fromLatin1(kTeens[n - 10]) : QString();
}

QString TwoDigitWords(int n, const QString& unit) {
  const QString text = QString::number(n).left(2);
  const int m = text.toInt();
  QString words;
  if (m >= 10 && m <= 19) words = TeenWord(m);
  else if (m >= 20) words = TensWord(text.left(1)) + QLatin1Char(' ') + DigitWord(text.mid(1, 1));
  else words = DigitWord(text);
  if (!words.isEmpty()) {
    if (unit == QLatin1String("T")) words += QStringLiteral(" Thousand ");
    else if (unit == QLatin1String("S")) words += QStringLiteral(" Lakh ");
  }
  return words;
}

QString NumWords(long long n) {
  if (n <= 0) return {};
  const QString d = QString::number(n);
  const QString T = QStringLiteral("T"), H = QStringLiteral("H"), S = QStringLiteral("S");
  switch (d.size()) {
    case 1: return DigitWord(d);
    case 2: return TwoDigitWords(static_cast<int>(n));
    case 3: return DigitWord(digitAt(d, 0), H) + TwoDigitWords(group(d, 1, 2));
    case 4:
      return DigitWord(digitAt(d, 0), T) + DigitWord(digitAt(d, 1), H) +
             TwoDigitWords(group(d, 2, 2));
    case 5:
      return TwoDigitWords(group(d, 0, 2), T) + DigitWord(digitAt(d, 2), H) +
             TwoDigitWords(group(d, 3, 2));
    case 6:
      return DigitWord(digitAt(d, 0), QStringLiteral("L")) + TwoDigitWords(group(d, 1, 2), T) +
             DigitWord(digitAt(d, 3), H) + TwoDigitWords(group(d, 4, 2));
    case 7:
      return TwoDigitWords(group(d, 0, 2), S) + TwoDigitWords(group(d, 2, 2), T) +
             DigitWord(digitAt(d, 4), H) + TwoDigitWords(group(d, 5, 2));
    case 8:
      return DigitWord(digitAt(d, 0), QStringLiteral("C")) + TwoDigitWords(group(d, 1, 2), S) +
             TwoDigitWords(group(d, 3, 2), T) + DigitWord(digitAt(d, 5), H) +
             TwoDigitWords(group(d, 6, 2));
    default: return {};
  }
}

QString AmtInWords(double amount) {
  // The shortest plain text of the amount (1234.50 arrives as 1234.5).
  const QString text = QString::number(amount, 'g', 15);
  const int point = text.indexOf(QLatin1Char('.'));
  const QString rupeeText = point < 0 ? text : text.left(point);
  QString fraction = point < 0 ? QString() : text.mid(point + 1);

  const long long rupees = rupeeText.toLongLong();
  QString words;
  if (rupees >= 10 * kCrore) {
    // Eight digits reach only 9,99,99,999; a larger amount would print no words at all, so
    // its crores are written as a number of their own followed by " Crore ".
    words = NumWords(rupees / kCrore) + QStringLiteral(" Crore ") + NumWords(rupees % kCrore);
  } else {
    words = NumWords(rupees);
  }
  if (!fraction.isEmpty() && fraction.toLongLong() != 0) {
    if (fraction.size() == 1) fraction += QLatin1Char('0');  // 5 tenths are 50 paise
    // Only the first two digits of the paise value are read ("05" is 5 paise).
    const int paise = QString::number(fraction.toLongLong()).left(2).toInt();
    words += QStringLiteral(" and  Paise ") + TwoDigitWords(paise);
  }
  return QStringLiteral("Rupees ") + words + QStringLiteral(" Only");
}
