// Journal and contra entries: the totals and the proposal of the next line, the balance check,
// and the screen driven as a user drives it, offscreen, on a real company file: lines keyed
// and saved into exact ledger rows, the refusals with their words, a voucher reopened for
// change and deletion, a contra entry through the banks, the print, a save that rolled back.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

#include "../masters/screentest.h"
#include "data/openedvouchers.h"
#include "moneyfixture.h"
#include "otherworkstation.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "vouchers/core/billsadjustment.h"
#include "vouchers/core/chequereturn.h"
#include "vouchers/core/journalvoucher.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/frmjournal.h"

namespace {

JournalEntryLine jline(const QString& accid, double debit, double credit) {
  JournalEntryLine l;
  l.accid = accid;
  l.accname = accid;
  l.debit = debit;
  l.credit = credit;
  return l;
}

}  // namespace

// Guards the totals and the proposal after each line (the side that balances, the difference
// as the amount) and the balance check, with money compared in whole paise.
TEST(JournalRules, TotalsProposeTheBalancingLineAndGuardTheSave) {
  struct Case {
    const char* what;
    std::vector<JournalEntryLine> lines;
    double debit, credit, proposed;
    JournalSide side;
    QString refusal;
  };
  const std::vector<Case> cases = {
      {"no lines", {}, 0, 0, 0, JournalSide::Debit, "Please Enter Amount"},
      {"Dr A 1000", {jline("A", 1000, 0)}, 1000, 0, 1000, JournalSide::Credit, "Debit / Credit amounts are not equal "},
      {"Dr A 1000, Cr B 600",
       {jline("A", 1000, 0), jline("B", 0, 600)},
       1000, 600, 400, JournalSide::Credit, "Debit / Credit amounts are not equal "},
      {"then Cr C 400",
       {jline("A", 1000, 0), jline("B", 0, 600), jline("C", 0, 400)},
       1000, 1000, 0, JournalSide::Debit, ""},
      {"credits ahead", {jline("A", 100, 0), jline("B", 0, 250.75)}, 100, 250.75, 150.75, JournalSide::Debit,
       "Debit / Credit amounts are not equal "},
      {"0.10 + 0.20 against 0.30",
       {jline("A", 0.10, 0), jline("B", 0.20, 0), jline("C", 0, 0.30)},
       0.30, 0.30, 0, JournalSide::Debit, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const JournalTotals totals = JournalTotalsOf(c.lines);
    EXPECT_EQ(Fmt2(totals.debit), Fmt2(c.debit));
    EXPECT_EQ(Fmt2(totals.credit), Fmt2(c.credit));
    const JournalProposal next = ProposeJournalLine(totals);
    EXPECT_EQ(Fmt2(next.amount), Fmt2(c.proposed));
    EXPECT_EQ(next.side, c.side);
    EXPECT_EQ(JournalBalanceMessage(totals), c.refusal);
  }
}

namespace {

class JournalScreen : public MoneyTest, public ScreenDriver<frmJournal> {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    Account(QStringLiteral("BANK02"), QStringLiteral("State Bank"), QStringLiteral("BA021"));
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerJournalScreens();
  }
  void TearDown() override {
    closeScreen();
    Screens().reset();
    MoneyTest::TearDown();
  }
  frmJournal* openScreen(const QString& typ, const QString& mode = QStringLiteral("I"), long long vno = 0) {
    if (screen) {
      screen->Dirty = false;
      delete screen.data();
    }
    gMode = mode;
    gSelVno = vno;
    screen = qobject_cast<frmJournal*>(Screens().show(QStringLiteral("frmJournal"), {{"TYP", typ}}));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  void press(Qt::Key key) { KeyOn(screen, "txtNarr", key); }
  void pick(const QString& id, const QString& name) {
    screen->setLookupLabel("lblAcc", id, name);
    screen->HLP();
  }
  // Keys one line: account, side, amount (left as proposed when empty), then Add.
  void line(const QString& id, const QString& side, const QString& amount = {}) {
    if (screen->TYP == "CONTRA")
      ctl<DataCombo>("dbcBank")->setBoundText(id);
    else
      pick(id, id);
    Choose(ctl<QComboBox>("cboSide"), side);
    if (!amount.isEmpty()) Type(screen, "txtAmount", amount);
    ctl<QPushButton>("cmdAdd")->click();
  }
  QString side() { return ctl<QComboBox>("cboSide")->currentText(); }
  QStringList gridRows() {
    auto* grid = ctl<QTableWidget>("grdLines");
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
      out << grid->item(r, 4)->text() + " " + grid->item(r, 1)->text() + " " + grid->item(r, 2)->text();
    return out;
  }
  QString header(long long vno) {
    return gDb
        ->scalar(QStringLiteral("select Vtype || '|' || ifnull(BillNo, '') || '|' || ifnull(Accid, '') from masvoucher"
                                " where vno = ?"),
                 {vno})
        .toString();
  }
};

}  // namespace

// Guards the keyed journal: after each line the totals and the proposed amount and side; an
// unbalanced save refused with its message and nothing written; the balanced voucher posted as
// exact ledger lines 1..n under a "JOUR" header without bill number or account.
TEST_F(JournalScreen, LinesProposeTheBalanceAndPostExactLedgerRows) {
  openScreen("JOUR");
  EXPECT_EQ(screen->windowTitle(), "Journal Entry ");
  EXPECT_EQ(text("txtAmount"), "0.00");
  line("CUST01", "Debit", "1000");
  EXPECT_EQ(text("txtDrTotal"), "1000.00");
  EXPECT_EQ(text("txtCrTotal"), "0.00");
  EXPECT_EQ(text("txtAmount"), "1000.00");
  EXPECT_EQ(side(), "Credit");
  Type(screen, "txtNarr", "Rate difference");
  line("CUST02", "Credit", "600");
  EXPECT_EQ(text("txtDrTotal"), "1000.00");
  EXPECT_EQ(text("txtCrTotal"), "600.00");
  EXPECT_EQ(text("txtAmount"), "400.00");
  EXPECT_EQ(side(), "Credit");
  EXPECT_EQ(text("txtNarr"), "Rate difference");  // side and narration stay for the next line
  press(Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Debit / Credit amounts are not equal ");
  EXPECT_EQ(lastVoucher("JOUR"), 0);
  EXPECT_EQ(gridRows().size(), 2);

  line("SUPP01", "Credit");  // the proposed 400
  EXPECT_EQ(text("txtCrTotal"), "1000.00");
  EXPECT_EQ(text("txtAmount"), "0.00");
  EXPECT_EQ(side(), "Debit");
  messages().clear();
  press(Qt::Key_F5);
  const long long vno = lastVoucher("JOUR");
  ASSERT_GT(vno, 0) << messages().texts().join('|').toStdString();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  EXPECT_EQ(header(vno), "JOUR||");
  EXPECT_EQ(ledger(vno), (QStringList{"1 CUST01 1000.00 0.00 0 |", "2 CUST02 0.00 600.00 0 Rate difference|",
                                      "3 SUPP01 0.00 400.00 0 Rate difference|"}));
  // A new voucher follows.
  EXPECT_TRUE(gridRows().isEmpty());
  EXPECT_EQ(text("txtDrTotal"), "0.00");
  EXPECT_EQ(screen->EntryMode, "I");
}

// Guards the refusals with their exact words: a save without lines, a line without side,
// account or amount, an account already on the voucher (but not when its own line is edited).
TEST_F(JournalScreen, RefusalsSayWhy) {
  openScreen("JOUR");
  press(Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Please Enter Amount");
  ctl<QPushButton>("cmdAdd")->click();
  EXPECT_EQ(messages().last(), "Please Specify Debit or Credit");
  Choose(ctl<QComboBox>("cboSide"), "Debit");
  Type(screen, "txtAmount", "50");
  ctl<QPushButton>("cmdAdd")->click();
  EXPECT_EQ(messages().last(), "Please Select Account ");
  for (const QString amount : {"0", "-5"}) {
    pick("CUST01", "Ravi Traders");
    Type(screen, "txtAmount", amount);
    ctl<QPushButton>("cmdAdd")->click();
    EXPECT_EQ(messages().last(), "Please Enter Amount ");
  }
  EXPECT_TRUE(gridRows().isEmpty());
  line("CUST01", "Debit", "50");
  messages().clear();
  pick("CUST01", "Ravi Traders");
  EXPECT_EQ(messages().last(), "Select Different A/c. ");
  EXPECT_EQ(ctl<QLabel>("lblAcc")->text(), "");
  // Picking the line from the grid edits it: its own account is no duplicate.
  auto* grid = ctl<QTableWidget>("grdLines");
  grid->setFocus();
  grid->selectRow(0);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(text("txtAmount"), "50.00");
  EXPECT_EQ(side(), "Debit");
  messages().clear();
  pick("CUST01", "Ravi Traders");
  EXPECT_TRUE(messages().texts().isEmpty());
  Choose(ctl<QComboBox>("cboSide"), "Credit");
  Type(screen, "txtAmount", "75");
  ctl<QPushButton>("cmdAdd")->click();
  EXPECT_EQ(gridRows(), QStringList{"CUST01 0.00 75.00"});
  EXPECT_EQ(text("txtAmount"), "75.00");
  EXPECT_EQ(side(), "Debit");
  // The remove button takes the selected line; the proposal follows.
  grid->selectRow(0);
  ctl<QPushButton>("cmdRemove")->click();
  EXPECT_TRUE(gridRows().isEmpty());
  EXPECT_EQ(text("txtAmount"), "0.00");
}

// Guards reopening from the list: modify saves the same lines under a new number and drops the
// settlement the bills adjustment made against the journal's credit (the bill is open again,
// for the user to adjust against the new voucher); delete asks and removes the journal and its
// settlement without a further message; a modification that rolls back keeps the earlier
// voucher, its settlement and the lines.
TEST_F(JournalScreen, ReopenedForChangeAndForDeletion) {
  const long long s1 = bill(QStringLiteral("SALE"), QStringLiteral("S1"), QStringLiteral("CUST01"), 300);
  openScreen("JOUR");
  line("SUPP01", "Debit", "200");
  line("CUST01", "Credit");
  press(Qt::Key_F5);
  const long long first = lastVoucher("JOUR");
  ASSERT_GT(first, 0);
  const QStringList rows = ledger(first);
  ASSERT_TRUE(SaveAdjustment(QStringLiteral("CUST01"), AdjustSide::Receipts, {{first, {{s1, 200}}}}));
  const QStringList settled{"1 S1 200.00 CUST01"};
  EXPECT_EQ(settlements(first), settled);
  EXPECT_EQ(open(s1, "CUST01"), 100);

  openScreen("JOUR", "M", first);
  EXPECT_EQ(gridRows(), (QStringList{"SUPP01 200.00 0.00", "CUST01 0.00 200.00"}));
  BreakWrites(QStringLiteral("ldgr"));
  press(Qt::Key_F5);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(ledger(first), rows);
  EXPECT_EQ(settlements(first), settled);
  EXPECT_EQ(gridRows().size(), 2);
  EXPECT_EQ(screen->EntryMode, "M");
  gDb->exsql(QStringLiteral("drop trigger break_ldgr_insert"));
  press(Qt::Key_F5);
  const long long second = lastVoucher("JOUR");
  ASSERT_GT(second, first);
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {first}), 0);
  EXPECT_EQ(ledger(second), rows);
  EXPECT_EQ(count("select count(*) from accrp"), 0);
  EXPECT_EQ(open(s1, "CUST01"), 300);
  ASSERT_TRUE(SaveAdjustment(QStringLiteral("CUST01"), AdjustSide::Receipts, {{second, {{s1, 200}}}}));
  EXPECT_EQ(settlements(second), settled);
  EXPECT_EQ(open(s1, "CUST01"), 100);

  messages().clear();
  messages().answer(MsgAnswer::Yes);
  openScreen("JOUR", "D", second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw("Are You Sure to Delete"); }));
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {second}), 0);
  EXPECT_EQ(count("select count(*) from ldgr where vno = ?", {second}), 0);
  EXPECT_EQ(open(s1, "CUST01"), 300);
  EXPECT_EQ(messages().texts(), QStringList{"Are You Sure to Delete"});
  EXPECT_EQ(screen->EntryMode, "I");
}

