// The values of a report grid; see gridvalues.h.
#include "ui/core/gridvalues.h"

#include <QDate>
#include <QStringEncoder>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The characters PlainNumber shows for a figure, written as ASCII into `buffer` without making a
// QString: a column's widths and shapes are told from every cell. A figure of at most four
// decimals (a quantity, an amount) is the double nearest a whole number of ten-thousandths or
// less, whose fifteen places QString::number rounds to just its digits: they are written with
// their point; any other figure goes through the general form.
QByteArrayView PlainNumberAscii(double value, std::array<char, 32>& buffer) {
  if (value == 0) value = 0;  // no sign on a zero, as PlainNumber shows it
  static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4};
  for (int decimals = 0; decimals < static_cast<int>(std::size(kScale)) && std::isfinite(value); ++decimals) {
    const double scaled = std::nearbyint(value * kScale[decimals]);
    if (std::fabs(scaled) >= 1e15) break;
    if (scaled / kScale[decimals] != value) continue;
    std::array<char, 24> digits;
    digits.fill('0');  // the zeros ahead of a fraction such as 0.05
    char* const start = digits.data() + decimals;
    char* end = std::to_chars(start, digits.data() + digits.size(), static_cast<long long>(std::fabs(scaled))).ptr;
    const char* const point = end - decimals;
    char* out = buffer.data();
    if (scaled < 0) *out++ = '-';
    out = std::copy(std::min<const char*>(start, point - 1), point, out);
    while (end > point && end[-1] == '0') --end;
    if (end > point) {
      *out++ = '.';
      out = std::copy<const char*>(point, end, out);
    }
    return {buffer.data(), out - buffer.data()};
  }
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15).ptr;
  return {buffer.data(), end - buffer.data()};
}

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

namespace {

// The date at the start of a text of the shape of a stored date ("yyyy-mm-dd", optionally followed
// by " hh:mm" or " hh:mm:ss"); an invalid date for any other text.
QDate StoredDateIn(QByteArrayView text) {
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
  return {number(0, 4), number(5, 2), number(8, 2)};
}

}  // namespace

QString ShownStoredDate(QByteArrayView text) {
  const QDate date = StoredDateIn(text);
  if (!date.isValid()) return {};
  return ShowDate(date) + QString::fromLatin1(text.sliced(10));
}

bool IsStoredDate(QByteArrayView text) { return StoredDateIn(text).isValid(); }

int CharWidths::of(QStringView text, bool* laidOut) const {
  int width = 0;
  for (const QChar c : text) {
    if (c.unicode() >= latin1.size()) {
      if (laidOut) *laidOut = true;
      return kept(text.toUtf8());
    }
    width += latin1[c.unicode()];
  }
  if (laidOut) *laidOut = false;
  return width;
}

int CharWidths::ofUtf8(QByteArrayView text, bool* laidOut) const {
  int width = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      width += latin1[byte];
    } else if (byte == 0xc2 || byte == 0xc3) {  // the rest of Latin-1, in two bytes
      if (i + 1 < text.size()) width += latin1[((byte & 0x1fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3fu)];
    } else if ((byte & 0xc0u) != 0x80) {  // the lead byte of any other character
      if (laidOut) *laidOut = true;
      return kept(text);
    }
  }
  if (laidOut) *laidOut = false;
  return width;
}

int CharWidths::laidOutWidth(const QString& text) const { return kept(text.toUtf8()); }

int CharWidths::kept(QByteArrayView utf8) const {
  const std::string_view key(utf8.data(), static_cast<size_t>(utf8.size()));
  if (const auto found = kept_.find(key); found != kept_.end()) return found->second;
  // A grid shown for years of a company's names keeps no more than a few columns' worth.
  static constexpr size_t kMostKept = 1 << 16;
  if (kept_.size() >= kMostKept) kept_.clear();
  const int width = layOut ? layOut(QString::fromUtf8(utf8)) : 0;
  kept_.emplace(key, width);
  return width;
}

