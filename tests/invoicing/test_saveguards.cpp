// The rules every bill's save keeps, whoever else writes the company file: a bill number is
// tested again inside the save, a series only moves forward, and a bill of returned goods
// posts balanced ledger lines.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <utility>

#include "data/openedvouchers.h"
#include "data/settlements.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/notekind.h"
#include "invoicing/core/purchaseinvoice.h"
#include "otherworkstation.h"
#include "saleentry.h"
#include "ui/dateedit.h"

namespace {

const QString kDuplicate = QStringLiteral("Duplicate Billno Entered");

class SaveGuards : public SaleEntryTest {
 protected:
  void SetUp() override {
    SaleEntryTest::SetUp();
    other = Dclass::open(companyPath);
    ASSERT_TRUE(other);
  }
  void TearDown() override {
    other.reset();
    SaleEntryTest::TearDown();
  }

  // Runs `step` as the other workstation: its own connection to the file and its own name.
  template <class F>
  void asOther(F&& step) {
    std::swap(gDb, other);
    const QString own = gMachine;
    gMachine = QStringLiteral("OTHERPC");
    step();
    gMachine = own;
    std::swap(gDb, other);
  }

  // A bill of one line (5 x 100 unless given, 12.5 % tax unless given) under the number the
  // series proposes now.
  InvoiceDocument bill(long long trnno, double qty = 5, double rate = 100, bool roundOff = false,
                       double taxPercent = 12.5) {
    fixture::Line(trnno, 1, "P001", qty, rate, 0, qty * rate);
    InvoiceDocument doc;
    doc.trnno = trnno;
    doc.party = "CUST01";
    doc.partyName = "Ravi Traders";
    doc.creditLimit = 100000;
    doc.salesAccount = "SAL001";
    const SeriesProposal proposal = SetSeries(QStringLiteral("SALE"));
    doc.billNo = proposal.number;
    doc.seriesId = proposal.serId;
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.totals = ComputeInvoiceTotals(qty * rate, {}, taxPercent, roundOff);
    return doc;
  }

  // A receipt of CUST01 settling `amount` of bill `billVno`, written in the running save.
  static void receive(long long billVno, double amount) {
    const QDate day(2024, 3, 16);
    const long long receipt = AddVoucher(QStringLiteral("RECEIPT"), {}, day, QStringLiteral("CASHAC"), 9);
    PostLdgr(QStringLiteral("CASHAC"), amount, false, false, 1, day, receipt);
    PostLdgr(QStringLiteral("CUST01"), -amount, false, false, 2, day, receipt);
    EXPECT_TRUE(WriteSettlement(receipt, 1, {billVno, amount}, QStringLiteral("CUST01"),
                                AdjustAgain(QStringLiteral("receipt"))));
  }

  // A credit note of CUST01 for one line of 2 x `rate` (+ 12.5 % tax unless given), adjusted
  // by `adjust` against CUST01's bills: a new one ticks the first bill listed, one reopened for
  // change (`openVno`) what it settled.
  static InvoiceDocument creditNote(long long trnno, const QString& number, NoteAdjustment& adjust, double rate = 200,
                                    double taxPercent = 12.5, long long openVno = 0) {
    fixture::Line(trnno, 1, "P001", 2, rate, 0, 2 * rate);
    InvoiceDocument doc;
    doc.kind = NoteKind("CREDIT");
    doc.trnno = trnno;
    doc.party = "CUST01";
    doc.partyName = "Ravi Traders";
    doc.salesAccount = "SAL001";
    doc.billNo = number;
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 16);
    doc.totals = ComputeInvoiceTotals(2 * rate, {}, taxPercent, false);
    adjust.list("CREDIT", "CUST01", openVno);
    adjust.reset(doc.totals.partyAmount());
    if (openVno == 0) {
      EXPECT_TRUE(adjust.tick(0));
    } else {
      doc.mode = "M";
      doc.openVno = openVno;
      doc.openBillNo = number;
      adjust.load(openVno);
    }
    doc.afterHeader = [&adjust](long long vno) { adjust.writeSettlements(vno, "CUST01"); };
    return doc;
  }

