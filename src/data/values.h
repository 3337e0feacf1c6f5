// The program's value rules, used by every screen, report and calculation: how dates are
// stored and shown, how typed text reads as a number, how amounts round and display.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <string>

// Dates are stored as ISO text "yyyy-mm-dd" (so they compare and sort as text) and shown
// to the user as "dd/mm/yyyy".
QString SqlDate(const QDate& date);              // "" for a null date
QDate DateFromSql(const QVariant& stored);       // accepts "yyyy-mm-dd" and "yyyy-mm-dd hh:mm:ss"
QString ShowDate(const QDate& date);             // "dd/mm/yyyy", "" for a null date
QString ShowSqlDate(const QVariant& stored);     // stored ISO text shown as "dd/mm/yyyy"
// Strict reading of a typed date: "dd/mm/yyyy" (also "-" or "." between the parts, one-digit
// day and month, or the eight digits "ddmmyyyy"). An impossible date such as 31/02/2006 is
// no date at all.
std::optional<QDate> ParseDate(const QString& text);

// The leading number of a text, as every typed figure is read:
// blanks anywhere are ignored, reading stops at the first character that cannot continue a
// number, and a text with no number ("", "abc") is 0. "&H1F" and "&O17" read as hex and octal.
double Val(const QString& text);
double Val(const QVariant& value);  // null is 0; numbers as they are; text through Val

// Rounds half to even at the given number of decimals, deciding ties on the value's first
// 15 significant digits, so Round(0.125, 2) == 0.12 and Round(2.675, 2) == 2.68 (2.675 is
// stored as 2.67499999999999982236431605997495353221893310546875, but is 2.675 to a user).
double Round(double value, int decimals = 0);

// The "#0.00" / "0.00" display format: fixed decimals, halves rounded away from zero on the
// value's 15 significant digits (2.675 shows "2.68", 0.125 shows "0.13", -1.005 "-1.01").
// No thousands separators; a value that shows as zero has no sign.
QString FormatFixed(double value, int decimals);
inline QString Fmt2(double value) { return FormatFixed(value, 2); }
// FormatFixed as plain ASCII (for the SQL functions, which hand text to SQLite as bytes).
std::string FormatFixedAscii(double value, int decimals);
// A figure shown by a report picture, as the report columns and prints give them: "0" and "#"
// hold digits (a "0" always shows, a "#" only when needed: "#.00" shows 0.5 as ".50"), a ","
// among the integer places groups thousands ("#,##0.00" shows 1234567.5 as "1,234,567.50"),
// and the places after the point are the decimals ("0.00" two, "#0.000" three; a "#" there
// shows only a digit that is not a trailing zero). Halves round away from zero, as FormatFixed;
// a value that shows as zero has no sign. "#0.00" and "0.00" give what Fmt2 gives.
QString FormatPicture(double value, const QString& picture);
// The decimals of a plain picture ("0", "0.00", "#0.00", "#0.000": one whole digit shown, no
// grouping, every decimal shown), whose figures FormatFixed shows at once; -1 for any other.
int PlainPictureDecimals(const QString& picture);
// A figure as the screen shows it, read back: totals and tax are used as displayed.
double AsShown(double value, int decimals = 2);
// Money in whole paise, as amounts are compared and added: the amount rounded to two places
// as it is shown (halves away from zero), so 0.1 + 0.2 is 30 paise and a residue of 1e-13 is
// none. Rupees gives the amount back.
long long Paise(double amount);
inline double Rupees(long long paise) { return static_cast<double>(paise) / 100.0; }
// A stored figure put back into a box or a message: every digit it holds and no more, never
// an exponent (12345.75 -> "12345.75", 40.0 -> "40", 0.0000001 -> "0.0000001"), so that the
// box reads back as the very number that was stored.
QString NumberText(double value);

// The text without apostrophes (for names copied into report rows and scratch lines).
QString NoQuote(const QString& text);

// A party's address lines as one text a screen shows under its name: each line trimmed, the
// empty ones left out, one blank between them ("Old Bus Stand Gandhi Nagar Salem"), so that a
// line that does not end in a separator never runs into the next; a line that begins with a
// comma or a semicolon (", Pune") follows the one before without the blank.
QString AddressText(const QStringList& lines);
