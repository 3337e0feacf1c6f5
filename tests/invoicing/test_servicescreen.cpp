// The service voucher screen driven with the keyboard, offscreen, on a real company file:
// each kind keyed, saved and printed; a voucher reopened for change and for deletion.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "data/values.h"
#include "invoicefixture.h"
#include "invoicing/frmservice.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"

namespace {
// Unlike the save test's helper, taxAccount is stored as given, with no NULL for empty, and no
// form column is set.
void Account(const QString& id, const QString& name, const QString& group, const QString& taxAccount, double rate) {
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, stcd, st) values (?, ?, 'T', ?, ?, ?)"),
             {id, name, group, taxAccount, rate});
}

// Each test drives a real frmSaleWI per kind through its boxes and keys. Reports read templates
// from the source tree and write PDFs into outDir, a fresh temporary directory.
class ServiceScreen : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    gSelVno = 0;
    fixture::Party("CUST01", "Ravi Traders");
    fixture::Party("SUPP01", "Mehta Services");
    fixture::ChargeAccount("FRT001", "Freight");
    Account("SVS1", "Service Income", "TI01", "VAT001", 4);
    Account("SVP1", "Service Charges Paid", "TE02", "CST001", 4);
    fixture::Series("S1", "SC0001", "SALE");
    fixture::Series("C1", "CN0001", "CN");
    fixture::Series("D1", "DN0001", "DN");
    // The template and output directories are passed through the environment, and TearDown unsets
    // both.
    qputenv("ORVESSA_REPORTS", qgetenv("ORVESSA_SOURCE_DIR") + "/reports");
    qputenv("ORVESSA_REPORT_DIR", outDir.path().toUtf8());
  }
  void TearDown() override {
    // screen is a QPointer, so it is null once the widget is gone. Dirty is cleared so the
    // deletion runs as for a screen with nothing unsaved.
    if (screen) {
      screen->Dirty = false;
      delete screen.data();
    }
    qunsetenv("ORVESSA_REPORT_DIR");
    qunsetenv("ORVESSA_REPORTS");
    CompanyTest::TearDown();
  }

  // Construction reads gMode and gSelVno. In mode D, opening is what deletes the voucher, as
  // DeleteRemovesTheVoucherWhole relies on.
  void open(const QString& vtype) {
    if (screen) {
      screen->Dirty = false;
      delete screen.data();
    }
    screen = new frmSaleWI(vtype);
    screen->show();
    // The window is made active and events are processed so key clicks reach the screen.
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
  }
  template <class T = QWidget>
  T* ctl(const QString& name) { return Ctl<T>(screen, name); }
  QString label(const QString& name) { return ctl<QLabel>(name)->text(); }

  // QComboBox emits activated only on user action, so after setBoundText the signal is emitted by
  // hand to run the screen's account handling.
  void chooseAccount(const QString& id) {
    auto* combo = ctl<DataCombo>("dbcsales(0)");
    combo->setBoundText(id);
    emit combo->activated(combo->currentIndex());
  }
  // Party, account, amount, two description lines and an after-tax charge, as keyed.
  void keyVoucher(const QString& party, const QString& name, const QString& account, const QString& billNo = {}) {
    screen->setLookupLabel("lblAcc", party, name);  // what the account lookup writes
    screen->HLP();
    // An empty billNo leaves the number the series proposed.
    if (!billNo.isEmpty()) Type(screen, "txtSale(0)", billNo);
    chooseAccount(account);
    Type(screen, "txtAmt", "1000");
    Type(screen, "txtSale(20)", "Machine servicing");
    Type(screen, "txtSale(22)", "Visit of 12/03/2024");
    // This adds FRT001 as a 25 charge, printed as "Freight Add 25.00". Return on cmdochrg(0) puts
    // it into dbgrdOth, and the bill becomes 1000 + 40 tax + 25 = 1065.
    ctl<DataCombo>("DbCboOchrg(0)")->setBoundText("FRT001");
    ctl<QComboBox>("combo(1)")->setCurrentIndex(1);
    ctl<QComboBox>("combo(0)")->setCurrentIndex(0);
    Type(screen, "txtSale(33)", "25");
    ctl("cmdochrg(0)")->setFocus();
    QTest::keyClick(ctl("cmdochrg(0)"), Qt::Key_Return);
  }
  // The latest saved voucher is taken to be the highest vno.
  long long lastVno() { return Scalar("select max(vno) from masvoucher").toLongLong(); }
  // Returns the first PDF in outDir as text with whitespace collapsed, or empty when nothing was
  // printed.
  QString printed() {
    const QStringList pdfs = QDir(outDir.path()).entryList({"*.pdf"});
    if (pdfs.isEmpty()) return {};
    return testenv::pdfText(outDir.path() + "/" + pdfs.first()).simplified();
  }

  QTemporaryDir outDir;
  QPointer<frmSaleWI> screen;
};

