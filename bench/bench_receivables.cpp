// What customers owe, on the generated company of five years (about 1,900,000 ledger lines,
// 365,000 sales bills, 400,000 settlements, 8,000 customers and Cash Sales), each against the
// smallest set of bare SQLite queries giving the same figures on the same file, in turn in the
// same run ("bare_ms", and "x_bare" the ratio; the aim is at most 1.5):
// - the receivable summary's ageing by settlements as on the last day (every customer's open
//   bill lines, what settled them, the money on account set against the oldest), with the peak
//   memory of the ageing and of its bare reading, each in a process of its own ("peak_MiB",
//   "bare_peak_MiB", "peak_x_bare"; "added_MiB": what the work added once set up);
// - its ageing by open bills;
// - how both grow from one year of history to five ("growth": five years' time over one
//   year's, the two companies worked in turn; "bare_growth": the same for the bare readings;
//   "lines_growth": the ledger lines' growth);
// - the statement of every customer as on the last day (the print of all parties): each one's
//   open bills and unadjusted row written into the print's rows in one transaction, against the
//   bare reading of the same rows, which must agree with them row by row before the timing
//   (the aim here is at most 1.3);
// - the open bills of Cash Sales, the party with the most bills, as every receipt screen lists
//   them (the open-bill rule counting only settlements of vouchers that exist, as bare does).
// Each pair must agree on its figures, so that a fast wrong answer cannot pass. The screens
// paint their rows untimed, before the next round: the figure is the screen's fill.
// Run: ./build/bench/bench_receivables  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <map>

#include "benchsupport.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "fiveyear.h"
#include "receivables/core/receivablerows.h"
#include "receivables/core/receivablesummary.h"
#include "receivables/frmrecsmry.h"
#include "ui/core/reportrows.h"
#include "ui/reportview.h"

namespace {

const bench::FiveYear& Company() { return bench::FiveYearCompany(); }
const bench::FiveYear& OneYearCompany() { return bench::CompanyOfShape(bench::CompanyShape::OneYear()); }

// The summary writes its working rows: a copy of each company of its own, made once.
struct WritableCopy {
  QTemporaryDir dir;
  QString path;
  explicit WritableCopy(const bench::FiveYear& co) : path(co.copyTo(dir.path())) {}
};
const QString& Writable(const bench::FiveYear& co) {
  static std::map<QString, std::unique_ptr<WritableCopy>> copies;
  auto& copy = copies[co.path];
  if (!copy) copy = std::make_unique<WritableCopy>(co);
  return copy->path;
}

std::unique_ptr<Dclass> Open(const QString& path) {
  std::unique_ptr<Dclass> db = Dclass::open(path);
  if (!db) qFatal("cannot open %s", qPrintable(path));
  return db;
}

// The summary screen of customers, as on `asOn`.
std::unique_ptr<frmRecSmry> SummaryScreen(const QDate& asOn) {
  SetMachine(QStringLiteral("BENCH"));
  auto screen = std::make_unique<frmRecSmry>(QVariantMap{{QStringLiteral("Vtyp"), QStringLiteral("AR")}});
  screen->show();
  gToDate = asOn;
  gFromDate = asOn.addMonths(-1);
  return screen;
}

// The balance total under the ageing grid.
double AgeingTotal(const frmRecSmry& screen) { return screen.grid()->ColumnTotal(2); }

// ---- ageing by settlements, bare

// Every line of the customers up to the date, once, in the order the lines are stored (read
// nearly in sequence): a bill line (a debit) with what settled it
// by vouchers dated up to the date; a credit, on the first credit line of its voucher, with what
// that voucher settled of the customer's bills dated up to the date.
const char* const kBareCustomerLines =
    "select l.accid, m.trndate, l.damount, l.camount,"
    " case when l.damount > 0 then (select total(r.aamt) from accrp r where r.vno2 = l.vno"
    "  and exists (select 1 from masvoucher s where s.vno = r.vno1 and s.trndate <= ?1)) end,"
    " case when l.camount > 0 and not exists (select 1 from ldgr d where d.vno = l.vno and d.accid = l.accid"
    "  and d.camount > 0 and coalesce(d.chqret, 0) = 0 and d.rowid < l.rowid)"
    "  then (select total(s.aamt) from accrp s where s.vno1 = l.vno and s.accid = l.accid"
    "  and exists (select 1 from masvoucher b where b.vno = s.vno2 and b.trndate <= ?1)) end"
    " from ldgr l cross join masvoucher m on m.vno = l.vno cross join accmst a on a.accid = l.accid"
    " where a.grpid = 'BA025' and coalesce(l.chqret, 0) = 0 and m.trndate <= ?1";

long long Cents(double amount) { return std::llround(amount * 100.0); }

sqlite3_stmt* Prepared(sqlite3* db, const char* sql, const QByteArray& asOn) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) qFatal("%s", sqlite3_errmsg(db));
  sqlite3_bind_text(stmt, 1, asOn.constData(), -1, SQLITE_TRANSIENT);
  return stmt;
}

