// Saving, modifying and deleting an excise purchase on a real company file: every row it
// leaves, RG-23D numbers after the highest present, what was issued kept across a
// modification, and the deletion refused while a sale draws on it.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "excise/core/excisepurchase.h"
#include "excise/core/stackentries.h"
#include "excise/core/purchasestacks.h"
#include "invoicing/core/invoicereopen.h"
#include "../invoicing/invoicefixture.h"
#include "../invoicing/purchasefixture.h"
#include "otherworkstation.h"
#include "settlementchecks.h"
#include "testenv.h"

using namespace excise;

namespace {

QStringList Rows(const QString& sql, const SqlParams& params = {}) {
  const Recordset rs = gDb->openrset(sql, params);
  QStringList rows;
  for (int r = 0; r < rs.recordCount(); ++r) rows << rs.at(r, 0).toString();
  return rows;
}

class ExcisePurchaseTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Supplier("SUP01", "Kiran Steels");
    fixture::PurchaseAccount("PURCST", "CST001", 4, "C");
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::Product("P001", "Steel Rod", 100, 0);
    fixture::Product("P002", "Copper Wire", 40, 0);
    // An earlier purchase's stack entry on page 12, entry 40.
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', 'OLD', '2024-01-05', 'SUP01')");
    old = gDb->lastInsertId();
    gDb->exsql("insert into stacked (vno, srno, qty, rg23pgno, rg23entry) values (?, 1, 1, '12', '40')", {old});
  }

  // Two lines of net 1000 with their duty and cess (100/2 and 50/1) and manufacturer's
  // quantity, a freight charge of 10 after tax, central tax 18.
  ExcisePurchase Bill() {
    fixture::Line(trnno, 1, "P001", 10, 50, 0, 500);
    fixture::Line(trnno, 2, "P002", 12.5, 40, 0, 500);
    gDb->exsql("update tempprod set tduty = 100, cessval = 2, HECess = 1, mqt = 10, arate = 400, eduty = 10 "
               "where srno = 1");
    gDb->exsql("update tempprod set tduty = 50, cessval = 1, HECess = 0.5, mqt = 12.5, arate = 35, eduty = 10 "
               "where srno = 2");
    fixture::Charge(trnno, "FRT001", 10, "Add", "After Tax");
    ExcisePurchase p;
    InvoiceDocument& doc = p.doc;
    doc.kind = ExcisePurchaseKind();
    doc.trnno = trnno;
    doc.party = "SUP01";
    doc.partyName = "Kiran Steels";
    doc.salesAccount = "PURCST";
    doc.billNo = "KS/101";
    doc.seriesId = "PS";
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 10);
    doc.recDate = QDate(2024, 3, 12);
    doc.particulars = "Rods";
    doc.totals = InvoiceTotalsWithTax(1000, {0, 10}, 18, false);
    p.prepdt = QDateTime(QDate(2024, 3, 9), QTime(10, 30));
    p.remdt = QDateTime(QDate(2024, 3, 9), QTime(11, 0));
    p.inclDuty = false;
    return p;
  }
  long long trnno = 7;
  long long old = 0;
};

// The duty boxes must work the line's duty, cess and H.E. cess out of the assessable rate,
// and the edition with voucher-level duty its duty and cess out of the purchase amount.
TEST(ExcisePurchaseDuty, LineAndVoucherDuty) {
  struct Case {
    double aRate, dutyPer, qty, cessPer;
    double dutyUnit, eDuty, cess, heCess;
  } cases[] = {
      {95, 16, 10, 2, 15.2, 152, 3.04, 1.52},
      {33.33, 16, 3, 2, 5.3328, 16.0, 0.32, 0.16},
      {100, 0, 10, 2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aRate);
    const LineDuty d = ComputeLineDuty(c.aRate, c.dutyPer, c.qty, c.cessPer);
    EXPECT_DOUBLE_EQ(d.dutyUnit, c.dutyUnit);
    EXPECT_DOUBLE_EQ(d.eDuty, c.eDuty);
    EXPECT_DOUBLE_EQ(d.cess, c.cess);
    EXPECT_DOUBLE_EQ(d.heCess, c.heCess);
  }
  const VoucherDuty v = ComputeVoucherDuty(1234.5, 16, 2);
  EXPECT_DOUBLE_EQ(v.duty, 197.52);
  EXPECT_DOUBLE_EQ(v.cess, 3.95);
}

