// Receipts and payments in the company file: what a save writes (ledger lines, post-dated
// marks, settlement rows), a voucher reopened and saved again, deleted, refused while a
// cheque return holds it, rolled back whole, and printed.
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "moneyfixture.h"
#include "report/reportengine.h"
#include "vouchers/core/moneyposting.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/moneyprint.h"

namespace {

class MoneyVoucherTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    s1 = bill(QStringLiteral("SALE"), QStringLiteral("S1"), QStringLiteral("CUST01"), 300);
    s2 = bill(QStringLiteral("SALEWI"), QStringLiteral("S2"), QStringLiteral("CUST01"), 400, QDate(2024, 3, 2));
    s3 = bill(QStringLiteral("SALE"), QStringLiteral("S3"), QStringLiteral("CUST02"), 250);
    p1 = bill(QStringLiteral("PURC"), QStringLiteral("P1"), QStringLiteral("SUPP01"), 900);
  }
  // Keys `lines` as the screen writes them and saves them as voucher `type`.
  long long save(const QString& type, const std::vector<MoneyEntryLine>& lines, const QString& bank = kCashAccount,
                 const QDate& date = QDate(2024, 3, 15), long long openVno = 0) {
    const long long trnno = ++trnno_;
    for (const MoneyEntryLine& line : lines) WriteMoneyLine(trnno, 0, line);
    return SaveMoneyVoucher({type, trnno, openVno, date, bank, {}, QDate(2024, 3, 15)});
  }
  static MoneyEntryLine line(const QString& accid, double amount, std::vector<Settlement> settlements = {},
                             const QString& narration = {}, const QString& chq = {}) {
    MoneyEntryLine l;
    l.accid = accid;
    l.accname = accid;
    l.amount = amount;
    l.narration = narration;
    l.chqNo = chq;
    l.settlements = std::move(settlements);
    return l;
  }
  long long s1 = 0, s2 = 0, s3 = 0, p1 = 0;
  long long trnno_ = 100;
};

}  // namespace

// Guards what a save writes: party lines 1..n on the side of the kind, the cash or bank line
// n + 2 with the total, every line marked post-dated only for a bank voucher dated after
// today, and one settlement row per ticked bill numbered across the whole voucher.
TEST_F(MoneyVoucherTest, SaveWritesTheLedgerAndSettlementRows) {
  const struct {
    const char* type;
    const char* bank;
    QDate date;
    std::vector<MoneyEntryLine> lines;
    QStringList ledger, settlements;
  } cases[] = {
      {"RECEIPT", "BANK01", QDate(2024, 3, 20),
       {line("CUST01", 650, {{s2, 400}, {s1, 250}}, "  part payment ", " 4711 "), line("CUST02", 100.1, {{s3, 100.1}})},
       {"1 CUST01 0.00 650.00 1 part payment|4711", "2 CUST02 0.00 100.10 1 |", "4 BANK01 750.10 0.00 1 |"},
       {"1 S2 400.00 CUST01", "2 S1 250.00 CUST01", "3 S3 100.10 CUST02"}},
      {"RECEIPT", "CASHAC", QDate(2024, 3, 20),
       {line("CUST02", 0.1, {{s3, 0.1}}), line("CUST01", 0.2)},
       {"1 CUST02 0.00 0.10 0 |", "2 CUST01 0.00 0.20 0 |", "4 CASHAC 0.30 0.00 0 |"},
       {"1 S3 0.10 CUST02"}},
      {"PAYMENTS", "BANK01", QDate(2024, 3, 15),
       {line("SUPP01", 500, {{p1, 500}}, "advance", "000123")},
       {"1 SUPP01 500.00 0.00 0 advance|000123", "3 BANK01 0.00 500.00 0 |"},
       {"1 P1 500.00 SUPP01"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + QStringLiteral(" through ").toStdString() + c.bank);
    const long long vno = save(QLatin1String(c.type), c.lines, QLatin1String(c.bank), c.date);
    ASSERT_GT(vno, 0) << messages().texts().join('|').toStdString();
    EXPECT_EQ(ledger(vno), c.ledger);
    EXPECT_EQ(settlements(vno), c.settlements);
    EXPECT_EQ(gDb->scalar("select Accid || '|' || ifnull(BillNo, '') || '|' || TrnDate from masvoucher where vno = ?",
                          {vno}).toString(),
              QLatin1String(c.bank) + QStringLiteral("||") + SqlDate(c.date));
    gDb->exsql(QStringLiteral("delete from accrp"));
  }
}

// Guards a voucher reopened and saved unchanged: the same lines and settlements under a new
// number, the old voucher gone, the bills' balances as before, the bank's clearance kept.
TEST_F(MoneyVoucherTest, ReopenedAndSavedUnchangedWritesTheSameRowsUnderANewNumber) {
  const long long first = save(QStringLiteral("RECEIPT"),
                               {line("CUST01", 650, {{s2, 400}, {s1, 250}}, "advance", "4711"),
                                line("CUST02", 100, {{s3, 100}})},
                               QStringLiteral("BANK01"));
  ASSERT_GT(first, 0);
  gDb->exsql(QStringLiteral("update ldgr set slcode = 'SL9' where vno = ? and Accid = 'CUST02'"), {first});
  gDb->exsql(QStringLiteral("update ldgr set chqclr = -1, clrdt = ? where vno = ? and Accid = 'BANK01'"),
             {QDate(2024, 3, 18), first});
  const QStringList lines = ledger(first), rows = settlements(first);
  const double open1 = open(s1, "CUST01"), open2 = open(s2, "CUST01"), open3 = open(s3, "CUST02");
  EXPECT_EQ(open1, 50);

  ASSERT_TRUE(CopyMoneyVoucherToLines(first, 500));
  const std::vector<MoneyEntryLine> reopened = ReadMoneyLines(500);
  ASSERT_EQ(reopened.size(), 2u);
  EXPECT_EQ(reopened[0].settlements, (std::vector<Settlement>{{s2, 400}, {s1, 250}}));
  EXPECT_EQ(reopened[1].slcode, "SL9");
  const long long second =
      SaveMoneyVoucher({"RECEIPT", 500, first, QDate(2024, 3, 15), "BANK01", {}, QDate(2024, 3, 15)});
  ASSERT_GT(second, first);
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {first}), 0);
  EXPECT_EQ(count("select count(*) from accrp where vno1 = ?", {first}), 0);
  EXPECT_EQ(ledger(second), lines);
  EXPECT_EQ(settlements(second), rows);
  EXPECT_EQ(open(s1, "CUST01"), open1);
  EXPECT_EQ(open(s2, "CUST01"), open2);
  EXPECT_EQ(open(s3, "CUST02"), open3);
  EXPECT_EQ(count("select count(*) from ldgr where vno = ? and Accid = 'BANK01' and chqclr <> 0 and clrdt = ?",
                  {second, SqlDate(QDate(2024, 3, 18))}),
            1);
}

