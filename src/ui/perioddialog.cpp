// The period dialog; see perioddialog.h.
#include "ui/perioddialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "data/globals.h"
#include "platform/messages.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

namespace {
DateEdit* datePicker(const QString& name, QWidget* parent) {
  auto* picker = new DateEdit(parent);
  picker->setObjectName(name);
  return picker;
}
}  // namespace

frmdate::frmdate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmdate"));
  setWindowTitle(QStringLiteral("Enter The Period"));
  setModal(true);
  from_ = datePicker(QStringLiteral("dtpicker(0)"), this);
  to_ = datePicker(QStringLiteral("dtpicker(1)"), this);
  const OkCancelRow buttons = MakeOkCancelRow(this, QStringLiteral("cmddate(0)"), QStringLiteral("cmddate(1)"));
  okButton_ = buttons.ok;
  okButton_->setDefault(true);
  cancelButton_ = buttons.cancel;

  auto* grid = new QGridLayout(this);
  auto* fromLabel = new QLabel(QStringLiteral("From  "), this);
  fromLabel->setBuddy(from_);
  auto* toLabel = new QLabel(QStringLiteral("To "), this);
  toLabel->setBuddy(to_);
  grid->addWidget(fromLabel, 0, 0);
  grid->addWidget(from_, 0, 1);
  grid->addWidget(toLabel, 1, 0);
  grid->addWidget(to_, 1, 1);
  grid->addLayout(buttons.row, 2, 0, 1, 2);

  InstallEnterAsTab(this);
  connect(okButton_, &QPushButton::clicked, this, &frmdate::ok);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog lives on the stack, so each call builds a fresh one. Only ok() writes the globals, so
// Cancel leaves the period unchanged.
bool frmdate::showModal(QWidget* parent) {
  frmdate dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

// Reloads the shared period each time the dialog appears, so edits made in a cancelled visit never
// show again. Focus then goes to From.
void frmdate::showEvent(QShowEvent* event) {
  from_->setDate(gFromDate);
  to_->setDate(gToDate);
  from_->setFocus();
  QDialog::showEvent(event);
}

void frmdate::ok() {
  // daysTo is negative only when To comes before From; equal dates give 0 and pass. For example,
  // From the 10th and To the 9th gives -1 and is refused.
  if (from_->date().daysTo(to_->date()) < 0) {
    MsgBox(QStringLiteral("From date should Be less Than To date"), MsgButtons::Ok, MsgIcon::Information);
    // The dialog stays open after the refusal, with focus on Cancel.
    cancelButton_->setFocus();
    return;
  }
  // The globals are written only after the check and before accept(), so the caller of showModal
  // reads the new period.
  gFromDate = from_->date();
  gToDate = to_->date();
  accept();
}
