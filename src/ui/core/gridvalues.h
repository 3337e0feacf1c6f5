// The values a report grid shows, kept once and compactly: column by column, each cell a
// number or a text in its column's store (UTF-8, as the file holds it), read from the statement
// as it is stepped. The text of a cell as the grid shows it (a stored date as "dd/mm/yyyy", a
// figure in its column's picture) is made only when that cell is asked for; totals, widths and
// merged runs are worked out from the values without making every cell's text. No widget.
//
// Rows and columns count from 0 here, in the order the rows were added.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class SqlRow;

// How a column's values become the texts the grid shows.
struct ColumnFormat {
  bool dates = false;      // stored dates ("yyyy-mm-dd", maybe a time after it) shown "dd/mm/yyyy"
  QString picture;         // figures in this picture (FormatPicture); empty: in plain form
  int plainDecimals = -1;  // the picture's decimals when it is a plain one, else -1

  static ColumnFormat of(bool dates, const QString& picture);
};

// How wide a font draws texts, so that the widest texts of a column can be told without laying
// every text out. A text of Latin-1 is reckoned from its characters' advances (kerning aside). A
// text holding any other character is laid out by the font (`layOut`), each distinct text once and
// kept: shaping joins and moves such characters (an accent keyed as a mark of its own takes no
// room, a Devanagari conjunct or vowel sign changes its letters' advances), so that no sum of
// advances tells its width. Names keyed in an Indian script repeat down a column and from one
// refill to the next: each is laid out once.
class CharWidths {
 public:
  std::array<int, 256> latin1{};
  std::function<int(const QString&)> layOut;

  // A text's width: reckoned when it is all Latin-1, else laid out; `laidOut`, when given, says
  // which.
  int of(QStringView text, bool* laidOut = nullptr) const;
  int ofUtf8(QByteArrayView text, bool* laidOut = nullptr) const;
  // A text's width as the font lays it out, kept for the next time it is asked.
  int laidOutWidth(const QString& text) const;

 private:
  int kept(QByteArrayView utf8) const;

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  mutable std::unordered_map<std::string, int, TextHash, std::equal_to<>> kept_;  // UTF-8 text -> width
};

// What a cell shows, as a column's layout sees it: a date, a time or a figure (possibly marked
// "Cr" or "Dr") that a reader must see whole, nothing either way (blanks, dashes), or other text.
enum class CellShape { Nothing, Whole, Other };
CellShape ShapeOf(QStringView text);

// What the first rows of a column hold, for telling its nature when no declared type does.
struct ColumnSample {
  bool anyValue = false;    // a cell that is not null
  bool anyText = false;
  bool anyDouble = false;
  bool allDates = true;     // every cell that is not null a stored date ("yyyy-mm-dd", maybe a time)
  bool allFigures = true;   // every text a figure (IsFigureText)
  int longest = 0;          // the longest text, in characters as a QString counts them
};

class GridValues {
 public:
  // What a cell holds: a value as read, or a text a host wrote over it (shown as it stands).
  enum class Kind : std::uint8_t { Null, Integer, Real, Text, Written, Other };

  GridValues() = default;
  explicit GridValues(int columns) : columns_(static_cast<size_t>(columns < 0 ? 0 : columns)) {}

  int columnCount() const { return static_cast<int>(columns_.size()); }
  int rowCount() const { return columns_.empty() ? 0 : static_cast<int>(columns_.front().kinds.size()); }

  // Adds a row of a statement being stepped, of a recordset, or of texts shown as they stand
  // (missing ones empty).
  void appendRow(const SqlRow& row);
  void appendRow(const QVariantList& row);
  void appendWrittenRow(const QStringList& cells);
  // Writes a text over a cell: from then on it shows that text as it stands.
  void write(int row, int column, const QString& text);

