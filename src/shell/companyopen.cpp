// Opening a company; see companyopen.h.
#include "shell/companyopen.h"

#include <QFileInfo>
#include <QLockFile>
#include <QWidget>
#include <memory>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "shell/compaction.h"
#include "shell/frmlogin.h"
#include "shell/upgrade.h"

namespace {

std::function<void()>& openedHook() {
  static std::function<void()> hook;
  return hook;
}

// Temporary rows are keyed by the computer's name, so two copies of the program on one
// computer would share and delete each other's rows: the first copy to open a company holds
// this lock, beside the company file, until the company is closed or the program ends.
std::unique_ptr<QLockFile>& companyLock() {
  static std::unique_ptr<QLockFile> lock;
  return lock;
}

bool takeCompanyLock(const QString& dbPath) {
  auto lock = std::make_unique<QLockFile>(dbPath + QLatin1Char('-') + ComputerName() +
                                          QStringLiteral(".lock"));
  lock->setStaleLockTime(0);  // held for the whole run; a dead holder is detected by its id
  if (!lock->tryLock(0)) return false;
  companyLock() = std::move(lock);
  return true;
}

// Pick-list display: code or name first, padded so that the second part lines up.
QString padded(const QString& column, int width) {
  return QStringLiteral("substr(trim(substr(ifnull(%1, ''), 1, %2)) || '%3', 1, %2)")
      .arg(column)
      .arg(width)
      .arg(QString(width, QLatin1Char(' ')));
}

QString accountName(bool codeFirst) {
  return codeFirst ? padded(QStringLiteral("acode"), 15) + QStringLiteral(" || '  ' || ifnull(acname, '')")
                   : padded(QStringLiteral("acname"), 40) + QStringLiteral(" || '  ' || ifnull(acode, '')");
}

QString productName(bool partFirst) {
  return partFirst ? padded(QStringLiteral("Partno"), 30) + QStringLiteral(" || '  ' || ifnull(Prodname, '')")
                   : padded(QStringLiteral("Prodname"), 40) + QStringLiteral(" || '  ' || ifnull(Partno, '')");
}

bool codeFirst(const char* column) {
  // Exact comparison: only an upper-case "C" puts the code first.
  return gDb->scalar(QStringLiteral("select %1 from company").arg(QLatin1String(column))).toString() ==
         QLatin1String("C");
}

// This workstation's leftovers of an earlier run: unsaved lines and charges, print rows,
// unsaved voucher headers ("TEMP") and edit marks. Other workstations' rows stay.
bool clearLeftovers() {
  QStringList tables{QStringLiteral("Tempprod"), QStringLiteral("Tempochrg"),
                     QStringLiteral("TempAccrp"), QStringLiteral("Temprpt")};
  if (gOptical) tables << QStringLiteral("TempOptical");
  return RunOpenStep([&] {
    return ClearTemp(tables) &&
           OpenStepSql(QStringLiteral("delete from masvoucher where vtype = 'TEMP' and partname = ?"),
                       {gMachine}) &&
           OpenStepSql(QStringLiteral("update masvoucher set delmod = 0 where partname = ?"),
                       {gMachine});
  });
}

// A failure after the file opened: nothing of the company stays open.
bool notOpened(QWidget* mainWindow, const QString& caption) {
  MsgBox(QStringLiteral("The company could not be opened. Close it on the other computers "
                        "and select it again."),
         MsgButtons::Ok, MsgIcon::Exclamation);
  if (mainWindow) mainWindow->setWindowTitle(caption);
  CloseCompany();
  gUserId.clear();
  return false;
}

void endProgram(QWidget* mainWindow, int code) {
  CloseCompany();
  if (mainWindow) mainWindow->close();
  EndProgram(code);
}

}  // namespace

QStringList OfferedCompanies() {
  QStringList lines;
  for (int i = 0; i < gCoName.size() && !gCoName.at(i).isEmpty(); ++i)
    lines << (gEdition == QLatin1String("KORVANE") && i >= 2
                  ? gCoName.at(i) + QStringLiteral("-") + QStringLiteral("2005-2006")
                  : gCoName.at(i));
  return lines;
}

void SetCompanyOpenedHook(std::function<void()> hook) { openedHook() = std::move(hook); }

