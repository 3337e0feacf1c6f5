// Voucher headers, ledger lines, series numbers, scratch rows, new keys and bill settlements.
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/vouchers.h"
#include "masters/core/accountstore.h"
#include "otherworkstation.h"
#include "testenv.h"

namespace {

const QDate kDay(2024, 3, 15);

long long count(const QString& table, const QString& where = QStringLiteral("1=1"),
                const SqlParams& params = {}) {
  return gDb->scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, where), params).toLongLong();
}

class VouchersTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
  }
  // A voucher with one party line of `amount` (positive debit) dated `date`.
  long long bill(const QString& vtype, const QString& billNo, const QString& party, double amount,
                 const QDate& date = kDay) {
    const long long vno = AddVoucher(vtype, billNo, date, party, 1);
    PostLdgr(party, amount, false, false, 1, date, vno);
    return vno;
  }
  void settle(long long vno1, long long vno2, double aamt, const QString& party) {
    gDb->exsql(QStringLiteral("insert into accrp (vno1, vno2, srno, aamt, accid) values (?, ?, 1, ?, ?)"),
               {vno1, vno2, aamt, party});
  }
};

}  // namespace

// Guards: the header must hold exactly what the screen gave, with the workstation, branch and
// entry time, and the due date defaulting to the voucher date.
TEST_F(VouchersTest, AddVoucherWritesTheHeaderAndReturnsItsNumber) {
  gBrid = QStringLiteral("BR1");
  const long long first = AddVoucher(QStringLiteral("SALE"), QStringLiteral("INV0001"), kDay,
                                     QStringLiteral("CSALES"), 7);
  const long long second = AddVoucher(QStringLiteral("SALE"), QStringLiteral("INV0002"), kDay,
                                      QStringLiteral("CSALES"), 7, QDate(2024, 4, 14));
  ASSERT_GT(first, 0);
  EXPECT_GT(second, first);
  EXPECT_FALSE(gErrFlag);
  const Recordset rs = gDb->openrset(QStringLiteral("select * from masvoucher where vno = ?"), {first});
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text("Vtype"), QStringLiteral("SALE"));
  EXPECT_EQ(rs.text("BillNo"), QStringLiteral("INV0001"));
  EXPECT_EQ(rs.text("TrnDate"), QStringLiteral("2024-03-15"));
  EXPECT_EQ(rs.text("DueDate"), QStringLiteral("2024-03-15"));
  EXPECT_EQ(rs.text("Accid"), QStringLiteral("CSALES"));
  EXPECT_EQ(rs.text("EntryDate"), QStringLiteral("2024-03-15 10:30:00"));
  EXPECT_EQ(rs.text("Brid"), QStringLiteral("BR1"));
  EXPECT_EQ(rs.text("partname"), QStringLiteral("TESTPC"));
  EXPECT_EQ(rs.number("trnno"), 7);
  EXPECT_EQ(rs.number("delmod"), 0);
  // Two screens sharing a transaction number still each get their own header back.
  EXPECT_EQ(gDb->scalar(QStringLiteral("select BillNo from masvoucher where vno = ?"), {second}).toString(),
            QStringLiteral("INV0002"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select DueDate from masvoucher where vno = ?"), {second}).toString(),
            QStringLiteral("2024-04-14"));
}

// Guards: the number must come from this connection's own insert, not the largest number of
// the table, even when another workstation saved a later voucher under the same transaction
// number in between.
TEST_F(VouchersTest, AddVoucherNumberIsItsOwnInsert) {
  const long long mine = AddVoucher(QStringLiteral("JOUR"), {}, kDay, {}, 1);
  auto other = Dclass::open(companyPath);
  other->exsql(QStringLiteral("insert into masvoucher (Vtype, trnno, partname) values ('JOUR', 1, 'TESTPC')"));
  const long long theirs = other->lastInsertId();
  EXPECT_GT(theirs, mine);
  const long long next = AddVoucher(QStringLiteral("JOUR"), QStringLiteral("N"), kDay, {}, 1);
  EXPECT_GT(next, theirs);
  EXPECT_EQ(count(QStringLiteral("masvoucher"), QStringLiteral("vno = ? and BillNo = '' and Accid = ''"), {mine}), 1);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select BillNo from masvoucher where vno = ?"), {next}).toString(),
            QStringLiteral("N"));
}

// Guards: an impossible date must stop the save: no header, gErrFlag raised, and the commit
// rolls back everything written before it.
TEST_F(VouchersTest, AddVoucherWithAnImpossibleDateRollsTheSaveBack) {
  for (const QDate& due : {QDate(), QDate(2024, 4, 1)}) {
    messages().clear();
    messages().expect(QStringLiteral("Invalid voucher date"));
    messages().expect(QStringLiteral("Data Error, Please Save Again"));
    gDb->BeginTrans();
    const long long before = AddVoucher(QStringLiteral("JOUR"), QStringLiteral("A"), kDay, {}, 1);
    PostLdgr(QStringLiteral("CASHAC"), 10, false, false, 1, kDay, before);
    EXPECT_EQ(AddVoucher(QStringLiteral("JOUR"), QStringLiteral("B"), QDate(2006, 2, 31), {}, 1, due), 0);
    EXPECT_TRUE(gErrFlag);
    EXPECT_FALSE(gDb->CommitTrans());
    ASSERT_EQ(messages().texts().size(), 2);
    EXPECT_EQ(messages().texts()[0], QStringLiteral("Invalid voucher date, the voucher cannot be saved."));
    EXPECT_EQ(messages().texts()[1], QStringLiteral("Data Error, Please Save Again"));
    EXPECT_EQ(count(QStringLiteral("masvoucher")), 0);
    EXPECT_EQ(count(QStringLiteral("ldgr")), 0);
  }
}

