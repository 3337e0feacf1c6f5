// The bills adjustment on a real company file: a party's amounts on account (what receipts,
// payments, journals and opening bills left unallotted), the ticks that allot them to bills,
// the save that writes only settlement rows numbered on from each voucher's, the checks the
// save repeats against another workstation, a returned cheque, and the screen driven with
// clicks.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "masters/core/openingbills.h"
#include "moneyfixture.h"
#include "otherworkstation.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "vouchers/core/billsadjustment.h"
#include "vouchers/core/chequereturn.h"
#include "vouchers/core/moneyposting.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/frmadjustment.h"

namespace {

class AdjustmentTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    b1 = bill(QStringLiteral("SALE"), QStringLiteral("B1"), QStringLiteral("CUST01"), 250, QDate(2024, 3, 1));
    b2 = bill(QStringLiteral("SALEWI"), QStringLiteral("B2"), QStringLiteral("CUST01"), 300, QDate(2024, 3, 2));
    b3 = bill(QStringLiteral("SALE"), QStringLiteral("B3"), QStringLiteral("CUST01"), 50, QDate(2024, 3, 3));
  }
  // A receipt of `amount` from `party` through `bank`, settling `settled` at entry.
  long long receipt(const QString& party, double amount, std::vector<Settlement> settled = {},
                    const QString& bank = kCashAccount) {
    MoneyEntryLine line;
    line.accid = party;
    line.accname = party;
    line.amount = amount;
    line.narration = QStringLiteral("On account");
    line.settlements = std::move(settled);
    const long long trnno = ++trnno_;
    WriteMoneyLine(trnno, 0, line);
    return SaveMoneyVoucher({"RECEIPT", trnno, 0, QDate(2024, 3, 10), bank, {}, QDate(2024, 3, 10)});
  }
  // A journal crediting `party` with `amount` against a debit of `other`.
  static long long journalCredit(const QString& party, double amount, const QString& other = QStringLiteral("SUPP01")) {
    const long long vno = AddVoucher(QStringLiteral("JOUR"), {}, QDate(2024, 3, 12), {}, 1);
    PostLdgr(other, amount, false, false, 1, QDate(2024, 3, 12), vno);
    PostLdgr(party, -amount, false, false, 2, QDate(2024, 3, 12), vno, QStringLiteral("Rebate"));
    return vno;
  }
  // The amounts as "voucher amount" and the bills as "number due".
  static QStringList amounts(const QString& party, AdjustSide side = AdjustSide::Receipts) {
    QStringList out;
    for (const OnAccountAmount& a : AmountsOnAccount(party, side)) out << QString::number(a.vno) + " " + Fmt2(a.amount);
    return out;
  }
  static QStringList bills(const BillsAdjustment& adj) {
    QStringList out;
    for (const AdjustBill& b : adj.bills().bills()) out << b.billNo + " " + Fmt2(b.open);
    return out;
  }
  int row(const BillsAdjustment& adj, long long vno) {
    for (size_t i = 0; i < adj.amounts().size(); ++i)
      if (adj.amounts()[i].vno == vno) return static_cast<int>(i);
    ADD_FAILURE() << "amount of voucher " << vno << " not offered";
    return -1;
  }

  long long b1 = 0, b2 = 0, b3 = 0;
  long long trnno_ = 500;
};

}  // namespace

