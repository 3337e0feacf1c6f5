// The optical details dialog (lens-pair quantities of a voucher line), their save and
// reopening, and the packing print.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QCheckBox>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "invoicefixture.h"
#include "voucherkit/frmoptical.h"
#include "invoicing/frmsale.h"
#include "invoicing/core/invoicesave.h"
#include "voucherkit/packingprint.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "testenv.h"
#include "../masters/screentest.h"

namespace {

// Optical fixture: each test gets a company with gOptical set, the optical screens registered, and
// a minimal frmSale screen that has only the txtprd(0) box the dialog writes its total back to.
class Optical : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    // gOptical is set before the screens are registered, and TearDown clears it so the optical
    // mode does not carry into other tests.
    gOptical = true;
    // Reset drops screens left by earlier tests, so the "frmSale" added below replaces any other
    // registration of that name.
    Screens().reset();
    registerOpticalScreens();
    // The sales invoice as the dialog sees it: a screen with a quantity box.
    Screens().add("frmSale", [](const QVariantMap&) -> QWidget* {
      auto* screen = new QWidget;
      // The widget is freed when it is closed, so the registry reset in TearDown does not leave it
      // behind.
      screen->setAttribute(Qt::WA_DeleteOnClose);
      (new QLineEdit(screen))->setObjectName("txtprd(0)");
      return screen;
    });
    // The sale screen is shown before any dialog opens, so the dialog's Back finds a txtprd(0) box
    // to write into; CallerQty reads that same box.
    sale = Screens().show("frmSale");

    // Group names are the texts the grid shows in column 0 and category names those in column 1,
    // e.g. pair S1/C1 shows "-1.00" and "-0.50".
    for (auto [id, name] : {std::pair{"S1", "-1.00"}, {"S2", "-2.00"}, {"S3", "-3.00"}, {"S4", "-4.00"}})
      gDb->exsql("insert into ProductGroup (GroupId, GroupName) values (?, ?)", {id, name});
    for (auto [id, name] : {std::pair{"C1", "-0.50"}, {"C2", "-0.75"}})
      gDb->exsql("insert into ProductCategory (CatId, CategoryName) values (?, ?)", {id, name});
    fixture::Product("L001", "Lens Crizal", 500);
    // L002 gets no pairs, so it is the product without lens pairs in the second and fourth tests.
    fixture::Product("L002", "Lens Cleaner", 50);
    fixture::Product("L003", "Lens Bifocal", 800);
    Pairs("L001", {{"S1", "C1"}, {"S1", "C2"}, {"S2", "C1"}, {"S2", "C2"}});
    // L003 has seven pairs, one more than the six a packing row holds, so its pairs spill into a
    // second row.
    Pairs("L003", {{"S1", "C1"}, {"S1", "C2"}, {"S2", "C1"}, {"S2", "C2"}, {"S3", "C1"}, {"S3", "C2"}, {"S4", "C1"}});
    // 'Pcs' is what each packing line carries in chno.
    gDb->exsql("update Products set UM = 'Pcs'");
    fixture::Party("CUST01", "Vision Opticians");
    // Adr2 and Adr3 reach the packing lines as stateid and areaid.
    gDb->exsql("update accmst set Adr2 = 'MG Road', Adr3 = 'Pune' where accid = 'CUST01'");
    // OPT0001 is the bill number the packing rows and the printed PDF are checked for.
    fixture::Series("S1", "OPT0001");
  }
  void TearDown() override {
    Screens().reset();
    gOptical = false;
    CompanyTest::TearDown();
  }

  // Each proddets row links the product to one group and one category; the grid lists them in this
  // insertion order, as the first test checks.
  void Pairs(const QString& product, std::initializer_list<std::pair<const char*, const char*>> pairs) {
    for (auto [s, c] : pairs)
      gDb->exsql("insert into proddets (prodid, prodidS, prodidC) values (?, ?, ?)", {product, s, c});
  }

  // The dialog is shown as the sale screen would show it, with frm "SALE"; it returns null after a
  // failed expectation so callers can ASSERT on the result.
  frmoptical* Open(const QString& product, long long trnno) {
    auto* dialog = qobject_cast<frmoptical*>(
        Screens().show("frmoptical", {{"Product", product}, {"Transaction", trnno}, {"frm", "SALE"}}));
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    QApplication::processEvents();
    // The window must be active before keys are sent, because TypeQty finds the cell editor
    // through QApplication::focusWidget.
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    return dialog;
  }
  // A null return means no child has the object name "dbgridspr".
  static QTableWidget* Grid(frmoptical* dialog) { return dialog->findChild<QTableWidget*>("dbgridspr"); }
  static QStringList Column(QTableWidget* grid, int column) {
    QStringList texts;
    // Requires an item in every row of the column; the grid's item() returns null for a cell that
    // has none.
    for (int r = 0; r < grid->rowCount(); ++r) texts << grid->item(r, column)->text();
    return texts;
  }
  // Types a quantity over a pair's cell as a user would (F2, the figure, Enter).
  static void TypeQty(QTableWidget* grid, int row, const QString& qty) {
    // Column 2 is the Qty column; columns 0 and 1 hold the pair's names.
    grid->setCurrentCell(row, 2);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << "F2 did not open the cell";
    // selectAll makes the typed figure replace the old one; with an empty qty, Delete clears the
    // selection so the cell ends blank.
    editor->selectAll();
    if (qty.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, qty);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the grid takes the figure once the key is handled
  }
  QString CallerQty() const { return sale->findChild<QLineEdit*>("txtprd(0)")->text(); }
  // Rows are read for this machine and transaction in insertion order, and SQL null is spelled
  // "null" so an untouched pair can be told apart from a typed one.
  QStringList StoredQty(long long trnno) const {
    const Recordset rs = gDb->openrset("select ifnull(qty, 'null') as q from tempoptical where trnno = ? "
                                       "and partname = ? order by rowid", {trnno, gMachine});
    QStringList q;
    for (int r = 0; r < rs.recordCount(); ++r) q << rs.at(r, "q").toString();
    return q;
  }

  // Writes one line per entry at rate 100, so the amount is qty x 100 and {{"L001", 5}} gives net
  // 500, then saves the invoice; the tests then find tempoptical's pairs for trnno in ProdOptical.
  long long SaveWithLines(long long trnno, std::initializer_list<std::pair<const char*, double>> lines) {
    int srno = 0;
    double net = 0;
    for (auto [product, qty] : lines) {
      fixture::Line(trnno, ++srno, product, qty, 100, 0, qty * 100);
      net += qty * 100;
    }
    InvoiceDocument doc;
    doc.trnno = trnno;
    doc.party = "CUST01";
    doc.partyName = "Vision Opticians";
    doc.creditLimit = 100000;
    doc.salesAccount = "SAL003";
    doc.billNo = "OPT0001";
    doc.seriesId = "S1";
    // All the dates fall on one day, so the packing rows carry 2024-03-15 and the PDF shows
    // 15/03/2024.
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.totals = ComputeInvoiceTotals(net, {0, 0}, 0, false);
    const long long vno = SaveInvoice(doc);
    // A zero vno means the save failed; EXPECT lets the test go on, and its queries on that vno
    // then find nothing.
    EXPECT_NE(vno, 0);
    return vno;
  }

  // The fixture's frmSale screen, whose txtprd(0) CallerQty reads.
  QWidget* sale = nullptr;
};

}  // namespace

