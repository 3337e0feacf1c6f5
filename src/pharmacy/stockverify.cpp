// Stock verification; see stockverify.h.
#include "pharmacy/stockverify.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/values.h"
#include "platform/messages.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screentools.h"

namespace {
// The grid's column indices. counted() reads each row's cells by these, so they must stay in the
// order of the header labels set in the constructor.
enum Column { kBatch, kQuantity, kRate, kExpiry };
}

// Builds the toolbar, the product picker row, the four-column grid and the stock and total labels.
// The toolbar buttons and the master keys (F5, Esc) both go to toolbarButton, and the screen
// starts with no product listed.
frmstkVerify::frmstkVerify(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmstkVerify"));
  setWindowTitle(QStringLiteral("Stock Verification"));
  move(0, 0);
  resize(633, 397);
  ShowBack(false);
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("Toolbar1"), {{"Save", "Save"}, {"Exit", "Exit"}},
                            [this](const QString& key) { toolbarButton(key); });
  layout->addWidget(toolbar_);
  auto* pickRow = new QHBoxLayout;
  cmdProd_ = new QPushButton(QStringLiteral("Product..."), this);
  cmdProd_->setObjectName(QStringLiteral("CmdProd"));
  cmdProd_->setAutoDefault(true);
  lblProd_ = new QLabel(this);
  lblProd_->setObjectName(QStringLiteral("lblProd"));
  lblProd_->setFrameShape(QFrame::Panel);
  pickRow->addWidget(cmdProd_);
  pickRow->addWidget(lblProd_, 1);
  layout->addLayout(pickRow);
  grid_ = new QTableWidget(0, 4, this);
  grid_->setObjectName(QStringLiteral("DBGrid1"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Batch No"), QStringLiteral("Quantity"), QStringLiteral("Rate"),
                                    QStringLiteral("Expiry")});
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setMinimumHeight(200);
  layout->addWidget(grid_, 1);
  auto* figures = new QHBoxLayout;
  stock_ = new QLabel(this);
  stock_->setObjectName(QStringLiteral("lblStock"));
  total_ = new QLabel(this);
  total_->setObjectName(QStringLiteral("lblTotal"));
  figures->addWidget(stock_, 1);
  figures->addWidget(new QLabel(QStringLiteral("Total"), this));
  figures->addWidget(total_);
  layout->addLayout(figures);
  // The lookup answers through PRDHLP, which reads the chosen product's id from the tag of the
  // lblProd label.
  connect(cmdProd_, &QPushButton::clicked, this, [this] { ShowProductLookup(*this); });
  WatchMasterKeys(this, toolbar_, SaveExitKeys(), [this](const QString& key) { toolbarButton(key); });
  SetKeyHints(this, QStringLiteral("F5 - Save   Esc - Exit"));
  // With nothing listed, Save only says there is no data until a product is chosen.
  ClearVerification();
}

// Empties the figures and the grid and forgets the listed batches. prodid_ is left as it is, so
// the caller clears it when it must.
void frmstkVerify::ClearVerification() {
  total_->clear();
  stock_->clear();
  listed_.clear();
  grid_->setRowCount(0);
}

void frmstkVerify::PRDHLP() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // An empty tag means no product was taken, and whatever is listed stays as it was.
  if (prodid.isEmpty()) return;
  // Another product's typed counts are given up.
  ListProductBatches(prodid);
  stock_->setText(QStringLiteral("Present Stock ") + FormatFixed(PresentStock(prodid), 2));
  grid_->setFocus();
}

// Shows one row per batch and their summed balance as Total; balances 10 and 2.5 give "12.50". Row
// r of the grid and listed_[r] are the same batch, which counted() relies on.
void frmstkVerify::ListProductBatches(const QString& prodid) {
  prodid_ = prodid;
  listed_ = ProductBatches(prodid);
  grid_->setRowCount(static_cast<int>(listed_.size()));
  double total = 0;
  for (int r = 0; r < static_cast<int>(listed_.size()); ++r) {
    const ListedBatch& batch = listed_[r];
    grid_->setItem(r, kBatch, new QTableWidgetItem(batch.batchno));
    grid_->setItem(r, kQuantity, new QTableWidgetItem(FormatFixed(batch.balance, 2)));
    grid_->setItem(r, kRate, new QTableWidgetItem(NumberText(batch.rate)));
    grid_->setItem(r, kExpiry, new QTableWidgetItem(batch.expiry));
    total += batch.balance;
  }
  total_->setText(FormatFixed(total, 2));
}

// Pairs each listed batch with the raw texts its row holds now, leaving parsing and checking to
// VerificationProblem. A cell without an item reads as an empty string.
std::vector<CountedBatch> frmstkVerify::counted() const {
  std::vector<CountedBatch> counts;
  auto cell = [this](int row, int column) {
    const QTableWidgetItem* item = grid_->item(row, column);
    return item ? item->text() : QString();
  };
  for (int r = 0; r < static_cast<int>(listed_.size()); ++r)
    counts.push_back({listed_[r], cell(r, kBatch), cell(r, kQuantity), cell(r, kRate), cell(r, kExpiry)});
  return counts;
}

// Save checks the counts, writes them and then resets the screen. Keys other than SAVE and EXIT do
// nothing.
void frmstkVerify::toolbarButton(const QString& key) {
  if (key.compare(QLatin1String("SAVE"), Qt::CaseInsensitive) == 0) {
    if (listed_.empty()) {
      MsgBox(QStringLiteral(" There is no data to update"));
      return;
    }
    // A cell being typed in counts as typed.
    if (QWidget* editor = QApplication::focusWidget(); editor && grid_->viewport()->isAncestorOf(editor)) {
      // Until the delegate commits, the text in an open cell editor is not yet in its item, and
      // counted() would read the old value. Closing the editor afterwards ends the edit.
      emit grid_->itemDelegate()->commitData(editor);
      emit grid_->itemDelegate()->closeEditor(editor);
    }
    const std::vector<CountedBatch> counts = counted();
    // VerificationProblem gives the text to show, empty when the counts can be saved. On a problem
    // nothing is written and the typed values stay in the grid.
    if (const QString problem = VerificationProblem(counts); !problem.isEmpty()) {
      MsgBox(problem, MsgButtons::Ok, MsgIcon::Exclamation);
      return;
    }
    // A save that rolled back keeps the typed counts for another attempt.
    if (!SaveVerifiedStock(prodid_, counts)) return;
    // After a save the screen goes back to its starting state: no batches, and no product in the
    // label or in prodid_.
    ClearVerification();
    setLookupLabel(QStringLiteral("lblProd"), {}, {});
    prodid_.clear();
  } else if (key.compare(QLatin1String("EXIT"), Qt::CaseInsensitive) == 0) {
    CloseScreen(this);
  }
}