// Guards: a journal whose cheque was returned was opened, saved again without the return's
// mark (so the cheque could be returned twice) and deleted (leaving the return double-posted).
// It is held as a receipt is: the screen starts a new voucher and says why, the store refuses
// to save over it or delete it; a journal without a returned cheque is not held.
TEST_F(JournalScreen, JournalWithAReturnedChequeIsHeld) {
  const QDate day(2024, 3, 15);
  WriteJournalLine(601, 0, jline(QStringLiteral("BANK01"), 500, 0));
  WriteJournalLine(601, 0, jline(QStringLiteral("CUST01"), 0, 500));
  const long long vno = SaveJournalVoucher({QStringLiteral("JOUR"), 601, 0, day, {}});
  ASSERT_NE(vno, 0);
  EXPECT_EQ(MoneyVoucherLockOf(vno), MoneyVoucherLock::None);
  const std::vector<ReturnableCheque> cheques =
      ReturnableCheques(QStringLiteral("CUST01"), QStringLiteral("BANK01"), MoneySide::Receipt);
  ASSERT_EQ(cheques.size(), 1u);
  ASSERT_NE(SaveChequeReturn({MoneySide::Receipt, QStringLiteral("CUST01"), QStringLiteral("BANK01"), day, {}, cheques}),
            0);
  EXPECT_EQ(MoneyVoucherLockOf(vno), MoneyVoucherLock::ReturnedCheque);
  const QStringList before = ledger(vno);
  const QString held = MoneyVoucherLockMessage(MoneyVoucherLock::ReturnedCheque);

  messages().expect(held);
  openScreen("JOUR", "M", vno);
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw(held); }));
  EXPECT_EQ(screen->EntryMode, "I");
  EXPECT_TRUE(gridRows().isEmpty());

  messages().expect(held, 2);
  WriteJournalLine(602, 0, jline(QStringLiteral("BANK01"), 500, 0));
  WriteJournalLine(602, 0, jline(QStringLiteral("CUST01"), 0, 500));
  EXPECT_EQ(SaveJournalVoucher({QStringLiteral("JOUR"), 602, vno, day, {}}), 0);
  EXPECT_FALSE(DeleteJournalVoucher(vno));
  EXPECT_EQ(ledger(vno), before);
  EXPECT_EQ(count("select count(*) from ldgr where vno = ? and Accid = 'CUST01' and ChqRet <> 0", {vno}), 1);
  EXPECT_TRUE(ReturnableCheques(QStringLiteral("CUST01"), QStringLiteral("BANK01"), MoneySide::Receipt).empty());
}

