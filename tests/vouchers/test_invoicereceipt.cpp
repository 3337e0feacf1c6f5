// Invoice-wise receipts and payments and the cheque return in the company file: bills found
// by their number, what a save writes and a reload gives back, and what a cheque return
// marks, gives back and posts, all or nothing.
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "moneyfixture.h"
#include "vouchers/core/chequereturn.h"
#include "vouchers/core/invoicereceipt.h"
#include "vouchers/core/moneyvoucher.h"

namespace {

class InvoiceReceiptTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    b101 = bill(QStringLiteral("SALE"), QStringLiteral("101"), QStringLiteral("CUST01"), 1000);
    b205 = bill(QStringLiteral("SALE"), QStringLiteral("205"), QStringLiteral("CUST02"), 250);
    b102 = bill(QStringLiteral("SALE"), QStringLiteral("D'102"), QStringLiteral("CUST01"), 400);
    p55 = bill(QStringLiteral("PURC"), QStringLiteral("55"), QStringLiteral("SUPP01"), 800);
  }
  // A party-wise receipt or payment through BANK01, one line per entry.
  long long partyWise(const QString& type, const std::vector<MoneyEntryLine>& lines) {
    const long long trnno = ++trnno_;
    for (const MoneyEntryLine& line : lines) WriteMoneyLine(trnno, 0, line);
    return SaveMoneyVoucher({type, trnno, 0, QDate(2024, 3, 10), "BANK01", {}, QDate(2024, 3, 10)});
  }
  static MoneyEntryLine line(const QString& accid, double amount, std::vector<Settlement> settlements,
                             const QString& narration = {}) {
    MoneyEntryLine l;
    l.accid = l.accname = accid;
    l.amount = amount;
    l.narration = narration;
    l.settlements = std::move(settlements);
    return l;
  }
  // Finds each bill number as the screen does and keys it with `received`, then saves.
  long long invoiceWise(const QString& type, const std::vector<std::pair<QString, double>>& bills,
                        long long openVno = 0) {
    const long long trnno = ++trnno_;
    for (const auto& [number, received] : bills) {
      const InvoiceBill found = FindInvoiceBill(number, MoneySideOf(type));
      EXPECT_TRUE(found.found) << number.toStdString();
      InvoiceRow row;
      row.billNo = number;
      row.billDate = found.date;
      row.partyName = found.partyName;
      row.balance = found.balance;
      row.received = received;
      row.billVno = found.vno;
      row.party = found.party;
      row.remarks = InvoiceRemarks(number);
      WriteInvoiceRow(trnno, row);
    }
    return SaveInvoiceReceipt({type, trnno, openVno, QDate(2024, 3, 15), "BANK01", {}});
  }
  static ReturnableCheque only(const std::vector<ReturnableCheque>& cheques, int srno) {
    for (const ReturnableCheque& c : cheques)
      if (c.srno == srno) return c;
    ADD_FAILURE() << "no cheque on line " << srno;
    return {};
  }
  static ChequeReturnSave returning(MoneySide side, const QString& party, std::vector<ReturnableCheque> cheques) {
    return {side, party, QStringLiteral("BANK01"), QDate(2024, 3, 20), {}, std::move(cheques)};
  }
  long long b101 = 0, b205 = 0, b102 = 0, p55 = 0;
  long long trnno_ = 300;
};

}  // namespace

