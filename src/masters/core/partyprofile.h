// A party's standing as the profile window shows it while a voucher is being entered: its
// name, address and contact, its ledger balance with its side, its credit terms, and the
// average number of days it has taken to settle its bills.
#pragma once

#include <QString>
#include <optional>

struct PartyProfile {
  QString name;
  QString address;      // line 1, then line 2 under it
  QString contact;      // contact person " ," phone
  QString balance;      // "1500 Dr", "250 Cr"
  QString creditLimit;
  QString creditDays;
};

// The profile of an account; nothing when no account has that key.
std::optional<PartyProfile> ReadPartyProfile(const QString& accid);

// The balance as the profile shows it: the amount without sign and its side, " Cr" for a
// credit balance and " Dr" otherwise (a zero balance is "0 Dr").
QString BalanceWithSide(double balance);

// The settlement time of the party's bills (every voucher with a bill header), weighted by
// bill amount: for each settled bill, the days from its date to the date of the last voucher
// that settled it. Rounded to whole days, halves to even. Nothing when no bill is settled or
// the settled bills sum to 0.
std::optional<long long> AverageCreditDays(const QString& accid);
