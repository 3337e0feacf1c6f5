// Excise credit and debit notes on a real company file: their figures, the settlement of the
// party's bills, the rows a save leaves, what each kind does to its duty-paid stack entries
// through save, modify and delete, the ledger signs, and the refusals that keep a stack
// entry from going below zero.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "excise/core/excisenote.h"
#include "excise/core/stackentries.h"
#include "invoicing/core/notekind.h"
#include "../invoicing/invoicefixture.h"
#include "../invoicing/purchasefixture.h"
#include "testenv.h"

using namespace excise;

namespace {

QStringList Rows(const QString& sql, const SqlParams& params = {}) {
  const Recordset rs = gDb->openrset(sql, params);
  QStringList rows;
  for (int r = 0; r < rs.recordCount(); ++r) rows << rs.at(r, 0).toString();
  return rows;
}

// The figures of a note of lines 1000, excise 120 and 50 of charges before tax at 4 %.
TEST(ExciseNoteTotals, ExciseBearsTaxOnlyWhenNotIncluded) {
  struct Case {
    const char* name;
    bool incl, roundOff;
    std::optional<double> typedTax;
    double taxable, tax, bill, rounded;
  } cases[] = {
      {"excise inclusive", true, false, std::nullopt, 1050, 42, 1092, 0},
      {"excise added", false, false, std::nullopt, 1170, 46.8, 1216.8, 0},
      {"excise added, rounded", false, true, std::nullopt, 1170, 46.8, 1216.8, 1217},
      {"typed tax stays", true, false, 40, 1050, 40, 1090, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InvoiceTotals t = ExciseNoteTotals(1000, 120, {50, 0}, c.incl, 4, c.roundOff, c.typedTax);
    EXPECT_DOUBLE_EQ(t.netSales, 1000);
    EXPECT_DOUBLE_EQ(t.taxable, c.taxable);
    EXPECT_DOUBLE_EQ(t.tax, c.tax);
    EXPECT_DOUBLE_EQ(t.bill, c.bill);
    EXPECT_DOUBLE_EQ(t.rounded, c.rounded);
  }
}

class ExciseNoteTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Ravi Traders");
    fixture::Supplier("SUP01", "Kiran Steels");
    fixture::SalesAccount("SALVAT", "Sales VAT", "VAT001", 4);
    fixture::PurchaseAccount("PURCST", "CST001", 4);
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Series("CN1", "CN001", "CN");
    fixture::Series("DN1", "DN001", "DN");
    stackA = StackEntry("KS/1", 20, 50, 5);
    stackB = StackEntry("KS/2", 10, 25, 2);
  }

  // A purchase line of P001 with its stack entry standing at `qty`, `duty`, `cess`.
  long long StackEntry(const QString& bill, double qty, double duty, double cess) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', ?, '2024-01-05', 'SUP01')",
               {bill});
    const long long vno = gDb->lastInsertId();
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, IssRec, trndate) values (?, 1, 'P001', ?, 'R', "
               "'2024-01-05')",
               {vno, qty});
    gDb->exsql("insert into stacked (vno, srno, qty, tduty, cessval, dutyunit) values (?, 1, ?, ?, ?, 2.5)",
               {vno, qty, duty, cess});
    return vno;
  }

  // One scratch line of `qty` at 100 drawn from (or given back to) `stack`, duty 2.5 and
  // cess 0.25 a unit.
  void StackLine(long long stack, int srno, double qty) {
    fixture::Line(trnno, srno, "P001", qty, 100, 0, qty * 100);
    gDb->exsql("update tempprod set vnoex = ?, srnoex = 1, tduty = ?, cessval = ? where trnno = ? and srno = ?",
               {stack, qty * 2.5, qty * 0.25, trnno, srno});
  }

  // A note of the scratch lines of `trnno` on the kind's account, excise added to the tax.
  ExciseNote Note(const QString& kind, const QString& number) {
    const bool credit = IsCreditNote(kind);
    ExciseNote n;
    InvoiceDocument& doc = n.doc;
    doc.kind = NoteKind(kind);
    doc.trnno = trnno;
    doc.party = credit ? "CUST01" : "SUP01";
    doc.partyName = doc.party;
    doc.salesAccount = credit ? "SALVAT" : "PURCST";
    doc.billNo = number;
    doc.seriesId = credit ? "CN1" : "DN1";
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.particulars = "Bill No. " + number;
    const Recordset s = gDb->openrset(
        "select sum(Total) as t, sum(tduty + cessval) as e from tempprod where trnno = ? and partname = ?",
        {trnno, gMachine});
    n.inclDuty = false;
    doc.totals = ExciseNoteTotals(s.number("t"), s.number("e"), {}, false, 4, false);
    return n;
  }

  StackBalance Stack(long long vno) { return StackBalanceOf(vno, 1); }

  // Reopens saved note `vno` into new scratch rows for a modification.
  void Reopen(long long vno) {
    ++trnno;
    SaveTransaction load(*gDb);
    LoadExciseNote(vno, trnno);
    ASSERT_TRUE(load.commit());
  }

  long long trnno = 50;
  long long stackA = 0, stackB = 0;
};

}  // namespace

