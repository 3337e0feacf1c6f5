// The pharmacy purchase and credit note screens driven with the keyboard, offscreen, on a real
// company file.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QGroupBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../invoicing/purchasefixture.h"
#include "../masters/screentest.h"
#include "data/values.h"
#include "pharmacy/core/batchlist.h"
#include "pharmacy/core/pharmapurchase.h"
#include "pharmacy/frmpurchaseph.h"
#include "pharmafixture.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"

namespace {
using Kind = frmPurchasePharma::Kind;

class PharmaPurchaseScreen : public CompanyTest, public ScreenDriver<frmPurchasePharma> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    gSelVno = 0;
    gDb->exsql("insert into accmst (accid, AcName, grpid, Adr1) values ('SUP01', 'Medi Distributors', 'BL023', 'Ring Road')");
    gDb->exsql("insert into accmst (accid, AcName, grpid) values ('CUS01', 'City Clinic', 'BA025')");
    gDb->exsql("insert into accmst (accid, AcName, grpid, stcd, st) values ('PURVAT', 'Purchase VAT', 'TE02', 'VAT001', 4)");
    gDb->exsql("insert into accmst (accid, AcName, grpid, stcd, st) values ('SALVAT', 'Sales VAT', 'TI01', 'VAT', 12.5)");
    gDb->exsql("insert into Products (prodid, ProdName, Pr, Price, wsp, mrp, excise, pdis, stax, surch, prodtype, free, freeon) "
               "values ('P1', 'Amoxil', 100, 120, 110, 150, 20, 0, 4, 1, 'T', 1, 10)");
  }
  void TearDown() override {
    closeScreen();
    CompanyTest::TearDown();
  }
  void open(Kind kind) {
    closeScreen();
    show(new frmPurchasePharma(kind));
  }
  void header(const char* party, const char* partyName, const char* account, const char* billNo) {
    screen->setLookupLabel("lblAcc", party, partyName);
    screen->HLP();
    auto* combo = ctl<DataCombo>("dbcsales(0)");
    combo->setBoundText(account);
    emit combo->activated(combo->currentIndex());
    Type(screen, "txtSale(0)", billNo);
    ctl<DateEdit>("DTPicker(0)")->setDate(QDate(2024, 3, 10));
  }
  void pickProduct() {
    screen->setLookupLabel("lblProd", "P1", "Amoxil");
    screen->PRDHLP();
  }
  void addLine() {
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
  }
  long long saved(const char* type) {
    return Scalar("select ifnull(max(vno), 0) from masvoucher where Vtype = ?", {type}).toLongLong();
  }

};

// Guards the purchase line as keyed: the product proposes its prices, the discount comes off
// the cost net of excise, the batch is kept in upper case, and the save stores the batch line,
// receives the batch with its free quantity and writes the product's new prices.
TEST_F(PharmaPurchaseScreen, KeyedPurchaseReceivesItsBatch) {
  open(Kind::Purchase);
  EXPECT_EQ(screen->windowTitle(), "Purchase  Voucher");
  header("SUP01", "Medi Distributors", "PURVAT", "MD/1");
  pickProduct();
  EXPECT_EQ(text("txtprd(1)"), "100");
  EXPECT_EQ(text("txtprd(7)"), "100");
  EXPECT_EQ(text("txtprd(9)"), "120");
  EXPECT_EQ(text("txtprd(16)"), "4");
  Type(screen, "txtprd(0)", "10");
  Type(screen, "txtprd(2)", "10");
  EXPECT_EQ(text("txtprd(1)"), "92.00");
  EXPECT_EQ(text("txtprd(3)"), "920.00");
  Type(screen, "txtprd(5)", "ab12");
  Type(screen, "txtprd(6)", "06-2027");
  Type(screen, "txtprd(9)", "125");
  Type(screen, "txtprd(10)", "2");
  addLine();
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(0)"), "920.00 ");
  EXPECT_EQ(text("txtSale(3)"), "36.80");
  EXPECT_EQ(text("lblGtot(6)"), "956.80 ");
  EXPECT_EQ(text("txtprd(5)"), "") << "the batch boxes empty for the next line";

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = saved("PURC");
  ASSERT_GT(vno, 0);
  EXPECT_EQ(Scalar("select batchno || '/' || expdate || '/' || rate || '/' || salepr || '/' || freeqty from invstk "
                   "where vno = ?", {vno}).toString(),
            "AB12/06-2027/92.0/125.0/2.0");
  EXPECT_DOUBLE_EQ(pharmafixture::Balance("P1", "AB12", 125), 12);
  EXPECT_EQ(Scalar("select price || '/' || pdis from Products where prodid = 'P1'").toString(), "125.0/10.0");
  EXPECT_EQ(Scalar("select Vat4 || '/' || VatTax4 from salepur where vno = ?", {vno}).toString(), "920.0/36.8");
  EXPECT_EQ(text("lblAcc"), "");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
}