namespace {

// A character of a text as the rules below read it: a byte outside ASCII is part of a character
// that is no digit, sign, separator or letter they look for.
char16_t Code(QChar c) { return c.unicode(); }
char16_t Code(char c) { return static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : char16_t(0xffff); }

// IsFigureText over a trimmed text of QChar or of bytes.
template <class Text>
bool IsFigureIn(const Text& text) {
  const qsizetype size = text.size();
  qsizetype i = 0;
  const auto digitsFrom = [&] {
    const qsizetype start = i;
    while (i < size && Code(text[i]) >= u'0' && Code(text[i]) <= u'9') ++i;
    return i - start;
  };
  if (i < size && (Code(text[i]) == u'+' || Code(text[i]) == u'-')) ++i;
  qsizetype digits = digitsFrom();
  if (i < size && Code(text[i]) == u'.') {
    ++i;
    digits += digitsFrom();
  }
  if (digits == 0) return false;
  if (i < size && (Code(text[i]) == u'e' || Code(text[i]) == u'E')) {
    ++i;
    if (i < size && (Code(text[i]) == u'+' || Code(text[i]) == u'-')) ++i;
    if (digitsFrom() == 0) return false;
  }
  return i == size;
}

// Whether a trimmed text, signed or not, begins as the rare words QString::toDouble reads
// ("inf", "nan"), which only it can judge.
template <class Text>
bool StartsAsWord(const Text& text) {
  qsizetype i = 0;
  if (i < text.size() && (Code(text[i]) == u'+' || Code(text[i]) == u'-')) ++i;
  if (i >= text.size()) return false;
  const char16_t c = Code(text[i]);
  return c == u'i' || c == u'I' || c == u'n' || c == u'N';
}

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// ShapeOf over a text of QChar or of bytes.
template <class Text>
CellShape ShapeIn(const Text& text) {
  qsizetype end = text.size();
  while (end > 0 && Code(text[end - 1]) == u' ') --end;
  if (end >= 2) {
    // "Cr" or "Dr" in any case: clearing 0x20 makes an ASCII letter upper case.
    const char16_t first = Code(text[end - 2]) & ~0x20u, second = Code(text[end - 1]) & ~0x20u;
    if ((first == u'C' || first == u'D') && second == u'R') end -= 2;
  }
  bool digit = false;
  for (qsizetype i = 0; i < end; ++i) {
    const char16_t c = Code(text[i]);
    if (c >= u'0' && c <= u'9') digit = true;
    else if (c != u'.' && c != u',' && c != u'-' && c != u'/' && c != u':' && c != u' ') return CellShape::Other;
  }
  return digit ? CellShape::Whole : CellShape::Nothing;
}

}  // namespace

bool IsFigureText(QStringView text) {
  text = text.trimmed();
  if (StartsAsWord(text)) {
    bool figure = false;
    static_cast<void>(text.toDouble(&figure));
    return figure;
  }
  return IsFigureIn(text);
}

bool IsFigureText(QByteArrayView utf8) {
  // A text beyond ASCII may hold blanks only QString knows to trim.
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) return IsFigureText(QString::fromUtf8(utf8));
  while (!utf8.isEmpty() && IsAsciiSpace(utf8.front())) utf8 = utf8.sliced(1);
  while (!utf8.isEmpty() && IsAsciiSpace(utf8.back())) utf8.chop(1);
  if (StartsAsWord(utf8)) return IsFigureText(QString::fromLatin1(utf8));
  return IsFigureIn(utf8);
}

CellShape ShapeOf(QStringView text) { return ShapeIn(text); }

