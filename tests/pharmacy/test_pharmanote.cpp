// The pharmacy debit note on a real company file, and the batch stock of one product through
// every pharmacy voucher: purchase, sale, modification, credit note, debit note and deletions.
// The debit note's print is rendered and its rows and formulas read back.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "pharmacy/frmsalepharma.h"
#include "ui/datacombo.h"

#include "pharmacy/core/materialissue.h"
#include "pharmacy/core/pharmanote.h"
#include "pharmacy/core/pharmapurchase.h"
#include "pharmacy/pharmanoteprint.h"
#include "pharmafixture.h"
#include "report/reportengine.h"
#include "reporttest.h"
#include "voucherkit/core/scratchlines.h"

namespace {
using namespace pharmafixture;

class PharmaNoteTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = QStringLiteral("I");
    gCrInv = true;
    Product("P1", "Amoxil", 4);
    gDb->exsql("update Products set um = 'STRIP' where prodid = 'P1'");
    Account("SUP01", "Medi Distributors", "BL023");
    gDb->exsql("update accmst set adr1 = 'Ring Road', adr2 = 'Pune', tinno = 'T-77' where accid = 'SUP01'");
    Account("CUS01", "City Clinic", "BA025");
    Account("FRT", "Freight", "PE01");
    gDb->exsql("insert into accmst (accid, AcName, grpid, stcd, st) values ('PURVAT', 'Purchase VAT', 'TE02', 'VAT', 4)");
    gDb->exsql("insert into accmst (accid, AcName, grpid, stcd, st) values ('SALVAT', 'Sales VAT', 'TI01', 'VAT', 4)");
    gDb->exsql("insert into accmst (accid, AcName, grpid) values ('PURNOTAX', 'Purchase', 'TE02')");
  }

  // A purchase or credit note of `qty` (+ `free`) of P1 into batch `batch` (B1) at 12.
  long long receive(const InvoiceKind& kind, const char* party, const char* account, const char* billNo, double qty,
                    double free = 0, long long openVno = 0, const char* batch = "B1") {
    ++trnno;
    Receiving(trnno, 1, {"P1", qty, 9, batch, 12, free, 0, "06-2027"});
    pharmacy::PharmaPurchase p;
    p.doc.kind = kind;
    p.doc.mode = openVno ? QStringLiteral("M") : QStringLiteral("I");
    p.doc.openVno = openVno;
    p.doc.openBillNo = billNo;
    p.doc.trnno = trnno;
    p.doc.party = p.doc.partyName = party;
    p.doc.salesAccount = account;
    p.doc.billNo = billNo;
    p.doc.trnDate = QDate(2024, 5, 1);
    const pharmacy::PurchaseFigures f = pharmacy::ComputePurchaseFigures(pharmacy::PurchaseLines(trnno), {}, false);
    p.doc.totals = f.totals;
    p.buckets = f.buckets;
    p.updatePrices = kind.vtype == QLatin1String("PURC");
    return pharmacy::SavePharmaPurchase(p);
  }
  // A sale or debit note of `qty` of P1 from batch `batch` (B1) at 12, at rate 12; with
  // `openVno`, that voucher saved again.
  long long issue(const PharmaIssueKind& kind, const char* party, const char* account, const char* billNo, double qty,
                  int invType = 0, const char* batch = "B1", long long openVno = 0) {
    ++trnno;
    PharmaLineRow l;
    l.prodid = l.product = QStringLiteral("P1");
    l.qty = qty;
    l.rate = 12;
    l.total = Round(qty * 12, 2);
    l.batchNo = QString::fromLatin1(batch);
    l.expiry = QStringLiteral("06-2027");
    l.batchRate = 12;
    l.packid = QStringLiteral("PK9");  // a packing that is not in the packing list
    EXPECT_TRUE(WritePharmaLine(trnno, 0, l));
    VoucherState state(kind.invoice.vtype);
    state.EntryMode = openVno ? QStringLiteral("M") : QStringLiteral("I");
    state.ScreenTrnNo = trnno;
    state.OpenVno = openVno;
    state.OpenBillNo = openVno ? QString::fromLatin1(billNo) : QString();
    PharmaDocument doc = NewPharmaDocument(kind, state);
    doc.party = doc.partyName = party;
    doc.salesAccount = account;
    doc.billNo = billNo;
    doc.trnDate = doc.dueDate = QDate(2024, 5, 2);
    doc.grNo = QStringLiteral("GR-5");
    doc.invType = invType;
    doc.creditLimit = 100000;
    const PharmaFigures f = ScratchPharmaFigures(kind.lineRule, trnno, false);
    doc.buckets = f.lines;
    doc.totals = f.invoice(f.lines.vat(), false);
    return SavePharmaInvoice(doc);
  }
  long long trnno = 500;
};

