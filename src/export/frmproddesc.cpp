// The cut and marka dialog; see frmproddesc.h.
#include "export/frmproddesc.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/buffergrid.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

// Keeps the product and transaction number that together select the cut lines, builds the Cut and
// Marka boxes above the grid, and shows the stored lines at once, so nothing is picked until a row
// is chosen.
frmProdDesc::frmProdDesc(const QString& prdid, long long trnn, QWidget* parent)
    : QWidget(parent), Prdid(prdid), Trnn(trnn) {
  setObjectName(QStringLiteral("frmProdDesc"));
  setWindowTitle(QStringLiteral("Define Products"));
  setAttribute(Qt::WA_DeleteOnClose);  // each opening reads the lines afresh
  resize(700, 467);
  auto* g = new QGridLayout(this);
  txtrem_ = new QLineEdit(this);
  txtrem_->setObjectName(QStringLiteral("Txtrem"));
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setMaxLength(50);  // what a stored marka holds
  auto* add = MakeTaggedButton(this, QStringLiteral("Add"), QStringLiteral("cmdCmp(0)"), QStringLiteral("INSERT"));
  auto* remove = MakeTaggedButton(this, QStringLiteral("Remove"), QStringLiteral("cmdCmp(1)"), QStringLiteral("DELETE"));
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  back->setObjectName(QStringLiteral("Command1"));
  back->setAutoDefault(true);
  grid_ = MakeBufferGrid(this, QStringLiteral("DBGrdCmp"), {QStringLiteral("Prodid"), QStringLiteral("Cut"),
                                                           QStringLiteral("Marka")});
  FitGridColumns(grid_, 2, 2);
  g->addWidget(new QLabel(QStringLiteral("Cut"), this), 0, 0);
  g->addWidget(txtrem_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Marka"), this), 0, 2);
  g->addWidget(text1_, 0, 3);
  g->addWidget(add, 0, 4);
  g->addWidget(remove, 0, 5);
  g->addWidget(grid_, 1, 0, 1, 6);
  g->addWidget(back, 2, 5);
  connect(add, &QPushButton::clicked, this, &frmProdDesc::SaveDescLine);
  connect(remove, &QPushButton::clicked, this, &frmProdDesc::DeleteDescLine);
  connect(back, &QPushButton::clicked, this, [this] { CloseScreen(this); });
  CloseOnEscape(this);  // Esc leaves as Back does
  ChainTabOrder({txtrem_, text1_, add, remove, back, grid_});
  InstallEnterAsTab(this);
  // Choosing a grid row loads that line into the two boxes and makes it the line that Add changes
  // and Remove deletes.
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &frmProdDesc::rowPicked);
  ShowDescLines();
}

// Runs on any close of the window, so the voucher screen hears of it once, whatever closed the
// dialog; with no onBack set the dialog simply closes.
void frmProdDesc::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onBack) onBack();
}

// Resets picked_ before rereading, so Add after a reload makes a new line. lines_ and the grid
// rows stay index for index, which rowPicked relies on, and the cut shows with three decimals,
// e.g. 2.5 as "2.500".
void frmProdDesc::ShowDescLines() {
  picked_ = 0;
  lines_ = CutLines(Prdid, Trnn);
  std::vector<QStringList> cells;
  for (const CutLine& l : lines_) cells.push_back({l.prodid, FormatFixed(l.cut, 3), l.marka});
  // Keeps the refill from firing rowPicked and loading a row into the boxes.
  const QSignalBlocker quiet(grid_);
  FillBufferGrid(grid_, cells);
}

void frmProdDesc::rowPicked() {
  const int row = SelectedGridRow(grid_);
  // Any row outside lines_, including -1 for no selection, is ignored and leaves picked_ as it
  // was.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  picked_ = lines_[row].rowid;
  txtrem_->setText(NumberText(lines_[row].cut));
  text1_->setText(lines_[row].marka.trimmed());
}

void frmProdDesc::SaveDescLine() {
  {
    // Committed only after SaveCutLine returns; picked_ passes the chosen line, or 0 when none is
    // chosen.
    SaveTransaction save(*gDb);
    ::SaveCutLine(Prdid, Trnn, txtrem_->text(), text1_->text(), picked_);
    save.commit();
  }
  afterChange();
}

void frmProdDesc::DeleteDescLine() {
  // With no line picked nothing is removed, but the boxes are still cleared and the grid reread.
  if (picked_ != 0) {
    SaveTransaction save(*gDb);
    RemoveCutLine(picked_);
    save.commit();
  }
  afterChange();
}

// Also resets picked_ through ShowDescLines, so every Add or Remove leaves the dialog ready for a
// fresh line with the cursor in Cut.
void frmProdDesc::afterChange() {
  txtrem_->clear();
  text1_->clear();
  ShowDescLines();
  txtrem_->setFocus();
}

void registerCutMarkaScreen() {
  // A missing "Prdid" gives an empty product and a missing "Trnn" gives 0, as QVariant converts an
  // empty value.
  Screens().add(QStringLiteral("frmProdDesc"), [](const QVariantMap& members) -> QWidget* {
    return new frmProdDesc(members.value(QStringLiteral("Prdid")).toString(),
                           members.value(QStringLiteral("Trnn")).toLongLong());
  });
}