// The ageing worked out bare in one pass over the lines: per customer its credits, what their
// vouchers settled and its open lines (date, open amount); then the money on account set
// against each customer's oldest open lines and each balance into the bucket of its age. The
// answer is the total of the balances above 0.
double BareSettlementAgeing(sqlite3* db, const QDate& asOn) {
  struct Open {
    QDate date;
    long long open;
  };
  struct Customer {
    double credits = 0, settledBy = 0;
    std::vector<Open> lines;
  };
  std::map<std::string, Customer> customers;
  std::string last;
  Customer* current = nullptr;
  sqlite3_stmt* stmt = Prepared(db, kBareCustomerLines, SqlDate(asOn).toUtf8());
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const std::string accid = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                                  .toUpper()
                                  .toStdString();
    if (!current || accid != last) current = &customers[last = accid];
    current->credits += sqlite3_column_double(stmt, 3);
    current->settledBy += sqlite3_column_double(stmt, 5);
    const double debit = sqlite3_column_double(stmt, 2), settled = sqlite3_column_double(stmt, 4);
    if (!(debit > 0) || debit == settled) continue;
    const long long open = Cents(debit) - Cents(settled);
    if (open != 0)
      current->lines.push_back(
          {DateFromSql(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)))), open});
  }
  sqlite3_finalize(stmt);

  long long total = 0;
  std::array<long long, 5> buckets{};
  for (auto& [accid, customer] : customers) {
    std::stable_sort(customer.lines.begin(), customer.lines.end(),
                     [](const Open& a, const Open& b) { return a.date < b.date; });
    long long left = Cents(customer.credits) - Cents(customer.settledBy);
    if (left < 0) left = 0;
    for (const Open& line : customer.lines) {
      const long long taken = line.open < left ? line.open : left;
      left -= taken;
      const long long balance = line.open - taken;
      if (balance <= 0) continue;
      const qint64 age = line.date.daysTo(asOn);
      buckets[age <= 30 ? 0 : age <= 60 ? 1 : age <= 90 ? 2 : age <= 120 ? 3 : 4] += balance;
      total += balance;
    }
  }
  benchmark::DoNotOptimize(buckets);
  return static_cast<double>(total) / 100.0;
}

// ---- ageing by bills, bare

// The open bills of every customer who owes on balance over all its lines, as on the date.
const char* const kBareAgedBills =
    "select l.accid, m.vno, m.billno, m.trndate, l.damount, (select total(a.aamt) from accrp a where a.vno2 = m.vno"
    "  and a.accid = m.accid and exists (select 1 from masvoucher s where s.vno = a.vno1)) as settled"
    " from accmst p inner join ldgr l on l.accid = p.accid inner join masvoucher m on m.vno = l.vno"
    " where p.grpid = 'BA025' and p.ro = 0"
    "  and (select round(total(x.damount) - total(x.camount), 2) from ldgr x where x.accid = p.accid) > 0"
    "  and l.damount <> 0 and m.trndate <= ?1 and exists (select 1 from accmst q where q.accid = m.accid)"
    "  and round(l.damount, 2) <> round(settled, 2)";

double BareBillAgeing(sqlite3* db, const QDate& asOn) {
  sqlite3_stmt* stmt = Prepared(db, kBareAgedBills, SqlDate(asOn).toUtf8());
  long long total = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    total += Cents(sqlite3_column_double(stmt, 4)) - Cents(sqlite3_column_double(stmt, 5));
  }
  sqlite3_finalize(stmt);
  return static_cast<double>(total) / 100.0;
}

