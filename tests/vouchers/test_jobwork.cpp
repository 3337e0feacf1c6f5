// The job-work report: a party's job slips of one direction paired line by line with the
// returns that answer them, the period and the party kept to, and its print from the screen
// driven with the keyboard, on a real company file.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "otherworkstation.h"
#include "platform/environment.h"
#include "reporttest.h"
#include "slipfixture.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screenregistry.h"
#include "ui/voucherlist.h"
#include "vouchers/core/jobworkreport.h"
#include "vouchers/frmjobwork.h"
#include "vouchers/slipscreen.h"
#include "vouchers/slipscreens.h"

namespace {

struct JobLine {
  const char* prodid;
  double qty;
  const char* jobNo = "";
};

class JobWorkTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    slipfixture::Product("P1", "Grey Cloth", 0, 0, "Mtr");
    slipfixture::Product("P2", "Yarn", 0, 0, "Kg");
    slipfixture::Product("P3", "Thread", 0, 0, "Kg");
    slipfixture::Party("JP1", "Karan Dyeing");
    slipfixture::Party("JP2", "Sita Processors", "BL023");
  }
  void TearDown() override {
    setClock({});
    Screens().reset();
    ReportTest::TearDown();
  }
  // A stored job slip; returns its voucher number.
  static long long Slip(const QString& vtype, const QString& billNo, const QDate& date, const QString& party,
                        std::initializer_list<JobLine> lines) {
    const long long vno = Voucher(vtype, billNo, date, party);
    int srno = 0;
    for (const JobLine& l : lines)
      gDb->exsql("insert into invstk (vno, srno, prodid, qty, trndate, IssRec, JobNO) values (?, ?, ?, ?, ?, ?, ?)",
                 {vno, ++srno, l.prodid, l.qty, date, vtype.endsWith("ISSUE") ? "I" : "R", l.jobNo});
    return vno;
  }
  // This workstation's report rows, in the order written: the movement line (voucher:line,
  // product, quantity, slip, date) | its return (voucher:line, slip, date, product, quantity).
  static QStringList Rows() {
    const Recordset rs = gDb->openrset(
        "select vno, srno, acname, day1, billno, billdate, day8, day9, chno, trndate, areaname, day2 from temprc "
        "where partname = ? order by rowid",
        {gMachine});
    QStringList rows;
    const auto t = [&](int r, const char* c) { return rs.at(r, c).toString(); };
    for (int r = 0; r < rs.recordCount(); ++r) {
      QString row = QStringLiteral("%1:%2 %3 %4 %5 %6").arg(t(r, "vno"), t(r, "srno"), t(r, "acname"), t(r, "day1"),
                                                              t(r, "billno"), t(r, "billdate"));
      if (rs.at(r, "day8").toLongLong() != 0)
        row += QStringLiteral(" | %1:%2 %3 %4 %5 %6")
                   .arg(t(r, "day8"), t(r, "day9"), t(r, "chno"), t(r, "trndate"), t(r, "areaname"), t(r, "day2"));
      rows << row.simplified();
    }
    return rows;
  }
};

