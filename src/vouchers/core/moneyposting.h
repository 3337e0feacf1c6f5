// The ledger lines of a receipt or payment, as a table without a database: one line per
// entered account (the party lines), credited by a receipt and debited by a payment, and the
// cash or bank line with their total on the other side. The save posts the table as it is.
//
//   line               srno    receipt          payment
//   party line k       k       credit amount k  debit amount k
//   cash or bank       n + 2   debit total      credit total
//
// The number n + 1 is never used: the books and the cheque return find the cash or bank
// line by it. Amounts are whole paise, so the total balances the party lines exactly.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The fixed cash account: a receipt or payment through cash posts its total here.
inline const QString kCashAccount = QStringLiteral("CASHAC");

// Which way the money goes: a receipt ("RECEIPT", "RECEIPTM") brings it in, anything else
// ("PAYMENTS", "PAYMENTSM") pays it out.
enum class MoneySide { Receipt, Payment };
MoneySide MoneySideOf(const QString& voucherType);

// One entered line: the account, the amount (above zero), and what its ledger line carries.
struct MoneyLine {
  QString accid;
  double amount = 0;
  QString particulars;
  QString chqNo;
  QString slcode;
};

// One ledger line to post: a positive amount is a debit, a negative one a credit.
struct MoneyPostingLine {
  QString accid;
  double amount = 0;
  int srno = 0;
  QString particulars;
  QString chqNo;
  QString slcode;
};

// The posting table of a voucher of `side` with `lines` (in entry order) through
// `cashOrBank`. The cash or bank line carries `bankParticulars` and no cheque number.
std::vector<MoneyPostingLine> MoneyPosting(MoneySide side, const std::vector<MoneyLine>& lines,
                                           const QString& cashOrBank, const QString& bankParticulars = {});

// A voucher through a bank dated after today is post-dated: every one of its ledger lines is
// marked so (ochrg = 1) until the cheque's date comes. Cash is never post-dated.
bool IsPostDated(const QString& cashOrBank, const QDate& voucherDate, const QDate& today);
