// The excise register screens and their prints; see exciseregisters.h.
#include "excise/exciseregisters.h"

#include <QLabel>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "excise/core/form2register.h"
#include "excise/core/rg23register.h"
#include "report/reportengine.h"
#include "ui/core/reportrows.h"
#include "ui/core/reportrules.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "voucherkit/billprint.h"

// Built once on first call and kept for the program's life, so a screen can hold a reference to it
// in kind_. Fields in order: form name, caption, template, the company name and address formula
// names, date key F2, print key F3, no status line, formula slots 3 to 7 with the company column
// each one reads, and the row builder.
const ExciseRegisterKind& Rg23DRegisterKind() {
  static const ExciseRegisterKind kind{
      QStringLiteral("frmRg23D"),
      QStringLiteral("FormRG-23D"),
      QStringLiteral("exciserg23.rpt"),
      QStringLiteral("compname"),
      QStringLiteral("CompAddr"),
      Qt::Key_F2,
      Qt::Key_F3,
      {},
      {{3, "Range", "range"}, {4, "Division", "division"}, {5, "Collect", "collect"}, {6, "regno", "cexrgno"},
       {7, "PanNo", "itno"}},
      excise::BuildRg23DRegister};
  return kind;
}

// Differs from RG-23D in its keys (F4, F6), its status line, and four formula slots: slot 5 is
// named "commrte" but reads the collect column, and there is no PAN slot.
const ExciseRegisterKind& Form2RegisterKind() {
  static const ExciseRegisterKind kind{
      QStringLiteral("frmForm2"),
      QStringLiteral("FORM-2"),
      QStringLiteral("form2.rpt"),
      QStringLiteral("CompName"),
      QStringLiteral("compaddr"),
      Qt::Key_F4,
      Qt::Key_F6,
      QStringLiteral("F1 - Help    F4 - Date    F6 - Print   Esc - Exit"),
      {{3, "Range", "range"}, {4, "Division", "division"}, {5, "commrte", "collect"}, {6, "regno", "cexrgno"}},
      excise::BuildForm2Register};
  return kind;
}

bool PrintExciseRegister(const ExciseRegisterKind& kind) {
  const QDate from = gFromDate, to = gToDate;
  // The period is copied before the build, so the rows use the dates in force when Print was
  // pressed. A rolled-back build returns before the engine is touched.
  if (!FillInOneTransaction([&] { kind.build(from, to); })) return false;  // rolled back: print nothing
  // One query selects every column that any kind's formulas read. An empty company table gives
  // each formula an empty value.
  const Recordset co = gDb->openrset(QStringLiteral("select itno, range, division, cexrgno, collect from company"));
  ReportEngine& cr = Cr();
  // The reset clears the previous print's formulas before the template and these slots are set.
  cr.reset();
  cr.setReportFileName(gDb->Reppath() + kind.templateFile);
  SetReportData();
  // Slots 1 and 2 always hold the company name and address, so each kind's own formulas start at
  // slot 3.
  cr.setFormula(1, kind.compNameFormula + QStringLiteral(" ='") + billprint::CompanyListEntry(gCoName) +
                       QLatin1Char('\''));
  cr.setFormula(2, kind.compAddrFormula + QStringLiteral(" ='") + billprint::CompanyAddress() + QLatin1Char('\''));
  for (const ExciseRegisterFormula& f : kind.formulas)
    cr.setFormula(f.slot, QLatin1String(f.name) + QStringLiteral(" = '") +
                              (co.empty() ? QString() : co.text(QLatin1String(f.column))) + QLatin1Char('\''));
  // Only temprc rows whose partname equals gMachine are printed, which are the rows the build
  // wrote for this machine.
  cr.setSelectionFormula(QStringLiteral("{temprc.partname}='") + gMachine + QLatin1Char('\''));
  return cr.printReport(1);
}

// Holding a reference is valid because every kind is a function-local static.
ExciseRegisterScreen::ExciseRegisterScreen(const ExciseRegisterKind& kind, QWidget* parent)
    : ReportScreen(kind.formName, kind.caption, parent), kind_(kind) {
  placeAtTopLeft(7000, 4000);
  setTools({{QStringLiteral("DATE")}, {QStringLiteral("PRINT")}, {QStringLiteral("EXIT")}});
  bindKey(kind.dateKey, QStringLiteral("DATE"));
  bindKey(kind.printKey, QStringLiteral("PRINT"));
  body()->addStretch(1);
  // The screen has no grid; only the toolbar acts.
  grid()->setVisible(false);
  InstallEnterAsTab(this);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::TenDays);
  // RG-23D has no status line, so the screen's default stays.
  if (!kind.keyList.isEmpty()) setKeyList(kind.keyList);
}

// The entry argument is unused. The print's result is ignored, and the wait cursor lasts only for
// the print.
void ExciseRegisterScreen::toolPressed(const QString& key, const QString&) {
  if (key == u"DATE") {
    choosePeriod();
  } else if (key == u"PRINT") {
    WaitCursor wait;
    PrintExciseRegister(kind_);
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}

// The registry keys are the same strings as the kinds' formName fields.
void registerExciseRegisterScreens() {
  Screens().add(QStringLiteral("frmRg23D"), [](const QVariantMap&) -> QWidget* { return new frmRg23D; });
  Screens().add(QStringLiteral("frmForm2"), [](const QVariantMap&) -> QWidget* { return new frmForm2; });
}
