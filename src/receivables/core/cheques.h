// The cheque lists of a bank account: the cheques paid out of it by payment vouchers in a
// period (the cheque issue register).
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

// The bank accounts (group "BA021" without the cash account) in the table's own order, as
// (account id, name).
BoundSql BankAccountsSql();

// The cheque issue register's rows: "Date", "Cheque No", "A/c Name", "Amount", one per debited
// line of a payment voucher of the period that moved the bank, by cheque number. The bank's
// own line is credited and so never listed; the branch filter applies when set.
BoundSql ChequeIssuesSql(const QString& bank, const QDate& from, const QDate& to);
