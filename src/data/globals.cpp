// Definitions of the program-wide state declared in globals.h.
#include "data/globals.h"

#include "data/dclass.h"
#include "data/trade.h"

std::unique_ptr<Dclass> gDb;

QString gEdition = CompiledTrade().edition;
bool gPharma = CompiledTrade().pharma;
bool gOptical = CompiledTrade().optical;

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

// A name such as PC'1 becomes PC''1 inside the quoted SQL text, so the filter stays one string
// literal whatever the workstation is called.
void SetMachine(const QString& name) {
  gMachine = name;
  QString quoted = name;
  quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
  gPcFilter = QStringLiteral(" and partname = '") + quoted + QLatin1Char('\'');
}

// Drops the open company's data-access object first, then puts the edition code and trade switches
// back to the build's compiled trade through SetTrade.
void ResetGlobals() {
  gDb.reset();
  SetTrade(CompiledTrade());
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

// Compares a trimmed, upper-cased code, so " tax " counts as TAX and sets itemWiseTax, a line name
// width of 40, round-off by default and the InvoiceTAX.rpt template; a code that matches no name
// keeps every default.
EditionTraits DecideTraits(const QString& edition, bool pharma) {
  const QString code = edition.trimmed().toUpper();
  auto is = [&code](const char* name) { return code == QLatin1String(name); };
  EditionTraits t;
  t.itemWiseTax = is("TAX");
  t.lineNameWidth = t.itemWiseTax ? 40 : 0;
  t.handOffPrint = is("STDDOS");
  t.lineUnits = t.lineRemarks = is("TRELBA");
  t.lineModelSerial = is("QAV");
  t.groupRates = t.marrot = is("MARROT");
  t.materialIssues = t.holbrin = is("HOLBRIN");
  t.brisel = is("BRISEL");
  t.caldern = is("CALDERN");
  t.dravik = is("DRAVIK");
  t.garnox = is("GARNOX");
  t.korvane = is("KORVANE");
  t.mirvel = is("MIRVEL");
  t.norla = is("NORLA");
  t.opt = is("OPT");
  t.pevo = is("PEVO");
  t.plim = is("PLIM");
  t.silvet = is("SILVET");
  t.tresk = is("TRESK");
  t.yq = is("YQ");
  t.zolva = is("ZOLVA");
  t.zorr = is("ZORR");
  t.roundOffByDefault = t.itemWiseTax || t.zolva;
  // ZOLVA prices on reels and TRELBA on SM quantity; every other edition prices on quantity.
  t.pricing = t.zolva ? LinePricing::Reels : t.lineUnits ? LinePricing::SmQuantity : LinePricing::Quantity;
  static const std::pair<const char*, const char*> templates[] = {
      {"PLIM", "InvoicePlim.rpt"},     {"YQ", "InvoiceYQ.rpt"},        {"SILVET", "InvoiceSILVET.rpt"},
      {"TAX", "InvoiceTAX.rpt"},       {"PEVO", "InvoicePEVO.rpt"},    {"TRELBA", "InvoiceTRL.rpt"},
      {"QAV", "InvoiceQAV.rpt"},       {"ZOLVA", "InvoiceZolva.rpt"},  {"SNEV", "InvoiceSNEV.rpt"},
      {"BRISEL", "InvoiceBRISEL.rpt"}, {"GARNOX", "ExciseGarnox.rpt"}, {"HOLBRIN", "InvoiceHOLBRIN.rpt"},
      {"ZORR", "InvoiceZVR.rpt"}};
  // Codes are compared whole, so at most one entry matches; with no match the template stays "".
  for (const auto& [name, file] : templates)
    if (is(name)) t.invoiceTemplate = QLatin1String(file);
  // The sales invoice screens in the order they are tested: the first that holds opens from
  // the menu and the voucher list, the first that holds with a toolbar screen from the toolbar.
  // CALDERN comes before the pharmacy trade and keeps the standard invoice on its toolbar;
  // MIRVEL comes after it.
  const struct {
    bool holds;
    const char* menu;
    const char* toolbar;  // nullptr: the toolbar looks further
  } saleScreens[] = {
      {t.caldern, "frmSaleCaldern", nullptr},
      {pharma, "frmSalePHARMA", "frmSalePHARMA"},
      {t.mirvel, "frmSaleMirvel", "frmSaleMirvel"},
  };
  // Each slot takes the first screen that holds. A pharmacy build running CALDERN opens
  // frmSaleCaldern from the menu, while its toolbar skips CALDERN's nullptr and takes
  // frmSalePHARMA. The same edition without the pharmacy trade leaves the toolbar on frmSale.
  bool menuChosen = false, toolChosen = false;
  for (const auto& s : saleScreens) {
    if (!s.holds) continue;
    if (!menuChosen) t.saleScreen = QLatin1String(s.menu), menuChosen = true;
    if (!toolChosen && s.toolbar) t.toolSaleScreen = QLatin1String(s.toolbar), toolChosen = true;
  }
  // Only QAV changes the excise screen; every other edition keeps frmSaleEx.
  if (t.lineModelSerial) t.exciseSaleScreen = QStringLiteral("frmSaleExQav");
  return t;
}

const EditionTraits& Traits() {
  struct Decided {
    QString edition;
    bool pharma = false, made = false;
    EditionTraits traits;
  };
  // The made flag forces the first decision even when gEdition and gPharma still equal the cache's
  // empty defaults. Callers get a reference to this one object, so a reference kept from an
  // earlier call shows the new traits after a recompute.
  static Decided decided;
  if (!decided.made || decided.edition != gEdition || decided.pharma != gPharma)
    decided = {gEdition, gPharma, true, DecideTraits(gEdition, gPharma)};
  return decided.traits;
}