// Guards a line bought without a batch number: the purchase takes it, but its stock went into
// no batch, so the sale's batch picker offered nothing for it. It is received into the
// product's batch without a number, at its sale price, which the picker lists; deleting the
// purchase takes it out again.
TEST_F(PharmaPurchaseScreen, LineWithoutABatchIsStockThePickerOffers) {
  open(Kind::Purchase);
  header("SUP01", "Medi Distributors", "PURVAT", "MD/2");
  pickProduct();
  Type(screen, "txtprd(0)", "10");
  EXPECT_EQ(text("txtprd(5)"), "");
  addLine();
  ASSERT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 1);
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = saved("PURC");
  ASSERT_GT(vno, 0);
  EXPECT_DOUBLE_EQ(pharmafixture::Balance("P1", "", 120), 10);
  const std::vector<BatchChoice> offered = BatchChoices("P1");
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].batchno, "");
  EXPECT_DOUBLE_EQ(offered[0].rate, 120);

  ASSERT_TRUE(pharmacy::DeletePharmaPurchase(vno));
  EXPECT_DOUBLE_EQ(pharmafixture::Balance("P1", "", 120), 0);
  EXPECT_TRUE(BatchChoices("P1").empty());
}

// Guards a line added through the screen: its write used to start a save inside the screen's
// own and end in "cannot commit - no transaction is active" and "Data Error, Please Save
// Again"; each Enter on the add button must show no box and write its one scratch row, and
// the bill keeps no description the user did not type.
TEST_F(PharmaPurchaseScreen, AddedLineShowsNoBoxAndIsWrittenOnce) {
  open(Kind::Purchase);
  header("SUP01", "Medi Distributors", "PURVAT", "MD/2");
  EXPECT_EQ(text("txtSale(9)"), "") << "the number writes no description";
  messages().clear();
  for (const char* batch : {"b7", "b8"}) {
    pickProduct();
    Type(screen, "txtprd(0)", "10");
    Type(screen, "txtprd(5)", batch);
    Type(screen, "txtprd(6)", "06-2027");
    addLine();
  }
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const Recordset rows = gDb->openrset("select srno, chno, qty from tempprod where trnno = ? and partname = ? order by srno",
                                       {screen->ScreenTrnNo, gMachine});
  ASSERT_EQ(rows.recordCount(), 2);
  EXPECT_EQ(rows.at(0, "srno").toInt(), 1);
  EXPECT_EQ(rows.at(0, "chno").toString(), "B7");
  EXPECT_EQ(rows.at(1, "srno").toInt(), 2);
  EXPECT_EQ(rows.at(1, "chno").toString(), "B8");
  EXPECT_DOUBLE_EQ(rows.at(1, "qty").toDouble(), 10);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);

  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = saved("PURC");
  ASSERT_GT(vno, 0);
  EXPECT_EQ(Scalar("select trim(particulars) from salepur where vno = ?", {vno}).toString(), "");
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ? and trim(ifnull(Particulars, '')) <> ''", {vno}).toInt(), 0);
}

// Guards the line checks: the purchase asks for a sale price, the credit note does not.
TEST_F(PharmaPurchaseScreen, OnlyThePurchaseAsksForTheSalePrice) {
  for (Kind kind : {Kind::Purchase, Kind::CreditNote}) {
    open(kind);
    pickProduct();
    Type(screen, "txtprd(0)", "5");
    Type(screen, "txtprd(9)", "0");
    messages().clear();
    addLine();
    const bool purchase = kind == Kind::Purchase;
    EXPECT_EQ(messages().saw(" Enter Valid Sale Rate"), purchase);
    EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), purchase ? 0 : 1);
  }
}