  static QString series() { return Scalar("select vchrno from series where ser_id = 'S1'").toString(); }
  static int billsNumbered(const QString& number) {
    return Scalar("select count(*) from masvoucher where Vtype = 'SALE' and BillNo = ?", {number}).toInt();
  }

  std::unique_ptr<Dclass> other;
};

}  // namespace

// Guards: two workstations offered the same number both saved it. The second save, checked
// before the first committed, must be refused inside its own save with the program's words,
// store nothing and keep its lines; and no late save may put the series back onto a used number.
TEST_F(SaveGuards, SecondSaveOfTheSameNumberIsRefusedAndTheSeriesOnlyMovesForward) {
  InvoiceDocument first = bill(1);
  InvoiceDocument second;
  asOther([&] { second = bill(2); });
  ASSERT_EQ(first.billNo, "INV0007");
  ASSERT_EQ(second.billNo, "INV0007");

  // The other workstation checks its bill while this one's save is open and not yet committed.
  bool checkedDuringTheFirstSave = false;
  first.afterHeader = [&](long long) {
    asOther([&] {
      EXPECT_FALSE(ValidateInvoice(second).has_value()) << messages().texts().join("|").toStdString();
      checkedDuringTheFirstSave = true;
    });
  };
  ASSERT_NE(SaveInvoice(first), 0);
  ASSERT_TRUE(checkedDuringTheFirstSave);
  EXPECT_EQ(series(), "INV0008");

  messages().clear();
  messages().expect(kDuplicate);
  asOther([&] { EXPECT_EQ(SaveInvoice(second), 0); });
  EXPECT_EQ(messages().texts(), QStringList{kDuplicate});
  EXPECT_EQ(billsNumbered("INV0007"), 1);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where partname = 'OTHERPC'").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from tempprod where partname = 'OTHERPC' and trnno = 2").toInt(), 1)
      << "the refused bill keeps its lines";
  EXPECT_EQ(series(), "INV0008");

  // The other workstation takes the number the series offers now.
  asOther([&] {
    second.billNo = SetSeries(QStringLiteral("SALE")).number;
    EXPECT_EQ(second.billNo, "INV0008");
    EXPECT_NE(SaveInvoice(second), 0);
  });
  EXPECT_EQ(series(), "INV0009");

  // A bill typed ahead moves the series on; one checked earlier and saved late does not move
  // it back.
  InvoiceDocument ahead = bill(3);
  ahead.billNo = "INV0012";
  InvoiceDocument late;
  asOther([&] { late = bill(4); });
  ASSERT_EQ(late.billNo, "INV0009");
  ASSERT_NE(SaveInvoice(ahead), 0);
  asOther([&] { EXPECT_NE(SaveInvoice(late), 0); });
  EXPECT_EQ(series(), "INV0013");
  for (const char* number : {"INV0007", "INV0008", "INV0009", "INV0012"}) EXPECT_EQ(billsNumbered(number), 1) << number;
}

// Guards: two workstations modifying the same bill both stored it, the second one a copy
// next to the first's. The second must be refused: the bill it opened is gone.
TEST_F(SaveGuards, SecondModificationOfOneBillIsRefused) {
  const long long stored = SaveInvoice(bill(1));
  ASSERT_NE(stored, 0);
  const auto reopened = [&](long long trnno) {
    InvoiceDocument doc = bill(trnno);
    doc.mode = "M";
    doc.openVno = stored;
    doc.openBillNo = doc.billNo = "INV0007";
    return doc;
  };
  InvoiceDocument mine = reopened(2);
  InvoiceDocument theirs;
  asOther([&] { theirs = reopened(3); });
  ASSERT_NE(SaveInvoice(mine), 0);

  messages().clear();
  messages().expect(ChangedVoucherMessage(true, VoucherChange::Save));
  asOther([&] { EXPECT_EQ(SaveInvoice(theirs), 0); });
  EXPECT_EQ(messages().texts(), QStringList{ChangedVoucherMessage(true, VoucherChange::Save)});
  EXPECT_EQ(billsNumbered("INV0007"), 1);
}

