// The amount of a printed bill in words, counted in thousands, lakhs and crores, with rupees
// and paise. The words are fixed pieces that each carry their own blanks, and the result is
// their plain concatenation: the double and trailing blanks are part of the printed text
// the invoice templates lay out, so they are kept exactly.
#pragma once

#include <QString>

// "Rupees " + the rupee words + (" and  Paise " + paise words when there are paise) + " Only".
QString AmtInWords(double amount);

// Words of a whole number of up to eight digits; empty for 0, for negative numbers and for
// nine or more digits.
QString NumWords(long long n);
// Words of 0 to 99 (only the first two digits of a longer number are read), followed by
// " Thousand " for unit "T" or " Lakh " for unit "S" when there are words.
QString TwoDigitWords(int n, const QString& unit = {});
// The word of one digit ("1" to "9"; anything else is empty), followed for a word by
// "Hundred " (unit "H"), "Thousand " ("T"), " Lakh " ("L") or " Crore " ("C").
QString DigitWord(const QString& digit, const QString& unit = {});
QString TensWord(const QString& digit);
QString TeenWord(int n);
