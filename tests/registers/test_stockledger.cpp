// The stock ledger on a small company: the opening, movement and closing rows at the period's
// bounds, same-date order, the branch, unit, excise and packing choices, stepping through the
// products, the lens powers of the optical trade, and both prints read back from their PDFs.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "registers/core/stockledger.h"
#include "registers/frmstkldgr.h"
#include "stocktest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

class StockLedger : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    Account("#C1", "Anand Traders", "BA025");
    Account("#S1", "D'Souza Steel", "BL023");
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    Product("P1", "Bolt");
    Product("P2", "Clamp");
    Product("P3", "Anchor");
    // Bolt: two lines before the period (opening 7), both period bounds, a day after it.
    Move("PURC", "P-1", {2024, 3, 1}, {"P1", "R", 10, 5, 0, {}, 1}, "#S1", "B1");
    Move("SALE", "S-1", {2024, 3, 4}, {"P1", "I", 3, 9, 0, {}, 1}, "#C1", "B1");
    Move("SALE", "S-2", {2024, 3, 5}, {"P1", "I", 2, 9, 0, {}, 4}, "#C1", "B1");
    excisePurchase = Move("PURC", "P-2", {2024, 3, 5}, {"P1", "R", 5, 6, 0, {}, 8}, "#S1", "B1");
    gDb->exsql("insert into salepur (vno, ebill) values (?, 1)", {excisePurchase});
    Move("SALE", "S-3", {2024, 3, 10}, {"P1", "I", 1, 9, 0, {}, 2}, "#C1", "B2");
    Move("PURC", "P-3", {2024, 3, 15}, {"P1", "R", 4, 7, 0, {}, 16}, "#S1", "B1");
    Move("SALE", "S-4", {2024, 3, 16}, {"P1", "I", 7, 9}, "#C1", "B1");
    const long long gone = Move("PURC", "P-0", {2024, 3, 6}, {"P1", "R", 99, 1}, "#S1", "B1");
    gDb->exsql("delete from masvoucher where vno = ?", {gone});
    // Clamp: only issued, before the period. Anchor: nil before the period, one receipt in it.
    Move("SALE", "S-5", {2024, 3, 2}, {"P2", "I", 4, 9}, "#C1");
    Move("PURC", "P-4", {2024, 3, 1}, {"P3", "R", 2, 5}, "#S1");
    Move("SALE", "S-6", {2024, 3, 3}, {"P3", "I", 2, 9}, "#C1");
    Move("PURC", "P-5", {2024, 3, 12}, {"P3", "R", 6, 5}, "#S1");
  }

  frmStkLdgr* open() {
    auto* screen = new frmStkLdgr;
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  static void choose(frmStkLdgr* screen, const QString& prodid, const QString& name) {
    screen->setLookupLabel("lblProd", prodid, name);
    screen->PRDHLP();
  }
  // Each row as "date|doc|receipts|issue|balance|party".
  static QStringList Rows(const frmStkLdgr* screen) {
    QStringList rows;
    const ReportView& g = *screen->grid();
    if (!g.gridShown()) return rows;
    for (int r = 1; r <= g.dataRowCount(); ++r)
      rows << QStringList{g.TextMatrix(r, kLedgerDate),    g.TextMatrix(r, kLedgerDocNo),
                          g.TextMatrix(r, kLedgerReceipts), g.TextMatrix(r, kLedgerIssue),
                          g.TextMatrix(r, kLedgerBalance),  g.TextMatrix(r, kLedgerParty)}
                  .join('|');
    return rows;
  }
  static QString Balance(const frmStkLdgr* screen) { return screen->findChild<QLabel*>("lblBalance")->text(); }

  long long excisePurchase = 0;
};

