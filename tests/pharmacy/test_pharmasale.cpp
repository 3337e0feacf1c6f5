// The pharmacy sale on a real company file: the figures of a bill keyed over several batches,
// the rows and ledger lines one save writes, the batch balances a modification and a deletion
// move, the checks that guard the save, and what picking a product proposes.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "pharmacy/core/batchstock.h"
#include "pharmacy/core/pharmasale.h"
#include "salefixture.h"
#include "testenv.h"

using namespace salefixture;

namespace {

class PharmaSale : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gPharma = true;
    gMode = QStringLiteral("I");
    Company();
  }
  void TearDown() override {
    gPharma = false;
    CompanyTest::TearDown();
  }

  static QString LedgerOf(long long vno) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select srno, accid, damount, camount from ldgr where vno = ? order by srno"), {vno});
    QStringList lines;
    for (int r = 0; r < rs.recordCount(); ++r)
      lines << QStringLiteral("%1 %2 %3/%4")
                   .arg(rs.at(r, "srno").toInt())
                   .arg(rs.at(r, "accid").toString(), QString::number(Val(rs.at(r, "damount")), 'f', 2),
                        QString::number(Val(rs.at(r, "camount")), 'f', 2));
    return lines.join(QStringLiteral("; "));
  }
};

}  // namespace

// Guards: the buckets, the VAT and the bill of a bill over several batches and rates (a wrong
// line rule, bucket or rounding misstates the tax the bill charges).
TEST_F(PharmaSale, FiguresOfABillOverSeveralBatches) {
  ASSERT_NO_FATAL_FAILURE(KeyBill(5));
  const PharmaFigures f = ScratchPharmaFigures(PharmaBill::Sale, 5, false);
  EXPECT_NEAR(f.lines.vat4, 169.06, 1e-9);
  EXPECT_NEAR(f.lines.vatTax4, 6.77, 1e-9);
  EXPECT_NEAR(f.lines.vat125, 90.00, 1e-9);
  EXPECT_NEAR(f.lines.vatTax125, 11.25, 1e-9);
  EXPECT_NEAR(f.lines.vatFree, 6.00, 1e-9);
  EXPECT_DOUBLE_EQ(f.lines.netSales, 291.00);
  EXPECT_DOUBLE_EQ(f.lines.discount, 27.79);
  EXPECT_DOUBLE_EQ(f.lines.surcharge, 1.85);
  const InvoiceTotals t = f.invoice(f.lines.vat(), true);
  EXPECT_DOUBLE_EQ(t.taxable, 265.06);
  EXPECT_DOUBLE_EQ(t.tax, 18.02);
  EXPECT_DOUBLE_EQ(t.chargesAfter, 10.00);
  EXPECT_DOUBLE_EQ(t.bill, 293.08);
  EXPECT_DOUBLE_EQ(t.rounded, 293.00);
}

