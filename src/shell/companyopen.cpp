// Opening a company; see companyopen.h.
#include "shell/companyopen.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

#include "data/dberr.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/picklists.h"
#include "data/vouchers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "shell/core/colist.h"
#include "shell/core/compaction.h"
#include "shell/core/upgrade.h"
#include "shell/core/workstation.h"
#include "shell/frmlogin.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "ui/lookupdialogs.h"

namespace {

// Temporary rows are keyed by the computer's name, so two copies of the program on one
// computer would share and delete each other's rows: the first copy to open a company holds
// this lock, beside the company file, until the company is closed or the program ends.
std::unique_ptr<QLockFile>& companyLock() {
  static std::unique_ptr<QLockFile> lock;
  return lock;
}

QLockFile::LockError takeCompanyLock(const QString& dbPath) {
  auto lock = std::make_unique<QLockFile>(dbPath + QLatin1Char('-') + ComputerName() +
                                          QStringLiteral(".lock"));
  lock->setStaleLockTime(0);  // held for the whole run; a dead holder is detected by its id
  if (!lock->tryLock(0)) return lock->error();
  companyLock() = std::move(lock);
  return QLockFile::NoError;
}

const QString kReadOnlyFile = QStringLiteral(
    "The company file cannot be written: the file or its folder is read-only. Make it writable, then open the "
    "company again.");

// What keeps an opened file from serving as this company's file, for the user; "" when nothing.
QString companyFileFault(const CompanyFileFinding& check) {
  switch (check.fault) {
    case CompanyFileFault::NotCompany:
      return QStringLiteral("This file is not a company file of this program; it may belong to another "
                            "program. Nothing was changed.");
    case CompanyFileFault::Incomplete:
      return QStringLiteral("The company file is incomplete: it lacks the tables %1. Restore it from a backup. "
                            "Nothing was changed.")
          .arg(check.detail);
    case CompanyFileFault::Damaged: return DamagedFileText(check.detail);
    case CompanyFileFault::ReadOnly: return kReadOnlyFile;
    case CompanyFileFault::Busy:  // asked about before
    case CompanyFileFault::None: break;
  }
  return {};
}

// Opens the company file as gDb and checks it, before anything is written to it. Another
// workstation's lock that outlasts the wait is the lock of a save: Retry and Cancel, as saves
// offer. True when the file is open and fit to use; otherwise gDb is empty and `refusal` says
// what to tell the user (nothing when the user cancelled at a lock).
bool openCompanyFile(const QString& path, QString& refusal) {
  for (;;) {
    SqlOutcome failure;
    gDb = Dclass::open(path, &refusal, &failure);
    if (gDb) {
      const CompanyFileFinding check = gDb->checkCompanyFile();
      failure = check.error;
      refusal = companyFileFault(check);
    }
    if (!IsLockError(failure)) {
      if (refusal.isEmpty() && gDb) return true;
      gDb.reset();
      return false;
    }
    gDb.reset();
    const bool again = DbErr(failure);
    gErrFlag = false;  // no save was running
    if (!again) {
      refusal.clear();
      return false;
    }
  }
}

void setCaption(const QString& caption) {
  if (MDIForm1* window = MainForm()) window->setWindowTitle(caption);
}

// A failure after the file opened: nothing of the company stays open, and the main window
// keeps its no-company caption and menus.
bool notOpened(const QString& caption) {
  MsgBox(QStringLiteral("The company could not be opened. Close it on the other computers "
                        "and select it again."),
         MsgButtons::Ok, MsgIcon::Exclamation);
  setCaption(caption);
  CloseCompany();
  gUserId.clear();
  return false;
}

// The company goes at once, so that nothing more is read or written, and so does the main
// window; the program then ends with `code`.
void endProgram(int code) {
  CloseCompany();
  EndProgram(code);
  if (MDIForm1* window = MainForm()) window->hide();
}

}  // namespace

bool OpenCompany(int coIdx) {
  const QString text = CoListText(coIdx);
  if (text.isEmpty() || coIdx >= gCoDbFile.size()) return false;
  const QString previousCaption = MainForm() ? MainForm()->windowTitle() : QString();
  if (MDIForm1* window = MainForm()) window->SetCompanyCaption(text);
  gCoIdx = coIdx;

  const QString path = DataFolder() + QLatin1Char('/') + gCoDbFile.at(coIdx);
  if (const QLockFile::LockError locked = takeCompanyLock(path); locked != QLockFile::NoError) {
    // A lock held elsewhere is the other copy; a lock that cannot even be made means a folder
    // that cannot be written.
    MsgBox(locked != QLockFile::LockFailedError
               ? kReadOnlyFile + QLatin1Char('\n') + QDir::toNativeSeparators(path)
               : QStringLiteral("This company is already open in another copy of the program on this computer."),
           MsgButtons::Ok, MsgIcon::Exclamation);
    setCaption(previousCaption);
    return false;
  }
  if (QString reason; !openCompanyFile(path, reason)) {
    // A missing file is the connection failure; any other file is told what is wrong with it,
    // before a login could blame the user's password for it.
    if (!reason.isEmpty() || !QFileInfo::exists(path))
      MsgBox(QFileInfo::exists(path)
                 ? reason + QLatin1Char('\n') + QDir::toNativeSeparators(path)
                 : QStringLiteral("Connection failure,\nVerify Server Name & Connection Information !"),
             MsgButtons::Ok, MsgIcon::Exclamation);
    endProgram(1);
    return false;
  }

  if (MonthlyValidation() == ValidationOutcome::Ended) {
    CloseCompany();
    return false;
  }
  frmLogin login(MainForm());
  login.exec();
  if (!login.LoginSucceeded) {
    endProgram(0);
    return false;
  }

  gToDate = Today();
  if (!LoadCoFlags() || !AddDisplayOrderColumns()) return notOpened(previousCaption);
  UnloadLookups();  // built again on the new pick lists at their next use
  OpenPickLists();  // the kept lists are read when first asked for
  GetMachine();
  gNextTrn = 1;
  if (!ClearLeftovers()) return notOpened(previousCaption);
  if (!(gPharma ? UpgradePharmaSchema() : UpgradeSchema())) return notOpened(previousCaption);

  // The menus open only now, so that a failed step above leaves no half-open program.
  if (MDIForm1* window = MainForm()) window->LoginMenus();
  return true;
}

void CloseCompany() {
  gDb.reset();
  rsParties = rsCustomers = rsSuppliers = rsOtherAcc = rsProducts = Recordset();
  companyLock().reset();
}
