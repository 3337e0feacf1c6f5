// Opening outstanding bills: vouchers and ledger lines per bill, settlements kept across saves.
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "data/values.h"
#include "masters/frmopeningbills.h"
#include "masters/openingscreens.h"
#include "otherworkstation.h"
#include "settlementchecks.h"
#include "ui/screenregistry.h"
#include "screentest.h"
#include "testenv.h"
#include "vouchers/core/invoicereceipt.h"

namespace {

class OpeningBillsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("update company set ffryr = '2024-04-01'");
    gDb->exsql("insert into accmst (accid, AcName, grpid, CdTime) values "
               "('C00001', 'Asha Traders', 'BA025', 30), ('S00001', 'D''Souza & Sons', 'BL023', 0)");
    open();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  void open() {
    screen = std::make_unique<OpeningBillsScreen>();
    screen->show();
  }
  QTableWidget* grid() { return Ctl<QTableWidget>(screen.get(), "dbGrdVou"); }
  void choose(const QString& party) { Choose(Ctl<QComboBox>(screen.get(), "dbCboVou(0)"), party); }
  void enterBill(const QString& billNo, const QDate& date, const QString& amount) {
    Type(screen.get(), "txtvou(1)", billNo);
    Ctl<QDateEdit>(screen.get(), "DTPicker")->setDate(date);
    Type(screen.get(), "txtvou(3)", amount);
    Ctl<QPushButton>(screen.get(), "CMDVOU(2)")->click();
  }
  // Every stored row of the opening bills but their voucher numbers, in save order.
  static QStringList storedBills() {
    QStringList rows;
    Recordset rs = gDb->openrset(
        "select m.BillNo, m.TrnDate, m.DueDate, m.Accid as party, l.srno, l.Accid, l.Damount, l.Camount, l.openb, "
        "l.ochrg, l.Particulars from masvoucher m join ldgr l on l.vno = m.vno "
        "where m.Vtype = 'OP.BILL' order by m.vno, l.srno");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (const char* c : {"BillNo", "TrnDate", "DueDate", "party", "srno", "Accid", "Damount", "Camount", "openb",
                            "ochrg", "Particulars"})
        cells << rs.text(c);
      rows << cells.join('|');
    }
    return rows;
  }
  // The party's bills afresh: OB1 of 1,000 and OB2 of 250, stored through the list's save.
  static void storeOB1AndOB2() {
    gDb->exsql("delete from accrp");
    gDb->exsql("delete from ldgr");
    gDb->exsql("delete from masvoucher");
    OpeningBills stored;
    stored.load("C00001");
    ASSERT_TRUE(stored.put({0, "OB1", QDate(2024, 3, 10), 1000.0, 0, 0}));
    ASSERT_TRUE(stored.put({0, "OB2", QDate(2024, 3, 20), 250.0, 0, 0}));
    ASSERT_TRUE(stored.save("C00001", true));
  }
  // An invoice-wise receipt of `received` against OB1 (of 1,000), keyed under `trnno`.
  static void receiveAgainstOB1(double received, long long trnno) {
    InvoiceRow paid;
    paid.billNo = "OB1";
    paid.billVno = billVno("OB1");
    paid.party = "C00001";
    paid.balance = 1000;
    paid.received = received;
    WriteInvoiceRow(trnno, paid);
    ASSERT_NE(SaveInvoiceReceipt({"RECEIPTM", trnno, 0, QDate(2024, 4, 5), "CASHAC", {}}), 0);
  }
  static long long billVno(const QString& billNo) {
    return Scalar("select vno from masvoucher where Vtype = 'OP.BILL' and BillNo = ?", {billNo}).toLongLong();
  }
  std::unique_ptr<OpeningBillsScreen> screen;
};

// A party's bills are written as one voucher each with the party and OPB001 lines, serials
// 0,1 / 2,3, due dates from the credit days; reopening and saving unchanged writes the same rows.
TEST_F(OpeningBillsTest, SavedReopenedAndSavedAgainUnchanged) {
  choose("Asha Traders");
  enterBill("INV/7", QDate(2024, 3, 10), "1500.50");
  enterBill("INV/9", QDate(2024, 3, 20), "250");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtvou(2)")->text(), "1750.50");
  QTest::keyClick(Ctl(screen.get(), "txtvou(1)"), Qt::Key_F5);
  EXPECT_FALSE(screen->isVisible());
  const QStringList first = storedBills();
  EXPECT_EQ(first, QStringList({
                       "INV/7|2024-03-10|2024-04-09|C00001|0|C00001|1500.5|0|1|0|Opening Invoices",
                       "INV/7|2024-03-10|2024-04-09|C00001|1|OPB001|0|1500.5|1|0|Opening Invoices",
                       "INV/9|2024-03-20|2024-04-19|C00001|2|C00001|250|0|1|0|Opening Invoices",
                       "INV/9|2024-03-20|2024-04-19|C00001|3|OPB001|0|250|1|0|Opening Invoices",
                   }));
  const long long oldVno = billVno("INV/7");

  open();
  choose("Asha Traders");
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"INV/7", "INV/9"}));
  EXPECT_EQ(GridColumn(grid(), 2), QStringList({"1500.50", "250.00"}));
  screen->save();
  EXPECT_EQ(storedBills(), first);
  EXPECT_NE(billVno("INV/7"), oldVno);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {oldVno}).toInt(), 0);
}

