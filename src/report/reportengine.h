// The report engine every print goes through: one control for the whole program, set up by
// a sequence of operations (reset, template, data file, formulas in numbered slots, record
// selection, subreports) and then told to print. The print reads the records, lays the
// report out and shows it in a preview window (print, page through, save as PDF); with
// ORVESSA_REPORT_DIR set it writes "<template>.pdf" there instead and shows nothing.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

struct ReportTemplate;

class ReportEngine {
 public:
  ReportEngine();
  ~ReportEngine();

  // Forgets the template, data files, formulas, selections and subreport choice.
  void reset();
  // The template to run, for example "<report folder>/bank.rpt": found as bank.json in that
  // folder without regard to letter case.
  void setReportFileName(const QString& path);
  QString reportFileName() const { return fileName_; }
  // Records are always read afresh; kept because every print switches it on.
  void setDiscardSavedData(bool on) { discardSavedData_ = on; }
  // The database file the report (or the subreport being changed) reads.
  void setDataFile(int index, const QString& path);
  // "name=value": a text value between apostrophes (apostrophes inside it are part of the
  // text), or a number. A later formula in the same slot replaces an earlier one.
  void setFormula(int slot, const QString& text);
  void setSelectionFormula(const QString& text);
  // The subreports of the template named by setReportFileName (0 when it cannot be read).
  int subreportCount();
  QString subreportName(int index);
  // Later data file, formula and selection operations apply to this subreport; "" returns
  // to the main report.
  void setSubreportToChange(const QString& name);
  void setDisplayOption(bool on) { displayOption_ = on; }
  bool displayOption() const { return displayOption_; }

  // Runs the report (action 1). Any problem (no template, a formula it cannot read, a
  // database error) is shown to the user and nothing is printed; returns whether it printed.
  bool printReport(int action = 1);
  // The PDF the last print wrote (batch mode), for callers that hand it on.
  QString lastOutputFile() const { return lastOutput_; }

  // What has been set, for the printing procedures' tests.
  QString formulaText(int slot, const QString& subreport = {}) const;
  QString selectionFormula(const QString& subreport = {}) const;
  QString dataFile(const QString& subreport = {}) const;

  struct Part {
    QString dataFile;
    QMap<int, QString> formulas;
    QString selection;
  };

 private:
  Part& current();
  const Part* find(const QString& subreport) const;
  const ReportTemplate* loadTemplate();
  bool run();

  QString fileName_;
  bool discardSavedData_ = false;
  bool displayOption_ = false;
  Part main_;
  QMap<QString, Part> subreports_;  // by lower-case name
  QString changing_;                // lower-case name of the subreport being changed, or ""
  std::unique_ptr<ReportTemplate> template_;
  QString lastOutput_;
};

// The program's one report engine (made on first use).
ReportEngine& Cr();
