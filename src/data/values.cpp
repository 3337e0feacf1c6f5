// Value rules shared by the whole program; see values.h.
#include "data/values.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

QString SqlDate(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

namespace {
// The date "yyyy-mm-dd" that starts the text (report grids read one per listed line, so this
// is done by hand rather than through a format string); an invalid date when there is none.
QDate IsoDateAtStart(QStringView text) {
  if (text.size() < 10 || text[4] != u'-' || text[7] != u'-') return {};
  auto number = [&](int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') return -1;
      value = value * 10 + (c - u'0');
    }
    return value;
  };
  const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d)) return {};
  return QDate(y, m, d);
}
}  // namespace

QDate DateFromSql(const QVariant& stored) {
  if (stored.isNull()) return {};
  if (stored.typeId() == QMetaType::QDate) return stored.toDate();
  if (stored.typeId() == QMetaType::QDateTime) return stored.toDateTime().date();
  if (stored.typeId() == QMetaType::QString)
    return IsoDateAtStart(QStringView(*static_cast<const QString*>(stored.constData())).trimmed());
  return IsoDateAtStart(stored.toString().trimmed());
}

QString ShowDate(const QDate& date) {
  if (!date.isValid()) return {};
  const int y = date.year(), m = date.month(), d = date.day();
  if (y < 1000 || y > 9999) return date.toString(QStringLiteral("dd/MM/yyyy"));
  const char16_t shown[10] = {char16_t(u'0' + d / 10), char16_t(u'0' + d % 10), u'/',
                              char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'/',
                              char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                              char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
  return QString(reinterpret_cast<const QChar*>(shown), 10);
}

QString ShowSqlDate(const QVariant& stored) { return ShowDate(DateFromSql(stored)); }

std::optional<QDate> ParseDate(const QString& text) {
  static const QRegularExpression separated(
      QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})\\s*$"));
  static const QRegularExpression packed(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{4})\\s*$"));
  QRegularExpressionMatch m = separated.match(text);
  if (!m.hasMatch()) m = packed.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  if (!date.isValid()) return std::nullopt;
  return date;
}

double Val(const QString& text) {
  // The common case, a plain figure such as "1040.00" or "-12.5" (report totals read every
  // cell of a column): read at once.
  if (!text.isEmpty() && text.size() <= 24) {
    char plain[24];
    bool digit = false, dot = false, isPlain = true;
    for (qsizetype i = 0; i < text.size() && isPlain; ++i) {
      const char16_t c = text[i].unicode();
      if (c >= u'0' && c <= u'9') digit = true;
      else if (c == u'.' && !dot) dot = true;
      else if (!(c == u'-' && i == 0)) isPlain = false;
      plain[i] = static_cast<char>(c);
    }
    double v = 0;
    if (isPlain && digit && std::from_chars(plain, plain + text.size(), v).ec == std::errc()) return v;
  }
  std::string s;
  s.reserve(text.size());
  for (QChar c : text) {
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
    if (c.unicode() > 127) break;
    s.push_back(static_cast<char>(c.unicode()));
  }
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    const int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (base != 0) {
      long long v = 0;
      for (size_t i = 2; i < s.size(); ++i) {
        const int d = std::isdigit(static_cast<unsigned char>(s[i]))
                          ? s[i] - '0'
                          : (std::isxdigit(static_cast<unsigned char>(s[i]))
                                 ? std::toupper(static_cast<unsigned char>(s[i])) - 'A' + 10
                                 : 99);
        if (d >= base) break;
        v = v * base + d;
      }
      return static_cast<double>(v);
    }
  }
  size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    num.push_back(s[i++]);
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      num.push_back(s[i++]);
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) exp.push_back(s[j++]);
      num += exp;
    }
  }
  const double v = std::strtod(num.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}

double Val(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return 0.0;
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
      return value.toDouble();
    case QMetaType::Bool:
      return value.toBool() ? -1.0 : 0.0;
    default:
      return Val(value.toString());
  }
}

