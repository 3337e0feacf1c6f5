// The sales and purchase analyses; see salesanalysis.h.
#include "registers/core/salesanalysis.h"

#include "ui/core/reportrows.h"

namespace {

// A stock line's net amount is its rate less its discount percent, times its quantity, with each
// null counted as 0. For example, rate 100, discount 10 and quantity 3 give 100 * 0.9 * 3 = 270.
// The parentheses let it sit inside sum() or a division as one term.
const QString kNet = QStringLiteral("(coalesce(invstk.rate, 0) * (1 - coalesce(invstk.disc, 0) * 0.01) * coalesce(invstk.qty, 0))");
// The quantity of a line, with null counted as 0. It is the same term kRate divides by and the
// summary sums when it is not by value.
const QString kQty = QStringLiteral("coalesce(invstk.qty, 0)");
// The net rate of a group: none when its quantities add up to nothing.
const QString kRate = QStringLiteral("case when round(sum(%1), 6) = 0 then null else sum(%2) / sum(%1) end");

// "substr(masvoucher.vtype, 1, 4) = ?": sales take SALE and SALEWI, purchases PURC and PURCWI.
BoundSql KindCondition(const QString& gblVType) {
  // Only the first four letters are compared, and the word is bound as a parameter rather than
  // spliced into the SQL text.
  return {QStringLiteral("substr(masvoucher.vtype, 1, 4) = ?"),
          {IsSaleMode(gblVType) ? QStringLiteral("SALE") : QStringLiteral("PURC")}};
}

// An empty key means the filter was not chosen, so nothing is added. Otherwise the test "column =
// ?" is ANDed on with the key bound. The column is spliced in as text, so it must come from this
// file's own literals.
void AndKey(BoundSql& where, const QString& column, const QString& key) {
  if (!key.isEmpty()) where.andWhere(BoundSql{column + QStringLiteral(" = ?"), {key}});
}

// The pieces of one grouping's query. `name` is selected as column 1 and `key` is the group-by
// list. Brand and make put their id in the key too, so two entries with the same name stay
// separate groups.
struct Source {
  QString from;  // the joins
  QString name;  // the group's name
  QString key;   // what it groups by
  QString heading;
};

// Any letter other than B or G on the product side, or S or D on the party side, falls back to
// grouping by product or party name. In SQLite a cross join with an ON clause acts as an inner
// join, so vouchers without stock lines add nothing.
Source SourceOf(AnalysisSide side, QChar letter) {
  if (side == AnalysisSide::Product) {
    const QString lines = QStringLiteral(
        " from masvoucher cross join invstk on invstk.vno = masvoucher.vno "
        "inner join products on products.prodid = invstk.prodid");
    // Brand and make are joined with inner joins, so products without a matching brand or make
    // drop out of those totals.
    if (letter == u'B')
      return {lines + QStringLiteral(" inner join brand on brand.brandid = products.prodbrand"), "brand.brandname",
              "brand.brandid, brand.brandname", "Brand"};
    if (letter == u'G')
      return {lines + QStringLiteral(" inner join make on make.makeid = products.prodmake"), "make.makename",
              "make.makeid, make.makename", "Group"};
    // Products are grouped by name alone, so two products that share a name add into one row.
    return {lines, "products.prodname", "products.prodname", "Product"};
  }
  // Parties without a city or a state are listed under an empty one, so the totals are whole.
  const QString lines = QStringLiteral(
      " from masvoucher cross join invstk on invstk.vno = masvoucher.vno "
      "inner join accmst on accmst.accid = masvoucher.accid "
      "left join city on city.areaid = accmst.cityid left join state on state.stateid = city.stateid");
  if (letter == u'S') return {lines, "coalesce(state.statename, '')", "coalesce(state.statename, '')", "State"};
  if (letter == u'D') return {lines, "coalesce(city.areaname, '')", "coalesce(city.areaname, '')", "District"};
  return {lines, "accmst.acname", "accmst.acname", "Party Name"};
}

// The kind, period and branch tests come first. Then only the chosen keys of this side's filters
// are added; the other side's filters are ignored.
BoundSql Where(AnalysisSide side, const QString& gblVType, const QDate& from, const QDate& to, const BoundSql& branch,
               const AnalysisFilters& filters) {
  BoundSql where = KindCondition(gblVType);
  where.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  if (side == AnalysisSide::Product) {
    AndKey(where, QStringLiteral("products.prodbrand"), filters.brand);
    AndKey(where, QStringLiteral("products.prodmake"), filters.make);
    AndKey(where, QStringLiteral("products.prodid"), filters.product);
    // A null QChar means no category was chosen. Otherwise the letter is made into a one-letter
    // string so AndKey can bind it.
    if (!filters.category.isNull()) AndKey(where, QStringLiteral("products.prodcat"), QString(filters.category));
  } else {
    // State and city are left-joined, so a chosen state or city also drops the parties that have
    // none, because their null id never equals the key.
    AndKey(where, QStringLiteral("state.stateid"), filters.state);
    AndKey(where, QStringLiteral("city.areaid"), filters.city);
    AndKey(where, QStringLiteral("accmst.accid"), filters.party);
  }
  return where;
}

// The heading is wrapped in double quotes so it can be used as a column alias with spaces, as in
// "Party Name".
QString Quoted(const QString& heading) { return QLatin1Char('"') + heading + QLatin1Char('"'); }

// --- Item-party

struct Names {
  QString first, firstHeading, second, secondHeading;
};
// In the ItemParty order the party name comes first and the product second; PartyItem swaps them.
// Both names and headings move together.
Names NamesOf(ItemPartyOrder order) {
  if (order == ItemPartyOrder::ItemParty) return {"accmst.acname", "Party", "products.prodname", "Product"};
  return {"products.prodname", "Product", "accmst.acname", "Party"};
}

// The text ends in " where ", so callers append the conditions straight after it. City is
// left-joined, so parties without a city stay in unless an area or state is chosen.
const QString kItemPartyLines = QStringLiteral(
    " from masvoucher cross join invstk on invstk.vno = masvoucher.vno "
    "inner join products on products.prodid = invstk.prodid "
    "inner join accmst on accmst.accid = masvoucher.accid left join city on city.areaid = accmst.cityid where ");

// This analysis always takes sales vouchers, whatever the mode word. `ticked` narrows to one
// product in the ItemParty order and to one party in the PartyItem order; an empty `ticked` adds
// nothing.
BoundSql ItemPartyWhere(ItemPartyOrder order, const ItemPartyFilters& filters, const QString& ticked, const QDate& from,
                        const QDate& to, const BoundSql& branch) {
  BoundSql where{QStringLiteral("substr(masvoucher.vtype, 1, 4) = 'SALE'")};
  where.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  AndKey(where, QStringLiteral("products.prodmake"), filters.make);
  AndKey(where, QStringLiteral("products.prodbrand"), filters.brand);
  AndKey(where, QStringLiteral("accmst.cityid"), filters.area);
  AndKey(where, QStringLiteral("city.stateid"), filters.state);
  AndKey(where, order == ItemPartyOrder::ItemParty ? QStringLiteral("products.prodid") : QStringLiteral("accmst.accid"),
         ticked);
  return where.andWhere(branch);
}

}  // namespace