// The excise must bear the purchase tax only when the line amounts do not include it; the
// purchase amount stays the lines' sum, a typed tax replaces the proposed one.
TEST(ExcisePurchaseDuty, TotalsWithAndWithoutInclusiveDuty) {
  struct Case {
    const char* name;
    bool incl;
    std::optional<double> typedTax;
    bool roundOff;
    double taxable, tax, bill, rounded;
  } cases[] = {
      {"inclusive", true, std::nullopt, false, 1020, 40.8, 1070.8, 0},
      {"duty added", false, std::nullopt, false, 1175.04, 47.0, 1232.04, 0},
      {"typed tax, rounded", false, 50, true, 1175.04, 50, 1235.04, 1235},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InvoiceTotals t = ExcisePurchaseTotals(1000, 155.04, {20, 10}, c.incl, 4, c.roundOff, c.typedTax);
    EXPECT_DOUBLE_EQ(t.netSales, 1000);
    EXPECT_DOUBLE_EQ(t.taxable, c.taxable);
    EXPECT_DOUBLE_EQ(t.tax, c.tax);
    EXPECT_DOUBLE_EQ(t.bill, c.bill);
    EXPECT_DOUBLE_EQ(t.rounded, c.rounded);
  }
}

// A new excise purchase must store the purchase's rows with its duty and cess, and one full
// stack entry per line numbered after the highest page and entry present.
TEST_F(ExcisePurchaseTest, SavesEveryRowAndNumbersAfterTheHighest) {
  fixture::Series("PS", "KS/101", "PURC");
  const long long vno = SaveExcisePurchase(Bill());
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();

  EXPECT_EQ(Rows("select Vtype || '/' || BillNo || '/' || TrnDate || '/' || Accid from masvoucher where vno = ?", {vno}),
            QStringList{"PURC/KS/101/2024-03-10/SUP01"});
  EXPECT_EQ(Rows("select ebill || '/' || SalesId || '/' || netsale || '/' || salesamt || '/' || salestax || '/' || "
                 "billamt || '/' || recdate || '/' || exciseduty || '/' || cessamount || '/' || inclduty "
                 "from salepur where vno = ?", {vno}),
            QStringList{"1/PURCST/1000.0/1000.0/18.0/1028.0/2024-03-12/150.0/3.0/0"});
  const Recordset sp = gDb->openrset("select prepdt, remdt from salepur where vno = ?", {vno});
  EXPECT_EQ(sp.value("prepdt").toDateTime(), QDateTime(QDate(2024, 3, 9), QTime(10, 30)));
  EXPECT_EQ(sp.value("remdt").toDateTime(), QDateTime(QDate(2024, 3, 9), QTime(11, 0)));
  EXPECT_EQ(fixture::Count("salestax"), 0) << "central tax writes no tax row";
  EXPECT_EQ(Rows("select form || '/' || billamt from openf where vno = ?", {vno}), QStringList{"C/1000.0"});
  // Receipt lines on the receive date; net rate to 2 decimals over the taxable plus tax.
  EXPECT_EQ(Rows("select srno || ' ' || prodid || ' ' || qty || ' ' || IssRec || ' ' || trndate || ' ' || netrate || "
                 "' ' || tduty || ' ' || cessval || ' ' || HECess from invstk where vno = ? order by srno",
                 {vno}),
            QStringList({"1 P001 10.0 R 2024-03-12 50.9 100.0 2.0 1.0",
                         "2 P002 12.5 R 2024-03-12 40.72 50.0 1.0 0.5"}));
  EXPECT_EQ(Rows("select srno || ' ' || qty || ' ' || tduty || ' ' || cessval || ' ' || arate || ' ' || mqty || ' ' || "
                 "rg23pgno || '/' || rg23entry from stacked where vno = ? order by srno",
                 {vno}),
            QStringList({"1 10.0 100.0 2.0 400.0 10.0 13/41", "2 12.5 50.0 1.0 35.0 12.5 14/42"}));
  EXPECT_EQ(Rows("select accid || ' ' || amt || ' ' || amttype || ' ' || atbt from purotchrg where vno = ?", {vno}),
            QStringList{"FRT001 10.0 Add After Tax"});
  EXPECT_EQ(Rows("select srno || ' ' || Accid || ' ' || Damount || ' ' || Camount from ldgr where vno = ? order by srno",
                 {vno}),
            QStringList({"1 SUP01 0.0 1028.0", "2 PURCST 1018.0 0.0", "4 FRT001 10.0 0.0"}));
  EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'PS'").toString(), "KS/102");
}

