// Opening balances: the exact voucher and ledger rows for each kind of balance, replacing
// and removing them with the master, and the branch-wise dialog.
#include <QComboBox>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "accounttest.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "masters/core/accountstore.h"
#include "masters/core/openingbalance.h"
#include "masters/frmaccounts.h"
#include "masters/frmcustomer.h"
#include "masters/frmopenbalbranch.h"
#include "receivables/core/bankrecon.h"
#include "settlementchecks.h"
#include "ui/datacombo.h"
#include "vouchers/core/invoicereceipt.h"

namespace {

class OpeningTest : public AccountScreenTest {
 protected:
  // A customer saved with an opening balance, as the master saves it.
  QString saveParty(const QString& name, const std::optional<OpeningEntry>& opening) {
    const std::optional<QString> key =
        SaveAccountRow({}, {{"AcName", name}, {"grpid", "BA025"}, {"CAT", "B"}}, opening);
    EXPECT_TRUE(key.has_value());
    return key.value_or(QString());
  }
  // The ledger lines of the account's opening vouchers: "srno accid debit credit openb ochrg".
  QStringList openingLines(const QString& accid) {
    Recordset rs = gDb->openrset(
        "select l.srno, l.Accid, l.Damount, l.Camount, l.openb, l.ochrg, l.TrnDate from ldgr l "
        "join masvoucher m on m.vno = l.vno where m.Vtype = 'OPENING' and m.Accid = ? order by m.vno, l.srno",
        {accid});
    QStringList lines;
    for (int r = 0; r < rs.recordCount(); ++r)
      lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(rs.at(r, "srno").toString(), rs.at(r, "Accid").toString(), Fmt2(rs.at(r, "Damount").toDouble()),
                        Fmt2(rs.at(r, "Camount").toDouble()), rs.at(r, "openb").toString(), rs.at(r, "ochrg").toString(),
                        rs.at(r, "TrnDate").toString());
    return lines;
  }
  void addBranches() {
    gDb->exsql("insert into Branch (Brid, BrName) values ('HO0001', 'Head Office'), ('PN0001', 'Pune'), "
               "('NG0001', 'Nagpur')");
  }
  // An invoice-wise receipt of `amount` against the account's opening voucher as a bill
  // ("OP/<account>"), keyed under `trnno`.
  void receiveAgainstOpening(const QString& accid, double amount, long long trnno) {
    const InvoiceBill opening = FindInvoiceBill("OP/" + accid, MoneySide::Receipt);
    ASSERT_TRUE(opening.found);
    InvoiceRow paid;
    paid.billNo = "OP/" + accid;
    paid.billVno = opening.vno;
    paid.party = accid;
    paid.balance = opening.balance;
    paid.received = amount;
    WriteInvoiceRow(trnno, paid);
    ASSERT_NE(SaveInvoiceReceipt({"RECEIPTM", trnno, 0, QDate(2024, 3, 15), "CASHAC", {}}), 0)
        << messages().texts().join('|').toStdString();
  }
  static long long openingOf(const QString& accid) {
    return Scalar("select min(vno) from masvoucher where Vtype = 'OPENING' and Accid = ?", {accid}).toLongLong();
  }
  enum class Screen { AccountMaster, CustomerMaster, BranchDialog };
  struct OpeningScreen {
    Screen screen;
    const char* name;
    const char* grpid;  // the account master keeps accounts that are neither customers nor suppliers
  };
  static constexpr OpeningScreen kOpeningScreens[] = {{Screen::AccountMaster, "account master", "BA030"},
                                                      {Screen::CustomerMaster, "customer master", "BA025"},
                                                      {Screen::BranchDialog, "branch dialog", "BA025"}};
  // An opening saved again (saveOpeningAgain), refused with `refusal` (%1: the account) or saved.
  struct OpeningChange {
    const char* what;
    double amount;  // 0: the master's box at 0, the dialog's row removed
    bool credit;
    const char* refusal;
  };
  // A new account for screen `s` (branches on for the dialog) with an opening of 1,000 debit
  // (Pune's, for the dialog) against which `received` came in as a bill, keyed under `trnno`.
  QString settledOpening(const OpeningScreen& s, long long trnno, double received) {
    gBranchOn = s.screen == Screen::BranchDialog;
    const QString accid =
        SaveAccountRow({}, {{"AcName", QStringLiteral("Party %1").arg(trnno)}, {"grpid", s.grpid}, {"CAT", "B"}},
                       gBranchOn ? std::nullopt : std::optional<OpeningEntry>(OpeningEntry{1000, false}))
            .value_or(QString());
    EXPECT_FALSE(accid.isEmpty());
    if (gBranchOn) EXPECT_TRUE(SaveBranchOpenings(accid, {{"PN0001", "Pune", 1000, 0}}));
    receiveAgainstOpening(accid, received, trnno);
    return accid;
  }
  // The opening saved again through the screen, as the user does it: the master's box, or the
  // dialog's first row, changed to `amount` on its side (0: the master's box at 0, the dialog's
  // row removed). With `alsoOther` the save carries a change of its own beside it: the master
  // the address "Station Road", the dialog an opening of 50 for Nagpur.
  void saveOpeningAgain(Screen screen, const QString& accid, double amount, bool credit, bool alsoOther = false) {
    if (screen == Screen::BranchDialog) {
      frmOpenBalBranch dialog;
      dialog.show();
      dialog.setAccount(accid);
      PickRow(Ctl<QTableWidget>(&dialog, "dbgrdrect"), 0);
      if (amount == 0) {
        Ctl<QPushButton>(&dialog, "cmdrect(1)")->click();
      } else {
        Ctl<QLineEdit>(&dialog, "Text(0)")->setText(Fmt2(amount));
        Ctl<QComboBox>(&dialog, "cbodbcr")->setCurrentIndex(credit ? 1 : 0);
        EXPECT_TRUE(dialog.addOrChangeRow());
      }
      if (alsoOther) {
        Ctl<DataCombo>(&dialog, "Dbcbobr")->setBoundText("NG0001");
        Ctl<QLineEdit>(&dialog, "Text(0)")->setText("50");
        Ctl<QComboBox>(&dialog, "cbodbcr")->setCurrentIndex(0);
        EXPECT_TRUE(dialog.addOrChangeRow());
      }
      dialog.save();
      return;
    }
    std::unique_ptr<AccountMasterScreen> master;
    if (screen == Screen::AccountMaster)
      master = open<frmAccounts>();
    else
      master = open<frmcustomer>("BA025");
    master->toolbarButton("Modify");
    pick(*master, accid);
    ASSERT_EQ(text(master.get(), "TxtOp"), Fmt2(openingBalance(accid)));
    Type(master.get(), "TxtOp", Fmt2(amount));
    Ctl<QComboBox>(master.get(), "cbovou")->setCurrentIndex(credit ? 1 : 0);
    if (alsoOther) Type(master.get(), "txtacc(13)", "Station Road");
    master->toolbarButton("Save");
  }
  // The account's own lines of its opening vouchers, debit positive.
  static double openingBalance(const QString& accid) {
    return Scalar("select total(l.Damount - l.Camount) from ldgr l join masvoucher m on m.vno = l.vno"
                  " where m.Vtype = 'OPENING' and l.Accid = ?",
                  {accid})
        .toDouble();
  }
};

// Each kind of balance gives one "OPENING" voucher dated 01/01/2000 with the account's line 1
// and the opposite line 2 on "OPB001", both opening lines; zero gives none.
TEST_F(OpeningTest, VoucherAndLedgerRowsByCase) {
  gBrid = "HO0001";
  const struct {
    const char* name;
    double amount;
    bool credit;
    QStringList lines;  // with the account as "A"
  } cases[] = {
      {"Debit", 1500, false, {"1 A 1500.00 0.00 1 0 2000-01-01", "2 OPB001 0.00 1500.00 1 0 2000-01-01"}},
      {"Credit", 250.5, true, {"1 A 0.00 250.50 1 0 2000-01-01", "2 OPB001 250.50 0.00 1 0 2000-01-01"}},
      {"Zero", 0, false, {}},
      {"Negative debit", -300, false, {"1 A 0.00 300.00 1 0 2000-01-01", "2 OPB001 300.00 0.00 1 0 2000-01-01"}},
  };
  for (const auto& c : cases) {
    const QString accid = saveParty(c.name, OpeningEntry{c.amount, c.credit});
    QStringList expected = c.lines;
    expected.replaceInStrings(QRegularExpression("^1 A "), "1 " + accid + " ");
    EXPECT_EQ(openingLines(accid), expected) << c.name;
    Recordset head = gDb->openrset("select * from masvoucher where Accid = ?", {accid});
    ASSERT_EQ(head.recordCount(), c.lines.isEmpty() ? 0 : 1) << c.name;
    if (head.empty()) continue;
    EXPECT_EQ(head.text("Vtype"), "OPENING");
    EXPECT_EQ(head.text("BillNo"), "OP/" + accid);
    EXPECT_EQ(head.text("TrnDate"), "2000-01-01");
    EXPECT_EQ(head.text("DueDate"), "2000-01-01");
    EXPECT_EQ(head.text("Brid"), "HO0001");
    EXPECT_EQ(head.text("partname"), "TESTPC");
  }
}

// The master shows the stored balance and its side (equal sides read "Credit"), a second
// save replaces the voucher, and a save at 0 removes it.
TEST_F(OpeningTest, MasterShowsReplacesAndRemoves) {
  const QString accid = saveParty("Kiran Stores", OpeningEntry{1200, true});
  auto screen = open<frmcustomer>("BA025");
  screen->toolbarButton("Modify");
  pick(*screen, accid);
  EXPECT_EQ(text(screen.get(), "TxtOp"), "1200.00");
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "cbovou")->currentText(), "Credit");
  Type(screen.get(), "TxtOp", "900");
  Ctl<QComboBox>(screen.get(), "cbovou")->setCurrentIndex(0);
  screen->toolbarButton("Save");
  EXPECT_EQ(openingLines(accid), (QStringList{"1 " + accid + " 900.00 0.00 1 0 2000-01-01",
                                             "2 OPB001 0.00 900.00 1 0 2000-01-01"}));
  EXPECT_EQ(LedgerBalance(accid), 900);

  gDb->exsql("update ldgr set Damount = 40, Camount = 40 where Accid = ?", {accid});
  screen->toolbarButton("Modify");
  pick(*screen, accid);
  EXPECT_EQ(text(screen.get(), "TxtOp"), "0.00");
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "cbovou")->currentText(), "Credit");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from masvoucher").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from ldgr").toInt(), 0);
}

