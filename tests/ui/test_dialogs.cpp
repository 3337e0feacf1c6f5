// The period and branch dialogs: what they leave in the shared report period and branch
// condition, and what they refuse.
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/branchdialog.h"
#include "ui/perioddialog.h"

namespace {

class DialogTest : public CompanyTest {
 protected:
  void addBranches() {
    for (const auto& [id, name] : {std::pair{"B1", "Andheri"}, {"B10", "Borivali"}, {"B3", "Colaba"}})
      gDb->exsql(QStringLiteral("insert into Branch (Brid, BrName) values (?, ?)"),
                 {QString::fromLatin1(id), QString::fromLatin1(name)});
  }
  static QTreeWidget* listOf(frmBrnOpt& dialog) { return dialog.findChild<QTreeWidget*>(QStringLiteral("ListView")); }
  static QStringList tickedIds(frmBrnOpt& dialog) {
    QStringList ids;
    QTreeWidget* list = listOf(dialog);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->checkState(0) == Qt::Checked) ids << list->topLevelItem(i)->text(1);
    return ids;
  }
  static void tick(frmBrnOpt& dialog, const QString& id) {
    QTreeWidget* list = listOf(dialog);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(1) == id) list->topLevelItem(i)->setCheckState(0, Qt::Checked);
  }
  static void clickGo(frmBrnOpt& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("CmdGo"))->click();
  }
};

// A period ending before it starts must be refused and must not change the period.
TEST_F(DialogTest, PeriodDialogStoresOnlyAValidPeriod) {
  gFromDate = QDate(2024, 3, 1);
  gToDate = QDate(2024, 3, 15);
  frmdate dialog;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* from = dialog.findChild<QDateEdit*>(QStringLiteral("dtpicker(0)"));
  auto* to = dialog.findChild<QDateEdit*>(QStringLiteral("dtpicker(1)"));
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmddate(0)"));
  auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cmddate(1)"));
  ASSERT_TRUE(from && to && ok && cancel);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter The Period"));
  EXPECT_EQ(from->date(), QDate(2024, 3, 1));
  EXPECT_EQ(to->date(), QDate(2024, 3, 15));

  from->setDate(QDate(2024, 3, 20));
  ok->click();
  EXPECT_EQ(messages().last(), QStringLiteral("From date should Be less Than To date"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(gFromDate, QDate(2024, 3, 1));
  EXPECT_TRUE(cancel->hasFocus());

  // Equal dates are a period of one day.
  // Typed as the user types it, then Enter through to OK.
  from->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(from, QStringLiteral("15032024"));
  QTest::keyClick(from, Qt::Key_Return);
  EXPECT_TRUE(to->hasFocus());
  EXPECT_EQ(from->date(), QDate(2024, 3, 15));
  QTest::keyClick(to, Qt::Key_Return);
  EXPECT_TRUE(ok->hasFocus());
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(gFromDate, QDate(2024, 3, 15));
  EXPECT_EQ(gToDate, QDate(2024, 3, 15));
}

// Cancel after changing the dates must leave the period as it was; reopening shows it.
TEST_F(DialogTest, PeriodDialogCancelKeepsThePeriod) {
  gFromDate = QDate(2024, 1, 1);
  gToDate = QDate(2024, 3, 15);
  frmdate dialog;
  dialog.show();
  dialog.findChild<QDateEdit*>(QStringLiteral("dtpicker(0)"))->setDate(QDate(2023, 4, 1));
  dialog.findChild<QPushButton*>(QStringLiteral("cmddate(1)"))->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(gFromDate, QDate(2024, 1, 1));
  dialog.show();
  EXPECT_EQ(dialog.findChild<QDateEdit*>(QStringLiteral("dtpicker(0)"))->date(), QDate(2024, 1, 1));
}

// The ticked branches become the condition report queries append, and come back ticked:
// whole ids only, so "B1" listed does not tick "B10".
TEST_F(DialogTest, BranchDialogBuildsTheConditionAndRestoresTicks) {
  addBranches();
  {
    frmBrnOpt dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Branch Option"));
    ASSERT_EQ(listOf(dialog)->topLevelItemCount(), 3);
    EXPECT_EQ(listOf(dialog)->topLevelItem(0)->text(0), QStringLiteral("Andheri"));  // by name
    EXPECT_TRUE(tickedIds(dialog).isEmpty());
    tick(dialog, QStringLiteral("B1"));
    tick(dialog, QStringLiteral("B3"));
    clickGo(dialog);
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(gBrCond, QStringLiteral("(masvoucher.brid = 'B1' or masvoucher.brid = 'B3')"));
  EXPECT_EQ(gBrList, QStringLiteral("B1;B3;"));
  {
    frmBrnOpt dialog;
    dialog.show();
    EXPECT_EQ(tickedIds(dialog), (QStringList{QStringLiteral("B1"), QStringLiteral("B3")}));
    // Esc is no way out: the dialog stays and the choice stands.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton*>(QStringLiteral("Command(0)"))->click();
    clickGo(dialog);
  }
  EXPECT_EQ(gBrCond, QStringLiteral("(masvoucher.brid = 'B1' or masvoucher.brid = 'B10' or masvoucher.brid = 'B3')"));
  EXPECT_EQ(gBrList, QStringLiteral("B1;B10;B3;"));

  // The condition selects exactly the ticked branches' vouchers.
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, Brid) values ('SALE', 'B1'), ('SALE', 'B10'), "
                            "('SALE', 'B2')"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where ") + gBrCond).toInt(), 2);
}

// No ticks (or no branches at all) mean all branches: both globals empty.
TEST_F(DialogTest, BranchDialogWithoutTicksMeansAllBranches) {
  gBrCond = QStringLiteral("(masvoucher.brid = 'B1')");
  gBrList = QStringLiteral("B1;");
  frmBrnOpt empty;
  empty.show();
  EXPECT_EQ(listOf(empty)->topLevelItemCount(), 0);
  clickGo(empty);
  EXPECT_EQ(gBrCond, QString());
  EXPECT_EQ(gBrList, QString());

  addBranches();
  frmBrnOpt dialog;
  dialog.show();
  EXPECT_TRUE(tickedIds(dialog).isEmpty());
  clickGo(dialog);
  EXPECT_EQ(gBrCond, QString());
  EXPECT_EQ(gBrList, QString());
}

// A branch id with an apostrophe stays one value inside the condition.
TEST_F(DialogTest, BranchConditionQuotesIds) {
  EXPECT_EQ(BranchCondition({QStringLiteral("D'S")}), QStringLiteral("(masvoucher.brid = 'D''S')"));
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, Brid) values ('SALE', 'D''S'), ('SALE', 'D')"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where ") +
                        BranchCondition({QStringLiteral("D'S")}))
                .toInt(),
            1);
}

}  // namespace