// Guards: a failing insert of the header must raise gErrFlag and return no number.
TEST_F(VouchersTest, AddVoucherInsertFailureRaisesTheFlag) {
  gDb->exsql(QStringLiteral("create temp trigger refuse before insert on masvoucher "
                            "begin select raise(abort, 'refused'); end"));
  messages().expect(QStringLiteral("Could Not Save "));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  gDb->BeginTrans();
  EXPECT_EQ(AddVoucher(QStringLiteral("JOUR"), {}, kDay, {}, 1), 0);
  EXPECT_TRUE(gErrFlag);
  EXPECT_FALSE(gDb->CommitTrans());
}

// Guards: the signed amount must land on the right side, zero must write nothing, texts are
// trimmed and the marks stored as 1/0.
TEST_F(VouchersTest, PostLdgrWritesOneSignedLine) {
  EXPECT_TRUE(PostLdgr(QStringLiteral("CASHAC"), 0, false, false, 1, kDay, 5));
  EXPECT_EQ(count(QStringLiteral("ldgr")), 0);
  EXPECT_TRUE(PostLdgr(QStringLiteral("CASHAC"), -150.5, true, true, 2, kDay, 5, QStringLiteral("  D'Souza  "),
                       QStringLiteral(" 000123 "), QStringLiteral("A"), QStringLiteral("S1")));
  EXPECT_TRUE(PostLdgr(QStringLiteral("RNDOFF"), 150.5, false, false, 3, kDay, 5));
  const Recordset rs = gDb->openrset(QStringLiteral("select * from ldgr order by srno"));
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "Damount").toDouble(), 0);
  EXPECT_EQ(rs.at(0, "Camount").toDouble(), 150.5);
  EXPECT_EQ(rs.at(0, "ochrg").toInt(), 1);
  EXPECT_EQ(rs.at(0, "openb").toInt(), 1);
  EXPECT_EQ(rs.at(0, "srno").toInt(), 2);
  EXPECT_EQ(rs.at(0, "vno").toInt(), 5);
  EXPECT_EQ(rs.at(0, "TrnDate").toString(), QStringLiteral("2024-03-15"));
  EXPECT_EQ(rs.at(0, "Particulars").toString(), QStringLiteral("D'Souza"));
  EXPECT_EQ(rs.at(0, "ChqNo").toString(), QStringLiteral("000123"));
  EXPECT_EQ(rs.at(0, "AtBt").toString(), QStringLiteral("A"));
  EXPECT_EQ(rs.at(0, "slcode").toString(), QStringLiteral("S1"));
  EXPECT_EQ(rs.at(1, "Damount").toDouble(), 150.5);
  EXPECT_EQ(rs.at(1, "Camount").toDouble(), 0);
  EXPECT_EQ(rs.at(1, "ochrg").toInt(), 0);
  EXPECT_EQ(rs.at(1, "Particulars").toString(), QString());
  // Absent texts are stored as empty texts, not nulls (reports compare them with '').
  EXPECT_EQ(count(QStringLiteral("ldgr"), QStringLiteral("Particulars = '' and ChqNo = '' and AtBt = '' "
                                                         "and slcode = '' and srno = 3")),
            1);
  EXPECT_FALSE(gErrFlag);
}

// Guards: line numbers are positions in the posting table; zero rows leave gaps instead of
// renumbering, also across statements of a long table.
TEST_F(VouchersTest, PostLdgrArrNumbersLinesByPosition) {
  const std::vector<LedgerRow> rows{{QStringLiteral("CSALES"), 100},
                                    {QStringLiteral("RNDOFF"), 0},
                                    {QStringLiteral("SAL001"), -90},
                                    {QStringLiteral("PACKCH"), -10, true, QStringLiteral("B")}};
  EXPECT_TRUE(PostLdgrArr(rows, kDay, 9, QStringLiteral("Bill 1")));
  const Recordset rs = gDb->openrset(QStringLiteral("select srno, Accid, ochrg, AtBt, Particulars, openb, "
                                                    "Damount - Camount as amt from ldgr order by srno"));
  ASSERT_EQ(rs.recordCount(), 3);
  EXPECT_EQ(rs.at(0, "srno").toInt(), 1);
  EXPECT_EQ(rs.at(1, "srno").toInt(), 3);
  EXPECT_EQ(rs.at(2, "srno").toInt(), 4);
  EXPECT_EQ(rs.at(1, "amt").toDouble(), -90);
  EXPECT_EQ(rs.at(2, "ochrg").toInt(), 1);
  EXPECT_EQ(rs.at(2, "AtBt").toString(), QStringLiteral("B"));
  EXPECT_EQ(rs.at(0, "Particulars").toString(), QStringLiteral("Bill 1"));
  EXPECT_EQ(rs.at(0, "openb").toInt(), 0);

  std::vector<LedgerRow> many;
  for (int i = 0; i < 1203; ++i) many.push_back({QStringLiteral("CASHAC"), i % 3 == 0 ? 0.0 : 1.0});
  EXPECT_TRUE(PostLdgrArr(many, kDay, 10));
  EXPECT_EQ(count(QStringLiteral("ldgr"), QStringLiteral("vno = 10")), 802);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select max(srno) from ldgr where vno = 10")).toInt(), 1203);
  EXPECT_EQ(count(QStringLiteral("ldgr"), QStringLiteral("vno = 10 and srno % 3 = 1")), 0);
}

