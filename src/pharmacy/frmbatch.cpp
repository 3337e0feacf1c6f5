// The batch picker; see frmbatch.h.
#include "pharmacy/frmbatch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// The heading and the list share a fixed-pitch font so that the columns of the lines stay aligned.
// The filter is installed on both the combo and its popup view, so Esc works in either.
FrmBatch::FrmBatch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBatch"));
  setWindowTitle(QStringLiteral("Batch Details"));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* heading = new QLabel(BatchListHeading(), this);
  heading->setObjectName(QStringLiteral("Label1"));
  heading->setFont(fixed);
  list_ = new QComboBox(this);
  list_->setObjectName(QStringLiteral("dbcBatch"));
  list_->setFont(fixed);
  list_->view()->setFont(fixed);
  list_->installEventFilter(this);
  list_->view()->installEventFilter(this);
  auto* other = new QLabel(QStringLiteral("Other Info."), this);
  other->setObjectName(QStringLiteral("lblOth"));
  auto* back = new QPushButton(QStringLiteral("Back"), this);
  back->setObjectName(QStringLiteral("cmdBack"));
  back->setAutoDefault(false);
  // Back only hides the dialog: the caller's label and call-back stay untouched.
  connect(back, &QPushButton::clicked, this, &QWidget::hide);
  // Choosing an entry from the popup, by mouse or by Enter there, arrives as activated and is
  // taken as the choice.
  connect(list_, qOverload<int>(&QComboBox::activated), this, [this](int) { choose(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(other);
  buttons->addStretch();
  buttons->addWidget(back);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(list_);
  layout->addLayout(buttons);
}

// The list is rebuilt from Prodid with no entry current. If the caller's label already names a
// batch, the first entry with that number (in any case) is made current. When the label also
// carries a Rate, that rate must match too.
void FrmBatch::refresh() {
  choices_ = BatchChoices(Prodid);
  list_->clear();
  for (const BatchChoice& c : choices_) list_->addItem(c.line);
  list_->setCurrentIndex(-1);
  const QString current = lblBatch ? lblBatch->text().trimmed() : QString();
  if (current.isEmpty()) return;
  const QVariant rate = lblBatch->property("Rate");
  for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
    if (choices_[i].batchno.compare(current, Qt::CaseInsensitive) != 0) continue;
    if (rate.isValid() && choices_[i].rate != rate.toDouble()) continue;
    list_->setCurrentIndex(i);
    break;
  }
}

// With no current entry (-1), the label is blanked and its Rate removed. The dialog hides before
// the call-back runs.
void FrmBatch::choose() {
  const int i = list_->currentIndex();
  const bool picked = i >= 0 && i < static_cast<int>(choices_.size());
  if (lblBatch) {
    const QString batch = picked ? choices_[i].batchno : QString();
    lblBatch->setText(batch);
    lblBatch->setProperty("Tag", batch);
    lblBatch->setProperty("Rate", picked ? QVariant(choices_[i].rate) : QVariant());
  }
  hide();
  if (batchDetails) batchDetails();
}

// The batches are listed afresh on every show, so balances and the caller's current batch are
// always read anew.
void FrmBatch::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  refresh();
  list_->setFocus();
  // The list drops down as it gets the focus, once the dialog is on screen.
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && list_->count() > 0) list_->showPopup();
  });
}

// Esc closes both the popup and the dialog from either widget. Enter is taken here only on the
// combo itself, because in the popup it already arrives as activated.
bool FrmBatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      list_->hidePopup();
      hide();
      return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == list_) {
      choose();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A double click on the dialog takes the current entry, as Enter would.
void FrmBatch::mouseDoubleClickEvent(QMouseEvent* event) {
  QDialog::mouseDoubleClickEvent(event);
  choose();
}
