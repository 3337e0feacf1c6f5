// The cheque lists of a bank account: the cheques paid out of it by payment vouchers in a
// period (the cheque issue register) and the post-dated cheques received or issued.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "ui/core/reportrules.h"

// The bank accounts (group "BA021" without the cash account) in the table's own order, as
// (account id, name).
BoundSql BankAccountsSql();

// The cheque issue register's rows: "Date", "Cheque No", "A/c Name", "Amount", one per debited
// line of a payment voucher of the period that moved the bank, by cheque number. The bank's
// own line is credited and so never listed; the branch filter applies when set.
BoundSql ChequeIssuesSql(const QString& bank, const QDate& from, const QDate& to);

// The post-dated cheques of the bank: "Date", "Party", "ChqNo", "Amount", "Total" (the
// voucher's currency name, turned into run totals by the screen) and the currency name again;
// one per line of a receipt (in hand: the credited party lines) or a payment (issued: the
// debited lines) that moved the bank, dated from the day after `today` to 01/01/3000, by date.
BoundSql PostDatedChequesSql(const QString& bank, bool inHand, const QDate& today);

// The "Total" cells of a list of (amount, currency name) rows: where the next row's currency
// differs, and on the last row, the currency name, a blank and the run's sum "0.00" (the sum
// then starts again); every other cell empty.
std::vector<QString> CurrencyRunTotals(const std::vector<std::pair<double, QString>>& rows);