// Guards the credit note screen: the customer side, no charges to key, the tax at the sales
// account's rate whatever the products' VAT, the buckets stored item-wise, and the batch
// raised while the product's prices stay.
TEST_F(PharmaPurchaseScreen, CreditNoteTaxesAtTheAccountRate) {
  open(Kind::CreditNote);
  EXPECT_EQ(screen->windowTitle(), "Credit Note Entry");
  EXPECT_FALSE(ctl("DbCboOchrg(0)")->isVisibleTo(screen));
  header("CUS01", "City Clinic", "SALVAT", "CN-1");
  pickProduct();
  Type(screen, "txtprd(0)", "2");
  Type(screen, "txtprd(5)", "B9");
  Type(screen, "txtprd(9)", "120");
  addLine();
  EXPECT_EQ(text("lblGtot(3)"), "200.00 ");
  EXPECT_EQ(text("txtSale(3)"), "25.00");
  EXPECT_EQ(text("lblGtot(6)"), "225.00 ");
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = saved("CREDIT");
  ASSERT_GT(vno, 0);
  EXPECT_EQ(Scalar("select salestax || '/' || VatTax4 from salepur where vno = ?", {vno}).toString(), "25.0/8.0");
  EXPECT_DOUBLE_EQ(pharmafixture::Balance("P1", "B9", 120), 2);
  EXPECT_EQ(Scalar("select price from Products where prodid = 'P1'").toDouble(), 120);
}

// Guards reopening and deleting through the screen: a modification shows the batch columns,
// replaces the voucher and moves the batch by the difference only; the deletion asks, then
// takes the receipt out of the batch.
TEST_F(PharmaPurchaseScreen, ModifyAndDeleteMoveTheBatch) {
  open(Kind::Purchase);
  header("SUP01", "Medi Distributors", "PURVAT", "MD/2");
  pickProduct();
  Type(screen, "txtprd(0)", "10");
  Type(screen, "txtprd(5)", "B1");
  addLine();
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = saved("PURC");
  ASSERT_GT(vno, 0);
  ASSERT_DOUBLE_EQ(pharmafixture::Balance("P1", "B1", 120), 10);

  gMode = QStringLiteral("M");
  gSelVno = vno;
  open(Kind::Purchase);
  EXPECT_EQ(text("txtSale(0)"), "MD/2");
  auto* grid = ctl<QTableWidget>("dbgrdsale");
  ASSERT_EQ(grid->rowCount(), 1);
  PickRow(grid, 0);
  EXPECT_EQ(text("txtprd(5)"), "B1");
  Type(screen, "txtprd(0)", "15");
  addLine();
  EXPECT_EQ(grid->rowCount(), 1);
  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long modified = saved("PURC");
  EXPECT_GT(modified, vno);
  EXPECT_DOUBLE_EQ(pharmafixture::Balance("P1", "B1", 120), 15);

  gMode = QStringLiteral("D");
  gSelVno = modified;
  messages().answer(MsgAnswer::Yes);
  open(Kind::Purchase);
  QTRY_VERIFY(messages().saw("Deleted"));
  EXPECT_DOUBLE_EQ(pharmafixture::Balance("P1", "B1", 120), 0);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {modified}).toInt(), 0);
}

// Guards the challan list of the pharmacy purchase: the supplier's purchase challans are
// offered, nothing is taken without a tick, and the ticked one's lines become the bill's lines
// and are totalled.
TEST_F(PharmaPurchaseScreen, ChallanListTakesTheTickedChallansLines) {
  const long long ch = fixture::Challan("SUP01", "DC/7", QDate(2024, 3, 2), {{"P1", 10, 50}});
  fixture::Challan("CUS01", "DC/8", QDate(2024, 3, 3), {{"P1", 4, 50}});
  open(Kind::Purchase);
  header("SUP01", "Medi Distributors", "PURVAT", "MD/2");
  messages().clear();
  screen->FillList();
  auto* frame = ctl<QGroupBox>("FrameChallan");
  ASSERT_TRUE(frame->isVisible());
  auto* list = ctl<QTreeWidget>("listview");
  ASSERT_EQ(list->topLevelItemCount(), 1) << "another party's challan is not offered";
  EXPECT_EQ(list->topLevelItem(0)->text(0), "DC/7");
  QTest::mouseClick(ctl<QPushButton>("CmdOK"), Qt::LeftButton);
  EXPECT_TRUE(messages().saw("Please Select Challan"));
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
  QTest::mouseClick(ctl<QPushButton>("CmdSelectAll"), Qt::LeftButton);
  QTest::mouseClick(ctl<QPushButton>("CmdOK"), Qt::LeftButton);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 1);
  EXPECT_EQ(Scalar("select prodid || ':' || qty || ':' || VnoCh from tempprod where trnno = ?", {screen->ScreenTrnNo})
                .toString(),
            QString("P1:10.0:%1").arg(ch));
  EXPECT_EQ(text("lblGtot(0)"), "500.00 ");

  // A supplier without challans is told so and no frame opens.
  header("PURVAT", "Purchase VAT", "PURVAT", "MD/3");
  messages().clear();
  screen->FillList();
  EXPECT_TRUE(messages().saw("Challan does not exist for this Customer"));
}

}  // namespace
