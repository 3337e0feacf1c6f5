// The VAT and CST books' rules, free of widgets: which bills a book lists (one kind of bill,
// one tax class), the pairs of columns it shows (for each sales or purchase account of the
// class used in the period, its taxable amount and its tax), the query that lists the bills
// with their pairs, the tax by code of the "TAX" edition's sales book, and the rows its print
// reads.
//
// A book has any number of pairs. The print takes four pairs to a column set: a book of more
// than four pairs prints its bills once for each set of four, each set with its own headings
// and totals.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "ui/core/reportrules.h"

// The two books, chosen by the screen's `Tp`: "CST" the central sales tax book, any other
// word the VAT book.
enum class TaxBook { Vat, Cst };
TaxBook TaxBookOf(const QString& tp);
// The tax classes (`accmst.stcd`) of a book's bills: "VAT" and "VAT001", or "CST" and "CST001".
QStringList BookClasses(TaxBook book);
// "(column = ? or column = ?)" with the book's classes bound.
BoundSql BookClassCondition(TaxBook book, const QString& column);

// The kinds of bill a book lists, by the first letters of the voucher type.
enum class VatBookKind { Sales, CreditNote, Purchase, DebitNote };
// "substr(masvoucher.vtype, 1, 4) = 'SALE'" and the like ("SALE" also takes "SALEWI").
QString VatBookKindTest(VatBookKind kind);
// The account group of the kind's sales or purchase accounts: "TI01" or "TE02".
QString VatBookAccountGroup(VatBookKind kind);
// The caption of the type list: "Sales Type" or "Purchase Type".
QString VatBookTypeCaption(VatBookKind kind);
// The group of the parties the Party list offers: customers for sales and credit notes,
// suppliers for purchases and debit notes.
QString VatBookPartyGroup(VatBookKind kind);
// " VAT Book " or " CST Book " followed by "   (Sales) ", "   (Credit Note) ", ...
QString VatBookTitle(TaxBook book, VatBookKind kind);

// The conditions (" where ...") of the screen's two lists over accmst: the kind's parties that
// have a ledger line of a voucher that exists, and the kind's accounts of the book's class.
BoundSql VatBookPartyList(VatBookKind kind);
BoundSql VatBookTypeList(TaxBook book, VatBookKind kind);

// One pair of columns: the accounts whose figures it holds, its two headings and its rate.
struct VatPair {
  QStringList accounts;
  QString head;     // the account's name, first 10 characters, "." turned into "-"
  QString taxHead;  // "VAT  12-5%" (the CST book: "CST 4%"; the tax-code book: "CST  4%")
  double rate = 0;
};
// The heading of a pair's amount column.
QString VatPairHead(const QString& accountName);
// The heading of a pair's tax column: the book's prefix and the rate with "-" for ".".
QString VatTaxHead(TaxBook book, double rate, bool byTaxCode);

// The pairs of a book: one per sales or purchase account of the book's class with bills of
// the kind in the period, by rate (then name). Neither branch nor filters change them.
std::vector<VatPair> VatBookPairs(TaxBook book, VatBookKind kind, const QDate& from, const QDate& to);
// The pairs of the "TAX" edition's sales book: one per rate among the tax-code accounts of the
// book's class that stock lines use, holding every account of that rate.
std::vector<VatPair> TaxCodePairs(TaxBook book);

// The book's filters: a party and a sales or purchase account ("" for any).
struct VatBookFilter {
  QString party;
  QString account;
};

// The grid columns of the book's query (1 is the first field): the bill, then two columns for
// each pair (VatAmountColumn, VatTaxColumn), then the voucher number (hidden).
enum VatBookColumn { kVatBillNo = 1, kVatDate, kVatParty, kVatAmount, kVatFirstPair };
inline int VatAmountColumn(int pair) { return kVatFirstPair + 2 * pair; }
inline int VatTaxColumn(int pair) { return kVatFirstPair + 2 * pair + 1; }
inline int VatVnoColumn(int pairs) { return kVatFirstPair + 2 * pairs; }

// The bills of the book in date and bill-number order. The pairs take their figures from the
// bill's own account; with `byTaxCode` they are 0 and come from TaxByCode.
BoundSql VatBookQuery(TaxBook book, VatBookKind kind, const std::vector<VatPair>& pairs, const QDate& from,
                      const QDate& to, const BoundSql& branch, const VatBookFilter& filter, bool byTaxCode);
// The pictures of the figure columns, "#0.00".
std::vector<std::pair<int, QString>> VatBookPictures(int pairs);

// The figures of one pair on one bill.
struct PairFigures {
  double amount = 0;
  double tax = 0;
};
// The tax-code book's figures of each bill (by voucher number) the book lists: for each tax
// code of the bill's stock lines, the lines' amount after discount to the paisa and its tax at
// the code's rate, added into the pair that holds the code.
std::map<long long, std::vector<PairFigures>> TaxByCode(TaxBook book, VatBookKind kind,
                                                        const std::vector<VatPair>& pairs, const QDate& from,
                                                        const QDate& to, const BoundSql& branch,
                                                        const VatBookFilter& filter);

// One bill of the book as it is shown.
struct VatBookLine {
  QString billNo;
  QDate date;
  QString party;
  double amount = 0;
  std::vector<PairFigures> pairs;
};
// Pairs a printed column set holds.
constexpr int kPairsPerSet = 4;
// Writes the print rows into this workstation's TempRc rows (the caller clears them, in one
// transaction): each bill once per column set, `srno` the set (1, 2, ...), `billno`,
// `billdate`, `acname`, `day1` the bill amount, `day2` .. `day9` the set's four pairs
// (amount, tax), `fld1` .. `fld4` the set's pair headings and `stateid`, `statename`,
// `areaid`, `areaname` its tax headings. A book without pairs prints one set.
void WriteVatBookRows(const std::vector<VatBookLine>& lines, const std::vector<VatPair>& pairs);