// Guards finding a bill by its typed number: only on the side the voucher settles (a sale's
// debit for receipts, a purchase's credit for payments), the balance net of what was already
// received, the number a bound value (an apostrophe finds its bill), an unknown number nothing.
TEST_F(InvoiceReceiptTest, FindsABillByItsNumberOnTheSideItSettles) {
  ASSERT_GT(partyWise(QStringLiteral("RECEIPT"), {line("CUST01", 300, {{b101, 300}})}), 0);
  gDb->exsql(QStringLiteral("update accmst set Adr1 = 'Main Rd', Adr2 = 'Pune', Adr3 = '411001' where accid = 'CUST01'"));
  const struct {
    const char* number;
    MoneySide side;
    bool found;
    const char* party;
    double balance;
  } cases[] = {
      {"101", MoneySide::Receipt, true, "CUST01", 700},   {"D'102", MoneySide::Receipt, true, "CUST01", 400},
      {" 205 ", MoneySide::Receipt, true, "CUST02", 250}, {"55", MoneySide::Receipt, false, "", 0},
      {"55", MoneySide::Payment, true, "SUPP01", 800},    {"101", MoneySide::Payment, false, "", 0},
      {"x' or '1'='1", MoneySide::Receipt, false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const InvoiceBill bill = FindInvoiceBill(QString::fromUtf8(c.number), c.side);
    EXPECT_EQ(bill.found, c.found);
    EXPECT_EQ(bill.party, c.party);
    EXPECT_EQ(bill.balance, c.balance);
  }
  const InvoiceBill bill = FindInvoiceBill(QStringLiteral("101"), MoneySide::Receipt);
  EXPECT_EQ(bill.vno, b101);
  EXPECT_EQ(bill.partyName, "Ravi Traders");
  EXPECT_EQ(bill.address, "Main Rd Pune\n411001");
  EXPECT_EQ(InvoiceRemarks("101"), "Received against Invoice # 101");
}

// Guards what a save writes: one party line per bill numbered 1..n on the kind's side with the
// remarks, the bank line n + 2 with the total, one settlement per bill numbered with its
// line's srno; a payment debits the supplier; reopened, each bill shows its balance before the
// voucher, and saved unchanged gives the same rows under a new number with the bills as open.
TEST_F(InvoiceReceiptTest, SaveWritesOneLinePerBillAndReopensUnchanged) {
  ASSERT_GT(partyWise(QStringLiteral("RECEIPT"), {line("CUST01", 300, {{b101, 300}})}), 0);
  const long long first = invoiceWise(QStringLiteral("RECEIPTM"), {{"101", 700}, {"205", 250}});
  ASSERT_GT(first, 0) << messages().texts().join('|').toStdString();
  const QStringList lines{"1 CUST01 0.00 700.00 0 Received against Invoice # 101|",
                          "2 CUST02 0.00 250.00 0 Received against Invoice # 205|", "4 BANK01 950.00 0.00 0 |"};
  const QStringList rows{"1 101 700.00 CUST01", "2 205 250.00 CUST02"};
  EXPECT_EQ(ledger(first), lines);
  EXPECT_EQ(settlements(first), rows);
  EXPECT_EQ(open(b101, "CUST01"), 0);
  EXPECT_EQ(open(b205, "CUST02"), 0);

  const InvoiceReceiptHeader h = CopyInvoiceReceiptToRows(first, 900);
  ASSERT_TRUE(h.found);
  EXPECT_EQ(h.cashOrBank, "BANK01");
  EXPECT_EQ(h.date, QDate(2024, 3, 15));
  const std::vector<InvoiceRow> reopened = ReadInvoiceRows(900);
  ASSERT_EQ(reopened.size(), 2u);
  EXPECT_EQ(reopened[0].billNo, "101");
  EXPECT_EQ(reopened[0].balance, 700);
  EXPECT_EQ(reopened[0].received, 700);
  EXPECT_EQ(reopened[0].remarks, "Received against Invoice # 101");
  EXPECT_EQ(reopened[1].partyName, "D'Souza & Sons");
  EXPECT_EQ(TotalInvoiceRows(900).balance, 950);
  const long long second = SaveInvoiceReceipt({"RECEIPTM", 900, first, h.date, h.cashOrBank, h.remarks});
  ASSERT_GT(second, first);
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {first}), 0);
  EXPECT_EQ(ledger(second), lines);
  EXPECT_EQ(settlements(second), rows);
  EXPECT_EQ(open(b101, "CUST01"), 0);

  const long long payment = invoiceWise(QStringLiteral("PAYMENTSM"), {{"55", 500}});
  EXPECT_EQ(ledger(payment),
            (QStringList{"1 SUPP01 500.00 0.00 0 Received against Invoice # 55|", "3 BANK01 0.00 500.00 0 |"}));
  EXPECT_EQ(open(p55, "SUPP01"), 300);
}