// Guards the contra entry: only the bank accounts are offered (never cash), the voucher is
// saved as "CONTRA", F6 saves and prints it as a journal voucher; saved again under a new
// number it keeps the bank reconciliation's clearance marks.
TEST_F(JournalScreen, ContraTakesBanksAndPrintsAfterTheSave) {
  openScreen("CONTRA");
  EXPECT_EQ(screen->windowTitle(), "CONTRA ENTRY");
  auto* banks = ctl<DataCombo>("dbcBank");
  QStringList offered;
  for (int i = 0; i < banks->count(); ++i) offered << banks->itemText(i);
  EXPECT_EQ(offered, (QStringList{"Bank Current Account", "State Bank"}));
  line("BANK01", "Debit", "5000");
  line("BANK02", "Credit");
  press(Qt::Key_F6);
  const long long vno = lastVoucher("CONTRA");
  ASSERT_GT(vno, 0) << messages().texts().join('|').toStdString();
  EXPECT_EQ(ledger(vno), (QStringList{"1 BANK01 5000.00 0.00 0 |", "2 BANK02 0.00 5000.00 0 |"}));
  const QString printed = Printed("Voucher");
  EXPECT_TRUE(printed.contains("Journal Voucher")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("State Bank")) << printed.toStdString();
  EXPECT_TRUE(gridRows().isEmpty());

  gDb->exsql(QStringLiteral("update ldgr set chqclr = -1, clrdt = '2024-03-20' where vno = ? and Accid = 'BANK01'"),
             {vno});
  openScreen("CONTRA", "M", vno);
  EXPECT_EQ(gridRows(), (QStringList{"BANK01 5000.00 0.00", "BANK02 0.00 5000.00"}));
  press(Qt::Key_F5);
  const long long again = lastVoucher("CONTRA");
  ASSERT_GT(again, vno);
  EXPECT_EQ(count("select count(*) from ldgr where vno = ? and Accid = 'BANK01' and chqclr <> 0"
                  " and clrdt = '2024-03-20'",
                  {again}),
            1);
}

