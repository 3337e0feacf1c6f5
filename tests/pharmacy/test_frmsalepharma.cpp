// The pharmacy sales voucher on its real screen: a product picked proposes its batch and the
// party's discount, the batch picker changes the line's batch, lines and a charge give the
// totals, F6 saves and only then hands the bill to the printing program, a refused save keeps
// everything and hands nothing over, and a bill reopened from the voucher list is modified
// and deleted with its batches following.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "dbftables.h"
#include "pharmacy/core/pharmanote.h"
#include "pharmacy/core/pinvhandoff.h"
#include "pharmacy/frmbatch.h"
#include "pharmacy/frmsalepharma.h"
#include "platform/environment.h"
#include "salefixture.h"
#include "testenv.h"
#include "ui/datacombo.h"

using namespace dbftables;
using namespace salefixture;

namespace {

class PharmaSaleScreen : public CompanyTest, public ScreenDriver<frmSalePHARMA> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gPharma = true;
    Company();
    gDb->exsql(QStringLiteral("update series set tax_rtl = 1 where ser_id = 'PH'"));
    gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype, tax_rtl) values "
                              "('RT', 'RT0001', 'RT', 'SALE', 2)"));
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, cdamt) values "
                              "('C002', 'Walk-in Patient', 'B', 'BA025', 100000)"));
    folder = testenv::home() + QStringLiteral("/screen-handoff-") +
             QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    SetSetting(QLatin1String(kHandOffFolderSetting), folder);
    program = folder + QStringLiteral("/Invoice");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch ran.txt\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    SetSetting(QLatin1String(kInvoiceProgramSetting), program);
    MakeDbf(folder + QStringLiteral("/Pinv.dbf"), QStringLiteral("VCHRNO C(20); ITEMN C(30); STKNUM C(10); QTY N(12,3); BDT D"),
            QStringLiteral("{}"));
  }
  void TearDown() override {
    closeScreen();
    gPharma = false;
    CompanyTest::TearDown();
  }

  void open(const QString& mode = QStringLiteral("I"), long long vno = 0) {
    closeScreen();
    gMode = mode;
    gSelVno = vno;
    show(new frmSalePHARMA);
    QCoreApplication::processEvents();
  }
  QString text(const QString& name) {
    if (auto* label = screen->findChild<QLabel*>(name)) return label->text().trimmed();
    return ctl<QLineEdit>(name)->text().trimmed();
  }
  void pickProduct(const QString& id, const QString& name) {
    screen->setLookupLabel(QStringLiteral("lblProd"), id, name);
    screen->PRDHLP();
  }
  void add() {
    ctl(QStringLiteral("cmdprd(0)"))->setFocus();
    press(QStringLiteral("cmdprd(0)"), Qt::Key_Return);
  }
  // The bill of the save tests: 10 of Amoxil from B1 (its scheme and discount typed), 2 of
  // the syrup from C1, 10.00 freight after tax, rounded.
  void keyBill() {
    pickParty(QStringLiteral("C001"), QStringLiteral("Apollo Clinic"));
    auto* account = ctl<DataCombo>(QStringLiteral("dbcsales(0)"));
    account->setBoundText(QStringLiteral("S001"));
    emit account->activated(account->currentIndex());
    pickProduct(QStringLiteral("P1"), QStringLiteral("Amoxil 250"));
    Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("10"));
    Type(screen, QStringLiteral("txtprd(2)"), QStringLiteral("5"));
    Type(screen, QStringLiteral("txtprd(10)"), QStringLiteral("1"));
    Type(screen, QStringLiteral("txtprd(14)"), QStringLiteral("11"));
    add();
    pickProduct(QStringLiteral("P2"), QStringLiteral("Cough Syrup"));
    Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("2"));
    add();
    ctl<DataCombo>(QStringLiteral("DbCboOchrg(0)"))->setBoundText(QStringLiteral("FRT001"));
    ctl<QComboBox>(QStringLiteral("combo(1)"))->setCurrentIndex(1);
    ctl<QComboBox>(QStringLiteral("combo(0)"))->setCurrentIndex(0);
    Type(screen, QStringLiteral("txtSale(33)"), QStringLiteral("10"));
    ctl(QStringLiteral("cmdochrg(0)"))->setFocus();
    press(QStringLiteral("cmdochrg(0)"), Qt::Key_Return);
    ctl<QCheckBox>(QStringLiteral("chkRound"))->setChecked(true);
  }
  bool ran() const { return QFileInfo::exists(folder + QStringLiteral("/ran.txt")); }

  QString folder, program;
};

}  // namespace

