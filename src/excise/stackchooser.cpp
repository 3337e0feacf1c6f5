// The stack-entry chooser frame; see stackchooser.h.
#include "excise/stackchooser.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/messages.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;
using excise::StackChoice;

// Lays the frame out on one grid: the list across eight columns on row 0, the caption and box
// pairs on row 1, and the supplier labels with OK and Cancel on row 2.
StackChooserPanel::StackChooserPanel(const excise::StackChoiceStyle& style, QWidget* parent, const QString& listName,
                                     bool supplierMarks)
    : QGroupBox(QStringLiteral("Select Purchase "), parent), choice_(style) {
  auto* g = new QGridLayout(this);
  list_ = new QTreeWidget(this);
  list_->setObjectName(listName);
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels(excise::StackOfferHeaders(style));
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->setMinimumHeight(90);
  g->addWidget(list_, 0, 0, 1, 8);

  // Each box that shows takes two grid columns, its caption and then its field, so col grows by
  // two per box. Quantity, Excise, A.Rate and Cess fill columns 0 to 7, and the H.E. cess pair,
  // when shown, fills 8 and 9.
  const struct {
    int index;
    const char* caption;
  } boxes[] = {{0, "Quantity"}, {1, "Excise "}, {2, "A.Rate"}, {3, "Cess"}, {4, "H.E.Cess"}};
  int col = 0;
  for (const auto& b : boxes) {
    // The H.E. cess box is created even when the style hides it, so txtexc_[4] is never null and
    // showBoxes and boxTyped can use it without a check.
    txtexc_[b.index] = Box(this, Indexed("txtexc", b.index));
    if (b.index == 4 && !style.heCess) {
      txtexc_[4]->setVisible(false);
      continue;
    }
    g->addWidget(Caption(QString::fromLatin1(b.caption), this), 1, col++);
    g->addWidget(txtexc_[b.index], 1, col++);
  }
  // The assessable rate only shows what choice_ works out; no edit signal is connected to it.
  txtexc_[2]->setReadOnly(true);
  for (int i = 0; i < 2; ++i) {
    // Both labels exist whatever supplierMarks says; showBoxes sets their text even while they are
    // hidden.
    lblex_[i] = Caption({}, this, Indexed("lblex", i));
    lblex_[i]->setVisible(supplierMarks);
    g->addWidget(lblex_[i], 2, i);
  }
  cmdEx_[0] = Button(QStringLiteral("OK"), this, Indexed("CmdEx", 0));
  cmdEx_[1] = Button(QStringLiteral("Cancel"), this, Indexed("CmdEx", 1));
  g->addWidget(cmdEx_[0], 2, 6);
  g->addWidget(cmdEx_[1], 2, 7);

  // itemChanged also fires when the code itself sets check states; the showing_ flag filters those
  // out in itemChanged.
  connect(list_, &QTreeWidget::itemChanged, this, &StackChooserPanel::itemChanged);
  // The typed quantity goes into choice_ and the other boxes are redrawn without the quantity box,
  // so the text being typed is not overwritten.
  connect(txtexc_[0], &QLineEdit::textEdited, this, [this](const QString& text) {
    choice_.setQuantity(text);
    showBoxes(false);
  });
  for (int i : {1, 3, 4}) connect(txtexc_[i], &QLineEdit::textEdited, this, [this] { boxTyped(); });
  connect(cmdEx_[0], &QPushButton::clicked, this, [this] { finish(true); });
  connect(cmdEx_[1], &QPushButton::clicked, this, [this] { finish(false); });
}

std::vector<QWidget*> StackChooserPanel::keyedFields() const {
  return {list_, txtexc_[0], txtexc_[1], txtexc_[3], txtexc_[4], cmdEx_[0], cmdEx_[1]};
}

