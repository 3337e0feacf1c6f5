// The master lists' rules; see masterlists.h.
#include "registers/core/masterlists.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/core/reportrows.h"

namespace {

// The kinds form three ranges by value, so each range's entries must stay consecutive between its
// first and last names.
bool IsAccounts(int kind) { return kind >= kAccountsAll && kind <= kAccountsProfitLoss; }
bool IsParties(int kind) { return kind >= kCustomersAll && kind <= kSuppliersOfState; }
bool IsProducts(int kind) { return kind >= kProductsAll && kind <= kProductsOfMake; }

// Case-insensitive; any other letter gives an empty word.
QString CategoryWord(const QString& cat) {
  if (cat.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0) return QStringLiteral("Trading");
  if (cat.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0) return QStringLiteral("Balance Sheet");
  if (cat.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) return QStringLiteral("Profit/Loss");
  return {};
}

// A null field becomes an empty string rather than whatever toString gives for null.
QString Text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The source rows of a kind.
BoundSql SourceQuery(int kind, const QString& key) {
  if (IsAccounts(kind)) {
    // Leaves out groups BA025 and BL023, the groups the customer and supplier lists read, so
    // parties never appear among the accounts.
    BoundSql q{QStringLiteral("select acname, cat, grpmst.grpname from accmst inner join grpmst on "
                              "accmst.grpid = grpmst.grpid where accmst.grpid <> 'BA025' and accmst.grpid <> 'BL023'"),
               {}};
    const char* cats[] = {"", "T", "B", "P"};
    // The kind's offset from kAccountsAll picks the letter: 1 "T", 2 "B", 3 "P".
    if (kind != kAccountsAll) q.append(QStringLiteral(" and cat = ?"), {QString::fromLatin1(cats[kind - kAccountsAll])});
    return q.append(QStringLiteral(" order by acname"));
  }
  if (IsParties(kind)) {
    // Customer kinds sort before supplier kinds. The offset from the range's first kind picks the
    // filter.
    const bool customers = kind <= kCustomersOfState;
    const int filter = kind - (customers ? kCustomersAll : kSuppliersAll);  // 0 all, 1 city, 2 state
    BoundSql q{QStringLiteral("select acname, adr1, adr2, adr3, cper, tlno, tinno, cstno "), {}};
    // Only the state filter needs the city and state joins; the city filter compares accmst.cityid
    // directly.
    if (filter == 2)
      q.append(QStringLiteral("from (accmst inner join city on accmst.cityid = city.areaid) "
                              "inner join state on city.stateid = state.stateid "));
    else
      q.append(QStringLiteral("from accmst "));
    q.append(QStringLiteral("where grpid = ?"), {customers ? QStringLiteral("BA025") : QStringLiteral("BL023")});
    if (filter == 1) q.append(QStringLiteral(" and cityid = ?"), {key});
    if (filter == 2) q.append(QStringLiteral(" and state.stateid = ?"), {key});
    return q.append(QStringLiteral(" order by acname"));
  }
  if (IsProducts(kind)) {
    // ifnull gives a missing cost or sale price as 0.
    BoundSql q{QStringLiteral("select prodname, partno, ifnull(pr, 0), ifnull(price, 0), um from products"), {}};
    if (kind == kProductsOfCategory) q.append(QStringLiteral(" where prodcat = ?"), {key});
    if (kind == kProductsOfBrand) q.append(QStringLiteral(" where prodbrand = ?"), {key});
    if (kind == kProductsOfMake) q.append(QStringLiteral(" where prodmake = ?"), {key});
    return q.append(QStringLiteral(" order by prodname"));
  }
  switch (kind) {
    case kStates: return {QStringLiteral("select statename from state order by statename"), {}};
    case kCities:
      return {QStringLiteral("select city.areaname, state.statename from city inner join state "
                             "on city.stateid = state.stateid order by areaname"),
              {}};
    case kBrands: return {QStringLiteral("select brandname from brand order by brandname"), {}};
    case kMakes: return {QStringLiteral("select makename from make order by makename"), {}};
    // An unknown kind gives an empty query, and WriteMasterRows stops right after clearing.
    default: return {};
  }
}

}  // namespace

QString MasterCaption(int kind) {
  if (IsAccounts(kind)) return QStringLiteral("Account");
  if (IsParties(kind)) return kind <= kCustomersOfState ? QStringLiteral("Customer") : QStringLiteral("Supplier");
  if (IsProducts(kind)) return QStringLiteral("Product");
  switch (kind) {
    case kStates: return QStringLiteral("State");
    case kCities: return QStringLiteral("City");
    case kBrands: return QStringLiteral("Brand");
    case kMakes: return QStringLiteral("Make");
    default: return {};
  }
}

QString CategoryLetter(int entry) {
  if (entry == 0) return QStringLiteral("F");
  if (entry == 1) return QStringLiteral("R");
  return {};
}

// Trims each line, drops blank ones and joins with a bare comma: " 12 Main St", "", "Town " give
// "12 Main St,Town".
QString JoinedAddress(const QStringList& lines) {
  QStringList kept;
  for (const QString& line : lines)
    if (!line.trimmed().isEmpty()) kept << line.trimmed();
  return kept.join(QLatin1Char(','));
}

