// The report grid's rows; see reportmodel.h.
#include "ui/reportmodel.h"

#include <QDate>
#include <algorithm>
#include <limits>
#include <numeric>

#include "data/values.h"

// The first ten characters are tried as a shown date first, so anything after a "dd/mm/yyyy" date
// is ignored. If that fails, the whole trimmed text is read through DateFromSql, and an invalid
// result gives no date.
std::optional<QDate> CellDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (auto shown = ParseDate(t.left(10))) return shown;
  const QDate stored = DateFromSql(t);
  if (stored.isValid()) return stored;
  return std::nullopt;
}

namespace {
// A text the generic sort takes as a number: a figure and nothing else.
std::optional<double> wholeNumber(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (ok) return v;
  return std::nullopt;
}
}  // namespace

ReportModel::ReportModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportModel::load(const QStringList& fieldNames, GridValues values, std::vector<ColumnFormat> formats) {
  beginResetModel();
  names_ = fieldNames;
  // Values whose column count differs from the new field count are replaced by an empty GridValues
  // with fieldCount() columns, so every later index column - 1 stays within the values.
  values_ = values.columnCount() == fieldCount() ? std::move(values) : GridValues(fieldCount());
  formats_ = std::move(formats);
  // One format per field, padded or cut, so formats_[column - 1] is valid for every column
  // 1..fieldCount().
  formats_.resize(names_.size());
  // Must follow the assignments above, because it sizes order_ from values_ and columnAlign_ from
  // names_.
  resetRows();
  endResetModel();
}

void ReportModel::clear() { load({}, {}, {}); }

void ReportModel::reformat(std::vector<ColumnFormat> formats) {
  beginResetModel();
  formats_ = std::move(formats);
  formats_.resize(names_.size());
  resetRows();
  endResetModel();
}

void ReportModel::resetRows() {
  order_.resize(static_cast<size_t>(values_.rowCount()));
  // Identity order: grid row r shows stored row r - 1. Styles are dropped because they are keyed
  // by stored row.
  std::iota(order_.begin(), order_.end(), 0);
  styles_.clear();
  // One alignment per grid column 0..n, hence the + 1.
  columnAlign_.assign(names_.size() + 1, Qt::AlignLeft | Qt::AlignVCenter);
}

// Allows the heading row 0 and the leading column 0. validRecord below also excludes both, which
// stored() and formats_ need.
bool ReportModel::validCell(int gridRow, int column) const {
  return gridRow >= 0 && gridRow <= recordCount() && column >= 0 && column <= fieldCount();
}

bool ReportModel::validRecord(int gridRow, int column) const {
  return gridRow >= 1 && gridRow <= recordCount() && column >= 1 && column <= fieldCount();
}

QString ReportModel::text(int gridRow, int column) const {
  if (!validCell(gridRow, column) || column == 0) return {};
  if (gridRow == 0) return names_.at(column - 1);
  return cell(gridRow, column);
}

void ReportModel::setText(int gridRow, int column, const QString& text) {
  if (!validCell(gridRow, column) || column == 0) return;
  if (gridRow == 0) {
    names_[column - 1] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
    return;
  }
  // Writes into the stored row, so the text follows its row through later sorts. Model row gridRow
  // - 1 is used because the heading is the view's header, not a model row.
  values_.write(stored(gridRow), column - 1, text);
  const QModelIndex i = index(gridRow - 1, column);
  emit dataChanged(i, i, {Qt::DisplayRole});
}

QVariant ReportModel::value(int gridRow, int column) const {
  return validRecord(gridRow, column) ? values_.value(stored(gridRow), column - 1) : QVariant();
}

double ReportModel::number(int gridRow, int column) const {
  return validRecord(gridRow, column) ? values_.shownNumber(stored(gridRow), column - 1, formats_[column - 1]) : 0.0;
}

double ReportModel::columnSum(int column) const {
  double sum = 0;
  for (const double figure : numbers(column)) sum += figure;
  return sum;
}

std::vector<double> ReportModel::numbers(int column) const {
  // A bad column still gives one zero per record, so callers indexing by row get a full vector;
  // columnSum then sums to 0.
  if (column < 1 || column > fieldCount()) return std::vector<double>(order_.size(), 0.0);
  return values_.shownNumbers(column - 1, formats_[column - 1], order_);
}

bool ReportModel::sameText(int gridRow, int otherRow, int column) const {
  // When either cell is outside the records, this falls back to text(), which compares field names
  // for row 0 and "" outside the grid.
  if (!validRecord(gridRow, column) || !validRecord(otherRow, column)) return text(gridRow, column) == text(otherRow, column);
  return values_.sameShown(stored(gridRow), stored(otherRow), column - 1, formats_[column - 1]);
}

