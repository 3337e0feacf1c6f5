// The MIRVEL sales voucher on the real screen: cut lines that make the line quantity, default
// charges, the save with its ledger lines and cut lines, the print with each product's
// details, reopening, the import of a partly invoiced order, the deletion that gives challan
// lines back, and the checks of a voucher being modified.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "../masters/screentest.h"
#include "data/values.h"
#include "export/core/cutmarka.h"
#include "export/frmproddesc.h"
#include "export/frmsalemirvel.h"
#include "export/mirvelprint.h"
#include "report/reportengine.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"

namespace {
class MirvelSale : public CompanyTest, public ScreenDriver<frmSaleMirvel> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gEdition = QStringLiteral("MIRVEL");
    Screens().reset();
    registerMirvelSaleScreens();
    fixture::Party("CUST01", "Ravi Traders", 100000, "Blue Dart", "State Bank");
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::Product("P001", "Cotton Cloth", 100);
    fixture::Product("P002", "Silk Cloth", 40);
    fixture::Series("S1", "MIR0001");
    gDb->exsql("insert into OtherMaster (accid, amttype, atbt, percnt, typ) values ('FRT001', 'Add', 'After Tax', 2, 'SALE')");
  }
  void TearDown() override {
    closeScreen();
    Screens().reset();
    gEdition = QStringLiteral("STD");
    CompanyTest::TearDown();
  }
  void open(const QString& mode = QStringLiteral("I"), long long vno = 0) {
    closeScreen();
    gMode = mode;
    gSelVno = vno;
    show(new frmSaleMirvel);
    QCoreApplication::processEvents();
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void pickParty(const QString& id, const QString& name) {
    screen->setLookupLabel(QStringLiteral("lblAcc"), id, name);
    screen->HLP();
  }
  void chooseSalesAccount(const QString& id) {
    auto* combo = ctl<DataCombo>(QStringLiteral("dbcsales(0)"));
    combo->setBoundText(id);
    emit combo->activated(combo->currentIndex());
  }
  void pickProduct(const QString& id, const QString& name) {
    screen->setLookupLabel(QStringLiteral("lblProd"), id, name);
    screen->PRDHLP();
  }
  // Opens the cut and marka dialog of the chosen product, keys `cuts` (cut, marka) and goes back.
  void keyCuts(const std::vector<std::pair<QString, QString>>& cuts) {
    click(ctl<QPushButton>(QStringLiteral("cmddetail")));
    QPointer<frmProdDesc> dialog = qobject_cast<frmProdDesc*>(Screens().instance(QStringLiteral("frmProdDesc")));
    ASSERT_TRUE(dialog);
    for (const auto& [cut, marka] : cuts) {
      Type(dialog, QStringLiteral("Txtrem"), cut);
      Type(dialog, QStringLiteral("Text1"), marka);
      click(Ctl<QPushButton>(dialog, QStringLiteral("cmdCmp(0)")));
    }
    click(Ctl<QPushButton>(dialog, QStringLiteral("Command1")));
    QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
  }
  void addLine() {
    ctl(QStringLiteral("cmdprd(0)"))->setFocus();
    QTest::keyClick(ctl(QStringLiteral("cmdprd(0)")), Qt::Key_Return);
  }
  // The printed text as its lines read.
  QString printed(const QString& name) {
    const QString path = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QLatin1Char('/') + name + QStringLiteral(".pdf");
    return QFile::exists(path) ? testenv::pdfText(path) : QString();
  }
  // A challan of CUST01 with lines (product, qty, rate).
  long long challan(const QString& number, const std::vector<std::tuple<QString, double, double>>& lines) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('CHALLAN', ?, '2024-03-01', 'CUST01', 'X')",
               {number});
    const long long vno = gDb->lastInsertId();
    int srno = 1;
    for (const auto& [prodid, qty, rate] : lines)
      gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, trndate) values (?, ?, ?, ?, ?, 'I', '2024-03-01')",
                 {vno, srno++, prodid, qty, rate});
    return vno;
  }
  QString ledger(long long vno) {
    return gDb->scalar("select group_concat(srno || ':' || Accid || ':' || ifnull(Damount, 0) || ':' || "
                       "ifnull(Camount, 0), ' ') from (select * from ldgr where vno = ? order by srno)",
                       {vno}).toString();
  }
};