// The edition with voucher-level duty must store its frame on the bill, write no stack
// entries, and reload every line as issued (not to be changed).
TEST_F(ExcisePurchaseTest, VoucherLevelDutyEdition) {
  gEdition = "GARNOX";
  ExcisePurchase p = Bill();
  p.bedPer = 16;
  p.cessPer = 2;
  p.bedVal = 160;
  p.cessVal = 3.2;
  p.heVal = 1.6;
  const long long vno = SaveExcisePurchase(p);
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Rows("select BedPer || '/' || CessPer || '/' || BedVal || '/' || CessVal || '/' || HEVal || '/' || ebill "
                 "from salepur where vno = ?", {vno}),
            QStringList{"16.0/2.0/160.0/3.2/1.6/1"});
  EXPECT_EQ(gDb->scalar("select count(*) from stacked where vno = ?", {vno}).toInt(), 0);
  LoadExcisePurchase(vno, 8);
  EXPECT_EQ(Rows("select srno || ' ' || sqty from tempprod where trnno = 8 order by srno"),
            QStringList({"1 10.0", "2 12.5"}));
  gEdition = "";
}

// A modification must keep what was sold from a stack entry (4 of 10), keep its page and
// entry, point the sale at the recreated entry and leave the series alone; the deletion is
// refused while the sale draws on it.
TEST_F(ExcisePurchaseTest, ModifyKeepsIssuedAndDeleteIsGuarded) {
  fixture::Series("PS", "KS/101", "PURC");
  ExcisePurchase p = Bill();
  const long long first = SaveExcisePurchase(p);
  ASSERT_NE(first, 0) << messages().texts().join("|").toStdString();
  DrawDownStack(first, 1, {4, 40, 0.8});
  gDb->exsql("insert into invstk (vno, srno, vnoex, srnoex, IssRec) values (900, 1, ?, 1, 'I')", {first});

  const long long reopened = 8;
  LoadExcisePurchase(first, reopened);
  EXPECT_EQ(Rows("select srno || ' ' || tduty || ' ' || sqty || ' ' || sduty || ' ' || ovno || ' ' || rg23pgno "
                 "from tempprod where trnno = ? order by srno", {reopened}),
            QStringList({QString("1 100.0 4.0 40.0 %1 13").arg(first), QString("2 50.0 0.0 0.0 %1 14").arg(first)}));

  p.doc.trnno = reopened;
  p.doc.mode = "M";
  p.doc.openVno = first;
  p.doc.openBillNo = "KS/101";
  p.doc.particulars = "Rods, corrected";
  const long long second = SaveExcisePurchase(p);
  ASSERT_NE(second, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Rows("select srno || ' ' || qty || ' ' || tduty || ' ' || rg23pgno || '/' || rg23entry from stacked "
                 "where vno = ? order by srno", {second}),
            QStringList({"1 6.0 60.0 13/41", "2 12.5 50.0 14/42"}));
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher where vno = ?", {first}).toInt(), 0);
  EXPECT_EQ(gDb->scalar("select vnoex || '/' || srnoex from invstk where vno = 900").toString(),
            QString("%1/1").arg(second));
  EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'PS'").toString(), "KS/102");

  messages().expect(kIssuedCannotDelete);
  EXPECT_FALSE(DeleteExcisePurchase(second));
  EXPECT_EQ(messages().last(), kIssuedCannotDelete);
  EXPECT_EQ(gDb->scalar("select count(*) from stacked where vno = ?", {second}).toInt(), 2);
}

