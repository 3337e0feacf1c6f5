// The sales tax register on a small company: the tax rows rebuilt as it opens (and left as they
// were when the rebuild fails), the summary by sales account net of credit notes, and the
// register's and the summary's prints.
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "registers/frmsaletax.h"
#include "taxbills.h"
#include "ui/reportview.h"

namespace {

const QDate k10Mar(2024, 3, 10), k11Mar(2024, 3, 11), k12Mar(2024, 3, 12);

class SalesTaxRegister : public TaxBillsTest {
 protected:
  void SetUp() override {
    TaxBillsTest::SetUp();
    gDb->exsql("insert into city (areaid, areaname) values ('PUN', 'Pune City')");
    gDb->exsql("update accmst set cityid = 'PUN' where accid = '#C1'");
    TaxAccount("SV", "Sales VAT 12.5%", "TI01", "VAT", 12.5);
    TaxAccount("SF", "Sales Tax Free", "TI01", "VAT", 0);
    TaxAccount("SC", "Sales CST 2% (Form C)", "TI01", "CST", 2, "C");
    TaxAccount("SR", "Sales O'Brien Returns", "TI01", "VAT", 5);
    sale = Bill("SALE", "S-1", k10Mar, "#C1", "SV", 800, 100, 10);
    Bill("SALEWI", "S-2", k11Mar, "#C2", "SF", 300, 0);
    central = Bill("SALE", "S-3", k12Mar, "#C1", "SC", 500, 10);
    Bill("CREDIT", "C-1", k12Mar, "#C1", "SV", 80, 10);
    Bill("CREDITWI", "C-2", k11Mar, "#C2", "SR", 40, 2);  // an account with no sales in the period
    purchase = Bill("PURC", "P-1", k11Mar, "#S1", "SV", 100, 5);
    // Stale rows: a sales bill with two rows and wrong figures, a purchase's own row.
    gDb->exsql("insert into salestax (vno, srno, salesid, amount, salestax) values (?, 1, 'SV', 1, 1), (?, 2, 'SF', 2, 2), "
               "(?, 1, 'SV', 100, 5)",
               {sale, sale, purchase});
    // Two forms received against the central bill.
    gDb->exsql("insert into openf (vno, formno, recd) values (?, 'C-0077', -1), (?, 'C-0078', -1)", {central, central});
  }
  static QString TaxRows(long long vno) {
    const Recordset rs = gDb->openrset("select srno, salesid, amount, salestax from salestax where vno = ? order by srno", {vno});
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r)
      rows << QStringLiteral("%1|%2|%3|%4").arg(rs.at(r, 0).toInt()).arg(rs.at(r, 1).toString())
                  .arg(rs.at(r, 2).toDouble()).arg(rs.at(r, 3).toDouble());
    return rows.join(';');
  }
  long long sale = 0, central = 0, purchase = 0;
};

// Guards the rebuild as the screen opens: each sales bill and credit note gets exactly one row
// with its header's figures (a bill without tax a row with tax 0), other bills' rows stay.
TEST_F(SalesTaxRegister, OpeningRebuildsOneTaxRowPerBill) {
  frmSaleTax screen;
  EXPECT_EQ(TaxRows(sale), "1|SV|800|100");
  EXPECT_EQ(TaxRows(sale + 1), "1|SF|300|0");
  EXPECT_EQ(TaxRows(sale + 4), "1|SR|40|2");
  EXPECT_EQ(TaxRows(purchase), "1|SV|100|5");
  EXPECT_EQ(Scalar("select count(*) from salestax").toInt(), 6);
}

// Guards a rebuild that fails part-way: it is one transaction, so the rows stand as they were
// and the user is told.
TEST_F(SalesTaxRegister, FailedRebuildLeavesTheOldRows) {
  messages().expect(QStringLiteral("Could Not Save "));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  gDb->exsql("create trigger refuse_credit before insert on salestax when new.salesid = 'SR' "
             "begin select raise(abort, 'refused'); end");
  EXPECT_FALSE(RebuildSalesTaxRows());
  EXPECT_EQ(TaxRows(sale), "1|SV|1|1;2|SF|2|2");
  EXPECT_EQ(TaxRows(purchase), "1|SV|100|5");
  EXPECT_EQ(Scalar("select count(*) from salestax").toInt(), 3);
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
}