// A slip of three lines answered by one return slip of two: both returns must stand under the
// first line (one on its row, one on a row of its own) and the other lines show none; a
// return dated after the period, another party's return and the other direction stay out.
TEST_F(JobWorkTest, ReturnsStandUnderTheFirstLineOfTheirSlip) {
  const long long j1 = Slip("RRECEIVE", "J1", QDate(2024, 3, 1), "JP1", {{"P1", 100}, {"P2", 50}, {"P3", 20}});
  const long long r1 = Slip("RISSUE", "R1", QDate(2024, 3, 10), "JP1", {{"P1", 60, "J1"}, {"P2", 30, "J1"}});
  Slip("RISSUE", "R2", QDate(2024, 4, 2), "JP1", {{"P3", 20, "J1"}});   // after the period
  Slip("RISSUE", "R3", QDate(2024, 3, 12), "JP2", {{"P3", 5, "J1"}});   // another party's
  const long long given = Slip("IISSUE", "J1", QDate(2024, 3, 2), "JP1", {{"P2", 7}});
  const QString m = QString::number(j1), r = QString::number(r1);
  BuildJobWorkReport("JP1", "R", QDate(2024, 3, 1), QDate(2024, 3, 31));
  EXPECT_EQ(Rows(), QStringList({
                        m + ":1 Grey Cloth 100 J1 2024-03-01 | " + r + ":1 R1 2024-03-10 Grey Cloth 60",
                        m + ":1 0 J1 2024-03-01 | " + r + ":2 R1 2024-03-10 30",
                        m + ":2 Yarn 50 J1 2024-03-01",
                        m + ":3 Thread 20 J1 2024-03-01",
                    }));
  BuildJobWorkReport("JP1", "R", QDate(2024, 3, 1), QDate(2024, 3, 9));
  EXPECT_EQ(Rows().size(), 3) << "a return after the period end is left out";
  BuildJobWorkReport("JP1", "I", QDate(2024, 3, 1), QDate(2024, 3, 31));
  EXPECT_EQ(Rows(), QStringList({QString::number(given) + ":1 Yarn 7 J1 2024-03-02"}));
  BuildJobWorkReport("", "R", QDate(2024, 3, 1), QDate(2024, 3, 31));
  EXPECT_TRUE(Rows().isEmpty()) << "without a party the old rows go and none come";
}

// Return slips whose lines answer two slips must show under each the lines that answer it,
// each once: a return line may be left out only when that very voucher and line is shown,
// not when its voucher and its line number each turn up in other pairs.
TEST_F(JobWorkTest, ReturnSlipsAnsweringTwoSlipsShowEachLineOnce) {
  const long long j1 = Slip("IISSUE", "J1", QDate(2024, 3, 1), "JP2", {{"P1", 10}});
  const long long j2 = Slip("IISSUE", "J2", QDate(2024, 3, 2), "JP2", {{"P2", 20}});
  const long long a = Slip("IRECEIVE", "A", QDate(2024, 3, 5), "JP2", {{"P1", 4, "J1"}, {"P2", 8, "J2"}});
  const long long b = Slip("IRECEIVE", "B", QDate(2024, 3, 6), "JP2", {{"P2", 9, "J2"}, {"P1", 5, "J1"}});
  const auto n = [](long long v) { return QString::number(v); };
  BuildJobWorkReport("JP2", "I", QDate(2024, 3, 1), QDate(2024, 3, 31));
  EXPECT_EQ(Rows(), QStringList({
                        n(j1) + ":1 Grey Cloth 10 J1 2024-03-01 | " + n(a) + ":1 A 2024-03-05 Grey Cloth 4",
                        n(j1) + ":1 0 J1 2024-03-01 | " + n(b) + ":2 B 2024-03-06 5",
                        n(j2) + ":1 Yarn 20 J2 2024-03-02 | " + n(a) + ":2 A 2024-03-05 Yarn 8",
                        n(j2) + ":1 0 J2 2024-03-02 | " + n(b) + ":1 B 2024-03-06 9",
                    }));
}