bool OpenCompany(int coIdx, QWidget* mainWindow) {
  const QStringList offered = OfferedCompanies();
  if (coIdx < 0 || coIdx >= offered.size() || coIdx >= gCoDbFile.size()) return false;
  const QString previousCaption = mainWindow ? mainWindow->windowTitle() : QString();
  if (mainWindow) mainWindow->setWindowTitle(AppTitle() + QString(65, QLatin1Char(' ')) + offered.at(coIdx));
  gCoIdx = coIdx;

  const QString path = DataFolder() + QLatin1Char('/') + gCoDbFile.at(coIdx);
  if (!takeCompanyLock(path)) {
    MsgBox(QStringLiteral("This company is already open in another copy of the program on this "
                          "computer."),
           MsgButtons::Ok, MsgIcon::Exclamation);
    if (mainWindow) mainWindow->setWindowTitle(previousCaption);
    return false;
  }
  gDb = Dclass::open(path);
  if (!gDb) {
    MsgBox(QStringLiteral("Connection failure,\nVerify Server Name & Connection Information !"),
           MsgButtons::Ok, MsgIcon::Exclamation);
    endProgram(mainWindow, 1);
    return false;
  }

  if (MonthlyValidation() == ValidationOutcome::Ended) {
    CloseCompany();
    return false;
  }
  frmLogin login(mainWindow);
  login.exec();
  if (!login.LoginSucceeded) {
    endProgram(mainWindow, 0);
    return false;
  }

  gToDate = Today();
  if (!LoadCoFlags() || !AddDisplayOrderColumns() || !OpenPickLists())
    return notOpened(mainWindow, previousCaption);
  SetMachine(ComputerName());
  gNextTrn = 1;
  if (!clearLeftovers()) return notOpened(mainWindow, previousCaption);
  if (!(gPharma ? UpgradePharmaSchema() : UpgradeSchema()))
    return notOpened(mainWindow, previousCaption);

  if (openedHook()) openedHook()();
  return true;
}

void CloseCompany() {
  gDb.reset();
  rsParties = rsCustomers = rsSuppliers = rsOtherAcc = rsProducts = Recordset();
  companyLock().reset();
}

bool LoadCoFlags() {
  gBrid = QStringLiteral(" ");
  gBranchOn = gPackOn = gMultiUnit = gKirana = gInvStk = gCrInv = false;
  const Recordset co = gDb->openrset(
      QStringLiteral("select BranchYN, PackYn, MultiUnitYn, KiranaYn, Invstk, Crinv from company"));
  if (!co.isOpen()) return false;
  if (co.empty()) return true;
  const auto flag = [&co](const char* column) { return co.number(QLatin1String(column)) != 0; };
  gBranchOn = flag("BranchYN");
  gPackOn = flag("PackYn");
  gInvStk = flag("Invstk");
  gCrInv = flag("Crinv");
  gMultiUnit = flag("MultiUnitYn");
  gKirana = flag("KiranaYn");
  if (gBranchOn) {
    const Recordset branches = gDb->openrset(QStringLiteral("select Brid from branch"));
    if (!branches.isOpen()) return false;
    if (!branches.empty()) gBrid = branches.text(QStringLiteral("Brid"));
  }
  return true;
}

bool OpenPickLists() {
  const QString account = QStringLiteral("select %1 as Name, accid from accmst where %2 order by acname")
                              .arg(accountName(codeFirst("CodeHelp")));
  rsParties = gDb->openrset(account.arg(QStringLiteral("grpid = 'BA025' or grpid = 'BL023'")));
  rsCustomers = gDb->openrset(account.arg(QStringLiteral("grpid = 'BA025'")));
  rsSuppliers = gDb->openrset(account.arg(QStringLiteral("grpid = 'BL023'")));
  rsOtherAcc = gDb->openrset(account.arg(QStringLiteral("grpid <> 'BA025' and grpid <> 'BL023'")));
  rsProducts = gDb->openrset(QStringLiteral("select %1 as ProdPart, Prodid from Products order by prodname")
                                 .arg(productName(codeFirst("ProdHelp"))));
  return rsParties.isOpen() && rsCustomers.isOpen() && rsSuppliers.isOpen() &&
         rsOtherAcc.isOpen() && rsProducts.isOpen();
}

