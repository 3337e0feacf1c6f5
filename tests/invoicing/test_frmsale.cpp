// The sales invoice screen driven with the keyboard, offscreen, on a real company file.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "data/values.h"
#include "invoicefixture.h"
#include "invoicing/frmsale.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"

namespace {
class SaleScreen : public CompanyTest {
 public:  // the edition cases key through the fixture's helpers
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Ravi Traders", 100000, "Blue Dart", "State Bank");
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Product("P002", "Copper Wire", 40);
    fixture::Product("P003", "Brass Sheet", 250, 10);
    fixture::Series("S1", "INV0007");
    screen = new frmSale;
    screen->show();
    QApplication::setActiveWindow(screen);
  }
  void TearDown() override {
    if (screen) {
      screen->Dirty = false;
      delete screen.data();
    }
    CompanyTest::TearDown();
  }

  // Opens the screen again, after the company options or edition were changed.
  void reopen() {
    delete screen.data();
    screen = new frmSale;
    screen->show();
    QApplication::setActiveWindow(screen);
  }

  template <class T = QWidget>
  T* ctl(const QString& name) { return Ctl<T>(screen, name); }
  QString text(const QString& name) {
    if (auto* label = screen->findChild<QLabel*>(name)) return label->text();
    return ctl<QLineEdit>(name)->text();
  }
  void press(const QString& control, int key) { QTest::keyClick(ctl(control), Qt::Key(key)); }

  void pickParty(const QString& id, const QString& name) {
    screen->setLookupLabel("lblAcc", id, name);  // what the account lookup writes
    screen->HLP();
  }
  void chooseSalesAccount(const QString& id) {
    auto* combo = ctl<DataCombo>("dbcsales(0)");
    combo->setBoundText(id);
    emit combo->activated(combo->currentIndex());
  }
  // Picks the product, keys the figures into the focused boxes and presses Enter on "Add".
  void keyLine(const QString& id, const QString& name, const QString& qty, const QString& disc = {}) {
    screen->setLookupLabel("lblProd", id, name);  // what the product lookup writes
    screen->PRDHLP();
    Type(screen, "txtprd(0)", qty);
    if (!disc.isEmpty()) Type(screen, "txtprd(2)", disc);
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
  }
  void keyCharge(const QString& accid, int afterTax, int addLess, const QString& amount) {
    ctl<DataCombo>("DbCboOchrg(0)")->setBoundText(accid);
    ctl<QComboBox>("combo(1)")->setCurrentIndex(afterTax);
    ctl<QComboBox>("combo(0)")->setCurrentIndex(addLess);
    Type(screen, "txtSale(33)", amount);
    ctl("cmdochrg(0)")->setFocus();
    press("cmdochrg(0)", Qt::Key_Return);
  }
  // Two lines (500.00 and 450.00 after 10 % off), "Add" 10 after tax, 12.5 % tax, rounded.
  void keyInvoice() {
    pickParty("CUST01", "Ravi Traders");
    chooseSalesAccount("SAL001");
    keyLine("P001", "Steel Rod", "5");
    keyLine("P002", "Copper Wire", "12.5", "10");
    keyCharge("FRT001", 1, 0, "10");
    ctl<QCheckBox>("chkRound")->setChecked(true);
  }

  QPointer<frmSale> screen;
};
}  // namespace

