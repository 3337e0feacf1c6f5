// The pick lists behind the account and product lookups (data/picklists.h), searched in SQL so
// that a company with tens of thousands of parties or products still answers each keystroke
// at once: the model holds the count of matching rows and reads only the pages the view shows.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <map>
#include <vector>

#include "data/picklists.h"

// A list model over a pick list, narrowed to rows whose first column begins with a typed
// prefix (without regard to letter case). Rows are read a page at a time on demand.
class PickListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  static constexpr int KeyRole = Qt::UserRole;
  explicit PickListModel(QObject* parent = nullptr);

  // Binds the model to a pick list (and forgets the filter). A query that fails leaves the
  // previous rows in place.
  void setQuery(const PickListQuery& query);
  const PickListQuery& query() const { return query_; }
  void setPrefix(const QString& prefix);
  QString prefix() const { return prefix_; }
  // Reads the rows again (another screen may have changed the table).
  void requery();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  QString keyAt(int row) const;
  QString textAt(int row) const;
  // The row of a key among the rows the filter lets through, or -1.
  int rowOfKey(const QString& key) const;

 private:
  struct Row {
    QString key;
    QString text;
  };
  static constexpr int kPageSize = 100;
  static constexpr std::size_t kPagesKept = 40;
  const Row* rowAt(int row) const;
  bool reload();  // counts the matching rows; false when the query failed
  QString condition() const;
  SqlParams conditionParams() const;
  QString orderKey() const;

  PickListQuery query_;
  QString prefix_;
  int count_ = 0;
  mutable std::map<int, std::vector<Row>> pages_;
};
