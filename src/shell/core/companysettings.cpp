// The company row's settings and logo; see companysettings.h.
#include "shell/core/companysettings.h"

#include <QHash>

#include "data/dclass.h"
#include "data/globals.h"

namespace {

// The widths the company row's text columns were defined with; the boxes take them as
// their length limits so that nothing typed is cut on the printed company block.
const QHash<QString, int>& textWidths() {
  // Built once, on the first call, and shared by every later call. The keys are lower case, so the
  // caller's column name is lowered before the look-up: "Phone" finds 30, while "Logo", which is
  // not listed, gives 0.
  static const QHash<QString, int> widths = {
      {QStringLiteral("compid"), 6},       {QStringLiteral("phone"), 30},
      {QStringLiteral("faxno"), 30},       {QStringLiteral("emailno"), 50},
      {QStringLiteral("website"), 50},     {QStringLiteral("countryname"), 30},
      {QStringLiteral("state"), 5},        {QStringLiteral("itno"), 20},
      {QStringLiteral("lstno"), 20},       {QStringLiteral("cstno"), 20},
      {QStringLiteral("tinno"), 20},       {QStringLiteral("greetings"), 100},
      {QStringLiteral("prodhelp"), 1},     {QStringLiteral("codehelp"), 1},
      {QStringLiteral("range"), 30},       {QStringLiteral("division"), 30},
      {QStringLiteral("collect"), 30},     {QStringLiteral("ecno"), 20},
      {QStringLiteral("cexrgno"), 20},     {QStringLiteral("plano"), 20},
      {QStringLiteral("chapterno"), 30},   {QStringLiteral("exgoods"), 50},
      {QStringLiteral("expnoteno"), 30},   {QStringLiteral("st37"), 20},
      {QStringLiteral("defaultcurr"), 10}, {QStringLiteral("basecurr"), 10},
      {QStringLiteral("weeklyholiday1"), 10}, {QStringLiteral("weeklyholiday2"), 10},
      {QStringLiteral("common"), 2},       {QStringLiteral("commagent"), 2},
      {QStringLiteral("commpay"), 2},      {QStringLiteral("commpaid"), 2},
      {QStringLiteral("commslab"), 2},     {QStringLiteral("commratefixed"), 2},
      {QStringLiteral("commratetype"), 2}, {QStringLiteral("commrateagent"), 2}};
  return widths;
}

// True when the table holds at least one row. The table name is formatted into the SQL, so only
// the literal names of this file are passed. An empty table depends on scalar giving a null value
// when the query returns no row.
bool anyRow(const char* table) {
  return !gDb->scalar(QStringLiteral("select 1 from %1 limit 1").arg(QLatin1String(table))).isNull();
}

}  // namespace

// Each wish is compared with the option read when the company opened. The branch switch is refused
// once masvoucher has a row. The three stock switches are refused once invstk has one. For
// example, changing only the packing switch while stock lines exist gives the single packing
// refusal.
QStringList FrozenSwitchRefusals(bool branches, bool packings, bool multiUnit, bool kirana) {
  QStringList refusals;
  if (branches != gBranchOn && anyRow("masvoucher"))
    refusals << QStringLiteral(" Multi Branch Status Cannot be Changed...");
  // The && stops early, so invstk is queried only when one of its three switches actually changes,
  // and then only once for all three.
  const bool stock = (packings != gPackOn || multiUnit != gMultiUnit || kirana != gKirana) &&
                     anyRow("invstk");
  if (stock && packings != gPackOn)
    refusals << QStringLiteral("Product Packing Status Cannot be Changed...");
  if (stock && multiUnit != gMultiUnit)
    refusals << QStringLiteral(" Multi Unit Status Cannot be Changed...");
  if (stock && kirana != gKirana) refusals << QStringLiteral(" Kirana Status Cannot be Changed...");
  return refusals;
}

// Builds "update company set a = ?, b = ?" from the pairs, with the values bound in the same
// order. The column names come from the caller's pairs and are joined into the text. There is no
// where clause, so every row of company is written. The result is what commit returns.
bool SaveCompanySettings(const CompanySettings& settings) {
  QStringList assignments;
  QVariantList values;
  for (const auto& [column, value] : settings) {
    assignments << column + QStringLiteral(" = ?");  // column names are the program's own
    values << value;
  }
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("update company set ") + assignments.join(QStringLiteral(", ")), values);
  return save.commit();
}

int CompanyColumnWidth(const QString& column) { return textWidths().value(column.toLower(), 0); }

QByteArray CompanyLogo() {
  return gDb->scalar(QStringLiteral("select Logo from company")).toByteArray();
}

// An empty picture is stored as NULL rather than as an empty blob. CompanyLogo then reads it back
// as an empty array.
bool SaveCompanyLogo(const QByteArray& picture) {
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("update company set Logo = ?"),
             {picture.isEmpty() ? QVariant() : QVariant(picture)});
  return save.commit();
}

Recordset CompanyRow() { return gDb->openrset(QStringLiteral("Select * from Company")); }

// A null or zero texcapp reads as 0, so it gives false.
bool CompanyKeysExcise() {
  return gDb->scalar(QStringLiteral("select texcapp from company ")).toInt() != 0;
}