// A purchase opened for change while another workstation's sale drew on its stack entry was
// saved with the issued quantity it had read: the entry came back with the sale's draw
// undone. The sale commits while the modification waits for the lock; the modification is
// refused, saying its stock was issued since it was opened, and the entry keeps the sale's draw.
TEST_F(ExcisePurchaseTest, ModifyIsRefusedWhenASaleDrewOnItMeanwhile) {
  fixture::Series("PS", "KS/101", "PURC");
  ExcisePurchase p = Bill();
  const long long first = SaveExcisePurchase(p);
  ASSERT_NE(first, 0) << messages().texts().join("|").toStdString();
  NoteOpenedVoucher(first);  // picked from the voucher list
  LoadExcisePurchase(first, 8);
  p.doc.trnno = 8;
  p.doc.mode = "M";
  p.doc.openVno = first;
  p.doc.openBillNo = "KS/101";
  OtherWorkstation selling(companyPath);
  selling.holdSave([&] {
    DrawDownStack(first, 1, {4, 40, 0.8});
    gDb->exsql("insert into invstk (vno, srno, vnoex, srnoex, IssRec) values (900, 1, ?, 1, 'I')", {first});
  });
  messages().expect(ChangedVoucherMessage(ChangedBy::StockIssue, VoucherChange::Save));

  EXPECT_EQ(SaveExcisePurchase(p), 0);

  EXPECT_TRUE(selling.committed());
  EXPECT_EQ(messages().last(), ChangedVoucherMessage(ChangedBy::StockIssue, VoucherChange::Save));
  EXPECT_EQ(Rows("select srno || ' ' || qty || ' ' || tduty from stacked where vno = ? order by srno", {first}),
            QStringList({"1 6.0 60.0", "2 12.5 50.0"}));
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher where Vtype = 'PURC'").toInt(), 2);
}

// Guards the excise purchase's deletion reading what settles the bill before its transaction
// holds the file: a payment another workstation saves while the deletion waits for the lock
// would be left settling a bill that is gone. The deletion is refused with the purchase's
// words, the bill, its stack entries and the payment's settlement kept.
TEST_F(ExcisePurchaseTest, DeletionIsRefusedWhenPaidMeanwhile) {
  fixture::Series("PS", "KS/101", "PURC");
  ExcisePurchase p = Bill();
  const long long vno = SaveExcisePurchase(p);
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  NoteOpenedVoucher(vno);  // picked from the voucher list
  OtherWorkstation paying(companyPath);
  paying.holdSave([&] { EXPECT_NE(fixture::SettlingVoucher("PAYMENTS", "SUP01", "CASHAC", vno, 300), 0); });
  messages().expect(kSettledInvoice);

  EXPECT_FALSE(DeleteExcisePurchase(vno));

  EXPECT_TRUE(paying.committed());
  EXPECT_EQ(messages().last(), kSettledInvoice);
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher where vno = ?", {vno}).toInt(), 1);
  EXPECT_EQ(gDb->scalar("select count(*) from stacked where vno = ?", {vno}).toInt(), 2);
  const double amount = gDb->scalar("select billamt from salepur where vno = ?", {vno}).toDouble();
  EXPECT_DOUBLE_EQ(OpenAmount(vno, "SUP01"), amount - 300);
  EXPECT_EQ(BrokenSettlements(), QStringList());
}

// A modification whose stack entries cannot be written must roll back whole: the old voucher
// and its stack entries stay, and a new purchase's lines keep no RG-23D numbers.
TEST_F(ExcisePurchaseTest, FailedSaveChangesNothing) {
  ExcisePurchase p = Bill();
  const long long first = SaveExcisePurchase(p);
  ASSERT_NE(first, 0) << messages().texts().join("|").toStdString();
  LoadExcisePurchase(first, 8);
  gDb->exsql("create temp trigger refuse_stack before insert on stacked begin select raise(abort, 'refused'); end");
  // Each refused save reports the failed statement and rolls back.
  const auto expectRefusal = [this] {
    messages().expect(QStringLiteral("Could Not Save "));
    messages().expect(QStringLiteral("Data Error, Please Save Again"));
  };
  expectRefusal();

  p.doc.trnno = 8;
  p.doc.mode = "M";
  p.doc.openVno = first;
  p.doc.openBillNo = "KS/101";
  EXPECT_EQ(SaveExcisePurchase(p), 0);
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  EXPECT_EQ(Rows("select srno || ' ' || rg23pgno || '/' || rg23entry from stacked where vno = ? order by srno", {first}),
            QStringList({"1 13/41", "2 14/42"}));
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher").toInt(), 2);

  trnno = 20;
  ExcisePurchase fresh = Bill();
  fresh.doc.billNo = "KS/102";
  expectRefusal();
  EXPECT_EQ(SaveExcisePurchase(fresh), 0);
  EXPECT_EQ(gDb->scalar("select count(*) from tempprod where trnno = ? and rg23pgno is not null", {trnno}).toInt(), 0);
}

}  // namespace
