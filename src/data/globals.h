// The program-wide state, all in one place. Everything else is passed explicitly.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "data/recordset.h"

class Dclass;
class ReportEngine;

// The open company's data-access object; empty until a company is opened.
extern std::unique_ptr<Dclass> gDb;

// The edition code and the two trade switches of this run: the main window sets them from
// the start options as it loads (data/trade.h, shell/core/startoptions.h). The program reads
// what the edition changes through Traits(), never by comparing the code.
extern QString gEdition;
extern bool gPharma;
extern bool gOptical;

// The built-in company list and the index of the open company in it.
extern QStringList gCoName, gCoAddr, gCoAddr1, gCoAddr2, gCoDbFile;
extern int gCoIdx;

// The entry screen in use: edit mode ("I" new, "M" modify, "D" delete, "V" view, "C" cancel)
// and the voucher chosen in the voucher list.
extern QString gMode;
extern long long gSelVno;

// The database error flag of the running save: raised by any reported database error, lowered
// only by BeginTrans; CommitTrans rolls back while it is raised.
extern bool gErrFlag;

// This workstation's name, written into partname of temporary rows and new vouchers, and
// the condition " and partname = '<name>'" that limits temporary rows to it.
extern QString gMachine;
extern QString gPcFilter;
// The next transaction number for a screen's temporary rows (1 at company open).
extern long long gNextTrn;

// The report period and branch condition shared by the report screens.
extern QDate gFromDate, gToDate;
extern QString gBrCond;
extern QString gBrList;
// The kind of a print-all run ("LEDGER", "CUSTOMERLEDGER", ...), set by the report screen that
// shows the print-all dialog; the dialog captions itself and lists its parties by it.
extern QString gRepKind;
// The stock condition and grouping columns of a running closing-stock valuation.
extern QString gStkWhere, gStkGroup;
// The branch of new vouchers, and the logged-in user.
extern QString gBrid;
extern QString gUserId;

// Company options read at company open.
extern bool gBranchOn, gPackOn, gMultiUnit, gKirana, gInvStk, gCrInv;

// Raised when Enter has moved the focus onto a control named "Save".
extern bool gAtSave;

// The pick lists the program keeps for the run: parties, customers, suppliers and other
// accounts (columns Name, accid) and products (ProdPart, Prodid). Read through their accessors
// in data/picklists.h, which read a list when first asked for (a closed recordset is one to be
// read); company open and the masters' saves close them.
extern Recordset rsParties, rsCustomers, rsSuppliers, rsOtherAcc, rsProducts;
// The one report-engine control every print goes through (the main window's `cr`); made on
// first use by Cr() of report/reportengine.h, dropped by ResetGlobals.
extern std::shared_ptr<ReportEngine> gCr;

// Sets gMachine and gPcFilter together.
void SetMachine(const QString& name);
// Restores every global to its state before a company is opened (tests use it between cases).
void ResetGlobals();

// How a sales line's amount is priced: on its quantity, on its reels (the second quantity) or
// on its SM quantity when one is given.
enum class LinePricing { Quantity, Reels, SmQuantity };

// What the edition changes in the program, decided from gEdition (and gPharma, which has a
// sales screen of its own). Behaviour that has a meaning of its own is named by it; the changes
// an edition made for one firm alone (captions, header fields, print formulas) hang on that
// edition's flag.
struct EditionTraits {
  // TAX: every sales line carries its own tax account (the tax box on the line, `TaxCode` of
  // the stock lines, a product's own tax accounts), and the bill posts its tax by those codes.
  bool itemWiseTax = false;
  // TAX: a line's product name is cut to this width (0: kept whole).
  int lineNameWidth = 0;
  // STDDOS: invoices print through the external printing program (the dBASE hand-off).
  bool handOffPrint = false;
  // TRELBA: sales lines carry a unit and an SM quantity, and are priced on the SM quantity.
  bool lineUnits = false;
  // TRELBA: sales lines carry remarks (TempDoc while keyed, DocRemarks once saved).
  bool lineRemarks = false;
  // QAV: sales lines carry a model and a serial number.
  bool lineModelSerial = false;
  // MARROT: products fall in rate groups: default rates, party rates and the product's rate
  // come from `GroupRate`.
  bool groupRates = false;
  // HOLBRIN: a sale issues the raw materials of each product as stock lines from 151 on.
  bool materialIssues = false;
  // TAX and ZOLVA: a new invoice starts with its round-off ticked.
  bool roundOffByDefault = false;
  // ZOLVA prices sales lines on their reels, TRELBA on their SM quantity.
  LinePricing pricing = LinePricing::Quantity;
  // The edition's own invoice template ("" for the trade's or the standard one).
  QString invoiceTemplate;
  // The sales invoice screen the menu and the voucher list open, the one the toolbar's "SALE"
  // button opens, and the excise one.
  QString saleScreen = QStringLiteral("frmSale");
  QString toolSaleScreen = QStringLiteral("frmSale");
  QString exciseSaleScreen = QStringLiteral("frmSaleEx");

  // DRAVIK: the pharmacy invoice goes to the edition's own printing program, in as many copies
  // as the user asks for.
  bool dravik = false;
  // Editions made for one firm.
  bool brisel = false, caldern = false, garnox = false, holbrin = false, korvane = false, marrot = false,
       mirvel = false, norla = false, opt = false, pevo = false, plim = false, silvet = false, tresk = false,
       yq = false, zolva = false, zorr = false;
};

// The traits of an edition code (any letter case) in a build with or without the pharmacy trade.
EditionTraits DecideTraits(const QString& edition, bool pharma);
// The traits of this build: decided once from gEdition and gPharma, and again only when one of
// them has changed (tests set them to cover several variants in one build).
const EditionTraits& Traits();