namespace {
using JournalSaveTest = MoneyTest;
}  // namespace

// Guards: a journal saved while another workstation had adjusted its credit against a bill
// dropped that adjustment (its voucher was still there, only what it settled had changed).
// The other workstation's adjustment commits while this one waits for the lock; this save is
// refused as adjusted, and writes nothing.
TEST_F(JournalSaveTest, JournalAdjustedOnAnotherWorkstationIsRefused) {
  const QDate day(2024, 3, 15);
  const long long sale = bill(QStringLiteral("SALE"), QStringLiteral("S1"), QStringLiteral("CUST01"), 500);
  WriteJournalLine(501, 0, jline(QStringLiteral("SUPP01"), 100, 0));
  WriteJournalLine(501, 0, jline(QStringLiteral("CUST01"), 0, 100));
  const long long stored = SaveJournalVoucher({QStringLiteral("JOUR"), 501, 0, day, {}});
  ASSERT_NE(stored, 0);
  NoteOpenedVoucher(stored);  // picked from the voucher list
  ASSERT_TRUE(CopyJournalToLines(stored, 502));
  OtherWorkstation other(companyPath);
  other.holdSave([&] {
    EXPECT_TRUE(SaveAdjustment(QStringLiteral("CUST01"), AdjustSide::Receipts, {{stored, {{sale, 60}}}}));
  });
  messages().expect(ChangedVoucherMessage(ChangedBy::BillsAdjustment, VoucherChange::Save));

  EXPECT_EQ(SaveJournalVoucher({QStringLiteral("JOUR"), 502, stored, day, {}}), 0);

  EXPECT_TRUE(other.committed());
  EXPECT_EQ(messages().last(), ChangedVoucherMessage(ChangedBy::BillsAdjustment, VoucherChange::Save));
  EXPECT_FALSE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {stored}), 1);
  EXPECT_EQ(count("select count(*) from accrp where vno2 = ?", {sale}), 1);
  EXPECT_EQ(ReadJournalLines(502).size(), 2u) << "the refused journal keeps its lines";
}

