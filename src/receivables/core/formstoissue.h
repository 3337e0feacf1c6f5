// The forms the firm issues to its suppliers against purchase bills, free of widgets: the
// suppliers with outstanding forms, their batches (see formbatches.h) and the rows of the
// forms-to-issue statement and the ST-2 register.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "ui/core/reportrules.h"

// The parties of purchase vouchers ("PURC", "PURCHASE") with an outstanding form row: (id,
// name), one each, by id and name.
std::vector<std::pair<QString, QString>> FormParties();

// Whether the party has a purchase form row of `form`, received or not.
bool PartyHasForms(const QString& party, const QString& form);

// The highest batch number of the party's outstanding purchase rows of `form` (0 for none).
int HighestFormBatch(const QString& party, const QString& form);

// The party's outstanding purchase bills of `form`: Bill No, Date, Amount; of batch `batch`
// only, or of every batch when `batch` is negative.
BoundSql BatchBillsSql(const QString& party, const QString& form, int batch);

// Fills this workstation's print rows (TempRc) with the outstanding purchase bills of `form`
// of the party, or of every party with an outstanding form when `party` is blank; every
// batch, no period. Call inside a transaction.
void FillFormsToIssueRows(const QString& party, const QString& form);