// A purchase bill credits the supplier and debits OPB001.
TEST_F(OpeningBillsTest, PurchaseBillsCreditTheSupplier) {
  Ctl<QRadioButton>(screen.get(), "OptionAR(1)")->click();
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "Lblobf(1)")->text(), "Supplier");
  choose("D'Souza & Sons");
  enterBill("P-1", QDate(2024, 2, 1), "400");
  screen->save();
  EXPECT_EQ(storedBills(), QStringList({"P-1|2024-02-01|2024-02-01|S00001|0|S00001|0|400|1|0|Opening Invoices",
                                        "P-1|2024-02-01|2024-02-01|S00001|1|OPB001|400|0|1|0|Opening Invoices"}));
}

// A settled bill can be neither changed nor removed, and a later save carries its settlement to
// its new voucher; what the bill settled itself as an amount on account (bills adjustment) goes
// with its old voucher, and the bill it settled is open again.
TEST_F(OpeningBillsTest, SettledBillIsLockedAndKeepsItsSettlement) {
  choose("Asha Traders");
  enterBill("INV/7", QDate(2024, 3, 10), "1500");
  enterBill("INV/9", QDate(2024, 3, 20), "250");
  screen->save();
  const long long settled = billVno("INV/7");
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (9001, 1, ?, 600, 'C00001')", {settled});
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, 9002, 50, 'C00001')", {settled});

  open();
  choose("Asha Traders");
  PickRow(grid(), 0);
  EXPECT_EQ(messages().last(), "Payment received Against this Invoice, Modification not Possible");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtvou(1)")->text(), "");
  Ctl<QPushButton>(screen.get(), "CMDVOU(5)")->click();
  EXPECT_EQ(grid()->rowCount(), 2);
  // The unsettled bill can still be changed.
  PickRow(grid(), 1);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtvou(1)")->text(), "INV/9");
  Type(screen.get(), "txtvou(3)", "275");
  Ctl<QPushButton>(screen.get(), "CMDVOU(2)")->click();
  screen->save();

  const long long moved = billVno("INV/7");
  EXPECT_NE(moved, settled);
  EXPECT_EQ(Scalar("select vno2 from accrp where vno1 = 9001").toLongLong(), moved);
  EXPECT_DOUBLE_EQ(Scalar("select aamt from accrp where vno1 = 9001").toDouble(), 600);
  EXPECT_EQ(Scalar("select count(*) from accrp where vno2 = 9002").toInt(), 0);
  EXPECT_DOUBLE_EQ(Scalar("select Damount from ldgr where vno = ? and Accid = 'C00001'", {billVno("INV/9")}).toDouble(),
                   275);
  open();
  choose("Asha Traders");
  PickRow(grid(), 0);
  EXPECT_EQ(messages().last(), "Payment received Against this Invoice, Modification not Possible");
}

