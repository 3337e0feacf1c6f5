// The store of the cheque return: the cheques of a party through a bank that can still be
// returned, and the save that returns them. No widget.
//
// Returning a cheque marks its party line returned (ChqRet = 1), gives back the bills the
// cheque's voucher settled for that party, and posts a reversing pair into one new voucher:
//
//   line              srno     receipt's return        payment's return
//   party line        c        debit the amount        credit the amount
//   bank line         c + 1    credit the amount       debit the amount
//
// with c = 1, 3, 5, ... one pair per cheque, both carrying the cheque line's particulars (cut
// to 83 characters) followed by "-Cheque Return". The reversing voucher is a "PAYMENTS"
// header without a bill number, an account or a transaction number, and every line of it is
// marked ChqRet = 1, so that neither it nor the returned line is offered again and the
// receipt and payment screens leave both alone (moneyvoucher.h, MoneyVoucherLockOf).
//
// Which settlements a return gives back: a party-wise voucher's (one line per party) every
// settlement it made for the party; an invoice-wise voucher's (one party line per bill) only
// the settlement of the returned line (accrp.srno = the line's srno), so that bills paid by the
// voucher's other lines stay settled.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "vouchers/core/moneyposting.h"

// One returnable cheque: a party's ledger line in a voucher through the bank.
struct ReturnableCheque {
  QString particulars;
  QDate date;
  QString chqNo;
  double amount = 0;
  int srno = 0;
  long long vno = 0;
};

// The lines of `party` not yet returned, in vouchers that also have a line on `bank`, whose
// amount on the side of `side` (receipts: the credit, payments: the debit) is above zero;
// latest voucher date first.
std::vector<ReturnableCheque> ReturnableCheques(const QString& party, const QString& bank, MoneySide side);

// The particulars of a reversing line: the cheque's, cut to 83 characters, and "-Cheque Return".
QString ChequeReturnParticulars(const QString& particulars);

struct ChequeReturnSave {
  MoneySide side = MoneySide::Receipt;
  QString party;
  QString bank;
  QDate date;
  QString branch;  // with branches in use, the branch chosen on the screen
  std::vector<ReturnableCheque> cheques;  // the ticked ones, in list order
};
// Returns the cheques in one transaction; the reversing voucher's number, or 0 when nothing
// was saved (the reason was shown). A cheque returned by another workstation meanwhile
// refuses the whole return.
long long SaveChequeReturn(const ChequeReturnSave& save);
