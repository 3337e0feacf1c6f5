// Terms and conditions per document kind; see frmterms.h.
#include "masters/frmterms.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QVBoxLayout>

#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/screentools.h"

TermsScreen::TermsScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmTrmsAndConds"));
  setWindowTitle(QStringLiteral("Terms And Conditions"));
  move(0, 0);
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit "));
  // The screen opens with no kind chosen and every term line empty.
  emptyScreen();
}

void TermsScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = AddRecordMasterToolbar(this, layout, QStringLiteral("tlbmaster"), true,
                                    [this](const QString& key) { toolbarButton(key); });
  auto* form = new QFormLayout;
  layout->addLayout(form);
  kind_ = new QComboBox(this);
  kind_->setObjectName(QStringLiteral("CmbInvType"));
  kind_->setEditable(true);
  // The box is editable but never adds typed text to its list; save reads currentText, so a kind
  // typed by hand is saved as typed.
  kind_->setInsertPolicy(QComboBox::NoInsert);
  kind_->addItems({"SALE", "PURCHASE", "QUOT"});
  form->addRow(QStringLiteral("Invoice Type"), kind_);
  // kTermLines boxes are named from 1, while lines_ and the loaded terms are indexed from 0.
  for (int i = 1; i <= kTermLines; ++i) {
    auto* line = new QLineEdit(this);
    line->setObjectName(QStringLiteral("txtper(%1)").arg(i));
    line->setMaxLength(100);
    lines_.push_back(line);
    form->addRow(QStringLiteral("Line %1").arg(i), line);
  }
  layout->addStretch();

  DropDownOnEntry(kind_);
  // For an editable combo this signal also fires as text is typed, so kindChanged looks up each
  // text the box holds.
  connect(kind_, &QComboBox::currentTextChanged, this, &TermsScreen::kindChanged);
  MasterKeys* keys = WatchRecordMasterKeys(this, toolbar_, [this](const QString& key) { toolbarButton(key); });
  // Any key other than the record master's keys marks the screen changed, so closing asks first.
  keys->onOtherKey = [this](int) { changed_ = true; };
}

void TermsScreen::emptyScreen() {
  // The signal blocker keeps clearing the kind from running kindChanged and loading or deleting
  // terms.
  const QSignalBlocker quiet(kind_);
  kind_->setCurrentIndex(-1);
  kind_->clearEditText();
  for (QLineEdit* line : lines_) line->clear();
}

void TermsScreen::kindChanged(const QString& kind) {
  // An empty kind, as when the box is cleared, loads nothing and deletes nothing.
  if (kind.isEmpty()) return;
  // A kind without terms keeps the lines on the screen, so that they can be stored for it.
  if (const std::optional<QStringList> terms = LoadTerms(kind))
    for (int i = 0; i < kTermLines; ++i) lines_[i]->setText(terms->value(i));
  // Only delete mode goes on: choosing a kind there deletes its terms after a confirmation.
  if (mode_ != QLatin1String("D")) return;
  if (MsgBox(QStringLiteral("Are You Sure To Delete Record ?"), MsgButtons::OkCancel) == MsgAnswer::Ok) {
    if (DeleteTerms(kind))
      MsgBox(QStringLiteral("Record is Deleted"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Delete Module"));
  }
  // The screen is emptied and insert mode returns, whatever the answer.
  emptyScreen();
  mode_ = QStringLiteral("I");
}

void TermsScreen::toolbarButton(const QString& key) {
  if (key == QLatin1String("Insert")) {
    emptyScreen();
    mode_ = QStringLiteral("I");
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete") || key == QLatin1String("View")) {
    // The kind is cleared quietly, so choosing a kind afterwards raises kindChanged, which loads
    // its terms or, in mode "D", deletes them.
    const QSignalBlocker quiet(kind_);
    kind_->setCurrentIndex(-1);
    kind_->clearEditText();
    mode_ = key.left(1).toUpper();
    // Viewing alone does not count as a change, so closing after a view does not ask.
    if (key != QLatin1String("View")) changed_ = true;
    kind_->setFocus();
  } else if (key == QLatin1String("Save")) {
    // changed_ is set before saving, so if save refuses or rolls back, closing still asks; a
    // successful save clears it again.
    changed_ = true;
    save();
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

void TermsScreen::save() {
  const QString kind = kind_->currentText();
  if (kind.isEmpty()) {
    MsgBox(QStringLiteral("Please Select Invoice Type"), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  QStringList lines;
  // All lines go to SaveTerms in screen order, empty ones included.
  for (QLineEdit* line : lines_) lines << line->text();
  // A save that rolled back keeps the kind and its lines on the screen.
  if (!SaveTerms(kind, lines)) return;
  MsgBox(QStringLiteral("Data Saved Successfully "), MsgButtons::Ok, MsgIcon::Information);
  changed_ = false;
  emptyScreen();
  mode_ = QStringLiteral("I");
}

void TermsScreen::closeEvent(QCloseEvent* event) {
  // A changed screen asks before closing, wording the question by the current mode; "No" keeps it
  // open.
  if (changed_ && !MayExitRecordMaster(mode_)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
