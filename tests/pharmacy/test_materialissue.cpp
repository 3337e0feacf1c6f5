// The pharmacy material issue and receipt on a real company file: the batch postings of a
// slip's save, modification and deletion, the screen's batch proposal, and the printed slip.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "pharmacy/core/materialissue.h"
#include "pharmacy/frmirpharma.h"
#include "pharmafixture.h"
#include "reporttest.h"
#include "voucherkit/core/scratchlines.h"

namespace {
using pharmafixture::Balance;

class PharmaSlip : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = QStringLiteral("I");
    gSelVno = 0;
    pharmafixture::Product("P1", "Amoxil", 4);
    // Two batch rows of one number and expiry at two rates, and another batch.
    batch("P1", "B1", "06-2027", 12, 100);
    batch("P1", "B1", "06-2027", 13, 40);
    batch("P1", "B2", "09-2027", 12, 30);
  }
  static void batch(const char* prod, const char* no, const char* expiry, double rate, double qty) {
    gDb->exsql("insert into stackedPH (prodid, batchno, expdate, rate, qty, qtybal) values (?, ?, ?, ?, ?, 0)",
               {prod, no, expiry, rate, qty});
  }
  static double issued(const char* no, double rate) {
    return Scalar("select qtybal from stackedPH where batchno = ? and rate = ?", {no, rate}).toDouble();
  }
  // A line of `entry` with its batch fields.
  static void line(SlipEntry& entry, double qty, const pharmafixture::BatchLine& b, long long replace = 0) {
    SlipLine l;
    l.prodid = b.prodid;
    l.product = b.prodid;
    l.qty = qty;
    l.rate = b.rate;
    ASSERT_TRUE(entry.WriteLine(l, replace));
    pharmacy::SlipBatch s;
    s.batch = b.batch;
    s.expiry = b.expiry;
    s.freeQty = b.freeQty;
    s.salePrice = b.salepr;
    pharmacy::WriteSlipBatch(replace ? replace : LastScratchLine(entry.trnno), s);
  }
  static SlipHeader header(const char* no) {
    SlipHeader h;
    h.slipNo = no;
    h.date = QDate(2024, 4, 2);
    return h;
  }
};

// Guards the issue slip's batch key: it draws on one batch row found by product, number and
// expiry, gives back to that same row when modified, and its deletion leaves every batch as it
// was before the issue.
TEST_F(PharmaSlip, IssueModifyAndDeleteUseOneBatchRowByExpiry) {
  SlipEntry issue(*SlipKindOf("ISSUE"));
  pharmacy::UseBatches(issue);
  issue.NewSlip();
  line(issue, 10, {"P1", 0, 12, "B1", 12, 2, 0, "06-2027"});
  line(issue, 5, {"P1", 0, 12, "B2", 12, 0, 0, "09-2027"});
  const long long vno = issue.SaveStockMovement(header("IS-1"));
  ASSERT_GT(vno, 0);
  EXPECT_DOUBLE_EQ(issued("B1", 12), 12) << "quantity and free quantity, once";
  EXPECT_DOUBLE_EQ(issued("B1", 13), 0) << "the other row of the same number and expiry is untouched";
  EXPECT_DOUBLE_EQ(issued("B2", 12), 5);
  EXPECT_EQ(Scalar("select batchno || '/' || expdate || '/' || freeqty from invstk where vno = ? and srno = 1", {vno})
                .toString(),
            "B1/06-2027/2.0");

  SlipEntry change(*SlipKindOf("ISSUE"));
  pharmacy::UseBatches(change);
  change.NewSlip();
  change.mode = QStringLiteral("M");
  ASSERT_TRUE(change.LoadSlip(vno).has_value());
  const std::vector<SlipLine> lines = change.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(pharmacy::ReadSlipBatch(lines[0].rowid).batch, "B1") << "reopening keeps each line's batch";
  line(change, 20, {"P1", 0, 12, "B1", 12, 0, 0, "06-2027"}, lines[0].rowid);
  const long long modified = change.SaveStockMovement(header("IS-1"));
  ASSERT_GT(modified, vno);
  EXPECT_DOUBLE_EQ(issued("B1", 12), 20);
  EXPECT_DOUBLE_EQ(issued("B2", 12), 5);

  change.openVno = modified;
  ASSERT_TRUE(change.DeleteSlip());
  for (auto [no, rate] : {std::pair{"B1", 12.0}, {"B1", 13.0}, {"B2", 12.0}}) EXPECT_DOUBLE_EQ(issued(no, rate), 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 100);
}