// Guards the ledger of one product over 05/03 to 15/03: the opening of the lines before FROM
// (a deleted voucher's line left out), the lines dated FROM and TO included and the day after
// left out, receipts before issues on one date, the running balance, the totals, and the
// closing up to TO.
TEST_F(StockLedger, OpeningMovementsAndClosingAtTheBounds) {
  frmStkLdgr* screen = open();
  choose(screen, "P1", "Bolt");
  EXPECT_EQ(screen->windowTitle(), "Stock Ledger   05/03/2024 To 15/03/2024");
  EXPECT_EQ(Rows(screen), (QStringList{"05/03/2024|Op Bal|7.00|0.00|7.00| ", "05/03/2024|P-2|5.00|0.00|12.00|D'Souza Steel",
                                       "05/03/2024|S-2|0.00|2.00|10.00|Anand Traders",
                                       "10/03/2024|S-3|0.00|1.00|9.00|Anand Traders",
                                       "15/03/2024|P-3|4.00|0.00|13.00|D'Souza Steel"}));
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kLedgerReceipts), 16);
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kLedgerIssue), 3);
  EXPECT_EQ(Balance(screen), " Balance= 13.00");
  EXPECT_EQ(ReportTest::Headings(*screen->grid()),
            (QStringList{"Date", "Doc No", "Receipts", "Issue", "Balance", "Rates", "Party"}));
}

// Guards the opening row's three cases: stock before FROM below zero shows in Issue, nil
// stock gives no row, and a product without any line hides the grid with a nil closing.
TEST_F(StockLedger, OpeningRowByItsSign) {
  frmStkLdgr* screen = open();
  choose(screen, "P2", "Clamp");
  EXPECT_EQ(Rows(screen), (QStringList{"05/03/2024|Op Bal|0.00|4.00|-4.00| "}));
  EXPECT_EQ(Balance(screen), " Balance= -4.00");
  choose(screen, "P3", "Anchor");
  EXPECT_EQ(Rows(screen), (QStringList{"12/03/2024|P-5|6.00|0.00|6.00|D'Souza Steel"}));
  Product("P9", "Unmoved");
  choose(screen, "P9", "Unmoved");
  EXPECT_FALSE(screen->grid()->gridShown());
  EXPECT_EQ(Balance(screen), " Balance= 0.00");
}

// Guards the narrowing: the branch leaves out another branch's lines but not from the opening
// and closing; the second unit counts qty_2 throughout; the excise choices split the lines by
// their bill's mark, a stock slip or an unmarked bill counting as not excise.
TEST_F(StockLedger, BranchUnitAndExciseNarrowTheLedger) {
  gMultiUnit = true;
  gDb->exsql("update company set tExcApp = 1");
  frmStkLdgr* screen = open();
  choose(screen, "P1", "Bolt");
  gBrList = "B1;";
  gBrCond = "(masvoucher.brid = 'B1')";
  screen->ShowLedger();
  EXPECT_EQ(Rows(screen).size(), 4);
  EXPECT_FALSE(Rows(screen).join(';').contains("S-3"));
  EXPECT_EQ(Balance(screen), " Balance= 13.00");
  gBrList.clear();
  gBrCond.clear();

  auto* reel = screen->findChild<QRadioButton*>("optUnit(0)");
  ASSERT_TRUE(reel->isVisibleTo(screen));
  EXPECT_EQ(reel->text(), "Reel");
  reel->click();
  // The opening is nil in the second unit: no opening row.
  EXPECT_EQ(Rows(screen), (QStringList{"05/03/2024|P-2|8.00|0.00|8.00|D'Souza Steel",
                                       "05/03/2024|S-2|0.00|4.00|4.00|Anand Traders",
                                       "10/03/2024|S-3|0.00|2.00|2.00|Anand Traders",
                                       "15/03/2024|P-3|16.00|0.00|18.00|D'Souza Steel"}));
  EXPECT_EQ(Balance(screen), " Balance= 18.00");
  screen->findChild<QRadioButton*>("optUnit(1)")->click();

  auto* excise = screen->findChild<QComboBox*>("cmbExcise");
  ASSERT_TRUE(excise->isVisibleTo(screen));
  excise->setCurrentText("Exciseable");
  emit excise->activated(1);
  EXPECT_EQ(screen->windowTitle(), "(Modvat) Stock Ledger   05/03/2024 To 15/03/2024");
  EXPECT_EQ(Rows(screen), (QStringList{"05/03/2024|P-2|5.00|0.00|5.00|D'Souza Steel"}));
  EXPECT_EQ(Balance(screen), " Balance= 5.00");
  excise->setCurrentText("Non Exciseable");
  emit excise->activated(2);
  EXPECT_EQ(screen->windowTitle(), "(Non Modvat) Stock Ledger   05/03/2024 To 15/03/2024");
  EXPECT_EQ(Rows(screen).size(), 4);
  EXPECT_EQ(Balance(screen), " Balance= 8.00");
}

