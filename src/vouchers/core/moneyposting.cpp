// The ledger lines of a receipt or payment; see moneyposting.h.
#include "vouchers/core/moneyposting.h"

#include "data/values.h"

// MoneySideOf picks the side from the type's prefix, MoneyPosting builds the ledger table from the
// entered lines in whole paise, and IsPostDated decides the post-dated mark from the cash account
// and the dates.
MoneySide MoneySideOf(const QString& voucherType) {
  return voucherType.startsWith(QLatin1String("RECEIPT"), Qt::CaseInsensitive) ? MoneySide::Receipt
                                                                                : MoneySide::Payment;
}

std::vector<MoneyPostingLine> MoneyPosting(MoneySide side, const std::vector<MoneyLine>& lines,
                                           const QString& cashOrBank, const QString& bankParticulars) {
  // Example: receipt lines of 100.00 and 50.25 post -100.00 (srno 1) and -50.25 (srno 2), and the
  // cash or bank line posts +150.25 at srno 4.
  const int partySign = side == MoneySide::Receipt ? -1 : 1;
  std::vector<MoneyPostingLine> posting;
  long long total = 0;
  int srno = 0;
  for (const MoneyLine& line : lines) {
    const long long paise = Paise(line.amount);
    total += paise;
    posting.push_back({line.accid, partySign * Rupees(paise), ++srno, line.particulars, line.chqNo, line.slcode});
  }
  posting.push_back({cashOrBank, -partySign * Rupees(total), srno + 2, bankParticulars, {}, {}});
  return posting;
}

bool IsPostDated(const QString& cashOrBank, const QDate& voucherDate, const QDate& today) {
  // The account is compared case-insensitively; a voucher dated today is not post-dated.
  return cashOrBank.compare(kCashAccount, Qt::CaseInsensitive) != 0 && voucherDate > today;
}
