// The stock slips without their screens: what each kind stores, the checks of a line and of a
// slip, duplicate numbers per kind, the series, modification, line numbers, the optical trade's
// and HOLBRIN's extras, a failed save and the deletion, on a real company file.
#include <gtest/gtest.h>
#include <vector>

#include "../masters/screentest.h"
#include "slipfixture.h"
#include "testenv.h"
#include "vouchers/core/slipentry.h"

using namespace slipfixture;

namespace {

class SlipEntryTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = "I";
    Product("P001", "Steel Rod", 120, 100);
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("SUPP01", "Mehta Works", "BL023");
  }
  // The slip numbers of the party's stored slips of a kind, as the answering list shows them.
  static QStringList Listed(const QString& vtype, const QString& party) { return Entry(vtype).ListJobSlips(party); }
  static QString Text(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toString(); }
};

// Each kind must store its own type, direction and party and draw on its own series, and its
// lines must carry the slip they answer: a wrong letter turns a receipt into an issue in
// every stock report.
TEST_F(SlipEntryTest, EachKindStoresItsTypeDirectionSeriesAndAnsweredSlip) {
  struct Case {
    const char* vtype;
    const char* issRec;
    const char* seriesType;
    const char* answers;  // the kind whose slip the line names, "" none
    bool partyRequired;
    bool jobRequired;
  };
  const Case cases[] = {
      {"ISSUE", "I", "FI", "RECEIVE", false, false},   {"RECEIVE", "R", "FR", "ISSUE", false, false},
      {"RRECEIVE", "R", "FR", "", true, false},        {"RISSUE", "I", "FI", "RRECEIVE", true, true},
      {"IISSUE", "I", "FI", "", true, false},          {"IRECEIVE", "R", "FR", "IISSUE", true, true},
  };
  Series("FI1", "IS/0001", "FI");
  Series("FR1", "RC/0001", "FR");
  // One slip of every kind the others answer, of the party.
  for (const char* answered : {"RECEIVE", "ISSUE", "RRECEIVE", "IISSUE"}) {
    SlipEntry e = Entry(answered);
    e.mode = "M";  // stored aside from the series
    ASSERT_NE(Save(e, Header(QStringLiteral("A-") + answered, "CUST01"), {Item("P002", 1, 60)}), 0);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vtype);
    const SlipKind kind = *SlipKindOf(c.vtype);
    EXPECT_EQ(kind.issRec, c.issRec);
    EXPECT_EQ(kind.seriesType, c.seriesType);
    EXPECT_EQ(kind.answers, c.answers);
    EXPECT_EQ(kind.partyRequired, c.partyRequired);
    EXPECT_EQ(kind.jobRequired, c.jobRequired);

    SlipEntry e = Entry(c.vtype);
    const SeriesProposal series = e.ProposeSeries();
    ASSERT_EQ(series.count, 1);
    e.seriesId = series.serId;
    const QString answered = QString(c.answers).isEmpty() ? QString() : QStringLiteral("A-") + c.answers;
    const long long vno = Save(e, Header(series.number, "CUST01"), {Item("P001", 5, 100, answered, "cut to size")});
    ASSERT_NE(vno, 0);
    EXPECT_EQ(Text("select Vtype || '|' || BillNo || '|' || Accid || '|' || TrnDate || '|' || DueDate "
                   "from masvoucher where vno = ?", {vno}),
              QString(c.vtype) + "|" + series.number + "|CUST01|2024-03-15|2024-03-15");
    EXPECT_EQ(Text("select srno || '|' || IssRec || '|' || prodid || '|' || qty || '|' || rate || '|' || "
                   "ifnull(JobNO, '') || '|' || ProdDesc || '|' || trndate from invstk where vno = ?", {vno}),
              QString("1|") + c.issRec + "|P001|5.0|100.0|" + answered + "|cut to size|2024-03-15");
    EXPECT_EQ(Count("select count(*) from ldgr where vno = ?", {vno}), 0) << "a slip posts no ledger line";
  }
  EXPECT_EQ(SeriesNext("FI1"), "IS/0004") << "issues, job completions and job issues share series FI";
  EXPECT_EQ(SeriesNext("FR1"), "RC/0004");
}