// Guards: the product proposes its first batch with balance, that balance as quantity and the
// batch's rate; the picker's choice replaces it; the party's class chooses the series and the
// invoice type; a line above the product's stock is refused; a new bill rounds as the company does.
TEST_F(PharmaSaleScreen, ProductProposesItsBatchAndThePickerChangesIt) {
  gDb->exsql(QStringLiteral("update company set roundoff = -1"));
  open();
  EXPECT_TRUE(ctl<QCheckBox>(QStringLiteral("chkRound"))->isChecked()) << "a new bill takes the company's round-off";
  pickParty(QStringLiteral("C002"), QStringLiteral("Walk-in Patient"));
  EXPECT_EQ(text(QStringLiteral("txtSale(0)")), QStringLiteral("RT0001"));
  EXPECT_EQ(ctl<QComboBox>(QStringLiteral("CmbInvType"))->currentText(), QStringLiteral("Retail"));
  pickParty(QStringLiteral("C001"), QStringLiteral("Apollo Clinic"));
  EXPECT_EQ(text(QStringLiteral("txtSale(0)")), QStringLiteral("PH0001"));
  EXPECT_EQ(ctl<QComboBox>(QStringLiteral("CmbInvType"))->currentText(), QStringLiteral("Tax"));

  gDb->exsql(QStringLiteral("insert into accit (prodid, accid, dis, excise) values ('P1', 'C001', 3, 1)"));
  pickProduct(QStringLiteral("P1"), QStringLiteral("Amoxil 250"));
  EXPECT_EQ(text(QStringLiteral("lblBatch")), QStringLiteral("B1"));
  EXPECT_EQ(text(QStringLiteral("txtprd(0)")), QStringLiteral("100"));
  EXPECT_EQ(text(QStringLiteral("txtprd(1)")), QStringLiteral("12"));
  EXPECT_EQ(text(QStringLiteral("txtprd(2)")), QStringLiteral("3"));
  EXPECT_EQ(text(QStringLiteral("txtprd(6)")), QStringLiteral("03-2027"));
  EXPECT_EQ(text(QStringLiteral("txtprd(11)")), QStringLiteral("15"));

  press(QStringLiteral("cmdBatch"), Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return screen->batchPicker() && screen->batchPicker()->isVisible(); }));
  auto* list = screen->batchPicker()->findChild<QComboBox*>(QStringLiteral("dbcBatch"));
  ASSERT_NE(list, nullptr);
  list->setCurrentIndex(1);
  screen->batchPicker()->choose();
  EXPECT_EQ(text(QStringLiteral("lblBatch")), QStringLiteral("B2"));
  EXPECT_EQ(text(QStringLiteral("txtprd(0)")), QStringLiteral("50"));
  EXPECT_EQ(text(QStringLiteral("txtprd(1)")), QStringLiteral("13"));
  EXPECT_EQ(text(QStringLiteral("txtprd(6)")), QStringLiteral("06-2027"));

  Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("151"));
  add();
  EXPECT_EQ(messages().last(), QStringLiteral(" Stock is only 150"));
  EXPECT_EQ(ReadPharmaLines(screen->ScreenTrnNo).size(), 0u);
}

// Guards stock bought without a batch number, which the batch picker did not offer: the
// picker lists it beside the numbered batches, choosing it fills the line from it, and the
// sale's save draws that stock down and leaves the numbered batch alone.
TEST_F(PharmaSaleScreen, StockWithoutABatchNumberIsPickedAndSold) {
  gDb->exsql(QStringLiteral("insert into stackedPH (prodid, batchno, expdate, qty, qtybal, rate, mrp, exduty) values "
                            "('P3', '', '', 20, 0, 2.5, 3, 0)"));
  open();
  pickParty(QStringLiteral("C001"), QStringLiteral("Apollo Clinic"));
  auto* account = ctl<DataCombo>(QStringLiteral("dbcsales(0)"));
  account->setBoundText(QStringLiteral("S001"));
  emit account->activated(account->currentIndex());
  pickProduct(QStringLiteral("P3"), QStringLiteral("Gauze Roll"));
  EXPECT_EQ(text(QStringLiteral("lblBatch")), QStringLiteral("G1"));
  press(QStringLiteral("cmdBatch"), Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return screen->batchPicker() && screen->batchPicker()->isVisible(); }));
  auto* list = screen->batchPicker()->findChild<QComboBox*>(QStringLiteral("dbcBatch"));
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(list->itemText(1).startsWith(QString(13, QLatin1Char(' ')))) << list->itemText(1).toStdString();
  EXPECT_TRUE(list->itemText(1).endsWith(QStringLiteral("20.00"))) << list->itemText(1).toStdString();
  list->setCurrentIndex(1);
  screen->batchPicker()->choose();
  EXPECT_EQ(text(QStringLiteral("lblBatch")), QString());
  EXPECT_EQ(text(QStringLiteral("txtprd(0)")), QStringLiteral("20"));
  EXPECT_EQ(text(QStringLiteral("txtprd(1)")), QStringLiteral("2.5"));
  Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("5"));
  add();
  ASSERT_EQ(ReadPharmaLines(screen->ScreenTrnNo).size(), 1u);
  press(QStringLiteral("txtSale(0)"), Qt::Key_F5);
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select ifnull(batchno, 'null') || '/' || salepr || '/' || qty from invstk where vno = ?", {vno})
                .toString(),
            QStringLiteral("/2.5/5.0"));
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P3", "", 2.5), 5);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P3", "G1", 2), 0);
}