// Guards: a line that cannot be written must raise gErrFlag so the save rolls back.
TEST_F(VouchersTest, PostLdgrFailureRaisesTheFlag) {
  messages().expect(QStringLiteral("Ledger lines need a valid voucher date."));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  gDb->BeginTrans();
  EXPECT_FALSE(PostLdgr(QStringLiteral("CASHAC"), 5, false, false, 1, QDate(), 1));
  EXPECT_TRUE(gErrFlag);
  EXPECT_FALSE(gDb->CommitTrans());
}

// Guards: the next document number keeps prefix and width and carries over correctly.
TEST(NextSeriesNumber, FollowsTheTrailingDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"INV0099", "INV0100"}, {"A9", "A10"},         {"999", "1000"},       {"ABC", "ABC1"},
      {"", "1"},              {"INV0099  ", "INV0100"}, {"0009", "0010"},    {"X-000", "X-001"},
      {"2024/0199", "2024/0200"}, {"B12C", "B12C1"}, {"12345678901234567899", "12345678901234567900"},
      {"R00000000000001", "R00000000000002"}, {"  ", "1"}};
  for (const auto& [given, next] : cases)
    EXPECT_EQ(NextSeriesNumber(QString::fromUtf8(given)), QString::fromUtf8(next)) << given;
}

// Guards: the series stores the following number only for a new document, and a number that
// would outgrow the series column is refused before anything is stored.
TEST_F(VouchersTest, IncSeriesStoresTheNextNumber) {
  const auto stored = [] {
    return gDb->scalar(QStringLiteral("select vchrno from series where sertype = 'SALE' and ser_id = 'S00001'"))
        .toString();
  };
  EXPECT_TRUE(IncSeries(QStringLiteral("INV0099"), QStringLiteral("S00001"), QStringLiteral("SALE")));
  EXPECT_EQ(stored(), QStringLiteral("INV0100"));
  gMode = QStringLiteral("M");
  EXPECT_TRUE(IncSeries(QStringLiteral("INV0500"), QStringLiteral("S00001"), QStringLiteral("SALE")));
  EXPECT_EQ(stored(), QStringLiteral("INV0100"));
  gMode = QStringLiteral("I");

  const QString sale = QStringLiteral("SALE"), serId = QStringLiteral("S00001");
  EXPECT_TRUE(SeriesNumberFits(QStringLiteral("INV9999998"), serId, sale));
  EXPECT_TRUE(messages().texts().isEmpty());
  messages().expect(QStringLiteral("The number after "));
  EXPECT_FALSE(SeriesNumberFits(QStringLiteral("INV9999999"), serId, sale));
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().last().contains(QStringLiteral("INV10000000")));
  // A long number of no series (a supplier's own bill number) is no concern of the series.
  EXPECT_TRUE(SeriesNumberFits(QStringLiteral("GST/2024-25/000123"), {}, QStringLiteral("PURC")));
  EXPECT_TRUE(IncSeries(QStringLiteral("GST/2024-25/000123"), {}, QStringLiteral("PURC")));
  EXPECT_EQ(messages().texts().size(), 1);

  messages().clear();
  messages().expect(QStringLiteral("The number after "));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  gDb->BeginTrans();
  EXPECT_FALSE(IncSeries(QStringLiteral("INV9999999"), QStringLiteral("S00001"), QStringLiteral("SALE")));
  EXPECT_TRUE(gErrFlag);
  EXPECT_FALSE(gDb->CommitTrans());
  EXPECT_EQ(stored(), QStringLiteral("INV0100"));
}