// Guards a bill received by another workstation between finding it and saving: the save is
// refused with what is left, and nothing of the voucher is written.
TEST_F(InvoiceReceiptTest, BillReceivedMeanwhileRefusesTheWholeSave) {
  const long long trnno = ++trnno_;
  const InvoiceBill found = FindInvoiceBill(QStringLiteral("101"), MoneySide::Receipt);
  WriteInvoiceRow(trnno, {0, "101", found.date, found.partyName, found.balance, 1000, found.vno, found.party, "r"});
  ASSERT_GT(partyWise(QStringLiteral("RECEIPT"), {line("CUST01", 100, {{b101, 100}})}), 0);
  messages().clear();
  messages().expect(QStringLiteral("Bill 101 has only 900.00 left"));
  EXPECT_EQ(SaveInvoiceReceipt({"RECEIPTM", trnno, 0, QDate(2024, 3, 15), "BANK01", {}}), 0);
  EXPECT_TRUE(messages().last().startsWith("Bill 101 has only 900.00 left")) << messages().last().toStdString();
  EXPECT_EQ(count("select count(*) from masvoucher where Vtype = 'RECEIPTM'"), 0);
  EXPECT_EQ(ReadInvoiceRows(trnno).size(), 1u);
}

// Guards a receipt of a bill an earlier build left settled beyond its amount (900 received of
// bill 101 by the receipt, 100 by another, the bill then cut to 800 in the file): saved again as
// it was, it was refused ("Bill 101 has only 0.00 left to settle: another voucher settled it
// meanwhile."), though it changed nothing of the bill. A receipt may keep what it settled of
// such a bill; its line given to another customer with the bills as they were is still refused
// as another's bill; one settling more of it is refused, saying what holds (nobody settled it
// meanwhile: the bill stood settled beyond its amount before the save).
TEST_F(InvoiceReceiptTest, ReceiptOfABillSettledBeyondItsAmountSavesAsItWas) {
  const QString otherCustomers = QStringLiteral(
      "Bill 101 is a bill of Ravi Traders: it cannot be settled for another party. Nothing was saved. "
      "Please adjust the receipt again.");
  const QString settledBefore = QStringLiteral(
      "Bill 101 is already settled 1000.00, more than its amount of 800.00: this receipt may settle no more of it "
      "than the 900.00 it settled before. Nothing was saved. Please adjust the receipt again.");
  const struct {
    const char* name;
    bool invoiceWise;
    const char* party;       // the line's party when saved again
    double settles;          // what the receipt settles of bill 101 when saved again
    QString refusal;         // empty: saved
  } cases[] = {
      {"party-wise, as it was", false, "CUST01", 900, {}},
      {"invoice-wise, as it was", true, "CUST01", 900, {}},
      {"party-wise, settling less", false, "CUST01", 850, {}},
      {"party-wise, its line given to another customer", false, "CUST02", 900, otherCustomers},
      {"party-wise, settling more", false, "CUST01", 950, settledBefore},
      {"invoice-wise, settling more", true, "CUST01", 950, settledBefore},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().reset();
    gDb->exsql(QStringLiteral("delete from accrp"));
    gDb->exsql(QStringLiteral("update ldgr set Damount = 1000 where vno = ? and Accid = 'CUST01'"), {b101});
    const long long first = c.invoiceWise ? invoiceWise(QStringLiteral("RECEIPTM"), {{"101", 900}})
                                          : partyWise(QStringLiteral("RECEIPT"), {line("CUST01", 900, {{b101, 900}})});
    ASSERT_GT(first, 0) << messages().texts().join('|').toStdString();
    ASSERT_GT(partyWise(QStringLiteral("RECEIPT"), {line("CUST01", 100, {{b101, 100}})}), 0);
    // What an earlier build left: bill 101 cut to 800 under the 1,000 received.
    gDb->exsql(QStringLiteral("update ldgr set Damount = 800 where vno = ? and Accid = 'CUST01'"), {b101});
    ASSERT_EQ(open(b101, "CUST01"), -200);
    const QStringList rows = settlements(first);

    const long long trnno = ++trnno_;
    long long saved = 0;
    if (!c.refusal.isEmpty()) messages().expect(c.refusal);
    if (c.invoiceWise) {
      const InvoiceReceiptHeader h = CopyInvoiceReceiptToRows(first, trnno);
      ASSERT_TRUE(h.found);
      InvoiceRow row = ReadInvoiceRows(trnno).front();
      DeleteInvoiceRow(trnno, row.rowid);
      row.received = c.settles;
      WriteInvoiceRow(trnno, row);
      saved = SaveInvoiceReceipt({"RECEIPTM", trnno, first, h.date, h.cashOrBank, h.remarks});
    } else {
      ASSERT_TRUE(CopyMoneyVoucherToLines(first, trnno));
      MoneyEntryLine reopened = ReadMoneyLines(trnno).front();
      reopened.accid = reopened.accname = QLatin1String(c.party);
      reopened.amount = c.settles;
      reopened.settlements = {{b101, c.settles}};
      WriteMoneyLine(trnno, reopened.rowid, reopened);
      saved = SaveMoneyVoucher({"RECEIPT", trnno, first, QDate(2024, 3, 10), "BANK01", {}, QDate(2024, 3, 10)});
    }

    if (c.refusal.isEmpty()) {
      ASSERT_GT(saved, first) << messages().texts().join('|').toStdString();
      EXPECT_DOUBLE_EQ(open(b101, "CUST01"), -200 + (900 - c.settles));
      if (c.settles == 900) EXPECT_EQ(settlements(saved), rows);
      EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {first}), 0);
    } else {
      EXPECT_EQ(saved, 0);
      EXPECT_EQ(messages().last(), c.refusal);
      EXPECT_EQ(open(b101, "CUST01"), -200);
      EXPECT_EQ(settlements(first), rows) << "the receipt as it was";
    }
  }
}

