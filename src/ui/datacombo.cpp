// A data-bound combo box; see datacombo.h.
#include "ui/datacombo.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

#include "data/recordset.h"

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Typing completes inline from the start of an entry, in any letter case; the popup list
  // stays the combo's own, so arrow keys walk the whole list.
  completer()->setCompletionMode(QCompleter::InlineCompletion);
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  setMaxVisibleItems(20);
  auto changed = [this] {
    const QString key = BoundText();
    if (key == lastKey_) return;
    lastKey_ = key;
    emit boundTextChanged(key);
  };
  connect(this, &QComboBox::currentIndexChanged, this, changed);
  connect(this, &QComboBox::editTextChanged, this, changed);
}

void DataCombo::setRowSource(const Recordset& rows) {
  setRowSource(rows.fieldNames(), rows.rows());
}

void DataCombo::setRowSource(const QStringList& columns, const std::vector<QVariantList>& rows) {
  columns_ = columns;
  rows_ = rows;
  rebuild();
}

QVariant DataCombo::rowValue(int row, const QString& name) const {
  const int c = column(name, -1);
  if (row < 0 || row >= rowCount() || c < 0 || c >= rows_[row].size()) return {};
  return rows_[row].at(c);
}

void DataCombo::setListField(const QString& name) {
  if (name == listField_) return;  // the list already shows it
  listField_ = name;
  rebuild();
}

void DataCombo::setBoundColumn(const QString& name) {
  if (name == boundColumn_) return;
  boundColumn_ = name;
  rebuild();
}

int DataCombo::column(const QString& name, int fallback) const {
  if (name.isEmpty()) return fallback < columns_.size() ? fallback : 0;
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int DataCombo::boundRow() const {
  const QString shown = currentText();
  if (shown.isEmpty()) return -1;
  const int current = currentIndex();
  if (current >= 0 && itemText(current).compare(shown, Qt::CaseInsensitive) == 0) return current;
  return findText(shown, Qt::MatchFixedString);
}

QString DataCombo::BoundText() const {
  const int row = boundRow();
  if (row < 0) return {};
  const int c = column(boundColumn_, 1);
  if (c < 0 || c >= rows_[row].size()) return {};
  return rows_[row].at(c).toString();
}

void DataCombo::setBoundText(const QString& key) {
  const int c = column(boundColumn_, 1);
  int found = -1;
  if (!key.isEmpty() && c >= 0) {
    for (int r = 0; r < rowCount(); ++r) {
      if (c < rows_[r].size() &&
          rows_[r].at(c).toString().compare(key, Qt::CaseInsensitive) == 0) {
        found = r;
        break;
      }
    }
  }
  setCurrentIndex(found);
  if (found < 0) setEditText(QString());
  // Set quietly, the list still remembers what it holds, so that choosing another entry, or
  // the one it held before, is reported.
  if (signalsBlocked()) lastKey_ = BoundText();
}

void DataCombo::rebuild() {
  const QString key = BoundText();
  {
    const QSignalBlocker block(this);
    clear();
    // All entries at once: a list of thousands of parties is one insertion, not thousands.
    const int shown = column(listField_, 0);
    QStringList items;
    items.reserve(static_cast<qsizetype>(rows_.size()));
    for (const QVariantList& row : rows_)
      items << (shown >= 0 && shown < row.size() ? row.at(shown).toString() : QString());
    addItems(items);
    setCurrentIndex(-1);
    setEditText(QString());
  }
  if (!key.isEmpty()) setBoundText(key);
  lastKey_ = BoundText();
}