// Guards: a series only moves forward. A bill saved late under an earlier number (another
// workstation went on meanwhile) must not put the series back onto a number already used.
TEST_F(VouchersTest, SeriesOnlyMovesForward) {
  const struct {
    const char* stored;
    const char* saved;
    const char* after;
  } cases[] = {
      {"INV0008", "INV0008", "INV0009"},  // the proposed number: the next one
      {"INV0008", "INV0012", "INV0013"},  // a number typed ahead: the series follows it
      {"INV0010", "INV0008", "INV0010"},  // saved late: the series stays
      {"INV0009", "INV0008", "INV0009"},
      {"inv0010", "INV0004", "inv0010"},  // letter case is no other prefix
      {"INV99", "INV0100", "INV0101"},    // running numbers compare as numbers
      {"INV0100", "INV99", "INV0100"},
      {"A0005", "B0001", "B0002"},        // another prefix: the user gave the series a new form
      {"", "7", "8"},
      {"ABC", "ABC", "ABC1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    gDb->exsql(QStringLiteral("update series set vchrno = ? where ser_id = 'S00001'"), {QString::fromUtf8(c.stored)});
    gDb->BeginTrans();
    EXPECT_TRUE(IncSeries(QString::fromUtf8(c.saved), QStringLiteral("S00001"), QStringLiteral("SALE")));
    EXPECT_TRUE(gDb->CommitTrans());
    EXPECT_EQ(gDb->scalar(QStringLiteral("select vchrno from series where ser_id = 'S00001'")).toString(),
              QString::fromUtf8(c.after));
  }
}

// Guards: a typed number holding "%1" must appear in the message as typed and must not take
// the place of the width (which then showed as a literal "%3").
TEST_F(VouchersTest, TypedNumberIsNeverAMessageFormat) {
  messages().expect(QStringLiteral("The number after "));
  EXPECT_FALSE(SeriesNumberFits(QStringLiteral("%1%2/99999"), QStringLiteral("S00001"), QStringLiteral("SALE")));
  EXPECT_EQ(messages().last(),
            QStringLiteral("The number after \"%1%2/99999\" would be \"%1%2/100000\", longer than the 10 "
                           "characters a series number can hold. Please give the series a shorter number "
                           "before saving."));
}

// Guards: the numbers a document may not repeat are those of its kind (SALE and SALEWI share
// theirs), of every party or of its own party only, whatever the letter case.
TEST_F(VouchersTest, DocumentNumberTakenFollowsItsRule) {
  bill(QStringLiteral("SALEWI"), QStringLiteral("INV0007"), QStringLiteral("CUST01"), 10);
  bill(QStringLiteral("PURC"), QStringLiteral("P-1"), QStringLiteral("SUPP01"), -10);
  const struct {
    const char* number;
    NumberRule rule;
    bool taken;
  } cases[] = {
      {"INV0007", {QStringLiteral("SALE")}, true},
      {"inv0007", {QStringLiteral("SALE")}, true},
      {"INV0007", {QStringLiteral("CREDIT")}, false},
      {"INV0008", {QStringLiteral("SALE")}, false},
      {"P-1", {QStringLiteral("PURC"), QStringLiteral("SUPP01")}, true},
      {"P-1", {QStringLiteral("PURC"), QStringLiteral("SUPP02")}, false},
      {"P-1", {QStringLiteral("PURC")}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DocumentNumberTaken(QString::fromUtf8(c.number), c.rule), c.taken)
        << c.number << " " << c.rule.vtype.toStdString() << " " << c.rule.party.toStdString();
}

// Guards: a voucher whose ledger lines do not balance to the paisa is refused with its figures
// and nothing of the save is stored; a residue below a paisa is no imbalance. The refusal
// names what is wrong instead of asking to save again.
TEST_F(VouchersTest, UnbalancedPostingIsRefusedWhole) {
  const struct {
    const char* name;
    std::vector<std::vector<LedgerRow>> vouchers;  // one posting table per voucher of the save
    QString refusal;                               // "" when the save commits
  } cases[] = {
      {"balanced", {{{QStringLiteral("CUST01"), 562.5}, {QStringLiteral("SAL001"), -500}, {QStringLiteral("VAT001"), -62.5}}}, {}},
      {"residue below a paisa",
       {{{QStringLiteral("CASHAC"), 0.1}, {QStringLiteral("CASHAC"), 0.2}, {QStringLiteral("RNDOFF"), -0.3}}}, {}},
      {"credit side short",
       {{{QStringLiteral("CUST01"), -562.5}, {QStringLiteral("SAL001"), 500}}},
       QStringLiteral("Voucher B%1-7 cannot be saved: its debits (500.00) and credits (562.50) do not balance. "
                      "Nothing was saved.")},
      {"one paisa out", {{{QStringLiteral("CASHAC"), 100}, {QStringLiteral("RNDOFF"), -99.99}}},
       QStringLiteral("Voucher B%1-7 cannot be saved: its debits (100.00) and credits (99.99) do not balance. "
                      "Nothing was saved.")},
      {"second voucher of the save",
       {{{QStringLiteral("CASHAC"), 10}, {QStringLiteral("RNDOFF"), -10}}, {{QStringLiteral("CASHAC"), 10}}},
       QStringLiteral("Voucher B%1-7 cannot be saved: its debits (10.00) and credits (0.00) do not balance. "
                      "Nothing was saved.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gDb->exsql(QStringLiteral("delete from masvoucher"));
    gDb->exsql(QStringLiteral("delete from ldgr"));
    messages().clear();
    if (!c.refusal.isEmpty()) messages().expect(c.refusal);
    SaveTransaction save(*gDb);
    for (const auto& rows : c.vouchers)
      PostLdgrArr(rows, kDay, AddVoucher(QStringLiteral("JOUR"), QStringLiteral("B%1-7"), kDay, {}, 1));
    EXPECT_EQ(save.commit(), c.refusal.isEmpty());
    EXPECT_EQ(messages().texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
    EXPECT_EQ(count(QStringLiteral("masvoucher")), c.refusal.isEmpty() ? 1 : 0);
    if (!c.refusal.isEmpty()) EXPECT_EQ(count(QStringLiteral("ldgr")), 0);
  }
}

// Guards: the proposal must follow the number of series of the type and the mode.
TEST_F(VouchersTest, SetSeriesProposesTheNextNumber) {
  SeriesProposal p = SetSeries(QStringLiteral("SALE"));
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(p.serId, QStringLiteral("S00001"));
  EXPECT_EQ(p.number, QStringLiteral("INV0001"));
  EXPECT_FALSE(p.clear);

  EXPECT_EQ(SetSeries(QStringLiteral("NONE")).count, 0);
  EXPECT_FALSE(SetSeries(QStringLiteral("NONE")).clear);
  gMode = QStringLiteral("M");
  EXPECT_EQ(SetSeries(QStringLiteral("SALE")).count, 0);
  gMode = QStringLiteral("I");

  gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype, tax_rtl) "
                            "values ('Retail', 'R0001', 'S00002', 'SALE', 2)"));
  p = SetSeries(QStringLiteral("sale"));
  EXPECT_EQ(p.count, 2);
  EXPECT_TRUE(p.serId.isEmpty());
  EXPECT_EQ(SeriesRs(QStringLiteral("SALE")).recordCount(), 2);

  // The pharmacy trade keeps tax-invoice and retail series apart, and empties the number when
  // a kind has none.
  gPharma = true;
  p = SetSeries(QStringLiteral("SALE"), 2);
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(p.number, QStringLiteral("R0001"));
  EXPECT_TRUE(SetSeries(QStringLiteral("NONE"), 1).clear);
}

// Guards: a screen's scratch rows are its own: starting afresh deletes only this instance's
// rows on this workstation, and every start gets a new transaction number.
TEST_F(VouchersTest, TempRowsKeepEachScreensRowsApart) {
  const auto add = [](long long trnno, const QString& ws, int srno, double total) {
    gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, total) values (?, ?, ?, ?)"),
               {trnno, ws, srno, total});
  };
  long long trnno = 0;
  TempRows(trnno, {});
  const long long first = trnno;
  add(first, QStringLiteral("TESTPC"), 2, 10.25);
  add(first, QStringLiteral("TESTPC"), 1, 5);
  add(first, QStringLiteral("OTHERPC"), 1, 100);
  add(first + 1, QStringLiteral("TESTPC"), 1, 1000);
  EXPECT_EQ(TempTotal(first), 15.25);
  EXPECT_EQ(TempTotal(99), 0);

  Recordset rs = OpenTempRows(first, QStringLiteral("tempprod"), QStringLiteral("srno, total"));
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "srno").toInt(), 1);
  ASSERT_TRUE(rs.editable());
  rs.setValue(QStringLiteral("total"), 7.0);
  EXPECT_TRUE(gDb->UpdateRs(rs));
  EXPECT_EQ(TempTotal(first), 17.25);
  EXPECT_TRUE(OpenTempRows(first, QStringLiteral("tempprod")).editable());
  EXPECT_FALSE(OpenTempRows(first, QStringLiteral("tempprod; drop table ldgr")).isOpen());

  TempRows(trnno, {QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  EXPECT_NE(trnno, first);
  EXPECT_EQ(count(QStringLiteral("tempprod"), QStringLiteral("trnno = ? and partname = 'TESTPC'"), {first}), 0);
  EXPECT_EQ(count(QStringLiteral("tempprod")), 2);
  long long again = trnno;
  TempRows(again, {});
  EXPECT_NE(again, trnno);
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: new keys fill the column's width, follow the highest number (not the gaps) and
// compare numbers as numbers.
TEST_F(VouchersTest, NextIdAndNextCodeMakeKeys) {
  EXPECT_EQ(ColumnWidth(QStringLiteral("accmst"), QStringLiteral("accid")), 6);
  EXPECT_EQ(ColumnWidth(QStringLiteral("city"), QStringLiteral("AREAID")), 5);
  EXPECT_EQ(ColumnWidth(QStringLiteral("series"), QStringLiteral("vchrno")), 10);
  EXPECT_EQ(ColumnWidth(QStringLiteral("ldgr"), QStringLiteral("Damount")), 0);

  EXPECT_EQ(NextId(QStringLiteral("accid"), QStringLiteral("accmst")), QStringLiteral("#00001"));
  EXPECT_EQ(NextId(QStringLiteral("prodid"), QStringLiteral("Products")), QStringLiteral("#00001"));
  for (const char* key : {"#00001", "#00002", "#00009"})
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName) values (?, 'x')"), {QString::fromUtf8(key)});
  EXPECT_EQ(NextId(QStringLiteral("accid"), QStringLiteral("accmst")), QStringLiteral("#00010"));

  EXPECT_EQ(NextCode(QStringLiteral("c"), QStringLiteral("areaid"), QStringLiteral("city")), QStringLiteral("C0001"));
  for (const char* key : {"C0009", "c0010", "D0400"})
    gDb->exsql(QStringLiteral("insert into city (areaid, areaname) values (?, 'x')"), {QString::fromUtf8(key)});
  EXPECT_EQ(NextCode(QStringLiteral("Chennai"), QStringLiteral("areaid"), QStringLiteral("city")),
            QStringLiteral("C0011"));
  EXPECT_EQ(NextCode(QStringLiteral("d"), QStringLiteral("areaid"), QStringLiteral("city")), QStringLiteral("D0401"));
  EXPECT_EQ(NextCode(QStringLiteral("S"), QStringLiteral("ser_id"), QStringLiteral("series")), QStringLiteral("S00002"));
  EXPECT_EQ(NextCode(QStringLiteral("Q"), QStringLiteral("prodname"), QStringLiteral("temprpt"), 6), QStringLiteral("Q00001"));
  EXPECT_TRUE(NextCode(QStringLiteral("A"), QStringLiteral("accid"), QStringLiteral("accmst x")).isEmpty());
}

// Guards: a key that would no longer fit its column is refused with a message, never made
// wider ("#99999" has no successor in six characters), and a new account then stores nothing.
TEST_F(VouchersTest, KeysPastTheirWidthAreRefused) {
  gDb->exsql("insert into accmst (accid, AcName) values ('#99999', 'x')");
  gDb->exsql("insert into city (areaid, areaname) values ('C9999', 'x')");
  messages().clear();
  const QString refusal = QStringLiteral("The next code would be ");
  messages().expect(refusal);
  EXPECT_TRUE(NextId(QStringLiteral("accid"), QStringLiteral("accmst")).isEmpty());
  EXPECT_TRUE(messages().last().contains(QStringLiteral("\"#100000\", longer than the 6 characters")))
      << messages().last().toStdString();
  messages().expect(refusal);
  EXPECT_TRUE(NextCode(QStringLiteral("c"), QStringLiteral("areaid"), QStringLiteral("city")).isEmpty());
  EXPECT_TRUE(messages().last().contains(QStringLiteral("\"C10000\", longer than the 5 characters")));
  const long long accounts = gDb->scalar(QStringLiteral("select count(*) from accmst")).toLongLong();
  messages().expect(refusal);
  EXPECT_FALSE(SaveAccountRow({}, {{QStringLiteral("AcName"), QStringLiteral("New Party")}}, std::nullopt));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from accmst")).toLongLong(), accounts);
}

// Guards: a bill's open amount is its amount less everything settled against it, plus what
// the voucher being modified settled itself; the rows of deleted settling vouchers count in
// SettledAmount but not in AdjAmt.
TEST_F(VouchersTest, BillsShowTheirOpenAmounts) {
  const QString party = QStringLiteral("CSALES");
  const long long inv = bill(QStringLiteral("SALE"), QStringLiteral("INV0002"), party, 1000, QDate(2024, 3, 2));
  const long long wi = bill(QStringLiteral("SALEWI"), QStringLiteral("W1"), party, 250, QDate(2024, 3, 1));
  const long long op = bill(QStringLiteral("OP.BILL"), QStringLiteral("OB1"), party, 400, QDate(2024, 1, 1));
  bill(QStringLiteral("PURC"), QStringLiteral("P1"), party, -70);
  bill(QStringLiteral("SALE"), QStringLiteral("X1"), QStringLiteral("CPURC"), 90);
  const long long receipt = bill(QStringLiteral("RECEIPT"), {}, party, -300);
  const long long note = bill(QStringLiteral("CREDIT"), QStringLiteral("CN1"), party, -200);
  settle(receipt, inv, 300, party);
  settle(note, inv, 200, party);
  settle(receipt, op, 400, party);

  Recordset rs = BillsRs(QStringLiteral("SALE"), party);
  ASSERT_EQ(rs.recordCount(), 3);
  EXPECT_EQ(rs.at(0, "vno").toLongLong(), op);
  EXPECT_EQ(rs.at(1, "vno").toLongLong(), wi);
  EXPECT_EQ(rs.at(2, "vno").toLongLong(), inv);
  EXPECT_EQ(rs.at(2, "billno").toString(), QStringLiteral("INV0002"));
  EXPECT_EQ(rs.at(2, "bamt").toDouble(), 1000);
  EXPECT_EQ(rs.at(2, "aamtbal").toDouble(), 500);
  EXPECT_EQ(rs.at(2, "openamt").toDouble(), 500);
  EXPECT_EQ(rs.at(1, "openamt").toDouble(), 250);
  EXPECT_EQ(rs.at(0, "openamt").toDouble(), 0);

  rs = BillsRs(QStringLiteral("SALE"), party, receipt);
  EXPECT_EQ(rs.at(2, "ownamt").toDouble(), 300);
  EXPECT_EQ(rs.at(2, "openamt").toDouble(), 800);
  EXPECT_EQ(rs.at(0, "openamt").toDouble(), 400);

  EXPECT_EQ(BillsRs(QStringLiteral("SALE"), party, 0, BillTypes::Exact).recordCount(), 2);
  rs = BillsRs(QStringLiteral("PURC"), party);
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(1, "bamt").toDouble(), 70);

  EXPECT_EQ(SettledAmount(inv), 500);
  EXPECT_EQ(AdjAmt(inv), 500);
  gDb->exsql(QStringLiteral("delete from masvoucher where vno = ?"), {note});
  EXPECT_EQ(SettledAmount(inv), 500);
  EXPECT_EQ(AdjAmt(inv), 300);
  EXPECT_EQ(AdjAmt(wi), 0);
  EXPECT_EQ(SettledAmount(wi), 0);

  // A bill saved again under a new number takes its settlements along.
  const long long again = bill(QStringLiteral("SALE"), QStringLiteral("INV0002"), party, 1000);
  MoveSettlements(inv, again);
  EXPECT_EQ(SettledAmount(inv), 0);
  EXPECT_EQ(SettledAmount(again), 500);
  EXPECT_EQ(SettledAmount(op), 400);
}

