// What the print-all dialog (frmAllReports) and the screens that print a party report for many
// parties share, free of widgets: the kinds of print-all run with the dialog's caption and the
// parties it lists, the user's choice, and the interface through which the dialog hands that
// choice to the screen that prints.
//
// A screen that prints for many parties implements PartyReportHost, sets gRepKind to its kind
// and shows the dialog (frmAllReports::showModal). On OK the dialog calls PrintParties with
// the choice, with the hourglass up, and closes when it returns; Cancel prints nothing. A new
// kind of run is one more row in PartyReportKindFor.
#pragma once

#include <QString>

#include "ui/core/reportrules.h"

// Which parties to print: the one on the calling screen, all of them, or a range of names.
enum class PartyRange { Selective, All, Alphabetical };

struct PartyChoice {
  PartyRange range = PartyRange::Selective;
  QString from, to;  // the texts of the two name boxes ("A" and "Z" unless the user typed others)

  // The bounds of an alphabetical run: each box stands in for the other when it is empty.
  QString fromBound() const { return from.isEmpty() ? to : from; }
  QString toBound() const { return to.isEmpty() ? from : to; }
};

class PartyReportHost {
 public:
  virtual ~PartyReportHost() = default;
  // Prints the report for the chosen parties; reports its own errors.
  virtual void PrintParties(const PartyChoice& choice) = 0;
  // Whether the screen prints for suppliers (its payable mode): the dialog then lists them.
  virtual bool printsSuppliers() const { return false; }
};

// A kind of print-all run, by gRepKind: the dialog's caption and the query of the parties its
// two name boxes list (name shown, account id kept, by name). A kind the table does not know
// keeps the dialog's own caption, "All Reports", and lists nothing.
struct PartyReportKind {
  QString caption;
  BoundSql parties;
};
// A receivable kind run from a payable screen (`suppliers`) lists suppliers instead.
PartyReportKind PartyReportKindFor(const QString& repKind, bool suppliers = false);
