// The account and product lookups: what they list, how typing and keys pick, and what they
// write back into the calling screen.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/lookupdialogs.h"

namespace {

// A calling screen: the labels the lookups write and counters for the callbacks.
class Caller : public QWidget, public LookupHost {
 public:
  Caller() {
    for (const char* name : {"lblAcc", "lblAddr", "lblProd"}) {
      auto* label = new QLabel(this);
      label->setObjectName(QString::fromLatin1(name));
    }
  }
  QWidget* lookupWidget() override { return this; }
  void HLP() override { ++hlp; }
  void PRDHLP() override { ++prdhlp; }
  QLabel* label(const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); }
  QString tag(const char* name) { return label(name)->property("Tag").toString(); }
  int hlp = 0;
  int prdhlp = 0;
};

void AddAccount(const QString& id, const QString& name, const QString& group, const QVariant& adr1 = {},
                const QVariant& adr2 = {}, const QVariant& adr3 = {}, const QString& code = {}) {
  gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid, adr1, adr2, adr3, acode) values (?, ?, ?, ?, ?, ?, ?)"),
             {id, name, group, adr1, adr2, adr3, code.isEmpty() ? id : code});
}

void AddProduct(const QString& id, const QString& name, const QString& partNo, const QString& make = {}) {
  gDb->exsql(QStringLiteral("insert into Products (prodid, prodname, partno, UM, prodmake) values (?, ?, ?, 'Nos', ?)"),
             {id, name, partNo, make});
}

QStringList Keys(LookupDialog& dialog) {
  QStringList keys;
  const PickListModel& model = dialog.list()->model();
  for (int row = 0; row < model.rowCount(); ++row) keys << model.keyAt(row);
  return keys;
}

class Lookup : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    UnloadLookups();  // each test's company is a new file
    AddAccount(QStringLiteral("#00001"), QStringLiteral("Anand Traders"), QStringLiteral("BA025"), QStringLiteral("12 Main Rd"),
               QStringLiteral(", Pune"), QStringLiteral("MH"));
    AddAccount(QStringLiteral("#00002"), QStringLiteral("Bharat Steel"), QStringLiteral("BL023"), QStringLiteral("Plot 4"));
    AddAccount(QStringLiteral("#00003"), QStringLiteral("Anil D'Souza"), QStringLiteral("BA025"), QStringLiteral("A"),
               QStringLiteral("B"), QVariant());
  }
  void TearDown() override {
    UnloadLookups();
    CompanyTest::TearDown();
  }
  void type(LookupDialog& dialog, const QString& text) { QTest::keyClicks(dialog.list()->edit(), text); }
  void key(LookupDialog& dialog, Qt::Key k) { QTest::keyClick(dialog.list()->edit(), k); }
  Caller caller;
};