// Guards the deletion: the voucher and its settlements go, so its bills are open again with
// what it took; the bills it did not settle are not touched.
TEST_F(MoneyVoucherTest, DeletingReopensTheBills) {
  const long long other = save(QStringLiteral("RECEIPT"), {line("CUST01", 100, {{s1, 100}})});
  const long long vno = save(QStringLiteral("RECEIPT"), {line("CUST01", 300, {{s1, 200}, {s2, 100}})});
  ASSERT_GT(vno, 0);
  EXPECT_EQ(open(s1, "CUST01"), 0);
  EXPECT_EQ(open(s2, "CUST01"), 300);
  ASSERT_TRUE(DeleteMoneyVoucher(vno));
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {vno}), 0);
  EXPECT_EQ(count("select count(*) from ldgr where vno = ?", {vno}), 0);
  EXPECT_EQ(count("select count(*) from accrp where vno1 = ?", {vno}), 0);
  EXPECT_EQ(open(s1, "CUST01"), 200);
  EXPECT_EQ(open(s2, "CUST01"), 400);
  EXPECT_EQ(settlements(other), QStringList{"1 S1 100.00 CUST01"});
}

// Guards the vouchers a cheque return holds: one with a returned cheque and the reversing
// voucher the return wrote can neither be saved over nor deleted here, and stay as they were.
TEST_F(MoneyVoucherTest, VouchersOfAChequeReturnAreNotChangedHere) {
  const long long returned = save(QStringLiteral("RECEIPT"), {line("CUST01", 300, {{s1, 300}})}, "BANK01");
  gDb->exsql(QStringLiteral("update ldgr set ChqRet = 1 where vno = ? and Accid = 'CUST01'"), {returned});
  const long long reversal = AddVoucher(QStringLiteral("PAYMENTS"), {}, QDate(2024, 3, 15), {}, 0);
  PostLdgr(QStringLiteral("CUST01"), 300, false, false, 1, QDate(2024, 3, 15), reversal);
  PostLdgr(QStringLiteral("BANK01"), -300, false, false, 2, QDate(2024, 3, 15), reversal);
  const struct { long long vno; MoneyVoucherLock lock; } cases[] = {
      {returned, MoneyVoucherLock::ReturnedCheque}, {reversal, MoneyVoucherLock::ChequeReturn}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vno);
    EXPECT_EQ(MoneyVoucherLockOf(c.vno), c.lock);
    const QStringList before = ledger(c.vno);
    messages().clear();
    messages().expect(MoneyVoucherLockMessage(c.lock), 2);
    EXPECT_FALSE(DeleteMoneyVoucher(c.vno));
    EXPECT_EQ(messages().last(), MoneyVoucherLockMessage(c.lock));
    WriteMoneyLine(700, 0, line("CUST02", 10));
    EXPECT_EQ(SaveMoneyVoucher({"RECEIPT", 700, c.vno, QDate(2024, 3, 15), "BANK01", {}, QDate(2024, 3, 15)}), 0);
    ClearMoneyLines(700);
    EXPECT_EQ(ledger(c.vno), before);
    EXPECT_FALSE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
  }
  EXPECT_EQ(MoneyVoucherLockOf(save(QStringLiteral("RECEIPT"), {line("CUST02", 5)})), MoneyVoucherLock::None);
}