// Guards a bill settled on another workstation after the list was loaded: the list judged
// "a settled line cannot be picked" as it was loaded, so OB1 cut to 300 kept the 800 received
// against it, and OB1 removed left the 800 settling a voucher that was gone. Inside the save
// a settled bill may be neither removed, cut below what is settled, nor turned to the other
// side; the screen keeps its lines after a refusal.
TEST_F(OpeningBillsTest, BillSettledElsewhereAfterLoadingIsNeitherRemovedNorCutBelowIt) {
  enum class Change { Kept, Cut, Removed, OtherSide };
  const struct {
    const char* what;
    Change change;
    double amount;  // what OB1 is cut to
    const char* refusal;  // none: saved
  } cases[] = {
      {"kept", Change::Kept, 1000, nullptr},
      {"cut to 800", Change::Cut, 800, nullptr},
      {"cut to 300", Change::Cut, 300,
       "Receipts and notes have settled 800.00 of bill OB1, more than its new amount of 300.00. Nothing was saved."},
      {"removed", Change::Removed, 0,
       "Receipts and notes have settled 800.00 of bill OB1: it cannot be removed. Nothing was saved."},
      {"kept, saved as purchase bills", Change::OtherSide, 1000,
       "Receipts and notes have settled 800.00 of bill OB1: it cannot be turned to the other side. Nothing was saved."},
  };
  OtherWorkstation other(companyPath);
  long long trnno = 700;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    storeOB1AndOB2();
    open();
    choose("Asha Traders");
    ASSERT_EQ(GridColumn(grid(), 0), QStringList({"OB1", "OB2"}));

    // Another workstation receives 800 against OB1 while the list is on this screen.
    other.act([&] { receiveAgainstOB1(800, ++trnno); });
    const long long before = billVno("OB1");
    ASSERT_EQ(OpenAmount(before, "C00001"), 200);
    const QStringList storedBefore = storedBills();

    if (c.change == Change::Cut || c.change == Change::Removed) PickRow(grid(), 0);
    if (c.change == Change::Cut) {
      Type(screen.get(), "txtvou(3)", Fmt2(c.amount));
      Ctl<QPushButton>(screen.get(), "CMDVOU(2)")->click();
    } else if (c.change == Change::Removed) {
      Ctl<QPushButton>(screen.get(), "CMDVOU(5)")->click();
    } else if (c.change == Change::OtherSide) {
      Ctl<QRadioButton>(screen.get(), "OptionAR(1)")->click();
      choose("Asha Traders");
    }
    const QStringList shown = GridColumn(grid(), 2);
    if (c.refusal) messages().expect(c.refusal);
    QTest::keyClick(Ctl(screen.get(), "txtvou(1)"), Qt::Key_F5);

    EXPECT_EQ(BrokenSettlements(), QStringList());
    if (!c.refusal) {
      EXPECT_FALSE(screen->isVisible());
      EXPECT_NE(billVno("OB1"), before);
      EXPECT_EQ(OpenAmount(billVno("OB1"), "C00001"), c.amount - 800);
    } else {
      EXPECT_TRUE(screen->isVisible());
      EXPECT_EQ(GridColumn(grid(), 2), shown);
      EXPECT_EQ(storedBills(), storedBefore);
      EXPECT_EQ(billVno("OB1"), before);
      EXPECT_EQ(OpenAmount(before, "C00001"), 200);
    }
    messages().reset();
  }
}

// Guards a bill an earlier build left settled beyond its amount (1,000 received of OB1, cut to
// 800): the guard judged the state after the save, so every later save of the party's list was
// refused, even one that only added a bill, with no bill and no figure. Only what the save makes
// worse is refused, naming the bill and the figures, and then nothing is written.
TEST_F(OpeningBillsTest, BillSettledBeyondItsAmountRefusesOnlyWhatMakesItWorse) {
  enum class Change { AddedOnScreen, Raised, Cut, Removed, OtherSide };
  const struct {
    const char* what;
    Change change;
    double amount;  // what OB1 is changed to
    const char* refusal;  // none: saved
  } cases[] = {
      {"OB3 added on the screen", Change::AddedOnScreen, 800, nullptr},
      {"OB1 raised to 900", Change::Raised, 900, nullptr},
      {"OB1 cut to 700", Change::Cut, 700,
       "Receipts and notes have settled 1000.00 of bill OB1, more than its new amount of 700.00. Nothing was saved."},
      {"OB1 removed", Change::Removed, 0,
       "Receipts and notes have settled 1000.00 of bill OB1: it cannot be removed. Nothing was saved."},
      {"saved as purchase bills", Change::OtherSide, 800,
       "Receipts and notes have settled 1000.00 of bill OB1: it cannot be turned to the other side. Nothing was "
       "saved."},
  };
  long long trnno = 800;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    storeOB1AndOB2();
    receiveAgainstOB1(1000, ++trnno);
    // What an earlier build left: OB1 cut to 800 under the 1,000 received.
    const long long before = billVno("OB1");
    gDb->exsql("update ldgr set Damount = 800 where vno = ? and Accid = 'C00001'", {before});
    gDb->exsql("update ldgr set Camount = 800 where vno = ? and Accid = 'OPB001'", {before});
    ASSERT_EQ(OpenAmount(before, "C00001"), -200);
    const QStringList storedBefore = storedBills();

    if (c.refusal) messages().expect(c.refusal);
    if (c.change == Change::AddedOnScreen) {
      open();
      choose("Asha Traders");
      enterBill("OB3", QDate(2024, 3, 25), "75");
      QTest::keyClick(Ctl(screen.get(), "txtvou(1)"), Qt::Key_F5);
      EXPECT_FALSE(screen->isVisible());
    } else {
      // A settled line cannot be picked on the screen; the list's own save is the guard.
      OpeningBills bills;
      bills.load("C00001");
      const OpeningBillLine ob1 = bills.lines().front();
      ASSERT_EQ(ob1.billNo, "OB1");
      if (c.change == Change::Removed)
        ASSERT_TRUE(bills.remove(ob1.rowid));
      else
        ASSERT_TRUE(bills.put({ob1.rowid, "OB1", ob1.date, c.amount, 0, ob1.storedVno}));
      EXPECT_EQ(bills.save("C00001", c.change != Change::OtherSide), c.refusal == nullptr);
    }

    if (!c.refusal) {
      EXPECT_NE(billVno("OB1"), before);
      EXPECT_EQ(OpenAmount(billVno("OB1"), "C00001"), c.amount - 1000);
      if (c.change == Change::AddedOnScreen) EXPECT_NE(billVno("OB3"), 0);
    } else {
      EXPECT_EQ(storedBills(), storedBefore);
      EXPECT_EQ(billVno("OB1"), before);
      EXPECT_EQ(OpenAmount(before, "C00001"), -200);
    }
    messages().reset();
  }
}

