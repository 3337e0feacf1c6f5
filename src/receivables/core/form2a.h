// The Form-2A statement, free of widgets: the bills with an outstanding statutory form of one
// name, every voucher type with a bill header, grouped into batches within an amount limit
// (see Form2ABatches) and kept in this workstation's temppur rows; the summary of the batches,
// the bills of one batch and the numbering the detail prints need.
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

// Rebuilds this workstation's temppur rows: the outstanding bills of `form` of every party
// (or of `party` only), bill dates within from .. to, each party's bills smallest first, the
// batch number running on across the parties. Returns false when it rolled back.
bool BuildForm2A(const QString& form, const QString& party, const QDate& from, const QDate& to, double limit);

// One row per party and batch: Sr No (1, 2, ... down the list), Party Name, Party Address,
// Amount, No of Bills, then the party id and the batch number; of `party` only when it is
// not blank.
BoundSql Form2ASummarySql(const QString& party);

// The bills of one batch: Bill No, Date, Amount.
BoundSql Form2ABatchBillsSql(const QString& party, const QString& batch);

// Numbers the batches 1, 2, ... by party id and batch number into srno, and writes each
// batch's count of bills into jobno, for the detail prints.
void NumberBatches();

// Copies the summary into this workstation's print rows (TempRc).
void FillForm2ASummaryRows(const QString& party);