// Guards the save as one transaction: a failed statement, or a bill another voucher settled
// meanwhile, leaves no part of the voucher behind, keeps the voucher being modified and the
// keyed lines, and says why.
TEST_F(MoneyVoucherTest, AFailedSaveLeavesNothingBehind) {
  const long long old = save(QStringLiteral("RECEIPT"), {line("CUST01", 100, {{s1, 100}})});
  ASSERT_TRUE(CopyMoneyVoucherToLines(old, 800));
  const long long vouchers = count("select count(*) from masvoucher");
  messages().clear();
  BreakWrites(QStringLiteral("accrp"));
  EXPECT_EQ(SaveMoneyVoucher({"RECEIPT", 800, old, QDate(2024, 3, 15), kCashAccount, {}, QDate(2024, 3, 15)}), 0);
  EXPECT_TRUE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
  EXPECT_EQ(count("select count(*) from masvoucher"), vouchers);
  EXPECT_EQ(settlements(old), QStringList{"1 S1 100.00 CUST01"});
  EXPECT_EQ(ReadMoneyLines(800).size(), 1u);
  gDb->exsql(QStringLiteral("drop trigger break_accrp_insert"));

  // S2 has 400 open; another workstation takes 350 of it after the line was keyed.
  WriteMoneyLine(801, 0, line("CUST01", 100, {{s2, 100}}));
  save(QStringLiteral("RECEIPT"), {line("CUST01", 350, {{s2, 350}})});
  messages().clear();
  messages().expect(QStringLiteral("Bill S2 has only 50.00 left"));
  EXPECT_EQ(SaveMoneyVoucher({"RECEIPT", 801, 0, QDate(2024, 3, 15), kCashAccount, {}, QDate(2024, 3, 15)}), 0);
  EXPECT_TRUE(messages().last().startsWith(QStringLiteral("Bill S2 has only 50.00 left")));
  EXPECT_EQ(open(s2, "CUST01"), 50);
  EXPECT_EQ(ReadMoneyLines(801).size(), 1u);
}

// Guards the scratch lines: their numbering, the cut name and trimmed texts, the settlement
// lists, and the total to the paisa.
TEST_F(MoneyVoucherTest, ScratchLinesKeepWhatWasKeyed) {
  MoneyEntryLine first = line("CUST01", 0.1, {{s1, 0.1}}, "  on bill ", " 12 ");
  first.accname = QString(50, QLatin1Char('R'));
  WriteMoneyLine(900, 0, first);
  WriteMoneyLine(900, 0, line("CUST02", 0.2));
  std::vector<MoneyEntryLine> lines = ReadMoneyLines(900);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].accname.size(), 40);
  EXPECT_EQ(lines[0].narration, "on bill");
  EXPECT_EQ(lines[0].chqNo, "12");
  EXPECT_EQ(lines[0].settlements, (std::vector<Settlement>{{s1, 0.1}}));
  EXPECT_EQ(Paise(MoneyLinesTotal(900)), 30);
  // Written over: the row takes the next number, the account check passes it over.
  WriteMoneyLine(900, lines[0].rowid, line("CUST01", 5));
  lines = ReadMoneyLines(900);
  EXPECT_EQ(lines[0].sno, 3);
  EXPECT_TRUE(MoneyLineHasAccount(900, QStringLiteral("CUST01")));
  EXPECT_FALSE(MoneyLineHasAccount(900, QStringLiteral("CUST01"), lines[0].rowid));
  DeleteMoneyLine(lines[1].rowid);
  EXPECT_EQ(MoneyLinesTotal(900), 5);
}