// ---- the benchmarks

// One ageing of the five-year company's customers as on its last day: the screen's (`fill`)
// against the bare one, in turn.
void Ageing(benchmark::State& state, const std::function<void(frmRecSmry&)>& fill,
            double (*bareAgeing)(sqlite3*, const QDate&)) {
  const QString path = Writable(Company());
  gDb = Open(path);
  bench::BareDb bare(path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  const QDate asOn = Company().lastDay;
  auto screen = SummaryScreen(asOn);
  fill(*screen);
  bareAgeing(bare.handle(), asOn);
  bench::VersusBare(
      state, [] { QApplication::processEvents(); },
      [&] {
        fill(*screen);
        return AgeingTotal(*screen);
      },
      [&] { return bareAgeing(bare.handle(), asOn); }, 0.01);
  state.counters["customers"] = screen->grid()->dataRowCount();
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
  screen.reset();
  gDb.reset();
}

void AgeingBySettlements(benchmark::State& state) {
  Ageing(state, [](frmRecSmry& screen) { screen.BalCalc({}); }, BareSettlementAgeing);
  bench::PeakCounters(state, "settlements", "settlements_bare", Writable(Company()));
}
BENCHMARK(AgeingBySettlements)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Peak memory: the ageing itself, each side on a connection of its own (a screen would add its
// grid's connection and page cache, filled by the party summary it shows as it opens).
const bench::PeakSideOf settlementsPeak("settlements", [](const QString& path) -> std::function<void()> {
  gDb = Open(path);
  SetMachine(QStringLiteral("BENCH"));
  return [] {
    SettlementAgeingOptions options;
    options.asOn = Company().lastDay;
    benchmark::DoNotOptimize(SettlementAgeing(options).size());
  };
});
const bench::PeakSideOf settlementsBarePeak("settlements_bare", [](const QString& path) -> std::function<void()> {
  auto bare = std::make_shared<bench::BareDb>(path);
  return [bare] { benchmark::DoNotOptimize(BareSettlementAgeing(bare->handle(), Company().lastDay)); };
});

void AgeingByBills(benchmark::State& state) {
  Ageing(state, [](frmRecSmry& screen) { screen.Age_Summary(); }, BareBillAgeing);
}
BENCHMARK(AgeingByBills)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The growth from one year to five: each ageing on both companies in turn, each company on its
// own connection and screen (the program's connection is swapped in before each).
void AgeingGrowth(benchmark::State& state, bool bySettlements) {
  struct Side {
    const bench::FiveYear* co;
    std::unique_ptr<Dclass> db;
    std::unique_ptr<frmRecSmry> screen;
    std::unique_ptr<bench::BareDb> bare;
    double bareSeconds = 0;
  };
  double (*bareAgeing)(sqlite3*, const QDate&) = bySettlements ? BareSettlementAgeing : BareBillAgeing;
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  Side sides[2] = {{&OneYearCompany(), nullptr, nullptr}, {&Company(), nullptr, nullptr}};
  auto run = [&](Side& side) {
    std::swap(gDb, side.db);
    gToDate = side.co->lastDay;
    gFromDate = gToDate.addMonths(-1);
    if (bySettlements) side.screen->BalCalc({});
    else side.screen->Age_Summary();
    std::swap(gDb, side.db);
    return AgeingTotal(*side.screen);
  };
  for (Side& side : sides) {
    gDb = Open(Writable(*side.co));
    side.screen = SummaryScreen(side.co->lastDay);
    side.db = std::move(gDb);
    side.bare = std::make_unique<bench::BareDb>(Writable(*side.co));
    run(side);
    bareAgeing(side.bare->handle(), side.co->lastDay);
  }
  // The bare readings' own growth, timed untimed for the figure: the same two companies in turn.
  const auto bareRound = [&] {
    QApplication::processEvents();
    for (Side& side : sides) {
      QElapsedTimer took;
      took.start();
      bareAgeing(side.bare->handle(), side.co->lastDay);
      side.bareSeconds += static_cast<double>(took.nsecsElapsed()) / 1e9;
    }
  };
  // "bare_ms" is the one-year figure here, "x_bare" the growth.
  const bench::Timings t = bench::VersusBare(
      state, bareRound, [&] { return run(sides[1]), 0.0; }, [&] { return run(sides[0]), 0.0; }, 0.005);
  state.counters.erase("bare_ms");
  state.counters.erase("x_bare");
  if (state.iterations() > 0) {
    state.counters["one_year_ms"] = t.bare / static_cast<double>(state.iterations()) * 1e3;
    state.counters["growth"] = t.ours / t.bare;
    state.counters["lines_growth"] = static_cast<double>(Company().ledgerLines) / OneYearCompany().ledgerLines;
    state.counters["bare_growth"] = sides[0].bareSeconds > 0 ? sides[1].bareSeconds / sides[0].bareSeconds : 0;
  }
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
  for (Side& side : sides) {  // a screen clears its working rows as it goes
    std::swap(gDb, side.db);
    side.screen.reset();
    gDb.reset();
  }
}
BENCHMARK_CAPTURE(AgeingGrowth, by_settlements, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(AgeingGrowth, by_bills, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the statement of every customer (the print of all parties), bare

// The customers with a line on a voucher, by name, each with its balance: as on the last day
// the total the file keeps of its lines (no voucher lies after it, which the benchmark checks
// first); the open bills of every customer, each bill's settlements by vouchers that exist
// summed once, in one pass over the settlements, by customer and bill date.
const char* const kBareStatementParties =
    "select a.accid, a.acname, coalesce((select t.Carry * 1000000000000.0 + t.Amount / 1000000.0"
    "  from LedgerTotals t where t.Accid = a.accid), 0)"
    " from accmst a where a.grpid = 'BA025' and ?1 is not null"
    " and exists (select 1 from ldgr l inner join masvoucher m on m.vno = l.vno where l.accid = a.accid)"
    " order by a.acname";
const char* const kBareVouchersAfter = "select count(*) from masvoucher where TrnDate > ? or TrnDate is null";
const char* const kBareStatementBills =
    "with settled (vno, accid, amount) as (select x.vno2, x.accid, sum(x.aamt) from accrp x"
    "  where exists (select 1 from masvoucher s where s.vno = x.vno1) group by x.vno2, x.accid)"
    " select a.accid, m.billno, m.trndate, m.duedate, l.damount, coalesce(t.amount, 0)"
    " from accmst a inner join ldgr l on l.accid = a.accid inner join masvoucher m on m.vno = l.vno"
    " left join settled t on t.vno = m.vno and t.accid = m.accid"
    " where a.grpid = 'BA025' and l.damount <> 0 and m.trndate <= ?1"
    "  and exists (select 1 from accmst p where p.accid = m.accid)"
    "  and round(l.damount, 2) <> round(coalesce(t.amount, 0), 2)"
    " order by a.accid, m.trndate, m.vno";

// A row of the statement as the print holds it: party, bill number, amount, settled, balance
// (in paise) and the days the bill has stood.
struct StatementRow {
  QString name, billNo;
  long long amount = 0, settled = 0, balance = 0;
  long long days = 0;
  bool operator==(const StatementRow&) const = default;
};

QString ColumnText(sqlite3_stmt* stmt, int column) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
}

// Every customer's statement rows worked out bare: its open bills, and a row of what is
// unadjusted where its balance differs from the bills' open total.
std::vector<StatementRow> BareStatements(sqlite3* db, const QDate& asOn, const QDate& today) {
  const QByteArray asOnText = SqlDate(asOn).toUtf8();
  std::map<QString, std::vector<StatementRow>> bills;
  sqlite3_stmt* stmt = Prepared(db, kBareStatementBills, asOnText);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    StatementRow row;
    row.billNo = ColumnText(stmt, 1);
    row.days = DateFromSql(ColumnText(stmt, 2)).daysTo(today);
    benchmark::DoNotOptimize(sqlite3_column_text(stmt, 3));
    row.amount = Cents(sqlite3_column_double(stmt, 4));
    row.settled = Cents(sqlite3_column_double(stmt, 5));
    row.balance = row.amount - row.settled;
    bills[ColumnText(stmt, 0)].push_back(row);
  }
  sqlite3_finalize(stmt);

  std::vector<StatementRow> rows;
  stmt = Prepared(db, kBareStatementParties, asOnText);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const QString accid = ColumnText(stmt, 0), name = ColumnText(stmt, 1).remove(QLatin1Char('\''));
    long long open = 0;
    for (StatementRow& bill : bills[accid]) {
      bill.name = name;
      open += bill.balance;
      rows.push_back(bill);
    }
    if (const long long unadjusted = open - Cents(sqlite3_column_double(stmt, 2)); unadjusted != 0)
      rows.push_back({name, QStringLiteral(" "), 0, unadjusted, -unadjusted, 0});
  }
  sqlite3_finalize(stmt);
  return rows;
}

// The program's rows of the print, as written.
std::vector<StatementRow> WrittenStatements() {
  std::vector<StatementRow> rows;
  for (Recordset rs = gDb->openrset(QStringLiteral("select Text1, Text3, Number1, Number2, Number3, Number4 "
                                                   "from TempCurrencyRep where partname = 'BENCH' order by rowid"));
       !rs.eof(); rs.moveNext())
    rows.push_back({rs.text("Text1"), rs.text("Text3"), Cents(rs.number("Number1")), Cents(rs.number("Number2")),
                    Cents(rs.number("Number3")), std::llround(rs.number("Number4"))});
  return rows;
}

// A figure of the rows for the timed comparison: their number and their balances.
double StatementFigure(const std::vector<StatementRow>& rows) {
  long long balances = 0;
  for (const StatementRow& row : rows) balances += row.balance;
  return static_cast<double>(rows.size()) + static_cast<double>(balances) / 100.0;
}

// The statement of every customer as on the last day, written into the print's rows in one
// transaction, against the bare reading of the same rows. The rows must agree one by one
// before the timing starts.
void StatementOfEveryCustomer(benchmark::State& state) {
  const QString path = Writable(Company());
  gDb = Open(path);
  SetMachine(QStringLiteral("BENCH"));
  bench::BareDb bare(path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  AllStatementsOptions o;
  o.mode = ReceivableModeFor(QStringLiteral("AR"));
  o.asOn = o.today = Company().lastDay;
  o.choice = {PartyRange::All, {}, {}};
  const auto ours = [&] {
    if (!RefillReportRows({ReportRows(QStringLiteral("tempCurrencyRep"))}, [&] { WriteAllStatements(o); }))
      state.SkipWithError(("the fill rolled back: " + quiet.last.toStdString()).c_str());
    return gDb->scalar(QStringLiteral("select count(*) + round(total(Number3), 2) from TempCurrencyRep "
                                      "where partname = 'BENCH'"))
        .toDouble();
  };
  const auto baseline = [&] { return StatementFigure(BareStatements(bare.handle(), o.asOn, o.today)); };
  if (bare.rows(kBareVouchersAfter, 0, SqlDate(o.asOn)) != 0) qFatal("vouchers lie after the company's last day");
  ours();
  const std::vector<StatementRow> written = WrittenStatements();
  const std::vector<StatementRow> expected = BareStatements(bare.handle(), o.asOn, o.today);
  if (written != expected) {
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    const size_t at = static_cast<size_t>(differ.first - written.begin());
    state.SkipWithError(("rows differ from bare at row " + std::to_string(at) + " of " +
                         std::to_string(written.size()) + " against " + std::to_string(expected.size()))
                            .c_str());
  } else {
    bench::VersusBare(state, ours, baseline, 0.005);
  }
  state.counters["rows"] = static_cast<double>(written.size());
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
  gDb.reset();
}
BENCHMARK(StatementOfEveryCustomer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- open bills of Cash Sales

void OpenBillsOfCashSales(benchmark::State& state) {
  gDb = Open(Company().path);  // read only
  bench::BareDb bare(Company().path);
  const QString accid = Company().busyParty;
  bench::VersusBare(
      state,
      [&] {
        return static_cast<double>(
            BillsRs(QStringLiteral("SALE"), accid, 0, BillTypes::Prefix, BillRows::Open).recordCount());
      },
      [&] { return bare.rows(bench::kBareOpenBills, -1, accid); });
  state.SetLabel(accid.toStdString());
  gDb.reset();
}
BENCHMARK(OpenBillsOfCashSales)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
