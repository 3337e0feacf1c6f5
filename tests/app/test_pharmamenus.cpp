// The pharmacy trade's menus in the whole program: the masters and the VAT book open the
// pharmacy screens, and every entry of "P&harma Reports" is shown, enabled and opens its
// screen (the company-wise stock in the kind its entry asks for).
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "data/globals.h"
#include "pharmacy/pharmareportscomp.h"
#include "programtest.h"

namespace {

class PharmaMenus : public ProgramTest {};

// An entry that stays disabled, opens the standard screen, or opens a company-wise stock of
// the other kind, is caught here.
TEST_F(PharmaMenus, EntriesOpenThePharmacyScreens) {
  startAndLogin({QStringLiteral("--pharmacy")});
  const std::pair<const char*, const char*> entries[] = {
      {"mnumas(2)", "frmcustomerPHARMA"}, {"mnumas(3)", "frmcustomerPHARMA"}, {"mnumas(4)", "frmProductPHARMA"},
      {"vatrep(1)", "frmVatBookPHARMA"},  {"mnurepph(1)", "frmBtchStk"},      {"mnurepph(2)", "frmFreeScheme"},
      {"mnurepph(3)", "frmPriceList"},    {"mnurepph(4)", "frmNearExp"},      {"mnurepph(5)", "frmCompStk"},
      {"mnurepph(6)", "frmCompStk"},      {"mnurepph(7)", "frmstkVerify"},
  };
  auto* reports = window->findChild<QAction*>("mnurep(22)");
  ASSERT_NE(reports, nullptr);
  EXPECT_TRUE(reports->isVisible());
  for (const auto& [entry, screen] : entries) {
    auto* action = window->findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry;
    if (auto* menu = qobject_cast<QMenu*>(action->parent())) emit menu->aboutToShow();
    EXPECT_TRUE(action->isEnabled()) << entry;
    action->trigger();
    ASSERT_TRUE(settle()) << entry;
    EXPECT_NE(Screens().instance(screen), nullptr) << entry << " did not open " << screen;
  }
  auto* stock = qobject_cast<frmCompStk*>(Screens().instance("frmCompStk"));
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->vtype(), "Batch") << "the last entry chosen was Batch Wise Price";
}

}  // namespace
