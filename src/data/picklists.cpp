// The pick lists and their reading; see picklists.h.
#include "data/picklists.h"

#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"

namespace {

QString Text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A list of `from` ordered by name, showing the code or the name first (a name takes 40
// characters, a code `codeWidth`) and the other after it.
PickListQuery CodeOrNameList(const QString& from, const QString& key, const QString& code, int codeWidth,
                             const QString& name, bool codeFirst) {
  PickListQuery q;
  q.from = from;
  q.key = key;
  q.first = codeFirst ? code : name;
  q.firstWidth = codeFirst ? codeWidth : 40;
  q.second = codeFirst ? name : code;
  q.order = name;
  return q;
}

PickListQuery AccountList(const QString& where, bool codeFirst) {
  PickListQuery q = CodeOrNameList(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acode"), 15,
                                   QStringLiteral("acname"), codeFirst);
  q.where = where;
  return q;
}

// A pick list of the lookups read whole, its display text made in SQL as PickText makes it:
// the first column cut, trimmed and padded to its width, two blanks, the second column; then
// the key, and `extra` (a column written in code) when one is named.
Recordset readPickList(const PickListQuery& q, const QString& textName, const QString& keyName,
                       const QString& extra = {}) {
  const QString text = QStringLiteral("substr(trim(substr(ifnull(%1, ''), 1, %2)) || '%3', 1, %2) || '  ' || ifnull(%4, '')")
                           .arg(q.first)
                           .arg(q.firstWidth)
                           .arg(QString(q.firstWidth, QLatin1Char(' ')), q.second);
  QString sql = QStringLiteral("select %1 as %2, %3 as %4%5 from %6")
                    .arg(text, textName, q.key, keyName, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra, q.from);
  if (!q.where.isEmpty()) sql += QStringLiteral(" where ") + q.where;
  return gDb->openrset(sql + QStringLiteral(" order by %1, %2").arg(q.order, q.key), q.params);
}

}  // namespace

QString PickText(const QString& first, int width, const QString& second) {
  const QString shown = first.left(width).trimmed();
  return shown.leftJustified(width, u' ') + QStringLiteral("  ") + second;
}

bool IsNamedAccountList(const QString& recType) {
  static const QStringList named{QStringLiteral("CUST"), QStringLiteral("SUPP"), QStringLiteral("ACC"),
                                 QStringLiteral("ALL")};
  return named.contains(recType.toUpper());
}

PickListQuery AccountPickList(const QString& recType, bool codeFirst) {
  const QString kind = recType.toUpper();
  if (kind == u"CUST") return AccountList(QStringLiteral("grpid = 'BA025'"), codeFirst);
  if (kind == u"SUPP") return AccountList(QStringLiteral("grpid = 'BL023'"), codeFirst);
  if (kind == u"ACC")
    return AccountList(QStringLiteral("grpid <> 'BA025' and grpid <> 'BL023'"), codeFirst);
  if (kind == u"ALL") return AccountList(QStringLiteral("grpid = 'BA025' or grpid = 'BL023'"), codeFirst);
  return AccountList(recType, codeFirst);
}

PickListQuery ProductPickList(bool codeFirst) {
  return CodeOrNameList(QStringLiteral("Products"), QStringLiteral("Products.prodid"), QStringLiteral("Partno"), 30,
                        QStringLiteral("Prodname"), codeFirst);
}

PickListQuery ProductGroupPickList(const QString& makeId, bool codeFirst) {
  PickListQuery q = ProductPickList(codeFirst);
  q.from = QStringLiteral("Products inner join make on Products.prodmake = make.makeid");
  q.where = QStringLiteral("prodmake = ?");
  q.params = {makeId};
  q.order = QStringLiteral("Partno");
  return q;
}

bool CodeFirstSetting(const QString& column, bool missingAsCode) {
  const auto rows = QuietRows(QStringLiteral("select %1 from company").arg(column));
  if (!rows || rows->rows.empty()) return missingAsCode;
  return Text(rows->rows.front().value(0)) == u"C";
}

std::optional<SqlRows> QuietRows(const QString& sql, const SqlParams& params) {
  if (!gDb || !gDb->connection()) return std::nullopt;
  SqlRows rows;
  if (!gDb->connection()->query(sql, params, rows).ok()) return std::nullopt;
  return rows;
}

namespace {
std::optional<QVariantList> QuietRow(const QString& sql, const QString& key) {
  const auto rows = QuietRows(sql, {key});
  if (!rows || rows->rows.empty()) return std::nullopt;
  return rows->rows.front();
}
}  // namespace

std::optional<QVariantList> AccountCardRow(const QString& accid) {
  return QuietRow(QStringLiteral("select acname, adr1, adr2, adr3 from accmst where accid = ?"), accid);
}

std::optional<QVariantList> ProductCardRow(const QString& prodid) {
  return QuietRow(QStringLiteral("select ProdName, Partno, UM from Products where prodid = ?"), prodid);
}

std::optional<QVariant> ProductMake(const QString& prodid) {
  const auto row = QuietRow(QStringLiteral("select prodmake from products where prodid = ?"), prodid);
  if (!row) return std::nullopt;
  return row->value(0);
}

namespace {

void readAccountLists() {
  const bool codeFirst = CodeFirstSetting(QStringLiteral("CodeHelp"), false);
  // Customers and suppliers are read once, as the parties, and split by their group: each
  // keeps the parties' order, which is the order its own query would give.
  rsParties = readPickList(AccountPickList(QStringLiteral("ALL"), codeFirst), QStringLiteral("Name"),
                           QStringLiteral("accid"), QStringLiteral("grpid"));
  const auto ofGroup = [](const QString& grpid) {
    const int column = rsParties.fieldIndex(QStringLiteral("grpid"));
    return rsParties.filtered([&](const Recordset& rs, int row) {
      return rs.at(row, column).toString().compare(grpid, Qt::CaseInsensitive) == 0;
    });
  };
  rsCustomers = rsParties.isOpen() ? ofGroup(QStringLiteral("BA025")) : Recordset();
  rsSuppliers = rsParties.isOpen() ? ofGroup(QStringLiteral("BL023")) : Recordset();
  rsOtherAcc = readPickList(AccountPickList(QStringLiteral("ACC"), codeFirst), QStringLiteral("Name"),
                            QStringLiteral("accid"));
}

// `list`, with the account lists read first when one of them is still to be read (and a
// company is open).
Recordset& keptAccountList(Recordset& list) {
  if (gDb && !(rsParties.isOpen() && rsCustomers.isOpen() && rsSuppliers.isOpen() && rsOtherAcc.isOpen()))
    readAccountLists();
  return list;
}

}  // namespace

Recordset& PartiesList() { return keptAccountList(rsParties); }
Recordset& CustomersList() { return keptAccountList(rsCustomers); }
Recordset& SuppliersList() { return keptAccountList(rsSuppliers); }
Recordset& OtherAccountsList() { return keptAccountList(rsOtherAcc); }

Recordset& ProductsList() {
  if (gDb && !rsProducts.isOpen())
    rsProducts = readPickList(ProductPickList(CodeFirstSetting(QStringLiteral("ProdHelp"), false)),
                              QStringLiteral("ProdPart"), QStringLiteral("Prodid"));
  return rsProducts;
}

bool OpenAccountPickLists() {
  rsParties = rsCustomers = rsSuppliers = rsOtherAcc = Recordset();
  return true;
}

bool OpenProductPickList() {
  rsProducts = Recordset();
  return true;
}

bool OpenPickLists() {
  OpenAccountPickLists();
  return OpenProductPickList();
}
