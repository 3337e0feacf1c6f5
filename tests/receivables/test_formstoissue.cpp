// The forms-to-issue screen: batching every supplier's outstanding bills within the limit,
// paging through the batches and the parties, and the statement and ST-2 register prints.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "receivables/frmformreq.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class FormsToIssueTest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    Account("KIRAN", "Kiran Suppliers", "BL023");
    Account("MEHTA", "Mehta Suppliers", "BL023");
    Account("NAIR", "Nair Suppliers", "BL023");
    Bill("KIRAN", "K-1", 60000, "C");
    Bill("KIRAN", "K-2", 30000, "C");
    Bill("KIRAN", "K-3", 40000, "C");
    Bill("KIRAN", "K-4", 700000, "C");
    Bill("KIRAN", "K-9", 10, "H");
    Bill("MEHTA", "M-1", 5000, "H");  // another form only
    Bill("NAIR", "N-1", 20000, "C");
    Bill("NAIR", "N-2", 900, "C", 1);  // received
  }
  static void Bill(const QString& party, const QString& billNo, double amount, const QString& form, int recd = 0) {
    const long long vno = Voucher("PURC", billNo, QDate(2024, 3, 1), party);
    gDb->exsql("insert into salepur (vno, Accid, TrnDate) values (?, ?, ?)", {vno, party, QDate(2024, 3, 1)});
    gDb->exsql("insert into openf (vno, srno, accid, form, billamt, billno, trndate, vtype, recd) "
               "values (?, 0, ?, ?, ?, ?, ?, 'PURC', ?)",
               {vno, party, form, amount, billNo, QDate(2024, 3, 1), recd});
  }
  frmFormReq* open(const QString& form, const QString& limit) {
    auto* screen = new frmFormReq();
    screen->show();
    auto* forms = screen->findChild<QComboBox*>("dbcboacct(1)");
    forms->setCurrentIndex(forms->findText(form));
    auto* limits = screen->findChild<QComboBox*>("Combo");
    limits->setCurrentIndex(limits->findText(limit));
    return screen;
  }
  static QStringList shown(frmFormReq* s) { return s->grid()->isVisible() ? Column(*s->grid(), 1) : QStringList(); }
  static QString label(frmFormReq* s) { return s->findChild<QLabel*>("Label(2)")->text(); }
  static QPushButton* button(frmFormReq* s, const char* name) { return s->findChild<QPushButton*>(name); }
};

// Guards the batching and the batch buttons: with the 100000 limit Kiran's bills go 30000 +
// 40000 (60000 would pass the limit) | 60000 | 700000 alone; ">>" stops at the last batch
// and "<<" at the first.
TEST_F(FormsToIssueTest, BatchesWithinTheLimitAndPagesThem) {
  auto* screen = open("C", "100000");
  EXPECT_EQ(label(screen), "Kiran Suppliers");
  button(screen, "cmdOK(2)")->click();
  EXPECT_EQ(screen->batchShown(), 1);
  EXPECT_EQ(shown(screen), (QStringList{"K-2", "K-3"}));
  EXPECT_FALSE(button(screen, "cmdOK(2)")->isEnabled());
  button(screen, "Command(1)")->click();
  EXPECT_EQ(shown(screen), QStringList{"K-1"});
  button(screen, "Command(1)")->click();
  EXPECT_EQ(shown(screen), QStringList{"K-4"});
  EXPECT_FALSE(button(screen, "Command(1)")->isEnabled());
  button(screen, "Command(0)")->click();
  button(screen, "Command(0)")->click();
  EXPECT_EQ(shown(screen), (QStringList{"K-2", "K-3"}));
  EXPECT_FALSE(button(screen, "Command(0)")->isEnabled());
  const Recordset rs = gDb->openrset("select group_concat(billno || '=' || srno) from "
                                     "(select billno, srno from openf order by billno)");
  EXPECT_EQ(rs.at(0, 0).toString(), "K-1=2,K-2=1,K-3=1,K-4=3,K-9=0,M-1=0,N-1=1,N-2=1");
  delete screen;
}

// Guards the checks before batching and printing and the limits typed or chosen.
TEST_F(FormsToIssueTest, RefusesWithoutFormAndTakesTheTypedLimit) {
  auto* screen = open("", "100000");
  button(screen, "cmdOK(2)")->click();
  EXPECT_EQ(messages().last(), "Select The Form Name First");
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_EQ(messages().last(), "Select Form First");
  delete screen;

  screen = open("C", "User Defined");
  EXPECT_TRUE(screen->findChild<QLineEdit*>("Text(0)")->isVisible());
  screen->findChild<QLineEdit*>("Text(0)")->setText("50000");
  screen->findChild<QComboBox*>("Combo")->setCurrentIndex(0);  // the typed number still holds
  EXPECT_FALSE(screen->findChild<QLineEdit*>("Text(0)")->isVisible());
  button(screen, "cmdOK(2)")->click();
  EXPECT_EQ(shown(screen), QStringList{"K-2"});  // 30000 + 40000 would pass 50000
  delete screen;
}

// Guards the party paging: Next stops at the next party with rows of the form (Mehta has
// none of form C) and shows its first batch; Previous returns.
TEST_F(FormsToIssueTest, NextAndPreviousSkipPartiesWithoutTheForm) {
  auto* screen = open("C", "No Limit");
  button(screen, "cmdOK(2)")->click();
  QTest::keyClick(screen, Qt::Key_PageUp);
  EXPECT_EQ(label(screen), "Nair Suppliers");
  EXPECT_EQ(shown(screen), QStringList{"N-1"});
  QTest::keyClick(screen, Qt::Key_PageDown);
  EXPECT_EQ(label(screen), "Kiran Suppliers");
  EXPECT_EQ(shown(screen), (QStringList{"K-1", "K-2", "K-3", "K-4"}));  // one batch without a limit
  delete screen;
}

// Guards the prints: a picked party prints its outstanding bills of the form, every batch;
// with the party box emptied by an Option entry every party's; the ST-2 register entry prints
// its own template.
TEST_F(FormsToIssueTest, PrintsOnePartyOrAll) {
  auto* screen = open("C", "100000");
  auto* party = screen->findChild<QComboBox*>("dbcboacct(0)");
  party->setCurrentIndex(party->findData("NAIR"));
  emit party->activated(party->currentIndex());
  EXPECT_EQ(label(screen), "Nair Suppliers");
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_EQ(Rows("TempRc", "billno, acname"), QStringList{"N-1|Nair Suppliers"});
  QMetaObject::invokeMethod(screen->toolEntry("OPTION", "st2reg"), "trigger");
  EXPECT_EQ(party->currentIndex(), -1);
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_EQ(Rows("TempRc", "billno"), (QStringList{"K-1", "K-2", "K-3", "K-4", "N-1"}));
  const QString st2 = Printed("st2register");
  for (const QString part : {"ST-2 Register", "Kiran Suppliers", "Nair Suppliers", "830000.00", "20000.00"})
    EXPECT_TRUE(st2.contains(part)) << part.toStdString() << "\n" << st2.toStdString();
  EXPECT_TRUE(Printed("FormsToIssue").contains("Form To Issue Statement"));
  delete screen;
}

}  // namespace
