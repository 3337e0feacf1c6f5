// The report rows of the receivable and payable prints, free of widgets: the statement or
// letter of one party (TempRc), the statements and letters of many parties (TempCurrencyRep)
// and the age analysis of many parties (TempRc). Each writes only this workstation's rows;
// callers run them inside one fill transaction (RefillReportRows / PrintReport's fill).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "receivables/core/receivables.h"
#include "ui/core/partyreports.h"

// One party as the prints name it.
struct PartyInfo {
  QString accid, name, phone, fax, address;  // address: the three lines joined by blanks
};
PartyInfo ReadParty(const QString& accid);

// A stored bill number "Receipt" would sort with the unadjusted row; the prints show it as
// "ZReceipt".
QString PrintedBillNo(const QString& billNo);

// The statement of one party in TempRc: one row per open bill and, when the labels show an
// unadjusted amount, the "Receipt" row. With `showInterest` the bills' trndate is their due date
// and day1 the days from it to `today` (the computer's date, as the letters of many parties
// count them), which the interest letter prints; otherwise day1 is 0.
void WriteStatementRows(const std::vector<OpenBill>& bills, const StatementLabels& labels, const QDate& asOn,
                        bool showInterest, const QDate& today);
// The letters also carry the party's address (its first 100 characters) and phone.
void WriteLetterAddress(const PartyInfo& party);

// What the many-parties statement reads of the statement screen.
struct AllStatementsOptions {
  ReceivableMode mode;
  QDate asOn;
  QDate today;              // the computer's date: the days of Number4 count to it
  bool onlyDue = false;     // "Only Due Invoices"
  bool showInterest = false;
  bool letters = false;     // "Reminder Letter": also the address block, phone and fax
  BoundSql branch;          // for the ledger balance
  PartyChoice choice;       // All or Alphabetical
};
// The parties of the mode's group that have a ledger line, by name, in the chosen range (the
// first letter of the name between the bounds, without regard to case).
std::vector<PartyInfo> StatementParties(const ReceivableMode& mode, const PartyChoice& choice);
// TempCurrencyRep: per party one row per open bill and one unadjusted row when its balance and
// open total differ. Number3 carries each row's balance (amount less settled), which the
// templates print and total.
void WriteAllStatements(const AllStatementsOptions& options);
// The letters' address block: address, a line break and the (blank) area, state and post code,
// at most 150 characters.
QString LetterAddressBlock(const QString& address);

// The parties an ageing covers: those of the mode's group (built-in accounts left out) whose
// bill side exceeds the other over all their lines, in the range, by name.
std::vector<PartyInfo> AgeingParties(const ReceivableMode& mode, const PartyChoice& choice = {});

// The age analysis of many parties in TempRc: the parties of the mode's group (built-in
// accounts left out) whose bill side exceeds the other over all their lines, in the range;
// their open bills as on `asOn` with the balance in its bucket.
void WriteAllAgeing(const ReceivableMode& mode, const QDate& asOn, const AgeingPeriods& periods,
                    const PartyChoice& choice);