CellShape ReportModel::shape(int gridRow, int column) const {
  if (!validRecord(gridRow, column)) return CellShape::Nothing;
  return values_.shownShape(stored(gridRow), column - 1, formats_[column - 1]);
}

std::vector<bool> ReportModel::changes(int column) const {
  if (column < 1 || column > fieldCount()) return std::vector<bool>(order_.size(), false);
  return values_.changes(column - 1, formats_[column - 1], order_);
}

std::vector<std::pair<int, int>> ReportModel::runs(int column, const std::vector<bool>& breaks) const {
  if (column < 1 || column > fieldCount()) return {};
  std::vector<std::pair<int, int>> found = values_.runs(column - 1, formats_[column - 1], breaks, order_);
  // GridValues gives 0-based positions in order_; adding one turns position 0 into grid row 1.
  // Counts are unchanged.
  for (auto& run : found) ++run.first;  // a grid row
  return found;
}

QStringList ReportModel::widestTexts(int column, const CharWidths& widths, int limit) const {
  if (column < 1 || column > fieldCount()) return {};
  return values_.widestShown(column - 1, formats_[column - 1], widths, order_, limit);
}

ReportModel::CellStyle* ReportModel::style(int gridRow, int column, bool create) {
  // The heading row and cells outside the grid have no style. Column 0 does have one.
  if (gridRow < 1 || !validCell(gridRow, column)) return nullptr;
  auto it = styles_.find(stored(gridRow));
  if (it == styles_.end()) {
    if (!create) return nullptr;
    // Styles for a stored row are made on the first write only, one per grid column 0..n. Readers
    // pass create = false, so reading never adds an entry.
    it = styles_.emplace(stored(gridRow), std::vector<CellStyle>(names_.size() + 1)).first;
  }
  return &it->second[column];
}

const ReportModel::CellStyle* ReportModel::style(int gridRow, int column) const {
  // With create false the shared lookup inserts nothing, so the const reader leaves the map
  // unchanged.
  return const_cast<ReportModel*>(this)->style(gridRow, column, false);
}

QColor ReportModel::cellBack(int gridRow, int column) const {
  const CellStyle* s = style(gridRow, column);
  return s ? s->back : QColor();
}

QColor ReportModel::cellFore(int gridRow, int column) const {
  const CellStyle* s = style(gridRow, column);
  return s ? s->fore : QColor();
}

void ReportModel::setCellColours(int gridRow, int column, const QColor& back, const QColor& fore) {
  CellStyle* s = style(gridRow, column, true);
  if (!s) return;
  s->back = back;
  s->fore = fore;
  const QModelIndex i = index(gridRow - 1, column);
  emit dataChanged(i, i, {Qt::BackgroundRole, Qt::ForegroundRole});
}

void ReportModel::setCellAlignment(int gridRow, int column, Qt::Alignment alignment) {
  CellStyle* s = style(gridRow, column, true);
  if (!s) return;
  s->alignment = alignment;
  const QModelIndex i = index(gridRow - 1, column);
  emit dataChanged(i, i, {Qt::TextAlignmentRole});
}

void ReportModel::setColumnAlignment(int column, Qt::Alignment alignment) {
  if (column < 0 || column >= static_cast<int>(columnAlign_.size())) return;
  columnAlign_[column] = alignment;
  // With no records the range 0..-1 would be invalid, so no signal is sent.
  if (recordCount() > 0)
    emit dataChanged(index(0, column), index(recordCount() - 1, column), {Qt::TextAlignmentRole});
}

Qt::Alignment ReportModel::columnAlignment(int column) const {
  if (column < 0 || column >= static_cast<int>(columnAlign_.size())) return Qt::AlignLeft | Qt::AlignVCenter;
  return columnAlign_[column];
}

void ReportModel::addRow(const QString& tabbedCells, int before) {
  const QStringList parts = tabbedCells.split(QLatin1Char('\t'));
  const int storedRow = values_.rowCount();
  // The first tab-separated part is the leading column and is dropped. The new values always go to
  // the end of the stored rows; only order_ decides where the row shows.
  values_.appendWrittenRow(parts.mid(1));
  // A before within 1..recordCount() inserts at model row before - 1, so before = 1 puts the row
  // on top. Any other value appends it.
  const int at = before >= 1 && before <= recordCount() ? before - 1 : recordCount();
  beginInsertRows({}, at, at);
  order_.insert(order_.begin() + at, storedRow);
  endInsertRows();
}

