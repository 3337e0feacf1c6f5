// The bill-wise settlement service: which bills a settling voucher is offered and with what
// balance, how a tick takes from the free amount, the scratch lists, and the settlement rows.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/settlements.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "otherworkstation.h"
#include "testenv.h"

namespace {

const QString kParty = QStringLiteral("CSALES");

class SettlementsTest : public CompanyTest {
 protected:
  // A voucher with one ledger line of the party: positive debits, negative credits.
  static long long voucher(const QString& vtype, const QString& billNo, double amount,
                           const QDate& date = QDate(2024, 3, 1), const QString& party = kParty) {
    const long long vno = AddVoucher(vtype, billNo, date, party, 1);
    PostLdgr(party, amount, false, false, 1, date, vno);
    return vno;
  }
  static void settle(long long vno1, long long vno2, double aamt, const QString& party = kParty) {
    static int srno = 0;
    gDb->exsql(QStringLiteral("insert into accrp (vno1, vno2, srno, aamt, accid) values (?, ?, ?, ?, ?)"),
               {vno1, vno2, ++srno, aamt, party});
  }
  // The listed bills as "number=balance".
  static QStringList listed(const BillSettlement& s) {
    QStringList out;
    for (const AdjustBill& b : s.bills()) out << b.billNo + QLatin1Char('=') + Fmt2(b.open);
    return out;
  }
  static long long count(const QString& sql, const SqlParams& params = {}) {
    return gDb->scalar(sql, params).toLongLong();
  }
};

}  // namespace

