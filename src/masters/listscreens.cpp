// Registration of the list screens by form name; menus open them through Screens().
#include "masters/listscreens.h"

#include "masters/frmletters.h"
#include "masters/frmothercharges.h"
#include "masters/frmsalesperson.h"
#include "masters/frmseries.h"
#include "masters/frmterms.h"
#include "masters/smalllist.h"
#include "ui/screenregistry.h"

void registerListScreens() {
  ScreenRegistry& screens = Screens();
  // Each list's menu entry opens a new instance told which list it serves ("FormType").
  screens.add(QStringLiteral("frmMisc"), [](const QVariantMap& members) -> QWidget* {
    return new SmallListScreen(members.value(QStringLiteral("FormType")).toString());
  });
  screens.add(QStringLiteral("frmNewSeries"), [](const QVariantMap&) -> QWidget* { return new SeriesScreen; });
  screens.add(QStringLiteral("frmSalesPerson"),
              [](const QVariantMap&) -> QWidget* { return new PersonMasterScreen(SalesPersonMaster()); });
  screens.add(QStringLiteral("frmBranch"),
              [](const QVariantMap&) -> QWidget* { return new PersonMasterScreen(BranchMaster()); });
  screens.add(QStringLiteral("frmTrmsAndConds"), [](const QVariantMap&) -> QWidget* { return new TermsScreen; });
  screens.add(QStringLiteral("frmOther"), [](const QVariantMap&) -> QWidget* { return new OtherChargesScreen; });
  screens.add(QStringLiteral("frmUDFText"), [](const QVariantMap& members) -> QWidget* {
    return new LetterTextsScreen(members.value(QStringLiteral("TypeOfText")).toString());
  });
}
