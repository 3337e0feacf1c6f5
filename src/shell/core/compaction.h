// The monthly validation of the company file, offered when the login dialog comes up: once a
// month (by "COMPACT.txt" in the data folder) the user may check and compact the open file.
#pragma once

#include <QString>

class Dclass;

enum class ValidationOutcome {
  NotDue,    // validated this month already: nothing was asked
  Declined,  // the user chose Cancel: the login goes on, the question comes again next start
  Ended,     // validated (or failed to): the program was asked to end
};

// Asks when due and, on OK, validates the file of gDb, closes it and ends the program.
ValidationOutcome MonthlyValidation();

// True when "COMPACT.txt" does not hold this month's number (a missing file is created empty).
bool ValidationDue();
QString CompactMarkerPath();

// Checks the file (integrity_check) and compacts it in place (VACUUM, which SQLite journals:
// a failure leaves the file as it was). Nothing is copied over the file. False on any fault.
bool CompactDatabase(Dclass& db);
