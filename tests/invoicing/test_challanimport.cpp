// Making a sales invoice from delivery challans and sales orders, on small fixtures of their
// rows: the lists, the import, the save that takes the lines out of the challan and the
// deletion that gives them back.
#include <QGroupBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/values.h"
#include "invoicing/core/challanimport.h"
#include "invoicing/core/invoicereopen.h"
#include "saleentry.h"

namespace {
class ChallanImport : public SaleEntryTest {
 protected:
  // A delivery challan of `party` with lines (product, qty, rate), numbered from 1.
  long long challan(const QString& number, const QString& party, const QString& date,
                    const std::vector<std::tuple<QString, double, double>>& lines) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('CHALLAN', ?, ?, ?, 'X')",
               {number, date, party});
    const long long vno = gDb->lastInsertId();
    int srno = 1;
    for (const auto& [prodid, qty, rate] : lines)
      gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, trndate, ProdDesc) "
                 "values (?, ?, ?, ?, ?, 'I', ?, 'Chalk''s own')",
                 {vno, srno++, prodid, qty, rate, date});
    return vno;
  }
  // A sales order of CUST01 with lines (product, qty, rate).
  long long order(const QString& number, const std::vector<std::tuple<QString, double, double>>& lines) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('ORDER', ?, '2024-03-05', 'CUST01', 'X')",
               {number});
    const long long vno = gDb->lastInsertId();
    gDb->exsql("insert into Orders (Vno, Accid, TrnDate, billno) values (?, 'CUST01', '2024-03-05', ?)", {vno, number});
    int srno = 1;
    for (const auto& [prodid, qty, rate] : lines)
      gDb->exsql("insert into Order_Detail (Vno, srno, prodid, Qty, Rate) values (?, ?, ?, ?, ?)",
                 {vno, srno++, prodid, qty, rate});
    return vno;
  }
  QStringList challanLines(long long vno) {
    const Recordset rs = gDb->openrset("select prodid, qty from invstk where vno = ? order by srno", {vno});
    QStringList lines;
    for (int r = 0; r < rs.recordCount(); ++r)
      lines << rs.at(r, "prodid").toString() + ":" + QString::number(Val(rs.at(r, "qty")));
    return lines;
  }
  QTreeWidget* list() { return ctl<QTreeWidget>("listview"); }
  void tickAll() { QTest::mouseClick(ctl<QPushButton>("CmdSelectAll"), Qt::LeftButton); }
  void ok() { QTest::mouseClick(ctl<QPushButton>("CmdOK"), Qt::LeftButton); }
};

// The whole road on the screen: list, import, save (the challan empties and drops out of the
// list, the invoice lines keep the challan and its date), then delete (the lines go back).
TEST_F(ChallanImport, ImportSaveAndDeleteRoundTrip) {
  const long long ch = challan("CH1", "CUST01", "2024-03-01", {{"P001", 3, 100}, {"P002", 5, 40}, {"P001", 2, 100}});
  challan("CH9", "OTHER1", "2024-03-02", {{"P002", 1, 40}});
  open();
  messages().clear();
  ctl<QCheckBox>("ChkChallan")->setChecked(true);
  EXPECT_EQ(messages().texts(), QStringList({"Please Select Party First"}));
  ctl<QCheckBox>("ChkChallan")->setChecked(false);

  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  QTest::mouseClick(ctl<QPushButton>("cmdChallan"), Qt::LeftButton);
  ASSERT_TRUE(ctl<QGroupBox>("FrameChallan")->isVisible());
  ASSERT_EQ(list()->topLevelItemCount(), 1);
  EXPECT_EQ(list()->topLevelItem(0)->text(0), "CH1");
  EXPECT_EQ(list()->topLevelItem(0)->text(1), "01/03/2024");
  messages().clear();
  ok();
  EXPECT_EQ(messages().texts(), QStringList({"Please Select Challan"}));
  EXPECT_TRUE(ctl<QGroupBox>("FrameChallan")->isVisible());
  tickAll();
  ok();
  EXPECT_FALSE(ctl<QGroupBox>("FrameChallan")->isVisible());
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 3);
  EXPECT_EQ(text("lblGtot(0)"), "700.00 ");
  EXPECT_FALSE(ctl<QCheckBox>("ChkChallan")->isEnabled());
  EXPECT_FALSE(ctl<QCheckBox>("ChkOrd")->isEnabled());
  EXPECT_TRUE(ctl<QPushButton>("cmdChallan")->isEnabled());

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0);
  EXPECT_TRUE(challanLines(ch).isEmpty());
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || VnoCh || ':' || trndate || ':' || ProdDesc, ',') from "
                   "(select * from invstk where vno = ? order by srno)", {vno}).toString(),
            QString("1:%1:2024-03-01:Chalks own,2:%1:2024-03-01:Chalks own,3:%1:2024-03-01:Chalks own").arg(ch));
  EXPECT_TRUE(ChallanList("CUST01").empty());
  pickParty("CUST01", "Ravi Traders");
  messages().clear();
  QTest::mouseClick(ctl<QPushButton>("cmdChallan"), Qt::LeftButton);
  EXPECT_EQ(messages().texts(), QStringList({"Challan does not exist for this Customer"}));

  EXPECT_TRUE(DeleteInvoice(vno));
  EXPECT_EQ(challanLines(ch), QStringList({"P001:3", "P002:5", "P001:2"}));
  ASSERT_EQ(ChallanList("CUST01").size(), 1u);
}