// Guards the packing box: the product's packings listed, one chosen narrows the ledger to it.
TEST_F(StockLedger, PackingNarrowsToItsLines) {
  gPackOn = true;
  gDb->exsql("insert into packing (packid, packname) values ('K1', 'Box'), ('K2', 'Carton')");
  gDb->exsql("insert into ProdPack (prodid, packid) values ('P3', 'K1'), ('P3', 'K2')");
  Move("PURC", "P-6", {2024, 3, 13}, {"P3", "R", 3, 5, 0, "K2"}, "#S1");
  frmStkLdgr* screen = open();
  auto* packing = screen->findChild<DataCombo*>("dbPacking");
  ASSERT_TRUE(packing->isVisibleTo(screen));
  EXPECT_EQ(packing->rowCount(), 2);
  EXPECT_EQ(Rows(screen).size(), 2);
  packing->setBoundText("K2");
  emit packing->activated(packing->currentIndex());
  EXPECT_EQ(Rows(screen), (QStringList{"13/03/2024|P-6|3.00|0.00|3.00|D'Souza Steel"}));
  EXPECT_EQ(Balance(screen), " Balance= 3.00");
}

// Guards stepping through the products in name order: the first at opening with Previous off,
// Next to the last with Next off, and the lookup's product taken in between.
TEST_F(StockLedger, PreviousAndNextStepInNameOrder) {
  frmStkLdgr* screen = open();
  auto* label = screen->findChild<QLabel*>("lblProd");
  EXPECT_EQ(label->text(), "Anchor");
  EXPECT_FALSE(screen->tool("PREVIOUS")->isEnabled());
  EXPECT_TRUE(screen->tool("NEXT")->isEnabled());
  screen->step(1);
  EXPECT_EQ(label->text(), "Bolt");
  EXPECT_EQ(screen->product(), "P1");
  EXPECT_TRUE(screen->tool("PREVIOUS")->isEnabled());
  screen->step(1);
  EXPECT_EQ(label->text(), "Clamp");
  EXPECT_FALSE(screen->tool("NEXT")->isEnabled());
  choose(screen, "P1", "Bolt");
  screen->step(-1);
  EXPECT_EQ(label->text(), "Anchor");
}