namespace {

enum class Tie { ToEven, AwayFromZero };

// Rounds |value| to `decimals` places on its 15-significant-digit decimal form and returns
// the result as a plain decimal string without sign (e.g. "268" with decimals 2 meaning
// 2.68 is returned as digits and a scale). Sign is handled by the callers.
struct Decimal {
  bool negative = false;
  std::string digits;  // integer mantissa, no leading zeros except "0"
  int scale = 0;       // value = digits * 10^-scale
};

Decimal roundDecimal(double value, int decimals, Tie tie) {
  Decimal out;
  out.scale = decimals;
  if (!std::isfinite(value) || value == 0.0) {
    out.digits = "0";
    return out;
  }
  out.negative = value < 0;
  char buf[64];
  // The 15 significant digits, exactly rounded, as "%.14e" would write them (to_chars is the
  // faster of the two, and report queries format every amount they list).
  const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14);
  *written.ptr = '\0';
  // buf: d.dddddddddddddde[+-]XX
  std::string sig;
  sig.push_back(buf[0]);
  sig.append(buf + 2, 14);
  const int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
  // value = 0.sig * 10^(exp10 + 1); digits of sig before the cut are kept.
  const int cut = exp10 + 1 + decimals;
  std::string kept;
  bool up = false;
  if (cut <= 0) {
    // Everything is below the last kept place; only cut == 0 can round up to one unit.
    kept = "0";
    if (cut == 0) {
      const char first = sig[0];
      const bool restZero = sig.find_first_not_of('0', 1) == std::string::npos;
      if (first > '5') up = true;
      else if (first == '5' && !restZero) up = true;
      else if (first == '5' && restZero) up = (tie == Tie::AwayFromZero);  // 0 is even
    }
  } else if (cut >= static_cast<int>(sig.size())) {
    kept = sig + std::string(cut - sig.size(), '0');
  } else {
    kept = sig.substr(0, cut);
    const char next = sig[cut];
    const bool restZero = sig.find_first_not_of('0', cut + 1) == std::string::npos;
    if (next > '5') up = true;
    else if (next == '5' && !restZero) up = true;
    else if (next == '5' && restZero)
      up = tie == Tie::AwayFromZero || ((kept.back() - '0') % 2 == 1);
  }
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0) {
      if (kept[i] == '9') {
        kept[i] = '0';
        --i;
      } else {
        ++kept[i];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  const size_t nz = kept.find_first_not_of('0');
  out.digits = nz == std::string::npos ? "0" : kept.substr(nz);
  return out;
}

std::string toText(const Decimal& d) {
  std::string digits = d.digits;
  if (static_cast<int>(digits.size()) <= d.scale)
    digits.insert(0, d.scale - digits.size() + 1, '0');
  std::string text = digits;
  if (d.scale > 0) text.insert(text.size() - d.scale, ".");
  if (d.negative && d.digits != "0") text.insert(0, "-");
  return text;
}

}  // namespace

double Round(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  const Decimal d = roundDecimal(value, decimals, Tie::ToEven);
  return std::strtod(toText(d).c_str(), nullptr);
}

std::string FormatFixedAscii(double value, int decimals) {
  decimals = std::max(decimals, 0);
  if (!std::isfinite(value) || value == 0.0 || decimals > 20)
    return toText(roundDecimal(value, decimals, Tie::AwayFromZero));
  // roundDecimal's work for halves away from zero, in fixed buffers: report grids and queries
  // format every figure they list.
  // The value's 15 significant digits. A figure whose shortest exact form has at most 15 (an
  // amount keyed or computed to the paisa) has those digits and zeros after them (a double
  // holds 15 significant digits whole); the shortest form is much quicker to make.
  char digits[16];
  int exp10 = 0;
  {
    char buf[40];
    const auto shortest = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
    *shortest.ptr = '\0';
    int count = 0;
    const char* p = buf;
    for (; p < shortest.ptr && *p != 'e'; ++p)
      if (*p != '.' && count < 16) digits[count++] = *p;
    if (count <= 15 && p < shortest.ptr) {
      std::fill(digits + count, digits + 15, '0');
      exp10 = std::atoi(p + 1);
    } else {
      const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14);
      *written.ptr = '\0';
      digits[0] = buf[0];  // d.dddddddddddddde+XX: the digit before the point, then 14 after it
      std::memcpy(digits + 1, buf + 2, 14);
      exp10 = std::atoi(buf + 17);
    }
  }
  const int cut = exp10 + 1 + decimals;  // significant digits kept
  if (cut > 40) return toText(roundDecimal(value, decimals, Tie::AwayFromZero));
  auto sigDigit = [&](int i) { return digits[i]; };
  char kept[48];
  int n = 0;
  bool up = false;
  if (cut <= 0) {
    kept[n++] = '0';
    up = cut == 0 && sigDigit(0) >= '5';
  } else {
    for (int i = 0; i < cut; ++i) kept[n++] = i < 15 ? sigDigit(i) : '0';
    up = cut < 15 && sigDigit(cut) >= '5';
  }
  if (up) {
    int i = n - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0) {
      ++kept[i];
    } else {
      std::memmove(kept + 1, kept, static_cast<size_t>(n++));
      kept[0] = '1';
    }
  }
  const bool zero = n == 1 && kept[0] == '0';
  std::string text;
  text.reserve(static_cast<size_t>(n + decimals + 3));
  if (value < 0 && !zero) text.push_back('-');
  const int whole = n - decimals;  // digits before the point (none or fewer: zeros lead)
  if (whole <= 0) {
    text.push_back('0');
  } else {
    text.append(kept, static_cast<size_t>(whole));
  }
  if (decimals > 0) {
    text.push_back('.');
    for (int i = whole; i < 0; ++i) text.push_back('0');
    text.append(kept + std::max(whole, 0), static_cast<size_t>(n - std::max(whole, 0)));
  }
  return text;
}

