// The lens-power stock statement; see lenspower.h.
#include "registers/core/lenspower.h"

#include <QHash>

#include "data/dclass.h"
#include "data/globals.h"
#include "registers/core/stockrules.h"
#include "ui/core/reportrows.h"

namespace {

// A power row counts by its voucher's line of the product: received on a receipt line ("R"),
// issued on an issue line ("I"); a line of any other kind moves nothing.
QString LineOfKind(const QString& kind) {
  // The kind is written into the SQL text, not bound, and the only calls here pass "R" or "I". The
  // row must have an invstk line of the same voucher and product, and that line must also pass
  // OfExistingVouchers().
  return QStringLiteral("exists (select 1 from invstk where invstk.vno = ProdOptical.Vno and "
                        "invstk.prodid = ProdOptical.prodid and invstk.IssRec = '%1' and %2)")
      .arg(kind, OfExistingVouchers());
}

// Received less issued. coalesce turns a null quantity, and a sum over no rows, into zero.
// Receipts of 10 and 4 with an issue of 3 give 11. It serves as one scalar in GetStock and per
// group in BuildLensStatement.
QString StockOfPair() {
  return QStringLiteral("coalesce(sum(case when %1 then coalesce(ProdOptical.qty, 0) else 0 end), 0) - "
                        "coalesce(sum(case when %2 then coalesce(ProdOptical.qty, 0) else 0 end), 0)")
      .arg(LineOfKind(QStringLiteral("R")), LineOfKind(QStringLiteral("I")));
}

BoundSql OfProduct(const QString& prodid) {
  // An empty prodid adds no condition, so every product counts.
  if (prodid.isEmpty()) return {};
  return {QStringLiteral("ProdOptical.prodid = ?"), {prodid}};
}

// "column in (?, ?, ...)"; a list of none lets nothing pass.
BoundSql OneOf(const QString& column, const QStringList& ids) {
  // The condition "0" is false, so an empty tick list passes no power, and then the statement has
  // no rows. Ids {a, b} give "column in (?, ?)" with two parameters.
  if (ids.isEmpty()) return {QStringLiteral("0"), {}};
  BoundSql in{column + QStringLiteral(" in ("), {}};
  for (qsizetype i = 0; i < ids.size(); ++i) in.append(i ? QStringLiteral(", ?") : QStringLiteral("?"), {ids[i]});
  return in.append(QStringLiteral(")"));
}

// Typ on ProductGroup is the sphere's sign and TYP on ProductCategory the cylinder's; Any adds no
// condition.
BoundSql TypeCondition(PowerType type) {
  switch (type) {
    case PowerType::Positive: return {QStringLiteral("ProductGroup.Typ = 'Y' and ProductCategory.TYP = 'Y'"), {}};
    case PowerType::Negative: return {QStringLiteral("ProductGroup.Typ = 'N' and ProductCategory.TYP = 'N'"), {}};
    case PowerType::Compound: return {QStringLiteral("ProductGroup.Typ = 'N' and ProductCategory.TYP = 'Y'"), {}};
    case PowerType::Any: break;
  }
  return {};
}

// The distinct powers of one kind (sphere or cylinder) received with the product.
std::vector<LensStatement::Power> ReceivedPowers(const LensStatementChoice& c, bool spheres) {
  const QString id = spheres ? QStringLiteral("ProdOptical.sprid") : QStringLiteral("ProdOptical.cylid");
  const QString name = spheres ? QStringLiteral("ProductGroup.GroupName") : QStringLiteral("ProductCategory.CategoryName");
  // The left joins keep a power whose group or category row is missing, with a null name. The base
  // condition is a receipt line, so only received powers are listed, each id and name pair once.
  BoundSql query{QStringLiteral("select distinct %1, %2 from (ProdOptical left join ProductGroup on "
                                "ProductGroup.GroupId = ProdOptical.sprid) left join ProductCategory on "
                                "ProductCategory.CatId = ProdOptical.cylid where ")
                     .arg(id, name) +
                     LineOfKind(QStringLiteral("R")),
                 {}};
  query.andWhere(OfProduct(c.prodid)).andWhere(OneOf(id, spheres ? c.spheres : c.cylinders)).andWhere(TypeCondition(c.type));
  // By name, with the id breaking ties between equal names.
  query.append(QStringLiteral(" order by %1, %2").arg(name, id));
  std::vector<LensStatement::Power> powers;
  const Recordset rs = gDb->openrset(query.text, query.params);
  for (const QVariantList& r : rs.rows())
    powers.push_back({r.at(0).toString(), r.at(1).toString()});
  return powers;
}

// Lower-cases both ids so they match without case. The 0x1f separator keeps "ab" + "c" and "a" +
// "bc" apart.
QString PairKey(const QString& cylinder, const QString& sphere) { return cylinder.toLower() + u'\x1f' + sphere.toLower(); }

}  // namespace