// Guards: a sale deleted on one workstation while another saved a receipt settling it left
// the receipt's settlement pointing at nothing (the deletion tested "settled" before its
// transaction). The receipt commits while the deletion waits for the lock; the deletion, of
// an invoice, a purchase bill or a service voucher alike, is refused and removes nothing.
TEST_F(SaveGuards, DeletionOfABillSettledMeanwhileIsRefused) {
  const struct {
    const char* name;
    std::function<bool(long long)> remove;
  } cases[] = {
      {"sales invoice", [](long long vno) { return DeleteInvoice(vno); }},
      {"purchase", [](long long vno) { return DeletePurchase(vno); }},
      {"service voucher", [](long long vno) { return DeleteBillVoucher(vno, true); }},
  };
  long long trnno = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().reset();
    const long long stored = SaveInvoice(bill(++trnno));
    ASSERT_NE(stored, 0);
    OtherWorkstation settling(companyPath);
    settling.holdSave([&] { receive(stored, 100); });

    messages().expect(kSettledInvoice);
    EXPECT_FALSE(c.remove(stored));

    EXPECT_TRUE(settling.committed());
    EXPECT_EQ(messages().last(), kSettledInvoice);
    EXPECT_FALSE(messages().saw(QStringLiteral("Deleted")));
    EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {stored}).toInt(), 1);
    EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ?", {stored}).toInt(), 3);
    EXPECT_DOUBLE_EQ(OpenAmount(stored, "CUST01"), 462.50);
  }
}

// Guards: a modified invoice took its settlements along to a bill they no longer fit: cut down
// on one workstation while another settled it (the new settlement landed on a bill smaller than
// what settles it), given another party (that party's bill carried the first party's receipt,
// and the receipt settled a bill not of its party), or turned into a return (the receipt
// settled a credit to the customer). Checked inside the save, after the settlements moved:
// refused with the figures, the old invoice and its settlement kept.
TEST_F(SaveGuards, ModifiedBillMustStillFitItsSettlements) {
  fixture::Party("CUST02", "Meena Stores");
  const QString cutBelow = QStringLiteral(
      "Receipts and notes have settled 500.00 of this bill, more than its new amount of 112.50. Nothing was saved.");
  const QString otherParty = QStringLiteral(
      "Receipts and notes of Ravi Traders have settled 500.00 of this bill: it cannot be saved for another party. "
      "Nothing was saved.");
  const QString otherSide = QStringLiteral(
      "Receipts and notes have settled 500.00 of this bill: it cannot be turned to the other side. Nothing was saved.");
  const struct {
    const char* name;
    const char* party;
    double qty;       // of the one line at 100 (+ 12.5 % tax): 5 keeps 562.50, 1 cuts it to 112.50, -5 makes
                      // it a return of 562.50
    bool meanwhile;   // settled by the other workstation while the save runs, not before it opened
    QString refusal;  // empty: saved, the settlement following the bill
  } cases[] = {
      {"party kept, amount kept", "CUST01", 5, false, {}},
      {"party kept, amount cut below what was settled meanwhile", "CUST01", 1, true, cutBelow},
      {"party changed, amount kept", "CUST02", 5, false, otherParty},
      {"party changed, amount cut", "CUST02", 1, false, otherParty},
      {"party kept, turned into a return", "CUST01", -5, false, otherSide},
  };
  long long trnno = 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().reset();
    const long long stored = SaveInvoice(bill(++trnno));  // 562.50
    ASSERT_NE(stored, 0);
    const QString number = Scalar("select BillNo from masvoucher where vno = ?", {stored}).toString();
    // A receipt of CUST01 settles 500.00 of the bill.
    const auto settle = [&] { receive(stored, 500); };
    if (!c.meanwhile) {
      SaveTransaction before(*gDb);
      settle();
      ASSERT_TRUE(before.commit());
    }
    NoteOpenedVoucher(stored);
    InvoiceDocument changed = bill(++trnno, c.qty, 100);
    changed.party = c.party;
    changed.mode = "M";
    changed.openVno = stored;
    changed.openBillNo = changed.billNo = number;
    OtherWorkstation settling(companyPath);
    if (c.meanwhile) settling.holdSave(settle);
    if (!c.refusal.isEmpty()) messages().expect(c.refusal);

    const long long saved = SaveInvoice(changed);

    if (c.meanwhile) EXPECT_TRUE(settling.committed());
    EXPECT_FALSE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
    EXPECT_EQ(billsNumbered(number), 1);
    if (c.refusal.isEmpty()) {
      ASSERT_NE(saved, 0) << messages().texts().join("|").toStdString();
      EXPECT_DOUBLE_EQ(OpenAmount(saved, "CUST01"), 62.50);
      continue;
    }
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(messages().last(), c.refusal);
    EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {stored}).toInt(), 1) << "the bill as it was";
    EXPECT_EQ(Scalar("select Accid from masvoucher where vno = ?", {stored}).toString(), "CUST01");
    EXPECT_DOUBLE_EQ(OpenAmount(stored, "CUST01"), 62.50);
    EXPECT_EQ(Scalar("select count(*) from accrp where vno2 = ? and aamt = 500 and accid = 'CUST01'", {stored}).toInt(), 1)
        << "the settlement as it was";
  }
}