// The whole road: an invoice keyed on the screen must store exactly these rows, and the
// screen must come back empty with the next number proposed.
TEST_F(SaleScreen, KeyedInvoiceWritesItsRows) {
  EXPECT_EQ(text("txtSale(0)"), "INV0007");
  keyInvoice();
  EXPECT_EQ(text("txtSale(5)"), "Blue Dart") << "transport comes from the party";
  EXPECT_EQ(text("lblGtot(0)"), "950.00 ");
  EXPECT_EQ(text("lblGtot(3)"), "950.00 ");
  EXPECT_EQ(text("txtSale(3)"), "118.75");
  EXPECT_EQ(text("lblGtot(5)"), "10.00 ");
  EXPECT_EQ(text("lblGtot(6)"), "1078.75 ");
  EXPECT_EQ(text("lblGtot(7)"), "1079.00 ");
  EXPECT_EQ(text("lblsale(2)"), "17.5");

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = Scalar("select vno from masvoucher where Vtype = 'SALE'").toLongLong();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(screen->SavedVno, vno);
  const Recordset sp = gDb->openrset("select * from salepur where vno = ?", {vno});
  EXPECT_EQ(sp.text("billno"), "INV0007");
  EXPECT_EQ(sp.text("Accid"), "CUST01");
  EXPECT_DOUBLE_EQ(sp.number("netsale"), 950);
  EXPECT_DOUBLE_EQ(sp.number("billamt"), 1079);
  EXPECT_EQ(sp.text("transport"), "Blue Dart");
  EXPECT_EQ(sp.text("particulars"), "Bill No. INV0007");
  EXPECT_EQ(sp.number("invtype"), 0);
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || prodid || ':' || qty || ':' || rate || ':' || disc, ',') "
                   "from (select * from invstk where vno = ? order by srno)", {vno}).toString(),
            "1:P001:5.0:100.0:0.0,2:P002:12.5:40.0:10.0");
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || Accid || ':' || Damount || ':' || Camount, ',') "
                   "from (select * from ldgr where vno = ? order by srno)", {vno}).toString(),
            "1:CUST01:1079.0:0.0,2:SAL001:0.0:950.0,3:VAT001:0.0:118.75,8:FRT001:0.0:10.0,9:RNDOFF:0.0:0.25");
  EXPECT_EQ(Scalar("select count(*) from salestax where vno = ?", {vno}).toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from purotchrg where vno = ?", {vno}).toInt(), 1);

  EXPECT_EQ(text("txtSale(0)"), "INV0008");
  EXPECT_EQ(text("lblGtot(6)"), "");
  EXPECT_EQ(text("lblAcc"), "");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
  EXPECT_EQ(ctl<QComboBox>("CmbInvType")->currentIndex(), -1);
  EXPECT_FALSE(screen->Dirty);
  EXPECT_EQ(gMode, "I");
  messages().clear();
  press("txtSale(0)", Qt::Key_Escape);  // nothing unsaved: no question
  EXPECT_TRUE(messages().texts().isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(screen);
}

// A save that rolls back must keep every entry, so the user can save again.
TEST_F(SaleScreen, FailedSaveKeepsTheScreen) {
  keyInvoice();
  messages().clear();
  BreakWrites("ldgr");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'SALE'").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from salepur").toInt(), 0);
  EXPECT_EQ(text("lblAcc"), "Ravi Traders");
  EXPECT_EQ(text("txtSale(0)"), "INV0007");
  EXPECT_EQ(text("lblGtot(7)"), "1079.00 ");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);

  gDb->exsql("drop trigger break_ldgr_insert");
  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(Scalar("select count(*) from ldgr l join masvoucher m on l.vno = m.vno where m.Vtype = 'SALE'").toInt(), 5);
}

// The line checks in their order, and the amount of a rate per 40 units.
TEST_F(SaleScreen, LineChecksAndRatePer) {
  messages().clear();
  ctl("cmdprd(0)")->setFocus();
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Select product first ");

  keyLine("P001", "Steel Rod", "0");
  EXPECT_EQ(messages().last(), " Enter Valid Quantity");
  keyLine("P003", "Brass Sheet", "11");
  EXPECT_EQ(messages().last(), " Stock is only 10");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
  gInvStk = true;  // the company allows invoicing below stock
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 1);

  // "Rate Per" 40: quantity 10 at 400 is 100.00, whichever figure was typed last.
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  ctl<QComboBox>("cmbRate")->setCurrentIndex(1);
  Type(screen, "txtprd(1)", "400");
  Type(screen, "txtprd(0)", "10");
  EXPECT_EQ(text("txtprd(3)"), "100.00");
}

// A charge entered twice for one account must replace the first; the standard charges are
// not added over a hand-entered one; a typed tax carries into the bill at once.
TEST_F(SaleScreen, ChargesAndTypedTax) {
  gDb->exsql("insert into OtherMaster (accid, amttype, atbt, percnt, typ) values ('FRT001', 'Add', 'After Tax', 2, 'SALE')");
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  keyLine("P001", "Steel Rod", "10");
  keyCharge("FRT001", 1, 0, "10");
  keyCharge("FRT001", 0, 1, "25");
  ASSERT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(2)"), "-25.00 ");
  EXPECT_EQ(text("lblGtot(3)"), "975.00 ");
  press("CmdOther", Qt::Key_Return);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);

  ctl("DbCboOchrg(0)")->setFocus();
  press("DbCboOchrg(0)", Qt::Key_Escape);  // Esc in the charges goes to the tax, not out
  ASSERT_TRUE(screen);
  EXPECT_EQ(QApplication::focusWidget(), ctl("txtSale(3)"));
  Type(screen, "txtSale(3)", "100");
  EXPECT_EQ(text("lblGtot(6)"), "1075.00 ");
  chooseSalesAccount("SAL002");  // a new account's rate replaces the typed tax
  EXPECT_EQ(text("txtSale(3)"), "39.00");
}

