// Printing a long report: 2,000 ledger-like rows in groups over about twenty A4 pages, read
// from the company file, laid out and written as a PDF through the report engine (the whole
// print action), next to the layout alone; and copying a 2,000-row grid into TempRc.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "report/reportengine.h"
#include "report/reportrenderer.h"
#include "report/reporttemplate.h"
#include "ui/gridrows.h"
#include "ui/reportprint.h"

namespace {
// Row count shared by the inserted TempRc rows, the grid's data rows and the "rows" counters; with
// vtype cycling over i % 5, each of the five groups gets 400 rows.
constexpr int kRows = 2000;

// Layout read by the report engine: temprc rows ordered by trndate then vno, grouped on vtype with
// a header and an amount subtotal per group, a report total in the footer, and "{page} of {pages}"
// in each page footer.
const char* kTemplate = R"({
  "page": {"size": "A4", "margins": [12, 10, 12, 10]},
  "font": {"size": 6.5},
  "table": "temprc",
  "orderBy": ["trndate", "vno"],
  "bands": {
    "reportHeader": {"height": 12, "elements": [
      {"type": "formula", "formula": "compname", "x": 0, "y": 0, "w": 186, "h": 6, "align": "center",
       "font": {"size": 12, "bold": true}},
      {"type": "formula", "formula": "rcaption", "x": 0, "y": 6, "w": 186, "h": 5, "align": "center"}]},
    "pageHeader": {"height": 5, "elements": [
      {"type": "box", "x": 0, "y": 0, "w": 186, "h": 4.5, "fill": "#e8e8e8", "lineWidth": 0},
      {"type": "text", "text": "Date", "x": 1, "y": 0, "w": 20, "h": 4.5, "font": {"bold": true}},
      {"type": "text", "text": "Bill", "x": 22, "y": 0, "w": 20, "h": 4.5, "font": {"bold": true}},
      {"type": "text", "text": "Particulars", "x": 44, "y": 0, "w": 90, "h": 4.5, "font": {"bold": true}},
      {"type": "text", "text": "Amount", "x": 150, "y": 0, "w": 35, "h": 4.5, "align": "right",
       "font": {"bold": true}}]},
    "detail": {"height": 2.6, "elements": [
      {"type": "field", "field": "trndate", "format": "dd/mm/yyyy", "x": 1, "y": 0, "w": 20, "h": 2.6},
      {"type": "field", "field": "billno", "x": 22, "y": 0, "w": 20, "h": 2.6},
      {"type": "field", "field": "acname", "x": 44, "y": 0, "w": 90, "h": 2.6},
      {"type": "field", "field": "amount", "format": "#0.00", "x": 150, "y": 0, "w": 35, "h": 2.6,
       "align": "right"}]},
    "reportFooter": {"height": 6, "elements": [
      {"type": "line", "x": 0, "y": 0.5, "w": 186, "h": 0},
      {"type": "sum", "field": "amount", "scope": "report", "format": "#0.00", "x": 150, "y": 1, "w": 35,
       "h": 4, "align": "right", "font": {"bold": true}}]},
    "pageFooter": {"height": 6, "elements": [
      {"type": "text", "text": "Page {page} of {pages}", "x": 120, "y": 1, "w": 66, "h": 4, "align": "right"}]}
  },
  "groups": [{"field": "vtype",
    "header": {"height": 4, "elements": [{"type": "field", "field": "vtype", "x": 1, "y": 0, "w": 60, "h": 4,
      "font": {"bold": true}}]},
    "footer": {"height": 4, "elements": [{"type": "sum", "field": "amount", "format": "#0.00", "x": 150, "y": 0,
      "w": 35, "h": 4, "align": "right", "font": {"bold": true}}]}}]
})";