// The offers are read for the voucher in choice_'s key, so the key must be set before load, as the
// header example shows. The list is redrawn, and so emptied, even when no entry is found.
bool StackChooserPanel::load(const QString& prodid, const QString& packid) {
  choice_.setOffers(excise::ListStackOffers(choice_.style(), prodid, packid, choice_.key().vno));
  showList();
  if (!choice_.offers().empty()) return true;
  MsgBox(QString::fromLatin1(excise::kNoModvatStock));
  return false;
}

// showList rebuilds every item, so the current item can only be set after it, and only when the
// line's entry was found.
bool StackChooserPanel::selectLine(const excise::StackBalance& kept, int sign, const StackChoice::Taken& line) {
  const bool found = choice_.selectLine(kept, sign, line);
  showList();
  showBoxes(true);
  if (found) list_->setCurrentItem(list_->topLevelItem(choice_.selected()));
  return found;
}

void StackChooserPanel::reset() {
  choice_.reset();
  showList();
  showBoxes(true);
}

void StackChooserPanel::clearList() {
  choice_.clear();
  showList();
  showBoxes(true);
}

// showing_ stays true while items are made, so setCheckState on a new item does not run tick()
// again.
void StackChooserPanel::showList() {
  showing_ = true;
  list_->clear();
  const auto& offers = choice_.offers();
  for (size_t i = 0; i < offers.size(); ++i) {
    auto* item = new QTreeWidgetItem(list_, excise::StackOfferCells(choice_.style(), offers[i]));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, choice_.isTicked(static_cast<int>(i)) ? Qt::Checked : Qt::Unchecked);
    for (int c = 2; c < item->columnCount(); ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  showing_ = false;
}

// withQuantity false keeps the quantity box as the user typed it.
void StackChooserPanel::showBoxes(bool withQuantity) {
  const StackChoice::Boxes& b = choice_.boxes();
  if (withQuantity) txtexc_[0]->setText(b.qty);
  txtexc_[1]->setText(b.excise);
  txtexc_[2]->setText(b.arate);
  txtexc_[3]->setText(b.cess);
  txtexc_[4]->setText(b.heCess);
  lblex_[0]->setText(choice_.marks().supplierPage);
  lblex_[1]->setText(choice_.marks().supplierEntry);
}

// Column 0 holds the check box; other columns are ignored. After tick(), every row's check is
// redrawn from choice_, so the ticks shown match whatever tick() left.
void StackChooserPanel::itemChanged(QTreeWidgetItem* item, int column) {
  if (showing_ || column != 0) return;
  const int row = list_->indexOfTopLevelItem(item);
  choice_.tick(row, item->checkState(0) == Qt::Checked);
  showing_ = true;
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    list_->topLevelItem(i)->setCheckState(0, choice_.isTicked(i) ? Qt::Checked : Qt::Unchecked);
  list_->setCurrentItem(item);
  showing_ = false;
  showBoxes(true);
  emit ticked();
}

// Starts from choice_'s current boxes, so the quantity and assessable rate stay as choice_ holds
// them, and only the three typed boxes are replaced.
void StackChooserPanel::boxTyped() {
  StackChoice::Boxes b = choice_.boxes();
  b.excise = txtexc_[1]->text();
  b.cess = txtexc_[3]->text();
  b.heCess = txtexc_[4]->text();
  choice_.setBoxes(b);
}

// OK and Cancel both go through choice_.finish(). Nothing returns silently and OverBalance shows a
// message; in both cases the frame keeps its state. taken is read before clearList, because
// clearList empties the choice.
void StackChooserPanel::finish(bool ok) {
  switch (choice_.finish()) {
    case StackChoice::Finish::Nothing:
      return;
    case StackChoice::Finish::OverBalance:
      MsgBox(QString::fromLatin1(excise::kOverBalance));
      return;
    case StackChoice::Finish::Done:
      break;
  }
  const StackChoice::Taken taken = choice_.taken();
  clearList();
  if (ok)
    emit accepted(taken);
  else
    emit cancelled();
}
