// The product master and the product lookup over a company of 20,000 products: listing
// (narrowing the lookup list as a user types, opening the screen, loading a product) and
// saving (a new product, a modified one with its lines, through the screen as a user does).
// Aim: each well under 100 ms.
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "masters/frmproduct.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "data/picklists.h"
#include "ui/lookuplist.h"

namespace {
constexpr int kProducts = 20000;

// Every message answered with Yes at once, so that a save runs as far as its last step.
class SilentMessages : public MessageService {
 public:
  MsgAnswer show(const Message&) override { return MsgAnswer::Yes; }
  std::optional<QString> input(const QString&, const QString&, const QString& initial) override { return initial; }
};

QString MakeName(QRandomGenerator& random) {
  static const char* const syllables[] = {"bo", "lt", "nu", "wa", "she", "ri", "ve", "pla", "te", "ro",
                                          "ds", "ca", "ble", "pi", "pe", "fit", "ting", "va", "lve", "gear"};
  return bench::SyllableName(random, syllables) + QStringLiteral(" %1mm").arg(random.bounded(100));
}

class Company {
 public:
  Company() {
    setMessageService(&messages_);
    bench::OpenCompany(dir_.path());
    SetMachine(QStringLiteral("BENCH"));
    gNextTrn = 1;
    gPackOn = true;
    QRandomGenerator random(7);
    SaveTransaction save(*gDb);
    gDb->exsql(QStringLiteral("insert into packing (packid, packname) values ('B0001', 'Box'), ('C0001', 'Carton')"));
    for (int i = 1; i <= kProducts; ++i) {
      const QString key = bench::NumberedKey(QStringLiteral("#"), i);
      // One product in fifty is a raw material, as in a small manufacturing firm.
      gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName, Price, Pr, prodcat, partno) values (?, ?, ?, ?, ?, ?)"),
                 {key, MakeName(random), 10 + i % 90, 8 + i % 70, i % 50 == 0 ? "R" : "F", QStringLiteral("P-%1").arg(i)});
      gDb->exsql(QStringLiteral("insert into prodpack (prodid, packid, salepr, costpr) values (?, 'B0001', 100, 80)"), {key});
    }
    save.commit();
    OpenPickLists();
  }
  ~Company() {
    gDb.reset();
    setMessageService(nullptr);
  }

 private:
  SilentMessages messages_;
  QTemporaryDir dir_;
};

// The product lookup's list narrowed to a typed prefix, and the rows a list shows read.
void NarrowProductList(benchmark::State& state) {
  Company company;
  bench::NarrowPickList(state, ProductPickList(false), {"b", "bo", "bol", "w", "wa", "pla", ""});
}

// Opening the product screen (its lists filled, its scratch rows ready).
void OpenProductScreen(benchmark::State& state) {
  Company company;
  for (auto _ : state) {
    ProductScreen screen;
    benchmark::DoNotOptimize(&screen);
  }
}

// Picking a product to modify: its row, packings and composition loaded into the screen.
void LoadProductToModify(benchmark::State& state) {
  Company company;
  ProductScreen screen;
  int i = 0;
  for (auto _ : state) {
    screen.toolbarButton(QStringLiteral("Modify"));
    screen.setLookupLabel(QStringLiteral("lblProd"), bench::NumberedKey(QStringLiteral("#"), 1 + (i++ * 37) % kProducts), {});
    screen.PRDHLP();
  }
}

// A new product saved through the screen: the check, the save, the pick lists read again and
// the screen cleared for the next product.
void SaveNewProduct(benchmark::State& state) {
  Company company;
  ProductScreen screen;
  auto* name = screen.findChild<QLineEdit*>(QStringLiteral("txtacc(12)"));
  int i = 0;
  for (auto _ : state) {
    name->setText(QStringLiteral("Bench item %1").arg(i++));
    screen.toolbarButton(QStringLiteral("Save"));
  }
}

// The save alone: a modified product with its packing written back.
void SaveModifiedProduct(benchmark::State& state) {
  Company company;
  ProductLines lines;
  lines.loadPackings(QStringLiteral("#00500"));
  ProductRecord product = *LoadProduct(QStringLiteral("#00500"));
  int i = 0;
  for (auto _ : state) {
    product.salePrice = 100 + i++;
    benchmark::DoNotOptimize(SaveProduct(product, lines, false));
  }
}

}  // namespace

BENCHMARK(NarrowProductList)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenProductScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProductToModify)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveNewProduct)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveModifiedProduct)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