// "Duplicate Slip No Entered" holds within a kind only: an issue and a receipt (or a material
// issue and a job issue) may share a number, and a receipt voucher "RECEIPT" shares nothing
// with a stock receipt "RECEIVE".
TEST_F(SlipEntryTest, DuplicateSlipNumbersAreRefusedPerKind) {
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('RECEIPT', '12', '2024-03-01', 'X')");
  SlipEntry received = Entry("RRECEIVE");
  ASSERT_NE(Save(received, Header("JR-1", "CUST01"), {Item("P002", 3, 60)}), 0);
  struct Case {
    const char* vtype;
    const char* number;
    bool accepted;
  };
  const Case cases[] = {
      {"ISSUE", "12", true},   {"RECEIVE", "12", true},  {"ISSUE", "12", false}, {"RECEIVE", "12", false},
      {"IISSUE", "7", true},   {"ISSUE", "7", true},     {"IISSUE", "7", false}, {"RISSUE", "7", true},
      {"ISSUE", "is-7", true}, {"ISSUE", "IS-7", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vtype) + " " + c.number);
    messages().clear();
    SlipEntry e = Entry(c.vtype);
    const bool job = SlipKindOf(c.vtype)->jobRequired;
    const QString answered = job ? Listed(c.vtype, "CUST01").value(0) : QString();
    if (job) ASSERT_FALSE(answered.isEmpty());
    e.WriteLine(Item("P001", 1, 100, answered), 0);
    const auto refusal = e.ValidateSlip(Header(c.number, "CUST01"));
    EXPECT_EQ(!refusal.has_value(), c.accepted);
    if (refusal) {
      EXPECT_EQ(refusal->message, "Duplicate Slip No Entered");
      EXPECT_EQ(refusal->focus, SlipField::SlipNo);
      continue;
    }
    EXPECT_NE(e.SaveStockMovement(Header(c.number, "CUST01")), 0);
  }
}

// Another workstation may store the number between the check and the save: the save must
// test it again under its lock, refuse with the kind's message and store nothing, keeping the
// lines for another try.
TEST_F(SlipEntryTest, NumberTakenMeanwhileIsRefusedInsideTheSave) {
  Series("FI1", "IS/0050", "FI");
  SlipEntry e = Entry("ISSUE");
  e.seriesId = "FI1";
  e.WriteLine(Item("P001", 2, 100), 0);
  ASSERT_FALSE(e.ValidateSlip(Header("IS/0050")));
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('ISSUE', 'IS/0050', '2024-03-15', 'PC2')");
  messages().clear();
  messages().expect(QStringLiteral("Duplicate Slip No Entered"));
  EXPECT_EQ(e.SaveStockMovement(Header("IS/0050")), 0);
  EXPECT_EQ(messages().texts(), QStringList({"Duplicate Slip No Entered"}));
  EXPECT_EQ(Count("select count(*) from masvoucher where BillNo = 'IS/0050'"), 1);
  EXPECT_EQ(Count("select count(*) from invstk"), 0);
  EXPECT_EQ(SeriesNext("FI1"), "IS/0050");
  EXPECT_EQ(e.Lines().size(), 1u) << "the lines stay for another try";
}

// The series moves on with each new slip of its direction, whichever screen saved it; a job
// issue after a material issue proposes the number after the issue's.
TEST_F(SlipEntryTest, SeriesIsSharedByTheKindsOfOneDirection) {
  Series("FI1", "IS/0099", "FI");
  gDb->exsql("delete from series where sertype = 'FR'");
  SlipEntry issue = Entry("ISSUE");
  const SeriesProposal first = issue.ProposeSeries();
  ASSERT_EQ(first.count, 1);
  EXPECT_EQ(first.number, "IS/0099");
  issue.seriesId = first.serId;
  ASSERT_NE(Save(issue, Header(first.number), {Item("P001", 1, 100)}), 0);
  EXPECT_EQ(SeriesNext("FI1"), "IS/0100");
  EXPECT_EQ(Entry("IISSUE").ProposeSeries().number, "IS/0100");
  EXPECT_EQ(Entry("RECEIVE").ProposeSeries().count, 0) << "receipts draw on FR, which has none";
  // Outside new mode nothing is proposed, whatever mode another screen left.
  gMode = "I";
  SlipEntry modifying = Entry("ISSUE");
  modifying.mode = "M";
  EXPECT_EQ(modifying.ProposeSeries().count, 0);
  EXPECT_EQ(gMode, "I");
}