// With branches each branch's balance is its own voucher stamped with the branch; saving
// again replaces them all, so a branch left out loses its voucher; gBrid is kept.
TEST_F(OpeningTest, BranchOpeningsReplaceAll) {
  addBranches();
  gBranchOn = true;
  gBrid = "HO0001";
  const QString accid = saveParty("Lata Agencies", std::nullopt);
  ASSERT_TRUE(SaveBranchOpenings(accid, {{"PN0001", "Pune", 1000, 0}, {"NG0001", "Nagpur", 0, 400}}));
  EXPECT_EQ(gBrid, "HO0001");
  Recordset rs = gDb->openrset("select m.Brid, l.Damount, l.Camount from masvoucher m join ldgr l on l.vno = m.vno "
                               "where l.Accid = ? order by m.vno", {accid});
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "Brid").toString(), "PN0001");
  EXPECT_EQ(rs.at(0, "Damount").toDouble(), 1000);
  EXPECT_EQ(rs.at(1, "Brid").toString(), "NG0001");
  EXPECT_EQ(rs.at(1, "Camount").toDouble(), 400);
  EXPECT_EQ(LedgerBalance("OPB001"), -600);

  ASSERT_TRUE(SaveBranchOpenings(accid, {{"NG0001", "Nagpur", 0, 700}}));
  EXPECT_EQ(Scalar("select group_concat(Brid) from masvoucher where Vtype = 'OPENING'").toString(), "NG0001");
  EXPECT_EQ(LedgerBalance(accid), -700);
}

