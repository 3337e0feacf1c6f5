// The pick lists behind the account and product lookups, searched in SQL so that a company
// with tens of thousands of parties or products still answers each keystroke at once: the
// model holds the count of matching rows and reads only the pages the view shows.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "data/sqlite.h"

// One pick list: which rows of which table, shown as "<first column padded>  <second>".
struct PickListQuery {
  QString from;          // table or join
  QString where;         // condition on `from` ("" for every row)
  SqlParams params;      // values of the condition's "?" marks
  QString key;           // key column, e.g. "accid"
  QString first;         // column shown first; typed text matches its beginning
  int firstWidth = 40;   // the first column is cut and padded to this many characters
  QString second;        // column shown after two blanks
  QString order;         // ordering column (ties broken by the key)
};

// The display text of a pick-list row: the first value cut to `width` characters and
// trimmed, padded with blanks to `width`, two blanks, then the second value.
QString PickText(const QString& first, int width, const QString& second);

// The pick lists of the program. `codeFirst` is the company's "C" setting of CodeHelp or
// ProdHelp. The named account lists are "CUST", "SUPP", "ACC" and "ALL"; any other text is a
// condition on accmst written by the calling screen (never typed by a user).
bool IsNamedAccountList(const QString& recType);
PickListQuery AccountPickList(const QString& recType, bool codeFirst);
PickListQuery ProductPickList(bool codeFirst);
// Products of one make (group), ordered by part number.
PickListQuery ProductGroupPickList(const QString& makeId, bool codeFirst);
// Reads company.CodeHelp or company.ProdHelp: true when it is exactly "C". With `missingAsCode`
// a setting that cannot be read counts as code first.
bool CodeFirstSetting(const QString& column, bool missingAsCode);

// Runs a read-only query on the open company without reporting errors (the lookups show no
// messages); nothing when it failed.
std::optional<SqlRows> QuietRows(const QString& sql, const SqlParams& params = {});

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
