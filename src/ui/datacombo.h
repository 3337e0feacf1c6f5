// A data-bound combo box: a list of rows read from a query, showing one column (ListField)
// and returning another (BoundColumn) as its BoundText. The user may type to pick a line;
// the typed text picks the line it starts, without regard to letter case.
#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Recordset;

class DataCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit DataCombo(QWidget* parent = nullptr);

  // The rows the list offers (read into memory; the query is over).
  void setRowSource(const Recordset& rows);
  void setRowSource(const QStringList& columns, const std::vector<QVariantList>& rows);
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // A value of the list's row `row` by column name (any letter case).
  QVariant rowValue(int row, const QString& column) const;

  // The column shown and the column returned; empty means the first and second column.
  QString ListField() const { return listField_; }
  QString BoundColumn() const { return boundColumn_; }
  void setListField(const QString& column);
  void setBoundColumn(const QString& column);

  // The key of the line shown, or "" when the text shown is no line of the list.
  QString BoundText() const;
  // Shows the line with that key (compared without regard to case); "" or an unknown key
  // empties the box.
  void setBoundText(const QString& key);
  // The row of the line shown, or -1.
  int boundRow() const;

 signals:
  // The line shown changed (picked, typed or set).
  void boundTextChanged(const QString& key);

 private:
  int column(const QString& name, int fallback) const;
  void rebuild();

  QStringList columns_;
  std::vector<QVariantList> rows_;
  QString listField_;
  QString boundColumn_;
  QString lastKey_;
};
