// The excise purchase invoice screen driven with the keyboard, offscreen, on a real company
// file: the duty boxes, the totals with and without inclusive excise, the save with its stack
// entry, and a reopened line that was sold from refused for editing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "../invoicing/purchasefixture.h"
#include "../masters/screentest.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "excise/core/stackentries.h"
#include "excise/frmpurchaseex.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/frmpurchase.h"
#include "settlementchecks.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

namespace {
class PurchaseExScreen : public CompanyTest, public ScreenDriver<frmPurchaseEx> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    gSelVno = 0;
    fixture::Supplier("SUP01", "Kiran Steels");
    fixture::PurchaseAccount("PURVAT", "VAT001", 4);
    fixture::Product("P001", "Steel Rod", 100, 0);
    fixture::Series("PS", "KS/101", "PURC");
    edition = gEdition;
    open();
  }
  void TearDown() override {
    closeScreen();
    gEdition = edition;
    CompanyTest::TearDown();
  }
  void open() {
    show(new frmPurchaseEx);
  }
  // The stored purchase `vno` opened again for modification, as the voucher list opens it.
  void reopen(long long vno) {
    closeScreen();
    gMode = "M";
    gSelVno = vno;
    open();
  }

  // Supplier, VAT 4 % purchase account, one line of 10 at 100 less 5 % with A. Rate 95 and
  // CVD 5: amount 950.00, duty 152.00, cess 3.04, H.E. cess 1.52.
  void keyPurchase() {
    screen->setLookupLabel("lblAcc", "SUP01", "Kiran Steels");
    screen->HLP();
    auto* account = ctl<DataCombo>("dbcsales(0)");
    account->setBoundText("PURVAT");
    emit account->activated(account->currentIndex());
    ctl<DateEdit>("DTPicker(0)")->setDate(QDate(2024, 3, 10));
    ctl<QTabWidget>("SSTab1")->setCurrentIndex(1);
    screen->setLookupLabel("lblProd", "P001", "Steel Rod");
    screen->PRDHLP();
    Type(screen, "txtprd(0)", "10");
    Type(screen, "txtprd(1)", "100");
    Type(screen, "txtprd(2)", "5");
    Type(screen, "txtExc(0)", "95");
    Type(screen, "txtExc(13)", "5");
    Type(screen, "txtExc(6)", "7");
  }
  void addLine() {
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
  }
  long long savedPurchase() { return Scalar("select max(vno) from masvoucher where Vtype = 'PURC'").toLongLong(); }
  // F5 on the keyed purchase, which must save without a message: the purchase saved.
  long long saveWithoutMessage() {
    messages().clear();
    press("txtSale(0)", Qt::Key_F5);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
    return savedPurchase();
  }

  QString edition;
};
}  // namespace

// The line's boxes must work the amount and the duty out as typed, the excise must reach the
// totals (bearing the tax only when not inclusive), and the save must store the bill as an
// excise purchase with the line's duty and one numbered stack entry; CVD stays for the next line.
TEST_F(PurchaseExScreen, KeyedPurchaseStoresDutyAndStackEntry) {
  EXPECT_EQ(screen->windowTitle(), "Purchase  Voucher");
  EXPECT_TRUE(ctl<QCheckBox>("chkIncl")->isChecked());
  keyPurchase();
  EXPECT_EQ(text("txtprd(3)"), "950.00");
  EXPECT_EQ(text("txtExc(1)"), "16");
  EXPECT_EQ(text("txtExc(2)"), "15.2000");
  EXPECT_EQ(text("txtExc(3)"), "152.00");
  EXPECT_EQ(text("txtExc(8)"), "3.04");
  EXPECT_EQ(text("txtExc(14)"), "1.52");
  Type(screen, "txtprd(0)", "10");
  EXPECT_EQ(text("txtExc(0)"), "100") << "a new quantity takes the rate as the assessable rate";
  Type(screen, "txtExc(0)", "95");
  addLine();
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 1);
  EXPECT_EQ(text("txtExc(13)"), "5");
  EXPECT_EQ(text("txtExc(0)"), "");
  EXPECT_EQ(text("lblGtot(0)"), " 950.00") << "a blank, then the figure";
  EXPECT_EQ(text("lblGtot(1)"), " 155.04");
  EXPECT_EQ(text("lblGtot(3)"), " 950.00");
  EXPECT_EQ(text("txtSale(3)"), "38.00");
  ctl<QCheckBox>("chkIncl")->setChecked(false);
  EXPECT_EQ(text("lblGtot(3)"), " 1105.04");
  EXPECT_EQ(text("txtSale(3)"), "44.20");
  EXPECT_EQ(text("lblGtot(6)"), " 1149.24");
  EXPECT_EQ(ctl<QLabel>("lblGtot(6)")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

  const long long vno = saveWithoutMessage();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select billno || '/' || ebill || '/' || inclduty || '/' || exciseduty || '/' || cessamount || '/' "
                   "|| billamt || '/' || ifnull(invtype, 'null') from salepur where vno = ?", {vno}).toString(),
            "KS/101/1/0/152.0/3.04/1149.24/-1")
      << "an excise bill keeps no invoice type as -1, not null";
  EXPECT_EQ(Scalar("select qty || '/' || tduty || '/' || cessval || '/' || HECess from invstk where vno = ?", {vno})
                .toString(),
            "10.0/152.0/3.04/1.52");
  EXPECT_EQ(Scalar("select qty || '/' || arate || '/' || cvd || '/' || rg23pgno || '/' || rg23entry "
                   "from stacked where vno = ?", {vno}).toString(),
            "10.0/95.0/5.0/1/1");
  EXPECT_EQ(text("lblAcc"), "");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
}

