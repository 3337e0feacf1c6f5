// The values of a report grid; see gridvalues.h.
#include "ui/core/gridvalues.h"

#include <QDate>
#include <QStringEncoder>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "data/rowstream.h"
#include "data/values.h"

namespace {

// A text's place in its column's store: where it starts and how many bytes it has.
std::uint64_t TextPlace(size_t start, size_t size) {
  return (static_cast<std::uint64_t>(start) << 32) | static_cast<std::uint32_t>(size);
}

QString PlainNumber(double value) { return QString::number(value, 'g', 15); }

QString ShownFigure(double value, const ColumnFormat& format) {
  if (format.picture.isEmpty()) return PlainNumber(value);
  if (format.plainDecimals >= 0) return FormatFixed(value, format.plainDecimals);
  return FormatPicture(value, format.picture);
}

// A figure as a plain picture of `decimals` places shows it, read back. A figure already held
// to those places (an amount to the paisa) is that many places of a whole number, which the
// division gives exactly as reading its text would; any other is rounded as its text is.
double ShownFixed(double value, int decimals) {
  static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  if (decimals < static_cast<int>(std::size(kScale)) && std::isfinite(value)) {
    const double scaled = value * kScale[decimals];
    const double whole = std::nearbyint(scaled);
    if (std::fabs(scaled - whole) < 1e-7 && std::fabs(whole) < 1e15) return whole / kScale[decimals];
  }
  return std::strtod(FormatFixedAscii(value, decimals).c_str(), nullptr);
}

}  // namespace

QString ShownStoredDate(QByteArrayView text) {
  // "yyyy-mm-dd", optionally followed by " hh:mm" or " hh:mm:ss", of a real date.
  static constexpr const char* kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != 10 && text.size() != 16 && text.size() != 19) return {};
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return {};
  }
  const auto number = [&](int from, int count) {
    int n = 0;
    for (int i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  const QDate date(number(0, 4), number(5, 2), number(8, 2));
  if (!date.isValid()) return {};
  return ShowDate(date) + QString::fromLatin1(text.sliced(10));
}

int CharWidths::of(QStringView text) const {
  int width = 0;
  for (const QChar c : text) width += c.unicode() < latin1.size() ? latin1[c.unicode()] : other;
  return width;
}

int CharWidths::ofUtf8(QByteArrayView text) const {
  int width = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      width += latin1[byte];
    } else if (byte == 0xc2 || byte == 0xc3) {  // the rest of Latin-1, in two bytes
      if (i + 1 < text.size()) width += latin1[((byte & 0x1fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3fu)];
    } else if ((byte & 0xc0u) != 0x80) {  // the lead byte of any other character
      width += other;
    }
  }
  return width;
}

bool IsFigureText(QStringView text) {
  text = text.trimmed();
  qsizetype i = 0;
  const auto digitsFrom = [&] {
    const qsizetype start = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  if (i < text.size() && (text[i] == u'i' || text[i] == u'I' || text[i] == u'n' || text[i] == u'N')) {
    bool figure = false;  // "inf", "nan": the rare words it reads
    text.toDouble(&figure);
    return figure;
  }
  qsizetype digits = digitsFrom();
  if (i < text.size() && text[i] == u'.') {
    ++i;
    digits += digitsFrom();
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (digitsFrom() == 0) return false;
  }
  return i == text.size();
}

ColumnFormat ColumnFormat::of(bool dates, const QString& picture) {
  return {dates, picture, picture.isEmpty() ? -1 : PlainPictureDecimals(picture)};
}

void GridValues::append(Column& column, std::uint64_t cell, Kind kind) {
  column.cells.push_back(cell);
  column.kinds.push_back(kind);
}

void GridValues::appendText(Column& column, QByteArrayView utf8, Kind kind) {
  append(column, TextPlace(column.texts.size(), static_cast<size_t>(utf8.size())), kind);
  column.texts.append(utf8.data(), static_cast<size_t>(utf8.size()));
}

void GridValues::appendText(Column& column, const QString& text, Kind kind) {
  // Encoded straight into the store: no copy of the text is made on the way.
  QStringEncoder toUtf8(QStringEncoder::Utf8);
  const size_t start = column.texts.size();
  column.texts.resize(start + static_cast<size_t>(toUtf8.requiredSpace(text.size())));
  char* end = toUtf8.appendToBuffer(column.texts.data() + start, text);
  column.texts.resize(static_cast<size_t>(end - column.texts.data()));
  append(column, TextPlace(start, column.texts.size() - start), kind);
}

void GridValues::appendRow(const SqlRow& row) {
  for (int c = 0; c < columnCount(); ++c) {
    Column& column = columns_[c];
    switch (row.kind(c)) {
      case SqlRow::Kind::Integer: append(column, static_cast<std::uint64_t>(row.integer(c)), Kind::Integer); break;
      case SqlRow::Kind::Real: append(column, std::bit_cast<std::uint64_t>(row.number(c)), Kind::Real); break;
      case SqlRow::Kind::Text: appendText(column, row.utf8(c), Kind::Text); break;
      case SqlRow::Kind::Blob: append(column, 0, Kind::Other); break;
      case SqlRow::Kind::Null: append(column, 0, Kind::Null); break;
    }
  }
}

void GridValues::appendRow(const QVariantList& row) {
  for (int c = 0; c < columnCount(); ++c) {
    Column& column = columns_[c];
    const QVariant value = c < row.size() ? row[c] : QVariant();
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
      case QMetaType::LongLong:
      case QMetaType::Int: append(column, static_cast<std::uint64_t>(value.toLongLong()), Kind::Integer); break;
      case QMetaType::Double: append(column, std::bit_cast<std::uint64_t>(value.toDouble()), Kind::Real); break;
      case QMetaType::QString: appendText(column, *static_cast<const QString*>(value.constData()), Kind::Text); break;
      case QMetaType::UnknownType: append(column, 0, Kind::Null); break;
      default: append(column, 0, Kind::Other); break;
    }
  }
}