// Guards the amounts on account and the save: a receipt's unallotted part and a journal's
// credit are offered, ticking both bills writes only settlement rows, numbered on from the
// receipt's own; the bills' balances fall and what was used is no longer on account.
TEST_F(AdjustmentTest, AmountsOnAccountSettleBillsWithRowsNumberedOn) {
  const long long rcp = receipt("CUST01", 1000, {{b3, 50}});
  const long long other = receipt("CUST02", 500);
  const long long jour = journalCredit("CUST01", 200);
  EXPECT_EQ(amounts("CUST01"), (QStringList{QString::number(rcp) + " 950.00", QString::number(jour) + " 200.00"}));
  EXPECT_EQ(amounts("CUST02"), QStringList{QString::number(other) + " 500.00"});
  EXPECT_TRUE(amounts("CUST01", AdjustSide::Payments).isEmpty());  // the journal's debit line is the supplier's

  // The journal's 200 against both open bills: 200 to B1, nothing left for B2.
  BillsAdjustment adj;
  adj.load("CUST01", AdjustSide::Receipts);
  EXPECT_EQ(bills(adj), (QStringList{"B1 250.00", "B2 300.00"}));
  adj.tickAmount(row(adj, jour));
  EXPECT_TRUE(adj.tickBill(0));
  EXPECT_EQ(Fmt2(adj.adjAmount()), "0.00");
  EXPECT_FALSE(adj.tickBill(1));
  EXPECT_EQ(messages().last(), "No Amount To Adjust ");
  // The receipt's 950 pays what is left.
  adj.tickAmount(row(adj, rcp));
  EXPECT_TRUE(adj.tickBill(1));
  EXPECT_EQ(Fmt2(adj.adjAmount()), "650.00");
  ASSERT_TRUE(SaveAdjustment("CUST01", AdjustSide::Receipts, adj.groups()));
  EXPECT_EQ(settlements(jour), QStringList{"1 B1 200.00 CUST01"});
  EXPECT_EQ(settlements(rcp), (QStringList{"1 B3 50.00 CUST01", "2 B2 300.00 CUST01"}));
  EXPECT_EQ(open(b1, "CUST01"), 50);
  EXPECT_EQ(open(b2, "CUST01"), 0);
  EXPECT_EQ(amounts("CUST01"), QStringList{QString::number(rcp) + " 650.00"});
  EXPECT_EQ(count("select count(*) from masvoucher"), 6);  // no voucher of its own

  // Once more from the receipt: its next row is 3.
  adj.load("CUST01", AdjustSide::Receipts);
  EXPECT_EQ(bills(adj), QStringList{"B1 50.00"});
  adj.tickAmount(0);
  EXPECT_TRUE(adj.tickBill(0));
  ASSERT_TRUE(SaveAdjustment("CUST01", AdjustSide::Receipts, adj.groups()));
  EXPECT_EQ(settlements(rcp).last(), "3 B1 50.00 CUST01");
}

