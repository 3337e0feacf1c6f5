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
#include <string>
#include <vector>

class SqlRow;

// How a column's values become the texts the grid shows.
struct ColumnFormat {
  bool dates = false;      // stored dates ("yyyy-mm-dd", maybe a time after it) shown "dd/mm/yyyy"
  QString picture;         // figures in this picture (FormatPicture); empty: in plain form
  int plainDecimals = -1;  // the picture's decimals when it is a plain one, else -1

  static ColumnFormat of(bool dates, const QString& picture);
};

// How far each character of a font advances, so that the widest texts of a column can be told
// from their characters without laying every text out: a character of Latin-1 by its own
// advance, any other by `other`.
struct CharWidths {
  std::array<int, 256> latin1{};
  int other = 0;

  int of(QStringView text) const;
  int ofUtf8(QByteArrayView text) const;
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
  // Whether two rows show the same text in a column, and whether a row shows an empty one.
  bool sameShown(int a, int b, int column, const ColumnFormat& format) const;
  bool shownEmpty(int row, int column, const ColumnFormat& format) const;
  // The texts of `rows` in the column that may be the widest shown, each once, at most
  // `limit` of them, widest first: every cell's width is reckoned from its characters' advances
  // (kerning aside) without making its text, and the texts within a tenth of the widest
  // reckoning are made. A figure in a picture grows with its size: only the largest and the
  // smallest are made. Measuring these few gives the column's widest text.
  QStringList widestShown(int column, const ColumnFormat& format, const CharWidths& widths,
                          const std::vector<int>& rows, int limit) const;

 private:
  struct Column {
    std::vector<std::uint64_t> cells;  // an integer, a double's bits, or a text's place in `texts`
    std::vector<Kind> kinds;
    std::string texts;  // UTF-8, one after another
  };
  static void append(Column& column, std::uint64_t cell, Kind kind);
  void appendText(Column& column, QByteArrayView utf8, Kind kind);
  void appendText(Column& column, const QString& text, Kind kind);
  QByteArrayView textOf(const Column& column, size_t row) const;
  // The width of the cell's text as shown, reckoned from its characters; -1 for a figure in a
  // picture.
  int shownWidth(const Column& column, size_t row, const ColumnFormat& format, const CharWidths& widths) const;

  std::vector<Column> columns_;
};

// Whether QString::toDouble reads the whole text as a figure (signed digits with a decimal point
// and an exponent), told without reading it: a grid tests the first rows of every text column,
// and reading each as a number cost more than reading the rows.
bool IsFigureText(QStringView text);

// The text of a stored date as the grid shows it ("2024-03-05" -> "05/03/2024", a time after
// the date kept), or a null string when the text is no stored date.
QString ShownStoredDate(QByteArrayView text);