// Guards: a job slip saved again under another number left its returns naming the old number:
// the report showed the slip without them, and a return taken back for change was refused
// ("Please specify Job#") until its line named the new number. The party's returns follow the
// slip in the same save; another party's return naming the old number stays as it was.
TEST_F(JobWorkTest, RenumberedSlipKeepsItsReturns) {
  const struct {
    const char* name;
    const char* jtype;
    const char* movement;
    const char* answer;
  } cases[] = {
      {"received for processing", "R", "RRECEIVE", "RISSUE"},
      {"issued for processing", "I", "IISSUE", "IRECEIVE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SlipEntry slip = slipfixture::Entry(c.movement);
    const long long j1 = slipfixture::Save(slip, slipfixture::Header("J1", "JP1", QDate(2024, 3, 1)),
                                           {slipfixture::Item("P1", 100, 5)});
    ASSERT_NE(j1, 0);
    SlipEntry answer = slipfixture::Entry(c.answer);
    const long long r1 = slipfixture::Save(answer, slipfixture::Header("R1", "JP1", QDate(2024, 3, 10)),
                                           {slipfixture::Item("P1", 60, 5, "J1")});
    ASSERT_NE(r1, 0);
    const long long theirs = Slip(c.answer, "R9", QDate(2024, 3, 11), "JP2", {{"P2", 3, "J1"}});

    SlipEntry change = slipfixture::Entry(c.movement);
    change.mode = "M";
    std::optional<SlipHeader> header = change.LoadSlip(j1);
    ASSERT_TRUE(header);
    header->slipNo = "J1A";
    ASSERT_FALSE(change.ValidateSlip(*header));
    const long long j1a = change.SaveStockMovement(*header);
    ASSERT_NE(j1a, 0);

    BuildJobWorkReport("JP1", c.jtype, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(Rows(), QStringList({QString::number(j1a) + ":1 Grey Cloth 100 J1A 2024-03-01 | " + QString::number(r1) +
                                   ":1 R1 2024-03-10 Grey Cloth 60"}));
    SlipEntry back = slipfixture::Entry(c.answer);
    back.mode = "M";
    ASSERT_TRUE(back.LoadSlip(r1));
    ASSERT_EQ(back.Lines().size(), 1u);
    EXPECT_EQ(back.Lines()[0].jobNo, "J1A");
    EXPECT_FALSE(back.CheckLine(back.Lines()[0], "JP1")) << "the return taken back for change names a listed slip";
    EXPECT_EQ(slipfixture::Count("select count(*) from invstk where vno = ? and JobNO = 'J1'", {theirs}), 1)
        << "another party's return is not this slip's";
  }
}

// A slip reopened on its screen from the voucher list, its party changed as a user changes it.
class AnsweredSlipTest : public JobWorkTest, public ScreenDriver<SlipScreen> {
 protected:
  // The four links of a slip and the slips answering it, and the screen keying both.
  struct Link {
    const char* answered;
    const char* answer;
    const char* form;
    const char* jtype;  // the job-work report's direction; "" for material slips
  };
  static constexpr Link kLinks[] = {
      {"RRECEIVE", "RISSUE", "frmJOB", "R"},
      {"IISSUE", "IRECEIVE", "frmJOB", "I"},
      {"RECEIVE", "ISSUE", "frmisrec", ""},
      {"ISSUE", "RECEIVE", "frmisrec", ""},
  };

  void SetUp() override {
    JobWorkTest::SetUp();
    registerSlipScreens();
    registerVoucherListScreens();
  }
  void TearDown() override {
    closeScreen();
    gMode = "I";
    gSelVno = 0;
    JobWorkTest::TearDown();
  }
  void openForChange(const QString& form, const QString& vtype, long long vno) {
    closeScreen();
    gMode = "M";
    gSelVno = vno;
    auto* opened = qobject_cast<SlipScreen*>(Screens().show(form, {{"GblVType", vtype}}));
    ASSERT_TRUE(opened);
    show(opened);
    ASSERT_EQ(screen->entry().openVno, vno);
  }
  // What the job-work report shows of both parties (nothing for material slips), its rows
  // filled in a transaction of their own as its print fills them.
  QStringList Report(const QString& jtype) {
    QStringList rows;
    for (const char* party : {"JP1", "JP2"}) rows << QString(party) + ": " + PartyReport(party, jtype).join(" / ");
    return rows;
  }
  QStringList PartyReport(const QString& party, const QString& jtype) {
    SaveTransaction fill(*gDb);
    BuildJobWorkReport(party, jtype, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(fill.commit());
    return Rows();
  }

  // A new slip of a kind on its screen, as the menu opens it.
  void openNew(const QString& form, const QString& vtype) {
    closeScreen();
    gMode = "I";
    gSelVno = 0;
    auto* opened = qobject_cast<SlipScreen*>(Screens().show(form, {{"GblVType", vtype}}));
    ASSERT_TRUE(opened);
    show(opened);
  }
  // The party chosen as each screen chooses it: the job screen's list, the material slip's lookup.
  void chooseParty(const QString& id, const QString& name) {
    if (screen->kind().job)
      Choose(ctl<DataCombo>("dbcsales"), name);
    else
      pickParty(id, name);
  }
  // A line of 40 Grey Cloth at 5 naming `jobNo`, picked from the party's slips listed.
  void keyLine(const QString& jobNo) {
    if (screen->kind().job) {
      Choose(ctl<DataCombo>("DBCboIss(0)"), "Grey Cloth");
    } else {
      screen->setLookupLabel("lblProd", "P1", "Grey Cloth");
      screen->PRDHLP();
    }
    Type(screen, "txtrect(0)", "40");
    Type(screen, "txtrect(1)", "5");
    Choose(ctl<DataCombo>("DbcJobWork"), jobNo);
    KeyOn(screen, "cmdiss(0)", Qt::Key_Return);
  }
  // Modify (F3) leaves for the voucher list; slip `vno` is picked there and OK opens it on its
  // screen again.
  void reopenFromList(const QString& form, long long vno) {
    KeyOn(screen, "txtrect(3)", Qt::Key_F3);
    QWidget* list = Screens().instance("frmEditDisplay");
    ASSERT_TRUE(list);
    list->findChild<DataCombo*>("dbcombo(1)")->setBoundText(QString::number(vno));
    ASSERT_EQ(gSelVno, vno);
    QTest::mouseClick(list->findChild<QPushButton*>("Cmd(2)"), Qt::LeftButton);
    auto* opened = qobject_cast<SlipScreen*>(Screens().instance(form));
    ASSERT_TRUE(opened && opened != screen);
    closeScreen();
    show(opened);
    ASSERT_EQ(screen->entry().openVno, vno);
    ASSERT_EQ(screen->entry().mode, "M");
  }
  // The stored slip of a kind and number: its party and its lines (product:quantity:answered slip).
  static QString Stored(const QString& vtype, const QString& number) {
    return gDb
        ->scalar("select m.Accid || ' ' || group_concat(i.prodid || ':' || i.qty || ':' || i.JobNO, ',') "
                 "from masvoucher m join invstk i on i.vno = m.vno where m.Vtype = ? and m.BillNo = ? group by m.vno",
                 {vtype, number})
        .toString();
  }
  static QString Written() {
    return gDb
        ->scalar("select (select count(*) from masvoucher) || '|' || (select count(*) from invstk) || '|' || "
                 "(select group_concat(vchrno) from series)")
        .toString();
  }
};

// Guards: a slip that other slips answered was saved for another party without a word; its
// answers went on naming a slip their party no longer had (the job-work report paired them with
// nothing, a return reopened was refused "Please specify Job#"), and with a new number too they
// were moved to the other party's slip. The save is refused naming the answers and nothing is
// written; a slip nobody answers still changes party. A material slip without a party that
// slips without a party answered was given a party without a word, leaving them naming another
// party's slip: it keeps having none.
TEST_F(AnsweredSlipTest, AnsweredSlipKeepsItsParty) {
  const struct {
    const char* name;
    const char* party;  // of the slip and its answers; "" none (material slips alone)
    bool renumber;
    int answers;
    const char* refusal;  // with %1 the slip's number; empty when it is saved
  } cases[] = {
      {"party changed, number kept", "JP1", false, 1,
       "Slip A%1 of Karan Dyeing answers this slip: it cannot be saved for another party. Nothing was saved."},
      {"party and number changed", "JP1", true, 2,
       "Slips A%1, B%1 of Karan Dyeing answer this slip: it cannot be saved for another party. Nothing was saved."},
      {"party changed, no answers", "JP1", false, 0, ""},
      {"without a party, given one", "", false, 1,
       "Slip A%1 without a party answers this slip: it cannot be given a party. Nothing was saved."},
      {"without a party, given one, no answers", "", false, 0, ""},
  };
  int n = 0;
  for (const Link& k : kLinks)
    for (const auto& c : cases) {
      if (*c.party == 0 && *k.jtype != 0) continue;  // a job slip has a party
      SCOPED_TRACE(std::string(k.answered) + " answered by " + k.answer + ", " + c.name);
      const QString number = "S" + QString::number(++n);
      SlipEntry slip = slipfixture::Entry(k.answered);
      const long long vno =
          slipfixture::Save(slip, slipfixture::Header(number, c.party), {slipfixture::Item("P1", 100, 5)});
      ASSERT_NE(vno, 0);
      std::vector<long long> answers;
      for (const char* prefix : {"A", "B"}) {
        if (static_cast<int>(answers.size()) == c.answers) break;
        SlipEntry answer = slipfixture::Entry(k.answer);
        answers.push_back(slipfixture::Save(answer, slipfixture::Header(prefix + QString::number(n), c.party),
                                            {slipfixture::Item("P1", 30, 5, number)}));
        ASSERT_NE(answers.back(), 0);
      }
      const QStringList report = Report(k.jtype);
      const long long vouchers = slipfixture::Count("select count(*) from masvoucher");

      ASSERT_NO_FATAL_FAILURE(openForChange(k.form, k.answered, vno));
      if (QString(k.form) == "frmJOB")
        Choose(ctl<DataCombo>("dbcsales"), "Sita Processors");
      else
        pickParty("JP2", "Sita Processors");
      if (c.renumber) Type(screen, "txtrect(3)", number + "X");
      const QString refusal = *c.refusal ? QString(c.refusal).arg(n) : QString();
      if (!refusal.isEmpty()) messages().expect(refusal);
      KeyOn(screen, "txtrect(0)", Qt::Key_F5);
      messages().clear();

      if (refusal.isEmpty()) {
        EXPECT_EQ(slipfixture::Count("select count(*) from masvoucher where vno = ?", {vno}), 0);
        EXPECT_EQ(slipfixture::Count("select count(*) from masvoucher where Vtype = ? and BillNo = ? and Accid = 'JP2'",
                                     {k.answered, number}),
                  1)
            << "a slip nobody answers is saved for the other party";
        continue;
      }
      EXPECT_EQ(gDb->scalar("select BillNo || '|' || ifnull(Accid, '') from masvoucher where vno = ?", {vno})
                    .toString(),
                number + "|" + c.party);
      EXPECT_EQ(slipfixture::Count("select count(*) from masvoucher"), vouchers) << "nothing was saved";
      for (const long long answer : answers)
        EXPECT_EQ(gDb->scalar("select group_concat(JobNO) from invstk where vno = ?", {answer}).toString(), number)
            << "the answer still names the slip";
      EXPECT_EQ(Report(k.jtype), report);
      EXPECT_EQ(screen->entry().mode, "M") << "the refused slip stays on the screen to be mended";
      EXPECT_EQ(screen->entry().Lines().size(), 1u);
    }
}

// Guards: an answering slip was saved for another party than the slip its line names, without
// a word: keyed for one party, its line naming that party's slip picked from the list, then the
// party chosen again; or stored and opened from the voucher list and saved for another party,
// or its line pointed at another party's slip. The job-work report then showed the named slip's
// goods still out, the answer under no slip, and the answer reopened was refused "Please
// specify Job#". The save is refused naming the slip and its party and nothing is written; the
// same party kept saves as before. Only the links the save makes are judged: an answer whose
// slip was deleted and its number keyed again for another party was refused even with only its
// date changed, though the user never made that link.
TEST_F(AnsweredSlipTest, AnsweringSlipNamesOnlyItsPartysSlip) {
  enum class Case {
    NewPartyChanged,
    StoredForAnotherParty,
    SamePartyKept,
    LinePointedElsewhere,
    NumberChangedHandsRedated,
    NumberChangedHandsLinePointedElsewhere
  };
  const struct {
    const char* name;
    Case kind;
  } cases[] = {
      {"new, party changed after the line was picked", Case::NewPartyChanged},
      {"stored, saved for another party", Case::StoredForAnotherParty},
      {"stored, same party kept", Case::SamePartyKept},
      {"stored, its line pointed at the other party's slip", Case::LinePointedElsewhere},
      {"stored, its slip's number keyed again for the other party, the date changed",
       Case::NumberChangedHandsRedated},
      {"stored, its slip's number keyed again for the other party, its line pointed at the other party's slip",
       Case::NumberChangedHandsLinePointedElsewhere},
  };
  int n = 0;
  for (const Link& k : kLinks)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k.answer) + " answering " + k.answered + ", " + c.name);
      const QString tag = QString::number(++n), named = "J" + tag, theirs = "K" + tag, number = "A" + tag;
      SlipEntry mine = slipfixture::Entry(k.answered);
      long long j = slipfixture::Save(mine, slipfixture::Header(named, "JP1"), {slipfixture::Item("P1", 100, 5)});
      SlipEntry other = slipfixture::Entry(k.answered);
      const long long kv =
          slipfixture::Save(other, slipfixture::Header(theirs, "JP2"), {slipfixture::Item("P1", 100, 5)});
      ASSERT_TRUE(j != 0 && kv != 0);
      const bool job = *k.jtype != 0;
      const auto slipRow = [](long long vno, const QString& slip) {
        return QString::number(vno) + ":1 Grey Cloth 100 " + slip + " 2024-03-15";
      };
      const QString theirRow = slipRow(kv, theirs);
      // The named slip's row paired with the answer stored as voucher `vno`.
      const auto pairedRow = [&](long long vno) {
        return slipRow(j, named) + " | " + QString::number(vno) + ":1 " + number + " 2024-03-15 Grey Cloth 40";
      };
      const auto storedVno = [&] {
        return slipfixture::Count("select vno from masvoucher where Vtype = ? and BillNo = ?", {k.answer, number});
      };

      ASSERT_NO_FATAL_FAILURE(openNew(k.form, k.answer));
      chooseParty("JP1", "Karan Dyeing");
      Type(screen, "txtrect(3)", number);
      ASSERT_NO_FATAL_FAILURE(keyLine(named));
      const QString keyed = "JP1 P1:40.0:" + named;
      long long stored = 0;
      if (c.kind != Case::NewPartyChanged) {
        KeyOn(screen, "txtrect(0)", Qt::Key_F5);
        ASSERT_EQ(Stored(k.answer, number), keyed);
        stored = storedVno();
        const bool changedHands =
            c.kind == Case::NumberChangedHandsRedated || c.kind == Case::NumberChangedHandsLinePointedElsewhere;
        if (changedHands) {
          // The answered slip deleted (its number stays in the answer) and keyed again for the
          // other party.
          SlipEntry gone = slipfixture::Entry(k.answered);
          gone.mode = "D";
          ASSERT_TRUE(gone.LoadSlip(j));
          ASSERT_TRUE(gone.DeleteSlip());
          SlipEntry again = slipfixture::Entry(k.answered);
          j = slipfixture::Save(again, slipfixture::Header(named, "JP2"), {slipfixture::Item("P1", 100, 5)});
          ASSERT_NE(j, 0);
        }
        ASSERT_NO_FATAL_FAILURE(reopenFromList(k.form, stored));
      }
      const QStringList report = Report(k.jtype);
      const QString written = Written();

      if (c.kind == Case::SamePartyKept || c.kind == Case::NumberChangedHandsRedated) {
        const bool redated = c.kind == Case::NumberChangedHandsRedated;
        if (redated) ctl<DateEdit>("Dtpiss")->setDate(QDate(2024, 3, 16));
        KeyOn(screen, "txtrect(0)", Qt::Key_F5);
        EXPECT_EQ(Stored(k.answer, number), keyed) << "its line as it was";
        const long long saved = storedVno();
        EXPECT_NE(saved, stored) << "saved again under a new voucher";
        EXPECT_EQ(gDb->scalar("select TrnDate from masvoucher where vno = ?", {saved}).toString(),
                  redated ? "2024-03-16" : "2024-03-15");
        if (job && !redated) {
          EXPECT_TRUE(PartyReport("JP1", k.jtype).contains(pairedRow(saved)));
          EXPECT_TRUE(PartyReport("JP2", k.jtype).contains(theirRow));
        }
        if (job && redated)
          EXPECT_TRUE(PartyReport("JP2", k.jtype).contains(slipRow(j, named)))
              << "the other party's slip pairs with no answer of the first party";
        continue;
      }
      QString refusal = "Slip " + named + " is a slip of Karan Dyeing: a slip of Sita Processors cannot answer it.";
      chooseParty("JP2", "Sita Processors");
      if (c.kind == Case::LinePointedElsewhere || c.kind == Case::NumberChangedHandsLinePointedElsewhere) {
        // The line pointed at the other party's slip, picked from that party's list, and the
        // party chosen back.
        ctl<QTableWidget>("DBGridIss")->clearSelection();
        PickRow(ctl<QTableWidget>("DBGridIss"), 0);
        Choose(ctl<DataCombo>("DbcJobWork"), theirs);
        KeyOn(screen, "cmdiss(0)", Qt::Key_Return);
        chooseParty("JP1", "Karan Dyeing");
        ASSERT_EQ(screen->entry().Lines().size(), 1u);
        ASSERT_EQ(screen->entry().Lines()[0].jobNo, theirs);
        refusal = "Slip " + theirs + " is a slip of Sita Processors: a slip of Karan Dyeing cannot answer it.";
      }
      messages().expect(refusal + " Nothing was saved.");
      KeyOn(screen, "txtrect(0)", Qt::Key_F5);
      messages().clear();

      EXPECT_EQ(Written(), written) << "nothing was written";
      EXPECT_EQ(Stored(k.answer, number), c.kind == Case::NewPartyChanged ? QString() : keyed);
      EXPECT_EQ(Report(k.jtype), report);
      if (job && c.kind != Case::NumberChangedHandsLinePointedElsewhere) {
        const QString namedNow = c.kind == Case::NewPartyChanged ? slipRow(j, named) : pairedRow(stored);
        EXPECT_TRUE(PartyReport("JP1", k.jtype).contains(namedNow));
        EXPECT_TRUE(PartyReport("JP2", k.jtype).contains(theirRow));
      }
      EXPECT_EQ(screen->entry().Lines().size(), 1u) << "the refused slip stays on the screen to be mended";
      EXPECT_EQ(screen->entry().mode, QString(c.kind == Case::NewPartyChanged ? "I" : "M"));
    }
}