ColumnFormat ColumnFormat::of(bool dates, const QString& picture) {
  return {dates, picture, picture.isEmpty() ? -1 : PlainPictureDecimals(picture)};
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

std::vector<double> GridValues::shownNumbers(int column, const ColumnFormat& format, const std::vector<int>& rows) const {
  std::vector<double> figures;
  figures.reserve(rows.size());
  const Column& col = columns_[column];
  for (const int row : rows) {
    const size_t r = static_cast<size_t>(row);
    // The common case, a figure in a plain picture, without a call per cell.
    if (col.kinds[r] == Kind::Real && format.plainDecimals >= 0)
      figures.push_back(ShownFixed(std::bit_cast<double>(col.cells[r]), format.plainDecimals));
    else
      figures.push_back(shownNumber(row, column, format));
  }
  return figures;
}

bool GridValues::sameValue(const Column& column, size_t a, size_t b) const {
  const Kind kind = column.kinds[a];
  const std::uint64_t x = column.cells[a], y = column.cells[b];
  if (kind != column.kinds[b]) return false;
  if (kind != Kind::Text && kind != Kind::Written) return x == y;  // a null holds 0
  const size_t size = x & 0xffffffffu;
  return size == (y & 0xffffffffu) &&
         std::memcmp(column.texts.data() + (x >> 32), column.texts.data() + (y >> 32), size) == 0;
}

bool GridValues::sameShown(int a, int b, int column, const ColumnFormat& format) const {
  const Column& col = columns_[column];
  const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
  if (sameValue(col, x, y)) return true;
  const Kind kind = col.kinds[x];
  if (kind == col.kinds[y]) {
    switch (kind) {
      case Kind::Text:
        // Unequal texts differ unless one may be a date shown; two stored dates that differ show
        // differently.
        if (!format.dates || (IsStoredDate(textOf(col, x)) && IsStoredDate(textOf(col, y)))) return false;
        break;
      case Kind::Written:
      case Kind::Integer: return false;
      case Kind::Real:
      case Kind::Null:
      case Kind::Other: break;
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

std::vector<bool> GridValues::changes(int column, const ColumnFormat& format, const std::vector<int>& rows) const {
  std::vector<bool> changed(rows.size(), true);
  for (size_t i = 1; i < rows.size(); ++i) changed[i] = !sameShown(rows[i], rows[i - 1], column, format);
  return changed;
}

std::vector<std::pair<int, int>> GridValues::runs(int column, const ColumnFormat& format, const std::vector<bool>& breaks,
                                                  const std::vector<int>& rows) const {
  std::vector<std::pair<int, int>> found;
  for (size_t first = 0; first < rows.size();) {
    const int at = rows[first];
    size_t end = first + 1;
    if (!shownEmpty(at, column, format))
      while (end < rows.size() && !(end < breaks.size() && breaks[end]) && sameShown(rows[end], at, column, format))
        ++end;
    if (end - first > 1) found.emplace_back(static_cast<int>(first), static_cast<int>(end - first));
    first = end;
  }
  return found;
}

CellShape GridValues::shownShape(int row, int column, const ColumnFormat& format) const {
  const Column& col = columns_[column];
  const size_t r = static_cast<size_t>(row);
  switch (col.kinds[r]) {
    // A stored date shows its digits with other separators: the same shape.
    case Kind::Text:
    case Kind::Written: return ShapeIn(textOf(col, r));
    case Kind::Integer: return CellShape::Whole;
    case Kind::Real: {
      // A figure in a plain picture is digits, a point and maybe a sign.
      const double value = std::bit_cast<double>(col.cells[r]);
      if (format.plainDecimals >= 0 && std::isfinite(value)) return CellShape::Whole;
      std::array<char, 32> digits;
      return format.picture.isEmpty() ? ShapeIn(PlainNumberAscii(value, digits)) : ShapeOf(shown(row, column, format));
    }
    case Kind::Null:
    case Kind::Other: break;
  }
  return CellShape::Nothing;
}

ColumnSample GridValues::sample(int column, int rows) const {
  const Column& col = columns_[column];
  ColumnSample sample;
  for (size_t r = 0; r < static_cast<size_t>(std::min(rows, rowCount())); ++r) {
    const Kind kind = col.kinds[r];
    if (kind == Kind::Null || kind == Kind::Other) continue;
    sample.anyValue = true;
    if (kind == Kind::Integer || kind == Kind::Real) {
      sample.allDates = false;
      if (kind == Kind::Real) sample.anyDouble = true;
      continue;
    }
    sample.anyText = true;
    const QByteArrayView text = textOf(col, r);
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Characters as a QString counts them: one per ASCII byte.
    sample.longest = std::max(sample.longest, static_cast<int>(ascii ? text.size() : QString::fromUtf8(text).size()));
    if (!IsStoredDate(text)) sample.allDates = false;
    if (sample.allFigures && !IsFigureText(text)) sample.allFigures = false;
  }
  return sample;
}

int GridValues::shownWidth(const Column& column, size_t row, const CharWidths& widths, bool& laidOut) const {
  laidOut = false;
  switch (column.kinds[row]) {
    // A stored date shown differs only in its separators.
    case Kind::Text:
    case Kind::Written: return widths.ofUtf8(textOf(column, row), &laidOut);
    case Kind::Integer: {
      char digits[24];
      const auto end = std::to_chars(std::begin(digits), std::end(digits), static_cast<long long>(column.cells[row])).ptr;
      return widths.ofUtf8(QByteArrayView(digits, end - digits));
    }
    case Kind::Real: {
      std::array<char, 32> digits;
      return widths.ofUtf8(PlainNumberAscii(std::bit_cast<double>(column.cells[row]), digits));
    }
    case Kind::Null:
    case Kind::Other: break;
  }
  return 0;
}

QStringList GridValues::widestShown(int column, const ColumnFormat& format, const CharWidths& widths,
                                    const std::vector<int>& rows, int limit) const {
  const Column& col = columns_[column];
  // Each row's reckoned width; kPassed for a row that is no candidate: one showing what the row
  // above it shows (a party's lines, a day's vouchers), a figure in a picture, or a text laid out.
  static constexpr int kPassed = -1;
  std::vector<int> reckoned(rows.size(), kPassed);
  int widest = 0, widestLaidOut = 0;
  size_t laidOutAt = rows.size();
  double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
  const bool pictured = !format.picture.isEmpty();
  for (size_t i = 0; i < rows.size(); ++i) {
    const size_t r = static_cast<size_t>(rows[i]);
    if (pictured && col.kinds[r] == Kind::Real) {
      const double value = std::bit_cast<double>(col.cells[r]);
      smallest = std::min(smallest, value);
      largest = std::max(largest, value);
      continue;
    }
    if (i > 0 && sameValue(col, r, static_cast<size_t>(rows[i - 1]))) continue;
    bool laidOut = false;
    const int width = shownWidth(col, r, widths, laidOut);
    if (!laidOut) {
      reckoned[i] = width;
      widest = std::max(widest, width);
    } else if (laidOutAt == rows.size() || width > widestLaidOut) {
      widestLaidOut = width;
      laidOutAt = i;
    }
  }
  // The figures in a picture: only the extremes can be the widest.
  QStringList figures;
  if (smallest <= largest)
    for (const double extreme : {largest, smallest}) {
      figures << ShownFigure(extreme, format);
      widest = std::max(widest, widths.of(figures.back()));
    }
  widest = std::max(widest, widestLaidOut);
  if (widest == 0) return {};
  // Kerning moves a text by far less than a tenth of its width: the widest text is among those
  // reckoned within a tenth of the widest.
  const int least = widest - widest / 10;
  QStringList texts;
  if (laidOutAt < rows.size() && widestLaidOut >= least) texts << shown(rows[laidOutAt], column, format);
  const qsizetype most = texts.size() + limit;
  std::vector<std::pair<int, int>> candidates;  // reckoned width, index into rows
  for (size_t i = 0; i < rows.size(); ++i)
    if (reckoned[i] >= least) candidates.emplace_back(reckoned[i], static_cast<int>(i));
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const QString& figure : figures)
    if (widths.of(figure) >= least && !texts.contains(figure)) texts << figure;
  // A value met again shows the same text: only the first of each is made (a party's name, a
  // date or an amount repeats down a column).
  std::unordered_set<std::string_view> seenTexts[2];  // read, written
  std::unordered_set<std::uint64_t> seenNumbers[2];   // whole, real
  for (const auto& [width, i] : candidates) {
    if (texts.size() >= most) break;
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