// Guards the open-bill rule: a bill offers its amount less what live vouchers settled, plus
// what the voucher being modified took itself; a settled bill, one settled to a residue of the
// arithmetic, and one whose only settlement is by a voucher that is gone behave as they must.
TEST_F(SettlementsTest, OpenBillRule) {
  const long long receipt = voucher(QStringLiteral("RECEIPT"), {}, -1);
  const long long note = voucher(QStringLiteral("CREDIT"), QStringLiteral("CN1"), -1);
  const long long gone = voucher(QStringLiteral("RECEIPT"), {}, -1);
  struct Case {
    const char* billNo;
    double amount;
    std::vector<double> byReceipt, byNote, byGone;
    std::optional<double> forNewVoucher, whileModifyingReceipt;  // the balance offered, or none
  };
  const Case cases[] = {
      {"A1", 1000, {300}, {200}, {}, 500, 800},               // partly settled
      {"A2", 1000, {}, {1000}, {}, std::nullopt, std::nullopt},  // fully settled by another
      {"A3", 1000, {600}, {400}, {}, std::nullopt, 600},      // fully settled, partly by the receipt
      {"A4", 1000, {}, {}, {1000}, 1000, 1000},               // settled by a voucher that is gone
      {"A5", 0.3, {0.1}, {0.2}, {}, std::nullopt, 0.1},       // a residue of 0.3 - 0.1 - 0.2
      {"A6", 100, {}, {99.99}, {}, 0.01, 0.01},               // one paisa open
      {"A7", 0.1 + 0.2, {}, {0.3}, {}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const long long bill = voucher(QStringLiteral("SALE"), QString::fromLatin1(c.billNo), c.amount);
    for (double a : c.byReceipt) settle(receipt, bill, a);
    for (double a : c.byNote) settle(note, bill, a);
    for (double a : c.byGone) settle(gone, bill, a);
  }
  gDb->exsql(QStringLiteral("delete from masvoucher where vno = ?"), {gone});

  for (const long long own : {0LL, receipt}) {
    SCOPED_TRACE(own == 0 ? "a new receipt" : "modifying the receipt");
    BillSettlement bills(QStringLiteral("receipt"), kNoAmountToAdjust);
    bills.list(BillKindsSettledBy(QStringLiteral("RECEIPT")), kParty, own);
    QStringList expected;
    for (const Case& c : cases) {
      const std::optional<double> balance = own == 0 ? c.forNewVoucher : c.whileModifyingReceipt;
      if (balance) expected << QString::fromLatin1(c.billNo) + QLatin1Char('=') + Fmt2(*balance);
    }
    EXPECT_EQ(listed(bills), expected);
    for (const AdjustBill& b : bills.bills()) EXPECT_FALSE(b.ticked);
  }
  // The save's own check reads the same balance.
  EXPECT_EQ(Paise(OpenAmount(count("select vno from masvoucher where BillNo = 'A4'"), kParty)), 100000);
  EXPECT_EQ(Paise(OpenAmount(count("select vno from masvoucher where BillNo = 'A5'"), kParty)), 0);
}

// Guards the bills of each side: receipts must never be offered a purchase bill nor payments a
// sale; notes take their exact bill type; opening bills go with both; date, then number.
TEST_F(SettlementsTest, EachSideIsOfferedItsOwnBillsInDateOrder) {
  voucher(QStringLiteral("SALE"), QStringLiteral("S2"), 100, QDate(2024, 3, 5));
  voucher(QStringLiteral("SALE"), QStringLiteral("S1"), 100, QDate(2024, 3, 5));
  voucher(QStringLiteral("SALEWI"), QStringLiteral("W1"), 100, QDate(2024, 3, 2));
  voucher(QStringLiteral("OP.BILL"), QStringLiteral("O1"), 100, QDate(2023, 4, 1));
  voucher(QStringLiteral("PURC"), QStringLiteral("P1"), -100, QDate(2024, 3, 3));
  voucher(QStringLiteral("PURCWI"), QStringLiteral("PW1"), -100, QDate(2024, 3, 4));
  voucher(QStringLiteral("CHALLAN"), QStringLiteral("C1"), 100, QDate(2024, 3, 4));
  const struct { const char* settling; QStringList bills; } cases[] = {
      {"RECEIPT", {"O1", "W1", "S1", "S2"}},  {"RECEIPTM", {"O1", "W1", "S1", "S2"}},
      {"PAYMENTS", {"O1", "P1", "PW1"}},      {"PAYMENTSM", {"O1", "P1", "PW1"}},
      {"CREDIT", {"O1", "S1", "S2"}},         {"DEBIT", {"O1", "P1"}},
  };
  for (const auto& c : cases) {
    BillSettlement bills(QStringLiteral("voucher"));
    bills.list(BillKindsSettledBy(QString::fromLatin1(c.settling)), kParty, 0);
    QStringList numbers;
    for (const AdjustBill& b : bills.bills()) numbers << b.billNo;
    EXPECT_EQ(numbers, c.bills) << c.settling;
  }
  // The bills adjustment's payment side: purchase bills of the type "PURC" only.
  BillSettlement adjustment(QStringLiteral("adjustment"));
  adjustment.list({QStringLiteral("PURC"), BillTypes::Exact}, kParty, 0);
  ASSERT_EQ(adjustment.bills().size(), 2u);
  EXPECT_EQ(adjustment.bills()[1].billNo, "P1");
}

// Guards the allotment: a tick takes the smaller of the balance and the free amount, never
// more; with nothing free the tick is refused with the screen's message; an untick gives back
// exactly what it took and leaves the other ticks; the settlements keep the order of ticking.
TEST_F(SettlementsTest, TicksTakeFromTheFreeAmountAndUnticksGiveItBack) {
  voucher(QStringLiteral("SALE"), QStringLiteral("B1"), 200, QDate(2024, 3, 1));
  voucher(QStringLiteral("SALE"), QStringLiteral("B2"), 400, QDate(2024, 3, 2));
  voucher(QStringLiteral("SALE"), QStringLiteral("B3"), 50, QDate(2024, 3, 3));
  BillSettlement line(QStringLiteral("receipt"), kNoAmountToAdjust);
  line.list(BillKindsSettledBy(QStringLiteral("RECEIPT")), kParty, 0);
  ASSERT_EQ(line.bills().size(), 3u);
  line.reset(500);
  EXPECT_DOUBLE_EQ(line.left(), 500);

  struct Step { bool tick; int row; bool accepted; double taken; double left; };
  const Step steps[] = {
      {true, 1, true, 400, 100},   // the second bill first: all of its 400
      {true, 0, true, 100, 0},     // the first bill: only what is left
      {true, 2, false, 0, 0},      // nothing left
      {false, 1, true, 0, 400},    // its 400 comes back
      {true, 2, true, 50, 350},
  };
  for (const Step& s : steps) {
    messages().clear();
    if (s.tick) {
      EXPECT_EQ(line.tick(s.row), s.accepted) << s.row;
    } else {
      line.untick(s.row);
    }
    EXPECT_DOUBLE_EQ(line.bills()[s.row].taken, s.taken) << s.row;
    EXPECT_EQ(line.bills()[s.row].ticked, s.accepted && s.tick) << s.row;
    EXPECT_DOUBLE_EQ(line.left(), s.left) << s.row;
    EXPECT_EQ(messages().texts(), s.accepted ? QStringList() : QStringList{kNoAmountToAdjust});
  }
  const std::vector<Settlement> expected = {{line.bills()[0].vno, 100}, {line.bills()[2].vno, 50}};
  EXPECT_EQ(line.settlements(), expected);

  // A new amount unticks everything.
  line.reset(75);
  EXPECT_TRUE(line.settlements().empty());
  EXPECT_DOUBLE_EQ(line.left(), 75);
  // A line edited again gets its ticks back, in their order, and only its free amount.
  line.setLeft(500);
  line.apply({{line.bills()[2].vno, 50}, {line.bills()[0].vno, 200}, {999999, 10}});
  EXPECT_DOUBLE_EQ(line.left(), 250);
  const std::vector<Settlement> restored = {{line.bills()[2].vno, 50}, {line.bills()[0].vno, 200}};
  EXPECT_EQ(line.settlements(), restored);
}

// Guards paise in the allotment: 0.10 and 0.20 settle a free 0.30 to nothing, so the next tick
// is refused instead of taking a residue of the arithmetic.
TEST_F(SettlementsTest, AFreeAmountSpentToThePaisaIsSpent) {
  voucher(QStringLiteral("SALE"), QStringLiteral("B1"), 0.1, QDate(2024, 3, 1));
  voucher(QStringLiteral("SALE"), QStringLiteral("B2"), 0.2, QDate(2024, 3, 2));
  voucher(QStringLiteral("SALE"), QStringLiteral("B3"), 5, QDate(2024, 3, 3));
  BillSettlement line(QStringLiteral("receipt"), kNoAmountToAdjust);
  line.list(BillKindsSettledBy(QStringLiteral("RECEIPT")), kParty, 0);
  line.reset(0.3);
  EXPECT_TRUE(line.tick(0));
  EXPECT_TRUE(line.tick(1));
  EXPECT_EQ(line.left(), 0.0);
  EXPECT_FALSE(line.tick(2));
  EXPECT_EQ(messages().last(), kNoAmountToAdjust);
}

// Guards the scratch lists: what a line keeps must read back as the same settlements, and a
// damaged pair of lists must never invent a settlement.
TEST_F(SettlementsTest, SettlementListsReadBackAsWritten) {
  const std::vector<Settlement> settlements = {{12, 500}, {15, 250.5}, {7, 0.1 + 0.2}};
  const SettlementTexts texts = EncodeSettlements(settlements);
  EXPECT_EQ(texts.vnos, "12;15;7;");
  EXPECT_EQ(texts.amounts, "500;250.5;0.3;");
  EXPECT_EQ(DecodeSettlements(texts.vnos, texts.amounts), (std::vector<Settlement>{{12, 500}, {15, 250.5}, {7, 0.3}}));
  EXPECT_EQ(DecodeSettlements("12;15;", "500;"), (std::vector<Settlement>{{12, 500}}));
  EXPECT_EQ(DecodeSettlements("12;15;", "500.00;250.50;"), (std::vector<Settlement>{{12, 500}, {15, 250.5}}));
  EXPECT_TRUE(DecodeSettlements({}, {}).empty());
  EXPECT_EQ(EncodeSettlements({}).vnos, QString());
}

// Guards the writers: running serial numbers across a voucher, later rows numbered after the
// highest, a returned cheque's removal limited to its party, and a settlement that another
// workstation's save has made impossible refused with the whole save.
TEST_F(SettlementsTest, WritersNumberTheirRowsAndRefuseWhatIsNoLongerOpen) {
  const QString other = QStringLiteral("CPURC");
  const long long b1 = voucher(QStringLiteral("SALE"), QStringLiteral("B1"), 300);
  const long long b2 = voucher(QStringLiteral("SALE"), QStringLiteral("B2"), 300);
  const long long b3 = voucher(QStringLiteral("SALE"), QStringLiteral("B3"), 300, QDate(2024, 3, 1), other);
  const long long receipt = voucher(QStringLiteral("RECEIPT"), {}, -1);
  EXPECT_EQ(NextSettlementSrno(receipt), 1);
  {
    SaveTransaction save(*gDb);
    int srno = 0;
    const QString again = AdjustAgain(QStringLiteral("receipt"));
    EXPECT_TRUE(WriteSettlements(receipt, {{b1, 100}, {b2, 200}}, kParty, srno, again));
    EXPECT_TRUE(WriteSettlements(receipt, {{b3, 300}}, other, srno, again));
    EXPECT_EQ(srno, 3);
    ASSERT_TRUE(save.commit());
  }
  EXPECT_EQ(StoredSettlements(receipt), (std::vector<Settlement>{{b1, 100}, {b2, 200}, {b3, 300}}));
  EXPECT_EQ(StoredSettlements(receipt, other), (std::vector<Settlement>{{b3, 300}}));
  EXPECT_EQ(NextSettlementSrno(receipt), 4);
  EXPECT_EQ(gDb->scalar("select group_concat(srno) from (select srno from accrp where vno1 = ? order by srno)",
                        {receipt}).toString(),
            "1,2,3");

  // Another voucher settles B1 beyond what is left: the save is refused and writes nothing.
  const long long late = voucher(QStringLiteral("RECEIPT"), {}, -1);
  messages().clear();
  {
    messages().expect(QStringLiteral("Bill B1 has only 200.00 left to settle"));
    SaveTransaction save(*gDb);
    int srno = 0;
    EXPECT_FALSE(WriteSettlements(late, {{b2, 50}, {b1, 250}}, kParty, srno,
                                  AdjustAgain(QStringLiteral("receipt"))));
    EXPECT_FALSE(save.commit());
  }
  EXPECT_TRUE(messages().last().startsWith("Bill B1 has only 200.00 left to settle")) << messages().last().toStdString();
  EXPECT_FALSE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(count("select count(*) from accrp where vno1 = ?", {late}), 0);

  // B2 is deleted on another workstation while this save waits for its lock: "Bill  has only
  // 0.00 left" named no bill. The refusal says a ticked bill is gone, in the screen's words.
  const long long afterDeletion = voucher(QStringLiteral("RECEIPT"), {}, -1);
  messages().clear();
  {
    OtherWorkstation deleting(companyPath);
    deleting.holdSave([&] { gDb->Exdel(b2); });
    messages().expect(kTickedBillGone);
    SaveTransaction save(*gDb);
    int srno = 0;
    EXPECT_FALSE(WriteSettlements(afterDeletion, {{b2, 10}}, kParty, srno, QStringLiteral("Please tick again.")));
    EXPECT_FALSE(save.commit());
    EXPECT_TRUE(deleting.committed());
  }
  EXPECT_EQ(messages().last(), kTickedBillGone + QStringLiteral("Please tick again."));
  EXPECT_FALSE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(count("select count(*) from accrp where vno1 = ?", {afterDeletion}), 0);

  // A returned cheque of one party takes only that party's settlements.
  RemovePartySettlements(receipt, other);
  EXPECT_EQ(StoredSettlements(receipt), (std::vector<Settlement>{{b1, 100}, {b2, 200}}));
}
