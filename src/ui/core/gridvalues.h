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
  // The longest texts the column shows (at most about `limit` of them): a text or a whole
  // number is as long shown as its value says, and the longest figure in a picture is that of
  // the largest or the smallest value, so only those few texts are made.
  QStringList longestShown(int column, const ColumnFormat& format, int limit) const;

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
  // The length of the cell's text as shown, when it is known without making it; -1 for a
  // figure in a picture.
  qsizetype shownLength(const Column& column, size_t row, const ColumnFormat& format) const;

  std::vector<Column> columns_;
};

// The text of a stored date as the grid shows it ("2024-03-05" -> "05/03/2024", a time after
// the date kept), or a null string when the text is no stored date.
QString ShownStoredDate(QByteArrayView text);