// Guards: one save writes exactly these rows: the bill with its buckets and inclusive mark,
// the tax row, each stock line with its batch columns and net rate, the charge, the balanced
// ledger (party, sales, VAT, freight, round-off) and the batch issues with free quantity.
TEST_F(PharmaSale, SaveWritesTheBillItsBatchLinesAndLedger) {
  ASSERT_NO_FATAL_FAILURE(KeyBill(5));
  const long long vno = SavePharmaInvoice(SaleDocument(5));
  ASSERT_NE(vno, 0) << messages().last().toStdString();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();

  const Recordset bill = gDb->openrset(QStringLiteral("select * from salepur where vno = ?"), {vno});
  ASSERT_EQ(bill.recordCount(), 1);
  const struct {
    const char* column;
    QVariant value;
  } billCells[] = {{"Accid", "C001"},      {"SalesId", "S001"},   {"TrnDate", "2024-03-15"}, {"Duedate", "2024-04-14"},
                   {"billno", "PH0001"},   {"netsale", 291.0},    {"salesamt", 265.06},      {"salestax", 18.02},
                   {"billamt", 293.0},     {"roundoff", 1},       {"invtype", 0},            {"Vat4", 169.06},
                   {"VatTax4", 6.77},      {"Vat125", 90.0},      {"Vattax125", 11.25},      {"Vatfree", 6.0},
                   {"Inclus", "N"},        {"particulars", "Counter sale"}, {"ebill", 0}};
  for (const auto& c : billCells) {
    const QVariant stored = bill.value(QLatin1String(c.column));
    if (c.value.typeId() == QMetaType::Double)
      EXPECT_NEAR(stored.toDouble(), c.value.toDouble(), 1e-9) << c.column;
    else
      EXPECT_EQ(stored.toString(), c.value.toString()) << c.column;
  }
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from salestax where vno = ? and srno = 1 and salesid = 'S001' "
                                       "and abs(amount - 265.06) < 1e-9 and abs(salestax - 18.02) < 1e-9"),
                        {vno})
                .toInt(),
            1);

  const Recordset lines = gDb->openrset(
      QStringLiteral("select srno, prodid, qty, rate, disc, IssRec, trndate, netrate, batchno, expdate, freeqty, "
                     "mrp, fsch, salepr, eduty, Dex from invstk where vno = ? order by srno"),
      {vno});
  ASSERT_EQ(lines.recordCount(), 4);
  const struct {
    const char* prod;
    const char* batch;
    double qty, rate, disc, netrate, freeQty, scheme, salepr, eduty;
    const char* dex;
  } expected[] = {{"P1", "B1", 10, 12, 5, 10.38, 1, 11, 12, 0.4, "Y"},
                  {"P1", "B2", 5, 13, 0, 11.84, 0, 0, 13, 0, "Y"},
                  {"P2", "C1", 2, 50, 10, 40.99, 0, 0, 50, 0, "N"},
                  {"P3", "G1", 3, 2, 0, 1.82, 0, 0, 2, 0, "Y"}};
  for (int r = 0; r < 4; ++r) {
    const auto& e = expected[r];
    SCOPED_TRACE(r);
    EXPECT_EQ(lines.at(r, "srno").toInt(), r + 1);
    EXPECT_EQ(lines.at(r, "prodid").toString(), QLatin1String(e.prod));
    EXPECT_EQ(lines.at(r, "batchno").toString(), QLatin1String(e.batch));
    EXPECT_EQ(lines.at(r, "IssRec").toString(), QStringLiteral("I"));
    EXPECT_EQ(lines.at(r, "trndate").toString(), QStringLiteral("2024-03-15"));
    EXPECT_EQ(lines.at(r, "expdate").toString(), QStringLiteral("03-2027"));
    EXPECT_EQ(lines.at(r, "Dex").toString(), QLatin1String(e.dex));
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "qty")), e.qty);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "rate")), e.rate);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "disc")), e.disc);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "netrate")), e.netrate);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "freeqty")), e.freeQty);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "fsch")), e.scheme);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "salepr")), e.salepr);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "eduty")), e.eduty);
    EXPECT_DOUBLE_EQ(Val(lines.at(r, "mrp")), 15);
  }
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from purotchrg where vno = ? and accid = 'FRT001' and amt = 10 "
                                       "and amttype = 'Add' and atbt = 'After Tax'"),
                        {vno})
                .toInt(),
            1);
  EXPECT_EQ(LedgerOf(vno), QStringLiteral("1 C001 293.00/0.00; 2 S001 0.00/265.06; 3 VAT001 0.00/18.02; "
                                          "8 FRT001 0.00/10.00; 9 RNDOFF 0.08/0.00"));
  // Sold plus free quantity leaves each batch; the series moves on.
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 11);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B2", 13), 5);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P2", "C1", 50), 2);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P3", "G1", 2), 3);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select vchrno from series where ser_id = 'PH'")).toString(),
            QStringLiteral("PH0002"));
}

// Guards: reopening brings the lines back with their batches; a modification saved under a
// new number moves each batch only by the difference, keeps the bill number without a
// duplicate message, and a deletion gives every batch back.
TEST_F(PharmaSale, ModifyAndDeleteMoveTheBatchesBack) {
  ASSERT_NO_FATAL_FAILURE(KeyBill(5));
  const long long first = SavePharmaInvoice(SaleDocument(5));
  ASSERT_NE(first, 0);

  const StoredPharmaHeader h = LoadPharmaInvoice(first, 6);
  ASSERT_TRUE(h.found);
  EXPECT_EQ(h.billNo, QStringLiteral("PH0001"));
  EXPECT_FALSE(h.inclusive);
  std::vector<PharmaLineRow> lines = ReadPharmaLines(6);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].batchNo, QStringLiteral("B1"));
  EXPECT_DOUBLE_EQ(lines[0].freeQty, 1);
  EXPECT_DOUBLE_EQ(lines[0].schemeQty, 11);
  EXPECT_DOUBLE_EQ(lines[0].exciseDuty, 0.4);
  EXPECT_EQ(lines[2].discountBase, QStringLiteral("N"));
  EXPECT_DOUBLE_EQ(lines[2].total, 90.00);
  // Reopened unchanged, the figures are the stored ones.
  EXPECT_DOUBLE_EQ(ScratchPharmaFigures(PharmaBill::Sale, 6, h.inclusive).invoice(18.02, true).rounded, 293.00);

  PharmaLineRow fewer = lines[0];
  fewer.qty = 6;
  ASSERT_TRUE(WritePharmaLine(6, fewer.rowid, fewer));
  PharmaDocument doc = SaleDocument(6, QStringLiteral("M"), first);
  gMode = QStringLiteral("M");
  ASSERT_FALSE(ValidatePharmaInvoice(doc).has_value()) << messages().last().toStdString();
  const long long second = SavePharmaInvoice(doc);
  ASSERT_NE(second, 0) << messages().last().toStdString();
  EXPECT_NE(second, first);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where vno = ?"), {first}).toInt(), 0);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 7);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B2", 13), 5);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P2", "C1", 50), 2);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select vchrno from series where ser_id = 'PH'")).toString(),
            QStringLiteral("PH0002"))
      << "a modified bill leaves its series alone";

  ASSERT_TRUE(DeletePharmaInvoice(second));
  EXPECT_EQ(messages().last(), QStringLiteral("Deleted"));
  for (const auto& [prod, batch, rate] : {std::tuple{"P1", "B1", 12.0}, {"P1", "B2", 13.0}, {"P2", "C1", 50.0},
                                          {"P3", "G1", 2.0}})
    EXPECT_DOUBLE_EQ(Batch("qtybal", prod, batch, rate), 0) << batch;
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from invstk where vno = ?"), {second}).toInt(), 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from ldgr where vno = ?"), {second}).toInt(), 0);
}

