// Value rules shared by the whole program; see values.h.
#include "data/values.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

QString SqlDate(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QDate DateFromSql(const QVariant& stored) {
  if (stored.isNull()) return {};
  if (stored.typeId() == QMetaType::QDate) return stored.toDate();
  if (stored.typeId() == QMetaType::QDateTime) return stored.toDateTime().date();
  const QString text = stored.toString().trimmed();
  return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

QString ShowDate(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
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
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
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

QString FormatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  return QString::fromStdString(toText(roundDecimal(value, decimals, Tie::AwayFromZero)));
}

QString FormatPicture(double value, const QString& picture) {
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
  if (wholeDigits == 1 && !grouped && required == decimals) return FormatFixed(value, decimals);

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

QString NumberText(double value) {
  if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
  return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