QString FormatFixed(double value, int decimals) {
  const std::string text = FormatFixedAscii(value, decimals);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));  // plain ASCII: no decoding
}

int PlainPictureDecimals(const QString& picture) {
  qsizetype i = 0;
  while (i < picture.size() && picture[i] == u'#') ++i;
  if (i >= picture.size() || picture[i] != u'0') return -1;
  if (++i == picture.size()) return 0;
  if (picture[i] != u'.') return -1;
  const qsizetype decimals = picture.size() - i - 1;
  for (++i; i < picture.size(); ++i)
    if (picture[i] != u'0') return -1;
  return static_cast<int>(decimals);
}

QString FormatPicture(double value, const QString& picture) {
  if (const int plain = PlainPictureDecimals(picture); plain >= 0) return FormatFixed(value, plain);
  const qsizetype dot = picture.indexOf(QLatin1Char('.'));
  const QString whole = dot < 0 ? picture : picture.left(dot);
  const QString places = dot < 0 ? QString() : picture.mid(dot + 1);
  int decimals = 0, required = 0;
  for (const QChar c : places) {
    if (c != QLatin1Char('0') && c != QLatin1Char('#')) break;
    ++decimals;
    if (c == QLatin1Char('0')) required = decimals;
  }
  const int wholeDigits = static_cast<int>(whole.count(QLatin1Char('0')));
  const bool grouped = whole.contains(QLatin1Char(','));

  QString text = FormatFixed(value, decimals);
  const bool negative = text.startsWith(QLatin1Char('-'));
  if (negative) text.remove(0, 1);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  QString integer = point < 0 ? text : text.left(point);
  QString fraction = point < 0 ? QString() : text.mid(point + 1);
  while (fraction.size() > required && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
  if (integer == QLatin1String("0") && wholeDigits == 0) integer.clear();
  while (integer.size() < wholeDigits) integer.prepend(QLatin1Char('0'));
  if (grouped)
    for (qsizetype at = integer.size() - 3; at > 0; at -= 3) integer.insert(at, QLatin1Char(','));
  QString shown = integer;
  if (!fraction.isEmpty()) shown += QLatin1Char('.') + fraction;
  if (negative) shown.prepend(QLatin1Char('-'));
  return shown;
}

double AsShown(double value, int decimals) {
  return std::strtod(toText(roundDecimal(value, decimals, Tie::AwayFromZero)).c_str(), nullptr);
}

long long Paise(double amount) {
  if (!std::isfinite(amount)) return 0;
  // An amount held to the paisa (every stored, keyed or added-up amount but for a residue such as
  // 1e-13) is its paise as its shown text would give them: no text is made for it. A book rounds
  // every line it lists.
  const double scaled = amount * 100.0, whole = std::nearbyint(scaled);
  if (std::fabs(scaled - whole) < 1e-7 && std::fabs(whole) < 1e15) return static_cast<long long>(whole);
  return std::llround(AsShown(amount, 2) * 100.0);
}

QString NumberText(double value) {
  if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
  return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString NoQuote(const QString& text) {
  QString result = text;
  result.remove(QLatin1Char('\''));
  return result;
}

QString AddressText(const QStringList& lines) {
  QString text;
  for (const QString& stored : lines) {
    const QString line = stored.trimmed();
    if (line.isEmpty()) continue;
    // A line stored as the rest of the one before (", Pune") follows it without the blank.
    const bool continues = line.startsWith(QLatin1Char(',')) || line.startsWith(QLatin1Char(';'));
    if (!text.isEmpty() && !continues) text += QLatin1Char(' ');
    text += line;
  }
  return text;
}