// A modified slip is stored again under a new voucher number with the same slip number and
// its lines, and its series does not move; renumbering it onto another slip is refused.
TEST_F(SlipEntryTest, ModifyKeepsTheNumberTakesANewVoucherAndLeavesTheSeries) {
  Series("FR1", "RC/0010", "FR");
  SlipEntry e = Entry("RECEIVE");
  e.seriesId = "FR1";
  const long long first = Save(e, Header("RC/0010", "SUPP01"), {Item("P001", 4, 100), Item("P002", 6, 60)});
  ASSERT_NE(first, 0);
  SlipEntry other = Entry("RECEIVE");
  other.seriesId = "FR1";
  ASSERT_NE(Save(other, Header("RC/0011"), {Item("P002", 1, 60)}), 0);
  ASSERT_EQ(SeriesNext("FR1"), "RC/0012");

  gMode = "M";
  SlipEntry m = Entry("RECEIVE");
  m.mode = "M";
  const auto h = m.LoadSlip(first);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->slipNo, "RC/0010");
  EXPECT_EQ(h->partyName, "Mehta Works");
  EXPECT_EQ(h->address, "Plot 4 MIDC Pune");
  ASSERT_EQ(m.Lines().size(), 2u);
  EXPECT_EQ(m.Lines()[1].product, "Copper Wire");
  SlipHeader changed = *h;
  changed.slipNo = "RC/0011";
  const auto refusal = m.ValidateSlip(changed);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "Duplicate Slip No Entered");

  SlipLine edited = m.Lines()[0];
  edited.qty = 9;
  m.WriteLine(edited, edited.rowid);
  ASSERT_FALSE(m.ValidateSlip(*h)) << "a slip keeping its number is not tested against itself";
  const long long second = m.SaveStockMovement(*h);
  ASSERT_NE(second, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {first}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {first}), 0);
  EXPECT_EQ(Text("select BillNo || '|' || Accid from masvoucher where vno = ?", {second}), "RC/0010|SUPP01");
  EXPECT_EQ(Text("select group_concat(srno || ':' || qty, ',') from invstk where vno = ?", {second}), "1:9.0,2:6.0");
  EXPECT_EQ(SeriesNext("FR1"), "RC/0012");
}

// Lines count from 1 within the slip; an edited line keeps its number and a removed one leaves
// its gap, so the stored numbers match what the user saw.
TEST_F(SlipEntryTest, LineNumbersKeepTheirGapsAfterARemoval) {
  // Another screen of the workstation holds lines of its own.
  gDb->exsql("insert into tempprod (trnno, partname, srno, prodid) values (999, 'TESTPC', 40, 'P002')");
  SlipEntry e = Entry("ISSUE");
  for (double qty : {1.0, 2.0, 3.0}) e.WriteLine(Item("P001", qty, 100), 0);
  std::vector<SlipLine> lines = e.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].srno, 1);
  EXPECT_EQ(lines[2].srno, 3);
  SlipLine edited = lines[0];
  edited.rate = 110;
  e.WriteLine(edited, edited.rowid);
  e.RemoveLine(lines[1].rowid);
  e.WriteLine(Item("P002", 4, 60), 0);
  const long long vno = e.SaveStockMovement(Header("S1"));
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select group_concat(srno || ':' || prodid || ':' || rate, ',') from "
                 "(select * from invstk where vno = ? order by srno)", {vno}),
            "1:P001:110.0,3:P001:100.0,4:P002:60.0");
}