// Guards a Print button on the excise purchase, which prints nothing: the button is gone and
// F6 on a keyed purchase does nothing (no save, no box), while the other buttons stand and the
// standard purchase keeps its Print button.
TEST_F(PurchaseExScreen, HasNoPrintButtonNorKey) {
  const auto button = [](QWidget* on, const char* key) {
    QAction* action = ToolbarButton(on->findChild<QToolBar*>(QStringLiteral("toolbar")), QString::fromLatin1(key));
    EXPECT_NE(action, nullptr) << key;
    return action && action->isVisible();
  };
  EXPECT_FALSE(button(screen, "Print"));
  for (const char* key : {"Insert", "Modify", "Delete", "Save", "Exit"}) EXPECT_TRUE(button(screen, key)) << key;
  keyPurchase();
  addLine();
  messages().clear();
  press("txtSale(0)", Qt::Key_F6);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  EXPECT_EQ(savedPurchase(), 0);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 1);

  frmPurchase plain;
  EXPECT_TRUE(button(&plain, "Print"));
  plain.Dirty = false;
}

// Guards a duty per unit typed from the supplier's invoice being worked out again from the
// assessable rate and duty % when the quantity or the discount changed: the line's duty
// follows "Duty/Unit" as it stands; only a new rate, which becomes the assessable rate, works
// the duty per unit out afresh.
TEST_F(PurchaseExScreen, ChangedLineKeepsATypedDutyPerUnit) {
  // The box changed and what it takes, then the boxes as they show after it.
  const struct {
    const char *box, *typed, *aRate, *dutyUnit, *eDuty, *cess, *heCess;
  } cases[] = {
      {"txtprd(0)", "20", "100", "12.5", "250.00", "5.00", "2.50"},     // quantity
      {"txtprd(2)", "10", "100", "12.5", "125.00", "2.50", "1.25"},     // discount
      {"txtprd(1)", "90", "90", "14.4000", "144.00", "2.88", "1.44"},  // rate: 16 % of 90
  };
  keyPurchase();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    Type(screen, "txtprd(0)", "10");
    Type(screen, "txtprd(1)", "100");
    Type(screen, "txtprd(2)", "5");
    EXPECT_EQ(text("txtExc(2)"), "16.0000");
    Type(screen, "txtExc(2)", "12.5");
    EXPECT_EQ(text("txtExc(3)"), "125.00");
    Type(screen, c.box, c.typed);
    EXPECT_EQ(text("txtExc(0)"), c.aRate);
    EXPECT_EQ(text("txtExc(2)"), c.dutyUnit);
    EXPECT_EQ(text("txtExc(3)"), c.eDuty);
    EXPECT_EQ(text("txtExc(8)"), c.cess);
    EXPECT_EQ(text("txtExc(14)"), c.heCess);
  }
  addLine();
  EXPECT_EQ(Scalar("select dutyunit || '/' || tduty from tempprod where trnno = ? and partname = ?",
                   {screen->ScreenTrnNo, gMachine})
                .toString(),
            "14.4/144.0");
}

// A reopened purchase must show its lines again, a line whose stack entry was sold from must
// not go back into the entry ("Modification not Allowed, already Issued"), and saving it
// again must keep what was issued.
TEST_F(PurchaseExScreen, IssuedLineIsNotPickedBack) {
  keyPurchase();
  addLine();
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = savedPurchase();
  ASSERT_NE(vno, 0);
  excise::DrawDownStack(vno, 1, {4, 40, 0.8});
  reopen(vno);
  EXPECT_EQ(text("lblAcc"), "Kiran Steels");
  auto* grid = ctl<QTableWidget>("dbgrdsale");
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(1)"), " 155.04");
  EXPECT_EQ(text("txtSale(3)"), " 38.00") << "the stored tax, a blank first";
  messages().clear();
  grid->selectRow(0);
  EXPECT_EQ(messages().texts(), QStringList{"Modification not Allowed, already Issued"});
  EXPECT_EQ(text("txtprd(0)"), "");

  // Saved again, the purchase keeps what was issued from its entry and its page and entry.
  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long saved = savedPurchase();
  EXPECT_EQ(Scalar("select qty || '/' || rg23pgno || '/' || rg23entry || '/' || ebill from stacked "
                   "join salepur on salepur.vno = stacked.vno where stacked.vno = ?", {saved}).toString(),
            "6.0/1/1/1");
}

