// The tax class of a bill decides where each tax register shows it: the same sales bills, one
// per class, read back from the VAT and CST books, the DVAT 31 form, the VAT summary and the
// printed sales tax register.
#include <QRadioButton>
#include <gtest/gtest.h>

#include "registers/frmdvat.h"
#include "registers/frmsaletax.h"
#include "registers/frmvatbook.h"
#include "registers/frmvatsumm.h"
#include "taxbills.h"
#include "data/values.h"
#include "ui/reportview.h"

namespace {

struct ClassCase {
  const char* cls;  // nullptr: the account has no class at all
  bool vatBook, cstBook;
  bool dvatLocal;  // DVAT 31: local columns, else central
  bool summary;
  bool registerLocal, registerCentral;
};

const ClassCase kCases[] = {
    {"VAT", true, false, true, true, true, false},     {"VAT001", true, false, false, true, false, false},
    {"CST", false, true, false, false, false, true},   {"CST001", false, true, false, false, false, false},
    {"", false, false, false, false, false, false},    {nullptr, false, false, false, false, false, false},
    {"LST", false, false, false, false, true, false},
};

QString Label(const ClassCase& c) { return c.cls ? (*c.cls ? QString::fromLatin1(c.cls) : "empty") : "missing"; }

class TaxClasses : public TaxBillsTest {
 protected:
  void SetUp() override {
    TaxBillsTest::SetUp();
    int n = 0;
    for (const ClassCase& c : kCases) {
      const QString id = QStringLiteral("K%1").arg(++n);
      TaxAccount(id, "Sales " + Label(c), "TI01", c.cls ? QString::fromLatin1(c.cls) : QString(), 5);
      Bill("SALE", "S-" + Label(c), QDate(2024, 3, 10), "#C1", id, 100 * n, 5 * n);
    }
  }
  template <class Screen>
  static QStringList Bills(Screen* screen, int column) {
    return screen->grid()->gridShown() ? Column(*screen->grid(), column) : QStringList{};
  }
};

// Guards each register's class rule: the VAT book takes VAT and VAT001, the CST book CST and
// CST001, the return form counts only VAT as local and everything else (no class included)
// as central, the summary takes VAT and VAT001, the printed register LST or VAT as local and
// CST as central.
TEST_F(TaxClasses, EachRegisterTakesItsClasses) {
  frmVatBook vat("VAT");
  frmVatBook cst("CST");
  frmDVAT dvat31(VatReturn::Dvat31);
  frmVatSumm summary;
  frmSaleTax saleTax;
  const QStringList vatBills = Bills(&vat, kVatBillNo), cstBills = Bills(&cst, kVatBillNo);
  const QStringList dvatBills = Bills(&dvat31, kReturnBillNo);
  const QStringList summaryAccounts = Column(*summary.outputGrid(), 1);
  auto registerBills = [&](const char* option) {
    saleTax.findChild<QRadioButton*>("optKind(0)")->setChecked(true);
    saleTax.findChild<QRadioButton*>(option)->setChecked(true);
    saleTax.PrintRegister();
    QStringList bills;
    const Recordset rs = gDb->openrset("select billno from TempRc where partname = 'TESTPC'");
    for (int r = 0; r < rs.recordCount(); ++r) bills << rs.at(r, 0).toString();
    return bills;
  };
  const QStringList local = registerBills("optClass(0)"), central = registerBills("optClass(1)");
  EXPECT_EQ(registerBills("optClass(2)").size(), qsizetype(std::size(kCases)));

  for (const ClassCase& c : kCases) {
    const QString bill = "S-" + Label(c);
    SCOPED_TRACE(bill.toStdString());
    EXPECT_EQ(vatBills.contains(bill), c.vatBook);
    EXPECT_EQ(cstBills.contains(bill), c.cstBook);
    EXPECT_EQ(summaryAccounts.contains("Sales " + Label(c)), c.summary);
    EXPECT_EQ(local.contains(bill), c.registerLocal);
    EXPECT_EQ(central.contains(bill), c.registerCentral);
    // Every bill is in the return form, its figures under one of the two column sets.
    const int row = dvatBills.indexOf(bill) + 1;
    ASSERT_GT(row, 0);
    const ReportView& g = *dvat31.grid();
    const double localAmount = Val(g.TextMatrix(row, 5)), centralAmount = Val(g.TextMatrix(row, 8));
    EXPECT_EQ(localAmount != 0, c.dvatLocal);
    EXPECT_EQ(centralAmount != 0, !c.dvatLocal);
  }
}

}  // namespace