// The match is exact but ignores case: "Sale" counts, while "SALEWI" or an empty word selects
// purchases.
bool IsSaleMode(const QString& gblVType) { return gblVType.compare(QLatin1String("SALE"), Qt::CaseInsensitive) == 0; }

QString KindWord(const QString& gblVType) { return IsSaleMode(gblVType) ? QStringLiteral("Sales") : QStringLiteral("Purchase"); }

// Both lists are built once and returned by reference. The letter 'P' is in both, meaning product
// on one side and party on the other.
const std::vector<GroupingEntry>& Groupings(AnalysisSide side) {
  static const std::vector<GroupingEntry> products = {{u'P', "Products", "Product-Wise "},
                                                      {u'G', "Groups", "Group-Wise "},
                                                      {u'B', "Brand", "Brand-Wise "}};
  static const std::vector<GroupingEntry> parties = {{u'P', "Party", "Party-Wise "},
                                                     {u'S', "State", "State-Wise "},
                                                     {u'D', "District", "District-Wise "}};
  return side == AnalysisSide::Product ? products : parties;
}

QString AnalysisTitle(AnalysisSide side, QChar letter, const QString& gblVType) {
  // The title starts from the first entry's caption, so an unknown letter gives the first
  // grouping's title, just as SourceOf falls back to the name grouping. For example, 'X' on the
  // product side with "sale" gives "Product-Wise Sales Analysis".
  QString caption = Groupings(side).front().caption;
  for (const GroupingEntry& g : Groupings(side))
    if (g.letter == letter) caption = g.caption;
  return caption + KindWord(gblVType) + QStringLiteral(" Analysis");
}