// The cut lines a product gets make its quantity; the default charge is worked on the net;
// the save writes the cut lines and the ledger in posting order; the print carries each
// product's cuts and markas; the reopened voucher brings its cuts back and saves them once.
TEST_F(MirvelSale, CutsChargesLedgerAndPrint) {
  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL002");
  EXPECT_EQ(text("txtSale(0)"), "MIR0001");
  EXPECT_EQ(text("txtSale(5)"), "Blue Dart");
  pickProduct("P001", "Cotton Cloth");
  keyCuts({{"2.5", "A-1"}, {"3", "B-7"}});
  EXPECT_EQ(text("txtprd(0)"), "5.5");
  EXPECT_EQ(text("txtprd(3)"), "550.00");
  addLine();
  pickProduct("P002", "Silk Cloth");
  screen->Activated();  // a product without cuts follows them too: none, so no quantity
  EXPECT_EQ(text("txtprd(0)"), "0");
  Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("5"));
  addLine();
  ASSERT_EQ(ctl<QTableWidget>(QStringLiteral("dbgrdsale"))->rowCount(), 2);

  click(ctl<QPushButton>(QStringLiteral("CmdOther")));  // 2 % freight after tax on 750.00
  click(ctl<QPushButton>(QStringLiteral("CmdOther")));  // charges are there: nothing more
  EXPECT_EQ(fixture::Count("tempochrg"), 1);
  EXPECT_DOUBLE_EQ(screen->totals().netSales, 750);
  EXPECT_DOUBLE_EQ(screen->totals().tax, 30);
  EXPECT_DOUBLE_EQ(screen->totals().bill, 795);

  screen->onToolbar(QStringLiteral("Print"));
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(ledger(vno), "1:CUST01:795.0:0.0 2:SAL002:0.0:750.0 3:VAT001:0.0:30.0 8:FRT001:0.0:15.0");
  EXPECT_EQ(gDb->scalar("select group_concat(srno || ':' || prodid || ':' || Cut || ':' || Marka, ' ') from "
                        "(select * from ProdDesc where vno = ? order by srno)", {vno}).toString(),
            "1:P001:2.5:A-1 2:P001:3.0:B-7");
  EXPECT_EQ(CutDetails(vno, "P001"), "2.5      A-1\r3      B-7");
  const QString lines = printed("InvoiceMIRVEL");
  const QString invoice = lines.simplified();
  // Each cut prints on a line of its own under its product.
  EXPECT_TRUE(lines.contains(QRegularExpression("2\\.5\\s+A-1\\s*\\n\\s*3\\s+B-7"))) << lines.toStdString();
  for (const char* expected : {"TAX INVOICE", "Ravi Traders", "MIR0001", "Cotton Cloth", "A-1", "B-7", "550.00",
                               "200.00", "Freight @ 2%", "795.00"})
    EXPECT_TRUE(invoice.contains(QLatin1String(expected))) << expected << "\n" << invoice.toStdString();

  // Reopened: the cuts come back under the screen's rows, and the save stores them once.
  open(QStringLiteral("M"), vno);
  EXPECT_DOUBLE_EQ(screen->totals().bill, 795);
  EXPECT_EQ(gDb->scalar("select count(*) from TempProdDesc where Prodid = 'P001' and Trnno = ?",
                        {screen->ScreenTrnNo}).toInt(), 2);
  PickRow(ctl<QTableWidget>(QStringLiteral("dbgrdsale")), 0);
  screen->Activated();
  EXPECT_EQ(text("txtprd(0)"), "5.5");
  screen->onToolbar(QStringLiteral("Save"));
  const long long again = screen->SavedVno;
  ASSERT_NE(again, vno);
  EXPECT_EQ(fixture::Count("ProdDesc"), 2);
  EXPECT_EQ(ledger(again), "1:CUST01:795.0:0.0 2:SAL002:0.0:750.0 3:VAT001:0.0:30.0 8:FRT001:0.0:15.0");
}

