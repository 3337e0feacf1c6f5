// What company open finds wrong with a company file before anything is written to it: a
// database of another program, one that lacks tables the program needs, a damaged one, one
// SQLite may only read, and another workstation's lock that outlasted the wait. Nothing here
// writes to the file.
//
// How much of the file is checked: SQLite's quick_check reads every page, some seconds on a
// file of a gigabyte. A file of up to kFullCheckBytes is checked whole. A larger one is checked
// where company open and the login read and write (OpenStepTables) and at its last pages,
// where a file that grew without its pages being written shows pages of zeros; should one of
// those be found, the whole file is checked after all. The monthly validation checks every
// page of every file.
#pragma once

#include <QString>
#include <QStringList>

#include "data/sqlite.h"

enum class CompanyFileFault { None, NotCompany, Incomplete, Damaged, ReadOnly, Busy };

struct CompanyFileFinding {
  CompanyFileFault fault = CompanyFileFault::None;
  QString detail;     // Incomplete: the tables missing; Damaged: what SQLite found
  SqlOutcome error;   // Busy: the lock met, for DbErr's Retry and Cancel
};

// The size up to which a company file is checked whole as it is opened (64 MiB: a quarter of
// a second or so).
inline constexpr qint64 kFullCheckBytes = 64LL * 1024 * 1024;

// The tables a company file must hold: every table of the delivered schema that some part of
// the program uses and that no open-time upgrade makes.
const QStringList& RequiredCompanyTables();
// The tables company open and the login read or write: checked in every file, however large.
const QStringList& OpenStepTables();

// Checks the company file open on `conn`, whole when it is no larger than `fullCheckBytes`.
CompanyFileFinding CheckCompanyFile(SqliteConnection& conn, qint64 fullCheckBytes = kFullCheckBytes);
