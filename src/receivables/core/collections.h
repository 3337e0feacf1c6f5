// The collection and payment statements, free of widgets: the party lines of the vouchers that
// brought money into cash or a bank (collections) or paid it out (payments) in a period, entry
// by entry or summed per party, narrowed to cash, to the banks, to one bank or to one party.
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

// Which money account the voucher used.
enum class MoneyChannel {
  CashAndBank,  // every voucher of the statement
  OnlyCash,     // through the cash account
  AllBanks,     // through any bank
  OneBank,      // through the chosen bank
};

struct CollectionChoice {
  bool payments = false;  // the payment statement ("SUPPLIER"), else the collections ("CUSTOMER")
  bool accountWise = false;
  MoneyChannel channel = MoneyChannel::CashAndBank;
  QString bank;   // with OneBank
  QString party;  // one party, or every party when empty
  QDate from, to;
  BoundSql branch;  // on masvoucher.brid, empty for every branch
};

// The statement's name ("Collection Statement" / "Payment Statement") and its heading for the
// view ("Entry-Wise Collections", "Account-Wise Payments", ...).
QString StatementName(bool payments);
QString CollectionHeading(bool payments, bool accountWise);

// Entry-wise: "Date", "Party Name", "Particulars" and "Receipt" (or "Payment"), by date; account-
// wise: "Party Name" and the amount summed, parties whose sum is above 0, by name. A voucher
// that used two money accounts lists its party lines once.
BoundSql CollectionsSql(const CollectionChoice& choice);
