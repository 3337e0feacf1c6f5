// The lists the money screens share; see moneylists.h.
#include "vouchers/moneylists.h"

#include "data/globals.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"
#include "vouchers/core/moneyposting.h"

void FillMoneyLists(DataCombo& bank, DataCombo& narration, DataCombo& branch) {
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), bank,
            QStringLiteral("where grpid = 'BA021' and accid <> ?"), QStringLiteral("order by acname"), {kCashAccount});
  FillCombo(QStringLiteral("Narrations"), QStringLiteral("narid"), QStringLiteral("particulars"), narration, {},
            QStringLiteral("order by particulars"));
  if (gBranchOn)
    FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), branch, {},
              QStringLiteral(" order by brname"));
}