// Guards the voucher print: the ledger lines of the saved voucher (and no other workstation's
// rows) in line order, the receipt without debits, the company block with the contacts only
// when the company row exists, each heading, the receipt's acknowledgement, and the printed
// page holding exactly these: no voucher number, cheque or bill column of its own.
TEST_F(MoneyVoucherTest, PrintCarriesTheLinesHeadingAndCompany) {
  const long long vno = save(QStringLiteral("RECEIPT"),
                             {line("CUST01", 650, {}, "advance"), line("CUST02", 100)});
  gDb->exsql(QStringLiteral("insert into TempRc (partname, acname) values ('OTHERPC', 'Someone else')"));
  gDb->exsql(QStringLiteral("update company set phone = '020-555', lstno = 'TIN-27', cstno = 'CST-9'"));
  const auto rows = [] {
    const Recordset rs = gDb->openrset(QStringLiteral(
        "select vno, acname, billdate, day1, day2, particulars from TempRc where partname = 'TESTPC' order by rowid"));
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
      out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(rs.at(r, "vno").toString(), rs.at(r, "acname").toString(), rs.at(r, "billdate").toString(),
                      Fmt2(Val(rs.at(r, "day1"))), Fmt2(Val(rs.at(r, "day2"))), rs.at(r, "particulars").toString());
    return out;
  };
  const struct {
    QString heading;
    MoneyPrintKind kind;
    QString file;
    QStringList rows;
  } cases[] = {
      {MoneyVoucherHeading(kCashAccount), MoneyPrintKind::Voucher, "Voucher",
       {"1 Ravi Traders 2024-03-15 0.00 650.00 advance", "1 D'Souza & Sons 2024-03-15 0.00 100.00 ",
        "1 Cash 2024-03-15 750.00 0.00 "}},
      {MoneyVoucherHeading(QStringLiteral("BANK01")), MoneyPrintKind::Voucher, "Voucher", {}},
      {kJournalVoucherHeading, MoneyPrintKind::Voucher, "Voucher", {}},
      {kReceiptHeading, MoneyPrintKind::Receipt, "Receipt",
       {"1 Ravi Traders 2024-03-15 0.00 650.00 advance", "1 D'Souza & Sons 2024-03-15 0.00 100.00 ",
        "1 Cash 2024-03-15 0.00 0.00 "}},
  };
  // The printed page, line by line with blanks run together: the company block, the heading,
  // the column headings, one line per ledger line, the total and the foot.
  const QStringList company{"Anand & D'Souza Traders", "14 Mill Road Camp Pune 411001",
                            "Phone: 020-555 TIN: TIN-27 CST: CST-9"};
  const QStringList voucherPage{"Date Account Particulars Debit Credit", "15/03/2024 Ravi Traders advance 650.00",
                                "15/03/2024 D'Souza & Sons 100.00", "15/03/2024 Cash 750.00", "Total 750.00 750.00",
                                "Prepared By Checked By Receiver's Signature", "Page 1 of 1"};
  const QStringList receiptPage{"Date Received From Particulars Amount", "15/03/2024 Ravi Traders advance 650.00",
                                "15/03/2024 D'Souza & Sons 100.00", "15/03/2024 Cash 0.00", "Total 750.00",
                                kReceiptAcknowledgement, "Authorised Signatory", "Page 1 of 1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading.toStdString());
    ASSERT_TRUE(PrintMoneyVoucher(vno, c.heading, c.kind));
    if (!c.rows.isEmpty()) EXPECT_EQ(rows(), c.rows);
    ReportEngine& cr = Cr();
    EXPECT_TRUE(cr.reportFileName().endsWith(c.file + QStringLiteral(".rpt")));
    EXPECT_EQ(cr.selectionFormula(), "{temprc.partname}='TESTPC'");
    QStringList formulas;
    for (int slot = 0; slot <= 16; ++slot)
      if (!cr.formulaText(slot).isEmpty()) formulas << cr.formulaText(slot);
    QStringList expected{"compname ='Anand & D'Souza Traders'", "compaddr ='14 Mill Road Camp Pune 411001'",
                         "PhoneNo='020-555'", "FaxNo=''", "EmailNo=''", "WebSite=''", "TinNo='TIN-27'",
                         "CstNo='CST-9'", "Vouhed='" + c.heading + "'"};
    if (c.kind == MoneyPrintKind::Receipt) expected << "formattext2='" + kReceiptAcknowledgement + "'";
    EXPECT_EQ(formulas, expected);
    QStringList page;
    for (const QString& line : testenv::pdfText(printDir.path() + QLatin1Char('/') + c.file + QStringLiteral(".pdf"))
                                   .split(QLatin1Char('\n')))
      if (!line.trimmed().isEmpty()) page << line.simplified();
    EXPECT_EQ(page, company + QStringList{c.heading} +
                        (c.kind == MoneyPrintKind::Receipt ? receiptPage : voucherPage));
  }
  EXPECT_EQ(count("select count(*) from TempRc where partname = 'OTHERPC'"), 1);
  // No company row: the name and address alone.
  gDb->exsql(QStringLiteral("delete from company"));
  ASSERT_TRUE(PrintMoneyVoucher(vno, kCashVoucherHeading));
  EXPECT_EQ(Cr().formulaText(5), "Vouhed='Cash Voucher'");
}
