// The VAT returns' rules, free of widgets: the registers of the two return forms (DVAT 30, the
// purchases and debit notes; DVAT 31, the sales and credit notes), one row per bill with its
// local VAT figures or its central figures, and the VAT summary of output and input tax per
// VAT account with the net VAT.
//
// Tax classes: in the return forms a bill is local when its account's class is exactly "VAT";
// every other bill is central, also one whose account has no class or is gone, so that no
// bill's figures drop out of both column sets. The summary takes the bills of class "VAT" or
// "VAT001" and leaves out the others.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "ui/core/reportrules.h"

enum class VatReturn { Dvat30, Dvat31 };

// "FORM DVAT 30 " or "FORM DVAT 31 ", the heading of the screen's caption.
QString VatReturnHeading(VatReturn form);
// The template the form prints: "dvat30.rpt" or "dvat31.rpt".
QString VatReturnTemplate(VatReturn form);

// Grid columns (1 is the first field). DVAT 30: Date, Bill #, Party, TIN NO, VAT AMT,
// VAT SALES, VAT%, VAT, CEN AMT. DVAT 31: Date, Bill #, Party, TIN NO, VAT AMT, VAT SALES, VAT,
// CEN AMT, CEN SALES, CEN TAX.
enum VatReturnColumn { kReturnDate = 1, kReturnBillNo, kReturnParty, kReturnTin, kReturnVatAmt, kReturnVatSales };
// The figure columns of a form, and those totalled under the grid (DVAT 30 leaves out VAT%).
std::vector<int> VatReturnFigureColumns(VatReturn form);
std::vector<int> VatReturnTotalColumns(VatReturn form);

// The form's bills of the period and branches, in date and bill-number order.
BoundSql VatReturnQuery(VatReturn form, const QDate& from, const QDate& to, const BoundSql& branch);
// The company's own TIN (`company.lstno`), which the forms print.
QString CompanyTin();
// Writes the form's print rows into this workstation's TempRc rows (the caller clears them, in
// one transaction): `billno`, `billdate`, `acname`, `statename` (the party's TIN), `amount`,
// `day1` .. `day5` the form's figures after VAT AMT, and for DVAT 30 `vtype`, the statutory form
// of a central bill's account.
void WriteVatReturnRows(VatReturn form, const QDate& from, const QDate& to, const BoundSql& branch);

// --- The VAT summary ----------------------------------------------------------------------

// Output tax: sales less credit notes; input tax: purchases less debit notes.
enum class VatSide { Output, Input };
// Per VAT account ("Account", "Amount", "VAT"), notes negative, by account name.
BoundSql VatSummaryQuery(VatSide side, const QDate& from, const QDate& to, const BoundSql& branch);
// The side's signed tax to the paisa.
double VatSideTax(VatSide side, const QDate& from, const QDate& to, const BoundSql& branch);
// Input tax less output tax: negative when more tax was collected than paid.
double NetVat(const QDate& from, const QDate& to, const BoundSql& branch);
// Writes the summary's print rows into this workstation's TempRc rows (the caller clears them):
// `acname`, `day1` (signed taxable amount), `day2` (signed tax), `vtype` "SALE" for output
// and "PURC" for input rows, `particulars` the side's heading ("Output TAX", "Input TAX").
void WriteVatSummaryRows(const QDate& from, const QDate& to, const BoundSql& branch);