double GetStock(const QString& prodid, const QString& cylinderId, const QString& sphereId) {
  // The cylinder and sphere parameters are bound first; OfProduct's parameter follows them, in the
  // order of the text.
  BoundSql query{QStringLiteral("select ") + StockOfPair() +
                     QStringLiteral(" from ProdOptical where ProdOptical.cylid = ? and ProdOptical.sprid = ?"),
                 {cylinderId, sphereId}};
  query.andWhere(OfProduct(prodid));
  return gDb->scalar(query.text, query.params).toDouble();
}

LensStatement BuildLensStatement(const LensStatementChoice& c) {
  LensStatement statement;
  statement.spheres = ReceivedPowers(c, true);
  const std::vector<LensStatement::Power> cylinders = ReceivedPowers(c, false);
  // If no sphere or no cylinder passes, the statement has no rows, though its sphere list may be
  // non-empty.
  if (statement.spheres.empty() || cylinders.empty()) return statement;

  // Every pair's stock at once: the cells are GetStock of their cylinder and sphere.
  BoundSql query{QStringLiteral("select ProdOptical.cylid, ProdOptical.sprid, ") + StockOfPair() +
                     QStringLiteral(" from ProdOptical"),
                 {}};
  const BoundSql product = OfProduct(c.prodid);
  // "where" is added only with a product condition, since the text has no condition before it.
  if (!product.isEmpty()) query.append(QStringLiteral(" where ")).append(product);
  query.append(QStringLiteral(" group by ProdOptical.cylid, ProdOptical.sprid"));
  QHash<QString, double> stock;
  const Recordset rs = gDb->openrset(query.text, query.params);
  for (const QVariantList& r : rs.rows())
    stock[PairKey(r.at(0).toString(), r.at(1).toString())] += r.at(2).toDouble();

  for (const LensStatement::Power& cylinder : cylinders) {
    // A cylinder with no name (its category row is missing) is labelled "0".
    LensStatement::Row row{cylinder.name.isEmpty() ? QStringLiteral("0") : cylinder.name, {}};
    for (const LensStatement::Power& sphere : statement.spheres)
      row.stock.push_back(stock.value(PairKey(cylinder.id, sphere.id)));
    statement.rows.push_back(std::move(row));
  }
  return statement;
}

void WriteLensStatement(const LensStatement& statement) {
  // Both tables are cleared first, so a statement without spheres leaves them empty.
  const ReportRows spheres(QStringLiteral("Tempspr")), matrix(QStringLiteral("Tempst"));
  spheres.clear();
  matrix.clear();
  for (const LensStatement::Power& sphere : statement.spheres)
    spheres.insert({QStringLiteral("Field1"), QStringLiteral("Field2")}, {sphere.id, sphere.name});
  const int count = static_cast<int>(statement.spheres.size());
  // Each block repeats every cylinder row for its own spheres. With 45 spheres, block 1 takes
  // spheres 0–19, block 2 takes 20–39, and block 3 takes 40–44 with only five Head and Spr
  // columns.
  for (int first = 0, block = 1; first < count; first += kSpheresPerBlock, ++block) {
    const int last = std::min(count, first + kSpheresPerBlock);
    QStringList columns = {QStringLiteral("Block"), QStringLiteral("Cylinder")};
    // Head and Spr numbering restarts at 1 in each block.
    for (int i = first; i < last; ++i) columns << QStringLiteral("Head%1").arg(i - first + 1);
    for (int i = first; i < last; ++i) columns << QStringLiteral("Spr%1").arg(i - first + 1);
    for (const LensStatement::Row& row : statement.rows) {
      SqlParams values = {block, row.cylinder};
      for (int i = first; i < last; ++i) values << statement.spheres[i].name;
      for (int i = first; i < last; ++i) values << row.stock[i];
      matrix.insert(columns, values);
    }
  }
}

// Always gives twenty names, padded with empty strings.
QStringList FirstSphereNames(const LensStatement& statement) {
  QStringList names;
  for (int i = 0; i < kSpheresPerBlock; ++i)
    names << (i < static_cast<int>(statement.spheres.size()) ? statement.spheres[i].name : QString());
  return names;
}
