// The two VAT return forms and the VAT summary on a small company: the forms' columns, order,
// totals, periods and prints; the summary's two sides with notes netted, the net VAT and its
// sign, the branch choice and its print.
#include <QLabel>
#include <gtest/gtest.h>

#include "registers/frmdvat.h"
#include "registers/frmvatsumm.h"
#include "taxbills.h"
#include "ui/reportview.h"

namespace {

const QDate k9Mar(2024, 3, 9), k10Mar(2024, 3, 10), k11Mar(2024, 3, 11), k12Mar(2024, 3, 12);

class VatReturns : public TaxBillsTest {
 protected:
  void SetUp() override {
    TaxBillsTest::SetUp();
    gDb->exsql("update company set lstno = 'TIN-OWN-77'");
    TaxAccount("PV", "Purchases VAT 5%", "TE02", "VAT", 5);
    TaxAccount("PC", "Purchases CST 2%", "TE02", "CST", 2, "C");
    TaxAccount("SV", "Sales VAT 12.5%", "TI01", "VAT", 12.5);
    TaxAccount("SC", "Sales CST 2%", "TI01", "CST001", 2, "C");
    Bill("PURC", "P-2", k12Mar, "#S1", "PV", 1000, 50);
    Bill("DEBIT", "D-1", k11Mar, "#S1", "PV", 100, 5);
    Bill("PURCWI", "P-1", k12Mar, "#S1", "PC", 500, 10);
    Bill("SALE", "S-1", k10Mar, "#C1", "SV", 800, 100);
    Bill("CREDIT", "C-1", k11Mar, "#C2", "SV", 80, 10);
    Bill("SALE", "S-2", k9Mar, "#C2", "SC", 300, 6);
    Bill("SALE", "S-0", QDate(2024, 3, 1), "#C1", "SV", 999, 99);  // before the period
  }
};

// Guards the purchase form: its columns, local and central figures by class, date and bill
// order, the totals (VAT% not totalled), and its print with the company's TIN and the forms.
TEST_F(VatReturns, Dvat30ListsTotalsAndPrints) {
  frmDVAT form(VatReturn::Dvat30);
  EXPECT_EQ(form.objectName(), "frmDVAT30");
  EXPECT_EQ(form.windowTitle(), "FORM DVAT 30 05/03/2024 To 15/03/2024");
  EXPECT_EQ(Headings(*form.grid()),
            (QStringList{"Date", "Bill #", "Party", "TIN NO", "VAT AMT", "VAT SALES", "VAT%", "VAT", "CEN AMT"}));
  EXPECT_EQ(Rows(*form.grid()),
            (QStringList{"11/03/2024|D-1|Bharat Steel|TIN-S1|105.00|100.00|5.00|5.00|0.00",
                         "12/03/2024|P-1|Bharat Steel|TIN-S1|0.00|0.00|0.00|0.00|510.00",
                         "12/03/2024|P-2|Bharat Steel|TIN-S1|1050.00|1000.00|5.00|50.00|0.00"}));
  const double totals[] = {1155, 1100, 0, 55, 510};  // no total under VAT%
  for (int c = 5; c <= 9; ++c) EXPECT_DOUBLE_EQ(form.grid()->ColumnTotal(c), totals[c - 5]) << "column " << c;
  EXPECT_EQ(form.grid()->ColWidth(3), 2500);

  QTest::keyClick(&form, Qt::Key_F6);
  const QString printed = Printed("dvat30");
  for (const char* expected : {"Anand & D'Souza Traders", "FORM DVAT 30", "From 05/03/2024 To 15/03/2024",
                               "TIN: TIN-OWN-77", "12/03/2024 P-1 Bharat Steel TIN-S1 0.00 0.00 0.00 0.00 510.00 C",
                               "Total 1155.00 1100.00 55.00 510.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
}

// Guards the sales form: central figures of a class other than "VAT", notes shown positive,
// its totals, the period it keeps from the last report, and its print by bill number.
TEST_F(VatReturns, Dvat31KeepsThePeriodAndPrintsByBillNumber) {
  gFromDate = QDate(2024, 3, 9);
  gToDate = QDate(2024, 3, 11);
  frmDVAT form(VatReturn::Dvat31);
  EXPECT_EQ(gFromDate, QDate(2024, 3, 9));
  EXPECT_EQ(Rows(*form.grid()),
            (QStringList{"09/03/2024|S-2|D'Souza & Sons|TIN-C2|0.00|0.00|0.00|306.00|300.00|6.00",
                         "10/03/2024|S-1|Anand Traders|TIN-C1|900.00|800.00|100.00|0.00|0.00|0.00",
                         "11/03/2024|C-1|D'Souza & Sons|TIN-C2|90.00|80.00|10.00|0.00|0.00|0.00"}));
  EXPECT_DOUBLE_EQ(form.grid()->ColumnTotal(7), 110);
  EXPECT_DOUBLE_EQ(form.grid()->ColumnTotal(10), 6);

  QTest::keyClick(&form, Qt::Key_F6);
  const QString printed = Printed("dvat31");
  const int c1 = printed.indexOf("C-1"), s1 = printed.indexOf("S-1"), s2 = printed.indexOf("S-2");
  EXPECT_TRUE(c1 > 0 && c1 < s1 && s1 < s2) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Total 990.00 880.00 110.00 306.00 300.00 6.00")) << printed.toStdString();

  frmDVAT purchases(VatReturn::Dvat30);  // the purchase form opens on the ten days up to today
  EXPECT_EQ(gFromDate, QDate(2024, 3, 5));
}

// Guards the summary: output tax of VAT accounts (credit notes against it), input tax
// (debit notes against it), CST accounts left out, and the net VAT as input tax less output
// tax, negative when more was collected than paid; with one side empty, or both.
TEST_F(VatReturns, SummaryNetsNotesAndShowsTheNetVat) {
  frmVatSumm summary;
  EXPECT_EQ(Rows(*summary.outputGrid()), (QStringList{"Sales VAT 12.5%|720.00|90.00"}));
  EXPECT_EQ(Rows(*summary.inputGrid()), (QStringList{"Purchases VAT 5%|900.00|45.00"}));
  EXPECT_EQ(summary.netVat(), "-45.00");

  gFromDate = k12Mar;  // purchases only
  summary.ShowSummary();
  EXPECT_FALSE(summary.outputGrid()->gridShown());
  EXPECT_EQ(Rows(*summary.inputGrid()), (QStringList{"Purchases VAT 5%|1000.00|50.00"}));
  EXPECT_EQ(summary.netVat(), "50.00");

  gFromDate = gToDate = QDate(2024, 3, 14);  // nothing
  summary.ShowSummary();
  EXPECT_FALSE(summary.outputGrid()->gridShown());
  EXPECT_FALSE(summary.inputGrid()->gridShown());
  EXPECT_EQ(summary.netVat(), "0.00");
}

// Guards the summary's branch choice and its print: only the chosen branch's bills, both sides
// under their headings, and the net VAT.
TEST_F(VatReturns, SummaryFollowsTheBranchAndPrints) {
  Bill("SALE", "S-9", k12Mar, "#C1", "SV", 1000, 125, 0, "B2");
  frmVatSumm summary;
  QTest::keyClick(&summary, Qt::Key_F3);
  const QString printed = Printed("VATsummary");
  for (const char* expected : {"From 05/03/2024 To 15/03/2024", "Output TAX", "Sales VAT 12.5% 1720.00 215.00",
                               "Input TAX", "Purchases VAT 5% 900.00 45.00", "NET VAT : -170.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();

  gBrList = "B2;";
  gBrCond = "(masvoucher.brid = 'B2')";
  summary.ShowSummary();
  EXPECT_EQ(Rows(*summary.outputGrid()), (QStringList{"Sales VAT 12.5%|1000.00|125.00"}));
  EXPECT_FALSE(summary.inputGrid()->gridShown());
  EXPECT_EQ(summary.netVat(), "-125.00");
}

}  // namespace