// The branch dialog shows the stored balances on their own sides, refuses a branch twice
// (unless its row was picked), checks its fields in order, and saves what it shows.
TEST_F(OpeningTest, BranchDialogRows) {
  addBranches();
  gBranchOn = true;
  const QString accid = saveParty("Mehta & Co", std::nullopt);
  ASSERT_TRUE(SaveBranchOpenings(accid, {{"PN0001", "Pune", 1000, 0}, {"NG0001", "Nagpur", 0, 400}}));
  frmOpenBalBranch dialog;
  dialog.setAccount(accid);
  auto* grid = Ctl<QTableWidget>(&dialog, "dbgrdrect");
  EXPECT_EQ(GridColumn(grid, 0), (QStringList{"Pune", "Nagpur"}));
  EXPECT_EQ(GridColumn(grid, 1), (QStringList{"1000.00", "0.00"}));
  EXPECT_EQ(GridColumn(grid, 2), (QStringList{"0.00", "400.00"}));

  auto* branch = Ctl<DataCombo>(&dialog, "Dbcbobr");
  auto* amount = Ctl<QLineEdit>(&dialog, "Text(0)");
  auto* side = Ctl<QComboBox>(&dialog, "cbodbcr");
  branch->setBoundText("PN0001");
  amount->setText("50");
  EXPECT_FALSE(dialog.addOrChangeRow());
  EXPECT_EQ(messages().last(), "Branch allready entered");
  branch->setBoundText("");
  EXPECT_FALSE(dialog.addOrChangeRow());
  EXPECT_EQ(messages().last(), "Please Select Branch ");
  branch->setBoundText("HO0001");
  amount->setText("0");
  EXPECT_FALSE(dialog.addOrChangeRow());
  EXPECT_EQ(messages().last(), "Please Enter Amount ");

  amount->setText("75");
  side->setCurrentIndex(1);
  EXPECT_TRUE(dialog.addOrChangeRow());
  EXPECT_EQ(GridColumn(grid, 0), (QStringList{"Pune", "Nagpur", "Head Office"}));
  EXPECT_EQ(amount->text(), "");

  // A picked row is changed in place, even keeping its branch.
  PickRow(grid, 0);
  EXPECT_EQ(branch->BoundText(), "PN0001");
  EXPECT_EQ(amount->text(), "1000.00");
  EXPECT_EQ(side->currentText(), "Debit");
  amount->setText("1100");
  EXPECT_TRUE(dialog.addOrChangeRow());
  EXPECT_EQ(GridColumn(grid, 1), (QStringList{"1100.00", "0.00", "0.00"}));
  PickRow(grid, 1);
  Ctl<QPushButton>(&dialog, "cmdrect(1)")->click();
  EXPECT_EQ(GridColumn(grid, 0), (QStringList{"Pune", "Head Office"}));

  ASSERT_TRUE(dialog.save());
  Recordset rs = gDb->openrset("select m.Brid, l.Damount, l.Camount from masvoucher m join ldgr l on l.vno = m.vno "
                               "where l.Accid = ? order by m.vno", {accid});
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "Brid").toString(), "PN0001");
  EXPECT_EQ(rs.at(0, "Damount").toDouble(), 1100);
  EXPECT_EQ(rs.at(1, "Brid").toString(), "HO0001");
  EXPECT_EQ(rs.at(1, "Camount").toDouble(), 75);
  EXPECT_EQ(Scalar("select count(*) from tempochrg").toInt(), 0);
}