void WriteMasterRows(int kind, const QString& key) {
  const ReportRows rows(QStringLiteral("TempRc"));
  // Cleared before the kind is checked, so an unknown kind leaves TempRc empty.
  rows.clear();
  const BoundSql source = SourceQuery(kind, key);
  if (source.isEmpty()) return;
  const Recordset rs = gDb->openrset(source.text, source.params);
  // Each kind stores its fields in TempRc columns of other names. Accounts put the category word
  // in packing and the group in statename. Parties put TIN and CST numbers in stateid and areaid.
  // Products put the part number in acname, prices in day1 and day2, and the unit in accid.
  // MasterDisplayQuery reads them back under their headings.
  for (const QVariantList& r : rs.rows()) {
    if (IsAccounts(kind)) {
      rows.insert({"acname", "packing", "statename"}, {Text(r[0]), CategoryWord(Text(r[1])), Text(r[2])});
    } else if (IsParties(kind)) {
      rows.insert({"acname", "address", "name", "phone", "stateid", "areaid"},
                  {Text(r[0]), JoinedAddress({Text(r[1]), Text(r[2]), Text(r[3])}), Text(r[4]), Text(r[5]),
                   Text(r[6]), Text(r[7])});
    } else if (IsProducts(kind)) {
      // The prices are passed as they are, not through Text, so they keep their numeric values.
      rows.insert({"prodname", "acname", "day1", "day2", "accid"}, {Text(r[0]), Text(r[1]), r[2], r[3], Text(r[4])});
    } else if (kind == kCities) {
      rows.insert({"acname", "statename"}, {Text(r[0]), Text(r[1])});
    } else {
      // States, brands and makes: one name per row.
      rows.insert({"acname"}, {Text(r[0])});
    }
  }
}

bool FillMasterRows(int kind, const QString& key) {
  // The fill runs as one transaction through FillInOneTransaction, and this gives back its result.
  return FillInOneTransaction([&] { WriteMasterRows(kind, key); });
}

BoundSql MasterDisplayQuery(int kind) {
  QString columns, order = QStringLiteral("acname");
  if (IsAccounts(kind)) {
    columns = QStringLiteral("acname as [Name],packing as [Category],statename as [Group]");
  } else if (IsParties(kind)) {
    const bool customers = kind <= kCustomersOfState;
    columns = QStringLiteral("acname as [Name],address as [Address],name as [Contact Person],phone as [Phone],"
                             "stateid as [%1],areaid as [%2]")
                  .arg(customers ? QStringLiteral("TIN#") : QStringLiteral("TinNo"),
                       customers ? QStringLiteral("CST#") : QStringLiteral("CstNo"));
  } else if (IsProducts(kind)) {
    columns = QStringLiteral("prodname as [Product],acname as [Part No],day1 as [Cost Price],day2 as [Sale Price],"
                             "accid as [Unit]");
    order = QStringLiteral("prodname");
  } else if (kind == kCities) {
    columns = QStringLiteral("acname as [City],statename as [State]");
  } else {
    // States, brands and makes head their one column with the kind's caption.
    columns = QStringLiteral("acname as [%1]").arg(MasterCaption(kind));
  }
  // Reads only the TempRc rows that own() selects, the table WriteMasterRows fills; its parameters
  // follow the where.
  const BoundSql own = ReportRows(QStringLiteral("TempRc")).own();
  return {QStringLiteral("select ") + columns + QStringLiteral(" from temprc where ") + own.text +
              QStringLiteral(" order by ") + order,
          own.params};
}

std::vector<std::pair<int, int>> MasterColumnWidths(int kind) {
  // Widths for accounts, parties and products only; other kinds get none.
  if (IsAccounts(kind)) return {{1, 3500}, {2, 2500}, {3, 3000}};
  if (IsParties(kind)) return {{1, 2000}, {2, 2300}, {3, 2000}, {4, 1500}, {5, 1500}, {6, 1500}};
  if (IsProducts(kind)) return {{1, 3500}, {2, 2300}, {3, 1500}, {4, 1500}, {5, 1200}};
  return {};
}

MasterPrint MasterPrintFor(int kind) {
  if (IsAccounts(kind)) return {QStringLiteral("accountrep.rpt"), {}};
  if (IsParties(kind))
    return {QStringLiteral("customerrep.rpt"),
            {kind <= kCustomersOfState ? QStringLiteral("HeadCust='Customer Report'")
                                       : QStringLiteral("HeadCust='Supplier Report'")}};
  if (IsProducts(kind)) return {QStringLiteral("productrep.rpt"), {}};
  // States, cities, brands and makes pass their caption to the print as Heading and "<caption>
  // Report" as Heading1; an unknown kind, having no caption, gives an empty print.
  const QString name = MasterCaption(kind);
  if (name.isEmpty()) return {};
  return {kind == kCities ? QStringLiteral("otherscityrep.rpt") : QStringLiteral("othersrep.rpt"),
          {QStringLiteral("Heading='%1'").arg(name), QStringLiteral("Heading1='%1 Report'").arg(name)}};
}