  Kind kind(int row, int column) const { return columns_[column].kinds[row]; }
  // The value as read (null, qlonglong, double or QString), or the text written over it.
  QVariant value(int row, int column) const;
  // The text the grid shows.
  QString shown(int row, int column, const ColumnFormat& format) const;
  // The figure shown, read back as a number (what Val reads from the text), without making the
  // text of a figure or a whole number.
  double shownNumber(int row, int column, const ColumnFormat& format) const;
  // The figures the cells of `rows` show in a column (shownNumber), in the order of `rows`.
  std::vector<double> shownNumbers(int column, const ColumnFormat& format, const std::vector<int>& rows) const;
  // Whether two rows show the same text in a column, and whether a row shows an empty one.
  bool sameShown(int a, int b, int column, const ColumnFormat& format) const;
  bool shownEmpty(int row, int column, const ColumnFormat& format) const;
  // Where the text a column shows changes down `rows`: element i is true when rows[i] shows
  // another text than rows[i - 1] (and element 0 is true).
  std::vector<bool> changes(int column, const ColumnFormat& format, const std::vector<int>& rows) const;
  // The runs of `rows`, in their order, whose cells show one text that is not empty in a column,
  // each also ended where `breaks` (the changes of a key column, or empty for none) says: each
  // run of more than one row as the place of its first in `rows` and its count.
  std::vector<std::pair<int, int>> runs(int column, const ColumnFormat& format, const std::vector<bool>& breaks,
                                        const std::vector<int>& rows) const;
  // The shape of what a cell shows, told from its value (a figure or a stored date needs no text).
  CellShape shownShape(int row, int column, const ColumnFormat& format) const;
  // What the first `rows` rows of a column hold, told from their values without making texts.
  ColumnSample sample(int column, int rows) const;
  // The texts of `rows` in the column that may be the widest shown, each once, widest first:
  // every cell's width is told from its characters (CharWidths) without making its text, a run of
  // cells showing the same once. The texts reckoned within a tenth of the widest are made, at most
  // `limit` of them; a figure in a picture grows with its size, so only the largest and the
  // smallest are made. A text laid out by the font (one holding a character outside Latin-1) is
  // known to the pixel: only the widest of them is given, before the others and beyond the limit.
  // Measuring these few gives the column's widest text.
  QStringList widestShown(int column, const ColumnFormat& format, const CharWidths& widths,
                          const std::vector<int>& rows, int limit) const;

 private:
  struct Column {
    std::vector<std::uint64_t> cells;  // an integer, a double's bits, or a text's place in `texts`
    std::vector<Kind> kinds;
    std::string texts;  // UTF-8, one after another
  };
  static void append(Column& column, std::uint64_t cell, Kind kind) {
    column.cells.push_back(cell);
    column.kinds.push_back(kind);
  }
  void appendText(Column& column, QByteArrayView utf8, Kind kind);
  void appendText(Column& column, const QString& text, Kind kind);
  QByteArrayView textOf(const Column& column, size_t row) const;
  // Whether two cells hold the same value (and so show the same text).
  bool sameValue(const Column& column, size_t a, size_t b) const;
  // The width of the cell's text as shown (a figure in its plain form), reckoned from its
  // characters or laid out (`laidOut` says which).
  int shownWidth(const Column& column, size_t row, const CharWidths& widths, bool& laidOut) const;

  std::vector<Column> columns_;
};

// Whether QString::toDouble reads the whole text as a figure (signed digits with a decimal point
// and an exponent), told without reading it: a grid tests the first rows of every text column,
// and reading each as a number cost more than reading the rows.
bool IsFigureText(QStringView text);
bool IsFigureText(QByteArrayView utf8);

// The text of a stored date as the grid shows it ("2024-03-05" -> "05/03/2024", a time after
// the date kept), or a null string when the text is no stored date.
QString ShownStoredDate(QByteArrayView text);
// Whether a text is a stored date as ShownStoredDate shows it (a real date of that shape).
bool IsStoredDate(QByteArrayView text);
