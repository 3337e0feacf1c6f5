// What the edition code and the pharmacy trade turn on: each code its own traits, decided again
// when a variant is switched.
#include <gtest/gtest.h>

#include "data/globals.h"

namespace {

// Guards: an edition code turning on another edition's behaviour, or a shared trait (pricing,
// round-off, the sales screen) missing from one of the editions that has it.
TEST(Traits, EachCodeTurnsOnItsOwn) {
  struct Case {
    const char* code;
    bool pharma;
    bool itemWiseTax, lineUnits, lineRemarks, groupRates, roundOff;
    LinePricing pricing;
    const char* invoiceTemplate;
    const char* saleScreen;
    const char* exciseSaleScreen;
  };
  const Case cases[] = {
      {"STD", false, false, false, false, false, false, LinePricing::Quantity, "", "frmSale", "frmSaleEx"},
      {"TAX", false, true, false, false, false, true, LinePricing::Quantity, "InvoiceTAX.rpt", "frmSale", "frmSaleEx"},
      {"TRELBA", false, false, true, true, false, false, LinePricing::SmQuantity, "InvoiceTRL.rpt", "frmSale",
       "frmSaleEx"},
      {"ZOLVA", false, false, false, false, false, true, LinePricing::Reels, "InvoiceZolva.rpt", "frmSale",
       "frmSaleEx"},
      {"MARROT", false, false, false, false, true, false, LinePricing::Quantity, "", "frmSale", "frmSaleEx"},
      {"QAV", false, false, false, false, false, false, LinePricing::Quantity, "InvoiceQAV.rpt", "frmSale",
       "frmSaleExQav"},
      {"CALDERN", true, false, false, false, false, false, LinePricing::Quantity, "", "frmSaleCaldern", "frmSaleEx"},
      {"MIRVEL", true, false, false, false, false, false, LinePricing::Quantity, "", "frmSalePHARMA", "frmSaleEx"},
      {"MIRVEL", false, false, false, false, false, false, LinePricing::Quantity, "", "frmSaleMirvel", "frmSaleEx"},
      {"trelba", false, false, true, true, false, false, LinePricing::SmQuantity, "InvoiceTRL.rpt", "frmSale",
       "frmSaleEx"},
      {"NOSUCH", false, false, false, false, false, false, LinePricing::Quantity, "", "frmSale", "frmSaleEx"},
  };
  for (const Case& c : cases) {
    const EditionTraits t = DecideTraits(QString::fromLatin1(c.code), c.pharma);
    SCOPED_TRACE(c.code);
    EXPECT_EQ(t.itemWiseTax, c.itemWiseTax);
    EXPECT_EQ(t.lineNameWidth, c.itemWiseTax ? 40 : 0);
    EXPECT_EQ(t.lineUnits, c.lineUnits);
    EXPECT_EQ(t.lineRemarks, c.lineRemarks);
    EXPECT_EQ(t.groupRates, c.groupRates);
    EXPECT_EQ(t.roundOffByDefault, c.roundOff);
    EXPECT_EQ(t.pricing, c.pricing);
    EXPECT_EQ(t.invoiceTemplate, QLatin1String(c.invoiceTemplate));
    EXPECT_EQ(t.saleScreen, QLatin1String(c.saleScreen));
    EXPECT_EQ(t.exciseSaleScreen, QLatin1String(c.exciseSaleScreen));
  }
}

// Guards: the menu and the toolbar opening another sales screen than their order of tests
// gives: CALDERN before the pharmacy trade on the menu only, MIRVEL after it on both.
TEST(Traits, SaleScreensOfMenuAndToolbar) {
  struct Case {
    const char* code;
    bool pharma;
    const char* menu;
    const char* toolbar;
  };
  const Case cases[] = {
      {"STD", false, "frmSale", "frmSale"},
      {"STD", true, "frmSalePHARMA", "frmSalePHARMA"},
      {"CALDERN", false, "frmSaleCaldern", "frmSale"},
      {"CALDERN", true, "frmSaleCaldern", "frmSalePHARMA"},
      {"MIRVEL", false, "frmSaleMirvel", "frmSaleMirvel"},
      {"MIRVEL", true, "frmSalePHARMA", "frmSalePHARMA"},
  };
  for (const Case& c : cases) {
    const EditionTraits t = DecideTraits(QString::fromLatin1(c.code), c.pharma);
    EXPECT_EQ(t.saleScreen, QLatin1String(c.menu)) << c.code << c.pharma;
    EXPECT_EQ(t.toolSaleScreen, QLatin1String(c.toolbar)) << c.code << c.pharma;
  }
}

// Guards: traits kept from an earlier edition or trade after a test (or a start-up) changed
// gEdition or gPharma.
TEST(Traits, FollowTheBuildSettings) {
  gEdition = QStringLiteral("STD");
  gPharma = false;
  EXPECT_FALSE(Traits().handOffPrint);
  gEdition = QStringLiteral("STDDOS");
  EXPECT_TRUE(Traits().handOffPrint);
  gEdition = QStringLiteral("CALDERN");
  EXPECT_FALSE(Traits().handOffPrint);
  EXPECT_EQ(Traits().saleScreen, QStringLiteral("frmSaleCaldern"));
  gEdition = QStringLiteral("STD");
  gPharma = true;
  EXPECT_EQ(Traits().saleScreen, QStringLiteral("frmSalePHARMA"));
  gPharma = false;
  EXPECT_EQ(Traits().saleScreen, QStringLiteral("frmSale"));
  ResetGlobals();
}

}  // namespace