// Guards the return of a party-wise receipt's cheque: the line is marked returned, every bill
// the voucher settled for that party is open again while another party's stay settled, the
// reversing "PAYMENTS" voucher (no account, transaction 0) debits the customer and credits the
// bank with the particulars and "-Cheque Return", all its lines marked; neither is listed again
// and the reversing voucher is locked against the receipt and payment screens.
TEST_F(InvoiceReceiptTest, ReturningAPartyWiseChequeReopensItsBills) {
  const long long vno = partyWise(QStringLiteral("RECEIPT"), {line("CUST01", 1400, {{b101, 1000}, {b102, 400}}, "Chq 4711"),
                                                              line("CUST02", 250, {{b205, 250}}, "Chq 88")});
  ASSERT_GT(vno, 0);
  const std::vector<ReturnableCheque> listed = ReturnableCheques("CUST01", "BANK01", MoneySide::Receipt);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].particulars, "Chq 4711");
  EXPECT_EQ(listed[0].amount, 1400);
  EXPECT_TRUE(ReturnableCheques("CUST01", "BANK01", MoneySide::Payment).empty());
  EXPECT_TRUE(ReturnableCheques("CUST01", "CASHAC", MoneySide::Receipt).empty());

  const long long back = SaveChequeReturn(returning(MoneySide::Receipt, "CUST01", listed));
  ASSERT_GT(back, 0) << messages().texts().join('|').toStdString();
  EXPECT_EQ(ledger(back), (QStringList{"1 CUST01 1400.00 0.00 0 Chq 4711-Cheque Return|",
                                       "2 BANK01 0.00 1400.00 0 Chq 4711-Cheque Return|"}));
  EXPECT_EQ(count("select count(*) from ldgr where vno = ? and ChqRet = 1", {back}), 2);
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ? and Vtype = 'PAYMENTS' and Accid = '' and trnno = 0",
                  {back}),
            1);
  EXPECT_EQ(count("select ChqRet from ldgr where vno = ? and Accid = 'CUST01'", {vno}), 1);
  EXPECT_EQ(count("select ChqRet from ldgr where vno = ? and Accid = 'CUST02'", {vno}), 0);
  EXPECT_EQ(open(b101, "CUST01"), 1000);
  EXPECT_EQ(open(b102, "CUST01"), 400);
  EXPECT_EQ(open(b205, "CUST02"), 0);
  EXPECT_TRUE(ReturnableCheques("CUST01", "BANK01", MoneySide::Receipt).empty());
  EXPECT_TRUE(ReturnableCheques("CUST01", "BANK01", MoneySide::Payment).empty());
  EXPECT_EQ(MoneyVoucherLockOf(back), MoneyVoucherLock::ChequeReturn);
  EXPECT_EQ(MoneyVoucherLockOf(vno), MoneyVoucherLock::ReturnedCheque);
}