// Guards a sale an earlier build left settled beyond its amount (1,000 received, the bill then
// cut to 800 in the file): the save judged the bill after it, so every later modification was
// refused, even one that changed only the narration. Only a further cut is refused, with the
// figures, and nothing of it is written.
TEST_F(SaveGuards, BillSettledBeyondItsAmountRefusesOnlyAFurtherCut) {
  const struct {
    const char* name;
    double qty;             // of the one line at 100, no tax: 8 keeps 800
    const char* narration;  // the modified bill's
    const char* refusal;    // none: saved
  } cases[] = {
      {"narration changed, amount kept", 8, "Delivered by hand", nullptr},
      {"amount raised to 900", 9, "", nullptr},
      {"amount cut to 700", 7, "",
       "Receipts and notes have settled 1000.00 of this bill, more than its new amount of 700.00. Nothing was saved."},
  };
  long long trnno = 50;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().reset();
    const long long stored = SaveInvoice(bill(++trnno, 10, 100, false, 0));  // 1,000
    ASSERT_NE(stored, 0);
    const QString number = Scalar("select BillNo from masvoucher where vno = ?", {stored}).toString();
    {
      SaveTransaction received(*gDb);
      receive(stored, 1000);
      ASSERT_TRUE(received.commit());
    }
    // What an earlier build left: the bill cut to 800 under the 1,000 received.
    gDb->exsql("update ldgr set Damount = 800 where vno = ? and Accid = 'CUST01'", {stored});
    gDb->exsql("update ldgr set Camount = 800 where vno = ? and Accid = 'SAL001'", {stored});
    gDb->exsql("update salepur set netsale = 800, salesamt = 800, billamt = 800 where vno = ?", {stored});
    ASSERT_DOUBLE_EQ(OpenAmount(stored, "CUST01"), -200);
    const int sales = Scalar("select count(*) from masvoucher where Vtype = 'SALE'").toInt();

    NoteOpenedVoucher(stored);
    InvoiceDocument changed = bill(++trnno, c.qty, 100, false, 0);
    changed.mode = "M";
    changed.openVno = stored;
    changed.openBillNo = changed.billNo = number;
    changed.particulars = c.narration;
    if (c.refusal) messages().expect(c.refusal);

    const long long saved = SaveInvoice(changed);

    EXPECT_FALSE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
    EXPECT_EQ(billsNumbered(number), 1);
    EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'SALE'").toInt(), sales);
    if (!c.refusal) {
      ASSERT_NE(saved, 0) << messages().texts().join("|").toStdString();
      EXPECT_DOUBLE_EQ(OpenAmount(saved, "CUST01"), c.qty * 100 - 1000);
      EXPECT_EQ(Scalar("select particulars from salepur where vno = ?", {saved}).toString().trimmed(), c.narration);
      continue;
    }
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(messages().last(), c.refusal);
    EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {stored}).toInt(), 1) << "the bill as it was";
    EXPECT_DOUBLE_EQ(OpenAmount(stored, "CUST01"), -200);
    EXPECT_EQ(Scalar("select count(*) from accrp where vno2 = ? and aamt = 1000", {stored}).toInt(), 1)
        << "the settlement as it was";
  }
}