// Guards the batch balance through every pharmacy voucher: each receipt and issue moves the
// batch once, a modification moves it by the difference, and each deletion takes its movement
// back, down to nothing.
TEST_F(PharmaNoteTest, BatchStockThroughEveryPharmacyVoucher) {
  const PharmaIssueKind sale = PharmaSaleKind();
  const PharmaIssueKind debit = pharmacy::DebitNoteKind();
  struct Step {
    const char* name;
    std::function<long long()> run;
    double balance;
  };
  long long purchase = 0, sold = 0, credit = 0, note = 0;
  const Step steps[] = {
      {"purchase 100 + 10 free", [&] { return purchase = receive(pharmacy::PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1", 100, 10); }, 110},
      {"sale of 30", [&] { return sold = issue(sale, "CUS01", "SALVAT", "S-1", 30); }, 80},
      {"purchase changed to 120 + 10", [&] { return purchase = receive(pharmacy::PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1", 120, 10, purchase); }, 100},
      {"credit note of 5", [&] { return credit = receive(pharmacy::CreditNoteKind(), "CUS01", "SALVAT", "CN-1", 5); }, 105},
      {"debit note of 8", [&] { return note = issue(debit, "SUP01", "PURVAT", "DN-1", 8); }, 97},
      {"debit note deleted", [&] { return DeletePharmaInvoice(note) ? 1LL : 0LL; }, 105},
      {"credit note deleted", [&] { return pharmacy::DeletePharmaPurchase(credit) ? 1LL : 0LL; }, 100},
      {"sale deleted", [&] { return DeletePharmaInvoice(sold) ? 1LL : 0LL; }, 130},
      {"purchase deleted", [&] { return pharmacy::DeletePharmaPurchase(purchase) ? 1LL : 0LL; }, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ASSERT_GT(s.run(), 0) << messages().texts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), s.balance);
  }
  EXPECT_EQ(Count("select count(*) from invstk"), 0);
}

// Guards: a line keyed without a batch number while the product had no batch without one drew
// on no batch, yet its deletion or modification gave its quantity back to such a batch made
// afterwards (a purchase without a number: 55 against 50 received, and the picker offered 55).
// What is given back is what the save took, for the sale, the debit note and the issue slip:
// the balance of P1's batch without a number (at 12) after 5 were issued and taken back.
TEST_F(PharmaNoteTest, NumberlessIssueGivesBackOnlyWhatItTook) {
  const struct {
    bool batchAtIssue;      // 20 received without a number before the issue
    bool purchaseAfter;     // 50 received without a number after it, before it is taken back
    double afterDeletion;   // the deletion gives back what the issue drew
    double afterChange;     // the modification gives it back, then draws 5 again where it can
  } cases[] = {
      {false, false, 0, 0},
      {false, true, 50, 45},
      {true, false, 20, 15},
      {true, true, 70, 65},
  };
  const PharmaIssueKind sale = PharmaSaleKind();
  const PharmaIssueKind debit = pharmacy::DebitNoteKind();
  int number = 0;
  // Each voucher kind issues 5 without a batch number (`open`: that voucher saved again).
  const struct {
    const char* name;
    std::function<long long(long long open)> issue;
    std::function<bool(long long vno)> remove;
  } kinds[] = {
      {"sale", [&](long long open) { return issue(sale, "CUS01", "SALVAT", "S-1", 5, 0, "", open); },
       [](long long vno) { return DeletePharmaInvoice(vno); }},
      {"debit note", [&](long long open) { return issue(debit, "SUP01", "PURVAT", "DN-1", 5, 0, "", open); },
       [](long long vno) { return DeletePharmaInvoice(vno); }},
      {"issue slip",
       [&](long long open) {
         SlipEntry slip(*SlipKindOf("ISSUE"));
         pharmacy::UseBatches(slip);
         slip.NewSlip();
         if (open) {
           slip.mode = QStringLiteral("M");
           if (!slip.LoadSlip(open)) return 0LL;
         } else {
           SlipLine l;
           l.prodid = l.product = QStringLiteral("P1");
           l.qty = 5;
           l.rate = 12;
           EXPECT_TRUE(slip.WriteLine(l, 0));
           pharmacy::SlipBatch b;
           b.expiry = QStringLiteral("06-2027");
           b.salePrice = 12;
           pharmacy::WriteSlipBatch(LastScratchLine(slip.trnno), b);
         }
         SlipHeader h;
         h.slipNo = QStringLiteral("IS-1");
         h.date = QDate(2024, 5, 2);
         return slip.SaveStockMovement(h);
       },
       [](long long vno) {
         SlipEntry slip(*SlipKindOf("ISSUE"));
         pharmacy::UseBatches(slip);
         slip.openVno = vno;
         return slip.DeleteSlip();
       }},
  };
  for (const auto& k : kinds)
    for (const bool change : {false, true})
      for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2, batch at the issue %3, purchase after it %4")
                         .arg(k.name, change ? "changed" : "deleted", c.batchAtIssue ? "yes" : "no",
                              c.purchaseAfter ? "yes" : "no")
                         .toStdString());
        gDb->exsql("delete from stackedPH");
        const auto purchase = [&](double qty) {
          const QString bill = QStringLiteral("P-%1").arg(++number);
          return receive(pharmacy::PurchaseVoucherKind(), "SUP01", "PURVAT", bill.toLatin1().constData(), qty, 0, 0, "");
        };
        if (c.batchAtIssue) ASSERT_GT(purchase(20), 0);
        const long long issued = k.issue(0);
        ASSERT_GT(issued, 0) << messages().texts().join("|").toStdString();
        if (c.purchaseAfter) ASSERT_GT(purchase(50), 0);

        if (change) {
          const long long again = k.issue(issued);
          ASSERT_GT(again, 0) << messages().texts().join("|").toStdString();
          EXPECT_DOUBLE_EQ(Balance("P1", "", 12), c.afterChange);
          ASSERT_TRUE(k.remove(again));
        } else {
          ASSERT_TRUE(k.remove(issued));
          EXPECT_DOUBLE_EQ(Balance("P1", "", 12), c.afterDeletion);
        }
      }
}

// Guards the debit note's posting: the supplier is debited and the purchase and tax accounts
// credited, and a taxed note whose account has no tax account is refused with nothing saved.
TEST_F(PharmaNoteTest, DebitNoteDebitsTheSupplierAndNeedsATaxAccount) {
  ASSERT_GT(receive(pharmacy::PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1", 50), 0);
  const long long note = issue(pharmacy::DebitNoteKind(), "SUP01", "PURVAT", "DN-1", 10);
  ASSERT_GT(note, 0);
  EXPECT_EQ(LedgerLines(note), QStringList({"1 SUP01 124.80 0.00", "2 PURVAT 0.00 120.00", "3 VAT 0.00 4.80"}));
  EXPECT_EQ(gDb->scalar("select IssRec || '/' || batchno from invstk where vno = ?", {note}).toString(), "I/B1");

  messages().clear();
  messages().expect("Cannot Save, TAX Code not Defined");
  messages().expect("Data Error, Please Save Again");
  EXPECT_EQ(issue(pharmacy::DebitNoteKind(), "SUP01", "PURNOTAX", "DN-2", 5), 0);
  EXPECT_TRUE(messages().saw("Cannot Save, TAX Code not Defined"));
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 40);
}

// Guards the debit note print: every stock line is a row with its batch and expiry (also with
// packings on when its packing is missing) and prints them under the line, charges after tax go
// to their own rows, and the formulas carry the supplier, the bill, the figures, the heading
// and the terms.
TEST_F(PharmaNoteTest, DebitNotePrintRowsAndFormulas) {
  ASSERT_GT(receive(pharmacy::PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1", 50), 0);
  gDb->exsql("insert into trmsconds (vtype, trm1, trm2) values ('DEBIT', 'Goods returned as damaged', 'E. & O.E.')");
  const long long note = issue(pharmacy::DebitNoteKind(), "SUP01", "PURVAT", "DN-1", 10);
  ASSERT_GT(note, 0);
  gDb->exsql("insert into purotchrg (vno, srno, accid, amt, amttype, atbt) values (?, 1, 'FRT', 15, 'Add', 'After Tax')",
             {note});

  gPackOn = true;
  ASSERT_TRUE(PrintDebitNote(note));
  gPackOn = false;
  const Recordset rows = gDb->openrset(
      "select vno, prodname, um, qty, amount, packing, ccode1, ccode2, atbt from temprpt where partname = ? order by vno",
      {gMachine});
  ASSERT_EQ(rows.recordCount(), 2);
  EXPECT_EQ(rows.at(0, "prodname").toString(), "Amoxil");
  EXPECT_EQ(rows.at(0, "um").toString(), "STRIP");
  EXPECT_DOUBLE_EQ(rows.at(0, "amount").toDouble(), 120);
  EXPECT_EQ(rows.at(0, "packing").toString(), "");
  EXPECT_EQ(rows.at(0, "ccode1").toString(), "B1");
  EXPECT_EQ(rows.at(0, "ccode2").toString(), "06-2027");
  EXPECT_EQ(rows.at(1, "vno").toInt(), 3);
  EXPECT_EQ(rows.at(1, "prodname").toString(), "Freight");

  const ReportEngine& cr = Cr();
  const struct {
    int slot;
    const char* text;
  } formulas[] = {
      {51, "CustName='Medi Distributors'"},
      {52, "CustAddr='Ring Road ,Pune ,'"},
      {54, "CustTINNo='T-77'"},
      {55, "CustBillNo='DN-1'"},
      {56, "CustBillDate='02/05/2024'"},
      {57, "CustGrNo='GR-5'"},
      {101, "TaxableAmt=120"},
      {102, "Tax=4.8"},
      {103, "BillAmt=124.8"},
      {104, "VatApp='VAT'"},
      {106, "RepHeading='TAX INVOICE'"},
      {107, "InvType=0"},
      {108, "BatchLines=1"},
      {151, "Terms1='Goods returned as damaged'"},
      {152, "Terms2='E. & O.E.'"},
  };
  for (const auto& f : formulas) EXPECT_EQ(cr.formulaText(f.slot), QString::fromUtf8(f.text)) << f.slot;
  const QString printed = Printed("Invoicepack");
  EXPECT_TRUE(printed.contains("Amoxil"));
  EXPECT_TRUE(printed.contains("Batch B1 Exp. 06-2027")) << printed.toStdString();
}

// Guards the heading by invoice type and tax class: a retail note, and a note without a type.
TEST_F(PharmaNoteTest, DebitNoteHeadingFollowsTypeAndTaxClass) {
  ASSERT_GT(receive(pharmacy::PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1", 50), 0);
  const struct {
    int invType;
    const char* heading;
  } cases[] = {{0, "RepHeading='TAX INVOICE'"}, {1, "RepHeading='RETAIL/CASH MEMO/BILL'"}, {-1, "RepHeading='INVOICE'"}};
  int n = 0;
  for (const auto& c : cases) {
    const long long note = issue(pharmacy::DebitNoteKind(), "SUP01", "PURVAT", qPrintable(QStringLiteral("DN-%1").arg(++n)), 1,
                                 c.invType);
    ASSERT_GT(note, 0);
    bool found = false;
    for (const auto& [slot, text] : pharmacy::DebitNoteFormulas(note))
      if (slot == 106) found = text == QLatin1String(c.heading);
    EXPECT_TRUE(found) << c.invType;
  }
}

// Guards the debit note screen: the sale's screen turned to the supplier side proposes the
// batch with its balance, F6 saves the note as "DEBIT" issuing from the batch (with no
// description the user did not type), and only then prints it on the invoice template.
TEST_F(PharmaNoteTest, DebitNoteScreenSavesThenPrints) {
  ASSERT_GT(receive(pharmacy::PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1", 50), 0);
  gDb->exsql("update Products set Price = 12 where prodid = 'P1'");
  gMode = QStringLiteral("I");
  gSelVno = 0;
  QPointer<frmSalePHARMA> screen = new frmSalePHARMA(pharmacy::DebitNoteKind());
  screen->show();
  QApplication::setActiveWindow(screen);
  EXPECT_EQ(screen->windowTitle(), "Debit Note");
  EXPECT_EQ(screen->objectName(), "frmDrPHARMA");
  EXPECT_FALSE(Ctl(screen, "chkInclus")->isVisibleTo(screen));
  screen->setLookupLabel("lblAcc", "SUP01", "Medi Distributors");
  screen->HLP();
  auto* account = Ctl<DataCombo>(screen, "dbcsales(0)");
  account->setBoundText("PURVAT");
  emit account->activated(account->currentIndex());
  EXPECT_EQ(account->BoundText(), "PURVAT") << "the purchase accounts are listed";
  Type(screen, "txtSale(0)", "DN-7");
  screen->setLookupLabel("lblProd", "P1", "Amoxil");
  screen->PRDHLP();
  EXPECT_EQ(Ctl<QLabel>(screen, "lblBatch")->text().trimmed(), "B1");
  EXPECT_EQ(Ctl<QLineEdit>(screen, "txtprd(0)")->text(), "50");
  Type(screen, "txtprd(0)", "6");
  Ctl(screen, "cmdprd(0)")->setFocus();
  QTest::keyClick(Ctl(screen, "cmdprd(0)"), Qt::Key_Return);
  messages().clear();
  QTest::keyClick(Ctl(screen, "txtSale(0)"), Qt::Key_F6);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = gDb->scalar("select ifnull(max(vno), 0) from masvoucher where Vtype = 'DEBIT'").toLongLong();
  ASSERT_GT(vno, 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 44);
  EXPECT_EQ(gDb->scalar("select trim(particulars) from salepur where vno = ?", {vno}).toString(), "");
  EXPECT_EQ(Cr().formulaText(55), "CustBillNo='DN-7'");
  const QString printed = Printed("Invoice");
  EXPECT_TRUE(printed.contains("Amoxil"));
  EXPECT_TRUE(printed.contains("Batch B1 Exp. 06-2027")) << printed.toStdString();
  screen->Dirty = false;
  delete screen.data();
}

}  // namespace
