// What the tax registers' screens (the VAT and CST books, the return forms, the VAT summary and
// the sales tax register) do alike with their toolbar: "Date" and "Branch" choose and show the
// report again, "Print" and "Mail" print it, "Exit" closes the screen.
#pragma once

#include "ui/reportscreen.h"

class TaxReportScreen : public ReportScreen {
  Q_OBJECT

 protected:
  using ReportScreen::ReportScreen;

  // The toolbar "Date", "Branch", "Print", "Exit" with the function keys that stand for the
  // first three (0 for none) and the key list of the status line.
  void setStandardTools(int dateKey, int branchKey, int printKey, const QString& keyList);

  // Shows the report for the period and branches chosen.
  virtual void refresh() = 0;
  // Prints it.
  virtual void print() = 0;

  void toolPressed(const QString& key, const QString& entry) override;
};