// Guards: listing only open bills must drop exactly the settled ones (a residue of the
// arithmetic included), keep part-settled bills and bills a modified voucher settled itself,
// and give each row the same figures as the full list.
TEST_F(VouchersTest, OpenBillsAreTheBillsWithSomethingLeftToSettle) {
  const QString party = QStringLiteral("CSALES");
  struct Case {
    const char* billNo;
    const char* vtype;
    double amount;
    std::vector<double> byReceipt, byNote;  // settled by the receipt, by the note
    bool openForNewVoucher, openWhileModifyingReceipt;
  };
  const Case cases[] = {
      {"S1", "SALE", 1000, {}, {}, true, true},
      {"S2", "SALE", 1000, {400}, {}, true, true},
      {"S3", "SALE", 1000, {600}, {400}, false, true},        // the receipt being modified frees 600
      {"S4", "SALE", 1000, {}, {1000}, false, false},
      {"S5", "SALE", 0.3, {0.1}, {0.2}, false, true},         // 0.3 - 0.1 - 0.2 leaves a residue only
      {"S6", "SALE", 100, {99.99}, {}, true, true},           // one paisa open
      {"W1", "SALEWI", 250, {}, {}, true, true},
      {"O1", "OP.BILL", 400, {400}, {}, false, true},
      {"R1", "SALE", -500, {}, {}, true, true},               // a bill that credits the party
      {"P1", "PURC", 70, {}, {}, false, false},               // another kind of bill
  };
  const long long receipt = bill(QStringLiteral("RECEIPT"), {}, party, -1);
  const long long note = bill(QStringLiteral("CREDIT"), QStringLiteral("CN1"), party, -1);
  std::map<long long, const Case*> byVno;
  for (const Case& c : cases) {
    const long long vno = bill(QString::fromUtf8(c.vtype), QString::fromUtf8(c.billNo), party, c.amount);
    byVno[vno] = &c;
    for (double a : c.byReceipt) settle(receipt, vno, a, party);
    for (double a : c.byNote) settle(note, vno, a, party);
  }

  for (long long own : {0LL, receipt}) {
    SCOPED_TRACE(own == 0 ? "new voucher" : "modifying the receipt");
    const Recordset all = BillsRs(QStringLiteral("SALE"), party, own);
    const Recordset open = BillsRs(QStringLiteral("SALE"), party, own, BillTypes::Prefix, BillRows::Open);
    QStringList expected, listed;
    for (const auto& [vno, c] : byVno)
      if (own == 0 ? c->openForNewVoucher : c->openWhileModifyingReceipt) expected << QString::fromUtf8(c->billNo);
    for (int r = 0; r < open.recordCount(); ++r) {
      listed << open.at(r, "billno").toString();
      // The same figures as in the full list, whose order it keeps.
      ASSERT_TRUE(all.filtered([&](const Recordset& rs, int row) { return rs.at(row, "vno") == open.at(r, "vno"); })
                      .find({{QStringLiteral("openamt"), open.at(r, "openamt")},
                             {QStringLiteral("aamtbal"), open.at(r, "aamtbal")},
                             {QStringLiteral("ownamt"), open.at(r, "ownamt")},
                             {QStringLiteral("bamt"), open.at(r, "bamt")}}));
    }
    expected.sort();
    QStringList sorted = listed;
    sorted.sort();
    EXPECT_EQ(sorted, expected);
    QStringList inFullOrder;
    for (int r = 0; r < all.recordCount(); ++r)
      if (listed.contains(all.at(r, "billno").toString())) inFullOrder << all.at(r, "billno").toString();
    EXPECT_EQ(listed, inFullOrder);
  }
}

