// Backup and restore; see backup.h.
#include "shell/backup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/screentools.h"

namespace {

// Shows the hourglass for as long as it lives.
struct Hourglass {
  // Holding the override cursor in an object restores it on every exit from the scope, including
  // an early return or an exception.
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Builds the whole screen at once: the two path frames and the progress label start hidden, and
// the Backup and Restore buttons reveal their frame and open a file dialog straight away.
FrmCreateCo::FrmCreateCo(const QString& typ, QWidget* parent) : QWidget(parent), TYP(typ) {
  setObjectName(QStringLiteral("frmCreateCo"));
  setWindowTitle(QStringLiteral("Backup/Restore"));
  setProperty("Centred", true);  // in the middle of the workspace
  resize(520, 0);                 // wide enough for a folder's path; as high as it needs
  companyFile_ = CompanyFileName();
  // Fixed for the life of the screen: the frame captions show it, and both OK handlers join it to
  // whatever folder the user enters.
  backupFile_ = BackupFileName(companyFile_);
  chooseFile = [this](const QString& start, const QString& filter, bool write) {
    // Only the folder is taken: the backup's name is the company's, so a restore finds it.
    return write ? QFileDialog::getSaveFileName(this, QStringLiteral("BackUp Database"), start, filter, nullptr,
                                                QFileDialog::DontConfirmOverwrite)
                 : QFileDialog::getOpenFileName(this, QStringLiteral("Restore Database"), start, filter);
  };

  auto* layout = new QVBoxLayout(this);
  auto addLabel = [&](const QString& text, QWidget* into, QLayout* where) {
    auto* label = new QLabel(text, into);
    label->setWordWrap(true);
    where->addWidget(label);
    return label;
  };
  addLabel(QStringLiteral("BackUp AND Restore"), this, layout);
  // The buttons are named Command(0) to Command(4) in this order: BackUp, Restore, the backup
  // frame's OK, the restore frame's OK, Exit.
  auto addButton = [&](int index, const QString& text, QWidget* into, QLayout* where) {
    auto* button = new QPushButton(text, into);
    button->setObjectName(QStringLiteral("Command(%1)").arg(index));
    where->addWidget(button);
    return button;
  };
  addLabel(QStringLiteral("Backing Up a database make a copy of a database which can be used "
                          "to restore the database"), this, layout);
  connect(addButton(0, QStringLiteral("BackUp Database"), this, layout), &QPushButton::clicked,
          this, &FrmCreateCo::BackupClicked);
  addLabel(QStringLiteral("Restoring a database backup returns  the database to the same state  "
                          "it was in when the backUp was created"), this, layout);
  connect(addButton(1, QStringLiteral("Restore Database"), this, layout), &QPushButton::clicked,
          this, &FrmCreateCo::RestoreClicked);

  // Both path boxes start at the user's Documents folder with a trailing separator, until a dialog
  // replaces the text.
  const QString startFolder = FolderWithSeparator(
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  // Builds one hidden frame and hands its line edit back through `path`, so each OK handler later
  // reads the folder from its own box; `box` and `ok` only number the object names.
  auto makeFrame = [&](const QString& name, int box, int ok, const QString& fileCaption,
                       QLineEdit*& path, auto handler) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(name);
    auto* inner = new QVBoxLayout(frame);
    addLabel(QStringLiteral("Please Enter the Path:"), frame, inner);
    path = new QLineEdit(startFolder, frame);
    path->setObjectName(QStringLiteral("Text(%1)").arg(box));
    inner->addWidget(path);
    addLabel(fileCaption + backupFile_, frame, inner);
    connect(addButton(ok, QStringLiteral("OK"), frame, inner), &QPushButton::clicked, this, handler);
    frame->setVisible(false);
    layout->addWidget(frame);
    return frame;
  };
  backupFrame_ = makeFrame(QStringLiteral("fraBackup"), 0, 2,
                           QStringLiteral("Backup File name      : "), backupPath_,
                           &FrmCreateCo::BackupOk);
  restoreFrame_ = makeFrame(QStringLiteral("fraRestore"), 1, 3,
                            QStringLiteral("Restore File name     : "), restorePath_,
                            &FrmCreateCo::RestoreOk);
  // Empty and hidden until showProgress gives it a message.
  progress_ = addLabel(QString(), this, layout);
  progress_->setObjectName(QStringLiteral("Label(7)"));
  progress_->setVisible(false);
  connect(addButton(4, QStringLiteral("Exit"), this, layout), &QPushButton::clicked, this,
          [this] { CloseScreen(this); });
  InstallEnterAsTab(this);
  CloseOnEscape(this);
}

// Each button shows its frame and asks for a folder at once; the frame stays visible until its OK
// handler hides it.
void FrmCreateCo::BackupClicked() {
  backupFrame_->setVisible(true);
  chooseFolder(backupPath_, true);
}

void FrmCreateCo::RestoreClicked() {
  restoreFrame_->setVisible(true);
  chooseFolder(restorePath_, false);
}

// The dialog opens on the fixed backup name in the data folder; only the folder part of the answer
// is kept, e.g. "/data/Backups/Ledger1back.db" gives "/data/Backups/", and a cancel puts the data
// folder back.
void FrmCreateCo::chooseFolder(QLineEdit* pathBox, bool write) {
  const QString chosen = chooseFile(JoinFolder(DataFolder(), backupFile_),
                                    QStringLiteral("Company database (*.db)"), write);
  pathBox->setText(chosen.isEmpty() ? FolderWithSeparator(DataFolder())
                                    : chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1));
  pathBox->setFocus();
}

void FrmCreateCo::showProgress(const QString& text) {
  progress_->setText(text);
  progress_->setVisible(true);
  // Paints at once, since the copy that follows runs on this thread and the event loop gets no
  // turn until it ends.
  progress_->repaint();
}

void FrmCreateCo::hideProgress() { progress_->setVisible(false); }

void FrmCreateCo::BackupOk() {
  {
    // The inner block ends the hourglass before the frame is hidden; any message raised inside it
    // still shows with the wait cursor.
    Hourglass wait;
    showProgress(QStringLiteral("Backup in Progress, Please Wait..."));
    const QString folder = backupPath_->text().trimmed();
    // A typed path to a file rather than a folder is refused here too, and the frame is still
    // hidden afterwards.
    if (!QFileInfo(folder).isDir()) {
      MsgBox(QStringLiteral("Folder does'nt exist"), MsgButtons::Ok, MsgIcon::Critical);
    } else {
      const QString error = BackupDatabase(JoinFolder(DataFolder(), companyFile_),
                                           JoinFolder(folder, backupFile_));
      if (!error.isEmpty()) MsgBox(error, MsgButtons::Ok);
    }
  }
  backupFrame_->setVisible(false);
  hideProgress();
}

void FrmCreateCo::RestoreOk() {
  const QString folder = restorePath_->text().trimmed();
  if (!QFileInfo(folder).isDir()) {
    MsgBox(QStringLiteral("File/Folder Does'nt exist "), MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  const QString companyPath = JoinFolder(DataFolder(), companyFile_);
  const QString backupPath = JoinFolder(folder, backupFile_);
  QString error;
  // Stays false unless RestoreDatabase ran the callback, that is, unless the backup passed its
  // check.
  bool companyWasOpen = false;
  {
    Hourglass wait;
    showProgress(QStringLiteral("Restore in Progress, Please Wait..."));
    // The company is closed only once the backup is known to be a sound company file.
    error = RestoreDatabase(backupPath, companyPath, [&] {
      companyWasOpen = gDb && gDb->isOpen();
      if (companyWasOpen) gDb->CloseDB();
    });
  }
  hideProgress();
  restoreFrame_->setVisible(false);
  if (!error.isEmpty()) {
    // The copy left the company file as it was: the user goes on working with it.
    if (companyWasOpen) gDb = Dclass::open(companyPath);
    MsgBox(error, MsgButtons::Ok);
    return;
  }
  // After a successful restore over the open company the program ends; with no company open the
  // screen simply stays.
  if (companyWasOpen) EndProgram(0);
}