// A dialog save that rolls back keeps the stored vouchers and every row of the dialog, which
// stays open for another try.
TEST_F(OpeningTest, FailedBranchSaveKeepsRows) {
  addBranches();
  gBranchOn = true;
  const QString accid = saveParty("Nanda Bros", std::nullopt);
  ASSERT_TRUE(SaveBranchOpenings(accid, {{"PN0001", "Pune", 500, 0}}));
  frmOpenBalBranch dialog;
  dialog.show();
  dialog.setAccount(accid);
  Ctl<DataCombo>(&dialog, "Dbcbobr")->setBoundText("NG0001");
  Ctl<QLineEdit>(&dialog, "Text(0)")->setText("80");
  ASSERT_TRUE(dialog.addOrChangeRow());
  BreakWrites("ldgr");
  EXPECT_FALSE(dialog.save());
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(GridColumn(Ctl<QTableWidget>(&dialog, "dbgrdrect"), 0), (QStringList{"Pune", "Nagpur"}));
  EXPECT_EQ(LedgerBalance(accid), 500);
}

// Guards: saving an account again replaced its opening voucher and dropped what pointed at
// the old one: the bank reconciliation's clearance of the bank's opening line (listed as
// pending again) and an invoice-wise receipt of a customer's opening balance (open again).
// The voucher that replaces it, through the master or the branch dialog, keeps both.
TEST_F(OpeningTest, ReplacedOpeningKeepsClearanceAndSettlement) {
  addBranches();
  for (const bool branches : {false, true}) {
    SCOPED_TRACE(branches ? "branch dialog" : "master");
    gBranchOn = branches;
    const QString suffix = branches ? "B" : "M";
    const ColumnValues bankRow{{"AcName", "Bank " + suffix}, {"grpid", "BA021"}, {"CAT", "B"}};
    const ColumnValues partyRow{{"AcName", "Party " + suffix}, {"grpid", "BA025"}, {"CAT", "B"}};
    const auto store = [&](const QString& key, const ColumnValues& row) {
      const std::optional<QString> saved =
          SaveAccountRow(key, row, branches ? std::nullopt : std::optional<OpeningEntry>(OpeningEntry{1000, false}));
      EXPECT_TRUE(saved.has_value());
      if (saved && branches) EXPECT_TRUE(SaveBranchOpenings(*saved, {{"PN0001", "Pune", 1000, 0}}));
      return saved.value_or(QString());
    };
    const QString bank = store({}, bankRow);
    const QString party = store({}, partyRow);

    std::vector<ReconLine> lines = FillReconciliation(bank, QDate(2024, 3, 15), ReconMode::Pending);
    ASSERT_EQ(lines.size(), 1u);
    lines[0].ticked = true;
    lines[0].clearDate = QDate(2000, 1, 5);
    ASSERT_TRUE(SaveClearances(lines));
    const long long opening = openingOf(party);
    receiveAgainstOpening(party, 300, branches ? 901 : 900);
    ASSERT_EQ(OpenAmount(opening, party), 700);

    store(bank, bankRow);
    store(party, partyRow);
    ASSERT_NE(openingOf(bank), lines[0].vno);
    ASSERT_NE(openingOf(party), opening);
    EXPECT_TRUE(FillReconciliation(bank, QDate(2024, 3, 15), ReconMode::Pending).empty());
    EXPECT_EQ(Scalar("select clrdt from ldgr where vno = ? and Accid = 'OPB001' and chqclr <> 0", {openingOf(bank)})
                  .toString(),
              "2000-01-05");
    EXPECT_EQ(OpenAmount(openingOf(party), party), 700);
  }
}

