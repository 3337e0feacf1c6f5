// What every printed bill shares (sales invoices, credit and debit notes, service vouchers,
// and the bills of the subsystems that print bills of their own): the texts of formulas, the company block, the figures that make a
// bill's printed parts add up to its printed amount (round-off, tax name, the bill in words),
// the item rows of its stock lines with their amounts as the bill holds them, its charge rows,
// and the run of a bill template with its charge subreports. Everything is read from the
// stored bill, never from a screen.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/globals.h"  // LinePricing

class ReportEngine;

namespace billprint {

// "name='value'": a text formula, the value as it stands (apostrophes included).
QString Quoted(const QString& name, const QString& value);
// "name=value": a number formula, every digit the number holds.
QString Number(const QString& name, double value);
// SQL text of `column` as the database's number-to-text function writes a number: a leading
// blank unless negative, no decimals for a whole number (5 -> " 5", 2.5 -> " 2.5").
QString SqlNumberText(const QString& column);
// The entry of the open company in one of the company-list columns.
QString CompanyListEntry(const QStringList& list);

// The company block, slots 1 to 8: "CompName" and "CompAddr" (`address`) from the company
// list; when the company row exists "Phone", "FaxNo", "Email", "WebSite", "TinNo" (the TIN,
// kept in lstno) and "CstNo" (the CST number, cstno).
void SetCompanyFormulas(ReportEngine& cr, const QString& address);
// The open company's three address entries of the company list, the first two joined by
// `firstJoin`, the last by a blank.
QString CompanyAddress(const QString& firstJoin = QStringLiteral(" "));

// What a stored bill holds beyond its parts: the tax account's name and the round-off, the
// rounded bill less the bill its parts make (0 when the bill is not rounded).
struct StoredBillFigures {
  double billAmount = 0;
  double roundOff = 0;
  QString taxName;
};
StoredBillFigures ReadBillFigures(long long vno);
// "Ramt" (slot 158) the round-off, "InRupeePaise" (1033) `words` the bill in words (the bill
// amount when not given), "TaxName" (1034) the tax account's name, `taxClass` when it has none.
void SetBillFigureFormulas(ReportEngine& cr, const StoredBillFigures& figures, const QString& taxClass);

// The captions of the document's party, number and date ("PartyCaption", "NoCaption",
// "DateCaption", slots 1036 to 1038), so that one layout serves invoices and notes.
void SetDocumentCaptions(ReportEngine& cr, const QString& party, const QString& number, const QString& date);

// How the item rows of a bill's stock lines are made: the expressions of the columns that
// differ between trades and editions, the joins and the lines taken.
struct ItemRowCase {
  QString prodname = QStringLiteral("Products.ProdName");
  QString um = QStringLiteral("Products.UM");
  QString printedQty = QStringLiteral("invstk.qty");  // the quantity column shows
  QString smQty = QStringLiteral("0");                // the SM quantity (a TRELBA column)
  QString packing = QStringLiteral("Products.partno");
  QString extDesc = QStringLiteral("case when ifnull(invstk.ProdDesc, '') = '' then ' ' else invstk.ProdDesc end");
  QString amttype = QStringLiteral("null");
  QString join;
  QString filter;
  // What the amounts are priced on (PricedQuantity).
  LinePricing pricing = LinePricing::Quantity;
  QVariant jobno;  // the statutory form of the bill's account, or null
};
// Inserts this workstation's item rows (kind 1) of bill `vno`, in line order, each with its
// line number and its amount as the line entry worked it out: rounded, and per 40 or 100
// units where the line is rated so, so that the rows add up to the bill's net.
void InsertItemRows(long long vno, const ItemRowCase& rows);
// Inserts the charges of bill `vno`: kind 2 those before tax, kind 3 those after. With
// `percent` the name of a charge worked out from a percentage ends in " @" and the percentage
// and "%", and the percentage goes into Disc.
void InsertChargeRows(long long vno, bool percent);

// Names the template, selects this workstation's item rows (kind 1), gives the template's
// subreports their rows (`leading` selections first, then charges before and after tax) and
// prints. Returns whether it printed.
bool RunBillReport(const QString& templateFile, const QStringList& leading = {});

}  // namespace billprint
