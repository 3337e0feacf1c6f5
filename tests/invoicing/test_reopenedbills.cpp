// Bills opened for change from the voucher list while other screens work on the company file:
// what another screen derives from a bill is no change of it, and saving the bill goes
// through as on a file nobody else touched.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/appscreens.h"
#include "invoicefixture.h"
#include "invoicing/core/notekind.h"
#include "otherworkstation.h"
#include "registers/core/salestaxregister.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "ui/voucherlist.h"
#include "voucherkit/billscreen.h"

namespace {

class ReopenedBills : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Screens().reset();
    RegisterAllScreens();
    fixture::Party("CUST01", "Ravi Traders");
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Series("S1", "INV0001");
    fixture::Series("CN1", "CN0001", "CN");
  }
  void TearDown() override {
    if (bill) bill->Dirty = false;
    Screens().reset();
    CompanyTest::TearDown();
  }

  // Stores a bill of `kind` dated today: 4 Steel Rods at 100 on sales account `account`,
  // taxed at `taxPercent`; its voucher number.
  long long store(const InvoiceKind& kind, const QString& account, double taxPercent) {
    gMode = QStringLiteral("I");
    const long long trnno = ++trnno_;
    fixture::Line(trnno, 1, QStringLiteral("P001"), 4, 100, 0, 400);
    InvoiceDocument doc;
    doc.kind = kind;
    doc.trnno = trnno;
    doc.party = QStringLiteral("CUST01");
    doc.partyName = QStringLiteral("Ravi Traders");
    doc.creditLimit = 100000;
    doc.salesAccount = account;
    const SeriesProposal proposal = SetSeries(kind.series());
    doc.billNo = proposal.number;
    doc.seriesId = proposal.serId;
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = testenv::today();
    doc.totals = ComputeInvoiceTotals(400, {}, taxPercent, false);
    return SaveInvoice(doc);
  }

  // Modify: the voucher list of `vtype`, bill `vno` picked by its number, OK; the bill's own
  // screen comes up with it.
  void reopen(const QString& vtype, long long vno, const QString& form) {
    gMode = QStringLiteral("M");
    OpenVoucherList(vtype);
    QWidget* list = Screens().instance(QStringLiteral("frmEditDisplay"));
    ASSERT_NE(list, nullptr);
    list->findChild<DataCombo*>(QStringLiteral("dbcombo(1)"))->setBoundText(QString::number(vno));
    ASSERT_EQ(gSelVno, vno);
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("Cmd(2)")), Qt::LeftButton);
    // The note screen comes up as a further copy of its own: look among the windows.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == form && window->isVisible()) bill = dynamic_cast<BillScreen*>(window);
    ASSERT_TRUE(bill);
    QApplication::processEvents();
    ASSERT_EQ(bill->OpenVno, vno);
  }

  static long long count(const QString& sql, const SqlParams& params = {}) {
    return gDb->scalar(sql, params).toLongLong();
  }

  QPointer<BillScreen> bill;
  long long trnno_ = 100;
};

}  // namespace

// Guards a false "changed on another workstation": a bill opened for change, then the Sales
// Tax Register opened (here or on another workstation), which writes the tax row of every
// bill written since it last opened; the bill's save was refused and nothing was saved,
// though nobody had changed the bill. Also on a file without the line remarks' and serial
// numbers' tables, whose bills could not be opened at all.
TEST_F(ReopenedBills, SalesTaxRegisterBetweenOpeningAndSavingChangesNothing) {
  const struct {
    const char* name;
    const char* vtype;
    const char* form;
    const char* account;
    double tax;
    bool registerElsewhere;
    bool withoutTables;
  } cases[] = {
      {"tax-free sale, register here", "SALE", "frmSale", "SAL003", 0, false, false},
      {"taxed sale, register on another workstation", "SALE", "frmSale", "SAL001", 12.5, true, false},
      {"tax-free credit note, register on another workstation", "CREDIT", "frmCrNote", "SAL003", 0, true, false},
      {"tax-free sale on a file without DocRemarks and prodsrno", "SALE", "frmSale", "SAL003", 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.withoutTables) {
      gDb->exsql(QStringLiteral("drop table DocRemarks"));
      gDb->exsql(QStringLiteral("drop table prodsrno"));
      gDb = Dclass::open(companyPath);  // the file opened as it now is
      ASSERT_TRUE(gDb);
    }
    const QString vtype = QLatin1String(c.vtype);
    const InvoiceKind kind = vtype == u"SALE" ? InvoiceKind{} : NoteKind(vtype);
    const long long stored = store(kind, QLatin1String(c.account), c.tax);
    ASSERT_NE(stored, 0) << messages().texts().join('|').toStdString();
    ASSERT_NO_FATAL_FAILURE(reopen(vtype, stored, QLatin1String(c.form)));

    if (c.registerElsewhere) {
      OtherWorkstation other(companyPath);
      other.act([] { EXPECT_TRUE(RebuildSalesTaxRows()); });
    } else {
      QPointer<QWidget> taxRegister = Screens().show(QStringLiteral("frmSaleTax"));
      ASSERT_TRUE(taxRegister);
      delete taxRegister.data();
    }
    ASSERT_EQ(count("select count(*) from salestax where vno = ?", {stored}), 1) << "the register wrote its row";

    messages().clear();
    QTest::keyClick(bill->findChild<QWidget*>(QStringLiteral("txtSale(0)")), Qt::Key_F5);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {stored}), 0);
    const long long saved = bill->SavedVno;
    EXPECT_GT(saved, stored);
    EXPECT_EQ(count("select count(*) from masvoucher where Vtype = ? and BillNo = "
                    "(select BillNo from masvoucher where vno = ?)",
                    {vtype, saved}),
              1);
    EXPECT_EQ(count("select count(*) from ldgr where vno = ?", {saved}), c.tax == 0 ? 2 : 3);
    bill->Dirty = false;
    delete bill.data();
  }
}
