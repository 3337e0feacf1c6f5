// The sales tax register's rules, free of widgets: rebuilding the tax rows of the sales bills
// and credit notes from their bill headers, the summary of the period by sales account (sales
// less credit notes) in this workstation's Tempsummary rows, and the bill-wise register's
// print rows, split into sales against statutory forms, taxable sales and tax-free sales.
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

// Gives every sales bill and credit note exactly one `salestax` row (`srno` 1) holding its
// header's taxable amount, tax and account, in one transaction: when any statement fails the
// transaction rolls back ("Data Error, Please Save Again") and the rows stay as they were.
// Returns whether it committed. Other bills' rows are not touched.
//
// Only the rows of the bills written since the rows were last brought up to date are rewritten
// (the file keeps their numbers, keptfigures.h): the rows come out exactly as rewriting every
// bill's would leave them, and the write lock is held for those few bills only (none at all
// when nothing was written).
bool RebuildSalesTaxRows();

// Writes this workstation's Tempsummary rows (the caller clears them, in one transaction): one
// per sales account with sales or credit notes in the period and branches, `Party` the
// account's name, `Amount` and `SalesTax` its sales less its credit notes. An account with
// credit notes and no sales has negative figures. Accounts are matched by id. The summary's
// print writes them.
void WriteTaxSummaryRows(const QDate& from, const QDate& to, const BoundSql& branch);
// The same figures for the grid, read straight from the bills (the screen writes no rows to show
// them): Party, "Sales Amount", "Sales Tax", by name.
BoundSql TaxSummaryQuery(const QDate& from, const QDate& to, const BoundSql& branch);

// The classes of the printed register.
enum class RegisterClass { Local, Central, Both };
// "Local Sales Tax Register", "Central Sales Tax Register" or "Sales Tax Register".
QString RegisterTitle(RegisterClass cls);
// The class condition on the bill's account (aliased ACCMST_1): local "LST" or "VAT", central
// "CST", both no condition.
BoundSql RegisterClassCondition(RegisterClass cls);
// Writes the register's print rows into this workstation's TempRc rows (the caller clears
// them): one per sales bill (`vtype` "S") and one per credit note (`vtype` "C", figures
// negative) of the class in the period and branches. A bill prints once whatever number of
// statutory forms it has; `formno` holds a received form's number (a blank when none).
void WriteTaxRegisterRows(RegisterClass cls, const QDate& from, const QDate& to, const BoundSql& branch);