// The dialog numbers a product's cuts after every cut of it on this workstation, moves a
// changed cut to the end, reads the cut's leading number and keeps a blank marka as one blank.
TEST_F(MirvelSale, CutDialogNumbersAndReadsItsBoxes) {
  SaveCutLine("P001", 99, "4", "other voucher");  // another open voucher of this workstation
  frmProdDesc dialog("P001", 7);
  EXPECT_EQ(dialog.windowTitle(), "Define Products");
  struct Case {
    const char* cut;
    const char* marka;
  };
  for (const Case c : {Case{"12.5", "M-1"}, Case{"abc", "M-2"}, Case{"3 m", "   "}}) {
    Type(&dialog, "Txtrem", c.cut);
    Type(&dialog, "Text1", c.marka);
    QTest::mouseClick(Ctl<QPushButton>(&dialog, "cmdCmp(0)"), Qt::LeftButton);
  }
  auto lines = [] {
    QStringList out;
    for (const CutLine& l : CutLines("P001", 7)) out << QString::number(l.srno) + ":" + NumberText(l.cut) + ":" + l.marka;
    return out;
  };
  EXPECT_EQ(lines(), QStringList({"2:12.5:M-1", "3:0:M-2", "4:3: "}));
  auto* grid = Ctl<QTableWidget>(&dialog, "DBGrdCmp");
  EXPECT_EQ(grid->item(0, 1)->text(), "12.500");
  EXPECT_DOUBLE_EQ(CutQuantity("P001", 7), 15.5);

  PickRow(grid, 0);
  EXPECT_EQ(Ctl<QLineEdit>(&dialog, "Txtrem")->text(), "12.5");
  Type(&dialog, "Txtrem", "10");
  QTest::mouseClick(Ctl<QPushButton>(&dialog, "cmdCmp(0)"), Qt::LeftButton);
  EXPECT_EQ(lines(), QStringList({"3:0:M-2", "4:3: ", "5:10:M-1"}));
  PickRow(grid, 0);
  QTest::mouseClick(Ctl<QPushButton>(&dialog, "cmdCmp(1)"), Qt::LeftButton);
  EXPECT_EQ(lines(), QStringList({"4:3: ", "5:10:M-1"}));
}

// An order line of 10 of which 4 are invoiced imports its pending 6, and an order listed
// twice (two pending products) brings each of its lines once.
TEST_F(MirvelSale, OrderImportsItsPendingQuantityOnce) {
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('ORDER', 'ORD1', '2024-03-05', 'CUST01', 'X')");
  const long long ord = gDb->lastInsertId();
  gDb->exsql("insert into Orders (Vno, Accid, TrnDate, billno) values (?, 'CUST01', '2024-03-05', 'ORD1')", {ord});
  gDb->exsql("insert into Order_Detail (Vno, srno, prodid, Qty, Rate) values (?, 1, 'P001', 10, 90), (?, 2, 'P002', 5, 40)",
             {ord, ord});
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('SALE', 'OLD1', '2024-03-06', 'CUST01', 'X')");
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, VnoOrd, trndate) values (?, 1, 'P001', 4, 90, 'I', ?, '2024-03-06')",
             {gDb->lastInsertId(), ord});

  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL002");
  ctl<QCheckBox>(QStringLiteral("ChkOrd"))->setChecked(true);
  auto* list = ctl<QTreeWidget>(QStringLiteral("listview"));
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->text(4), "6");
  click(ctl<QPushButton>(QStringLiteral("CmdSelectAll")));
  click(ctl<QPushButton>(QStringLiteral("CmdOK")));
  EXPECT_EQ(gDb->scalar("select group_concat(prodid || ':' || qty || ':' || VnoOrd, ' ') from (select * from tempprod "
                        "where trnno = ? order by srno)", {screen->ScreenTrnNo}).toString(),
            QStringLiteral("P001:6.0:%1 P002:5.0:%1").arg(ord));
  EXPECT_FALSE(ctl<QCheckBox>(QStringLiteral("ChkOrd"))->isEnabled());
  EXPECT_DOUBLE_EQ(screen->totals().netSales, 740);

  screen->onToolbar(QStringLiteral("Save"));
  ASSERT_NE(screen->SavedVno, 0);
  pickParty("CUST01", "Ravi Traders");
  messages().clear();
  ctl<QCheckBox>(QStringLiteral("ChkOrd"))->setChecked(false);
  ctl<QCheckBox>(QStringLiteral("ChkOrd"))->setChecked(true);  // nothing of the order is pending now
  EXPECT_TRUE(messages().saw("Order does not exist for this Customer"));
}

