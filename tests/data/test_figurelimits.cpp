// The size of the figures the books keep: a save that would store a figure too large is
// refused whole, whichever statement writes it, and the kept account totals hold any number of
// lines of any size a save may write without overflowing.
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/keptfigures.h"
#include "data/rates.h"
#include "data/vouchers.h"
#include "testenv.h"

namespace {

const QDate kDay(2024, 3, 15);

class FigureLimits : public CompanyTest {
 protected:
  static long long count(const QString& sql, const SqlParams& params = {}) {
    return gDb->scalar(sql, params).toLongLong();
  }
  // Everything a save could have written, as one text: equal texts mean nothing was written.
  static QString written() {
    QStringList parts;
    for (const char* table : {"masvoucher", "ldgr", "invstk", "salepur", "LedgerTotals"})
      parts << QString::number(count(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))));
    parts << gDb->scalar(QStringLiteral("select group_concat(Accid || ':' || Amount || ':' || Carry) from LedgerTotals"))
                 .toString();
    return parts.join(QLatin1Char('|'));
  }
  // A journal of two lines written as another program writes it: outside any save of ours.
  static long long foreignJournal(const QString& debit, const QString& credit, double amount) {
    gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, TrnDate) values ('JOUR', '2024-03-15')"));
    const long long vno = gDb->lastInsertId();
    gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, Damount, Camount) values (?, 1, ?, ?, 0), "
                              "(?, 2, ?, 0, ?)"),
               {vno, debit, amount, vno, credit, amount});
    return vno;
  }
};

}  // namespace

// Guards: a figure is kept only below the limit, whatever its sign; what is not a figure at all
// (an overflow typed as 1e400, a NaN) is never kept.
TEST_F(FigureLimits, TheLimitAndItsMessage) {
  const struct {
    double value;
    bool fits;
  } cases[] = {{99999999999.99, true},  {-99999999999.99, true}, {0, true},
               {1e11, false},           {-1e11, false},          {1e15, false},
               {1e300, false},          {std::numeric_limits<double>::infinity(), false},
               {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    messages().clear();
    if (!c.fits) messages().expect(QStringLiteral("Rate is too large"));
    EXPECT_EQ(FigureFits(c.value), c.fits);
    EXPECT_EQ(ChkRange(QStringLiteral("Rate"), c.value), !c.fits);
    EXPECT_EQ(messages().texts(), c.fits ? QStringList()
                                         : QStringList{QStringLiteral("Rate is too large: the books keep figures "
                                                                      "below 100000000000 only.")});
    if (!c.fits) EXPECT_EQ(messages().shown().back().icon, MsgIcon::Exclamation);
  }
}

// Guards: a save stored 1e20 and 1e300 in stock lines and bills whatever its screen checked. A
// save that writes a figure too large, by a statement of its own or copied from scratch rows,
// is refused as it commits, with the figure and where it was to go, and nothing of it stays;
// scratch rows, and figures a save leaves as they were, are not its figures.
TEST_F(FigureLimits, SaveWritingATooLargeFigureIsRefusedWhole) {
  // A stock line an older version stored too large, outside any save of this one.
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate) values (900, 1, 'P1', 1e15, 2)"));
  const struct {
    const char* name;
    std::function<void()> write;
    QString refusal;  // "" when the save commits
  } cases[] = {
      {"a stock line's quantity",
       [] {
         const long long vno = AddVoucher(QStringLiteral("ISSUE"), QStringLiteral("S1"), kDay, {}, 1);
         gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate) values (?, 1, 'P1', ?, 5)"),
                    {vno, 1e20});
       },
       QStringLiteral("Nothing was saved: the figure 1e+20 for qty of invstk is too large. The books keep figures "
                      "below 100000000000 only.")},
      {"a rate copied from the scratch rows",
       [] {
         gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, qty, rate) "
                                   "values (7, ?, 1, 'P1', 2, 1e300)"),
                    {gMachine});
         const long long vno = AddVoucher(QStringLiteral("CHALLAN"), QStringLiteral("C1"), kDay, {}, 7);
         gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate) select ?, srno, prodid, qty, "
                                   "rate from tempprod where trnno = 7 and partname = ?"),
                    {vno, gMachine});
       },
       QStringLiteral("Nothing was saved: the figure 1e+300 for rate of invstk is too large. The books keep "
                      "figures below 100000000000 only.")},
      {"a bill amount changed",
       [] {
         const long long vno = AddVoucher(QStringLiteral("SALE"), QStringLiteral("B1"), kDay, {}, 1);
         gDb->exsql(QStringLiteral("insert into salepur (vno, billno, Billamt) values (?, 'B1', 100)"), {vno});
         gDb->exsql(QStringLiteral("update salepur set Billamt = ? where vno = ?"), {-2.5e11, vno});
       },
       QStringLiteral("Nothing was saved: the figure -250000000000 for billamt of salepur is too large. The books "
                      "keep figures below 100000000000 only.")},
      {"a ledger line", [] { PostLdgr(QStringLiteral("CASHAC"), 1e15, false, false, 1, kDay, 1); },
       QStringLiteral("The amount for account CASHAC is too large: the books keep figures below 100000000000 "
                      "only. Nothing was saved.")},
      {"scratch rows and an old figure left as it was",
       [] {
         gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, qty) values (8, ?, 1, 1e20)"),
                    {gMachine});
         gDb->exsql(QStringLiteral("update invstk set ProdDesc = 'checked' where vno = 900"));
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().clear();
    if (!c.refusal.isEmpty()) messages().expect(c.refusal);
    const QString before = written();
    SaveTransaction save(*gDb);
    c.write();
    EXPECT_EQ(save.commit(), c.refusal.isEmpty());
    EXPECT_EQ(messages().texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
    if (!c.refusal.isEmpty()) EXPECT_EQ(written(), before);
  }
  EXPECT_EQ(gDb->scalar(QStringLiteral("select ProdDesc from invstk where vno = 900")).toString(), "checked");
}