// Guards each kind's wording, save and print: heading, party, description, charge and bill.
TEST_F(ServiceScreen, EachKindSavesAndPrints) {
  struct Case {
    const char* vtype;
    const char* party;
    const char* partyName;
    const char* account;
    const char* billNo;  // "" takes the series' number
    const char* partyCaption;
    const char* heading;
    const char* bill;
  };
  // All four kinds total 1000 + 40 + 25 = 1065, including PURCWI on SVP1 with its CST account.
  const Case cases[] = {
      {"SALEWI", "CUST01", "Ravi Traders", "SVS1", "", "Customer", "SERVICE CHARGE TAX INVOICE", "1065.00"},
      {"CREDITWI", "CUST01", "Ravi Traders", "SVS1", "", "Customer", "CREDIT NOTE WITHOUT INVENTORY", "1065.00"},
      {"PURCWI", "SUPP01", "Mehta Services", "SVP1", "MS/881", "Supplier", "SERVICE CHARGE PURCHASE", "1065.00"},
      {"DEBITWI", "SUPP01", "Mehta Services", "SVP1", "", "Supplier", "DEBIT NOTE WITHOUT INVENTORY", "1065.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vtype);
    // outDir is emptied for each case so printed() sees only this case's PDF.
    QDir(outDir.path()).removeRecursively();
    QDir().mkpath(outDir.path());
    open(c.vtype);
    EXPECT_EQ(label("lblCustomer"), c.partyCaption);
    keyVoucher(c.party, c.partyName, c.account, c.billNo);
    const QString billNo = ctl<QLineEdit>("txtSale(0)")->text();
    EXPECT_FALSE(billNo.isEmpty());
    EXPECT_EQ(label("lblGtot(4)"), "40.00 ");
    EXPECT_EQ(label("lblGtot(6)"), QString(c.bill) + " ");
    // F6 saves and prints; the other tests save with F5 and check no print.
    QTest::keyClick(ctl("txtAmt"), Qt::Key_F6);
    const long long vno = lastVno();
    ASSERT_EQ(Scalar("select Vtype from masvoucher where vno = ?", {vno}).toString(), c.vtype);
    EXPECT_EQ(Scalar("select billno from salepur where vno = ?", {vno}).toString(), billNo);
    EXPECT_EQ(Scalar("select sum(damount - camount) from ldgr where vno = ?", {vno}).toDouble(), 0);
    // The description follows the number into the bill and every ledger line.
    EXPECT_EQ(Scalar("select particulars from salepur where vno = ?", {vno}).toString(), "Bill No. " + billNo);
    EXPECT_EQ(Scalar("select group_concat(distinct Particulars) from ldgr where vno = ?", {vno}).toString(),
              "Bill No. " + billNo);
    const QString text = printed();
    EXPECT_TRUE(text.contains(c.heading)) << text.toStdString();
    EXPECT_TRUE(text.contains(c.partyName));
    EXPECT_TRUE(text.contains(billNo));
    EXPECT_TRUE(text.contains("Machine servicing"));
    EXPECT_TRUE(text.contains("Visit of 12/03/2024"));
    EXPECT_TRUE(text.contains("Freight Add 25.00"));
    EXPECT_TRUE(text.contains("Bill Amount 1065.00"));
    // The screen is empty again, with the next number of its series proposed.
    EXPECT_EQ(ctl<QLineEdit>("txtAmt")->text(), "");
    EXPECT_EQ(label("lblGtot(6)"), "");
  }
  // Only the SALEWI case used S1, so its series moved one step, from SC0001 to SC0002.
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S1'").toString(), "SC0002");
}

// Guards reopening a voucher for change: boxes, description and charges come back, and the
// save replaces the old voucher under a new number with the same bill number.
TEST_F(ServiceScreen, ModifyReloadsAndReplaces) {
  open("SALEWI");
  keyVoucher("CUST01", "Ravi Traders", "SVS1");
  QTest::keyClick(ctl("txtAmt"), Qt::Key_F5);
  const long long first = lastVno();
  ASSERT_GT(first, 0);

  // Mode M with gSelVno makes the next open reload that voucher into the boxes.
  gMode = "M";
  gSelVno = first;
  open("SALEWI");
  EXPECT_EQ(ctl<QLineEdit>("txtSale(0)")->text(), "SC0001");
  EXPECT_EQ(label("lblAcc"), "Ravi Traders");
  EXPECT_EQ(ctl<QLineEdit>("txtSale(20)")->text(), "Machine servicing");
  EXPECT_EQ(ctl<QLineEdit>("txtSale(21)")->text(), "");
  EXPECT_EQ(ctl<QLineEdit>("txtAmt")->text(), "1000.00");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);
  EXPECT_EQ(label("lblGtot(6)"), "1065.00 ");
  Type(screen, "txtAmt", "2000");
  // Saving in mode M writes a new vno, removes the old voucher's rows and keeps its bill number.
  // The total is 2000 + 80 tax + 25 = 2105, and the series does not advance.
  QTest::keyClick(ctl("txtAmt"), Qt::Key_F5);
  const long long second = lastVno();
  EXPECT_NE(second, first);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {first}).toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from salepurdesc where vno = ?", {first}).toInt(), 0);
  EXPECT_EQ(Scalar("select billno from salepur where vno = ?", {second}).toString(), "SC0001");
  EXPECT_EQ(Scalar("select billamt from salepur where vno = ?", {second}).toDouble(), 2105);
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S1'").toString(), "SC0002");
}