// One company file with the rows, and the template folder, shared by every benchmark.
struct Fixture {
  // Removed with its contents when the static fixture is destroyed at program exit.
  QTemporaryDir dir;
  Fixture() {
    // The reports folder must exist before the template file is written into it.
    QDir(dir.path()).mkpath(QStringLiteral("reports"));
    QFile t(dir.path() + QStringLiteral("/reports/benchledger.json"));
    t.open(QIODevice::WriteOnly);
    t.write(kTemplate);
    t.close();
    // Both paths point inside the temporary folder and are set before the company is opened.
    qputenv("ORVESSA_REPORTS", (dir.path() + QStringLiteral("/reports")).toUtf8());
    qputenv("ORVESSA_REPORT_DIR", (dir.path() + QStringLiteral("/out")).toUtf8());
    bench::OpenCompany(dir.path());
    SetMachine(QStringLiteral("BENCHPC"));
    gCoName = QStringList{QStringLiteral("Bench Traders")};
    gCoIdx = 0;
    // The inserts run in one transaction that is committed once, at the end. For example, i = 7
    // gives vno 7, vtype TYPE2, bill B-7, date 2024-01-08 and amount 101.75.
    SaveTransaction save(*gDb);
    for (int i = 0; i < kRows; ++i)
      gDb->exsql(QStringLiteral("insert into TempRc (partname, vno, vtype, billno, trndate, acname, amount) "
                                "values (?,?,?,?,?,?,?)"),
                 {gMachine, i, QStringLiteral("TYPE%1").arg(i % 5), QStringLiteral("B-%1").arg(i),
                  QDate(2024, 1, 1).addDays(i % 90), QStringLiteral("Party number %1 of the ledger").arg(i),
                  100.0 + i * 0.25});
    save.commit();
  }
};

// The fixture is built on the first call and then shared. Each benchmark calls this before its
// timed loop, so the setup cost stays out of the timings.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// Each iteration repeats the whole print action from reset() onwards, so no engine state from the
// previous pass is reused.
void PrintToPdf(benchmark::State& state) {
  fixture();
  for (auto _ : state) {
    ReportEngine& cr = Cr();
    cr.reset();
    cr.setReportFileName(gDb->Reppath() + QStringLiteral("BenchLedger.rpt"));
    SetReportData();
    cr.setFormula(1, CompNameFormula());
    cr.setFormula(3, RCaptionFormula(QStringLiteral("Ledger")));
    // Limits the report to rows whose partname equals gMachine, the same value the fixture stored
    // in every row.
    cr.setSelectionFormula(QStringLiteral("{temprc.partname}='") + gMachine + QLatin1Char('\''));
    // A failed print marks the benchmark as errored but does not stop the loop.
    if (!cr.printReport(1)) state.SkipWithError("print failed");
  }
  state.counters["rows"] = kRows;
}

// The template and the rows are loaded once, outside the loop, so that only LayoutReport is timed.
// The rows are ordered by vtype first, to match the group field.
void LayoutOnly(benchmark::State& state) {
  fixture();
  const ReportTemplate tpl = LoadTemplate(FindTemplateFile(gDb->Reppath() + QStringLiteral("benchledger.rpt")));
  const Recordset rs = gDb->openrset(QStringLiteral("select * from TempRc order by vtype, trndate, vno"));
  RecordRows rows;
  rows.table = QStringLiteral("temprc");
  rows.columns = rs.fieldNames();
  rows.rows = rs.rows();
  // The input only points at tpl and rows, which must stay alive while the loop runs.
  ReportInput input;
  input.tpl = &tpl;
  input.rows = &rows;
  size_t pages = 0;
  // Only the page count from the last pass is kept, for the counter.
  for (auto _ : state) pages = LayoutReport(input).pages.size();
  state.counters["pages"] = static_cast<double>(pages);
}

// Builds cell text from the row number alone, with no database, so that GridCopy times only the
// copy.
class Grid : public GridRows {
 public:
  bool gridShown() const override { return true; }
  int dataRowCount() const override { return kRows; }
  int columnCount() const override { return 5; }
  QString cellText(int row, int column) const override {
    switch (column) {
      // For example, row 95 uses 95 % 90 = 5 and shows 06/01/2024.
      case 1: return QDate(2024, 1, 1).addDays(row % 90).toString(QStringLiteral("dd/MM/yyyy"));
      case 2: return QStringLiteral("B-%1").arg(row);
      case 3: return QStringLiteral("Party's name %1").arg(row);
      // Covers columns 0 and 4. For example, row 4 gives "101.00".
      default: return QString::number(100.0 + row * 0.25, 'f', 2);
    }
  }
  QString columnName(int column) const override { return QString::number(column); }
};

// The two lists pair by position: grid columns 1 to 4 go into trndate, billno, acname and amount.
void GridCopy(benchmark::State& state) {
  fixture();
  const Grid grid;
  for (auto _ : state)
    GridToTempRc(grid, {QStringLiteral("trndate"), QStringLiteral("billno"), QStringLiteral("acname"),
                        QStringLiteral("amount")}, {1, 2, 3, 4});
  state.counters["rows"] = kRows;
}

// The iteration count is fixed at five, so every run does the same amount of work.
BENCHMARK(PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GridCopy)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv) {
  const int result = bench::Run(argc, argv, bench::App::Widgets);
  // Releases the database while main is still running, before the static fixture's temporary
  // folder is removed at exit.
  gDb.reset();
  return result;
}