BoundSql AnalysisDetailQuery(AnalysisSide side, QChar letter, const QString& gblVType, const QDate& from,
                             const QDate& to, const BoundSql& branch, const AnalysisFilters& filters) {
  const Source s = SourceOf(side, letter);
  // The group name is column 1, so "order by 1" sorts by it.
  QString select = QStringLiteral("select %1 as %2").arg(s.name, Quoted(s.heading));
  if (side == AnalysisSide::Product)
    select += QStringLiteral(", sum(%1) as Qty, %2 as Rate, sum(%3) as Value, sum(%1) as \"%age Qty Sold\"")
                  .arg(kQty, kRate.arg(kQty, kNet), kNet);
  else
    select += QStringLiteral(", sum(%1) as Amount").arg(kNet);
  // The text after " where " is never empty, because the kind test is always present.
  BoundSql query{select + s.from + QStringLiteral(" where ")};
  query.append(Where(side, gblVType, from, to, branch, filters));
  // "collate nocase" sorts names without regard to case.
  return query.append(QStringLiteral(" group by %1 order by 1 collate nocase").arg(s.key));
}

BoundSql AnalysisSummaryQuery(AnalysisSide side, QChar letter, const QString& gblVType, CrossSpan span, bool byValue,
                              const QDate& from, const QDate& to, const BoundSql& branch,
                              const AnalysisFilters& filters) {
  const Source s = SourceOf(side, letter);
  // Grouping by the period expression as well gives one row per group and period.
  // PeriodRowColumnsSql places the figure in that period's column. `byValue` chooses between the
  // net amount and the quantity.
  const QString period = PeriodOfSql(span, QStringLiteral("masvoucher.trndate"));
  const QString figure = QStringLiteral("sum(%1)").arg(byValue ? kNet : kQty);
  BoundSql query{QStringLiteral("select %1 as %2, %3")
                     .arg(s.name, Quoted(s.heading),
                          PeriodRowColumnsSql(span, QStringLiteral("masvoucher.trndate"), figure, CalendarColumns(span))) +
                 s.from + QStringLiteral(" where ")};
  query.append(Where(side, gblVType, from, to, branch, filters));
  return query.append(QStringLiteral(" group by %1, %2 order by 1 collate nocase, %2").arg(s.key, period));
}

BoundSql AnalysisPartiesQuery(const QString& gblVType) {
  // Customers have many ledger lines, so "distinct" keeps one row each.
  if (IsSaleMode(gblVType))
    return {QStringLiteral("select distinct accmst.accid, accmst.acname from accmst "
                           "inner join ldgr on ldgr.accid = accmst.accid "
                           "inner join masvoucher on masvoucher.vno = ldgr.vno "
                           "where accmst.grpid = 'BA025' order by accmst.acname collate nocase")};
  return {QStringLiteral("select accid, acname from accmst where grpid = 'BL023' order by acname collate nocase")};
}

QString ItemPartyCaptionWord(ItemPartyOrder order) {
  return order == ItemPartyOrder::ItemParty ? QStringLiteral("Item Party-Wise Sales ") : QStringLiteral("Party Item-Wise Sales ");
}