// Guards the receipt slip: it raises or creates its batches by product, number and sale price,
// and an issue of a batch that does not exist is refused with nothing saved.
TEST_F(PharmaSlip, ReceiptRaisesBatchesAndUnknownIssueBatchIsRefused) {
  SlipEntry receipt(*SlipKindOf("RECEIVE"));
  pharmacy::UseBatches(receipt);
  receipt.NewSlip();
  line(receipt, 10, {"P1", 0, 9, "B1", 12, 1, 0, "06-2027"});
  line(receipt, 7, {"P1", 0, 9, "N1", 15, 0, 0, "01-2028"});
  const long long vno = receipt.SaveStockMovement(header("RC-1"));
  ASSERT_GT(vno, 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 111);
  EXPECT_DOUBLE_EQ(Balance("P1", "N1", 15), 7);
  receipt.openVno = vno;
  ASSERT_TRUE(receipt.DeleteSlip());
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 100);
  EXPECT_DOUBLE_EQ(Balance("P1", "N1", 15), 0);

  SlipEntry issue(*SlipKindOf("ISSUE"));
  pharmacy::UseBatches(issue);
  issue.NewSlip();
  line(issue, 3, {"P1", 0, 12, "B1", 12, 0, 0, "12-2030"});
  messages().expect("Batch B1 expiring 12-2030 of product P1 not found, Cannot Save");
  EXPECT_EQ(issue.SaveStockMovement(header("IS-9")), 0);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where BillNo = 'IS-9'").toInt(), 0);
  EXPECT_DOUBLE_EQ(issued("B1", 12), 0);
}

// Guards stock received on a slip without a batch number, which went into no batch: it goes
// into the product's batch without a number, an issue slip without a number (of its expiry)
// draws on it, and the issue's deletion gives it back.
TEST_F(PharmaSlip, StockWithoutABatchNumberIsReceivedAndIssued) {
  SlipEntry receipt(*SlipKindOf("RECEIVE"));
  pharmacy::UseBatches(receipt);
  receipt.NewSlip();
  line(receipt, 7, {"P1", 0, 9, "", 15, 0, 0, "01-2028"});
  ASSERT_GT(receipt.SaveStockMovement(header("RC-2")), 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "", 15), 7);

  SlipEntry issue(*SlipKindOf("ISSUE"));
  pharmacy::UseBatches(issue);
  issue.NewSlip();
  line(issue, 3, {"P1", 0, 15, "", 15, 0, 0, "01-2028"});
  const long long vno = issue.SaveStockMovement(header("IS-2"));
  ASSERT_GT(vno, 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "", 15), 4);
  issue.openVno = vno;
  ASSERT_TRUE(issue.DeleteSlip());
  EXPECT_DOUBLE_EQ(Balance("P1", "", 15), 7);
}

// Guards the screen and its print: an issue proposes the product's first batch with its whole
// balance; every line prints with its batch and expiry, also with packings on when the line has
// no packing.
TEST_F(PharmaSlip, IssueScreenProposesTheBatchAndPrintsEveryLine) {
  gDb->exsql("update Products set Price = 12 where prodid = 'P1'");
  gMode = QStringLiteral("I");
  QPointer<frmIRpharma> screen = new frmIRpharma(*SlipKindOf("ISSUE"));
  screen->show();
  QApplication::setActiveWindow(screen);
  EXPECT_EQ(screen->windowTitle(), "Entry Screen Issue");
  Type(screen, "txtrect(3)", "IS-7");
  screen->setLookupLabel("lblProd", "P1", "Amoxil");
  screen->PRDHLP();
  EXPECT_EQ(Ctl<QLabel>(screen, "lblBatch")->text(), "B1");
  EXPECT_EQ(Ctl<QLineEdit>(screen, "txtExpiry")->text(), "06-2027");
  EXPECT_EQ(Ctl<QLineEdit>(screen, "txtrect(0)")->text(), "100");
  Type(screen, "txtrect(0)", "4");
  QTest::keyClick(Ctl(screen, "cmdiss(0)"), Qt::Key_Space);
  gPackOn = true;  // the line has no packing: it prints all the same
  messages().clear();
  QTest::keyClick(Ctl(screen, "txtrect(3)"), Qt::Key_F6);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(issued("B1", 12), 4);
  const QString printed = Printed("Issue_Reppack");
  EXPECT_TRUE(printed.contains("MATERIAL ISSUE")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Amoxil"));
  EXPECT_TRUE(printed.contains("B1"));
  EXPECT_TRUE(printed.contains("06-2027"));
  gPackOn = false;
  screen->Dirty = false;
  delete screen.data();
}

}  // namespace
