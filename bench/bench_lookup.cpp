// The account lookup over a company of 20,000 customers: the time from a typed key to the
// narrowed list, through the model alone and through the dialog (a key press in its text
// box, as a user types). Aim: well under 50 ms per keystroke.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "ui/lookupdialogs.h"

namespace {
constexpr int kAccounts = 20000;

// Names made of syllables, so that a typed prefix narrows the list as real names do.
QString MakeName(QRandomGenerator& random) {
  static const char* const syllables[] = {"ka", "ra", "ma", "sha", "vi", "an", "de", "lo", "pu", "ti",
                                          "ne", "go", "ba", "ji", "ru", "sa", "ha", "ko", "mi", "te"};
  return bench::SyllableName(random, syllables) + QStringLiteral(" Traders");
}

class Company {
 public:
  Company() {
    bench::OpenCompany(dir_.path());
    QRandomGenerator random(42);
    SaveTransaction save(*gDb);
    for (int i = 1; i <= kAccounts; ++i)
      gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid, acode, adr1) values (?, ?, 'BA025', ?, ?)"),
                 {bench::NumberedKey(QStringLiteral("#"), i), MakeName(random), QString::number(i),
                  QStringLiteral("Street %1").arg(i)});
    save.commit();
  }
  ~Company() { gDb.reset(); }

 private:
  QTemporaryDir dir_;
};

const QStringList kPrefixes{QStringLiteral("k"), QStringLiteral("ka"), QStringLiteral("kar"), QStringLiteral("s"),
                            QStringLiteral("sha"), QStringLiteral("m"), QStringLiteral("mi"), QStringLiteral("")};

// The model alone: narrow, then read the rows a list shows (the first 25).
void NarrowModel(benchmark::State& state) {
  Company company;
  bench::NarrowPickList(state, AccountPickList(QStringLiteral("CUST"), false), kPrefixes);
}

// The whole dialog: one key press in the text box, the list narrowed, selected and painted.
void TypeIntoDialog(benchmark::State& state) {
  Company company;
  struct Host : QWidget, LookupHost {
    QWidget* lookupWidget() override { return this; }
  } host;
  ShowAccountLookup(host, QStringLiteral("CUST"));
  QLineEdit* edit = CustHelp().list()->edit();
  const QString typed = QStringLiteral("karama");
  int i = 0;
  for (auto _ : state) {
    const int at = i++ % typed.size();
    if (at == 0) {
      state.PauseTiming();
      edit->clear();
      CustHelp().list()->model().setPrefix({});
      state.ResumeTiming();
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed.mid(at, 1));
    QCoreApplication::sendEvent(edit, &press);
    CustHelp().list()->list()->repaint();
  }
  UnloadLookups();
}

// A full scan of the same rows, for scale.
void BareCount(benchmark::State& state) {
  Company company;
  for (auto _ : state)
    benchmark::DoNotOptimize(gDb->scalar(QStringLiteral("select count(*) from accmst where grpid = 'BA025' and acname like 'ka%'")));
}

}  // namespace

BENCHMARK(NarrowModel)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeIntoDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCount)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