// Guards: the totals panel shows the pharmacy figures; F6 saves first and hands the committed
// bill over (rows in Pinv, the program started); the screen is back to a new bill.
TEST_F(PharmaSaleScreen, PrintSavesThenHandsTheBillOver) {
  open();
  keyBill();
  EXPECT_EQ(text(QStringLiteral("lblGtot(0)")), QStringLiteral("220.00"));
  EXPECT_EQ(text(QStringLiteral("lblGtot(1)")), QStringLiteral("17.79"));
  EXPECT_EQ(text(QStringLiteral("lblGtot(2)")), QStringLiteral("1.20"));
  EXPECT_EQ(text(QStringLiteral("lblGtot(3)")), QStringLiteral("203.41"));
  EXPECT_EQ(text(QStringLiteral("txtSale(3)")), QStringLiteral("16.64"));
  EXPECT_EQ(text(QStringLiteral("lblGtot(6)")), QStringLiteral("230.05"));
  EXPECT_EQ(text(QStringLiteral("lblGtot(7)")), QStringLiteral("230.00"));
  // Esc in the charges goes on to the VAT box, never out of the bill.
  press(QStringLiteral("DbCboOchrg(0)"), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ctl(QStringLiteral("txtSale(3)"))->hasFocus(); }));
  EXPECT_TRUE(screen->isVisible());

  press(QStringLiteral("txtSale(0)"), Qt::Key_F6);
  ASSERT_NE(screen->SavedVno, 0) << messages().last().toStdString();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  EXPECT_EQ(Scalar(QStringLiteral("select billamt from salepur where vno = ?"), {screen->SavedVno}).toDouble(), 230);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 11);
  const QJsonObject pinv = ReadDbf(folder + QStringLiteral("/Pinv.dbf"));
  EXPECT_EQ(Column(pinv, "itemn"), QStringList({"", "Amoxil 250", "Cough Syrup"}));
  EXPECT_EQ(Column(pinv, "stknum"), QStringList({"", "B1", "C1"}));
  EXPECT_EQ(Cell(pinv, 1, "bdt"), testenv::today().toString(Qt::ISODate));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran(); }, 30000));
  EXPECT_EQ(screen->EntryMode, QStringLiteral("I"));
  EXPECT_TRUE(ReadPharmaLines(screen->ScreenTrnNo).empty());
  EXPECT_EQ(text(QStringLiteral("lblAcc")), QString());
}

// Guards: a bill saved and printed before the printing program ever left a hand-off folder
// must still print, not end in "hand-off failed: the folder ... does not exist": F6 makes the
// folder and its Pinv, writes the rows and starts the program (a setting).
TEST_F(PharmaSaleScreen, FirstPrintMakesTheHandOffFolder) {
  const QString fresh = folder + QStringLiteral("/fresh");
  SetSetting(QLatin1String(kHandOffFolderSetting), fresh);
  open();
  keyBill();
  press(QStringLiteral("txtSale(0)"), Qt::Key_F6);
  ASSERT_NE(screen->SavedVno, 0);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
  const QJsonObject pinv = ReadDbf(fresh + QStringLiteral("/Pinv.dbf"));
  EXPECT_EQ(Column(pinv, "vchrno"), QStringList({"PH0001", "PH0001"}));
  EXPECT_EQ(Column(pinv, "itemn"), QStringList({"Amoxil 250", "Cough Syrup"}));
  EXPECT_EQ(Column(pinv, "stknum"), QStringList({"B1", "C1"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(fresh + QStringLiteral("/ran.txt")); }, 30000));
}

// Guards the bill's description: the number used to write "Bill No. <number>" into it, so the
// bill and every ledger line carried particulars nobody typed. Stored blank when none is typed,
// as typed otherwise.
TEST_F(PharmaSaleScreen, DescriptionIsOnlyWhatWasTyped) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"", ""}, {"Replaced damaged strips", "Replaced damaged strips"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    open();
    keyBill();
    EXPECT_EQ(text(QStringLiteral("txtSale(9)")), QString()) << "the number wrote no description";
    press(QStringLiteral("CmdSale"), Qt::Key_Space);
    Type(screen, QStringLiteral("txtSale(9)"), QLatin1String(c.typed));
    press(QStringLiteral("txtSale(0)"), Qt::Key_F5);
    const long long vno = screen->SavedVno;
    ASSERT_NE(vno, 0) << messages().last().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select trim(particulars) from salepur where vno = ?"), {vno}).toString(),
              QLatin1String(c.stored));
    const Recordset ledger = gDb->openrset(QStringLiteral("select ifnull(Particulars, '') as p from ldgr where vno = ?"), {vno});
    ASSERT_GE(ledger.recordCount(), 3);
    for (int r = 0; r < ledger.recordCount(); ++r)
      EXPECT_EQ(ledger.at(r, "p").toString().trimmed(), QLatin1String(c.stored)) << r;
  }
}

