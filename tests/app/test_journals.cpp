// A journal through the real program: the main window's Journal button opens the journal
// screen, a journal is keyed with the account lookup and saved with F5, and the voucher list
// brings it back to the same screen for change.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "programtest.h"
#include "ui/lookupdialogs.h"
#include "vouchers/frmjournal.h"

namespace {

class Journals : public ProgramTest {
 protected:
  // The main window's toolbar button with key `key`.
  QAction* tool(const QString& key) {
    for (QToolBar* bar : window->findChildren<QToolBar*>())
      for (QAction* action : bar->actions())
        if (action->objectName() == key) return action;
    return nullptr;
  }
  // F5 on the screen: nothing to say, and the number of the journal saved.
  long long saveWithF5() {
    messages().clear();
    key(Qt::Key_F5);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    return gDb->scalar(QStringLiteral("select ifnull(max(vno), 0) from masvoucher where Vtype = 'JOUR'")).toLongLong();
  }
  // From the account button: the account through the lookup, the side, Add.
  void keyLine(const QString& name, const QString& side, const QString& amount) {
    auto* screen = qobject_cast<frmJournal*>(activeScreen());
    ASSERT_NE(screen, nullptr);
    screen->findChild<QWidget*>(QStringLiteral("cmdAcc"))->setFocus();
    key(Qt::Key_Return);
    lookup(CustHelp(), name);
    auto* sideList = screen->findChild<QComboBox*>(QStringLiteral("cboSide"));
    sideList->setCurrentIndex(sideList->findText(side));
    if (!amount.isEmpty()) {
      screen->findChild<QWidget*>(QStringLiteral("txtAmount"))->setFocus();
      key(Qt::Key_A, Qt::ControlModifier);
      type(amount);
    }
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
  }
};

}  // namespace

// Guards the road of a journal: the toolbar's Journal opens the journal screen, the lookup and
// F5 save it, and the voucher list routes a "JOUR" voucher back to the journal screen.
TEST_F(Journals, ToolbarOpensTheScreenAndTheListBringsTheJournalBack) {
  startAndLogin();
  gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values ('CUST01', 'Ravi Traders', 'BA025'),"
                            " ('SUPP01', 'Kiran Steels', 'BL023')"));
  QAction* journal = tool(QStringLiteral("JOUR"));
  ASSERT_NE(journal, nullptr);
  journal->trigger();
  ASSERT_TRUE(settle());
  auto* screen = qobject_cast<frmJournal*>(activeScreen());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->TYP, "JOUR");
  keyLine(QStringLiteral("Ravi"), QStringLiteral("Debit"), QStringLiteral("750"));
  keyLine(QStringLiteral("Kiran"), QStringLiteral("Credit"), {});
  EXPECT_EQ(box("txtCrTotal"), "750.00");
  const long long vno = saveWithF5();
  ASSERT_GT(vno, 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select group_concat(Accid || ' ' || Damount || ' ' || Camount, '|')"
                                       " from (select * from ldgr where vno = ? order by srno)"),
                        {vno})
                .toString(),
            "CUST01 750.0 0.0|SUPP01 0.0 750.0");

  key(Qt::Key_F3);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmEditDisplay");
  QTest::mouseClick(activeScreen()->findChild<QPushButton*>(QStringLiteral("Cmd(2)")), Qt::LeftButton);
  ASSERT_TRUE(settle());
  screen = qobject_cast<frmJournal*>(activeScreen());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->EntryMode, "M");
  EXPECT_EQ(screen->OpenVno, vno);
  EXPECT_EQ(box("txtDrTotal"), "750.00");
  screen->Dirty = false;
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
}

// Guards a journal keyed with the keyboard alone: the Debit/Cr list dropped down on entry and
// held Tab there; what was typed while the narration list was dropped down went into a search
// of its entries and was lost; and nothing said which number the journal was saved under.
TEST_F(Journals, NarrationTypedIntoItsListIsKeptAndTheNumberTold) {
  startAndLogin();
  gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values ('CUST01', 'Ravi Traders', 'BA025'),"
                            " ('SUPP01', 'Kiran Steels', 'BL023')"));
  gDb->exsql(QStringLiteral("insert into Narrations (narid, particulars) values ('N0001', 'Being goods returned')"));
  menu({Qt::Key_V, Qt::Key_N});
  auto* screen = qobject_cast<frmJournal*>(activeScreen());
  ASSERT_NE(screen, nullptr);
  auto* side = screen->findChild<QComboBox*>(QStringLiteral("cboSide"));
  auto* narrations = screen->findChild<QComboBox*>(QStringLiteral("dbcNarr"));
  ASSERT_TRUE(side && narrations);

  // The account, then the side: its list drops down as Tab enters it; "D" picks "Debit"
  // there and Tab takes it and moves on to the amount.
  screen->findChild<QWidget*>(QStringLiteral("cmdAcc"))->setFocus();
  key(Qt::Key_Return);
  lookup(CustHelp(), QStringLiteral("Ravi"));
  ASSERT_EQ(focusName(), "cboSide");
  key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(focusName(), "cmdAcc");
  key(Qt::Key_Tab);
  ASSERT_EQ(focusName(), "cboSide");
  ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; })) << "the side list did not drop";
  type(QStringLiteral("D"));
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(side->currentText(), "Debit");
  ASSERT_EQ(focusName(), "txtAmount");
  type(QStringLiteral("750"));
  key(Qt::Key_Return);

  // The narration list drops down; what is typed there is the narration.
  ASSERT_EQ(focusName(), "dbcNarr");
  ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; })) << "the narration list did not drop";
  type(QStringLiteral("Rent for March"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(narrations->currentText(), "Rent for March");
  key(Qt::Key_Return);
  EXPECT_EQ(box(QStringLiteral("txtNarr")), "Rent for March");
  for (int i = 0; i < 3 && focusName() != u"cmdAdd"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "cmdAdd");
  key(Qt::Key_Return);
  keyLine(QStringLiteral("Kiran"), QStringLiteral("Credit"), {});
  EXPECT_EQ(box("txtCrTotal"), "750.00");
  const long long vno = saveWithF5();
  ASSERT_GT(vno, 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select Particulars from ldgr where vno = ? and srno = 1"), {vno}).toString(),
            "Rent for March");
  auto* note = window->findChild<QLabel*>(QStringLiteral("SavedNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("Journal No. %1 saved").arg(vno));
  screen->Dirty = false;
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
}