// Guards: the named slip's party was read before the save took its lock, so a slip another
// workstation gave to another party while this one was saving an answer to it went unseen.
TEST_F(AnsweredSlipTest, NamedSlipGivenToAnotherPartyMeanwhileRefusesTheAnswer) {
  SlipEntry slip = slipfixture::Entry("RRECEIVE");
  const long long vno = slipfixture::Save(slip, slipfixture::Header("J1", "JP1"), {slipfixture::Item("P1", 100, 5)});
  ASSERT_NE(vno, 0);
  ASSERT_NO_FATAL_FAILURE(openNew("frmJOB", "RISSUE"));
  chooseParty("JP1", "Karan Dyeing");
  Type(screen, "txtrect(3)", "R1");
  ASSERT_NO_FATAL_FAILURE(keyLine("J1"));

  OtherWorkstation other(companyPath);
  other.holdSave([&] {
    SlipEntry change = slipfixture::Entry("RRECEIVE");
    change.mode = "M";
    std::optional<SlipHeader> header = change.LoadSlip(vno);
    ASSERT_TRUE(header);
    header->party = "JP2";
    ASSERT_NE(change.SaveStockMovement(*header), 0);
  });
  messages().expect(
      "Slip J1 is a slip of Sita Processors: a slip of Karan Dyeing cannot answer it. Nothing was saved.");
  KeyOn(screen, "txtrect(0)", Qt::Key_F5);
  messages().clear();

  ASSERT_TRUE(other.committed());
  EXPECT_EQ(slipfixture::Count("select count(*) from masvoucher where Vtype = 'RISSUE'"), 0);
  EXPECT_EQ(screen->entry().Lines().size(), 1u);
}