// Guards an opening balance settled as a bill: saved again at 500 it kept the receipt's 800 on
// an opening of 500, and at 0 (or with its branch left out of the branch dialog) the 800 settled
// a voucher that was gone. Inside the save, an opening may be neither removed, cut below what
// is settled against it, nor turned to the other side, through every screen that keeps it.
TEST_F(OpeningTest, SettledOpeningIsNeitherRemovedNorCutBelowItsSettlement) {
  addBranches();
  // Opening 1,000 debit, 800 of it received; then saved again with:
  const OpeningChange changes[] = {
      {"kept at 1,000", 1000, false, nullptr},
      {"cut to 800", 800, false, nullptr},
      {"cut to 500", 500, false,
       "Receipts and notes have settled 800.00 of bill OP/%1, more than its new amount of 500.00. Nothing was saved."},
      {"removed", 0, false,
       "Receipts and notes have settled 800.00 of bill OP/%1: it cannot be removed. Nothing was saved."},
      {"1,000 on the other side", 1000, true,
       "Receipts and notes have settled 800.00 of bill OP/%1: it cannot be turned to the other side. Nothing was "
       "saved."},
  };
  long long trnno = 900;
  for (const auto& s : kOpeningScreens) {
    for (const auto& c : changes) {
      SCOPED_TRACE(std::string(s.name) + ", " + c.what);
      const QString accid = settledOpening(s, ++trnno, 800);
      const long long before = openingOf(accid);
      ASSERT_EQ(OpenAmount(before, accid), 200);

      if (c.refusal) messages().expect(QString::fromLatin1(c.refusal).arg(accid));
      saveOpeningAgain(s.screen, accid, c.amount, c.credit);

      EXPECT_EQ(BrokenSettlements(), QStringList());
      if (!c.refusal) {
        EXPECT_NE(openingOf(accid), before);
        EXPECT_EQ(openingBalance(accid), c.credit ? -c.amount : c.amount);
        EXPECT_EQ(OpenAmount(openingOf(accid), accid), c.amount - 800);
      } else {
        EXPECT_EQ(openingOf(accid), before);
        EXPECT_EQ(openingBalance(accid), 1000);
        EXPECT_EQ(OpenAmount(before, accid), 200);
      }
      messages().reset();
    }
  }
}