// Guards: the opening lines of an account are found by their voucher type.
TEST_F(VouchersTest, OpenBalRsReadsTheOpeningLines) {
  gBrid = QStringLiteral(" ");
  const long long vno = AddVoucher(QStringLiteral("OPENING"), QStringLiteral("OP/BANK01"), QDate(2000, 1, 1),
                                   QStringLiteral("BANK01"), 1);
  PostLdgr(QStringLiteral("BANK01"), 500, false, true, 1, QDate(2000, 1, 1), vno);
  PostLdgr(QStringLiteral("OPB001"), -500, false, true, 2, QDate(2000, 1, 1), vno);
  bill(QStringLiteral("JOUR"), {}, QStringLiteral("BANK01"), 20);
  const Recordset rs = OpenBalRs(QStringLiteral("bank01"));
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.number("VNO"), vno);
  EXPECT_EQ(rs.number("damount"), 500);
  EXPECT_EQ(rs.number("camount"), 0);
}

// Guards: a voucher opened for change on one workstation was deleted, modified or settled
// against on another before this one's save took the lock, and the save went on from what it
// had read: a second copy, or a deletion of what another workstation had just stored. The
// test runs inside the save, after the other workstation's save committed while this one
// waited; it refuses with a message and writes nothing, and lets through what a modification
// carries over itself (the bank's clearance marks).
TEST_F(VouchersTest, ChangedOrDeletedOpenedVoucherRefusesTheSave) {
  const struct {
    const char* name;
    bool noted;
    const char* otherWrites;  // what the other workstation's save does to voucher ?1 ("" nothing)
    VoucherChange change;
    std::optional<bool> goneMessage;  // the refusal: gone or changed; nothing when allowed
    ChangedBy changedBy = ChangedBy::Edit;  // what the refusal of a voucher still there names
  } cases[] = {
      {"deleted meanwhile", true, "delete from masvoucher where vno = ?1", VoucherChange::Save, true},
      {"deleted meanwhile, then deleted here", true, "delete from masvoucher where vno = ?1", VoucherChange::Delete,
       true},
      {"adjusted against meanwhile", true,
       "insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?1, 0, 2, 50, 'CUST01')", VoucherChange::Save,
       false, ChangedBy::BillsAdjustment},
      {"a line changed meanwhile", true, "update ldgr set Camount = 90 where vno = ?1 and Accid = 'CUST01'",
       VoucherChange::Delete, false},
      {"cleared by the bank meanwhile", true, "update ldgr set clrdt = '2024-03-20', chqclr = -1 where vno = ?1",
       VoucherChange::Save, std::nullopt},
      {"opened and left alone", true, "", VoucherChange::Save, std::nullopt},
      {"not opened through the list, there", false, "update ldgr set Particulars = 'x' where vno = ?1",
       VoucherChange::Save, std::nullopt},
      {"not opened through the list, gone", false, "delete from masvoucher where vno = ?1", VoucherChange::Delete,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().reset();
    const long long vno = AddVoucher(QStringLiteral("JOUR"), {}, kDay, {}, 1);
    PostLdgr(QStringLiteral("CASHAC"), 100, false, false, 1, kDay, vno);
    PostLdgr(QStringLiteral("CUST01"), -100, false, false, 2, kDay, vno);
    if (c.noted) NoteOpenedVoucher(vno);
    OtherWorkstation other(companyPath);
    ASSERT_TRUE(other.isOpen());
    if (*c.otherWrites) other.holdSave([&] { gDb->exsql(QString::fromLatin1(c.otherWrites), {vno}); });
    const QString refusal = !c.goneMessage ? QString()
                            : *c.goneMessage ? ChangedVoucherMessage(true, c.change)
                                             : ChangedVoucherMessage(c.changedBy, c.change);
    if (c.goneMessage) messages().expect(refusal);

    SaveTransaction save(*gDb);
    const bool refused = RefuseChangedVoucher(vno, c.change);
    if (!refused) gDb->Exdel(vno);
    const bool committed = save.commit();

    EXPECT_EQ(*c.otherWrites != 0, other.committed());
    EXPECT_EQ(refused, c.goneMessage.has_value());
    EXPECT_EQ(committed, !refused);
    if (c.goneMessage) {
      EXPECT_EQ(messages().last(), refusal);
      EXPECT_FALSE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
      // What the other workstation left stays as it left it.
      EXPECT_EQ(count(QStringLiteral("masvoucher"), QStringLiteral("vno = ?"), {vno}), *c.goneMessage ? 0 : 1);
      EXPECT_EQ(count(QStringLiteral("ldgr"), QStringLiteral("vno = ?"), {vno}), 2);
    } else {
      EXPECT_EQ(count(QStringLiteral("ldgr"), QStringLiteral("vno = ?"), {vno}), 0);
    }
  }
  EXPECT_TRUE(ChangedVoucherMessage(true, VoucherChange::Delete).endsWith(QStringLiteral("Nothing was deleted.")));
  EXPECT_TRUE(ChangedVoucherMessage(false, VoucherChange::Save).contains(QStringLiteral("Nothing was saved")));
}
