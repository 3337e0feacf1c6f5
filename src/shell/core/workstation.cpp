// What a company's open reads and clears for this workstation; see workstation.h.
#include "shell/core/workstation.h"

#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"
#include "shell/core/upgrade.h"

bool ClearLeftovers() {
  QStringList tables{QStringLiteral("Tempprod"), QStringLiteral("Tempochrg"),
                     QStringLiteral("TempAccrp"), QStringLiteral("Temprpt")};
  if (gOptical) tables << QStringLiteral("TempOptical");
  // Line remarks of unsaved invoices; a file the upgrade has not yet given the table has none.
  if (Traits().lineRemarks && gDb->OpenSchema(QStringLiteral("TempDoc"), QStringLiteral("Partname")))
    tables << QStringLiteral("TempDoc");
  return RunOpenStep([&] {
    // "+partname" keeps SQLite off the workstation index, which holds every voucher this
    // workstation ever saved: the unsaved headers are found by their type, the edit marks by
    // the index of marked rows (and only marked rows are written, not every header again).
    return ClearTemp(tables) &&
           OpenStepSql(QStringLiteral("delete from masvoucher where vtype = 'TEMP' and +partname = ?"),
                       {gMachine}) &&
           OpenStepSql(QStringLiteral("update masvoucher set delmod = 0 where +partname = ? and delmod is not 0"),
                       {gMachine});
  });
}

bool LoadCoFlags() {
  gBrid = QStringLiteral(" ");
  gBranchOn = gPackOn = gMultiUnit = gKirana = gInvStk = gCrInv = false;
  const Recordset co = gDb->openrset(
      QStringLiteral("select BranchYN, PackYn, MultiUnitYn, KiranaYn, Invstk, Crinv from company"));
  if (!co.isOpen()) return false;
  if (co.empty()) return true;
  const auto flag = [&co](const char* column) { return co.number(QLatin1String(column)) != 0; };
  gBranchOn = flag("BranchYN");
  gPackOn = flag("PackYn");
  gInvStk = flag("Invstk");
  gCrInv = flag("Crinv");
  gMultiUnit = flag("MultiUnitYn");
  gKirana = flag("KiranaYn");
  if (gBranchOn) {
    const Recordset branches = gDb->openrset(QStringLiteral("select Brid from branch"));
    if (!branches.isOpen()) return false;
    if (!branches.empty()) gBrid = branches.text(QStringLiteral("Brid"));
  }
  return true;
}