// A saved note must mark its bill as excise with its duty and cess, store each line's stack
// entry, duty and cess with the kind's stock direction, and reload them as saved.
TEST_F(ExciseNoteTest, SavedRowsAndReload) {
  StackLine(stackA, 1, 4);
  const long long vno = SaveExciseNote(Note("CREDIT", "CN001"));
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Rows("select Vtype || '/' || BillNo from masvoucher where vno = ?", {vno}), QStringList{"CREDIT/CN001"});
  EXPECT_EQ(Rows("select ebill || '/' || inclduty || '/' || exciseduty || '/' || cessamount || '/' || netsale || '/' "
                 "|| salesamt || '/' || salestax || '/' || billamt from salepur where vno = ?",
                 {vno}),
            QStringList{"1/0/10.0/1.0/400.0/411.0/16.44/427.44"});
  EXPECT_EQ(Rows("select srno || '/' || IssRec || '/' || qty || '/' || vnoex || '/' || srnoex || '/' || tduty || '/' || "
                 "cessval from invstk where vno = ?",
                 {vno}),
            QStringList{QString("1/R/4.0/%1/1/10.0/1.0").arg(stackA)});
  EXPECT_FALSE(StoredInclDuty(vno));
  EXPECT_EQ(Rows("select vchrno from series where ser_id = 'CN1'"), QStringList{"CN002"});

  Reopen(vno);
  EXPECT_EQ(Rows("select vnoex || '/' || srnoex || '/' || tduty || '/' || cessval || '|' || ovno || '/' || osrno || "
                 "'/' || sqty || '/' || sduty || '/' || scessval from tempprod where trnno = ?",
                 {trnno}),
            QStringList{QString("%1/1/10.0/1.0|%1/1/4.0/10.0/1.0").arg(stackA)});
}