// Guards: a modified journal moved the settlements the bills adjustment had made against it to
// its new number, or refused the save while a party's line no longer carried them. Saved again,
// whatever became of the party's lines, it drops them: the bills are open again, nothing else
// is settled, and the new voucher's amounts can be adjusted afresh.
TEST_F(JournalSaveTest, ModifiedJournalDropsItsSettlements) {
  const QDate day(2024, 3, 15);
  struct Case {
    const char* what;
    std::vector<JournalEntryLine> lines;  // the modified journal
  };
  const std::vector<Case> cases = {
      {"amounts kept", {jline("SUPP01", 300, 0), jline("CUST01", 0, 300)}},
      {"customer's credit below", {jline("SUPP01", 150, 0), jline("CUST01", 0, 150)}},
      {"customer's line taken off", {jline("SUPP01", 300, 0), jline("CUST02", 0, 300)}},
      {"customer turned to a debit", {jline("CUST01", 300, 0), jline("SUPP01", 0, 300)}},
  };
  long long trnno = 700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString n = QString::number(trnno);
    const long long sale = bill(QStringLiteral("SALE"), "S" + n, QStringLiteral("CUST01"), 500);
    const long long purchase = bill(QStringLiteral("PURC"), "P" + n, QStringLiteral("SUPP01"), 400);
    WriteJournalLine(++trnno, 0, jline(QStringLiteral("SUPP01"), 300, 0));
    WriteJournalLine(trnno, 0, jline(QStringLiteral("CUST01"), 0, 300));
    const long long stored = SaveJournalVoucher({QStringLiteral("JOUR"), trnno, 0, day, {}});
    ASSERT_NE(stored, 0);
    ASSERT_TRUE(SaveAdjustment(QStringLiteral("CUST01"), AdjustSide::Receipts, {{stored, {{sale, 200}}}}));
    ASSERT_TRUE(SaveAdjustment(QStringLiteral("SUPP01"), AdjustSide::Payments, {{stored, {{purchase, 100}}}}));
    ASSERT_EQ(open(sale, "CUST01"), 300);

    ++trnno;
    for (const JournalEntryLine& line : c.lines) WriteJournalLine(trnno, 0, line);
    const long long saved = SaveJournalVoucher({QStringLiteral("JOUR"), trnno, stored, day, {}});

    ASSERT_NE(saved, 0);
    EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {stored}), 0);
    EXPECT_EQ(count("select count(*) from accrp where vno1 in (?, ?) or vno2 in (?, ?)", {stored, saved, sale, purchase}),
              0);
    EXPECT_EQ(open(sale, "CUST01"), 500);
    EXPECT_EQ(open(purchase, "SUPP01"), 400);
    messages().clear();
  }
}