// The quantities typed per pair are the line's quantity: a lost cell, a pair listed twice
// or a wrong total puts the wrong count of lenses on the bill.
TEST_F(Optical, TypedPairQuantitiesBecomeTheLineQuantity) {
  frmoptical* dialog = Open("L001", 11);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Enter Details");
  QTableWidget* grid = Grid(dialog);
  ASSERT_NE(grid, nullptr);
  // Rows follow the proddets order: each group with each of its categories.
  EXPECT_EQ(Column(grid, 0), QStringList({"-1.00", "-1.00", "-2.00", "-2.00"}));
  EXPECT_EQ(Column(grid, 1), QStringList({"-0.50", "-0.75", "-0.50", "-0.75"}));
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Qty");

  TypeQty(grid, 0, "3");
  TypeQty(grid, 3, "12");
  // Each typed cell is stored in tempoptical as it is entered; rows 1 and 2 were never touched and
  // stay null.
  EXPECT_EQ(StoredQty(11), QStringList({"3", "null", "null", "12"}));
  EXPECT_EQ(grid->item(3, 2)->text(), "12");

  QPointer<frmoptical> closed = dialog;
  dialog->findChild<QPushButton*>("CmdBack")->click();
  // 3 + 12 = 15 reaches the caller's quantity box.
  EXPECT_EQ(CallerQty(), "15");
  // The deletion is posted, so only after DeferredDelete events are handled does the QPointer
  // become null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull()) << "Back unloads the dialog";

  // Opened again for the line: the same four pairs with what was typed, none twice.
  dialog = Open("L001", 11);
  // Reopening the same transaction reads the stored rows instead of adding the pairs again: four
  // rows, and untouched cells show empty.
  EXPECT_EQ(Column(Grid(dialog), 2), QStringList({"3", "", "", "12"}));
  TypeQty(Grid(dialog), 0, "");  // a cleared cell counts as nothing
  // Here back() gives the same result as the button: 0 + 12 = 12.
  dialog->back();
  EXPECT_EQ(CallerQty(), "12");
  // Still four rows, so no pair was added twice.
  EXPECT_EQ(StoredQty(11).size(), 4);
}

