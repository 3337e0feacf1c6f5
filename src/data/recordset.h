// A query's rows, read into memory at once so that no statement is ever left half-read (a
// half-read statement would hold a lock that blocks every other workstation's commit). The
// rows can then be positioned, searched and filtered; a recordset opened for editing on one
// table writes its changes back by row id through Dclass (AddNewRs, UpdateRs, DeleteRs).
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Recordset {
 public:
  Recordset() = default;

  // False when the query failed and no rows could be read.
  bool isOpen() const { return open_; }
  int recordCount() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }

  // Cursor. eof() is true past the last row (and on an empty recordset).
  bool eof() const { return pos_ >= recordCount(); }
  bool bof() const { return pos_ < 0 || rows_.empty(); }
  void moveFirst() { pos_ = 0; }
  void moveLast() { pos_ = recordCount() - 1; }
  void moveNext() { if (pos_ < recordCount()) ++pos_; }
  void movePrevious() { if (pos_ >= 0) --pos_; }
  int position() const { return pos_; }
  void setPosition(int row) { pos_ = row; }

  // Columns, looked up without regard to letter case as the database does.
  int fieldCount() const;
  QString fieldName(int column) const;
  int fieldIndex(const QString& name) const;  // -1 when there is no such column
  QStringList fieldNames() const;

  // Values of the current row. A missing column is a programming error and asserts.
  QVariant value(const QString& column) const { return at(pos_, column); }
  QVariant value(int column) const { return at(pos_, column); }
  QString text(const QString& column) const;    // null reads as ""
  double number(const QString& column) const;   // null reads as 0
  // Values of any row.
  QVariant at(int row, const QString& column) const;
  QVariant at(int row, int column) const;
  const std::vector<QVariantList>& rows() const { return rows_; }

  // Editing: changes the current row in memory; UpdateRs writes it.
  void setValue(const QString& column, const QVariant& value);
  void setValue(int column, const QVariant& value);
  bool editable() const { return !table_.isEmpty(); }
  QString table() const { return table_; }

  // A copy holding only the rows for which the predicate holds (positioned on the first).
  Recordset filtered(const std::function<bool(const Recordset&, int row)>& keep) const;
  // Positions on the first row at or after `from` whose columns equal the given values
  // (text compared without regard to case, numbers as numbers); false when none.
  bool find(const std::vector<std::pair<QString, QVariant>>& equals, int from = 0);

 private:
  friend class Dclass;
  struct Columns {
    QStringList names;
    QStringList origins;  // the table column each result column comes from, or ""
    QHash<QString, int> index;  // lower-case name -> column
  };
  std::shared_ptr<const Columns> columns_;
  std::vector<QVariantList> rows_;
  std::vector<long long> rowids_;  // editable recordsets: row id of each stored row, 0 if new
  std::vector<std::vector<bool>> changed_;  // editable recordsets: columns set since read
  QString table_;
  int pos_ = 0;
  bool open_ = false;
};
