// The rows a report grid shows: a query's values kept once (GridValues), each cell's text made
// in its column's format when the grid shows it, with per-cell colours and alignment, and the
// sorts a heading click asks for. Grid numbering is kept throughout: row 0 is the heading row,
// rows 1.. the records; column 0 is the empty leading column, columns 1.. the query's fields in
// select order.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/core/gridvalues.h"

// How a column sorts: as text, as a number or as a date.
enum class ColumnKind { Text = 0, Number = 1, Date = 2 };

// The sorts of the grid. Generic sorts numbers as numbers and other text as text; numeric
// reads every cell's leading number; the date sort reads each cell as a date.
enum class SortCode { GenericAscending, GenericDescending, NumericAscending, NumericDescending,
                      DateAscending, DateDescending };

class ReportModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ReportModel(QObject* parent = nullptr);

  // Replaces everything: the field names (grid columns 1..n), the records' values and the
  // format each field is shown in (one per field). Colours and alignments start afresh.
  void load(const QStringList& fieldNames, GridValues values, std::vector<ColumnFormat> formats);
  void clear();
  // Shows the same values in other formats; colours, alignments and order start afresh.
  void reformat(std::vector<ColumnFormat> formats);

  int fieldCount() const { return static_cast<int>(names_.size()); }
  int recordCount() const { return static_cast<int>(order_.size()); }

  // Cell texts by grid row and column; row 0 is the heading. Outside the grid: "".
  QString text(int gridRow, int column) const;
  void setText(int gridRow, int column, const QString& text);
  // A record's value as read (or the text written over it), and its text read as a figure
  // (Val of the text) without making the text. Outside the records: null and 0.
  QVariant value(int gridRow, int column) const;
  double number(int gridRow, int column) const;
  // The sum of a column's figures as shown.
  double columnSum(int column) const;
  // Each record's figure in a column (number()), in the order shown.
  std::vector<double> numbers(int column) const;
  // Whether two records show the same text in a column.
  bool sameText(int gridRow, int otherRow, int column) const;
  // The shape of what a record shows in a column, told from its value.
  CellShape shape(int gridRow, int column) const;
  // Where a column's text changes down the records, in the order shown: element r - 1 is true
  // when record r shows another text than the record above it (and record 1's is true).
  std::vector<bool> changes(int column) const;
  // The runs of records, in the order shown, whose cells show one text that is not empty in
  // `column`, each also ended where `breaks` (the changes of a key column, or empty) says: each
  // run of more than one record as its first grid row and its count, the records one merged
  // cell covers.
  std::vector<std::pair<int, int>> runs(int column, const std::vector<bool>& breaks) const;
  // The texts of a column's records that may be its widest (at most `limit`), told by their
  // characters' advances without making every cell's text (GridValues::widestShown).
  QStringList widestTexts(int column, const CharWidths& widths, int limit) const;

  // Per-cell colours (an invalid colour means the grid's own) and alignment.
  QColor cellBack(int gridRow, int column) const;
  QColor cellFore(int gridRow, int column) const;
  void setCellColours(int gridRow, int column, const QColor& back, const QColor& fore);
  void setCellAlignment(int gridRow, int column, Qt::Alignment alignment);
  void setColumnAlignment(int column, Qt::Alignment alignment);
  Qt::Alignment columnAlignment(int column) const;

  // Adds a row of tab-separated cells (the first cell is the leading column) before grid
  // row `before` (at the end when out of range); removes a grid row.
  void addRow(const QString& tabbedCells, int before = -1);
  void removeRow(int gridRow);

  // Sorts the records on one column; equal cells keep their order. Colours move with rows.
  void sortRows(int column, SortCode code);

  // QAbstractTableModel
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct CellStyle {
    QColor back, fore;
    std::optional<Qt::Alignment> alignment;
  };
  // The values are stored once, in the order the query gave them; `order_` says which stored
  // row each grid row shows, so a sort moves indexes, not values. Styles belong to stored
  // rows, so they move with their rows.
  int stored(int gridRow) const { return order_[gridRow - 1]; }
  QString cell(int gridRow, int column) const { return values_.shown(stored(gridRow), column - 1, formats_[column - 1]); }
  CellStyle* style(int gridRow, int column, bool create);
  const CellStyle* style(int gridRow, int column) const;
  bool validCell(int gridRow, int column) const;
  bool validRecord(int gridRow, int column) const;
  void resetRows();

  QStringList names_;
  GridValues values_;
  std::vector<ColumnFormat> formats_;  // by field (grid column - 1)
  std::vector<int> order_;
  std::unordered_map<int, std::vector<CellStyle>> styles_;  // by stored row, grid columns 0..n
  std::vector<Qt::Alignment> columnAlign_;  // grid columns 0..n
};

// Reads a cell as the date sort does: "dd/mm/yyyy" as shown, or a stored ISO date.
std::optional<QDate> CellDate(const QString& text);