// Guards: two credit notes adjusted against one bill on two workstations, each from a list
// shown before the other saved, settled the bill beyond its amount. The bill's open amount is
// read again inside the second save, which is refused with what is left; nothing of it stays.
TEST_F(SaveGuards, BillIsNeverSettledBeyondItsAmount) {
  const long long billVno = SaveInvoice(bill(1));  // 562.50
  ASSERT_NE(billVno, 0);
  // A credit note of 2 x 200 + 12.5 % = 450.00, adjusted against the bill by its workstation.
  NoteAdjustment mine, theirs;
  const InvoiceDocument first = creditNote(2, "CN001", mine);
  InvoiceDocument second;
  asOther([&] { second = creditNote(3, "CN002", theirs); });
  ASSERT_NE(SaveInvoice(first), 0);
  EXPECT_DOUBLE_EQ(OpenAmount(billVno, "CUST01"), 112.50);

  messages().clear();
  messages().expect(QStringLiteral("Bill INV0007 has only 112.50 left to settle"));
  asOther([&] { EXPECT_EQ(SaveInvoice(second), 0); });
  EXPECT_EQ(messages().texts(), QStringList{"Bill INV0007 has only 112.50 left to settle: another voucher settled it "
                                            "meanwhile. Please adjust the note again."});
  EXPECT_EQ(Scalar("select count(*) from masvoucher where BillNo = 'CN002'").toInt(), 0);
  EXPECT_DOUBLE_EQ(OpenAmount(billVno, "CUST01"), 112.50);
}

// Guards a credit note of a sale an earlier build left settled beyond its amount (the note
// settling 1,000 of it, the sale then cut to 800 in the file): reopened and saved with its
// list as it was, it was refused ("Bill INV0007 has only 800.00 left to settle: another voucher
// settled it meanwhile."), though nobody had and the note changed nothing of the sale. It
// saves, keeping what it settled.
TEST_F(SaveGuards, NoteOfABillSettledBeyondItsAmountSavesAsItWas) {
  const long long billVno = SaveInvoice(bill(1, 10, 100, false, 0));  // 1,000
  ASSERT_NE(billVno, 0);
  NoteAdjustment adjust;
  const long long note = SaveInvoice(creditNote(2, "CN001", adjust, 500, 0));  // 1,000, all of it on the sale
  ASSERT_NE(note, 0);
  // What an earlier build left: the sale cut to 800 under the 1,000 the note settles.
  gDb->exsql("update ldgr set Damount = 800 where vno = ? and Accid = 'CUST01'", {billVno});
  gDb->exsql("update ldgr set Camount = 800 where vno = ? and Accid = 'SAL001'", {billVno});
  ASSERT_DOUBLE_EQ(OpenAmount(billVno, "CUST01"), -200);

  NoteOpenedVoucher(note);
  NoteAdjustment reopened;
  InvoiceDocument changed = creditNote(3, "CN001", reopened, 500, 0, note);
  changed.particulars = "Goods returned damaged";
  const long long saved = SaveInvoice(changed);

  ASSERT_NE(saved, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {note}).toInt(), 0);
  EXPECT_EQ(Scalar("select group_concat(vno2 || ':' || aamt) from accrp where vno1 = ?", {saved}).toString(),
            QString::number(billVno) + ":1000.0");
  EXPECT_DOUBLE_EQ(OpenAmount(billVno, "CUST01"), -200);
}

