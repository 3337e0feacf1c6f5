// The day book's rules, free of widgets: its three views (every voucher, journal vouchers only,
// contra vouchers only), the words each view shows and prints, and its query.
//
// The day book lists every ledger line of the vouchers dated within the period, in date and
// voucher order and, within a voucher, by account name; a line whose debit equals its credit
// (to the paisa) is left out.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "ui/core/reportrules.h"

enum class DayBookMode { DayBook, Journal, Contra };

// The mode word: "DAYBOOK", "JOURNAL", "CONTRA".
QString DayBookWord(DayBookMode mode);
// The screen caption's heading, followed by the period: "Day Book - ", "Journal - ",
// "Contra Day Book - ".
QString DayBookHeading(DayBookMode mode);
// The caption of the print ("rcaption"): "Day Book", "JOURNAL", "CONTRA DAY BOOK ".
QString DayBookPrintCaption(DayBookMode mode);
// The first entry of the Print button: "Day Book", "Journal", "Contra Day Book".
QString DayBookPrintEntry(DayBookMode mode);

// The grid columns of the query (1 is the first field).
enum DayBookColumn {
  kDayBookDate = 1,   // "dd/mm/yyyy"
  kDayBookAccount,    // A/c Name
  kDayBookParticulars,
  kDayBookLf,         // the line's account id (hidden)
  kDayBookDebit,      // "#0.00"
  kDayBookCredit,     // "#0.00"
  kDayBookVno,        // hidden
  kDayBookVtype,      // hidden
};

// The lines of the period from..to, of the branches `branch` names (BranchFilter; empty for
// every branch), of the mode's voucher type.
BoundSql DayBookQuery(DayBookMode mode, const QDate& from, const QDate& to, const BoundSql& branch);
// The pictures of the figure columns, "#0.00".
std::vector<std::pair<int, QString>> DayBookPictures();
