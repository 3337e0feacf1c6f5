// What the stock reports share; see stockrules.h.
#include "registers/core/stockrules.h"

#include <cmath>

#include "data/dclass.h"
#include "data/globals.h"

// Any unit but Second reads the first quantity; coalesce makes a line without a quantity count as
// 0.0 instead of null.
QString QuantityColumn(StockUnit unit) {
  return unit == StockUnit::Second ? QStringLiteral("coalesce(invstk.qty_2, 0.0)") : QStringLiteral("coalesce(invstk.qty, 0.0)");
}

QString SecondUnitCaption(bool grocery) { return grocery ? QStringLiteral("Nugs") : QStringLiteral("Reel"); }

// Any IssRec but 'R', a null one too, falls to the else branch as an issue. Both %1 are filled;
// the parentheses keep a compound q whole, so "a + b" becomes -(a + b).
QString SignedQuantity(const QString& q) {
  return QStringLiteral("(case when invstk.IssRec = 'R' then %1 else -(%1) end)").arg(q);
}

// A nil quantity is a figure (0.0), so that the report grid shows it in its column's picture.
QString ReceivedQuantity(const QString& q) { return QStringLiteral("(case when invstk.IssRec = 'R' then %1 else 0.0 end)").arg(q); }

// The mirror of ReceivedQuantity, so every line counts in exactly one of the two.
QString IssuedQuantity(const QString& q) { return QStringLiteral("(case when invstk.IssRec = 'R' then 0.0 else %1 end)").arg(q); }

QString LineKind() { return QStringLiteral("(case when invstk.IssRec = 'R' then 1 else 2 end)"); }

// 0.1 + 0.2 - 0.3 leaves about 5.5e-17, which rounds to 0, so the condition is false for it.
QString NotNil(const QString& expression) { return QStringLiteral("round(%1, 3) <> 0").arg(expression); }

// 0.0004 × 1000 = 0.4 rounds to 0, so nil; 0.0005 gives 0.5, which std::round takes away from zero
// to 1, so not nil.
bool IsNil(double quantity) { return std::round(quantity * 1000.0) == 0.0; }

QString OfExistingVouchers() {
  return QStringLiteral("invstk.vno is not null and invstk.vno not in (select vno from StockOrphans)");
}

QStringList ExciseItems() {
  return {QStringLiteral("Consolidated"), QStringLiteral("Exciseable"), QStringLiteral("Non Exciseable")};
}

ExciseChoice ExciseChoiceOf(const QString& item) {
  if (item == u"Exciseable") return ExciseChoice::Exciseable;
  if (item == u"Non Exciseable") return ExciseChoice::NonExciseable;
  return ExciseChoice::Consolidated;
}

QString ExcisePrefix(ExciseChoice choice) {
  switch (choice) {
    case ExciseChoice::Exciseable: return QStringLiteral("(Modvat) ");
    case ExciseChoice::NonExciseable: return QStringLiteral("(Non Modvat) ");
    case ExciseChoice::Consolidated: break;
  }
  return {};
}

// An exists test: a voucher with several salepur rows is excise when any one of them is marked,
// and a null ebill counts as 0.
BoundSql ExciseCondition(ExciseChoice choice) {
  // A line without a bill (a stock slip) has no excise mark: it counts as not excise.
  const QString excise =
      QStringLiteral("exists (select 1 from salepur where salepur.vno = invstk.vno and coalesce(salepur.ebill, 0) = 1)");
  switch (choice) {
    case ExciseChoice::Exciseable: return {excise, {}};
    case ExciseChoice::NonExciseable: return {QStringLiteral("not ") + excise, {}};
    case ExciseChoice::Consolidated: break;
  }
  return {};
}

// With no database (gDb null) nothing is queried and the answer is false.
bool ExciseInUse() {
  return gDb && gDb->scalar(QStringLiteral("select coalesce(tExcApp, 0) from company")).toInt() != 0;
}

QStringList CategoryItems() { return {QStringLiteral("Raw Material"), QStringLiteral("Finished Goods")}; }

// Any other entry gives the empty letter, which the reports take as no category filter.
QString CategoryLetter(const QString& item) {
  if (item == u"Raw Material") return QStringLiteral("R");
  if (item == u"Finished Goods") return QStringLiteral("F");
  return {};
}

// Lines are summed in a derived table s (c1, c2, ...) that Products left joins, so a product
// without lines still gets a row with sums 0. Example: a product without packings whose lines
// carry packings X and Y has two rows in s; both join its one row and add up there.
SelectParts StockRowsSelect(const StockRowsQuery& query, const QString& having) {
  // The lines are summed once per product (and packing), then per report row: the row of a
  // product without packings adds up the sums of all its packings.
  const QString group = query.packings ? QStringLiteral("invstk.prodid, invstk.packid") : QStringLiteral("invstk.prodid");
  BoundSql inner{QStringLiteral("select invstk.prodid as prodid, ") +
                     (query.packings ? QStringLiteral("invstk.packid as packid") : QStringLiteral("'' as packid")),
                 {}};
  SelectParts parts;
  parts.list.text = query.columns.join(QStringLiteral(", "));
  // Sum i is named c(i+1) inside and s(i+1) outside, the names `having` uses; its parameters are
  // appended in the order of its placeholders.
  for (size_t i = 0; i < query.sums.size(); ++i) {
    const QString n = QString::number(i + 1);
    inner.append(QStringLiteral(", sum(") + query.sums[i].text + QStringLiteral(") as c") + n, query.sums[i].params);
    parts.list.append(QStringLiteral(", coalesce(sum(s.c%1), 0) as s%1").arg(n));
  }
  inner.append(QStringLiteral(" from invstk where ") + OfExistingVouchers());
  inner.andWhere(query.lines).append(QStringLiteral(" group by ") + group);

  parts.rest.append(QStringLiteral("from Products p "));
  if (query.packings)
    parts.rest.append(QStringLiteral("left join ProdPack pp on pp.prodid = p.prodid "
                                     "left join packing pk on pk.packid = pp.packid "));
  parts.rest.append(QStringLiteral("left join (")).append(inner).append(QStringLiteral(") s on s.prodid = p.prodid "));
  if (query.packings) parts.rest.append(QStringLiteral("and (pp.prodid is null or s.packid = pp.packid) "));
  if (!query.products.isEmpty()) parts.rest.append(QStringLiteral("where ")).append(query.products);
  // For a product without packings pp.packid is null, so its rows fall into one group.
  parts.rest.append(query.packings ? QStringLiteral(" group by p.prodid, pp.packid") : QStringLiteral(" group by p.prodid"));
  if (!having.isEmpty()) parts.rest.append(QStringLiteral(" having ") + having);
  return parts;
}
