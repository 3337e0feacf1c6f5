// The pharmacy reports on a small company: batch-wise stock and near expiry over the batch
// stock, the VAT book's buckets, the price list's chosen columns, company-wise stock and
// batch-wise price, and the free-scheme statement, each shown and printed.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "../registers/taxbills.h"
#include "pharmacy/core/pharmareports.h"
#include "pharmacy/nearexpiry.h"
#include "pharmacy/pharmareportsbatch.h"
#include "pharmacy/pharmareportscomp.h"
#include "pharmacy/pharmareportsfree.h"
#include "pharmacy/pharmareportsprice.h"
#include "pharmacy/vatbookpharma.h"
#include "ui/datacombo.h"

namespace {

// The expiry month and year are compared as numbers, whatever the month's digits; an expiry
// that cannot be read is always listed.
TEST(NearExpiryRule, MonthComparisonCases) {
  struct Case {
    const char* expiry;
    const char* month;
    const char* year;
    bool listed;
  };
  const Case cases[] = {
      {"05-2024", "05", "2024", true},  {"5-2024", "05", "2024", true},   {"05-2024", "5", "2024", true},
      {"05-2024", "4", "2024", false},  {"5-2024", "04", "2024", false},  {"12-2023", "1", "2024", true},
      {"01-2025", "12", "2024", false}, {"3-2011", "1", "2012", true},    {"3-2011", "12", "2010", false},
      {"10-2024", "9", "2024", false},  {"10-2024", "10", "2024", true},  {" 7 - 2024 ", "7", "2024", true},
      {"07/2024", "6", "2024", false},  {"13-2024", "1", "2000", true},   {"00-2024", "1", "2000", true},
      {"", "1", "2000", true},          {"May 2024", "1", "2000", true},  {"05-24", "1", "2000", true},
      {"05-2024", "", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NearExpiryListed(c.expiry, TypedExpiryLimit(c.month, c.year)), c.listed)
        << c.expiry << " against " << c.month << "-" << c.year;
  EXPECT_TRUE(NearExpiryListed("01-2099", std::nullopt)) << "no limit lists every batch";
}

class PharmaReports : public TaxBillsTest {
 protected:
  void SetUp() override {
    TaxBillsTest::SetUp();
    gDb->exsql("insert into brand (brandid, brandname) values ('B1', 'Cipla'), ('B2', 'Lupin'), ('B3', 'Zydus')");
    gDb->exsql("insert into Products (prodid, ProdName, prodbrand, Pr, Price, mrp, wsp, sdis, batchsch) values "
               "('#P1', 'Azithral 500', 'B1', 60, 75.5, 80, 70, 2.5, 'Y'), "
               "('#P2', 'Dolo 650', 'B2', 20, 25, 30, 24, 0, 'N'), "
               "('#P3', 'Becosules', 'B1', 30, 35, 40, 33, 1, 'Y')");
    Batch("#P1", "AZ01", "05-2024", 100, 40, 75.5);
    Batch("#P1", "AZ02", "5-2025", 50, 50, 75.5);   // issued whole
    Batch("#P2", "DL77", "04-2024", 20, 25, 25);    // issued beyond its receipts
    Batch("#P3", "BC10", "unknown", 10, 0, 35);
  }
  static void Batch(const QString& prodid, const QString& batch, const QString& expiry, double qty, double issued,
                    double rate) {
    gDb->exsql("insert into stackedPH (prodid, batchno, expdate, qty, qtybal, rate) values (?, ?, ?, ?, ?, ?)",
               {prodid, batch, expiry, qty, issued, rate});
  }
};

// Batch-wise stock lists only batches with stock; near expiry lists every batch as it opens,
// then those of the typed month or before (and the unreadable one), of the brand chosen.
TEST_F(PharmaReports, BatchStockAndNearExpiry) {
  frmBtchStk stock;
  EXPECT_EQ(Rows(*stock.grid()), (QStringList{"Azithral 500|AZ01|05-2024|60.00", "Becosules|BC10|unknown|10.00"}));
  EXPECT_DOUBLE_EQ(stock.grid()->ColumnTotal(4), 70);
  QTest::keyClick(&stock, Qt::Key_F3);
  EXPECT_EQ(Printed("BtchStk"), "Anand & D'Souza Traders 14 Mill Road Camp Pune 411001 Batch Wise Stock Report Product "
                                "Batch # Exp Date Qty Azithral 500 AZ01 05-2024 60.00 Becosules BC10 unknown 10.00 "
                                "Total 70.00 Page 1 of 1");

  frmNearExp near;
  EXPECT_EQ(Column(*near.grid(), 2), (QStringList{"AZ01", "AZ02", "DL77", "BC10"}));
  Type(&near, "txtMnthYr(0)", "5");
  Type(&near, "txtMnthYr(1)", "2024");
  Ctl<QPushButton>(&near, "cmdShow")->click();
  EXPECT_EQ(Rows(*near.grid()), (QStringList{"Azithral 500|AZ01|05-2024|60.00", "Dolo 650|DL77|04-2024|-5.00",
                                             "Becosules|BC10|unknown|10.00"}));
  Ctl<QRadioButton>(&near, "OptAll(1)")->click();
  Choose(Ctl<DataCombo>(&near, "DbCboPrd(0)"), "Cipla");
  EXPECT_EQ(Column(*near.grid(), 2), (QStringList{"AZ01", "BC10"}));
  QTest::keyClick(&near, Qt::Key_F3);
  EXPECT_TRUE(Printed("NearExp").contains("Near Expiry Date Report Product Batch # Exp Date Qty Azithral 500 AZ01 "
                                          "05-2024 60.00 Becosules BC10 unknown 10.00 Total 70.00"))
      << Printed("NearExp").toStdString();
  // "All" frees the brand; the rows change at the next Show.
  Ctl<QRadioButton>(&near, "OptAll(0)")->click();
  Ctl<QPushButton>(&near, "cmdShow")->click();
  EXPECT_EQ(Column(*near.grid(), 2), (QStringList{"AZ01", "DL77", "BC10"}));
  // The same brand chosen again narrows the list again.
  Ctl<QRadioButton>(&near, "OptAll(1)")->click();
  Choose(Ctl<DataCombo>(&near, "DbCboPrd(0)"), "Cipla");
  EXPECT_EQ(Column(*near.grid(), 2), (QStringList{"AZ01", "BC10"}));
}

// The VAT book puts each pharmacy bill's buckets in their columns and totals them; the kinds
// take their voucher types (SALEWI with the sales, CREDITWI with the credit notes), and a
// party narrows the bills.
TEST_F(PharmaReports, VatBookBuckets) {
  TaxAccount("V04", "Sales VAT", "TI01", "VAT", 4);
  TaxAccount("P04", "Purchase VAT", "TE02", "VAT", 4);
  auto bill = [](const QString& type, const QString& no, const QDate& date, const QString& party, const QString& account,
                 double free, double at4, double tax4, double at125, double tax125) {
    const long long vno = Bill(type, no, date, party, account, free + at4 + at125, tax4 + tax125);
    gDb->exsql("update salepur set vatfree = ?, vat4 = ?, vattax4 = ?, vat125 = ?, vattax125 = ? where vno = ?",
               {free, at4, tax4, at125, tax125, vno});
  };
  bill("SALE", "S-2", QDate(2024, 3, 12), "#C2", "V04", 100, 200, 8, 400, 50);
  bill("SALEWI", "S-1", QDate(2024, 3, 10), "#C1", "V04", 0, 250, 10, 0, 0);
  bill("SALE", "S-0", QDate(2024, 2, 1), "#C1", "V04", 10, 0, 0, 0, 0);  // before the period
  bill("CREDITWI", "CN-1", QDate(2024, 3, 11), "#C1", "V04", 0, 50, 2, 0, 0);
  bill("PURC", "P-1", QDate(2024, 3, 11), "#S1", "P04", 0, 1000, 40, 0, 0);
  gToDate = QDate(2024, 3, 15);
  frmVatBookPHARMA book;
  EXPECT_EQ(book.windowTitle(), "Vat Book 05/03/2024 To 15/03/2024  (Sales) ");
  EXPECT_EQ(Headings(*book.grid()), (QStringList{"Bill #", "Date", "Party", "Amount", "Tax Free", "AMT 4%", "VAT 4%",
                                                 "AMT 12-5%", "VAT 12-5%"}));
  EXPECT_EQ(Rows(*book.grid()),
            (QStringList{"S-1|10/03/2024|Anand Traders|260.00|0.00|250.00|10.00|0.00|0.00",
                         "S-2|12/03/2024|D'Souza & Sons|758.00|100.00|200.00|8.00|400.00|50.00"}));
  const double totals[] = {1018, 100, 450, 18, 400, 50};
  for (int c = 4; c <= 9; ++c) EXPECT_DOUBLE_EQ(book.grid()->ColumnTotal(c), totals[c - 4]) << c;
  QTest::keyClick(&book, Qt::Key_F3);
  EXPECT_TRUE(Printed("VATbookpHARMA").contains("Vat Book (Sales) From 05/03/2024 To 15/03/2024"));
  EXPECT_TRUE(Printed("VATbookpHARMA").contains("Total 1018.00 100.00 450.00 18.00 400.00 50.00"))
      << Printed("VATbookpHARMA").toStdString();

  book.chooseKind(VatBookKind::CreditNote);
  EXPECT_EQ(Column(*book.grid(), 1), QStringList{"CN-1"});
  book.chooseKind(VatBookKind::Purchase);
  EXPECT_EQ(Rows(*book.grid()), QStringList{"P-1|11/03/2024|Bharat Steel|1040.00|0.00|1000.00|40.00|0.00|0.00"});
  book.chooseKind(VatBookKind::Sales);
  Ctl<QRadioButton>(&book, "optSelective")->click();
  Choose(Ctl<DataCombo>(&book, "dbParty"), "D'Souza & Sons");
  EXPECT_EQ(Column(*book.grid(), 1), QStringList{"S-2"});
  Ctl<QPushButton>(&book, "cmdPartyAll")->click();
  EXPECT_EQ(Column(*book.grid(), 1), (QStringList{"S-1", "S-2"}));
}

// The price list shows the ticked columns after the product, of one brand when chosen, and
// prints them under their own headings.
TEST_F(PharmaReports, PriceListColumns) {
  frmPriceList list;
  EXPECT_FALSE(list.grid()->isVisible()) << "nothing until GO";
  Ctl<QPushButton>(&list, "cmdGo")->click();
  EXPECT_EQ(Headings(*list.grid()), QStringList{"Product"});
  for (const char* box : {"Check1(1)", "Check1(2)", "Check1(8)", "Check1(10)"}) Ctl<QCheckBox>(&list, box)->setChecked(true);
  Ctl<QRadioButton>(&list, "OptAll(1)")->click();
  Choose(Ctl<DataCombo>(&list, "DbCboPrd(0)"), "Cipla");
  Ctl<QPushButton>(&list, "cmdGo")->click();
  EXPECT_EQ(Headings(*list.grid()), (QStringList{"Product", "Sale Price", "MRP", "S Tax", "Scheme"}));
  EXPECT_EQ(Rows(*list.grid()), (QStringList{"Azithral 500|75.50|80.00|2.50|Y", "Becosules|35.00|40.00|1.00|Y"}));
  EXPECT_DOUBLE_EQ(list.grid()->ColumnTotal(4), 3.5);
  QTest::keyClick(&list, Qt::Key_F3);
  const QString printed = Printed("PriceList");
  EXPECT_TRUE(printed.contains("Price List Report Product Sale Price MRP S Tax Scheme Azithral 500 75.50 80.00 2.50 Y "
                               "Becosules 35.00 40.00 1.00 Y"))
      << printed.toStdString();
  EXPECT_FALSE(printed.contains("Cost Price"));
}

// Company-wise stock adds every batch balance of a brand, negative ones too; a brand without
// batches is absent. Batch-wise price lists each batch with the product's sale price.
TEST_F(PharmaReports, CompanyStockAndBatchPrice) {
  frmCompStk companies("Comp");
  EXPECT_EQ(companies.windowTitle(), "Company Wise Stock");
  EXPECT_EQ(Rows(*companies.grid()), (QStringList{"Cipla|70.00", "Lupin|-5.00"}));
  QTest::keyClick(&companies, Qt::Key_F3);
  EXPECT_TRUE(Printed("CompStk").contains("Company Wise Stock Report Company Value Cipla 70.00 Lupin -5.00"))
      << Printed("CompStk").toStdString();

  companies.reopen({{"Vtype", "Batch"}});
  EXPECT_EQ(companies.windowTitle(), "Batch Wise Price");
  EXPECT_EQ(Column(*companies.grid(), 2), (QStringList{"AZ01", "AZ02", "DL77", "BC10"}));
  Ctl<QRadioButton>(&companies, "OptAll(1)")->click();
  Ctl<DataCombo>(&companies, "DbCboPrd(1)")->setBoundText("#P1");
  EXPECT_EQ(Rows(*companies.grid()), (QStringList{"Azithral 500|AZ01|60.00|75.50", "Azithral 500|AZ02|0.00|75.50"}));
  ForgetPrints();
  QTest::keyClick(&companies, Qt::Key_F3);
  EXPECT_TRUE(Printed("CompStk").contains("Batch Wise Price Report Product BatchNo Qty Price Azithral 500 AZ01 60.00 75.50"))
      << Printed("CompStk").toStdString();
}

// The free-scheme statement lists the period's stock lines of vouchers with a party, receipts
// and issues apart, and leaves out a slip saved without one.
TEST_F(PharmaReports, FreeSchemeStatement) {
  const long long purchase = Voucher("PURC", "P-9", QDate(2024, 3, 1), "#S1");
  const long long sale = Voucher("SALE", "S-9", QDate(2024, 3, 5), "#C1");
  const long long slip = Voucher("ISSUE", "I-9", QDate(2024, 3, 6));
  const long long old = Voucher("SALE", "S-8", QDate(2024, 1, 5), "#C1");
  auto line = [](long long vno, const QString& prodid, double qty, const QString& issrec) {
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, freeqty, issrec, trndate) "
               "select ?, 1, ?, ?, 1, ?, trndate from masvoucher where vno = ?",
               {vno, prodid, qty, issrec, vno});
  };
  line(purchase, "#P1", 100, "R");
  line(sale, "#P1", 12, "I");
  line(slip, "#P1", 3, "I");
  line(old, "#P1", 7, "I");
  frmFreeScheme statement;
  EXPECT_EQ(Rows(*statement.grid()), (QStringList{"01/03/2024|P-9|100.00|0.00|Bharat Steel",
                                                  "05/03/2024|S-9|0.00|12.00|Anand Traders"}));
  EXPECT_DOUBLE_EQ(statement.grid()->ColumnTotal(3), 100);
  EXPECT_DOUBLE_EQ(statement.grid()->ColumnTotal(4), 12);
  QTest::keyClick(&statement, Qt::Key_F3);
  EXPECT_TRUE(Printed("FreeScheme").contains("Free Scheme Statement Report 15/02/2024 To 15/03/2024"))
      << Printed("FreeScheme").toStdString();
  EXPECT_TRUE(Printed("FreeScheme").contains("05/03/2024 S-9 0.00 12.00 Anand Traders Total 100.00 12.00"));
}

}  // namespace