// A credit note must give its goods, duty and cess back to their stack entry and a debit
// note take them out; deleting either must undo exactly that, in one transaction.
TEST_F(ExciseNoteTest, EachKindMovesItsStackEntryAndDeletionUndoesIt) {
  struct Case {
    const char* kind;
    const char* number;
    StackBalance afterSave;
  } cases[] = {
      {"CREDIT", "CN001", {25, 62.5, 6.25}},
      {"DEBIT", "DN001", {15, 37.5, 3.75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ++trnno;
    StackLine(stackA, 1, 5);
    const long long vno = SaveExciseNote(Note(c.kind, c.number));
    ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
    EXPECT_EQ(Stack(stackA), c.afterSave);
    EXPECT_EQ(Rows("select IssRec from invstk where vno = ?", {vno}),
              QStringList{IsCreditNote(c.kind) ? "R" : "I"});
    ASSERT_TRUE(DeleteExciseNote(vno));
    EXPECT_TRUE(messages().saw("Deleted"));
    EXPECT_EQ(Stack(stackA), (StackBalance{20, 50, 5}));
    EXPECT_EQ(fixture::Count("invstk where vno = " + QString::number(vno)), 0);
  }
}

// A modified note must first undo what it did when saved (also for a line removed since)
// and then apply its lines, on their new stack entries where they moved.
TEST_F(ExciseNoteTest, ModifyUndoesTheSavedMovementsFirst) {
  // A debit note of 5 modified to 3: 20 -> 15 -> 17.
  StackLine(stackA, 1, 5);
  ExciseNote debit = Note("DEBIT", "DN001");
  const long long first = SaveExciseNote(debit);
  ASSERT_NE(first, 0) << messages().texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(Stack(stackA).qty, 15);
  Reopen(first);
  gDb->exsql("update tempprod set qty = 3, Total = 300, tduty = 7.5, cessval = 0.75 where trnno = ?", {trnno});
  ExciseNote changed = Note("DEBIT", "DN001");
  changed.doc.mode = "M";
  changed.doc.openVno = first;
  changed.doc.openBillNo = "DN001";
  const long long second = SaveExciseNote(changed);
  ASSERT_NE(second, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Stack(stackA), (StackBalance{17, 42.5, 4.25}));
  EXPECT_EQ(fixture::Count("masvoucher where vno = " + QString::number(first)), 0);
  EXPECT_EQ(Rows("select vchrno from series where ser_id = 'DN1'"), QStringList{"DN002"}) << "a modify takes no number";

  // A credit note's line moved from one stack entry to another, and a second line removed.
  ++trnno;
  StackLine(stackA, 1, 4);
  StackLine(stackB, 2, 2);
  const long long credit = SaveExciseNote(Note("CREDIT", "CN001"));
  ASSERT_NE(credit, 0);
  EXPECT_DOUBLE_EQ(Stack(stackA).qty, 21);
  EXPECT_DOUBLE_EQ(Stack(stackB).qty, 12);
  Reopen(credit);
  gDb->exsql("delete from tempprod where trnno = ? and srno = 2", {trnno});
  gDb->exsql("update tempprod set vnoex = ? where trnno = ?", {stackB, trnno});
  ExciseNote moved = Note("CREDIT", "CN001");
  moved.doc.mode = "M";
  moved.doc.openVno = credit;
  moved.doc.openBillNo = "CN001";
  ASSERT_NE(SaveExciseNote(moved), 0) << messages().texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(Stack(stackA).qty, 17);
  EXPECT_DOUBLE_EQ(Stack(stackB).qty, 14);
}

// A debit note drawing more than its stack entry holds, or the deletion of a credit note whose
// returned goods were issued again since, would leave a negative stack: both are refused with
// nothing written.
TEST_F(ExciseNoteTest, NoMovementTakesAStackEntryBelowZero) {
  StackLine(stackA, 1, 25);
  messages().expect(QString::fromLatin1(kStackOverdrawn).arg("KS/1"));
  EXPECT_EQ(SaveExciseNote(Note("DEBIT", "DN001")), 0);
  EXPECT_TRUE(messages().saw(QString::fromLatin1(kStackOverdrawn).arg("KS/1")));
  EXPECT_EQ(Stack(stackA).qty, 20);
  EXPECT_EQ(fixture::Count("masvoucher where Vtype = 'DEBIT'"), 0);
  EXPECT_EQ(Rows("select vchrno from series where ser_id = 'DN1'"), QStringList{"DN001"});

  ++trnno;
  StackLine(stackB, 1, 5);
  const long long credit = SaveExciseNote(Note("CREDIT", "CN001"));
  ASSERT_NE(credit, 0);
  DrawDownStack(stackB, 1, {14, 0, 0});  // a sale issued the returned goods again
  messages().clear();
  messages().expect(QString::fromLatin1(kStackOverdrawn).arg("KS/2"));
  EXPECT_FALSE(DeleteExciseNote(credit));
  EXPECT_TRUE(messages().saw(QString::fromLatin1(kStackOverdrawn).arg("KS/2")));
  EXPECT_FALSE(messages().saw("Deleted"));
  EXPECT_DOUBLE_EQ(Stack(stackB).qty, 1);
  EXPECT_EQ(fixture::Count("masvoucher where vno = " + QString::number(credit)), 1);
}

// The party goes the note's way in the ledger: a credit note credits the customer against the
// sales and tax accounts, a debit note debits the supplier, and outside local VAT its tax
// stays in the purchase account's line; a rounded bill puts the difference on "RNDOFF".
TEST_F(ExciseNoteTest, LedgerSignsOfBothKinds) {
  struct Case {
    const char* kind;
    const char* number;
    bool roundOff;
    QStringList ledger;
  } cases[] = {
      {"CREDIT", "CN001", false, {"1 CUST01 0 427.44", "2 SALVAT 411 0", "3 VAT001 16.44 0"}},
      {"CREDIT", "CN002", true, {"1 CUST01 0 427", "2 SALVAT 411 0", "3 VAT001 16.44 0", "8 RNDOFF 0 0.44"}},
      {"DEBIT", "DN001", false, {"1 SUP01 427.44 0", "2 PURCST 0 427.44"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ++trnno;
    StackLine(stackA, 1, 4);
    ExciseNote n = Note(c.kind, c.number);
    if (c.roundOff) n.doc.totals = ExciseNoteTotals(400, 11, {}, false, 4, true);
    const long long vno = SaveExciseNote(n);
    ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
    EXPECT_EQ(Rows("select srno || ' ' || Accid || ' ' || round(Damount, 2) || ' ' || round(Camount, 2) from ldgr "
                   "where vno = ? order by srno",
                   {vno})
                  .replaceInStrings(".0 ", " ")
                  .replaceInStrings(QRegularExpression("\\.0$"), ""),
              c.ledger);
  }
}

// The note must settle the party's bills with what it holds: 800 to the first, the 200 left to
// the second, a third tick refused with "No Amount to Adjust"; the save stores both
// settlements and names the bills in the particulars.
TEST_F(ExciseNoteTest, AdjustmentSettlesBillsUpToTheNote) {
  const long long b1 = fixture::PartyBill("SALE", "S800", "CUST01", 800, "2024-01-10");
  const long long b2 = fixture::PartyBill("SALE", "S700", "CUST01", 700, "2024-01-20");
  fixture::PartyBill("SALE", "S300", "CUST01", 300, "2024-01-30");
  fixture::PartyBill("PURC", "P100", "CUST01", 100, "2024-01-30");  // not a bill a credit note settles

  NoteAdjustment adjust;
  adjust.list("CREDIT", "CUST01", 0);
  ASSERT_EQ(adjust.bills().size(), 3u);
  adjust.reset(1000);
  EXPECT_TRUE(adjust.tick(0));
  EXPECT_TRUE(adjust.tick(1));
  EXPECT_FALSE(adjust.tick(2));
  EXPECT_TRUE(messages().saw("No Amount to Adjust"));
  EXPECT_DOUBLE_EQ(adjust.bills()[0].taken, 800);
  EXPECT_DOUBLE_EQ(adjust.bills()[1].taken, 200);
  EXPECT_DOUBLE_EQ(adjust.left(), 0);

  StackLine(stackA, 1, 4);
  ExciseNote n = Note("CREDIT", "CN001");
  n.doc.particulars = adjust.describe(n.doc.particulars);
  n.doc.afterHeader = [&](long long vno) { adjust.writeSettlements(vno, "CUST01"); };
  const long long vno = SaveExciseNote(n);
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Rows("select vno2 || '/' || SrNo || '/' || aamt || '/' || accid from accrp where vno1 = ? order by SrNo",
                 {vno}),
            (QStringList{QString("%1/1/800.0/CUST01").arg(b1), QString("%1/2/200.0/CUST01").arg(b2)}));
  EXPECT_EQ(Rows("select particulars from salepur where vno = ?", {vno}),
            QStringList{"Bill No. CN001  Agst Bill No. S800,S700"});
}