// The standard charges are worked out from net sales when the screen has none.
TEST_F(SaleScreen, StandardChargesFromNetSales) {
  gDb->exsql("insert into OtherMaster (accid, amttype, atbt, percnt, typ) values ('FRT001', 'Add', 'After Tax', 2.5, 'SALE')");
  chooseSalesAccount("SAL003");
  keyLine("P002", "Copper Wire", "3");
  ctl("CmdOther")->setFocus();
  press("CmdOther", Qt::Key_Return);
  ASSERT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(5)"), "3.00 ");
  EXPECT_EQ(text("lblGtot(6)"), "123.00 ");
}

// Leaving with unsaved typing must ask first; No keeps the screen.
TEST_F(SaleScreen, ExitAsksAfterTyping) {
  QTest::keyClicks(ctl("txtSale(0)"), "X");
  messages().answer(MsgAnswer::No);
  press("txtSale(0)", Qt::Key_Escape);
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->isVisible());
  messages().clear();
  messages().answer(MsgAnswer::Yes);
  press("txtSale(0)", Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(screen) << "closed and gone";
}

// "New" on a half-entered invoice empties the header but keeps lines, charges and totals.
TEST_F(SaleScreen, NewKeepsLinesAndTotals) {
  keyInvoice();
  press("txtSale(0)", Qt::Key_F2);
  EXPECT_EQ(text("txtSale(5)"), "");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);
  EXPECT_EQ(text("lblGtot(6)"), "1078.75 ");
}

// A filled three-line invoice at the screen's own size shows every line and its bill without
// scrolling (a picture of it is written when ORVESSA_SCREENSHOT_DIR asks for one).
TEST_F(SaleScreen, ThreeLineInvoiceShowsWhole) {
  keyInvoice();
  keyLine("P003", "Brass Sheet", "2");
  QApplication::processEvents();
  auto* grid = ctl<QTableWidget>("dbgrdsale");
  ASSERT_EQ(grid->rowCount(), 3);
  for (int row = 0; row < 3; ++row)
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(row, 1)))) << "line " << row + 1;
  QWidget* bill = ctl("lblGtot(6)");
  EXPECT_TRUE(bill->isVisible());
  EXPECT_TRUE(screen->rect().contains(QRect(bill->mapTo(screen, QPoint(0, 0)), bill->size())));
  EXPECT_EQ(text("lblGtot(6)"), "1641.25 ");
  if (const QString dir = qEnvironmentVariable("ORVESSA_SCREENSHOT_DIR"); !dir.isEmpty())
    screen->grab().save(dir + "/frmsale.png");
}

// Edition TAX taxes each line at its product's tax code: one sales line per code, then the tax.
TEST_F(SaleScreen, ItemWiseTaxByLineCodes) {
  gEdition = QStringLiteral("TAX");
  gDb->exsql("update Products set TaxCode = 'SAL001' where prodid = 'P001'");
  gDb->exsql("update Products set TaxCode = 'SAL002' where prodid = 'P002'");
  reopen();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  keyLine("P001", "Steel Rod", "5");
  keyLine("P002", "Copper Wire", "12.5", "10");
  EXPECT_EQ(text("txtSale(3)"), "80.50");  // 12.5 % of 500 + 4 % of 450
  EXPECT_EQ(text("lblGtot(7)"), "1030.00 ") << "round off is ticked in this edition; a half goes to even";
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = Scalar("select vno from masvoucher where Vtype = 'SALE'").toLongLong();
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || Accid || ':' || Damount || ':' || Camount, ',') "
                   "from (select * from ldgr where vno = ? order by srno)", {vno}).toString(),
            "1:CUST01:1030.0:0.0,2:SAL001:0.0:500.0,3:SAL002:0.0:450.0,4:VAT001:0.0:80.5,8:RNDOFF:0.5:0.0");
  EXPECT_EQ(Scalar("select group_concat(TaxCode, ',') from (select * from invstk where vno = ? order by srno)", {vno})
                .toString(),
            "SAL001,SAL002");
}