// Guards the ticks of several amounts as a table: a bill takes the smaller of its balance and
// what is free of the current amount; a bill held by another amount cannot be unticked; an
// amount ticked again offers only its amount less what its bills still hold; unticking an
// amount lets go of its bills.
TEST_F(AdjustmentTest, TicksOfAmountsAndBills) {
  const long long rcp = receipt("CUST01", 400);
  const long long jour = journalCredit("CUST01", 100);
  enum Op { TickAmount, UntickAmount, TickBill, UntickBill };
  struct Step {
    Op op;
    int row;  // amount row (0 the receipt, 1 the journal) or bill row (B1, B2, B3)
    bool accepted = true;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    QString adj;                 // "" without a current amount
    std::vector<double> taken;   // per bill
    QStringList heldBy;          // per bill: "R" receipt, "J" journal, "-" none
    QString message;             // the last message, "" for none
  };
  const std::vector<Case> cases = {
      {"a bill before any amount", {{TickBill, 0, false}}, "", {0, 0, 0}, {"-", "-", "-"}, "No Amount To Adjust "},
      {"each bill takes the smaller part",
       {{TickAmount, 0}, {TickBill, 0}, {TickBill, 1}, {TickBill, 2, false}},
       "0.00", {250, 150, 0}, {"R", "R", "-"}, "No Amount To Adjust "},
      {"an untick gives back its own part",
       {{TickAmount, 0}, {TickBill, 0}, {TickBill, 1}, {UntickBill, 0}},
       "250.00", {0, 150, 0}, {"-", "R", "-"}, ""},
      {"a bill of another amount stays",
       {{TickAmount, 0}, {TickBill, 0}, {TickAmount, 1}, {TickBill, 1}, {UntickBill, 0, false}},
       "0.00", {250, 100, 0}, {"R", "J", "-"}, "This Bill has been Adjusted"},
      {"unticking an amount lets go of its bills",
       {{TickAmount, 0}, {TickBill, 0}, {TickAmount, 1}, {TickBill, 1}, {UntickAmount, 0}, {TickBill, 2, false}},
       "", {0, 100, 0}, {"-", "J", "-"}, "No Amount To Adjust "},
      {"an amount ticked again offers what its bills do not hold",
       {{TickAmount, 0}, {TickBill, 0}, {TickAmount, 1}, {TickAmount, 0}},
       "150.00", {250, 0, 0}, {"R", "-", "-"}, ""},
      {"its bills stay its own when it is current again",
       {{TickAmount, 0}, {TickBill, 0}, {TickAmount, 1}, {TickAmount, 0}, {UntickBill, 0}, {TickBill, 1}},
       "100.00", {0, 300, 0}, {"-", "R", "-"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages().clear();
    BillsAdjustment adj;
    adj.load("CUST01", AdjustSide::Receipts);
    ASSERT_EQ(adj.amounts().size(), 2u);
    ASSERT_EQ(adj.bills().bills().size(), 3u);
    for (const Step& s : c.steps) {
      bool accepted = true;
      switch (s.op) {
        case TickAmount: adj.tickAmount(s.row); break;
        case UntickAmount: adj.untickAmount(s.row); break;
        case TickBill: accepted = adj.tickBill(s.row); break;
        case UntickBill: accepted = adj.untickBill(s.row); break;
      }
      EXPECT_EQ(accepted, s.accepted);
    }
    EXPECT_EQ(adj.hasCurrent() ? Fmt2(adj.adjAmount()) : QString(), c.adj);
    for (int b = 0; b < 3; ++b) {
      const AdjustBill& bill = adj.bills().bills()[b];
      EXPECT_EQ(Fmt2(bill.ticked ? bill.taken : 0), Fmt2(c.taken[b])) << "bill " << b;
      const long long holder = adj.heldBy(b);
      EXPECT_EQ(holder == rcp ? "R" : holder == jour ? "J" : "-", c.heldBy[b]) << "bill " << b;
    }
    EXPECT_EQ(messages().last(), c.message);
  }
}

// Guards the checks the save repeats under its lock: a bill another workstation settled, or an
// amount it adjusted, between listing and saving refuses the whole save and writes nothing.
TEST_F(AdjustmentTest, ASettlementMadeMeanwhileRefusesTheSave) {
  const long long rcp = receipt("CUST01", 400);
  BillsAdjustment adj;
  adj.load("CUST01", AdjustSide::Receipts);
  adj.tickAmount(0);
  ASSERT_TRUE(adj.tickBill(0));  // B1 250
  ASSERT_TRUE(adj.tickBill(2));  // B3 50
  // Another workstation receives 100 against B1 meanwhile.
  const long long meanwhile = receipt("CUST02", 100);
  gDb->exsql(QStringLiteral("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, 100, 'CUST01')"),
             {meanwhile, b1});
  messages().clear();
  messages().expect(QStringLiteral("Bill B1 has only 150.00 left"));
  EXPECT_FALSE(SaveAdjustment("CUST01", AdjustSide::Receipts, adj.groups()));
  EXPECT_TRUE(messages().last().startsWith("Bill B1 has only 150.00 left")) << messages().last().toStdString();
  EXPECT_TRUE(settlements(rcp).isEmpty());
  EXPECT_EQ(open(b3, "CUST01"), 50);

  // Another workstation adjusts 300 of the same receipt meanwhile: 100 is left of it.
  adj.load("CUST01", AdjustSide::Receipts);
  adj.tickAmount(0);
  ASSERT_TRUE(adj.tickBill(1));  // B2 300
  ASSERT_TRUE(adj.tickBill(2));  // B3 50
  ASSERT_TRUE(SaveAdjustment("CUST01", AdjustSide::Receipts, {{rcp, {{b2, 300}}}}));
  messages().clear();
  messages().expect(QStringLiteral("The amount on account has only 100.00 left"));
  EXPECT_FALSE(SaveAdjustment("CUST01", AdjustSide::Receipts, adj.groups()));
  EXPECT_TRUE(messages().last().startsWith("The amount on account has only 100.00 left"))
      << messages().last().toStdString();
  EXPECT_EQ(settlements(rcp), QStringList{"1 B2 300.00 CUST01"});
  EXPECT_EQ(open(b3, "CUST01"), 50);
}

// Guards the refusals when another workstation deletes, while this save waits for its lock, a
// bill ticked here or the receipt whose amount is on account: the message said "Bill  has
// only 0.00 left" of a bill it no longer named, or only "0.00 left to adjust", and asked the
// user to "adjust the adjustment again". It now says what is gone and what to do on this screen.
TEST_F(AdjustmentTest, BillOrAmountDeletedMeanwhileIsNamedAsGone) {
  const struct {
    const char* name;
    bool deleteTheReceipt;  // else bill B1
    QString message;
  } cases[] = {
      {"a ticked bill", false, kTickedBillGone + kAdjustAgain},
      {"the amount's receipt", true, kAmountCarrierGone + kAdjustAgain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const long long rcp = receipt("CUST01", 400);
    BillsAdjustment adj;
    adj.load("CUST01", AdjustSide::Receipts);
    adj.tickAmount(static_cast<int>(adj.amounts().size()) - 1);
    ASSERT_EQ(adj.amounts().back().vno, rcp);
    ASSERT_TRUE(adj.tickBill(0));  // B1 250
    const long long gone = c.deleteTheReceipt ? rcp : b1;
    messages().reset();
    OtherWorkstation deleting(companyPath);
    deleting.holdSave([&] { gDb->Exdel(gone); });

    messages().expect(c.message);
    EXPECT_FALSE(SaveAdjustment("CUST01", AdjustSide::Receipts, adj.groups()));

    EXPECT_TRUE(deleting.committed());
    EXPECT_EQ(messages().last(), c.message);
    EXPECT_FALSE(messages().last().contains(QStringLiteral("adjustment again")));
    EXPECT_EQ(count("select count(*) from accrp where vno1 = ?", {rcp}), 0);
  }
}

// Guards a returned cheque: the receipt whose cheque came back and the voucher reversing it are
// never on account, on either side; the payments side takes "PURC" bills, not "PURCWI".
TEST_F(AdjustmentTest, AReturnedChequeIsNotOnAccount) {
  const long long rcp = receipt("CUST01", 700, {}, QStringLiteral("BANK01"));
  EXPECT_EQ(amounts("CUST01"), QStringList{QString::number(rcp) + " 700.00"});
  const std::vector<ReturnableCheque> cheques = ReturnableCheques("CUST01", "BANK01", MoneySide::Receipt);
  ASSERT_EQ(cheques.size(), 1u);
  ASSERT_GT(SaveChequeReturn({MoneySide::Receipt, "CUST01", "BANK01", QDate(2024, 3, 20), {}, cheques}), 0);
  EXPECT_TRUE(amounts("CUST01").isEmpty());
  EXPECT_TRUE(amounts("CUST01", AdjustSide::Payments).isEmpty());

  const long long purc = bill(QStringLiteral("PURC"), QStringLiteral("P1"), QStringLiteral("SUPP01"), 90);
  bill(QStringLiteral("PURCWI"), QStringLiteral("P2"), QStringLiteral("SUPP01"), 80);
  BillsAdjustment adj;
  adj.load("SUPP01", AdjustSide::Payments);
  EXPECT_EQ(bills(adj), QStringList{"P1 90.00"});
  EXPECT_EQ(adj.bills().bills().front().vno, purc);
}

namespace {

class AdjustmentScreen : public AdjustmentTest {
 protected:
  void SetUp() override {
    AdjustmentTest::SetUp();
    Screens().reset();
    registerAdjustmentScreens();
    screen = qobject_cast<frmAdjustment*>(Screens().show(QStringLiteral("frmAdjustment"), {}));
    ASSERT_TRUE(screen);
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
  }
  void TearDown() override {
    delete screen.data();
    Screens().reset();
    AdjustmentTest::TearDown();
  }
  template <class T = QWidget>
  T* ctl(const QString& name) { return Ctl<T>(screen, name); }
  void pick(const QString& id, const QString& name) {
    screen->setLookupLabel("lblAcc", id, name);
    screen->HLP();
  }
  // A click into the tick box of row `row` of a list.
  void tick(const QString& list, int row, bool on = true) {
    ctl<QTreeWidget>(list)->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }
  // The list's rows as their first columns, "+" when ticked.
  QStringList rows(const QString& list, int columns) {
    auto* tree = ctl<QTreeWidget>(list);
    QStringList out;
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < columns; ++c) cells << tree->topLevelItem(r)->text(c);
      out << cells.join(' ') + (tree->topLevelItem(r)->checkState(0) == Qt::Checked ? "+" : "");
    }
    return out;
  }
  QString adj() { return ctl<QLineEdit>("txtAdj")->text(); }

  QPointer<frmAdjustment> screen;
};

}  // namespace

// Guards the screen: the party's amounts and open bills are listed, ticks move "Adj. Amount",
// a refused untick is undone with its message, Save writes the rows and clears the screen; the
// Payments option takes effect at the next choice of a party.
TEST_F(AdjustmentScreen, TicksAreSavedAsSettlementsAndTheScreenClears) {
  const long long jour = journalCredit("CUST01", 200);
  const long long rcp = receipt("CUST01", 100);
  EXPECT_EQ(screen->windowTitle(), "Bills Adjustment");
  EXPECT_TRUE(ctl<QRadioButton>("optReceipts")->isChecked());
  pick("CUST01", "Ravi Traders");
  EXPECT_EQ(rows("lstAmounts", 3), (QStringList{"10/03/2024 100.00 On account", "12/03/2024 200.00 Rebate"}));
  EXPECT_EQ(rows("lstBills", 4), (QStringList{"B1 01/03/2024 250.00 250.00", "B2 02/03/2024 300.00 300.00",
                                               "B3 03/03/2024 50.00 50.00"}));
  tick("lstBills", 0);
  EXPECT_EQ(messages().last(), "No Amount To Adjust ");
  EXPECT_EQ(rows("lstBills", 1), (QStringList{"B1", "B2", "B3"}));
  tick("lstAmounts", 1);  // the journal's 200
  EXPECT_EQ(adj(), "200.00");
  tick("lstBills", 2);
  tick("lstBills", 0);
  EXPECT_EQ(adj(), "0.00");
  tick("lstAmounts", 0);  // the receipt's 100
  EXPECT_EQ(adj(), "100.00");
  messages().clear();
  tick("lstBills", 2, false);
  EXPECT_EQ(messages().last(), "This Bill has been Adjusted");
  EXPECT_EQ(rows("lstBills", 1), (QStringList{"B1+", "B2", "B3+"}));
  tick("lstBills", 1);
  EXPECT_EQ(adj(), "0.00");
  ToolbarButton(ctl<QToolBar>("tlbmaster"), "Save")->trigger();
  EXPECT_EQ(settlements(jour), (QStringList{"1 B1 150.00 CUST01", "2 B3 50.00 CUST01"}));
  EXPECT_EQ(settlements(rcp), QStringList{"1 B2 100.00 CUST01"});
  EXPECT_EQ(open(b2, "CUST01"), 200);
  EXPECT_EQ(ctl<QLabel>("lblAcc")->text(), "");
  EXPECT_EQ(ctl<QTreeWidget>("lstAmounts")->topLevelItemCount(), 0);
  EXPECT_EQ(ctl<QTreeWidget>("lstBills")->topLevelItemCount(), 0);
  EXPECT_EQ(adj(), "");

  // A supplier on the payments side: the journal's debit and a payment are on account.
  const long long purc = bill(QStringLiteral("PURC"), QStringLiteral("P1"), QStringLiteral("SUPP01"), 90);
  const long long pay = AddVoucher(QStringLiteral("PAYMENTS"), {}, QDate(2024, 3, 14), kCashAccount, 1);
  PostLdgr(QStringLiteral("SUPP01"), 60, false, false, 1, QDate(2024, 3, 14), pay);
  PostLdgr(kCashAccount, -60, false, false, 3, QDate(2024, 3, 14), pay);
  ctl<QRadioButton>("optPayments")->click();
  pick("SUPP01", "Kiran Steels");
  EXPECT_EQ(rows("lstAmounts", 2), (QStringList{"12/03/2024 200.00", "14/03/2024 60.00"}));
  tick("lstAmounts", 1);
  tick("lstBills", 0);
  ToolbarButton(ctl<QToolBar>("tlbmaster"), "Save")->trigger();
  EXPECT_EQ(settlements(pay), QStringList{"1 P1 60.00 SUPP01"});
  EXPECT_EQ(open(purc, "SUPP01"), 30);
}

// Guards a voucher settling itself: a customer's opening bill stands on the Payments side both
// as an amount on account (its debit) and as an open bill; ticked against itself it was saved,
// and the bill left the outstanding bills while the ledger still showed it owed. The bill list
// leaves out the current amount's own voucher, and the save refuses such a settlement whatever
// screen asks for it: nothing is written.
TEST_F(AdjustmentScreen, AnOpeningBillNeverSettlesItself) {
  OpeningBills opening;
  opening.load(QStringLiteral("CUST01"));
  ASSERT_TRUE(opening.put({0, QStringLiteral("OB1"), QDate(2024, 3, 1), 1000.0, 0, 0}));
  ASSERT_TRUE(opening.save(QStringLiteral("CUST01"), true));
  const long long ob = lastVoucher(QStringLiteral("OP.BILL"));
  ctl<QRadioButton>("optPayments")->click();
  pick("CUST01", "Ravi Traders");
  ASSERT_EQ(rows("lstAmounts", 2), QStringList{"01/03/2024 1000.00"});
  ASSERT_EQ(rows("lstBills", 1), QStringList{"OB1"});
  QTreeWidgetItem* bill = ctl<QTreeWidget>("lstBills")->topLevelItem(0);
  EXPECT_FALSE(bill->isHidden());
  tick("lstAmounts", 0);
  EXPECT_EQ(adj(), "1000.00");
  EXPECT_TRUE(bill->isHidden());
  tick("lstBills", 0);  // a tick that reaches it all the same takes nothing
  EXPECT_EQ(rows("lstBills", 1), QStringList{"OB1"});
  EXPECT_EQ(adj(), "1000.00");
  ToolbarButton(ctl<QToolBar>("tlbmaster"), "Save")->trigger();
  EXPECT_EQ(count("select count(*) from accrp"), 0);

  messages().expect(QStringLiteral("Bill OB1 cannot be settled with its own amount"));
  EXPECT_FALSE(SaveAdjustment("CUST01", AdjustSide::Payments, {{ob, {{ob, 1000}}}}));
  EXPECT_EQ(count("select count(*) from accrp"), 0);
  EXPECT_EQ(open(ob, "CUST01"), 1000);
}