// Guards the summary: sales by account less credit notes matched by account, a credit note
// whose account had no sales shown negative (a name with an apostrophe included), the period
// and the totals; the caption carries the period; another workstation's rows are untouched.
TEST_F(SalesTaxRegister, SummaryNetsCreditNotesByAccount) {
  gDb->exsql("insert into Tempsummary (partname, Party, Amount, SalesTax) values ('OTHERPC', 'Theirs', 1, 1)");
  frmSaleTax screen;
  EXPECT_EQ(screen.kind(), frmSaleTax::Summary);
  EXPECT_EQ(screen.windowTitle(), "Sales Tax Register                From 05/03/2024 To 15/03/2024");
  EXPECT_EQ(Rows(*screen.grid()), (QStringList{"Sales CST 2% (Form C)|500.00|10.00", "Sales O'Brien Returns|-40.00|-2.00",
                                               "Sales Tax Free|300.00|0.00", "Sales VAT 12.5%|720.00|90.00"}));
  EXPECT_DOUBLE_EQ(screen.grid()->ColumnTotal(2), 1480);
  EXPECT_DOUBLE_EQ(screen.grid()->ColumnTotal(3), 98);
  EXPECT_EQ(Scalar("select count(*) from Tempsummary where partname = 'OTHERPC'").toInt(), 1);

  gFromDate = k12Mar;
  Click(screen.findChild<QRadioButton*>("optKind(0)"));  // any kind refreshes the summary
  EXPECT_EQ(Rows(*screen.grid()), (QStringList{"Sales CST 2% (Form C)|500.00|10.00", "Sales VAT 12.5%|-80.00|-10.00"}));
}

// Guards the register's print: the split into sales against forms, taxable and tax-free sales,
// credit notes negative, a bill with two forms printed once, the class chosen, and "Central"
// printing rows filled for the period now shown.
TEST_F(SalesTaxRegister, RegisterPrintsSplitByFormTaxableAndFree) {
  frmSaleTax screen;
  Click(screen.findChild<QRadioButton*>("optKind(0)"));
  Click(screen.findChild<QRadioButton*>("optClass(2)"));
  screen.PrintRegister();
  const QString both = Printed("SalesTaxNew");
  for (const char* expected : {"Anand & D'Souza Traders", "Sales Tax Register", "05/03/2024 To 15/03/2024",
                               "10/03/2024 S-1 Anand Traders CST-C1 910.00 800.00 100.00 10.00",
                               "11/03/2024 S-2 D'Souza & Sons CST-C2 300.00 300.00",
                               "12/03/2024 S-3 Anand Traders CST-C1 C 510.00 500.00 10.00 C-0077",
                               "12/03/2024 C-1 Anand Traders CST-C1 -90.00 -80.00 -10.00",
                               "Total 1588.00 500.00 10.00 680.00 88.00 300.00 10.00"})
    EXPECT_TRUE(both.contains(expected)) << expected << "\n" << both.toStdString();
  EXPECT_EQ(Scalar("select count(*) from TempRc where partname = 'TESTPC' and billno = 'S-3'").toInt(), 1);
  EXPECT_EQ(Scalar("select areaname || '|' || particulars || '|' || stateid from TempRc where billno = 'S-1'").toString(),
            "Pune City|12 Main Road Camp Pune|Sales VAT 12.5%");

  ForgetPrints();
  Click(screen.findChild<QRadioButton*>("optKind(1)"));
  Click(screen.findChild<QRadioButton*>("optClass(1)"));
  gFromDate = gToDate = k12Mar;
  screen.findChild<QLineEdit*>("txtMail")->setText("tax@example.in");
  screen.tool("Mail")->trigger();
  const QString central = Printed("SalesTaxNew");
  EXPECT_TRUE(central.contains("Central Sales Tax Register")) << central.toStdString();
  EXPECT_TRUE(central.contains("S-3")) << central.toStdString();
  EXPECT_FALSE(central.contains("S-1")) << central.toStdString();
}

// Guards the summary's print: this workstation's rows for the period, with their total.
TEST_F(SalesTaxRegister, SummaryPrints) {
  frmSaleTax screen;
  screen.tool("PRINT")->trigger();
  const QString printed = Printed("SalesTaxSum");
  for (const char* expected : {"Sales Tax Summary", "Sales O'Brien Returns -40.00 -2.00", "Sales VAT 12.5% 720.00 90.00",
                               "Total 1480.00 98.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
}

}  // namespace
