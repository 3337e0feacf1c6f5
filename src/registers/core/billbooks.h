// The sales book and the purchase book (with its credit- and debit-note variants), free of
// widgets: which bills each book lists, the filters of its "Option" menu and the lists they
// choose from, the words it shows, its query and the columns its prints read.
//
// A book lists the bills of the period one row per bill, in date order: the date, bill
// number, party, taxable amount, tax, the other charges (bill amount less taxable amount and
// tax) and the bill amount. A filter narrows it to cash bills (the party is the cash sales or
// cash purchase account), credit bills, the bills of one sales or purchase account, of one
// party or (sales book) of one sales person.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "ui/core/reportrules.h"

enum class BillBook { Sales, Purchase, Credit, Debit };
// The purchase screen's book by its mode word: "CREDIT", "DEBIT", anything else purchases.
BillBook PurchaseScreenBook(const QString& vtype);
// The heading the screen caption's period follows: "Sales Book ", "Purchase Book ", ...
QString BillBookHeading(BillBook book);
// The title the book opens with: " Total Sales", " Total Purchase", " Total Credit", " Total Debit".
QString BillBookOpeningTitle(BillBook book);
// Whether the book offers the "Option" filters (the credit and debit books do not).
bool BillBookHasOptions(BillBook book);
// The party of a cash bill: "CSALES" for sales, "CPURC" for purchases.
QString CashParty(BillBook book);

// The entries of the "Option" menu.
enum class BookFilter { Total, Cash, Credit, TaxWise, Party, Salesman };
// The entries a book offers, in menu order, and the key of each ("1", "2", "3", "5", "6", "8").
std::vector<BookFilter> BookFilters(BillBook book);
QString BookFilterKey(BookFilter filter);
// The title an entry sets ("Cash Sales", "Credit Purchase ", "Selective Salesman", ...).
QString BookFilterTitle(BillBook book, BookFilter filter);
// Whether an entry waits for a choice in the filter list before the book is listed again.
bool BookFilterNeedsChoice(BookFilter filter);

// The list a filter chooses from: its prompt, the query of its rows, the column each row is
// kept by and the column it shows.
struct ChoiceList {
  QString prompt;  // "Sale Type", "Customers", "Salesmans" ...
  BoundSql query;
  QString keyColumn, shownColumn;
};
// The filter list of an entry that needs a choice.
ChoiceList BookFilterList(BillBook book, BookFilter filter);

// The condition of a filter: cash or credit bills, or the chosen account, party or sales
// person (`key`); empty for "Total" and for a list entry without a choice.
BoundSql BookFilterCondition(BillBook book, BookFilter filter, const QString& key);

// The grid columns of a book's query (1 is the first field).
enum BillBookColumn {
  kBookDate = 1,
  kBookBillNo,
  kBookParty,
  kBookAmount,      // taxable amount ("Amount" / "Purchase")
  kBookTax,
  kBookOthers,      // bill amount less taxable amount and tax
  kBookBillAmount,
  kBookVno,         // hidden
  kBookVtype,       // hidden (sales book)
  kBookCancel,      // hidden (sales book)
};
// The one firm's sales book of the BRISEL edition: no tax column, the transport columns after
// the bill amount, and no hidden column.
enum BriselBookColumn {
  kBriselAmount = 4,
  kBriselOthers,
  kBriselBillAmount,
  kBriselTransport,
  kBriselGrNo,
  kBriselGrDate,
  kBriselBundles,
};

// The book's bills of the period from..to, of the branches `branch` names, narrowed by
// `filter` (BookFilterCondition). `brisel` gives the BRISEL sales book.
BoundSql BillBookQuery(BillBook book, const QDate& from, const QDate& to, const BoundSql& branch,
                       const BoundSql& filter, bool brisel = false);
// The figure columns and their picture, "#0.00".
std::vector<std::pair<int, QString>> BillBookPictures(BillBook book, bool brisel = false);