void ReportModel::removeRow(int gridRow) {
  if (gridRow < 1 || gridRow > recordCount()) return;
  beginRemoveRows({}, gridRow - 1, gridRow - 1);
  // The row's style goes, since it is keyed by stored row. The values stay, so the stored indexes
  // of the other rows do not shift.
  styles_.erase(stored(gridRow));
  order_.erase(order_.begin() + (gridRow - 1));  // its values stay stored, unreachable
  endRemoveRows();
}

void ReportModel::sortRows(int column, SortCode code) {
  // A bad column, or fewer than two records, changes nothing and sends no layout signal.
  if (column < 1 || column > fieldCount() || order_.size() < 2) return;
  // Each row's key is read once; the sort then compares keys only.
  struct Key {
    int group = 0;       // generic: numbers (0) before other text (1)
    double number = 0;   // numeric value, or the date's day number
    QString text;
  };
  std::vector<Key> keys(order_.size());
  for (size_t r = 0; r < order_.size(); ++r) {
    const int gridRow = static_cast<int>(r) + 1;
    Key& k = keys[r];
    switch (code) {
      case SortCode::GenericAscending:
      case SortCode::GenericDescending: {
        QString cell = this->cell(gridRow, column);
        if (auto n = wholeNumber(cell)) k.number = *n;
        else {
          k.group = 1;
          k.text = std::move(cell);
        }
        break;
      }
      case SortCode::NumericAscending:
      case SortCode::NumericDescending: k.number = number(gridRow, column); break;
      case SortCode::DateAscending:
      case SortCode::DateDescending: {
        // A cell that is no date sorts before every date.
        const auto d = CellDate(this->cell(gridRow, column));
        // lowest() puts cells that are not dates first when ascending and last when descending.
        k.number = d ? static_cast<double>(d->toJulianDay()) : std::numeric_limits<double>::lowest();
        break;
      }
    }
  }
  const bool descending = code == SortCode::GenericDescending ||
                          code == SortCode::NumericDescending || code == SortCode::DateDescending;
  auto less = [&](size_t a, size_t b) {
    const Key& x = keys[a];
    const Key& y = keys[b];
    if (x.group != y.group) return x.group < y.group;
    if (x.group == 1) return x.text.compare(y.text, Qt::CaseInsensitive) < 0;
    return x.number < y.number;
  };
  std::vector<size_t> order(order_.size());
  std::iota(order.begin(), order.end(), 0);
  // Descending swaps the arguments instead of reversing the result, so stable_sort keeps equal
  // rows in their current order both ways. The groups swap too: a descending generic sort puts
  // text before numbers.
  if (descending)
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(b, a); });
  else
    std::stable_sort(order.begin(), order.end(), less);

  // Views are told before order_ changes. Values and styles stay keyed by stored row, so colours
  // move with their rows.
  emit layoutAboutToBeChanged();
  std::vector<int> sorted;
  sorted.reserve(order_.size());
  // Turns sorted positions into stored rows: sorted[i] is order_[order[i]].
  for (size_t i : order) sorted.push_back(order_[i]);
  order_ = std::move(sorted);
  emit layoutChanged();
}

int ReportModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : recordCount();
}

int ReportModel::columnCount(const QModelIndex& parent) const {
  // With no fields the model has no columns at all, not even the leading column.
  return parent.isValid() || names_.isEmpty() ? 0 : fieldCount() + 1;
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int gridRow = index.row() + 1;
  const int column = index.column();
  switch (role) {
    // The model row is gridRow - 1, since record 1 is model row 0. Column 0 always shows empty
    // text.
    case Qt::DisplayRole: return column == 0 ? QString() : cell(gridRow, column);
    case Qt::TextAlignmentRole: {
      const CellStyle* s = style(gridRow, column);
      // A cell's own alignment wins over its column's.
      return QVariant::fromValue(s && s->alignment ? *s->alignment : columnAlignment(column));
    }
    case Qt::BackgroundRole: {
      const CellStyle* s = style(gridRow, column);
      return s && s->back.isValid() ? QVariant(s->back) : QVariant();
    }
    case Qt::ForegroundRole: {
      const CellStyle* s = style(gridRow, column);
      return s && s->fore.isValid() ? QVariant(s->fore) : QVariant();
    }
    default: return {};
  }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  // Section 0 and sections beyond the fields get an empty heading.
  if (role == Qt::DisplayRole) return section >= 1 && section <= fieldCount() ? names_[section - 1] : QString();
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}
