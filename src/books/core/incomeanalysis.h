// The income and expense analysis and the graphs, free of widgets: what each mode analyses
// (the groups of accounts and the sign of their amounts), the month table of its accounts,
// the summary of each account's amount, and the rows its prints read.
//
// An income or a sale is a credit, an expense or a purchase a debit: each mode turns its
// amounts so that what it analyses counts positive. The month table has one column per
// calendar month, "Jan" .. "Dec" whatever month the period starts in; a period longer than a
// year adds the same month of different years together.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "ui/core/crosstab.h"
#include "ui/core/reportrules.h"

struct AnalysisMode {
  QString word;            // "OI", "OE" (the analysis) or "SALES", "PURC", "INCOME", "EXPENSE" (the graphs)
  bool credit = true;      // the amount is credit less debit (income, sales); else debit less credit
  QStringList groups;      // the account groups analysed
  QString titleText;       // the start of the window caption: "Income Analysis From "
  QString chartTitle;      // "Income Analysis"
};

// The analysis screen's modes by their Option entry ("OI" income, "OE" expense), and the
// graphs screen's by its mode word; an unknown word gives the income mode of its screen.
AnalysisMode AnalysisModeFor(const QString& word);
// The window caption: the title text and the period, "Income Analysis From 01/04/2023 To 31/03/2024".
QString AnalysisCaption(const AnalysisMode& mode, const QDate& from, const QDate& to);

// What a row of the month table stands for.
enum class AnalysisRows {
  AccountName,  // one row per account name (the analysis screen)
  Account,      // one row per account code (the graphs, one account or all)
  Group,        // one row per group code (the graphs with "All" ticked)
};
// The month table: column 1 the row's name or code, columns 2 to 13 the months "Jan" ..
// "Dec". `accid` narrows it to one account (empty: every account of the mode's groups).
BoundSql AnalysisMonthsQuery(const AnalysisMode& mode, AnalysisRows rows, const QString& accid, const QDate& from,
                             const QDate& to, const BoundSql& branch);
// The summary: "A/C Name", "Amount" and "%age" (filled by the screen with the share), one row
// per account name and group.
BoundSql AnalysisSummaryQuery(const AnalysisMode& mode, const QDate& from, const QDate& to, const BoundSql& branch);
// The condition on accmst of the accounts the graphs screen lists for its mode:
// "where grpid in (?, ...)" with the groups bound.
BoundSql GraphAccountsCondition(const AnalysisMode& mode);