// Guards: each named list shows exactly its accounts ("ALL" is parties only, "ACC" the rest),
// and a caller's condition is applied as written.
TEST_F(Lookup, ListsTheAccountsOfEachKind) {
  const QStringList others = [] {
    QStringList ids;
    const Recordset rs = gDb->openrset(QStringLiteral("select accid from accmst where grpid not in ('BA025', 'BL023') order by acname"));
    for (int r = 0; r < rs.recordCount(); ++r) ids << rs.at(r, 0).toString();
    return ids;
  }();
  const struct { QString recType; QStringList keys; } cases[] = {
      {QStringLiteral("CUST"), {QStringLiteral("#00001"), QStringLiteral("#00003"), QStringLiteral("CSALES")}},
      {QStringLiteral("supp"), {QStringLiteral("#00002"), QStringLiteral("CPURC")}},
      {QStringLiteral("ALL"), {QStringLiteral("#00001"), QStringLiteral("#00003"), QStringLiteral("#00002"),
                               QStringLiteral("CPURC"), QStringLiteral("CSALES")}},
      {QStringLiteral("ACC"), others},
      {QStringLiteral(" (grpid ='BA025' or grpid = 'BL023') and accid like '#%' "),
       {QStringLiteral("#00001"), QStringLiteral("#00003"), QStringLiteral("#00002")}},
  };
  for (const auto& c : cases) {
    ShowAccountLookup(caller, c.recType);
    EXPECT_EQ(Keys(CustHelp()), c.keys) << c.recType.toStdString();
  }
  EXPECT_EQ(CustHelp().windowTitle(), QStringLiteral("Select Accounts"));
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: typing narrows the list to names that begin with the text (an apostrophe or a
// wildcard is just a character), Enter takes the first match, and the choice reaches the
// caller's label with one HLP call.
TEST_F(Lookup, TypingNarrowsAndEnterChooses) {
  ShowAccountLookup(caller, QStringLiteral("CUST"));
  frmCustHelp& dialog = CustHelp();
  type(dialog, QStringLiteral("an"));
  EXPECT_EQ(Keys(dialog), (QStringList{QStringLiteral("#00001"), QStringLiteral("#00003")}));
  type(dialog, QStringLiteral("il d'"));
  EXPECT_EQ(Keys(dialog), QStringList{QStringLiteral("#00003")});
  EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblOth"))->text().startsWith(QStringLiteral("Other Info. A\n")));
  key(dialog, Qt::Key_Return);
  EXPECT_EQ(caller.tag("lblAcc"), QStringLiteral("#00003"));
  EXPECT_EQ(caller.label("lblAcc")->text(), QStringLiteral("Anil D'Souza"));
  EXPECT_EQ(caller.hlp, 1);
  EXPECT_FALSE(dialog.isVisible());

  ShowAccountLookup(caller, QStringLiteral("CUST"));
  type(dialog, QStringLiteral("%"));
  EXPECT_EQ(dialog.list()->model().rowCount(), 0);
}

// Guards: "Other Info." showing the last choice's address when the lookup opens again with
// nothing selected; a preselected key shows its own.
TEST_F(Lookup, OtherInfoStartsAfreshEachShowing) {
  const auto otherInfo = [] { return CustHelp().findChild<QLabel*>(QStringLiteral("lblOth"))->text(); };
  ShowAccountLookup(caller, QStringLiteral("CUST"));
  type(CustHelp(), QStringLiteral("Anand"));
  EXPECT_TRUE(otherInfo().startsWith(QStringLiteral("Other Info. 12 Main Rd\n")));
  key(CustHelp(), Qt::Key_Return);

  Caller another;
  ShowAccountLookup(another, QStringLiteral("CUST"));
  EXPECT_EQ(otherInfo(), QStringLiteral("Other Info."));
  key(CustHelp(), Qt::Key_Escape);

  ShowAccountLookup(caller, QStringLiteral("CUST"));  // its label holds Anand Traders
  EXPECT_TRUE(otherInfo().startsWith(QStringLiteral("Other Info. 12 Main Rd\n")));
}

// Guards: after arrow keys the entry chosen is the one the cursor is on, not the first.
TEST_F(Lookup, ArrowKeysChooseTheRowUnderTheCursor) {
  ShowAccountLookup(caller, QStringLiteral("ALL"));
  frmCustHelp& dialog = CustHelp();
  key(dialog, Qt::Key_Down);
  key(dialog, Qt::Key_Down);
  key(dialog, Qt::Key_Down);
  key(dialog, Qt::Key_Up);
  EXPECT_EQ(dialog.list()->selectedKey(), QStringLiteral("#00003"));
  key(dialog, Qt::Key_Enter);
  EXPECT_EQ(caller.tag("lblAcc"), QStringLiteral("#00003"));
}

// Guards: choosing with nothing selected clears the caller's key and still calls back; Back
// and Esc hide the dialog and call nothing.
TEST_F(Lookup, EmptyChoiceAndBack) {
  caller.label("lblAcc")->setProperty("Tag", QStringLiteral("ZZZZZZ"));  // not an account
  caller.label("lblAcc")->setText(QStringLiteral("old"));
  ShowAccountLookup(caller, QStringLiteral("CUST"));
  EXPECT_EQ(CustHelp().list()->selectedKey(), QString());
  key(CustHelp(), Qt::Key_Return);
  EXPECT_EQ(caller.tag("lblAcc"), QString());
  EXPECT_EQ(caller.label("lblAcc")->text(), QStringLiteral("old"));
  EXPECT_EQ(caller.hlp, 1);

  ShowAccountLookup(caller, QStringLiteral("CUST"));
  key(CustHelp(), Qt::Key_Escape);
  EXPECT_FALSE(CustHelp().isVisible());
  ShowAccountLookup(caller, QStringLiteral("CUST"));
  QTest::mouseClick(CustHelp().findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
  EXPECT_FALSE(CustHelp().isVisible());
  EXPECT_EQ(caller.hlp, 1);
}

// Guards: a key already in the caller's label is preselected, even far down a long list.
TEST_F(Lookup, PreselectsTheCallersKey) {
  {
    SaveTransaction save(*gDb);
    for (int i = 0; i < 450; ++i)
      AddAccount(QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Customer %1").arg(i, 4, 10, QLatin1Char('0')),
                 QStringLiteral("BA025"));
    ASSERT_TRUE(save.commit());
  }
  caller.label("lblAcc")->setProperty("Tag", QStringLiteral("C00420"));
  ShowAccountLookup(caller, QStringLiteral("CUST"));
  frmCustHelp& dialog = CustHelp();
  EXPECT_EQ(dialog.list()->selectedKey(), QStringLiteral("C00420"));
  key(dialog, Qt::Key_Down);
  EXPECT_EQ(dialog.list()->selectedKey(), QStringLiteral("C00421"));
  EXPECT_EQ(dialog.list()->model().rowCount(), 453);
}

// Guards: the address goes to lblAddr only when asked, its lines read apart ("A" and "B" ran
// together as "AB"), a line that carries on with a comma close to the one before it, and no
// blank at the end without a line 3.
TEST_F(Lookup, WritesTheAddressWhenAsked) {
  const struct { QString id; bool retAddr; QString address; } cases[] = {
      {QStringLiteral("#00001"), true, QStringLiteral("12 Main Rd, Pune MH")},
      {QStringLiteral("#00003"), true, QStringLiteral("A B")},
      {QStringLiteral("#00002"), false, QStringLiteral("untouched")},
  };
  for (const auto& c : cases) {
    caller.label("lblAddr")->setText(QStringLiteral("untouched"));
    caller.label("lblAcc")->setProperty("Tag", c.id);
    ShowAccountLookup(caller, QStringLiteral("ALL"), c.retAddr);
    key(CustHelp(), Qt::Key_Return);
    EXPECT_EQ(caller.label("lblAddr")->text(), c.address) << c.id.toStdString();
  }
}

// Guards: Refresh reads a named list again but leaves a condition's list as it was.
TEST_F(Lookup, RefreshRequeriesOnlyNamedLists) {
  ShowAccountLookup(caller, QStringLiteral(" grpid <> 'BA021' and accid like '#%'"));
  const int before = CustHelp().list()->model().rowCount();
  AddAccount(QStringLiteral("#00009"), QStringLiteral("Zeta Agencies"), QStringLiteral("BA025"));
  QTest::mouseClick(CustHelp().findChild<QPushButton*>(QStringLiteral("cmdRefresh")), Qt::LeftButton);
  EXPECT_EQ(CustHelp().list()->model().rowCount(), before);

  ShowAccountLookup(caller, QStringLiteral("CUST"));
  AddAccount(QStringLiteral("#00010"), QStringLiteral("Yash Stores"), QStringLiteral("BA025"));
  const int customers = CustHelp().list()->model().rowCount();
  QTest::mouseClick(CustHelp().findChild<QPushButton*>(QStringLiteral("cmdRefresh")), Qt::LeftButton);
  EXPECT_EQ(CustHelp().list()->model().rowCount(), customers + 1);
}

// Guards: the company's "code first" setting puts the padded code before the name, and typed
// text then matches codes.
TEST_F(Lookup, CodeFirstDisplay) {
  gDb->exsql(QStringLiteral("update company set CodeHelp = 'C'"));
  gDb->exsql(QStringLiteral("update accmst set acode = 'ANT' where accid = '#00001'"));
  ShowAccountLookup(caller, QStringLiteral("CUST"));
  type(CustHelp(), QStringLiteral("ant"));
  ASSERT_EQ(CustHelp().list()->model().rowCount(), 1);
  EXPECT_EQ(CustHelp().list()->model().textAt(0), QStringLiteral("ANT") + QString(12, u' ') + QStringLiteral("  Anand Traders"));
  EXPECT_EQ(PickText(QStringLiteral("  A very long name that goes past forty characters"), 10, QStringLiteral("X")),
            QStringLiteral("A very l    X"));
}

// Guards: the product lookup writes key and name into lblProd and calls PRDHLP; a caller that
// closed meanwhile is not called.
TEST_F(Lookup, ProductChoice) {
  AddProduct(QStringLiteral("P1"), QStringLiteral("Bolt 10mm"), QStringLiteral("B-10"));
  AddProduct(QStringLiteral("P2"), QStringLiteral("Nut 10mm"), QStringLiteral("N-10"));
  ShowProductLookup(caller);
  frmProdHelp& dialog = ProdHelp();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Product "));
  type(dialog, QStringLiteral("nu"));
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblOth"))->text(),
            QStringLiteral("Other Info. Nut 10mm\n") + QString(13, u' ') + QStringLiteral("N-10\n") + QString(13, u' ') +
                QStringLiteral("Nos\n") + QString(13, u' '));
  key(dialog, Qt::Key_Return);
  EXPECT_EQ(caller.tag("lblProd"), QStringLiteral("P2"));
  EXPECT_EQ(caller.label("lblProd")->text(), QStringLiteral("Nut 10mm"));
  EXPECT_EQ(caller.prdhlp, 1);

  auto gone = std::make_unique<Caller>();
  ShowProductLookup(*gone);
  gone.reset();
  key(dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
}

// Guards: in edition MARROT a chosen group narrows every later product lookup, whoever calls.
TEST_F(Lookup, GroupFilterStaysForLaterLookups) {
  gEdition = QStringLiteral("MARROT");
  gDb->exsql(QStringLiteral("insert into make (makeid, makename) values ('M1', 'Fasteners'), ('M2', 'Tools')"));
  AddProduct(QStringLiteral("P1"), QStringLiteral("Bolt"), QStringLiteral("B-2"), QStringLiteral("M1"));
  AddProduct(QStringLiteral("P2"), QStringLiteral("Spanner"), QStringLiteral("S-1"), QStringLiteral("M2"));
  AddProduct(QStringLiteral("P3"), QStringLiteral("Nut"), QStringLiteral("B-1"), QStringLiteral("M1"));
  ShowProductLookup(caller);
  DataCombo* group = ProdHelp().groupBox();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Keys(ProdHelp()).size(), 3);
  group->setBoundText(QStringLiteral("M1"));
  QTest::keyClick(group->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(Keys(ProdHelp()), (QStringList{QStringLiteral("P3"), QStringLiteral("P1")}));  // by part number

  Caller other;
  ShowProductLookup(other);
  EXPECT_EQ(Keys(ProdHelp()), (QStringList{QStringLiteral("P3"), QStringLiteral("P1")}));
}

}  // namespace
