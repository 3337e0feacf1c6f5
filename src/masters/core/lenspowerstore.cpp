// See lenspowerstore.h.
#include "masters/core/lenspowerstore.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"

// Built once, on the first call, and kept for the program's life, so the returned reference stays
// valid; the values follow LensPowerMaster's field order, ending with confirmDelete set to true.
const LensPowerMaster& SpherePowers() {
  static const LensPowerMaster master{"frmProdGroup", "Sphere Entry", "Sphere", "ProductGroup", "Groupid",
                                      "GroupName", "Typ", "prodidS", "Please Enter Group Name", true};
  return master;
}

// Same layout as SpherePowers, but over ProductCategory, with the sign in "TYP" and no deletion
// prompt.
const LensPowerMaster& CylinderPowers() {
  static const LensPowerMaster master{"frmProdCategory", "Cylinder Entry", "Cylinder", "ProductCategory", "Catid",
                                      "CategoryName", "TYP", "prodidC", "Please Enter Category Name", false};
  return master;
}

std::optional<LensPower> LoadLensPower(const LensPowerMaster& master, const QString& key) {
  // Table and column names come from the fixed master and are spliced into the text; only the key
  // is a bound parameter.
  Recordset rs = gDb->openrset(QStringLiteral("select * from %1 where %2 = ?").arg(master.table, master.keyColumn),
                               {key});
  if (rs.empty()) return std::nullopt;
  // A power stored without a sign shows as positive.
  const QVariant sign = rs.value(master.signColumn);
  return LensPower{rs.text(master.keyColumn), rs.text(master.nameColumn),
                   sign.isNull() ? QStringLiteral("Y") : sign.toString()};
}

std::optional<QString> SaveLensPower(const LensPowerMaster& master, const LensPower& power) {
  SaveTransaction save(*gDb);
  QString key = power.key;
  if (key.isEmpty()) {
    key = NextId(master.keyColumn, master.table);
    // An empty id from the sequence ends the save before any row is written.
    if (key.isEmpty()) return std::nullopt;
  } else {
    // A known power is deleted and written again under the same key, so afterwards its row holds
    // only the key, name and sign.
    gDb->exsql(QStringLiteral("delete from %1 where %2 = ?").arg(master.table, master.keyColumn), {key});
  }
  gDb->exsql(QStringLiteral("insert into %1 (%2, %3, %4) values (?, ?, ?)")
                 .arg(master.table, master.keyColumn, master.nameColumn, master.signColumn),
             {key, power.name, power.sign});
  if (!save.commit()) return std::nullopt;
  return key;
}

bool LensPowerInUse(const LensPowerMaster& master, const QString& key) {
  return !gDb->openrset(QStringLiteral("select 1 from proddets where %1 = ? limit 1").arg(master.usedInColumn), {key})
              .empty();
}

// Does not itself check LensPowerInUse.
bool DeleteLensPower(const LensPowerMaster& master, const QString& key) {
  SaveTransaction deletion(*gDb);
  gDb->exsql(QStringLiteral("delete from %1 where %2 = ?").arg(master.table, master.keyColumn), {key});
  return deletion.commit();
}