// Guards deletion: the whole voucher goes after Yes; a settled bill stays while settled.
TEST_F(ServiceScreen, DeleteRemovesTheVoucherWhole) {
  open("DEBITWI");
  keyVoucher("SUPP01", "Mehta Services", "SVP1");
  QTest::keyClick(ctl("txtAmt"), Qt::Key_F5);
  const long long vno = lastVno();

  // A payment voucher plus an accrp row linking it (vno1) to the debit note (vno2) marks the note
  // settled. Opening in mode D is then refused and its three ledger lines stay.
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('PAYMENT', 'P1', '2024-03-15', 'X')");
  const long long payment = gDb->lastInsertId();
  gDb->exsql("insert into accrp (vno1, vno2, aamt) values (?, ?, 100)", {payment, vno});
  gMode = "D";
  gSelVno = vno;
  messages().answer(MsgAnswer::Yes);
  messages().expect(QStringLiteral("Payment received Against this Invoice, Modification not Possible"));
  open("DEBITWI");
  EXPECT_EQ(messages().last(), "Payment received Against this Invoice, Modification not Possible");
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ?", {vno}).toInt(), 3);

  // A deletion that fails part-way takes nothing away.
  gDb->exsql("delete from accrp");
  BreakWrites("salepurdesc", "delete");
  gMode = "D";
  messages().answer(MsgAnswer::Yes);
  open("DEBITWI");
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {vno}).toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ?", {vno}).toInt(), 3);

  // Dropping the trigger BreakWrites made lets the same deletion go through.
  gDb->exsql("drop trigger break_salepurdesc_delete");
  gMode = "D";
  messages().answer(MsgAnswer::Yes);
  open("DEBITWI");
  EXPECT_EQ(messages().last(), "Deleted");
  for (const char* table : {"masvoucher", "salepur", "salepurdesc", "purotchrg", "ldgr", "salestax"})
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from %1 where vno = ?").arg(table), {vno}).toInt(), 0) << table;
  // After a deletion the screen returns to insert mode.
  EXPECT_EQ(screen->EntryMode, "I");
}

// Guards a failed save: rolled back, the screen keeps what was keyed for another try.
TEST_F(ServiceScreen, FailedSaveKeepsTheEntries) {
  open("SALEWI");
  keyVoucher("CUST01", "Ravi Traders", "SVS1");
  // Breaking salepurdesc writes makes F5 fail after earlier tables were written, and the
  // masvoucher count of 0 shows the rollback.
  BreakWrites("salepurdesc");
  QTest::keyClick(ctl("txtAmt"), Qt::Key_F5);
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  EXPECT_EQ(fixture::Count("masvoucher"), 0);
  EXPECT_EQ(ctl<QLineEdit>("txtSale(20)")->text(), "Machine servicing");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);
  EXPECT_EQ(label("lblGtot(6)"), "1065.00 ");
}
// Guards the menu entries' shared instance: it keeps the kind it was opened with when the
// other entry later names another kind, and shows that kind's wording.
TEST_F(ServiceScreen, SharedInstanceKeepsItsKind) {
  // The registry is reset and re-registered so no shared instance exists yet.
  Screens().reset();
  registerServiceScreens();
  auto* purchase = qobject_cast<frmSaleWI*>(Screens().show("frmSaleWI", {{"GblVType", "PURCWI"}}));
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(purchase->windowTitle(), "Service Charge Purchase ");
  EXPECT_EQ(Ctl<QLabel>(purchase, "Label1")->text(), "Purc. A/c");
  // Showing the same name again returns the existing instance and ignores the new GblVType.
  EXPECT_EQ(Screens().show("frmSaleWI", {{"GblVType", "SALEWI"}}), purchase);
  EXPECT_EQ(purchase->GblVType, "PURCWI");
  // The third argument true asks for a separate instance.
  auto* note = qobject_cast<frmSaleWI*>(Screens().show("frmSaleWI", {{"GblVType", "CREDITWI"}}, true));
  ASSERT_NE(note, nullptr);
  EXPECT_NE(note, purchase);
  EXPECT_EQ(note->windowTitle(), "Credit Note Without Inventory");
  // Dirty is cleared on both screens before the reset closes them.
  purchase->Dirty = note->Dirty = false;
  Screens().reset();
}
}  // namespace