// Guards: a deletion gives an imported challan line back to its challan (and only that line)
// in the same transaction that gives the batches back.
TEST_F(PharmaSale, DeletionGivesChallanLinesBack) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, partname, Accid) values "
                            "('CHALLAN', 'DC1', '2024-03-01', 'TESTPC', 'C001')"));
  const long long challan = gDb->lastInsertId();
  ASSERT_TRUE(WritePharmaLine(5, 0, Line("P1", "B1", 12, 4)));
  gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, VnoCh, Trndate) "
                            "values (5, ?, 2, 'P3', 'Gauze Roll', 7, 2, ?, '2024-03-01')"),
             {gMachine, challan});
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate, IssRec, trndate) values "
                            "(?, 1, 'P3', 7, 2, 'I', '2024-03-01')"),
             {challan});
  const long long vno = SavePharmaInvoice(SaleDocument(5));
  ASSERT_NE(vno, 0) << messages().last().toStdString();
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from invstk where vno = ?"), {challan}).toInt(), 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select trndate from invstk where vno = ? and prodid = 'P3'"), {vno}).toString(),
            QStringLiteral("2024-03-01"));
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 4);

  ASSERT_TRUE(DeletePharmaInvoice(vno));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from invstk where vno = ? and prodid = 'P3'"), {challan}).toInt(), 1);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from invstk where vno = ?"), {challan}).toInt(), 1);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 0);
}

// Guards: a taxed bill whose account has no tax account is refused with the sale's own text
// and rolled back; a failed modification leaves the old bill and its batch issues untouched.
TEST_F(PharmaSale, MissingTaxCodeRollsTheWholeSaveBack) {
  ASSERT_NO_FATAL_FAILURE(KeyBill(5));
  const long long first = SavePharmaInvoice(SaleDocument(5));
  ASSERT_NE(first, 0);
  messages().clear();
  LoadPharmaInvoice(first, 6);
  PharmaDocument doc = SaleDocument(6, QStringLiteral("M"), first);
  doc.salesAccount = QStringLiteral("S002");
  messages().expect(QStringLiteral("Cannot Save, TAX Code not Defined"));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  EXPECT_EQ(SavePharmaInvoice(doc), 0);
  EXPECT_EQ(messages().texts(), QStringList({QStringLiteral("Cannot Save, TAX Code not Defined"),
                                             QStringLiteral("Data Error, Please Save Again")}));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where vtype = 'SALE'")).toInt(), 1);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from invstk where vno = ?"), {first}).toInt(), 4);
  EXPECT_DOUBLE_EQ(Batch("qtybal", "P1", "B1", 12), 11);
  EXPECT_EQ(ReadPharmaLines(6).size(), 4u) << "the keyed lines stay for another try";

  // Without VAT the same account saves.
  gDb->exsql(QStringLiteral("delete from tempprod"));
  gDb->exsql(QStringLiteral("delete from tempochrg"));
  ASSERT_TRUE(WritePharmaLine(7, 0, Line("P3", "G1", 2, 3)));
  PharmaDocument untaxed = SaleDocument(7);
  untaxed.billNo = QStringLiteral("PH0009");
  untaxed.salesAccount = QStringLiteral("S002");
  const long long vno = SavePharmaInvoice(untaxed);
  ASSERT_NE(vno, 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from salestax where vno = ?"), {vno}).toInt(), 0);
  EXPECT_EQ(LedgerOf(vno), QStringLiteral("1 C001 6.00/0.00; 2 S002 0.00/6.00"));
}

