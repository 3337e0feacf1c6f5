// A saved sales invoice reopened from the voucher list: modified (saved again under a new
// number) and deleted, on a real company file through the real screen.
#include <QTableWidget>
#include <gtest/gtest.h>

#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "saleentry.h"

namespace {
class InvoiceReopen : public SaleEntryTest {
 protected:
  // A receipt that settled `amount` of bill `vno`.
  long long settle(long long vno, double amount) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('RECEIPT', 'R1', '2024-03-15', 'X')");
    const long long receipt = gDb->lastInsertId();
    gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, ?, 'CUST01')",
               {receipt, vno, amount});
    return receipt;
  }
  long long count(const QString& table, long long vno) {
    return Scalar(QStringLiteral("select count(*) from %1 where vno = ?").arg(table), {vno}).toLongLong();
  }
};

// Saving a reopened invoice unchanged must store exactly the same rows under a new number,
// remove the old voucher, keep the receipt's settlement on the bill and not advance the series.
TEST_F(InvoiceReopen, UnchangedSaveWritesIdenticalRowsUnderNewNumber) {
  const long long old = saveKeyedInvoice();
  ASSERT_NE(old, 0);
  const long long receipt = settle(old, 500);
  const QStringList tables = {"salepur", "invstk", "purotchrg", "salestax", "ldgr"};
  std::map<QString, QStringList> before;
  // A charge's line number is the counter of its scratch row: only its order matters.
  auto rows = [](const QString& t, long long vno) {
    return StoredRows(t, "vno", vno, t == "purotchrg" ? QStringList{"srno"} : QStringList{});
  };
  for (const QString& t : tables) before[t] = rows(t, old);

  open("M", old);
  EXPECT_EQ(text("txtSale(0)"), "INV0007");
  EXPECT_EQ(screen->OpenBillNo, "INV0007");
  EXPECT_EQ(text("lblAcc"), "Ravi Traders");
  EXPECT_EQ(text("lblAddr"), "Main Road");
  EXPECT_EQ(text("txtSale(5)"), "Blue Dart");
  EXPECT_EQ(text("txtSale(9)"), "Bill No. INV0007");
  EXPECT_EQ(ctl<DataCombo>("dbcsales(0)")->BoundText(), "SAL001");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(0)"), "950.00 ");
  EXPECT_EQ(text("txtSale(3)"), "118.75");
  EXPECT_EQ(text("lblGtot(7)"), "1079.00 ");
  EXPECT_TRUE(screen->Dirty) << "leaving a reopened invoice asks first";

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long fresh = screen->SavedVno;
  ASSERT_NE(fresh, 0);
  EXPECT_NE(fresh, old);
  for (const QString& t : tables) {
    EXPECT_EQ(rows(t, fresh), before[t]) << t.toStdString();
    EXPECT_EQ(count(t, old), 0) << t.toStdString();
  }
  EXPECT_EQ(count("masvoucher", old), 0);
  EXPECT_EQ(Scalar("select vno2 from accrp where vno1 = ?", {receipt}).toLongLong(), fresh);
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S1'").toString(), "INV0008");
  EXPECT_EQ(gMode, "I");
}

// A modification whose save fails must leave the old invoice, its settlement and the screen
// exactly as they were, so the user can save again.
TEST_F(InvoiceReopen, FailedModifyKeepsTheOldInvoice) {
  const long long old = saveKeyedInvoice();
  const long long receipt = settle(old, 500);
  const QStringList before = StoredRows("invstk", "vno", old);
  open("M", old);
  messages().clear();
  BreakWrites("ldgr");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(StoredRows("invstk", "vno", old), before);
  EXPECT_EQ(count("masvoucher", old), 1);
  EXPECT_EQ(Scalar("select vno2 from accrp where vno1 = ?", {receipt}).toLongLong(), old);
  EXPECT_EQ(screen->EntryMode, "M");
  EXPECT_EQ(text("lblAcc"), "Ravi Traders");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);

  gDb->exsql("drop trigger break_ldgr_insert");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(count("masvoucher", old), 0);
  EXPECT_EQ(Scalar("select vno2 from accrp where vno1 = ?", {receipt}).toLongLong(), screen->SavedVno);
}

// Reloaded lines must carry the amount the line entry gives (rounded, divided by the rate
// per 40), not the raw product, and imported challan lines must keep their challan's date.
TEST_F(InvoiceReopen, ReloadedLinesComputeAsKeyed) {
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('SALE', 'B1', '2024-03-10', 'X')");
  const long long vno = gDb->lastInsertId();
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, disc, rateper, VnoCh, trndate, IssRec) values "
             "(?, 1, 'P001', 10, 400, 0, 1, 0, '2024-03-10', 'I'), "
             "(?, 2, 'P002', 7, 10.15, 2.5, 0, 77, '2024-02-01', 'I')",
             {vno, vno});
  CopyInvoiceLines(vno, 42);
  const Recordset rs = gDb->openrset("select Total, VnoCh, Trndate, PRODUCT from tempprod where trnno = 42 order by srno");
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_DOUBLE_EQ(Val(rs.at(0, "Total")), 100.0);
  EXPECT_EQ(rs.at(0, "Trndate").toString(), "");
  EXPECT_DOUBLE_EQ(Val(rs.at(1, "Total")), 69.27);
  EXPECT_EQ(rs.at(1, "VnoCh").toLongLong(), 77);
  EXPECT_EQ(rs.at(1, "Trndate").toString(), "2024-02-01");
  EXPECT_EQ(rs.at(1, "PRODUCT").toString(), "Copper Wire");
}

