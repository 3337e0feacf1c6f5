// Line descriptions (edition TRELBA): the dialog's numbering, and the remarks carried by the
// invoice's save, its reopening and its print.
#include <QTableWidget>
#include <gtest/gtest.h>

#include "invoicing/invoiceprint.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/linedesc.h"
#include "report/reportengine.h"
#include "saleentry.h"

namespace {
class LineDesc : public SaleEntryTest {
 protected:
  QStringList remarks(const QString& prodid, long long trnno) {
    QStringList out;
    for (const DescLine& l : DescLines(prodid, trnno)) out << QString::number(l.srno) + ":" + l.remarks;
    return out;
  }
  void add(frmDesc& dialog, const QString& text) {
    Type(&dialog, "Txtrem", text);
    QTest::mouseClick(Ctl<QPushButton>(&dialog, "cmdCmp(0)"), Qt::LeftButton);
  }
};

// Numbers run on per product over every open invoice of the workstation; a changed remark
// moves to the end; an empty box adds a blank; removing needs a picked remark.
TEST_F(LineDesc, DialogNumbersChangesAndRemoves) {
  SaveDescLine("P001", 99, "Other invoice");  // another open invoice of this workstation
  frmDesc dialog("P001", 7);
  EXPECT_EQ(dialog.windowTitle(), "Define Products");
  add(dialog, "Polished");
  add(dialog, "Cut to 6 m");
  add(dialog, "   ");
  EXPECT_EQ(remarks("P001", 7), QStringList({"2:Polished", "3:Cut to 6 m", "4: "}));
  EXPECT_EQ(Ctl<QTableWidget>(&dialog, "DBGrdCmp")->rowCount(), 3);

  QTest::mouseClick(Ctl<QPushButton>(&dialog, "cmdCmp(1)"), Qt::LeftButton);  // nothing picked
  EXPECT_EQ(remarks("P001", 7).size(), 3);

  PickRow(Ctl<QTableWidget>(&dialog, "DBGrdCmp"), 0);
  EXPECT_EQ(Ctl<QLineEdit>(&dialog, "Txtrem")->text(), "Polished");
  add(dialog, "Polished bright");
  EXPECT_EQ(remarks("P001", 7), QStringList({"3:Cut to 6 m", "4: ", "5:Polished bright"}));

  PickRow(Ctl<QTableWidget>(&dialog, "DBGrdCmp"), 1);
  QTest::mouseClick(Ctl<QPushButton>(&dialog, "cmdCmp(1)"), Qt::LeftButton);
  EXPECT_EQ(remarks("P001", 7), QStringList({"3:Cut to 6 m", "5:Polished bright"}));
  EXPECT_EQ(Ctl<QLineEdit>(&dialog, "Txtrem")->maxLength(), 50);
}

// Remarks another invoice left under this screen's number (an earlier run counted its screens
// from 1 too) are not this invoice's: a new invoice neither saves nor prints them.
TEST_F(LineDesc, LeftoverRemarksAreNotTaken) {
  gEdition = "TRELBA";
  gDb->exsql("insert into TempDoc (Srno, Prodid, Remarks, Trnno, Partname) values (1, 'P001', 'Left over', ?, 'TESTPC')",
             {gNextTrn});
  open();
  keyInvoice();
  press("txtSale(0)", Qt::Key_F5);
  ASSERT_NE(screen->SavedVno, 0);
  EXPECT_EQ(Scalar("select count(*) from DocRemarks where Vno = ?", {screen->SavedVno}).toInt(), 0);
}

// The remarks of a TRELBA invoice are stored with it, come back when it is reopened, and are
// printed under their line.
TEST_F(LineDesc, RemarksFollowSaveReopenAndPrint) {
  gEdition = "TRELBA";
  open();
  keyInvoice();
  SaveDescLine("P001", screen->ScreenTrnNo, "Polished");
  SaveDescLine("P001", screen->ScreenTrnNo, "Cut to 6 m");
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select group_concat(Prodid || ':' || Remarks, ',') from "
                   "(select * from DocRemarks where Vno = ? order by Srno)", {vno}).toString(),
            "P001:Polished,P001:Cut to 6 m");

  open("M", vno);
  EXPECT_EQ(remarks("P001", screen->ScreenTrnNo), QStringList({"1:Polished", "2:Cut to 6 m"}));
  press("txtSale(0)", Qt::Key_F5);
  const long long fresh = screen->SavedVno;
  ASSERT_NE(fresh, vno);
  EXPECT_EQ(Scalar("select count(*) from DocRemarks where Vno = ?", {vno}).toInt(), 0) << "old remarks removed";
  EXPECT_EQ(Scalar("select count(*) from DocRemarks where Vno = ?", {fresh}).toInt(), 2);

  FillInvoiceReportRows(fresh);
  EXPECT_EQ(Scalar("select group_concat(prodname || ':' || packing, ',') from "
                   "(select * from temprpt where vno = 5 and partname = 'TESTPC' order by rowid)").toString(),
            "Polished:P001,Cut to 6 m:P001");
  SetReportFormulas(fresh, {});
  ASSERT_TRUE(RunInvoiceReport({}));
  EXPECT_EQ(Cr().selectionFormula("Remarks"),
            "{temprpt.partname}='TESTPC' and {temprpt.vno}=5 And {TempRpt.Packing} = {?Pm-TempRpt.Packing}");
  EXPECT_EQ(Cr().selectionFormula("ChargesAfter"), "{temprpt.partname}='TESTPC' and {temprpt.vno}=3");
  const QString text = testenv::pdfText(qEnvironmentVariable("ORVESSA_REPORT_DIR") + "/InvoiceTRL.pdf").simplified();
  EXPECT_TRUE(text.contains("500.00 Polished Cut to 6 m 2 Copper Wire")) << text.toStdString();
}
}  // namespace
