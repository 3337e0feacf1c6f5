// Materialised recordsets; see recordset.h.
#include "data/recordset.h"

#include "data/values.h"

// Without columns_ (a recordset never filled) there are no columns, so every column check below
// fails.
int Recordset::fieldCount() const { return columns_ ? static_cast<int>(columns_->names.size()) : 0; }

QString Recordset::fieldName(int column) const {
  return columns_ && column >= 0 && column < fieldCount() ? columns_->names.at(column) : QString();
}

int Recordset::fieldIndex(const QString& name) const {
  if (!columns_) return -1;
  // The index is keyed by lower-case names, so "Qty" and "QTY" find the same column; an unknown
  // name gives -1.
  return columns_->index.value(name.toLower(), -1);
}

QStringList Recordset::fieldNames() const { return columns_ ? columns_->names : QStringList(); }

QString Recordset::text(const QString& column) const {
  const QVariant v = value(column);
  // A null value becomes an empty string here.
  return v.isNull() ? QString() : v.toString();
}

double Recordset::number(const QString& column) const { return Val(value(column)); }

QVariant Recordset::at(int row, const QString& column) const {
  const int c = fieldIndex(column);
  // Q_ASSERT_X is compiled out in release builds; c is then -1 and at(row, -1) returns an invalid
  // QVariant.
  Q_ASSERT_X(c >= 0, "Recordset::at", qPrintable(QStringLiteral("no column ") + column));
  return at(row, c);
}

QVariant Recordset::at(int row, int column) const {
  // An out-of-range row, such as the cursor at eof() or at -1 after movePrevious(), gives an
  // invalid QVariant.
  if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount()) return {};
  return rows_[row][column];
}

void Recordset::setValue(const QString& column, const QVariant& value) {
  const int c = fieldIndex(column);
  Q_ASSERT_X(c >= 0, "Recordset::setValue", qPrintable(QStringLiteral("no column ") + column));
  setValue(c, value);
}

void Recordset::setValue(int column, const QVariant& value) {
  // With the cursor off every row, nothing is changed.
  if (column < 0 || column >= fieldCount() || pos_ < 0 || pos_ >= recordCount()) return;
  rows_[pos_][column] = value;
  // changed_ is kept only for editable recordsets and is indexed like rows_.
  if (editable()) changed_[pos_][column] = true;
}

Recordset Recordset::filtered(const std::function<bool(const Recordset&, int)>& keep) const {
  Recordset copy;
  // The column description is shared with the copy, not duplicated; the copy's pos_ keeps its
  // default of 0, the first kept row.
  copy.columns_ = columns_;
  copy.open_ = open_;
  copy.table_ = table_;
  for (int r = 0; r < recordCount(); ++r) {
    if (!keep(*this, r)) continue;
    copy.rows_.push_back(rows_[r]);
    // rowids_ and changed_ are filled only for editable recordsets, so they stay parallel to
    // rows_.
    if (editable()) {
      copy.rowids_.push_back(rowids_[r]);
      copy.changed_.push_back(changed_[r]);
    }
  }
  return copy;
}

namespace {
bool sameValue(const QVariant& a, const QVariant& b) {
  // Null equals only null.
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  const auto numeric = [](const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong ||
           t == QMetaType::Bool || t == QMetaType::UInt || t == QMetaType::ULongLong;
  };
  // When either side has a numeric type (bool included), both go through Val and compare as
  // doubles.
  if (numeric(a) || numeric(b)) return Val(a) == Val(b);
  // Otherwise the values compare as text, ignoring case.
  return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}
}  // namespace

bool Recordset::find(const std::vector<std::pair<QString, QVariant>>& equals, int from) {
  std::vector<int> cols;
  // An unknown column name gives -1, which the test below makes fail on every row, so find then
  // returns false.
  for (const auto& [name, v] : equals) cols.push_back(fieldIndex(name));
  // A negative `from` starts at row 0; with no conditions the first row searched matches.
  for (int r = std::max(from, 0); r < recordCount(); ++r) {
    bool all = true;
    for (size_t i = 0; i < cols.size() && all; ++i)
      all = cols[i] >= 0 && sameValue(rows_[r][cols[i]], equals[i].second);
    if (all) {
      pos_ = r;
      return true;
    }
  }
  // No match leaves the cursor at eof().
  pos_ = recordCount();
  return false;
}
