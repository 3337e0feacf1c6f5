// Pick lists of the lookups, searched in SQL a page at a time; see lookuplist.h.
#include "ui/lookuplist.h"

#include "data/dclass.h"
#include "data/globals.h"

namespace {

// Typed text as the beginning of a LIKE pattern: its own wildcards match only themselves.
QString LikePrefix(const QString& prefix) {
  // Each backslash, percent or underscore gets a backslash before it, the escape named in
  // condition(), and a trailing % makes it a prefix: "5%_a" becomes "5\%\_a%".
  QString escaped;
  for (const QChar c : prefix) {
    if (c == u'\\' || c == u'%' || c == u'_') escaped += u'\\';
    escaped += c;
  }
  return escaped + u'%';
}

QString Text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

PickListModel::PickListModel(QObject* parent) : QAbstractListModel(parent) {}

void PickListModel::setQuery(const PickListQuery& query) {
  // A count that fails puts the old query and prefix back and counts them again, so the view keeps
  // its previous rows; one model reset brackets both attempts.
  const PickListQuery previous = query_;
  const QString previousPrefix = prefix_;
  beginResetModel();
  query_ = query;
  prefix_.clear();
  if (!reload()) {  // keep what was shown
    query_ = previous;
    prefix_ = previousPrefix;
    reload();
  }
  endResetModel();
}

void PickListModel::setPrefix(const QString& prefix) {
  beginResetModel();
  prefix_ = prefix;
  reload();
  endResetModel();
}

void PickListModel::requery() {
  beginResetModel();
  reload();
  endResetModel();
}

QString PickListModel::condition() const {
  QString where = query_.where.trimmed().isEmpty() ? QStringLiteral("1") : u'(' + query_.where + u')';
  // The prefix filters the first column. Its pattern is bound after the pick list's own
  // parameters, as conditionParams() appends it, so the placeholders line up.
  if (!prefix_.isEmpty()) where += QStringLiteral(" and %1 like ? escape '\\'").arg(query_.first);
  return where;
}

SqlParams PickListModel::conditionParams() const {
  SqlParams params = query_.params;
  if (!prefix_.isEmpty()) params << LikePrefix(prefix_);
  return params;
}

QString PickListModel::orderKey() const {
  // Null values sort as empty strings, without regard to case; rowOfKey compares through this same
  // expression, so its positions match the paged select.
  return QStringLiteral("ifnull(%1, '') collate nocase").arg(query_.order);
}

bool PickListModel::reload() {
  // Cached pages belong to the old count and filter and are always dropped. A model with no table
  // has zero rows and still counts as a success.
  pages_.clear();
  if (query_.from.isEmpty()) {
    count_ = 0;
    return true;
  }
  const auto rows = QuietRows(
      QStringLiteral("select count(*) from %1 where %2").arg(query_.from, condition()), conditionParams());
  if (!rows || rows->rows.empty()) {
    count_ = 0;
    return false;
  }
  count_ = rows->rows.front().value(0).toInt();
  return true;
}

int PickListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

const PickListModel::Row* PickListModel::rowAt(int row) const {
  if (row < 0 || row >= count_) return nullptr;
  // Row 250 lies in page 2, read with offset 200, at index 50. When 40 pages are cached, the
  // lowest-numbered one is dropped, whichever was read last.
  const int page = row / kPageSize;
  auto found = pages_.find(page);
  if (found == pages_.end()) {
    if (pages_.size() >= kPagesKept) pages_.erase(pages_.begin());
    std::vector<Row> rows;
    // Rows with equal order values are ordered by key, so consecutive pages neither repeat nor
    // skip a row. A failed read is cached as an empty page.
    const auto read = QuietRows(QStringLiteral("select %1, %2, %3 from %4 where %5 order by %6, %1 limit ? offset ?")
                                    .arg(query_.key, query_.first, query_.second, query_.from, condition(),
                                         orderKey()),
                                conditionParams() << kPageSize << page * kPageSize);
    if (read) {
      for (const QVariantList& r : read->rows)
        rows.push_back(Row{Text(r.value(0)), PickText(Text(r.value(1)), query_.firstWidth, Text(r.value(2)))});
    }
    found = pages_.emplace(page, std::move(rows)).first;
  }
  const auto& rows = found->second;
  const std::size_t at = static_cast<std::size_t>(row % kPageSize);
  // A page shorter than the count expects, as when rows were deleted after counting, gives null
  // for its missing rows.
  return at < rows.size() ? &rows[at] : nullptr;
}

QVariant PickListModel::data(const QModelIndex& index, int role) const {
  const Row* r = index.isValid() ? rowAt(index.row()) : nullptr;
  if (!r) return {};
  if (role == Qt::DisplayRole) return r->text;
  if (role == KeyRole) return r->key;
  return {};
}

QString PickListModel::keyAt(int row) const {
  const Row* r = rowAt(row);
  return r ? r->key : QString();
}

QString PickListModel::textAt(int row) const {
  const Row* r = rowAt(row);
  return r ? r->text : QString();
}

int PickListModel::rowOfKey(const QString& key) const {
  // The key's order value is read under the current filter, then the rows before it are counted: a
  // smaller value, or the same value and a smaller key. A count of 37 means row 37.
  if (key.isEmpty() || query_.from.isEmpty()) return -1;
  const auto order = QuietRows(QStringLiteral("select %1 from %2 where %3 and %4 = ?")
                                   .arg(orderKey(), query_.from, condition(), query_.key),
                               conditionParams() << key);
  if (!order || order->rows.empty()) return -1;
  const QString value = Text(order->rows.front().value(0));
  const auto before = QuietRows(
      QStringLiteral("select count(*) from %1 where %2 and (%3 < ? or (%3 = ? and %4 < ?))")
          .arg(query_.from, condition(), orderKey(), query_.key),
      conditionParams() << value << value << key);
  if (!before || before->rows.empty()) return -1;
  return before->rows.front().value(0).toInt();
}
