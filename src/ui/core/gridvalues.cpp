// The values of a report grid; see gridvalues.h.
#include "ui/core/gridvalues.h"

#include <QDate>
#include <QStringEncoder>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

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

qsizetype DigitsOf(long long value) {
  qsizetype digits = value < 0 ? 2 : 1;
  for (unsigned long long v = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value; v >= 10; v /= 10)
    ++digits;
  return digits;
}

// The number of UTF-16 units of a UTF-8 text (a QString's length).
qsizetype Utf16Length(QByteArrayView utf8) {
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) return QString::fromUtf8(utf8).size();
  return utf8.size();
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

qsizetype GridValues::shownLength(const Column& column, size_t row, const ColumnFormat& format) const {
  switch (column.kinds[row]) {
    case Kind::Text:
    case Kind::Written: return Utf16Length(textOf(column, row));  // a stored date keeps its length shown
    case Kind::Integer: return DigitsOf(static_cast<long long>(column.cells[row]));
    case Kind::Real:
      return format.picture.isEmpty() ? PlainNumber(std::bit_cast<double>(column.cells[row])).size() : -1;
    case Kind::Null:
    case Kind::Other: break;
  }
  return 0;
}

QStringList GridValues::longestShown(int column, const ColumnFormat& format, int limit) const {
  const Column& col = columns_[column];
  const size_t rows = col.kinds.size();
  // The figures in a picture grow with their size: the longest is the largest or the smallest.
  double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
  qsizetype longest = 0;
  for (size_t r = 0; r < rows; ++r) {
    const qsizetype length = shownLength(col, r, format);
    if (length >= 0) {
      longest = std::max(longest, length);
      continue;
    }
    const double value = std::bit_cast<double>(col.cells[r]);
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  QStringList texts;
  if (smallest <= largest)
    for (const double extreme : {largest, smallest}) {
      const QString text = ShownFigure(extreme, format);
      if (text.size() > longest) texts.clear();
      if (text.size() >= longest) {
        longest = text.size();
        texts << text;
      }
    }
  for (size_t r = 0; r < rows && texts.size() < limit; ++r)
    if (shownLength(col, r, format) == longest) texts << shown(static_cast<int>(r), column, format);
  return texts;
}