// Guards: a save that rolls back (a taxed bill on an account without a tax account) hands
// nothing over and keeps the lines, the party and the mode for another try.
TEST_F(PharmaSaleScreen, RefusedSaveHandsNothingOver) {
  open();
  keyBill();
  auto* account = ctl<DataCombo>(QStringLiteral("dbcsales(0)"));
  account->setBoundText(QStringLiteral("S002"));
  messages().expect(QStringLiteral("Cannot Save, TAX Code not Defined"));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  press(QStringLiteral("txtSale(0)"), Qt::Key_F6);
  EXPECT_EQ(messages().texts(), QStringList({QStringLiteral("Cannot Save, TAX Code not Defined"),
                                             QStringLiteral("Data Error, Please Save Again")}));
  EXPECT_EQ(screen->SavedVno, 0);
  EXPECT_EQ(ReadPharmaLines(screen->ScreenTrnNo).size(), 2u);
  EXPECT_EQ(text(QStringLiteral("lblAcc")), QStringLiteral("Apollo Clinic"));
  EXPECT_EQ(Column(ReadDbf(folder + QStringLiteral("/Pinv.dbf")), "vchrno"), QStringList({""}));
  EXPECT_FALSE(ran());
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 0);
}

// Guards: a bill reopened from the voucher list shows its lines and figures; a line changed
// and saved moves its batch by the difference only; opened for deletion, Yes gives every
// batch back.
TEST_F(PharmaSaleScreen, ReopenedBillIsModifiedAndDeleted) {
  open();
  keyBill();
  press(QStringLiteral("txtSale(0)"), Qt::Key_F5);
  const long long first = screen->SavedVno;
  ASSERT_NE(first, 0) << messages().last().toStdString();

  open(QStringLiteral("M"), first);
  EXPECT_EQ(text(QStringLiteral("txtSale(0)")), QStringLiteral("PH0001"));
  EXPECT_EQ(text(QStringLiteral("lblAcc")), QStringLiteral("Apollo Clinic"));
  EXPECT_EQ(GridColumn(ctl<QTableWidget>(QStringLiteral("dbgrdsale")), 0), QStringList({"P1", "P2"}));
  EXPECT_EQ(text(QStringLiteral("lblGtot(6)")), QStringLiteral("230.05"));
  PickRow(ctl<QTableWidget>(QStringLiteral("dbgrdsale")), 0);
  EXPECT_EQ(text(QStringLiteral("lblBatch")), QStringLiteral("B1"));
  EXPECT_EQ(text(QStringLiteral("txtprd(14)")), QStringLiteral("11"));
  Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("6"));
  add();
  press(QStringLiteral("txtSale(0)"), Qt::Key_F5);
  const long long second = screen->SavedVno;
  ASSERT_NE(second, first) << messages().last().toStdString();
  EXPECT_FALSE(messages().saw(QStringLiteral("Duplicate Billno Entered")));
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 7);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P2", "C1", 50), 2);

  messages().clear();
  open(QStringLiteral("D"), second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw(QStringLiteral("Deleted")); }));
  EXPECT_EQ(messages().texts().first(), QStringLiteral("Are You Sure To Delete  ? "));
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 0);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P2", "C1", 50), 0);
  EXPECT_EQ(screen->EntryMode, QStringLiteral("I"));
}

// Guards the status lines of the sale and of the debit note built on it: each reads as its
// screen's keys are quoted, the note's without the sale's closing blank, and a single blank is
// left once the screen closes.
TEST_F(PharmaSaleScreen, StatusLinesOfTheSaleAndTheDebitNote) {
  const QString keys = QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit");
  const std::pair<PharmaIssueKind, QString> screens[] = {{PharmaSaleKind(), keys + QLatin1Char(' ')},
                                                        {pharmacy::DebitNoteKind(), keys}};
  for (const auto& [kind, line] : screens) {
    SCOPED_TRACE(line.toStdString());
    closeScreen();
    gMode = QStringLiteral("I");
    show(new frmSalePHARMA(kind));
    EXPECT_EQ(screen->property("KeyHints").toString(), line);
    screen->close();
    EXPECT_EQ(screen->property("KeyHints").toString(), " ");
  }
}