// Guards: two journals of 5e12 overflowed the kept total of an account, so that LedgerBalance
// read -9,223,372,036,854.78. The totals carry beyond what one integer holds: twenty lines of
// nearly a lakh crore each balance exactly, both ways, as lines come and go, and a file's
// totals filled afresh from its lines are the same.
TEST_F(FigureLimits, KeptTotalsCarryInsteadOfOverflowing) {
  std::vector<long long> vouchers;
  for (int i = 0; i < 20; ++i)
    vouchers.push_back(foreignJournal(QStringLiteral("CASHAC"), QStringLiteral("RNDOFF"), 999999999999.75));
  EXPECT_EQ(LedgerBalance(QStringLiteral("CASHAC")), 19999999999995.0);
  EXPECT_EQ(LedgerBalance(QStringLiteral("RNDOFF")), -19999999999995.0);
  EXPECT_EQ(LedgerBalances().value(QStringLiteral("CASHAC")), 19999999999995.0);
  EXPECT_EQ(count(QStringLiteral("select Carry from LedgerTotals where Accid = 'CASHAC'")), 19);

  const auto kept = [] {
    return gDb->openrset(QStringLiteral("select Accid, %1, Lines from LedgerTotals order by Accid").arg(KeptAmountSql()))
        .rows();
  };
  const auto refill = [] {
    gDb->exsql(QStringLiteral("delete from LedgerTotals"));
    gDb->exsql(KeptFigures().front().fill);
  };
  const auto asKept = kept();
  refill();
  EXPECT_EQ(kept(), asKept) << "filled from the lines as the triggers kept them";

  for (int i = 0; i < 10; ++i) gDb->exsql(QStringLiteral("delete from masvoucher where vno = ?"), {vouchers[i]});
  EXPECT_EQ(LedgerBalance(QStringLiteral("CASHAC")), 9999999999997.5);
  gDb->exsql(QStringLiteral("update ldgr set Damount = 0.25 where vno = ? and srno = 1"), {vouchers[10]});
  EXPECT_EQ(LedgerBalance(QStringLiteral("CASHAC")), 8999999999998.0);
  const auto afterChanges = kept();
  refill();
  EXPECT_EQ(kept(), afterChanges);
  gDb->exsql(QStringLiteral("delete from masvoucher"));
  EXPECT_EQ(count(QStringLiteral("select count(*) from LedgerTotals where Amount <> 0 or Carry <> 0")), 0);
}

// Guards: what the kept totals cannot hold exactly is never added silently: a save posting 5e12
// is refused before it writes, and a line of a lakh crore or more that another program writes
// fails with its statement, the totals as they were.
TEST_F(FigureLimits, LinesTheTotalsCannotKeepAreRefused) {
  const QString before = written();
  messages().expect(QStringLiteral("The amount for account CASHAC is too large"));
  {
    SaveTransaction save(*gDb);
    const long long vno = AddVoucher(QStringLiteral("JOUR"), {}, kDay, {}, 1);
    EXPECT_FALSE(PostLdgrArr({{QStringLiteral("CASHAC"), 5e12}, {QStringLiteral("RNDOFF"), -5e12}}, kDay, vno));
    EXPECT_FALSE(save.commit());
  }
  EXPECT_EQ(written(), before);
  EXPECT_FALSE(messages().saw(QStringLiteral("Data Error, Please Save Again")));

  messages().clear();
  messages().expect(QStringLiteral("Could Not Save"));
  foreignJournal(QStringLiteral("CASHAC"), QStringLiteral("RNDOFF"), 5e12);
  EXPECT_TRUE(messages().last().contains(QStringLiteral("cannot be kept in the account totals")))
      << messages().last().toStdString();
  EXPECT_EQ(count(QStringLiteral("select count(*) from ldgr")), 0);
  EXPECT_EQ(LedgerBalance(QStringLiteral("CASHAC")), 0);
}