void GridValues::appendWrittenRow(const QStringList& cells) {
  for (int c = 0; c < columnCount(); ++c) appendText(columns_[c], cells.value(c), Kind::Written);
}

void GridValues::write(int row, int column, const QString& text) {
  Column& col = columns_[column];
  // The text goes at the end of the store; what it replaces stays there, unreachable.
  appendText(col, text, Kind::Written);
  col.cells[row] = col.cells.back();
  col.kinds[row] = Kind::Written;
  col.cells.pop_back();
  col.kinds.pop_back();
}

QByteArrayView GridValues::textOf(const Column& column, size_t row) const {
  const std::uint64_t place = column.cells[row];
  return {column.texts.data() + (place >> 32), static_cast<qsizetype>(place & 0xffffffffu)};
}

QVariant GridValues::value(int row, int column) const {
  const Column& col = columns_[column];
  const size_t r = static_cast<size_t>(row);
  switch (col.kinds[r]) {
    case Kind::Integer: return static_cast<qlonglong>(col.cells[r]);
    case Kind::Real: return std::bit_cast<double>(col.cells[r]);
    case Kind::Text:
    case Kind::Written: return QString::fromUtf8(textOf(col, r));
    case Kind::Null:
    case Kind::Other: break;
  }
  return {};
}

QString GridValues::shown(int row, int column, const ColumnFormat& format) const {
  const Column& col = columns_[column];
  const size_t r = static_cast<size_t>(row);
  switch (col.kinds[r]) {
    case Kind::Text: {
      const QByteArrayView text = textOf(col, r);
      if (format.dates)
        if (QString date = ShownStoredDate(text); !date.isNull()) return date;
      return QString::fromUtf8(text);
    }
    case Kind::Written: return QString::fromUtf8(textOf(col, r));
    case Kind::Real: return ShownFigure(std::bit_cast<double>(col.cells[r]), format);
    case Kind::Integer: return QString::number(static_cast<qlonglong>(col.cells[r]));
    case Kind::Null:
    case Kind::Other: break;
  }
  return {};
}

double GridValues::shownNumber(int row, int column, const ColumnFormat& format) const {
  const Column& col = columns_[column];
  const size_t r = static_cast<size_t>(row);
  switch (col.kinds[r]) {
    case Kind::Integer: return static_cast<double>(static_cast<long long>(col.cells[r]));
    case Kind::Real: {
      const double value = std::bit_cast<double>(col.cells[r]);
      if (format.picture.isEmpty()) return value;
      if (format.plainDecimals >= 0) return ShownFixed(value, format.plainDecimals);
      return Val(FormatPicture(value, format.picture));
    }
    case Kind::Text:
    case Kind::Written: return Val(shown(row, column, format));
    case Kind::Null:
    case Kind::Other: break;
  }
  return 0;
}

