// The printing protocol of the report screens: the rows of this workstation in TempRc, the
// report engine pointed at a template and the open company's file, the formulas every print
// shares, and the print itself.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class GridRows;

// Points the report engine (or the subreport being changed) at the open company's file, with
// the template's saved data discarded. Called after the template is named and again after
// each change to a subreport.
void SetReportData();

// How GridToTempRc copies text cells: without their apostrophes (as the older prints expect),
// or exactly as shown (the values are bound, so a name such as "D'Souza" prints as it is).
enum class TextCopy { WithoutApostrophes, AsShown };

// Copies the data rows of a report grid into TempRc for this workstation, after deleting the
// workstation's old rows. `names` are TempRc columns (the list ends at the first empty name);
// `columns` the grid column each takes its value from (the grid's numbering: 1 is the query's
// first field). Texts are copied as `text` says, dates are stored as dates, amounts as their
// leading number (an empty cell is 0). A hidden grid, or one without data rows, copies nothing.
void GridToTempRc(const GridRows& grid, const QStringList& names, const QList<int>& columns,
                  TextCopy text = TextCopy::WithoutApostrophes);

// The company's contact numbers as formulas in slots 10001 to 10005 (PhoneNo, CSTNo, FaxNo,
// EmailNo, WebSite).
void CoContacts();

// The formulas most prints share, as the templates expect them.
QString CompNameFormula();                          // compname ='<company name>'
QString CompAddrFormula();                          // compaddr ='<three address lines>'
QString RCaptionFormula(const QString& caption);    // rcaption = '<caption>'
QString FrmToDateFormula(const QString& period);    // frmtodate = '<period>'

// One print of a report screen.
struct ReportPrintJob {
  QString templateFile;            // the template's file name, e.g. "bank.rpt"
  std::function<void()> fillRows;  // fills this workstation's rows (GridToTempRc or inserts)
  QString caption;                 // passed as rcaption when not empty
  QString period;                  // passed as frmtodate when not null
  QStringList formulas;            // the screen's own "name=value" texts, in slots 5, 6, ...
  bool contacts = false;           // also pass the contact numbers (CoContacts)
  bool displayOption = false;      // switched on right after the reset
  // The table the template reads, whose rows of this workstation are selected: TempRc, or the
  // screen's own report table (stkdsmry, stkval, ...).
  QString selectionTable = QStringLiteral("temprc");
  // What follows "{<table>.partname}='<workstation>": a closing apostrophe, or one that
  // carries the screen's further conditions ("' and {TempRc.Amount}=1").
  QString selectionTail = QStringLiteral("'");
  // The selection of subreport 0, 1, ... of a template that has subreports.
  QStringList subreportSelections;
};

// The print sequence every report screen follows: reset, rows, template, data file,
// formulas, selection, subreports, print. The rows are filled in one transaction: when it
// rolls back ("Data Error, Please Save Again") no template runs. Returns whether the report
// was printed.
bool PrintReport(const ReportPrintJob& job);