// The checks of a line, in their order and with the field each sends the user to; a line of a
// returning job slip must name one of the party's slips it answers.
TEST_F(SlipEntryTest, LineChecks) {
  SlipEntry rrec = Entry("RRECEIVE");
  ASSERT_NE(Save(rrec, Header("JR-1", "CUST01"), {Item("P001", 10, 100)}), 0);
  SlipEntry other = Entry("RRECEIVE");
  ASSERT_NE(Save(other, Header("JR-2", "SUPP01"), {Item("P001", 10, 100)}), 0);
  struct Case {
    const char* name;
    const char* vtype;
    bool packOn;
    SlipLine line;
    const char* message;  // "" accepted
    SlipField focus;
  };
  SlipLine noProduct = Item("P001", 1, 1);
  noProduct.prodid.clear();
  SlipLine packed = Item("P001", 1, 100);
  packed.packid = "PK1";
  const Case cases[] = {
      {"no product", "ISSUE", false, noProduct, "Enter Product ", SlipField::Product},
      {"no packing", "ISSUE", true, Item("P001", 1, 100), "Select Packing ", SlipField::Packing},
      {"packed", "ISSUE", true, packed, "", SlipField::None},
      {"zero qty", "ISSUE", false, Item("P001", 0, 100), "Enter Qty/Rate !", SlipField::Rate},
      {"zero rate", "RECEIVE", false, Item("P001", 2, 0), "Enter Qty/Rate !", SlipField::Rate},
      {"negative", "ISSUE", false, Item("P001", -2, -5), "", SlipField::None},
      {"material job no typed", "ISSUE", false, Item("P001", 1, 100, "ANY-9"), "", SlipField::None},
      {"job without slip", "RISSUE", false, Item("P001", 1, 100), "Please specify Job#", SlipField::Rate},
      {"job of another party", "RISSUE", false, Item("P001", 1, 100, "JR-2"), "Please specify Job#",
       SlipField::Rate},
      {"job listed", "RISSUE", false, Item("P001", 1, 100, "jr-1"), "", SlipField::None},
      {"issue answers no slip", "IRECEIVE", false, Item("P001", 1, 100, "JR-1"), "Please specify Job#",
       SlipField::Rate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gPackOn = c.packOn;
    const auto refusal = Entry(c.vtype).CheckLine(c.line, "CUST01");
    if (QString(c.message).isEmpty()) {
      EXPECT_FALSE(refusal) << refusal->message.toStdString();
      continue;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_EQ(refusal->focus, c.focus);
  }
  gPackOn = false;
  EXPECT_EQ(Listed("RISSUE", "CUST01"), QStringList({"JR-1"}));
  EXPECT_EQ(Listed("RISSUE", ""), QStringList());
}

// The checks of a slip before its save: the party first on job slips (a material slip needs
// none), then the number, then at least one line.
TEST_F(SlipEntryTest, SlipChecks) {
  struct Case {
    const char* vtype;
    const char* party;
    const char* number;
    bool lines;
    const char* message;  // "" accepted
    SlipField focus;
  };
  const Case cases[] = {
      {"IISSUE", "", "", false, "Select Party First ", SlipField::Party},
      {"RRECEIVE", "", "J1", true, "Select Party First ", SlipField::Party},
      {"ISSUE", "", "", true, "Enter Slip No. ", SlipField::SlipNo},
      {"ISSUE", "", "  ", true, "Enter Slip No. ", SlipField::SlipNo},
      {"IISSUE", "CUST01", "J1", false, "Enter Product Detail ", SlipField::Product},
      {"ISSUE", "", "M1", true, "", SlipField::None},
      {"IISSUE", "CUST01", "J1", true, "", SlipField::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vtype) + " '" + c.party + "' '" + c.number + "'");
    SlipEntry e = Entry(c.vtype);
    if (c.lines) e.WriteLine(Item("P001", 1, 100), 0);
    const auto refusal = e.ValidateSlip(Header(c.number, c.party));
    if (QString(c.message).isEmpty()) {
      EXPECT_FALSE(refusal);
      continue;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_EQ(refusal->focus, c.focus);
  }
  // A slip without a party is stored with an empty party and lists nothing to answer.
  SlipEntry e = Entry("ISSUE");
  const long long vno = Save(e, Header("M1"), {Item("P001", 1, 100)});
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select '[' || Accid || ']' from masvoucher where vno = ?", {vno}), "[]");
  EXPECT_TRUE(Listed("RECEIVE", "").isEmpty());
}

// A line whose product was deleted from the master must still come back when the slip is
// opened again, or saving the modified slip would silently drop its stock.
TEST_F(SlipEntryTest, LineOfADeletedProductIsKeptOnModify) {
  SlipEntry e = Entry("ISSUE");
  const long long vno = Save(e, Header("D1"), {Item("P001", 3, 100), Item("P002", 4, 60)});
  ASSERT_NE(vno, 0);
  gDb->exsql("delete from Products where prodid = 'P002'");
  SlipEntry m = Entry("ISSUE");
  m.mode = "M";
  const auto h = m.LoadSlip(vno);
  ASSERT_TRUE(h);
  ASSERT_EQ(m.Lines().size(), 2u);
  EXPECT_EQ(m.Lines()[1].product, "P002") << "its key stands for its name";
  const long long again = m.SaveStockMovement(*h);
  ASSERT_NE(again, 0);
  EXPECT_EQ(Text("select group_concat(prodid || ':' || qty, ',') from invstk where vno = ?", {again}),
            "P001:3.0,P002:4.0");
}

// Guards: a line naming another party's stored slip was saved without a word (the pairing of
// goods out and back lost). Which slip a number names, and whose it is, decides: the exact kind
// the line answers, no party matching only a slip without one, an account gone named by its
// key, a number naming no stored slip or one an old file holds for the party too kept as typed.
// A slip saved again is judged on the links it makes: a line naming what it named before is
// kept, though the slip it named was deleted and its number keyed again for another party
// (the answer was refused whatever the user changed); a slip without a party that slips
// without a party answer keeps having none, and its answers follow it to a new number.
TEST_F(SlipEntryTest, AnsweringLineNamesOnlyItsPartysSlip) {
  const struct {
    const char* vtype;
    const char* number;
    const char* party;
  } stored[] = {{"RECEIVE", "R1", "CUST01"}, {"RECEIVE", "R0", ""},         {"RECEIVE", "R9", "GONE1"},
                {"RECEIVE", "D1", "CUST01"}, {"ISSUE", "I5", "CUST01"},     {"RRECEIVE", "J1", "SUPP01"},
                {"IISSUE", "J1", "CUST01"}};
  for (const auto& slip : stored) {
    SlipEntry e = Entry(slip.vtype);
    ASSERT_NE(Save(e, Header(slip.number, slip.party), {Item("P001", 10, 100)}), 0);
  }
  // An old file's second slip of one number, of another party.
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) "
             "values ('RECEIVE', 'D1', '2024-03-01', 'SUPP01', 'PC')");
  const struct {
    const char* name;
    const char* vtype;
    const char* party;
    std::vector<const char*> jobNos;
    const char* refusal;  // "" saved
  } cases[] = {
      {"no party names a party's slip", "ISSUE", "", {"R1"},
       "Slip R1 is a slip of Ravi Traders: a slip without a party cannot answer it. Nothing was saved."},
      {"a party names a slip without one", "ISSUE", "CUST01", {"R0"},
       "Slip R0 is a slip without a party: a slip of Ravi Traders cannot answer it. Nothing was saved."},
      {"the named slip's account is gone", "ISSUE", "CUST01", {"R9"},
       "Slip R9 is a slip of GONE1: a slip of Ravi Traders cannot answer it. Nothing was saved."},
      {"the second line names another party's slip", "ISSUE", "SUPP01", {"R77", "R1"},
       "Slip R1 is a slip of Ravi Traders: a slip of Mehta Works cannot answer it. Nothing was saved."},
      {"the party's slip of another kind does not count", "RISSUE", "CUST01", {"J1"},
       "Slip J1 is a slip of Mehta Works: a slip of Ravi Traders cannot answer it. Nothing was saved."},
      {"no party names a slip without one", "ISSUE", "", {"R0"}, ""},
      {"a number naming no stored slip", "ISSUE", "SUPP01", {"R77"}, ""},
      {"a slip of the own kind is not answered", "ISSUE", "SUPP01", {"I5"}, ""},
      {"the party's slip in other letters", "ISSUE", "CUST01", {"r1"}, ""},
      {"a number held twice, once for the party", "ISSUE", "SUPP01", {"D1"}, ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString written = Text("select (select count(*) from masvoucher) || '|' || (select count(*) from invstk)");
    SlipEntry e = Entry(c.vtype);
    QStringList named;
    for (const char* jobNo : c.jobNos) {
      e.WriteLine(Item("P002", 1, 60, jobNo), 0);
      named << jobNo;
    }
    const SlipHeader header = Header("T" + QString::number(++n), c.party);
    ASSERT_FALSE(e.ValidateSlip(header));
    if (*c.refusal) messages().expect(c.refusal);
    const long long vno = e.SaveStockMovement(header);
    messages().clear();
    if (*c.refusal) {
      EXPECT_EQ(vno, 0);
      EXPECT_EQ(Text("select (select count(*) from masvoucher) || '|' || (select count(*) from invstk)"), written)
          << "nothing was written";
      EXPECT_EQ(e.Lines().size(), c.jobNos.size()) << "the lines stay to be mended";
      continue;
    }
    ASSERT_NE(vno, 0);
    EXPECT_EQ(
        Text("select group_concat(JobNO, ',') from (select JobNO from invstk where vno = ? order by srno)", {vno}),
        named.join(','));
  }

  // Slips saved again: only the links the save makes are judged. K1 of Ravi Traders, answered
  // by A1, is deleted and its number keyed again for Mehta Works; MP3 and NI3, both without a
  // party, answer each other.
  const auto slip = [](const char* vtype, const QString& number, const QString& party, const char* jobNo = "") {
    SlipEntry e = Entry(vtype);
    return Save(e, Header(number, party), {Item("P001", 10, 100, jobNo)});
  };
  ASSERT_TRUE(slip("RECEIVE", "K1", "CUST01") && slip("ISSUE", "A1", "CUST01", "K1") &&
              slip("RECEIVE", "K2", "SUPP01") && slip("ISSUE", "A2", "CUST01", "R1") && slip("RECEIVE", "MP3", "") &&
              slip("ISSUE", "NI3", "", "MP3") && slip("RECEIVE", "MP4", ""));
  SlipEntry gone = Entry("RECEIVE");
  gone.mode = "D";
  ASSERT_TRUE(gone.LoadSlip(Count("select vno from masvoucher where Vtype = 'RECEIVE' and BillNo = 'K1'")));
  ASSERT_TRUE(gone.DeleteSlip());
  ASSERT_NE(slip("RECEIVE", "K1", "SUPP01"), 0);
  const struct {
    const char* name;
    const char* vtype;
    const char* number;
    const char* party;
    bool redated;
    const char* lineNamed;  // the first line made to name this; nullptr kept
    const char* lineAdded;  // a second line naming this; nullptr none
    const char* refusal;    // "" saved
  } again[] = {
      {"the pair without a party, the answered slip given a party", "RECEIVE", "MP3", "CUST01", false, nullptr,
       nullptr, "Slip NI3 without a party answers this slip: it cannot be given a party. Nothing was saved."},
      {"a slip without a party nobody answers, given a party", "RECEIVE", "MP4", "CUST01", false, nullptr, nullptr,
       ""},
      {"an answer whose slip's number changed hands, saved unchanged", "ISSUE", "A1", "CUST01", false, nullptr,
       nullptr, ""},
      {"the same answer with its date changed", "ISSUE", "A1", "CUST01", true, nullptr, nullptr, ""},
      {"the same answer with its line changed to another slip of the other party", "ISSUE", "A1", "CUST01", false,
       "K2", nullptr, "Slip K2 is a slip of Mehta Works: a slip of Ravi Traders cannot answer it. Nothing was saved."},
      {"the same answer with a line added naming the number that changed hands", "ISSUE", "A1", "CUST01", false,
       nullptr, "K1", "Slip K1 is a slip of Mehta Works: a slip of Ravi Traders cannot answer it. Nothing was saved."},
      {"a stored answer's line changed to another party's slip", "ISSUE", "A2", "CUST01", false, "K2", nullptr,
       "Slip K2 is a slip of Mehta Works: a slip of Ravi Traders cannot answer it. Nothing was saved."},
      {"a stored answer given another party, its line kept", "ISSUE", "A2", "SUPP01", false, nullptr, nullptr,
       "Slip R1 is a slip of Ravi Traders: a slip of Mehta Works cannot answer it. Nothing was saved."},
  };
  const auto books = [] {
    return Text("select (select group_concat(vno || ':' || BillNo || ':' || ifnull(Accid, '') || ':' || TrnDate) "
                "from masvoucher) || '/' || "
                "(select group_concat(vno || ':' || srno || ':' || ifnull(JobNO, '')) from invstk)");
  };
  const auto lineJobNos = [](long long vno) {
    return Text("select group_concat(srno || ':' || ifnull(JobNO, '')) from invstk where vno = ?", {vno});
  };
  for (const auto& c : again) {
    SCOPED_TRACE(c.name);
    const long long vno = Count("select vno from masvoucher where Vtype = ? and BillNo = ?", {c.vtype, c.number});
    const QString lines = lineJobNos(vno);
    const QString written = books();
    SlipEntry m = Entry(c.vtype);
    m.mode = "M";
    std::optional<SlipHeader> header = m.LoadSlip(vno);
    ASSERT_TRUE(header);
    header->party = c.party;
    if (c.redated) header->date = header->date.addDays(-3);
    if (c.lineNamed) {
      SlipLine line = m.Lines().front();
      line.jobNo = c.lineNamed;
      m.WriteLine(line, line.rowid);
    }
    if (c.lineAdded) m.WriteLine(Item("P002", 1, 60, c.lineAdded), 0);
    ASSERT_FALSE(m.ValidateSlip(*header));
    if (*c.refusal) messages().expect(c.refusal);
    const long long saved = m.SaveStockMovement(*header);
    messages().clear();
    if (*c.refusal) {
      EXPECT_EQ(saved, 0);
      EXPECT_EQ(books(), written) << "nothing was written";
      continue;
    }
    ASSERT_NE(saved, 0);
    EXPECT_EQ(Text("select Accid || '|' || TrnDate from masvoucher where vno = ?", {saved}),
              QString(c.party) + "|" + header->date.toString(Qt::ISODate));
    EXPECT_EQ(lineJobNos(saved), lines) << "the lines as they were";
  }

  SlipEntry renumbered = Entry("RECEIVE");
  renumbered.mode = "M";
  std::optional<SlipHeader> header =
      renumbered.LoadSlip(Count("select vno from masvoucher where Vtype = 'RECEIVE' and BillNo = 'MP3'"));
  ASSERT_TRUE(header);
  header->slipNo = "MP5";
  ASSERT_FALSE(renumbered.ValidateSlip(*header));
  ASSERT_NE(renumbered.SaveStockMovement(*header), 0);
  EXPECT_EQ(Text("select i.JobNO from invstk i join masvoucher m on m.vno = i.vno "
                 "where m.Vtype = 'ISSUE' and m.BillNo = 'NI3'"),
            "MP5")
      << "the answer without a party follows its slip";
}

// The proposed rate is the sale price going out and the cost coming in (or the packing's).
TEST_F(SlipEntryTest, RateProposalFollowsTheDirection) {
  EXPECT_EQ(Entry("ISSUE").ProposedRate("P001"), 120);
  EXPECT_EQ(Entry("RISSUE").ProposedRate("P001"), 120);
  EXPECT_EQ(Entry("RECEIVE").ProposedRate("P001"), 100);
  EXPECT_EQ(Entry("IRECEIVE").ProposedRate("P001"), 100);
  gPackOn = true;
  gDb->exsql("insert into ProdPack (prodid, packid, salePr, costPr) values ('P001', 'PK1', 1400, 1150)");
  EXPECT_EQ(Entry("ISSUE").ProposedRate("P001", "PK1"), 1400);
  EXPECT_EQ(Entry("RRECEIVE").ProposedRate("P001", "PK1"), 1150);
  gPackOn = false;
}

// A save that fails half-way must store nothing (not even the header or the series) and keep
// the lines; a deletion takes every row of the slip with it.
TEST_F(SlipEntryTest, FailedSaveStoresNothingAndDeletionRemovesEverything) {
  Series("FI1", "IS/0001", "FI");
  SlipEntry e = Entry("ISSUE");
  e.seriesId = "FI1";
  e.WriteLine(Item("P001", 1, 100), 0);
  messages().clear();
  BreakWrites("invstk");
  EXPECT_EQ(e.SaveStockMovement(Header("IS/0001")), 0);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'ISSUE'"), 0);
  EXPECT_EQ(SeriesNext("FI1"), "IS/0001");
  EXPECT_EQ(e.Lines().size(), 1u);
  gDb->exsql("drop trigger break_invstk_insert");
  const long long vno = e.SaveStockMovement(Header("IS/0001"));
  ASSERT_NE(vno, 0);

  SlipEntry d = Entry("ISSUE");
  d.mode = "D";
  ASSERT_TRUE(d.LoadSlip(vno));
  EXPECT_TRUE(d.DeleteSlip());
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {vno}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {vno}), 0);
  EXPECT_FALSE(d.LoadSlip(vno)) << "a slip no longer there loads nothing";
}