// A deleted voucher gives the lines it took from a challan back to the challan, and only
// those: its own typed lines and cut lines go with it, nothing is left under voucher 0.
TEST_F(MirvelSale, DeletionGivesChallanLinesBack) {
  const long long ch = challan("CH1", {{"P001", 3, 100}});
  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL002");
  click(ctl<QPushButton>(QStringLiteral("cmdChallan")));
  click(ctl<QPushButton>(QStringLiteral("CmdSelectAll")));
  click(ctl<QPushButton>(QStringLiteral("CmdOK")));
  pickProduct("P002", "Silk Cloth");
  keyCuts({{"2", "Z-9"}});
  addLine();
  screen->onToolbar(QStringLiteral("Save"));
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(gDb->scalar("select count(*) from invstk where vno = ?", {ch}).toInt(), 0);

  messages().answer(MsgAnswer::Yes);
  open(QStringLiteral("D"), vno);
  QTRY_VERIFY(messages().saw("Deleted"));
  EXPECT_EQ(gDb->scalar("select group_concat(prodid || ':' || qty, ' ') from invstk where vno = ?", {ch}).toString(),
            "P001:3.0");
  EXPECT_EQ(gDb->scalar("select count(*) from invstk where vno in (0, ?)", {vno}).toInt(), 0);
  EXPECT_EQ(fixture::Count("ProdDesc"), 0);
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher where vno = ?", {vno}).toInt(), 0);
}

// A voucher being modified is judged without its own saved lines: its party's credit limit
// and its products' stock are not counted twice against it.
TEST_F(MirvelSale, ModifiedVoucherIsNotCheckedAgainstItself) {
  gDb->exsql("update accmst set cdamt = 600 where accid = 'CUST01'");
  gDb->exsql("update invstk set qty = 5 where prodid = 'P002'");  // the stock of silk: 5
  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL002");
  pickProduct("P002", "Silk Cloth");
  Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("5"));
  addLine();  // 200 + 4 % = 208
  screen->onToolbar(QStringLiteral("Save"));
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();

  open(QStringLiteral("M"), vno);
  PickRow(ctl<QTableWidget>(QStringLiteral("dbgrdsale")), 0);
  Type(screen, QStringLiteral("txtprd(1)"), QStringLiteral("50"));
  messages().clear();
  addLine();  // the 5 it took come back: 5 may still be sold on it
  EXPECT_FALSE(messages().saw(" Stock is only 0")) << messages().texts().join("|").toStdString();
  screen->onToolbar(QStringLiteral("Save"));  // 260 against a limit of 600, the old 208 aside
  EXPECT_FALSE(messages().saw("Cannot Save Bill, as Party's Balance exceeds Limit:"));
  EXPECT_NE(screen->SavedVno, vno);
  EXPECT_EQ(gDb->scalar("select billamt from salepur").toDouble(), 260);
}

// The heading follows the invoice type and the account's tax class.
TEST_F(MirvelSale, HeadingByInvoiceTypeAndTax) {
  struct Case {
    int invType;
    bool vat;
    const char* heading;
  };
  for (const Case c : {Case{0, true, "TAX INVOICE"}, Case{0, false, "INVOICE"}, Case{1, true, "RETAIL/CASH MEMO/BILL"},
                       Case{1, false, "RETAIL/CASH MEMO/BILL"}, Case{-1, true, "INVOICE"}})
    EXPECT_EQ(MirvelHeading(c.invType, c.vat), QLatin1String(c.heading)) << c.invType << c.vat;
}
}  // namespace