bool GridValues::sameShown(int a, int b, int column, const ColumnFormat& format) const {
  const Column& col = columns_[column];
  const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
  const Kind kind = col.kinds[x];
  if (kind == col.kinds[y]) {
    switch (kind) {
      case Kind::Text:
      case Kind::Written:
        // Equal texts show alike; unequal ones differ unless one may be a date shown.
        if (textOf(col, x) == textOf(col, y)) return true;
        if (kind == Kind::Written || !format.dates) return false;
        break;
      case Kind::Null:
      case Kind::Other: return true;
      case Kind::Integer: return col.cells[x] == col.cells[y];
      case Kind::Real:
        if (col.cells[x] == col.cells[y]) return true;
        break;
    }
  }
  return shown(a, column, format) == shown(b, column, format);
}

bool GridValues::shownEmpty(int row, int column, const ColumnFormat& format) const {
  const Column& col = columns_[column];
  const size_t r = static_cast<size_t>(row);
  switch (col.kinds[r]) {
    case Kind::Text:
    case Kind::Written: return (col.cells[r] & 0xffffffffu) == 0;
    case Kind::Integer: return false;
    case Kind::Real: return format.plainDecimals < 0 && shown(row, column, format).isEmpty();
    case Kind::Null:
    case Kind::Other: break;
  }
  return true;
}

int GridValues::shownWidth(const Column& column, size_t row, const ColumnFormat& format, const CharWidths& widths) const {
  switch (column.kinds[row]) {
    case Kind::Text:
    case Kind::Written: return widths.ofUtf8(textOf(column, row));  // a stored date shown differs only in its separators
    case Kind::Integer: {
      char digits[24];
      const auto end = std::to_chars(std::begin(digits), std::end(digits), static_cast<long long>(column.cells[row])).ptr;
      return widths.ofUtf8(QByteArrayView(digits, end - digits));
    }
    case Kind::Real:
      return format.picture.isEmpty() ? widths.of(PlainNumber(std::bit_cast<double>(column.cells[row]))) : -1;
    case Kind::Null:
    case Kind::Other: break;
  }
  return 0;
}

QStringList GridValues::widestShown(int column, const ColumnFormat& format, const CharWidths& widths,
                                    const std::vector<int>& rows, int limit) const {
  const Column& col = columns_[column];
  std::vector<int> reckoned(rows.size());
  int widest = 0;
  double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
  for (size_t i = 0; i < rows.size(); ++i) {
    const size_t r = static_cast<size_t>(rows[i]);
    reckoned[i] = shownWidth(col, r, format, widths);
    if (reckoned[i] >= 0) {
      widest = std::max(widest, reckoned[i]);
      continue;
    }
    const double value = std::bit_cast<double>(col.cells[r]);
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  // The figures in a picture: only the extremes can be the widest.
  QStringList figures;
  if (smallest <= largest)
    for (const double extreme : {largest, smallest}) {
      figures << ShownFigure(extreme, format);
      widest = std::max(widest, widths.of(figures.back()));
    }
  if (widest == 0) return {};
  // Kerning moves a text by far less than a tenth of its width: the widest text is among those
  // reckoned within a tenth of the widest reckoning.
  const int least = widest - widest / 10;
  std::vector<std::pair<int, int>> candidates;  // reckoned width, index into rows
  for (size_t i = 0; i < rows.size(); ++i)
    if (reckoned[i] >= least) candidates.emplace_back(reckoned[i], static_cast<int>(i));
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList texts;
  for (const QString& figure : figures)
    if (widths.of(figure) >= least && !texts.contains(figure)) texts << figure;
  // A value met again shows the same text: only the first of each is made (a party's name, a
  // date or an amount repeats down a column).
  std::unordered_set<std::string_view> seenTexts[2];  // read, written
  std::unordered_set<std::uint64_t> seenNumbers[2];   // whole, real
  for (const auto& [width, i] : candidates) {
    if (texts.size() >= limit) break;
    const size_t r = static_cast<size_t>(rows[static_cast<size_t>(i)]);
    const Kind kind = col.kinds[r];
    bool first = false;
    if (kind == Kind::Text || kind == Kind::Written) {
      const QByteArrayView text = textOf(col, r);
      first = seenTexts[kind == Kind::Written].emplace(text.data(), static_cast<size_t>(text.size())).second;
    } else {
      first = seenNumbers[kind == Kind::Real].insert(col.cells[r]).second;
    }
    if (!first) continue;
    const QString text = shown(static_cast<int>(r), column, format);
    if (!texts.contains(text)) texts << text;
  }
  return texts;
}