// Guards: the credit check of a modified bill leaves out the bill's own saved lines, and the
// stock a modified line may take adds back what the bill issued (otherwise a bill could not be
// saved again unchanged once it used up the limit or the stock).
TEST_F(PharmaSale, ModifyChecksLeaveOutTheBillsOwnLines) {
  ASSERT_TRUE(WritePharmaLine(5, 0, Line("P2", "C1", 50, 40)));
  gDb->exsql(QStringLiteral("update accmst set cdamt = 2300 where accid = 'C001'"));
  PharmaDocument doc = SaleDocument(5);
  doc.creditLimit = 2300;
  ASSERT_FALSE(ValidatePharmaInvoice(doc).has_value()) << messages().last().toStdString();
  const long long vno = SavePharmaInvoice(doc);
  ASSERT_NE(vno, 0);
  EXPECT_DOUBLE_EQ(StockForLine(QStringLiteral("P2"), 0), 0);
  EXPECT_DOUBLE_EQ(StockForLine(QStringLiteral("P2"), vno), 40);

  LoadPharmaInvoice(vno, 6);
  PharmaDocument again = SaleDocument(6, QStringLiteral("M"), vno);
  again.creditLimit = 2300;
  EXPECT_FALSE(ValidatePharmaInvoice(again).has_value()) << messages().last().toStdString();
  PharmaDocument fresh = SaleDocument(6);
  fresh.billNo = QStringLiteral("PH0002");
  fresh.creditLimit = 2300;
  EXPECT_TRUE(ValidatePharmaInvoice(fresh).has_value());
  EXPECT_EQ(messages().last(), QStringLiteral("Cannot Save Bill, as Party's Balance exceeds Limit:"));
}

// Guards: what picking a product proposes: its first batch with a balance and that whole
// balance at the batch's rate, and the discount by the party's own, the product's and the
// party's company discount in that order, with the discount-base mark.
TEST_F(PharmaSale, ProposalTakesFirstBatchAndThePartysDiscount) {
  gDb->exsql(QStringLiteral("update stackedPH set qtybal = 100 where batchno = 'B1'"));
  gDb->exsql(QStringLiteral("update Products set sdis = 2 where prodid = 'P1'"));
  BatchProposal p = ProposeBatch(PharmaSaleKind(), QStringLiteral("P1"), QStringLiteral("C001"));
  EXPECT_TRUE(p.batchFound);
  EXPECT_EQ(p.batchNo, QStringLiteral("B2"));
  EXPECT_DOUBLE_EQ(p.qty, 50);
  EXPECT_DOUBLE_EQ(p.rate, 13);
  EXPECT_DOUBLE_EQ(p.batchRate, 13);
  EXPECT_DOUBLE_EQ(p.discount, 2);
  EXPECT_EQ(p.discountBase, QStringLiteral("Y"));

  const struct {
    const char* accit;   // the party's own row: "dis,excise", or none
    const char* dismst;  // the party's company row
    double discount;
    const char* base;
  } cases[] = {{nullptr, "5,1", 2, "Y"},  {"0,1", "5,1", 5, "Y"}, {"0,0", "5,1", 5, "N"},
               {"3,1", "5,0", 3, "Y"},    {nullptr, nullptr, 2, "Y"}, {"0,1", "5,0", 5, "N"}};
  for (const auto& c : cases) {
    gDb->exsql(QStringLiteral("delete from accit"));
    gDb->exsql(QStringLiteral("delete from dismst"));
    if (c.accit) {
      const QStringList v = QString::fromLatin1(c.accit).split(',');
      gDb->exsql(QStringLiteral("insert into accit (prodid, accid, dis, excise) values ('P1', 'C001', ?, ?)"),
                 {v[0].toDouble(), v[1].toDouble()});
    }
    if (c.dismst) {
      const QStringList v = QString::fromLatin1(c.dismst).split(',');
      gDb->exsql(QStringLiteral("insert into dismst (accid, brandid, dis, excise) values ('C001', 'CIPLA', ?, ?)"),
                 {v[0].toDouble(), v[1].toDouble()});
    }
    const BatchProposal q = ProposeBatch(PharmaSaleKind(), QStringLiteral("P1"), QStringLiteral("C001"));
    EXPECT_DOUBLE_EQ(q.discount, c.discount) << (c.accit ? c.accit : "-") << " " << (c.dismst ? c.dismst : "-");
    EXPECT_EQ(q.discountBase, QLatin1String(c.base)) << (c.accit ? c.accit : "-");
  }

  // The picker's choice is read by number and rate; a batch without balance changes nothing.
  EXPECT_FALSE(ChosenBatch(QStringLiteral("P1"), QStringLiteral("B1")).has_value());
  const auto chosen = ChosenBatch(QStringLiteral("P1"), QStringLiteral("B2"), 13.0);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_DOUBLE_EQ(chosen->qty, 50);
  EXPECT_EQ(chosen->expiry, QStringLiteral("06-2027"));
}
