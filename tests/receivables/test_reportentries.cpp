// Report entries reached through the real program's menus with the keys a user presses: the
// sales tax register and the forms due statement of the receivables reports, and the optical
// trade's pending order book. A hidden entry takes no key, so each walk also proves the entry
// is shown.
#include <gtest/gtest.h>

#include "../app/programtest.h"
#include "data/globals.h"
#include "receivables/frmformdue.h"

namespace {

class ReportEntries : public ProgramTest {
 protected:
  struct Entry {
    std::initializer_list<Qt::Key> keys;
    const char* screen;
  };
  // Chooses each entry in turn and expects its screen in front.
  void reach(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
      SCOPED_TRACE(e.screen);
      menu(e.keys);
      QWidget* screen = activeScreen();
      ASSERT_NE(screen, nullptr) << "no screen opened";
      EXPECT_EQ(screen->objectName(), e.screen);
      EXPECT_EQ(Screens().instance(e.screen), screen);
    }
  }
};

// An entry left hidden, or opening another screen, keeps a built report from its users.
TEST_F(ReportEntries, StandardTradeOpensTheSalesTaxRegisterAndTheFormsDueStatement) {
  startAndLogin();
  reach({{{Qt::Key_R, Qt::Key_S, Qt::Key_T}, "frmSaleTax"},   // Reports > Sales Analysis > Sales Tax Register
         {{Qt::Key_R, Qt::Key_R, Qt::Key_D}, "frmFormDue"}});  // Reports > A/R Reports > Forms Due Statement
  auto* formsDue = qobject_cast<frmFormDue*>(Screens().instance("frmFormDue"));
  ASSERT_NE(formsDue, nullptr);
  EXPECT_FALSE(formsDue->printsSuppliers()) << "the receivables entry lists the customers' forms";
}

// The optical trade's pending order book must be reachable under its Optical Reports.
TEST_F(ReportEntries, OpticalTradeOpensThePendingOrderBook) {
  startAndLogin({QStringLiteral("--optical")});
  reach({{{Qt::Key_R, Qt::Key_O, Qt::Key_P}, "frmPendingOrders"}});  // Reports > Optical Reports > Pending Order
}

}  // namespace