// Guards: the answers were looked for before the save took its lock, so a return another
// workstation saved while this one was saving the slip for another party went unseen.
TEST_F(AnsweredSlipTest, AnswerSavedElsewhereMeanwhileKeepsTheParty) {
  SlipEntry slip = slipfixture::Entry("RRECEIVE");
  const long long vno = slipfixture::Save(slip, slipfixture::Header("J1", "JP1"), {slipfixture::Item("P1", 100, 5)});
  ASSERT_NE(vno, 0);
  ASSERT_NO_FATAL_FAILURE(openForChange("frmJOB", "RRECEIVE", vno));
  Choose(ctl<DataCombo>("dbcsales"), "Sita Processors");

  OtherWorkstation other(companyPath);
  long long returned = 0;
  other.holdSave([&] {
    SlipEntry answer = slipfixture::Entry("RISSUE");
    returned = slipfixture::Save(answer, slipfixture::Header("R1", "JP1"), {slipfixture::Item("P1", 60, 5, "J1")});
  });
  messages().expect("Slip R1 of Karan Dyeing answers this slip: it cannot be saved for another party. Nothing was saved.");
  KeyOn(screen, "txtrect(0)", Qt::Key_F5);
  messages().clear();

  ASSERT_TRUE(other.committed());
  ASSERT_NE(returned, 0);
  EXPECT_EQ(gDb->scalar("select BillNo || '|' || Accid from masvoucher where vno = ?", {vno}).toString(), "J1|JP1");
  EXPECT_EQ(gDb->scalar("select JobNO from invstk where vno = ?", {returned}).toString(), "J1");
}

