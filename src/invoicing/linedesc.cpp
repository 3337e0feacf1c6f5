// Line descriptions of edition TRELBA; see linedesc.h.
#include "invoicing/linedesc.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/buffergrid.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

// Builds the remarks dialog for product Prdid on transaction Trnn and fills its grid once. Each
// Add, Remove or Enter then writes or deletes one remark and reloads the whole list.
frmDesc::frmDesc(const QString& prdid, long long trnn, QWidget* parent) : QWidget(parent), Prdid(prdid), Trnn(trnn) {
  setObjectName(QStringLiteral("frmDesc"));
  setWindowTitle(QStringLiteral("Define Products"));
  setAttribute(Qt::WA_DeleteOnClose);  // each opening reads the remarks afresh
  resize(700, 467);
  auto* g = new QGridLayout(this);
  txtrem_ = new QLineEdit(this);
  txtrem_->setObjectName(QStringLiteral("Txtrem"));
  txtrem_->setMaxLength(50);  // what a stored remark holds
  auto* add = MakeTaggedButton(this, QStringLiteral("Add"), QStringLiteral("cmdCmp(0)"), QStringLiteral("INSERT"));
  auto* remove = MakeTaggedButton(this, QStringLiteral("Remove"), QStringLiteral("cmdCmp(1)"), QStringLiteral("DELETE"));
  auto* back = new QPushButton(QStringLiteral("Back"), this);
  back->setObjectName(QStringLiteral("Command1"));
  back->setAutoDefault(true);
  grid_ = MakeBufferGrid(this, QStringLiteral("DBGrdCmp"), {QStringLiteral("Prodid"), QStringLiteral("Remarks")});
  FitGridColumns(grid_, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("Remarks"), this), 0, 0);
  g->addWidget(txtrem_, 0, 1);
  g->addWidget(add, 0, 2);
  g->addWidget(remove, 0, 3);
  g->addWidget(grid_, 1, 0, 1, 4);
  g->addWidget(back, 2, 3);
  connect(add, &QPushButton::clicked, this, &frmDesc::addOrReplace);
  connect(remove, &QPushButton::clicked, this, &frmDesc::removeLine);
  connect(back, &QPushButton::clicked, this, [this] { CloseScreen(this); });
  CloseOnEscape(this);  // Esc leaves as Back does
  // Enter in the remark field saves the same way Add does.
  connect(txtrem_, &QLineEdit::returnPressed, this, &frmDesc::addOrReplace);
  // Picking a grid row puts that remark into the field, so the next Add replaces it instead of
  // adding a new one.
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &frmDesc::rowPicked);
  loadLines();
}

// Row i of the grid shows lines_[i], which rowPicked relies on to map a selected row back to its
// stored rowid. The signal blocker stops a selection change during the refill from reaching
// rowPicked and setting changing_ again after the callers reset it to 0.
void frmDesc::loadLines() {
  lines_ = DescLines(Prdid, Trnn);
  std::vector<QStringList> cells;
  for (const DescLine& l : lines_) cells.push_back({l.prodid, l.remarks});
  const QSignalBlocker quiet(grid_);
  FillBufferGrid(grid_, cells);
}

// No selection gives a negative row, and a row outside lines_ is ignored. Otherwise the picked
// remark's rowid becomes the one the next save replaces.
void frmDesc::rowPicked() {
  const int row = SelectedGridRow(grid_);
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  changing_ = lines_[row].rowid;
  txtrem_->setText(lines_[row].remarks);
}

// Saves the field's text as a new remark when changing_ is 0, or over remark changing_ otherwise.
// The inner braces end the transaction before the grid is reloaded. Afterwards the dialog is back
// to adding, with an empty field.
void frmDesc::addOrReplace() {
  {
    SaveTransaction save(*gDb);
    SaveDescLine(Prdid, Trnn, txtrem_->text(), changing_);
    save.commit();
  }
  changing_ = 0;
  txtrem_->clear();
  loadLines();
  txtrem_->setFocus();
}

// With no remark picked (changing_ 0) nothing is deleted, but the field is still cleared and the
// list reloaded.
void frmDesc::removeLine() {
  if (changing_ != 0) {
    SaveTransaction save(*gDb);
    RemoveDescLine(changing_);
    save.commit();
  }
  changing_ = 0;
  txtrem_->clear();
  loadLines();
  txtrem_->setFocus();
}

void registerLineDescScreen() {
  Screens().add(QStringLiteral("frmDesc"), [](const QVariantMap& members) -> QWidget* {
    return new frmDesc(members.value(QStringLiteral("Prdid")).toString(),
                       members.value(QStringLiteral("Trnn")).toLongLong());
  });
}