// Guards the optical trade's lens power: the product's powers listed, one chosen counts its own
// quantities under a caption naming it, and "All" goes back to the whole product.
TEST_F(StockLedger, LensPowerCountsItsOwnQuantities) {
  gOptical = true;
  gDb->exsql("insert into ProductGroup (GroupId, GroupName, Typ) values ('S1', '+1.00', 'Y'), ('S2', '+2.00', 'Y')");
  gDb->exsql("insert into ProductCategory (CatId, CategoryName, TYP) values ('C1', '-0.50', 'N')");
  Product("P4", "Lens");
  gDb->exsql("insert into proddets (prodid, prodidS, prodidC) values ('P4', 'S1', 'C1'), ('P4', 'S2', 'C1')");
  const long long in = Move("PURC", "P-7", {2024, 3, 6}, {"P4", "R", 10, 50}, "#S1");
  gDb->exsql("insert into ProdOptical (Vno, prodid, sprid, cylid, qty) values (?, 'P4', 'S1', 'C1', 6), "
             "(?, 'P4', 'S2', 'C1', 4)", {in, in});
  const long long out = Move("SALE", "S-7", {2024, 3, 7}, {"P4", "I", 3, 80}, "#C1");
  gDb->exsql("insert into ProdOptical (Vno, prodid, sprid, cylid, qty) values (?, 'P4', 'S1', 'C1', 3)", {out});
  frmStkLdgr* screen = open();
  choose(screen, "P4", "Lens");
  auto* lens = screen->findChild<QPushButton*>("cmdLens");
  ASSERT_TRUE(lens->isVisibleTo(screen));
  lens->click();
  auto* list = screen->findChild<QTableWidget*>("grdLens");
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->item(0, 0)->text(), "+1.00");
  emit list->cellDoubleClicked(0, 0);
  EXPECT_EQ(screen->windowTitle(), "Stock Ledger (+1.00   -0.50)  05/03/2024 To 15/03/2024");
  EXPECT_EQ(Rows(screen), (QStringList{"06/03/2024|P-7|6.00|0.00|6.00|D'Souza Steel", "07/03/2024|S-7|0.00|3.00|3.00|Anand Traders"}));
  EXPECT_EQ(Balance(screen), " Balance= 7.00");  // the product's whole closing
  screen->findChild<QPushButton*>("cmdAll")->click();
  EXPECT_EQ(Rows(screen), (QStringList{"06/03/2024|P-7|10.00|0.00|10.00|D'Souza Steel", "07/03/2024|S-7|0.00|3.00|7.00|Anand Traders"}));
}

// Guards the print of the ledger on show: its rows with the party's apostrophe, the product and
// the period; F3 prints it.
TEST_F(StockLedger, PrintsTheLedgerOnShow) {
  frmStkLdgr* screen = open();
  choose(screen, "P1", "Bolt");
  QTest::keyClick(screen, Qt::Key_F3);
  const QString text = Printed("StockLdgr");
  for (const char* expected : {"Anand & D'Souza Traders", "Stock Ledger", "Bolt", "05/03/2024 To 15/03/2024",
                               "05/03/2024 Op Bal 7.00 0.00 7.00", "05/03/2024 P-2 5.00 0.00 12.00 D'Souza Steel",
                               "15/03/2024 P-3 4.00 0.00 13.00", "Total 16.00 3.00"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("S-4"));
}

// Guards the print of every product: products with stock at TO or lines in the period, each
// with its opening when not nil and its lines, in name order; a product whose stock is nil and
// that did not move is left out, and one that only has an opening prints that row alone.
TEST_F(StockLedger, PrintAllCoversStockAndMovement) {
  Product("P5", "Dowel");  // nil before the period, no movement: left out
  Move("PURC", "P-8", {2024, 3, 1}, {"P5", "R", 1, 5}, "#S1");
  Move("SALE", "S-8", {2024, 3, 2}, {"P5", "I", 1, 9}, "#C1");
  Product("P6", "Eyelet");  // stock before the period only
  Move("PURC", "P-9", {2024, 3, 1}, {"P6", "R", 3, 5}, "#S1");
  frmStkLdgr* screen = open();
  screen->toolEntry("PRINT", "All")->trigger();
  const QString text = Printed("AllStockLdgr");
  for (const char* expected :
       {"Anchor 12/03/2024 P-5 6.00 0.00 D'Souza Steel Total 6.00 0.00 Closing: 6.00",
        "Bolt 05/03/2024 Op Bal 7.00 0.00 05/03/2024 P-2 5.00 0.00 D'Souza Steel 05/03/2024 S-2 0.00 2.00",
        "Closing: 13.00", "Clamp 05/03/2024 Op Bal 0.00 4.00 Total 0.00 4.00 Closing: -4.00",
        "Eyelet 05/03/2024 Op Bal 3.00 0.00 Total 3.00 0.00 Closing: 3.00"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("Dowel"));
  EXPECT_FALSE(text.contains("S-4"));
}

}  // namespace