// The optical trade's box number, order number and lens pairs go with a material slip's
// lines, come back on reopening, and leave with the old voucher on modification; a job slip
// keeps none of them.
TEST_F(SlipEntryTest, OpticalExtrasTravelWithMaterialSlips) {
  gOptical = true;
  SlipEntry e = Entry("ISSUE");
  ASSERT_TRUE(e.extras().optical);
  EXPECT_FALSE(Entry("IISSUE").extras().optical);
  SlipLine line = Item("P001", 5, 100);
  line.boxNo = "BX-7";
  line.orderNo = 31;
  e.WriteLine(line, 0);
  gDb->exsql("insert into tempoptical (trnno, partname, prodid, sprid, cylid, qty) values "
             "(?, 'TESTPC', 'P001', 'S1', 'C1', 3), (?, 'TESTPC', 'P001', 'S2', 'C1', 2), "
             "(?, 'TESTPC', 'P001', 'S3', 'C1', 0)",
             {e.trnno, e.trnno, e.trnno});
  const long long vno = e.SaveStockMovement(Header("OP1"));
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select Boxno || '|' || VnoOpt from invstk where vno = ?", {vno}), "BX-7|31");
  EXPECT_EQ(Count("select count(*) from ProdOptical where Vno = ?", {vno}), 2) << "only pairs with a quantity";

  SlipEntry m = Entry("ISSUE");
  m.mode = "M";
  const auto h = m.LoadSlip(vno);
  ASSERT_TRUE(h);
  EXPECT_EQ(m.Lines()[0].boxNo, "BX-7");
  EXPECT_EQ(m.Lines()[0].orderNo, 31);
  EXPECT_EQ(Count("select sum(qty) from tempoptical where trnno = ? and partname = 'TESTPC'", {m.trnno}), 5);
  const long long again = m.SaveStockMovement(*h);
  ASSERT_NE(again, 0);
  EXPECT_EQ(Count("select count(*) from ProdOptical where Vno = ?", {vno}), 0);
  EXPECT_EQ(Count("select count(*) from ProdOptical where Vno = ?", {again}), 2);

  SlipEntry job = Entry("IISSUE");
  job.WriteLine(line, 0);
  const long long jobVno = job.SaveStockMovement(Header("J1", "CUST01"));
  ASSERT_NE(jobVno, 0);
  EXPECT_EQ(Text("select ifnull(Boxno, '') || '|' || VnoOpt from invstk where vno = ?", {jobVno}), "|0");
}

// Edition HOLBRIN's other information of a material slip's line is stored with it.
TEST_F(SlipEntryTest, HolbrinOtherInfoIsStored) {
  gEdition = "HOLBRIN";
  SlipEntry e = Entry("ISSUE");
  SlipLine line = Item("P001", 2, 100, {}, "D'Souza's order");
  line.otherInfo = "Deliver before noon";
  e.WriteLine(line, 0);
  const long long vno = e.SaveStockMovement(Header("H1", "CUST01"));
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select OtherInfo || '|' || ProdDesc from invstk where vno = ?", {vno}),
            "Deliver before noon|D'Souza's order") << "texts are stored as typed";
  gEdition = "STD";
}

}  // namespace