// Guards the supplier's RG-23D page stored through a number ("A7" became "0.0", "5" became
// "5.0"): page and entry are kept as typed in the stack entry and shown so again when the
// purchase is reopened and its line picked.
TEST_F(PurchaseExScreen, SupplierRg23PageKeptAsTyped) {
  const struct {
    const char* page;
    const char* entry;
  } lines[] = {{"A7", "E-12"}, {"5", "07"}};
  keyPurchase();
  for (const auto& l : lines) {
    if (ctl<QTableWidget>("dbgrdsale")->rowCount() > 0) {
      screen->setLookupLabel("lblProd", "P001", "Steel Rod");
      screen->PRDHLP();
      Type(screen, "txtprd(0)", "5");
      Type(screen, "txtprd(1)", "100");
    }
    Type(screen, "txtExc(6)", l.page);
    Type(screen, "txtExc(7)", l.entry);
    addLine();
  }
  ASSERT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);
  const long long vno = saveWithoutMessage();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select group_concat(sRg23pgno || '/' || typeof(sRg23pgno) || '/' || srg23entry, ' ') from "
                   "(select * from stacked where vno = ? order by srno)",
                   {vno})
                .toString(),
            "A7/text/E-12 5/text/07");
  reopen(vno);
  auto* grid = ctl<QTableWidget>("dbgrdsale");
  ASSERT_EQ(grid->rowCount(), 2);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    grid->selectRow(row);
    EXPECT_EQ(text("txtExc(6)"), lines[row].page);
    EXPECT_EQ(text("txtExc(7)"), lines[row].entry);
  }
}

// Guards the editions that change the excise purchase being told by a comparison of their
// code in one letter case: "tresk" is TRESK (excise not inclusive, the goods' particulars the
// supplier's as manufacturer) and "Garnox" GARNOX (the duty on the bill, no line particulars).
TEST_F(PurchaseExScreen, EditionCodeInAnyLetterCase) {
  closeScreen();
  gEdition = "tresk";
  open();
  EXPECT_FALSE(ctl<QCheckBox>("chkIncl")->isChecked());
  EXPECT_EQ(ctl<QComboBox>("cmbDetail")->currentText(), "Manufacturer");
  EXPECT_FALSE(ctl<QComboBox>("cmbDetail")->isEnabled());
  EXPECT_TRUE(ctl("FrameVoucherExcise")->isHidden());
  closeScreen();

  gEdition = "Garnox";
  open();
  EXPECT_TRUE(ctl<QCheckBox>("chkIncl")->isChecked());
  EXPECT_FALSE(ctl("FrameVoucherExcise")->isHidden());
  auto* pages = ctl<QTabWidget>("SSTab1");
  EXPECT_FALSE(pages->isTabVisible(2)) << "no line excise particulars";
  EXPECT_FALSE(pages->isTabVisible(3)) << "no manufacturer's particulars";
}

// Guards the excise purchase's deletion leaving the payments and debit notes that settled it
// pointing at a bill that no longer exists: a settled purchase opened for deletion is refused
// with the purchase's own words, the bill, its stack entry and what settles it kept; an
// unsettled one goes with all its rows and says "Deleted", as every other bill's deletion does
// (it said nothing).
TEST_F(PurchaseExScreen, SettledPurchaseIsNotDeleted) {
  fixture::PurchaseAccount("PURRET", "VAT001", 4);
  const struct {
    const char* name;
    const char* vtype;    // the voucher settling the purchase, none when nullptr
    const char* counter;  // the account it posts against the supplier
    double settled;
  } cases[] = {
      {"not settled", nullptr, nullptr, 0},
      {"paid", "PAYMENTS", "CASHAC", 500},
      {"adjusted by a debit note", "DEBIT", "PURRET", 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closeScreen();
    gMode = "I";
    open();
    keyPurchase();
    addLine();
    const long long vno = saveWithoutMessage();
    ASSERT_NE(vno, 0);
    const int lines = Scalar("select count(*) from ldgr where vno = ?", {vno}).toInt();
    if (c.vtype) ASSERT_NE(fixture::SettlingVoucher(c.vtype, "SUP01", c.counter, vno, c.settled), 0);

    closeScreen();
    gMode = "D";
    gSelVno = vno;
    messages().clear();
    messages().answer(MsgAnswer::Yes);
    if (c.vtype) messages().expect(kSettledInvoice);
    open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen->EntryMode == "I"; }));
    EXPECT_TRUE(messages().saw("Are You Sure To Delete  ? "));

    const int kept = c.vtype ? 1 : 0;
    EXPECT_EQ(messages().last(), c.vtype ? kSettledInvoice : QStringLiteral("Deleted"));
    EXPECT_EQ(messages().saw("Deleted"), c.vtype == nullptr);
    EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {vno}).toInt(), kept);
    EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ?", {vno}).toInt(), kept * lines);
    EXPECT_EQ(Scalar("select count(*) from stacked where vno = ?", {vno}).toInt(), kept);
    EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {vno}).toInt(), kept);
    EXPECT_DOUBLE_EQ(SettledByOthers(vno), c.settled);
    EXPECT_EQ(BrokenSettlements(), QStringList());
    EXPECT_EQ(gMode, "I");
  }
}