// Guards an opening an earlier build left settled beyond its amount (1,000 received of 800):
// the guard judged the state after the save, so every later save of the master or the branch
// dialog was refused, even one that changed only the address, with no bill and no figure. Only
// what the save makes worse is refused, naming the bill and the figures, and then nothing of
// the save is written.
TEST_F(OpeningTest, OpeningSettledBeyondItsAmountRefusesOnlyWhatMakesItWorse) {
  addBranches();
  // Each save carries a change of its own beside the opening's (the address, Nagpur's opening).
  const OpeningChange changes[] = {
      {"left at 800", 800, false, nullptr},
      {"raised to 900", 900, false, nullptr},
      {"cut to 700", 700, false,
       "Receipts and notes have settled 1000.00 of bill OP/%1, more than its new amount of 700.00. Nothing was saved."},
      {"removed", 0, false,
       "Receipts and notes have settled 1000.00 of bill OP/%1: it cannot be removed. Nothing was saved."},
      {"800 on the other side", 800, true,
       "Receipts and notes have settled 1000.00 of bill OP/%1: it cannot be turned to the other side. Nothing was "
       "saved."},
  };
  long long trnno = 950;
  for (const auto& s : kOpeningScreens) {
    for (const auto& c : changes) {
      SCOPED_TRACE(std::string(s.name) + ", " + c.what);
      const QString accid = settledOpening(s, ++trnno, 1000);
      // What an earlier build left: the opening cut to 800 under the 1,000 received.
      const long long before = openingOf(accid);
      gDb->exsql("update ldgr set Damount = 800 where vno = ? and Accid = ?", {before, accid});
      gDb->exsql("update ldgr set Camount = 800 where vno = ? and Accid = 'OPB001'", {before});
      ASSERT_EQ(OpenAmount(before, accid), -200);
      const int vouchers = Scalar("select count(*) from masvoucher").toInt();

      if (c.refusal) messages().expect(QString::fromLatin1(c.refusal).arg(accid));
      saveOpeningAgain(s.screen, accid, c.amount, c.credit, true);

      const QString address = Scalar("select ifnull(Adr1, '') from accmst where accid = ?", {accid}).toString();
      const bool nagpur =
          Scalar("select count(*) from masvoucher where Accid = ? and Brid = 'NG0001'", {accid}).toInt() > 0;
      if (!c.refusal) {
        EXPECT_NE(openingOf(accid), before);
        EXPECT_EQ(OpenAmount(openingOf(accid), accid), c.amount - 1000);
        EXPECT_EQ(address, gBranchOn ? "" : "Station Road");
        EXPECT_EQ(nagpur, gBranchOn);
      } else {
        EXPECT_EQ(openingOf(accid), before);
        EXPECT_EQ(OpenAmount(before, accid), -200);
        EXPECT_EQ(Scalar("select count(*) from masvoucher").toInt(), vouchers);
        EXPECT_EQ(address, "");
        EXPECT_FALSE(nagpur);
      }
      messages().reset();
    }
  }
}

// With branches the masters hide their opening boxes and leave the vouchers to the dialog,
// which needs a picked account first.
TEST_F(OpeningTest, MastersWithBranches) {
  addBranches();
  gBranchOn = true;
  const QString accid = saveParty("Om Traders", std::nullopt);
  ASSERT_TRUE(SaveBranchOpenings(accid, {{"PN0001", "Pune", 500, 0}}));
  auto screen = open<frmAccounts>();
  EXPECT_FALSE(Ctl(screen.get(), "TxtOp")->isVisible());
  EXPECT_TRUE(Ctl(screen.get(), "cmdbal")->isVisible());
  Ctl<QPushButton>(screen.get(), "cmdbal")->click();
  EXPECT_EQ(messages().last(), "First Save Account ...");
  auto parties = open<frmcustomer>("BA025");
  parties->toolbarButton("Modify");
  pick(*parties, accid);
  Type(parties.get(), "txtacc(19)", "98200");
  parties->toolbarButton("Save");
  EXPECT_EQ(LedgerBalance(accid), 500);
}

}  // namespace