// A picked line is changed in place under its own number, or removed; new lines are numbered
// from 1 within this invoice, whatever another open screen of the workstation holds.
TEST_F(SaleScreen, PickedLineIsReplacedOrRemoved) {
  fixture::Line(99, 7, "P001", 1, 1, 0, 1);  // another open screen's line 7
  keyLine("P001", "Steel Rod", "5");
  keyLine("P002", "Copper Wire", "2");
  auto* grid = ctl<QTableWidget>("dbgrdsale");
  PickRow(grid, 0);
  EXPECT_EQ(text("lblProd"), "Steel Rod");
  EXPECT_EQ(text("txtprd(0)"), "5");
  Type(screen, "txtprd(0)", "6");
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || prodid || ':' || qty, ',') from "
                   "(select * from tempprod where trnno = ? order by srno)", {screen->ScreenTrnNo}).toString(),
            "1:P001:6.0,2:P002:2.0");
  EXPECT_EQ(text("lblGtot(0)"), "680.00 ");
  PickRow(grid, 1);
  press("cmdprd(1)", Qt::Key_Return);
  EXPECT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(0)"), "600.00 ");
}

// A picked line's figures go back into the boxes as stored: saved unchanged, a quantity of
// 12345.75 must not become 12345.8 (nor a rate or reels lose their last digits).
TEST_F(SaleScreen, PickedLineSavedUnchangedKeepsItsFigures) {
  gMultiUnit = true;
  gInvStk = true;  // no stock check on this quantity
  reopen();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  screen->PRDHLP();
  Type(screen, "txtReel", "3.123457");
  Type(screen, "txtprd(0)", "12345.75");
  Type(screen, "txtprd(1)", "1.234567");
  ctl("cmdprd(0)")->setFocus();
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(text("lblsale(2)"), "12345.75") << "the total quantity keeps every digit too";
  PickRow(ctl<QTableWidget>("dbgrdsale"), 0);
  EXPECT_EQ(text("txtprd(0)"), "12345.75");
  EXPECT_EQ(text("txtprd(1)"), "1.234567");
  EXPECT_EQ(text("txtReel"), "3.123457");
  press("cmdprd(0)", Qt::Key_Return);
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(Scalar("select qty || '|' || rate || '|' || qty_2 from invstk where vno = "
                   "(select vno from masvoucher where Vtype = 'SALE')").toString(),
            "12345.75|1.234567|3.123457");
}

// With several series the user chooses one; its number is used and advanced, not another's.
TEST_F(SaleScreen, ChosenSeriesIsAdvanced) {
  fixture::Series("S1", "INV0007");
  gDb->exsql("insert into series (sername, vchrno, ser_id, sertype) values ('Retail', 'R0042', 'S2', 'SALE')");
  reopen();
  auto* series = ctl<DataCombo>("dbcoSale");
  ASSERT_TRUE(series->isVisibleTo(screen));
  series->setBoundText("S2");
  emit series->activated(series->currentIndex());
  EXPECT_EQ(text("txtSale(0)"), "R0042");
  EXPECT_EQ(screen->SeriesId, "S2");
  keyInvoice();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(Scalar("select billno from salepur").toString(), "R0042");
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S2'").toString(), "R0043");
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S1'").toString(), "INV0007");
}

// Reels (multiple units) turn into the quantity by the product's weight.
TEST_F(SaleScreen, ReelsMakeTheQuantity) {
  gMultiUnit = true;
  gDb->exsql("update Products set Weight = 25 where prodid = 'P001'");
  reopen();
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  screen->PRDHLP();
  QTest::keyClicks(ctl("txtReel"), "2");
  EXPECT_EQ(text("txtprd(0)"), "50");
  EXPECT_EQ(text("txtprd(3)"), "5000.00");
}

// With packings on, a line needs a packing, and its rate is the packing's sale price.
TEST_F(SaleScreen, PackingGivesTheRate) {
  gPackOn = true;
  gDb->exsql("insert into packing (packid, packname) values ('PK1', 'Box of 10')");
  gDb->exsql("insert into ProdPack (prodid, packid, salepr) values ('P001', 'PK1', 950)");
  reopen();
  messages().clear();
  keyLine("P001", "Steel Rod", "2");
  EXPECT_EQ(messages().last(), "Select Packing first ");
  auto* pack = ctl<DataCombo>("DbcPack");
  pack->setBoundText("PK1");
  emit pack->activated(pack->currentIndex());
  EXPECT_EQ(text("txtprd(1)"), "950.00");
  Type(screen, "txtprd(0)", "2");
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(Scalar("select packid || ':' || catname || ':' || Total from tempprod where trnno = ?",
                   {screen->ScreenTrnNo}).toString(),
            "PK1:Box of 10:1900.0");
  EXPECT_FALSE(ctl<QTableWidget>("dbgrdsale")->isColumnHidden(2));
}