// Only the imported lines still on the invoice leave the challan; a line removed from the
// invoice stays with its challan, and its goods are not lost between the two.
TEST_F(ChallanImport, RemovedLineStaysInTheChallan) {
  const long long ch = challan("CH1", "CUST01", "2024-03-01", {{"P001", 3, 100}, {"P002", 5, 40}});
  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  QTest::mouseClick(ctl<QPushButton>("cmdChallan"), Qt::LeftButton);
  tickAll();
  ok();
  PickRow(ctl<QTableWidget>("dbgrdsale"), 1);
  press("cmdprd(1)", Qt::Key_Return);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 1);
  press("txtSale(0)", Qt::Key_F5);
  ASSERT_NE(screen->SavedVno, 0);
  EXPECT_EQ(challanLines(ch), QStringList({"P002:5"}));
}

// Challans are taken by voucher, not by number, each once; a challan another invoice took in
// the meantime refuses the save instead of issuing its goods twice.
TEST_F(ChallanImport, ByVoucherOnceAndNotTwice) {
  const long long a = challan("77", "CUST01", "2024-03-01", {{"P001", 3, 100}});
  const long long b = challan("77", "CUST01", "2024-03-02", {{"P002", 5, 40}});
  EXPECT_EQ(ImportChallans({a, a}, 50), 1);
  EXPECT_EQ(ImportChallans({a}, 50), 0) << "already on the screen";
  EXPECT_EQ(Scalar("select group_concat(prodid) from tempprod where trnno = 50").toString(), "P001");
  EXPECT_EQ(ChallanList("CUST01").size(), 2u);

  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  ImportChallans({b}, screen->ScreenTrnNo);
  screen->FillList();
  gDb->exsql("delete from invstk where vno = ?", {b});  // another workstation invoiced it
  gDb->exsql("update tempprod set Total = 200 where trnno = ?", {screen->ScreenTrnNo});
  keyLine("P001", "Steel Rod", "1");
  messages().clear();
  messages().expect(QStringLiteral("Challan 77 has already been invoiced. Please import it again."));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().saw("Challan 77 has already been invoiced. Please import it again."));
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'SALE'").toInt(), 0);
}

// Orders list and import what is still pending, each order once.
TEST_F(ChallanImport, OrdersByPendingQuantity) {
  const long long ord = order("SO1", {{"P001", 10, 100}, {"P002", 5, 40}});
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('SALE', 'OLD', '2024-03-06', 'CUST01', 'X')");
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, VnoOrd) values (?, 1, 'P001', 4, 100, 'I', ?), "
             "(?, 2, 'P002', 5, 40, 'I', ?)",
             {gDb->lastInsertId(), ord, gDb->lastInsertId(), ord});
  const std::vector<ImportItem> items = OrderList("CUST01");
  ASSERT_EQ(items.size(), 1u) << "the fully invoiced line is not offered";
  EXPECT_EQ(items[0].product, "Steel Rod");
  EXPECT_DOUBLE_EQ(items[0].qty, 6);

  open();
  pickParty("CUST01", "Ravi Traders");
  ctl<QCheckBox>("ChkOrd")->setChecked(true);
  ASSERT_TRUE(ctl<QGroupBox>("FrameChallan")->isVisible());
  EXPECT_EQ(ctl<QGroupBox>("FrameChallan")->title(), "Orders");
  ASSERT_EQ(list()->topLevelItemCount(), 1);
  EXPECT_EQ(list()->topLevelItem(0)->text(4), "6");
  tickAll();
  ok();
  EXPECT_EQ(Scalar("select group_concat(prodid || ':' || qty || ':' || VnoOrd || ':' || Trndate) from tempprod "
                   "where trnno = ?", {screen->ScreenTrnNo}).toString(),
            QString("P001:6.0:%1:2024-03-05").arg(ord));
  EXPECT_EQ(ImportOrders({ord, ord}, screen->ScreenTrnNo), 0) << "each order once";
  EXPECT_TRUE(OrderList("OTHER1").empty());
}
// The challan list opens as a panel of the invoice screen, near its top left corner and
// wholly inside it, never as a window of its own (a picture of it is written when
// ORVESSA_SCREENSHOT_DIR asks for one).
TEST_F(ChallanImport, ListOpensAsAPanelOfTheScreen) {
  challan("CH1", "CUST01", "2024-03-01", {{"P001", 3, 100}});
  challan("CH2", "CUST01", "2024-03-04", {{"P002", 5, 40}});
  open();
  pickParty("CUST01", "Ravi Traders");
  QTest::mouseClick(ctl<QPushButton>("cmdChallan"), Qt::LeftButton);
  auto* panel = ctl<QGroupBox>("FrameChallan");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_FALSE(panel->isWindow());
  const QRect placed(panel->mapTo(screen, QPoint(0, 0)), panel->size());
  EXPECT_TRUE(screen->rect().contains(placed));
  EXPECT_LT(placed.left(), screen->width() / 2);
  EXPECT_LT(placed.top(), screen->height() / 2);
  EXPECT_EQ(list()->topLevelItemCount(), 2);
  if (const QString dir = qEnvironmentVariable("ORVESSA_SCREENSHOT_DIR"); !dir.isEmpty())
    screen->grab().save(dir + "/challanlist.png");
}
}  // namespace