// The print must carry the chosen party, its period and the pairs; without a party nothing
// is printed. The menu's two entries open the one screen on their direction.
TEST_F(JobWorkTest, PrintFromTheScreen) {
  setClock([] { return QDateTime(QDate(2024, 3, 31), QTime(10, 0)); });
  Slip("RRECEIVE", "J1", QDate(2024, 3, 1), "JP1", {{"P1", 100}, {"P2", 50}});
  Slip("RISSUE", "R1", QDate(2024, 3, 10), "JP1", {{"P1", 60, "J1"}});
  registerSlipScreens();
  auto* screen = qobject_cast<frmjobwork*>(Screens().show("frmjobwork", {{"Jtype", "I"}}));
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->Jtype, "I");
  Screens().show("frmjobwork", {{"Jtype", "R"}});
  EXPECT_EQ(screen->Jtype, "R") << "the open screen takes the other entry's direction";
  EXPECT_EQ(screen->windowTitle(), "Job Report From 31/03/2023 To 31/03/2024");
  QApplication::setActiveWindow(screen);
  auto* party = Ctl<DataCombo>(screen, "DbcboIss");

  messages().clear();
  QTest::keyClick(party, Qt::Key_F6);
  EXPECT_TRUE(messages().saw("Please Select Party First"));
  EXPECT_TRUE(Printed("JobWork").isEmpty());

  party->setBoundText("JP1");
  QTest::keyClick(party, Qt::Key_F6);
  const QString printed = Printed("JobWork");
  for (const char* text : {"Anand & D'Souza Traders", "Karan Dyeing", "From 31/03/2023 To 31/03/2024",
                           "J1 01/03/2024 Grey Cloth 100.000 R1 10/03/2024 Grey Cloth 60.000",
                           "J1 01/03/2024 Yarn 50.000"})
    EXPECT_TRUE(printed.contains(text)) << text << "\n" << printed.toStdString();
}

}  // namespace