// The trades' and editions' own line columns come back, and HOLBRIN's raw-material issue
// lines (151 on) do not: the next save writes them afresh.
TEST_F(InvoiceReopen, EditionLinesComeBack) {
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('SALE', 'B1', '2024-03-10', 'X')");
  const long long vno = gDb->lastInsertId();
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, VnoOpt, Boxno, ExtDesc2, unt, qtysm) values "
             "(?, 1, 'P001', 2, 100, 'I', 31, 'B7', 'Blue frame', 'Mtr', 2.5), (?, 151, 'P002', 4, 40, 'I', 0, '', '', '', 0)",
             {vno, vno});
  gDb->exsql("insert into ProductGroup (GroupId, GroupName) values ('S1', '+1.00')");
  gDb->exsql("insert into ProductCategory (CatId, CategoryName) values ('C1', '-0.50')");
  gDb->exsql("insert into ProdOptical (Vno, srno, prodid, sprid, cylid, qty) values (?, 1, 'P001', 'S1', 'C1', 2)", {vno});

  gOptical = true;
  CopyInvoiceToTemp(vno, 61);
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || VnoOpt || ':' || Narr2 || ':' || ExtDesc2) from tempprod "
                   "where trnno = 61").toString(), "1:31:B7:Blue frame,151:0::");
  EXPECT_EQ(Scalar("select SprName || ' ' || Cylname || ' ' || qty from tempoptical where trnno = 61").toString(),
            "+1.00 -0.50 2.0");
  gOptical = false;

  gEdition = "TRELBA";
  CopyInvoiceLines(vno, 62);
  EXPECT_EQ(Scalar("select Narr1 || ':' || Qtypack || ':' || Total from tempprod where trnno = 62 and srno = 1").toString(),
            "Mtr:2.5:250.0") << "TRELBA prices the SM quantity";
  gEdition = "HOLBRIN";
  CopyInvoiceLines(vno, 63);
  EXPECT_EQ(Scalar("select group_concat(srno) from tempprod where trnno = 63").toString(), "1");
}

// Delete: Yes removes every row of the invoice in one go and gives its challan lines back;
// "Deleted" is said; the screen is then a new invoice.
TEST_F(InvoiceReopen, DeleteReturnsChallanLinesAndRemovesTheRest) {
  const long long vno = saveKeyedInvoice();
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('CHALLAN', 'CH1', '2024-03-01', 'CUST01', 'X')");
  const long long challan = gDb->lastInsertId();
  gDb->exsql("update invstk set VnoCh = ? where vno = ? and srno = 2", {challan, vno});
  gDb->exsql("insert into DocRemarks (Vno, Srno, Prodid, Remarks) values (?, 1, 'P001', 'Polished')", {vno});

  messages().clear();
  messages().answer(MsgAnswer::Yes);
  open("D", vno);
  QTest::qWait(20);
  EXPECT_EQ(messages().texts(), QStringList({"Are You Sure To Delete  ? ", "Deleted"}));
  for (const QString& t : {"masvoucher", "salepur", "purotchrg", "salestax", "ldgr", "DocRemarks"})
    EXPECT_EQ(count(t, vno), 0) << t.toStdString();
  EXPECT_EQ(count("invstk", vno), 0);
  EXPECT_EQ(Scalar("select group_concat(prodid) from invstk where vno = ?", {challan}).toString(), "P002");
  EXPECT_EQ(gMode, "I");
  EXPECT_EQ(screen->EntryMode, "I");
  EXPECT_FALSE(screen->Dirty);
  EXPECT_EQ(text("txtSale(0)"), "INV0008");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
}

// No keeps the voucher; a settled invoice is refused; a deletion that fails rolls back whole
// and never says "Deleted".
TEST_F(InvoiceReopen, DeletionRefusals) {
  const long long vno = saveKeyedInvoice();

  messages().clear();
  messages().answer(MsgAnswer::No);
  open("D", vno);
  QTest::qWait(20);
  EXPECT_EQ(messages().texts(), QStringList({"Are You Sure To Delete  ? "}));
  EXPECT_EQ(count("masvoucher", vno), 1);
  EXPECT_EQ(screen->EntryMode, "I");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);

  const long long receipt = settle(vno, 100);
  messages().clear();
  messages().expect(kSettledInvoice);
  EXPECT_FALSE(DeleteInvoice(vno));
  EXPECT_EQ(messages().texts(), QStringList({kSettledInvoice}));
  EXPECT_EQ(count("masvoucher", vno), 1);
  gDb->exsql("delete from masvoucher where vno = ?", {receipt});  // the receipt was deleted since

  messages().clear();

  BreakWrites("ldgr", "delete");
  EXPECT_FALSE(DeleteInvoice(vno));
  EXPECT_FALSE(messages().saw("Deleted"));
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  for (const QString& t : {"masvoucher", "salepur", "invstk", "ldgr"}) EXPECT_GT(count(t, vno), 0) << t.toStdString();
}
}  // namespace