// A product without lens pairs opens an empty list and gives the line nothing.
TEST_F(Optical, ProductWithoutPairsGivesZero) {
  // Presetting 7 shows the dialog writes 0 rather than leaving the box as it was.
  sale->findChild<QLineEdit*>("txtprd(0)")->setText("7");
  frmoptical* dialog = Open("L002", 12);
  EXPECT_EQ(Grid(dialog)->rowCount(), 0);
  dialog->back();
  EXPECT_EQ(CallerQty(), "0");
}

// The save keeps only pairs with a quantity; reopening brings them back and lists again
// every other pair of the product, so a modified voucher can still take any pair.
TEST_F(Optical, SavedPairsComeBackWithEveryOtherPair) {
  // Adds every pair of L001 for trnno 21 with a null qty; the updates then set 3, 0 and 2.
  AddMissingPairs("L001", 21);
  gDb->exsql("update tempoptical set qty = 3 where trnno = 21 and sprid = 'S1' and cylid = 'C1'");
  // A qty of 0 is not kept by the save any more than null is, so only S1C1 and S2C2 reach
  // ProdOptical.
  gDb->exsql("update tempoptical set qty = 0 where trnno = 21 and sprid = 'S1' and cylid = 'C2'");
  gDb->exsql("update tempoptical set qty = 2 where trnno = 21 and sprid = 'S2' and cylid = 'C2'");
  const long long vno = SaveWithLines(21, {{"L001", 5}});
  const Recordset saved = gDb->openrset("select srno, prodid, sprid, cylid, qty from ProdOptical where Vno = ? "
                                        "order by sprid, cylid", {vno});
  ASSERT_EQ(saved.recordCount(), 2);
  EXPECT_EQ(saved.at(0, "sprid").toString() + saved.at(0, "cylid").toString(), "S1C1");
  EXPECT_EQ(saved.at(1, "sprid").toString() + saved.at(1, "cylid").toString(), "S2C2");
  // srno 1 ties the pairs to the voucher's first line.
  EXPECT_EQ(saved.at(0, "srno").toInt(), 1);
  EXPECT_EQ(saved.at(1, "qty").toDouble(), 2);

  // Reopened for change: the saved pairs come back into the screen's rows.
  gDb->exsql("insert into tempoptical (prodid, SprName, Cylname, qty, sprid, cylid, partname, trnno) "
             "select o.prodid, g.GroupName, c.CategoryName, o.qty, o.SprId, o.Cylid, ?, 22 from ProdOptical o "
             "left join ProductGroup g on o.SprId = g.GroupId left join ProductCategory c on o.Cylid = c.CatId "
             "where o.Vno = ? order by o.rowid", {gMachine, vno});
  // The rows copied for 22 hold only the two sold pairs; the dialog lists them first and the
  // product's other two pairs after them with blank quantities.
  frmoptical* dialog = Open("L001", 22);
  QTableWidget* grid = Grid(dialog);
  ASSERT_EQ(grid->rowCount(), 4) << "the two pairs not sold come back too";
  QStringList shown;
  for (int r = 0; r < 4; ++r)
    shown << grid->item(r, 0)->text() + "/" + grid->item(r, 1)->text() + "=" + grid->item(r, 2)->text();
  EXPECT_EQ(shown, QStringList({"-1.00/-0.50=3", "-2.00/-0.75=2", "-1.00/-0.75=", "-2.00/-0.50="}));
  dialog->back();
  // 3 + 2 = 5.
  EXPECT_EQ(CallerQty(), "5");

  // Only trnno 22's rows are removed; trnno 21's four stay.
  ClearOpticalRows(22);
  EXPECT_TRUE(StoredQty(22).isEmpty());
  EXPECT_EQ(StoredQty(21).size(), 4) << "another screen's rows stay";
}

