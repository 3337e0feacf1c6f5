// Backup and restore; see backup.h.
#include "shell/backup.h"

#include <QApplication>
#include <QDeadlineTimer>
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
#include <QThread>
#include <QVBoxLayout>
#include <filesystem>
#include <sqlite3.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/sqlite.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/screentools.h"

namespace {

// How long a copy waits for another workstation's write to finish before giving up.
constexpr int kLockWaitMs = 15000;

// A raw connection used only as the far end of a copy (it may create the file).
struct RawDb {
  sqlite3* db = nullptr;
  ~RawDb() { sqlite3_close_v2(db); }
  QString open(const QString& path, int flags) {
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    return {};
  }
};

// Copies every page of `from` into `to` in one step, so the copy is one moment of the
// source. While another workstation commits, the step is tried again at short intervals: a
// workstation that saves all the time leaves only short gaps between its commits.
QString copyPages(sqlite3* from, sqlite3* to) {
  sqlite3_backup* job = sqlite3_backup_init(to, "main", from, "main");
  if (!job) return QString::fromUtf8(sqlite3_errmsg(to));
  const QDeadlineTimer deadline(kLockWaitMs);
  int rc = SQLITE_OK;
  do {
    rc = sqlite3_backup_step(job, -1);
    if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && !deadline.hasExpired()) QThread::usleep(500);
    else if (rc != SQLITE_OK) break;
  } while (rc != SQLITE_DONE);
  sqlite3_backup_finish(job);
  if (rc == SQLITE_DONE) return {};
  return QString::fromUtf8(sqlite3_errstr(rc));
}

QString integrityProblem(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "pragma integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
    return QString::fromUtf8(sqlite3_errmsg(db));
  QString result;
  if (sqlite3_step(stmt) == SQLITE_ROW)
    result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  else
    result = QString::fromUtf8(sqlite3_errmsg(db));
  sqlite3_finalize(stmt);
  return result == QLatin1String("ok") ? QString() : result;
}

// "" when the database holds the company tables and is sound.
QString companyProblem(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int tables = 0;
  if (sqlite3_prepare_v2(db, "select count(*) from sqlite_master where type = 'table' "
                             "and lower(name) in ('company', 'masvoucher')",
                         -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    tables = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  if (tables != 2) return QStringLiteral("The file is not a company database.");
  return integrityProblem(db);
}

QString missingFile(const QString& path) {
  if (QFileInfo(path).isFile()) return {};
  return QStringLiteral("File not found: ") + QDir::toNativeSeparators(path);
}

// Shows the hourglass for as long as it lives.
struct Hourglass {
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

QString withSeparator(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

QString BackupFileName(const QString& companyFile) {
  const QFileInfo fi(companyFile);
  return fi.completeBaseName() + QStringLiteral("back.") + fi.suffix();
}

QString JoinFolder(const QString& folder, const QString& fileName) {
  return withSeparator(folder) + fileName;
}

QString CompanyFileName() {
  return gCoDbFile.value(gCoIdx < 0 ? 0 : gCoIdx);
}

QString BackupDatabase(const QString& companyPath, const QString& backupPath) {
  // The company file is read only under SQLite's lock (its header may be half-written by
  // another workstation's commit at any other moment); the copy is checked instead.
  QString reason = missingFile(companyPath);
  if (!reason.isEmpty()) return reason;
  RawDb source;
  reason = source.open(companyPath, SQLITE_OPEN_READWRITE);  // so it can undo a crashed save
  if (!reason.isEmpty()) return reason;
  // The copy is made under a temporary name and only replaces the earlier backup once it is
  // complete and checked, so a failure never costs the user his last good backup.
  const QString partial = backupPath + QStringLiteral(".part");
  QFile::remove(partial);
  {
    RawDb target;
    reason = target.open(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (reason.isEmpty()) reason = copyPages(source.db, target.db);
    if (reason.isEmpty()) reason = companyProblem(target.db);
  }
  if (reason.isEmpty()) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                            QFile::encodeName(backupPath).toStdString(), error);
    if (error) reason = QString::fromStdString(error.message());
  }
  if (!reason.isEmpty()) QFile::remove(partial);
  return reason;
}

QString CheckCompanyBackup(const QString& path) {
  QString reason = missingFile(path);
  if (!reason.isEmpty()) return reason;
  auto source = SqliteConnection::open(path, &reason);
  if (!source) return reason;
  return companyProblem(source->handle());
}

QString RestoreDatabase(const QString& backupPath, const QString& companyPath,
                        const std::function<void()>& beforeCopy) {
  QString reason = CheckCompanyBackup(backupPath);
  if (!reason.isEmpty()) return reason;
  auto source = SqliteConnection::open(backupPath, &reason);
  if (!source) return reason;
  if (beforeCopy) beforeCopy();
  RawDb target;
  reason = target.open(companyPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (reason.isEmpty()) reason = copyPages(source->handle(), target.db);
  return reason;
}

FrmCreateCo::FrmCreateCo(const QString& typ, QWidget* parent) : QWidget(parent), TYP(typ) {
  setObjectName(QStringLiteral("frmCreateCo"));
  setWindowTitle(QStringLiteral("Backup/Restore"));
  setProperty("Centred", true);  // in the middle of the workspace
  resize(520, 0);                 // wide enough for a folder's path; as high as it needs
  companyFile_ = CompanyFileName();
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

  const QString startFolder = withSeparator(
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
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
  progress_ = addLabel(QString(), this, layout);
  progress_->setObjectName(QStringLiteral("Label(7)"));
  progress_->setVisible(false);
  connect(addButton(4, QStringLiteral("Exit"), this, layout), &QPushButton::clicked, this,
          [this] { CloseScreen(this); });
  InstallEnterAsTab(this);
  CloseOnEscape(this);
}

void FrmCreateCo::BackupClicked() {
  backupFrame_->setVisible(true);
  chooseFolder(backupPath_, true);
}

void FrmCreateCo::RestoreClicked() {
  restoreFrame_->setVisible(true);
  chooseFolder(restorePath_, false);
}

void FrmCreateCo::chooseFolder(QLineEdit* pathBox, bool write) {
  const QString chosen = chooseFile(JoinFolder(DataFolder(), backupFile_),
                                    QStringLiteral("Company database (*.db)"), write);
  pathBox->setText(chosen.isEmpty() ? withSeparator(DataFolder())
                                    : chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1));
  pathBox->setFocus();
}

void FrmCreateCo::showProgress(const QString& text) {
  progress_->setText(text);
  progress_->setVisible(true);
  progress_->repaint();
}

void FrmCreateCo::hideProgress() { progress_->setVisible(false); }

void FrmCreateCo::BackupOk() {
  {
    Hourglass wait;
    showProgress(QStringLiteral("Backup in Progress, Please Wait..."));
    const QString folder = backupPath_->text().trimmed();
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
  if (companyWasOpen) EndProgram(0);
}
