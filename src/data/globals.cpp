// Definitions of the program-wide state declared in globals.h.
#include "data/globals.h"

#include "data/dclass.h"

#ifndef ORVESSA_EDITION
#define ORVESSA_EDITION "STD"
#endif
#ifndef ORVESSA_PHARMA
#define ORVESSA_PHARMA 0
#endif
#ifndef ORVESSA_OPTICAL
#define ORVESSA_OPTICAL 0
#endif

std::unique_ptr<Dclass> gDb;

QString gEdition = QStringLiteral(ORVESSA_EDITION);
bool gPharma = ORVESSA_PHARMA != 0;
bool gOptical = ORVESSA_OPTICAL != 0;

QStringList gCoName, gCoAddr, gCoAddr1, gCoAddr2, gCoDbFile;
int gCoIdx = -1;

QString gMode;
long long gSelVno = 0;
bool gErrFlag = false;
QString gMachine;
QString gPcFilter;
long long gNextTrn = 1;
QDate gFromDate, gToDate;
QString gBrCond;
QString gBrList;
QString gRepKind;
QString gStkWhere, gStkGroup;
QString gBrid;
QString gUserId;
bool gBranchOn = false, gPackOn = false, gMultiUnit = false, gKirana = false, gInvStk = false,
     gCrInv = false;
bool gAtSave = false;
Recordset rsParties, rsCustomers, rsSuppliers, rsOtherAcc, rsProducts;
std::shared_ptr<ReportEngine> gCr;

void SetMachine(const QString& name) {
  gMachine = name;
  QString quoted = name;
  quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
  gPcFilter = QStringLiteral(" and partname = '") + quoted + QLatin1Char('\'');
}

void ResetGlobals() {
  gDb.reset();
  gEdition = QStringLiteral(ORVESSA_EDITION);
  gPharma = ORVESSA_PHARMA != 0;
  gOptical = ORVESSA_OPTICAL != 0;
  gCoName.clear();
  gCoAddr.clear();
  gCoAddr1.clear();
  gCoAddr2.clear();
  gCoDbFile.clear();
  gCoIdx = -1;
  gMode.clear();
  gSelVno = 0;
  gErrFlag = false;
  gMachine.clear();
  gPcFilter.clear();
  gNextTrn = 1;
  gFromDate = {};
  gToDate = {};
  gBrCond.clear();
  gBrList.clear();
  gRepKind.clear();
  gStkWhere.clear();
  gStkGroup.clear();
  gBrid.clear();
  gUserId.clear();
  gBranchOn = gPackOn = gMultiUnit = gKirana = gInvStk = gCrInv = false;
  gAtSave = false;
  rsParties = rsCustomers = rsSuppliers = rsOtherAcc = rsProducts = Recordset();
  gCr.reset();
}