// The client editions' own boxes must reach their stored columns.
TEST_F(SaleScreen, EditionBoxesAreStored) {
  struct Case {
    const char* edition;
    bool optical;
    std::function<void(SaleScreen&)> key;  // after the party and before the line
    QString query;
    QString expected;
  } cases[] = {
      {"YQ", false,
       [](SaleScreen& t) {
         Type(t.screen, "txtSale(8)", "Surat");
         Type(t.screen, "txtSale(10)", "Agra");
         Type(t.screen, "txtSale(11)", "YQ/9");
       },
       "select Sfrom || '/' || Sto || '/' || InvoiceNo from salepur", "Surat/Agra/YQ/9"},
      {"BRISEL", false,
       [](SaleScreen& t) {
         t.ctl("cmdCustDetail")->setFocus();
         t.press("cmdCustDetail", Qt::Key_Return);
         EXPECT_TRUE(t.ctl("Frame4")->isVisible());
         QTest::keyClicks(QApplication::focusWidget(), "Site Office");
         Type(t.screen, "txtSale(13)", "Pune");
       },
       "select CName || '/' || Destination from salepur", "Site Office/Pune"},
      {"SILVET", false, [](SaleScreen& t) { Type(t.screen, "txtSale(17)", "3"); }, "select Cases from salepur", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    gEdition = QString::fromLatin1(c.edition);
    gDb->exsql("delete from salepur");
    gDb->exsql("delete from masvoucher where Vtype = 'SALE'");
    gDb->exsql("update series set vchrno = 'INV0007'");
    reopen();
    pickParty("CUST01", "Ravi Traders");
    chooseSalesAccount("SAL001");
    c.key(*this);
    keyLine("P001", "Steel Rod", "1");
    messages().clear();
    press("txtSale(0)", Qt::Key_F5);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
    EXPECT_EQ(Scalar(c.query).toString(), c.expected);
  }
}

// Line fields of the editions and trades: model and serial (QAV), unit and SM quantity
// pricing (TRELBA), box number and one line per product (optical trade).
TEST_F(SaleScreen, EditionLineFields) {
  gEdition = "QAV";
  reopen();
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  screen->PRDHLP();
  Type(screen, "Txtmodel", "M-7");
  Type(screen, "Txtserial", "SN9");
  Type(screen, "txtprd(0)", "1");
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(Scalar("select Narr1 || '/' || Narr3 from tempprod where trnno = ?", {screen->ScreenTrnNo}).toString(), "M-7/SN9");

  gEdition = "TRELBA";
  reopen();
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  screen->PRDHLP();
  Type(screen, "txtprd(0)", "2");
  Type(screen, "txtQtySM", "3.5");
  EXPECT_EQ(text("txtprd(3)"), "350.00") << "priced by the SM quantity";

  gEdition = "STD";
  gOptical = true;
  reopen();
  EXPECT_FALSE(ctl<QTableWidget>("dbgrdsale")->isColumnHidden(7));
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  screen->PRDHLP();
  Type(screen, "txtprd(0)", "1");
  Type(screen, "txtprd(6)", "B7");
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(Scalar("select Narr2 from tempprod where trnno = ?", {screen->ScreenTrnNo}).toString(), "B7");
  messages().clear();
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  screen->PRDHLP();
  EXPECT_EQ(messages().last(), "Same Product Cannot be selected");
}

// The edition defaults of a picked product apply whether packings are kept or not: BRISEL's
// discount on the product's make, TRELBA's unit, PEVO's part number as the description.
TEST_F(SaleScreen, EditionDefaultsOfAPickedProduct) {
  gDb->exsql("update Products set prodmake = 'MK1', UM = 'Nos', partno = 'PN-77' where prodid = 'P001'");
  gDb->exsql("insert into dismst (accid, prodid, discount) values ('CUST01', 'MK1', 7.5)");
  const struct {
    const char* edition;
    const char* box;
    const char* expected;
  } cases[] = {{"BRISEL", "txtprd(2)", "7.5"}, {"TRELBA", "txtum", "Nos"}, {"PEVO", "txtprd(4)", "PN-77"}};
  for (const auto& c : cases)
    for (const bool packings : {false, true}) {
      SCOPED_TRACE(std::string(c.edition) + (packings ? " with packings" : ""));
      gEdition = QLatin1String(c.edition);
      gPackOn = packings;
      reopen();
      pickParty("CUST01", "Ravi Traders");
      screen->setLookupLabel("lblProd", "P001", "Steel Rod");
      screen->PRDHLP();
      EXPECT_EQ(text(c.box), c.expected);
    }
}

// BRISEL documents go through two bankers: a banker's name too long for the first box goes
// on in "Doc Through 2", and a party with a short name leaves that box empty.
TEST_F(SaleScreen, BriselBankerNameFillsBothBoxes) {
  gEdition = "BRISEL";
  const QString first40 = QStringLiteral("Punjab National Bank, Civil Lines Branch");
  ASSERT_EQ(first40.size(), 40);
  gDb->exsql("update accmst set BnkNm = ? where accid = 'CUST01'", {first40 + QStringLiteral(" (Ludhiana)")});
  fixture::Party("CUST02", "Sunil & Co", 100000, {}, "State Bank");
  reopen();
  pickParty("CUST01", "Ravi Traders");
  EXPECT_EQ(text("txtSale(6)"), first40);
  EXPECT_EQ(text("txtSale(12)"), " (Ludhiana)");
  pickParty("CUST02", "Sunil & Co");
  EXPECT_EQ(text("txtSale(6)"), "State Bank");
  EXPECT_EQ(text("txtSale(12)"), "");
  EXPECT_EQ(ctl<QLineEdit>("txtSale(12)")->maxLength(), 32767) << "the second box takes the rest whole";
  EXPECT_EQ(ctl<QLineEdit>("txtSale(13)")->maxLength(), 50);
}

// The company's default charges start a new invoice only: "Calculate Other Charges" is off
// for an invoice opened for modification and on again after "New".
TEST_F(SaleScreen, DefaultChargesOnlyInNewMode) {
  EXPECT_TRUE(ctl("CmdOther")->isEnabled());
  keyInvoice();
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = Scalar("select vno from masvoucher where Vtype = 'SALE'").toLongLong();
  ASSERT_NE(vno, 0);
  EXPECT_TRUE(ctl("CmdOther")->isEnabled()) << "a new invoice after the save";
  gMode = "M";
  gSelVno = vno;
  reopen();
  EXPECT_FALSE(ctl("CmdOther")->isEnabled());
  screen->onToolbar("Insert");
  EXPECT_TRUE(ctl("CmdOther")->isEnabled());
}

// BRISEL takes the party's discount and refuses a product twice.
TEST_F(SaleScreen, BriselDiscountAndDuplicates) {
  gEdition = "BRISEL";
  gDb->exsql("update accmst set Rint = 5 where accid = 'CUST01'");
  reopen();
  EXPECT_EQ(text("lblChallenno"), "Bndls/Wight");
  pickParty("CUST01", "Ravi Traders");
  keyLine("P001", "Steel Rod", "1");
  EXPECT_EQ(Scalar("select disc from tempprod where trnno = ?", {screen->ScreenTrnNo}).toDouble(), 5);
  messages().clear();
  keyLine("P001", "Steel Rod", "2");
  EXPECT_EQ(messages().last(), "Duplicate Product Entry Not Allowed");
}

// The profile buttons need a party (and a product); they open the profiles for them.
TEST_F(SaleScreen, ProfilesOfPartyAndProduct) {
  messages().clear();
  press("Command1", Qt::Key_Space);
  EXPECT_EQ(messages().last(), "Please select party...");
  press("Command2", Qt::Key_Space);
  EXPECT_EQ(messages().last(), "Please select Product...");
  Screens().clearRequests();
  pickParty("CUST01", "Ravi Traders");
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  press("Command1", Qt::Key_Space);
  press("Command2", Qt::Key_Space);
  ASSERT_EQ(Screens().requests().size(), 2u);
  EXPECT_EQ(Screens().requests()[0].name, "frmprofile");
  EXPECT_EQ(Screens().requests()[0].members.value("PartyCode").toString(), "CUST01");
  EXPECT_EQ(Screens().requests()[1].name, "frmProductprofile");
  EXPECT_EQ(Screens().requests()[1].members.value("ProductCode").toString(), "P001");
}
