// The print of a quotation or proforma invoice, rendered to PDF and read back: lines in the main
// report, charges only through the subreport, the party's address, enquiry and validity, the
// letter texts, the type's own title and terms, and the edition's template.
#include <QApplication>
#include <gtest/gtest.h>

#include "../vouchers/slipfixture.h"
#include "data/globals.h"
#include "orders/core/quotationentry.h"
#include "orders/quotationprint.h"
#include "reporttest.h"

using slipfixture::Party;
using slipfixture::Product;

namespace {

class QuotationPrint : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    gPackOn = false;
    Product("P001", "Steel Rod", 120, 100);
    Party("CUST01", "Ravi Traders");
    Party("FRT01", "Freight Inward", "BL023");
    gDb->exsql("update accmst set Adr1 = 'Plot 4''s Lane' where accid = 'CUST01'");
    gDb->exsql("insert into reminder (type, subtype, srno, particulars) values ('QUOT', 9, 1, 'Dear Sir, as asked'), "
               "('QUOT', 10, 1, 'Awaiting your order')");
    gDb->exsql("insert into trmsconds (vtype, trm1, trm2) values ('PINV', 'Advance with order', 'Ex works')");
  }
  void TearDown() override {
    gEdition = savedEdition;
    ReportTest::TearDown();
  }
  // Saves a document of one line (5 x 120 less 10%) and a 5% freight charge, then prints it.
  bool SaveAndPrint(const QString& number, bool proforma) {
    QuotationEntry e;
    e.NewEntry();
    QuotLine l;
    l.prodid = "P001";
    l.product = "Steel Rod";
    l.qty = 5;
    l.rate = 120;
    l.disc = 10;
    e.WriteLine(l, 0);
    e.WriteCharge({0, "FRT01", "Freight Inward", 27, 5, "Add"}, 0);
    QuotHeader h;
    h.number = number;
    h.party = "CUST01";
    h.date = QDate(2024, 3, 15);
    h.enquiryNo = "ENQ-42";
    h.enquiryDate = QDate(2024, 3, 11);
    h.validUpTo = QDate(2024, 4, 30);
    h.proforma = proforma;
    if (e.ValidateEntry(h) || e.SaveEntry(h) == 0) return false;
    return PrintQuotation(e, h);
  }
  QString savedEdition = gEdition;
};

// Guards the quotation print's content: every formula and row kind must reach the page, the
// charge only once (through the subreport), and a type without terms prints none.
TEST_F(QuotationPrint, QuotationAndProformaPrintTheirOwnTexts) {
  ASSERT_TRUE(SaveAndPrint("QT-1", false));
  QString printed = Printed("quotationnew");
  ASSERT_FALSE(printed.isEmpty());
  for (const char* expected : {"Quotation", "Quotation No.", "QT-1", "Ravi Traders", "Plot 4s Lane", "15/03/2024",
                               "ENQ-42", "11/03/2024", "30/04/2024", "Dear Sir, as asked", "Steel Rod",
                               "540.00", "Freight Inward @ 5 % Add 27.00", "Total 567.00", "Awaiting your order"})
    EXPECT_TRUE(printed.contains(expected)) << expected << " in " << printed.toStdString();
  EXPECT_EQ(printed.count("Freight Inward"), 1) << printed.toStdString();
  EXPECT_FALSE(printed.contains("Advance with order"));

  ForgetPrints();
  ASSERT_TRUE(SaveAndPrint("PI-1", true));
  printed = Printed("quotationnew");
  for (const char* expected : {"Performa Invoice", "Performa Invoice No.", "PI-1", "Advance with order", "Ex works"})
    EXPECT_TRUE(printed.contains(expected)) << expected << " in " << printed.toStdString();
}

// The SNEV edition prints on its own template.
TEST_F(QuotationPrint, EditionChoosesTheTemplate) {
  gEdition = "SNEV";
  ASSERT_TRUE(SaveAndPrint("QT-2", false));
  EXPECT_TRUE(Printed("quotationnew").isEmpty());
  EXPECT_TRUE(Printed("quotationSNEV").contains("QT-2"));
}

}  // namespace