// Guards: a line of negative quantity or rate saved a voucher whose debits and credits
// differed (the negative tax was never posted). Such bills are accepted, as the line checks
// refuse only a zero quantity or rate, and must post every figure on its side.
TEST_F(SaveGuards, ReturnedGoodsPostBalancedLines) {
  const struct {
    const char* name;
    double qty, rate;
    bool roundOff;
    double party, sales, tax, roundOffLine;  // signed: positive debit
  } cases[] = {
      {"negative quantity", -5, 100, false, -562.50, 500, 62.50, 0},
      {"negative rate", 5, -100, false, -562.50, 500, 62.50, 0},
      {"negative quantity, rounded", -5, 100.1, true, -563.00, 500.5, 62.56, -0.06},
  };
  long long trnno = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InvoiceDocument doc = bill(++trnno, c.qty, c.rate, c.roundOff);
    messages().clear();
    const long long vno = SaveInvoice(doc);
    ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
    const auto posted = [vno](const char* accid) {
      return Scalar("select coalesce(sum(Damount - Camount), 0) from ldgr where vno = ? and Accid = ?", {vno, accid})
          .toDouble();
    };
    EXPECT_DOUBLE_EQ(posted("CUST01"), c.party);
    EXPECT_DOUBLE_EQ(posted("SAL001"), c.sales);
    EXPECT_DOUBLE_EQ(posted("VAT001"), c.tax);
    EXPECT_NEAR(posted("RNDOFF"), c.roundOffLine, 1e-9);
    EXPECT_NEAR(Scalar("select sum(Damount) - sum(Camount) from ldgr where vno = ?", {vno}).toDouble(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(Scalar("select salestax from salestax where vno = ?", {vno}).toDouble(), -c.tax);
  }
}

// Guards: the same return keyed on the real screen (quantity -5) is saved with balanced lines.
TEST_F(SaveGuards, ReturnKeyedOnTheScreenIsSavedBalanced) {
  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  keyLine("P001", "Steel Rod", "-5");
  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  ASSERT_NE(screen->SavedVno, 0) << messages().texts().join("|").toStdString();
  const Recordset sides = gDb->openrset(
      "select sum(Damount) as d, sum(Camount) as c, sum(case when Accid = 'CUST01' then Camount end) as party "
      "from ldgr where vno = ?",
      {screen->SavedVno});
  EXPECT_DOUBLE_EQ(sides.number("d"), 562.50);
  EXPECT_DOUBLE_EQ(sides.number("c"), 562.50);
  EXPECT_DOUBLE_EQ(sides.number("party"), 562.50);
}

// Guards: F5 pressed while the invoice date box held a date that does not exist saved the
// invoice under a shortened date. The save waits; the date typed next is the one stored.
TEST_F(SaveGuards, SaveWaitsForAnInvoiceDateThatExists) {
  open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  keyLine("P001", "Steel Rod", "5");
  auto* date = ctl<DateEdit>("DTPicker(0)");
  date->setFocus(Qt::TabFocusReason);
  date->setSelectedSection(QDateTimeEdit::DaySection);
  QTest::keyClicks(date, "31/02");
  messages().clear();
  messages().expect(QStringLiteral("31/02/2024 is not a valid date. Please enter a date that exists."));

  QTest::keyClick(date, Qt::Key_F5);

  EXPECT_EQ(messages().texts(),
            QStringList{"31/02/2024 is not a valid date. Please enter a date that exists."});
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'SALE'").toInt(), 0);
  EXPECT_TRUE(date->hasFocus());

  QTest::keyClicks(date, "29/02/2024");
  messages().clear();
  QTest::keyClick(date, Qt::Key_F5);
  ASSERT_NE(screen->SavedVno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Scalar("select TrnDate from masvoucher where vno = ?", {screen->SavedVno}).toString(), "2024-02-29");
}