BoundSql ItemPartyListQuery(ItemPartyOrder order, const ItemPartyFilters& filters, const BoundSql& branch) {
  // The product list uses only the make and brand filters and no branch. Its where clause is added
  // only when a filter was chosen.
  if (order == ItemPartyOrder::ItemParty) {
    BoundSql where;
    AndKey(where, QStringLiteral("products.prodmake"), filters.make);
    AndKey(where, QStringLiteral("products.prodbrand"), filters.brand);
    BoundSql query{QStringLiteral("select prodname as Product, prodid from products")};
    if (!where.isEmpty()) query.append(QStringLiteral(" where ")).append(where);
    return query.append(QStringLiteral(" order by prodname collate nocase"));
  }
  // The customer query already has a where clause, so the area, state and branch tests are ANDed
  // onto it.
  BoundSql query{QStringLiteral(
      "select distinct accmst.acname as acname, accmst.accid as accid from masvoucher "
      "inner join ldgr on ldgr.vno = masvoucher.vno inner join accmst on accmst.accid = ldgr.accid "
      "left join city on city.areaid = accmst.cityid "
      "where accmst.grpid = 'BA025' and substr(masvoucher.vtype, 1, 4) = 'SALE'")};
  AndKey(query, QStringLiteral("accmst.cityid"), filters.area);
  AndKey(query, QStringLiteral("city.stateid"), filters.state);
  query.andWhere(branch);
  return query.append(QStringLiteral(" order by accmst.acname collate nocase"));
}

void FillItemPartySummary(ItemPartyOrder order, const ItemPartyFilters& filters, const QString& ticked,
                          const QDate& from, const QDate& to, const BoundSql& branch) {
  const Names n = NamesOf(order);
  const ReportRows rows(QStringLiteral("tempCurrencyRep"));
  // This workstation's rows are cleared first, so each fill replaces the previous summary.
  rows.clear();
  BoundSql rest{kItemPartyLines};
  rest.append(ItemPartyWhere(order, filters, ticked, from, to, branch));
  // The rows are grouped by both names whatever the order, giving one row per party and product.
  // The order only decides which name goes in text1 and which in text2.
  rest.append(QStringLiteral(" group by accmst.acname, products.prodname"));
  rows.insertSelect({QStringLiteral("text1"), QStringLiteral("number1"), QStringLiteral("number2"), QStringLiteral("number3"),
                     QStringLiteral("text2")},
                    BoundSql{QStringLiteral("%1, sum(%2), %3, sum(%4), %5")
                                 .arg(n.first, kQty, kRate.arg(kQty, kNet), kNet, n.second)},
                    rest);
}

BoundSql ItemPartySummaryQuery(ItemPartyOrder order) {
  const Names n = NamesOf(order);
  // The rate is recomputed from the summed Number3 and Number1 with the same zero test as kRate;
  // number2 is never read here.
  BoundSql query{QStringLiteral("select Text1 as %1, sum(Number1) as Qty, "
                                "case when round(sum(Number1), 6) = 0 then null else sum(Number3) / sum(Number1) end as Rate, "
                                "sum(Number3) as Value, Text2 as %2 from tempCurrencyRep where ")
                     .arg(Quoted(n.firstHeading), Quoted(n.secondHeading))};
  // own() limits the rows to this workstation's.
  query.append(ReportRows(QStringLiteral("tempCurrencyRep")).own());
  return query.append(QStringLiteral(" group by Text1, Text2 order by Text1 collate nocase, Text2 collate nocase"));
}

BoundSql ItemPartyDetailQuery(ItemPartyOrder order, const ItemPartyFilters& filters, const QString& ticked,
                              const QDate& from, const QDate& to, const BoundSql& branch, bool modelSerial) {
  const Names n = NamesOf(order);
  QString select = QStringLiteral("select masvoucher.billno as \"Bill No\", masvoucher.trndate as Date, %1 as %2, %3 as %4")
                       .arg(n.first, Quoted(n.firstHeading), n.second, Quoted(n.secondHeading));
  if (modelSerial) select += QStringLiteral(", invstk.model as Model, invstk.serial as Serial");
  // The line's rate here is its discounted rate alone; Value is the full net amount.
  select += QStringLiteral(", %1 as Qty, coalesce(invstk.rate, 0) * (1 - coalesce(invstk.disc, 0) * 0.01) as Rate, %2 as Value")
                .arg(kQty, kNet);
  BoundSql query{select + kItemPartyLines};
  query.append(ItemPartyWhere(order, filters, ticked, from, to, branch));
  // invstk.srno keeps the lines of one bill in their own order.
  return query.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.billno, invstk.srno"));
}