// Guards returning one line of an invoice-wise voucher: only the bill that line paid is open
// again; the bill of the voucher's other line of the same party stays settled.
TEST_F(InvoiceReceiptTest, ReturningOneInvoiceWiseLineReopensOnlyItsBill) {
  const long long vno = invoiceWise(QStringLiteral("RECEIPTM"), {{"101", 1000}, {"D'102", 400}});
  ASSERT_GT(vno, 0);
  const std::vector<ReturnableCheque> listed = ReturnableCheques("CUST01", "BANK01", MoneySide::Receipt);
  ASSERT_EQ(listed.size(), 2u);
  ASSERT_GT(SaveChequeReturn(returning(MoneySide::Receipt, "CUST01", {only(listed, 2)})), 0);
  EXPECT_EQ(open(b102, "CUST01"), 400);
  EXPECT_EQ(open(b101, "CUST01"), 0);
  EXPECT_EQ(settlements(vno), QStringList{"1 101 1000.00 CUST01"});
  EXPECT_EQ(ReturnableCheques("CUST01", "BANK01", MoneySide::Receipt).size(), 1u);
}

// Guards a payment's return of two cheques together: the supplier credited and the bank
// debited, pairs numbered 1 to 4 in one voucher, long particulars cut to 83 characters.
TEST_F(InvoiceReceiptTest, PaymentReturnOfTwoChequesNumbersThePairs) {
  const QString longText = QString(90, QLatin1Char('x'));
  ASSERT_GT(partyWise(QStringLiteral("PAYMENTS"), {line("SUPP01", 2000, {}, longText)}), 0);
  ASSERT_GT(partyWise(QStringLiteral("PAYMENTS"), {line("SUPP01", 300, {{p55, 300}}, "Chq 9")}), 0);
  const std::vector<ReturnableCheque> listed = ReturnableCheques("SUPP01", "BANK01", MoneySide::Payment);
  ASSERT_EQ(listed.size(), 2u);
  const long long back = SaveChequeReturn(returning(MoneySide::Payment, "SUPP01", listed));
  ASSERT_GT(back, 0);
  const QString cut = QString(83, QLatin1Char('x')) + "-Cheque Return";
  // Both on one date: the later voucher first.
  const QStringList expected{"1 SUPP01 0.00 300.00 0 Chq 9-Cheque Return|", "2 BANK01 300.00 0.00 0 Chq 9-Cheque Return|",
                             "3 SUPP01 0.00 2000.00 0 " + cut + "|", "4 BANK01 2000.00 0.00 0 " + cut + "|"};
  EXPECT_EQ(ledger(back), expected);
  EXPECT_EQ(open(p55, "SUPP01"), 800);
}

// Guards the return as one transaction: a failed statement rolls it back with "Data Error,
// Please Save Again", and then no line is marked returned, no settlement is gone, no voucher
// written; a cheque returned by another workstation meanwhile refuses the return.
TEST_F(InvoiceReceiptTest, AFailedReturnMarksNothing) {
  const long long vno = partyWise(QStringLiteral("RECEIPT"), {line("CUST01", 1000, {{b101, 1000}}, "Chq 1")});
  const std::vector<ReturnableCheque> listed = ReturnableCheques("CUST01", "BANK01", MoneySide::Receipt);
  ASSERT_EQ(listed.size(), 1u);
  gDb->exsql(QStringLiteral("create trigger failing before insert on ldgr when new.Accid = 'BANK01' and"
                            " new.Particulars like '%-Cheque Return' begin select raise(abort, 'disk full'); end"));
  messages().clear();
  messages().expect(QStringLiteral("Could Not Save "));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  EXPECT_EQ(SaveChequeReturn(returning(MoneySide::Receipt, "CUST01", listed)), 0);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(count("select count(*) from ldgr where vno = ? and ifnull(ChqRet, 0) <> 0", {vno}), 0);
  EXPECT_EQ(settlements(vno), QStringList{"1 101 1000.00 CUST01"});
  EXPECT_EQ(count("select count(*) from masvoucher where Vtype = 'PAYMENTS'"), 0);
  gDb->exsql(QStringLiteral("drop trigger failing"));

  gDb->exsql(QStringLiteral("update ldgr set ChqRet = 1 where vno = ? and srno = 1"), {vno});
  messages().clear();
  messages().expect(QStringLiteral("The cheque \"Chq 1\" has been returned meanwhile."));
  EXPECT_EQ(SaveChequeReturn(returning(MoneySide::Receipt, "CUST01", listed)), 0);
  EXPECT_FALSE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(count("select count(*) from masvoucher where Vtype = 'PAYMENTS'"), 0);
}
