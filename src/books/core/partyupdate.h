// "Update Party" of the MARROT edition's customer and supplier ledgers: a party's ledger lines
// up to a date are replaced by one line carrying their balance, so that a long history reads
// as one brought-forward figure. Free of widgets.
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

// In one transaction: takes the balance of the party's lines of vouchers dated up to `to` (of
// the branches `branch` names), deletes exactly those lines, and adds an "UpDated" voucher
// dated the day before `to` with one line of that balance (none for a nil balance),
// "Last Updated on <to>". The vouchers the lines came from stay. Returns whether it committed
// (a rollback has shown "Data Error, Please Save Again").
bool UpdateParty(const QString& accid, const QDate& to, const BoundSql& branch);
