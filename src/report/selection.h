// Selection formulas: the record filter a print hands the report engine, in the templates'
// own syntax ({temprc.partname}='PC1' and {temprc.vno}=1, subreport links such as
// {?Pm-TempRc.vno}). The formula is parsed into a small tree and turned into an SQL
// condition whose values are all bound parameters; anything outside the subset is an error,
// never text spliced into SQL.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "data/sqlite.h"
#include "report/reporterror.h"

// One side of a comparison.
struct SelectionOperand {
  enum class Kind { Field, Link, Text, Number } kind = Kind::Text;
  QString table, column;  // Field and Link: {table.column}, {?Pm-table.column}
  QVariant value;         // Text and Number
};

struct SelectionNode {
  enum class Kind { Compare, And, Or } kind = Kind::Compare;
  QString op;  // Compare: =, <>, <, >, <=, >=
  SelectionOperand left, right;
  std::unique_ptr<SelectionNode> a, b;  // And, Or
};

// What a condition needs to know: the table the template reads and its columns, and the
// values of the parent report's current row for subreport links.
struct SelectionContext {
  QString table;
  QStringList columns;
  // The parent row's value of table.column; nothing when there is no parent or no such field.
  std::function<std::optional<QVariant>(const QString& table, const QString& column)> linkValue;
};

struct SqlCondition {
  QString sql;  // "" when the formula is empty (every record)
  SqlParams params;
};

class SelectionFormula {
 public:
  // Parses a formula; an empty or blank text selects every record. Throws ReportError.
  static SelectionFormula parse(const QString& text);
  // The condition for one table (and, for a subreport, one parent row). Throws ReportError
  // for a field of another table, an unknown column or a link with no value.
  SqlCondition condition(const SelectionContext& context) const;
  bool usesLinks() const { return usesLinks_; }
  QString text() const { return text_; }

 private:
  QString text_;
  std::shared_ptr<const SelectionNode> root_;
  bool usesLinks_ = false;
};