// Two stored bills equal in number, date and amount are two bills, not one.
TEST_F(OpeningBillsTest, EqualBillsStayTwoBills) {
  OpeningBills bills;
  bills.load("C00001");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(bills.put({0, "INV/1", QDate(2024, 1, 5), 100.0, 0, 0}));
  ASSERT_TRUE(bills.save("C00001", true));
  choose("Asha Traders");
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"INV/1", "INV/1"}));
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtvou(2)")->text(), "200.00");
  screen->save();
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'OP.BILL' and BillNo = 'INV/1'").toInt(), 2);
}

// Each line check refuses the line with its message and keeps what was typed.
TEST_F(OpeningBillsTest, LineChecks) {
  choose("Asha Traders");
  enterBill("INV/1", QDate(2024, 3, 31), "100");
  ASSERT_EQ(grid()->rowCount(), 1);
  struct Case {
    QString billNo;
    QDate date;
    QString amount;
    QString message;
  };
  const Case cases[] = {
      {"INV/2", QDate(2024, 4, 1), "100", "Invoice Date should be less then 01/04/2024"},
      {"INV/2", QDate(2024, 3, 1), "0", "Enter Amount"},
      {"INV/2", QDate(2024, 3, 1), "", "Enter Amount"},
      {"INV/1", QDate(2024, 3, 1), "80", "Duplicate Invoice# Entered"},
  };
  for (const Case& c : cases) {
    enterBill(c.billNo, c.date, c.amount);
    EXPECT_EQ(messages().last(), c.message);
    EXPECT_EQ(grid()->rowCount(), 1) << c.message.toStdString();
    EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtvou(1)")->text(), c.billNo);
  }
}

// Save without a party stores nothing under an empty account.
TEST_F(OpeningBillsTest, SaveWithoutPartyIsRefused) {
  QTest::keyClick(Ctl(screen.get(), "txtvou(1)"), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Select Party");
  EXPECT_EQ(Scalar("select count(*) from masvoucher").toInt(), 0);
  EXPECT_TRUE(screen->isVisible());
}

// A save that fails rolls back: the stored bills and settlements stay, the screen keeps its lines.
TEST_F(OpeningBillsTest, FailedSaveKeepsStoredBillsAndScreen) {
  choose("Asha Traders");
  enterBill("INV/7", QDate(2024, 3, 10), "1500");
  screen->save();
  const QStringList stored = storedBills();
  const long long vno = billVno("INV/7");
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (9001, 1, ?, 600, 'C00001')", {vno});

  open();
  choose("Asha Traders");
  enterBill("INV/8", QDate(2024, 3, 11), "90");
  BreakWrites("ldgr");
  screen->save();
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"INV/7", "INV/8"}));
  EXPECT_EQ(storedBills(), stored);
  EXPECT_EQ(Scalar("select vno2 from accrp where vno1 = 9001").toLongLong(), vno);
}

// Leaving with unsaved work asks first; No keeps the screen.
TEST_F(OpeningBillsTest, ExitAsksWhenChanged) {
  choose("Asha Traders");
  messages().answer(MsgAnswer::No);
  QTest::keyClick(Ctl(screen.get(), "txtvou(1)"), Qt::Key_Escape);
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save");
  EXPECT_TRUE(screen->isVisible());
  messages().answer(MsgAnswer::Yes);
  QTest::keyClick(Ctl(screen.get(), "txtvou(1)"), Qt::Key_Escape);
  EXPECT_FALSE(screen->isVisible());
}

// The Opening Entry menu opens both screens by their form names.
TEST_F(OpeningBillsTest, MenuNamesOpenTheScreens) {
  registerOpeningScreens();
  for (const char* name : {"Frmobf", "FrmoForm"}) {
    QWidget* shown = Screens().show(name);
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_EQ(shown->objectName(), name);
    shown->close();
  }
}

}  // namespace