// Each printed line lists its own pairs, six to a row: a pair on the wrong product or a
// seventh pair lost misdirects the packing.
TEST_F(Optical, PackingPrintListsEachLineWithItsPairs) {
  AddMissingPairs("L001", 31);
  AddMissingPairs("L003", 31);
  // All seven L003 pairs get 1, and L001 gets 4 on S2C1 alone, so its other pairs stay null.
  gDb->exsql("update tempoptical set qty = 1 where trnno = 31 and prodid = 'L003'");
  gDb->exsql("update tempoptical set qty = 4 where trnno = 31 and prodid = 'L001' and sprid = 'S2' and cylid = 'C1'");
  // The line order is L003, L001, L002, and the packing lines follow it.
  const long long vno = SaveWithLines(31, {{"L003", 7}, {"L001", 4}, {"L002", 2}});

  FillPackingRows(vno);
  // day5 = 1 marks a row for an invoice line; day5 = 0 marks a row of up to six pairs in fld1 to
  // fld6, with their quantities in qt1 to qt6.
  const Recordset lines = gDb->openrset("select accid, billno, billdate, day1, acname, chno, statename, areaname, "
                                        "stateid, areaid from temprc where partname = ? and day5 = 1 order by rowid",
                                        {gMachine});
  ASSERT_EQ(lines.recordCount(), 3);
  EXPECT_EQ(lines.at(0, "accid").toString(), "L003");
  EXPECT_EQ(lines.at(0, "billno").toString(), "OPT0001");
  EXPECT_EQ(lines.at(0, "billdate").toString(), "2024-03-15");
  // day1 carries the line's quantity, acname the product name and statename the party's name.
  EXPECT_EQ(lines.at(0, "day1").toDouble(), 7);
  EXPECT_EQ(lines.at(0, "acname").toString(), "Lens Bifocal");
  EXPECT_EQ(lines.at(0, "chno").toString(), "Pcs");
  EXPECT_EQ(lines.at(0, "statename").toString(), "Vision Opticians");
  EXPECT_EQ(lines.at(0, "areaname").toString() + "|" + lines.at(0, "stateid").toString() + "|" +
                lines.at(0, "areaid").toString(),
            "Main Road|MG Road|Pune");

  const Recordset pairs = gDb->openrset("select accid, fld1, fld2, fld6, qt1, qt2, qt6 from temprc "
                                        "where partname = ? and day5 = 0 order by rowid", {gMachine});
  // L001's single pair with a quantity makes one row; L003's seven make a row of six and then a
  // row of one.
  ASSERT_EQ(pairs.recordCount(), 3) << "L001 one row, L003 two, L002 none";
  EXPECT_EQ(pairs.at(0, "accid").toString(), "L001");
  // A pair's text is the group name, two spaces, then the category name; an unused slot holds one
  // space and a qty of 0.
  EXPECT_EQ(pairs.at(0, "fld1").toString(), "-2.00  -0.50");
  EXPECT_EQ(pairs.at(0, "qt1").toDouble(), 4);
  EXPECT_EQ(pairs.at(0, "fld2").toString(), " ");
  EXPECT_EQ(pairs.at(1, "accid").toString(), "L003");
  // The sixth slot of L003's first row holds S3/C2; the seventh pair, S4/C1, opens the next row.
  EXPECT_EQ(pairs.at(1, "fld6").toString(), "-3.00  -0.75");
  EXPECT_EQ(pairs.at(1, "qt6").toDouble(), 1);
  EXPECT_EQ(pairs.at(2, "fld1").toString(), "-4.00  -0.50");
  EXPECT_EQ(pairs.at(2, "fld2").toString(), " ");
  EXPECT_EQ(pairs.at(2, "qt2").toDouble(), 0);

  // Printed: each line followed by its own pairs.
  gCoName = {"Clear View Optics"};
  gCoAddr = {"5 Lake Road"};
  gCoAddr1 = {"Camp"};
  gCoAddr2 = {"Pune"};
  gCoIdx = 0;
  const QString out = testenv::home() + "/printed";
  QDir(out).removeRecursively();
  // Templates are read from the source tree and output goes to out; the output directory is unset
  // right after printing so other tests are unaffected.
  qputenv("ORVESSA_REPORTS", qgetenv("ORVESSA_SOURCE_DIR") + "/reports");
  qputenv("ORVESSA_REPORT_DIR", out.toUtf8());
  const bool printed = PrintPacking(vno);
  qunsetenv("ORVESSA_REPORT_DIR");
  ASSERT_TRUE(printed) << messages().last().toStdString();
  // simplified() collapses whitespace, so a pair's two spaces match as one in the checks below.
  const QString text = testenv::pdfText(out + "/Optical_Rep.pdf").simplified();
  for (const char* expected : {"Clear View Optics", "5 Lake Road Camp Pune", "PACKING DETAILS", "Vision Opticians",
                               "OPT0001", "15/03/2024"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  // Bifocal, Crizal and Cleaner must appear in line order; the text between two names then holds
  // only the first one's pairs.
  const qsizetype bifocal = text.indexOf("Lens Bifocal"), crizal = text.indexOf("Lens Crizal"),
                  cleaner = text.indexOf("Lens Cleaner");
  ASSERT_TRUE(bifocal >= 0 && crizal > bifocal && cleaner > crizal) << text.toStdString();
  EXPECT_TRUE(text.mid(bifocal, crizal - bifocal).contains("-4.00 -0.50 1")) << text.toStdString();
  EXPECT_TRUE(text.mid(crizal, cleaner - crizal).contains("-2.00 -0.50 4")) << text.toStdString();
  EXPECT_FALSE(text.mid(crizal, cleaner - crizal).contains("-3.00")) << "another product's pairs";
  EXPECT_FALSE(text.mid(cleaner).contains("-0.50")) << "a product without pairs lists none";
}

// The sales invoice's line takes the pairs' total from the dialog, and its save keeps the
// pairs that carry a quantity with the voucher.
TEST_F(Optical, SalesInvoiceLineTakesThePairsSavesAndPrintsThePacking) {
  // The fixture's minimal frmSale gives way to the registered sale screen, with gMode set before
  // it is shown.
  Screens().reset();
  gMode = "I";
  registerOpticalScreens();
  registerSaleScreen();
  auto* screen = qobject_cast<frmSale*>(Screens().show("frmSale"));
  ASSERT_NE(screen, nullptr);
  screen->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  screen->setLookupLabel("lblAcc", "CUST01", "Vision Opticians");
  screen->HLP();
  auto* salesAccount = screen->findChild<DataCombo*>("dbcsales(0)");
  salesAccount->setBoundText("SAL003");
  emit salesAccount->activated(salesAccount->currentIndex());
  screen->setLookupLabel("lblProd", "L001", "Lens Crizal");
  screen->PRDHLP();
  QApplication::processEvents();  // the focus moves on from the product

  // cmdetail opens the dialog for the current line, with the invoice's ScreenTrnNo as its
  // Transaction.
  screen->findChild<QPushButton*>("cmdetail")->click();
  auto* dialog = qobject_cast<frmoptical*>(Screens().instance("frmoptical"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Transaction, screen->ScreenTrnNo);
  QApplication::processEvents();  // the invoice's own activation settles first
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  TypeQty(Grid(dialog), 0, "2");
  // Rows 0 and 2 are S1/C1 and S2/C1, the pairs expected in ProdOptical below.
  TypeQty(Grid(dialog), 2, "3");
  dialog->findChild<QPushButton*>("CmdBack")->click();
  EXPECT_EQ(screen->findChild<QLineEdit*>("txtprd(0)")->text(), "5");
  // 2 + 3 = 5 pairs at L001's rate of 500 gives 2500.00.
  EXPECT_EQ(screen->findChild<QLineEdit*>("txtprd(3)")->text(), "2500.00");

  screen->findChild<QPushButton*>("cmdprd(0)")->click();
  // Print (save, then print) with the packing detail ticked prints the packing as well.
  screen->findChild<QCheckBox*>("PrnPacking")->setChecked(true);
  const QString out = testenv::home() + "/printed-sale-packing";
  QDir(out).removeRecursively();
  QDir().mkpath(out);
  qputenv("ORVESSA_REPORT_DIR", out.toUtf8());
  // Print saves first, and with PrnPacking ticked it also writes Optical_Rep.pdf to the output
  // directory.
  screen->onToolbar("Print");
  qunsetenv("ORVESSA_REPORT_DIR");
  ASSERT_NE(screen->SavedVno, 0) << messages().last().toStdString();
  EXPECT_TRUE(QFileInfo::exists(out + "/Optical_Rep.pdf")) << QDir(out).entryList().join(' ').toStdString();
  const Recordset saved = gDb->openrset("select sprid, cylid, qty, srno from ProdOptical where Vno = ? order by rowid",
                                        {screen->SavedVno});
  ASSERT_EQ(saved.recordCount(), 2);
  EXPECT_EQ(saved.at(0, "sprid").toString() + saved.at(0, "cylid").toString() + "=" + saved.at(0, "qty").toString(),
            "S1C1=2");
  EXPECT_EQ(saved.at(1, "sprid").toString() + saved.at(1, "cylid").toString() + "=" + saved.at(1, "qty").toString(),
            "S2C1=3");
  // The stock row carries the pairs' total as its quantity.
  EXPECT_EQ(Scalar("select qty from invstk where vno = ?", {screen->SavedVno}).toDouble(), 5);
  // Dirty is cleared after the save so the screen is not left marked as having unsaved changes.
  screen->Dirty = false;
}
