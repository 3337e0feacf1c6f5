// A party's standing; see partyprofile.h.
#include "masters/core/partyprofile.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "masters/core/accountstore.h"

// Builds the profile window's view of a party from Accmst and its ledger balance. It also computes
// the party's settlement time from salepur bills, weighted by amount. Each bill is matched through
// accrp to the vouchers that settled it. Both functions only read, and they format the numbers
// with PlainNumber.
std::optional<PartyProfile> ReadPartyProfile(const QString& accid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("Select Acname, Adr1, Adr2, cper, tlno, Cdamt, Cdtime from Accmst where Accid = ?"), {accid});
  if (rs.empty()) return std::nullopt;
  PartyProfile profile;
  profile.name = rs.text(QStringLiteral("Acname"));
  // The two address lines are joined with a newline even when the second one is empty.
  profile.address = rs.text(QStringLiteral("Adr1")) + QLatin1Char('\n') + rs.text(QStringLiteral("Adr2"));
  profile.contact = rs.text(QStringLiteral("cper")) + QStringLiteral(" ,") + rs.text(QStringLiteral("tlno"));
  profile.balance = BalanceWithSide(LedgerBalance(accid));
  profile.creditLimit = PlainNumber(rs.number(QStringLiteral("Cdamt")));
  profile.creditDays = PlainNumber(rs.number(QStringLiteral("Cdtime")));
  return profile;
}

QString BalanceWithSide(double balance) {
  // The sign only picks the side, and the amount is shown without it.
  return PlainNumber(balance < 0 ? -balance : balance) + (balance < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

std::optional<long long> AverageCreditDays(const QString& accid) {
  // Each bill with the date of the last voucher that settled it (null when none did).
  const Recordset bills = gDb->openrset(
      QStringLiteral("select masvoucher.TrnDate as billDate, salepur.Billamt as billAmt,"
                     " (select max(m.TrnDate) from accrp inner join masvoucher m on accrp.vno1 = m.vno"
                     "   where accrp.vno2 = salepur.vno) as settledOn"
                     " from salepur inner join masvoucher on salepur.vno = masvoucher.vno"
                     " where salepur.accid = ?"),
      {accid});
  double weighted = 0;
  double amounts = 0;
  for (int row = 0; row < bills.recordCount(); ++row) {
    const QDate settled = DateFromSql(bills.at(row, QStringLiteral("settledOn")));
    const QDate billed = DateFromSql(bills.at(row, QStringLiteral("billDate")));
    // Unsettled bills, and rows whose dates cannot be read, are left out of both sums.
    if (!settled.isValid() || !billed.isValid()) continue;
    const double amount = Val(bills.at(row, QStringLiteral("billAmt")));
    // Take a bill of 1000 settled after 30 days and a bill of 3000 settled after 10 days: they
    // give (30000 + 30000) / 4000 = 15 days.
    weighted += static_cast<double>(billed.daysTo(settled)) * amount;
    amounts += amount;
  }
  // This check also keeps the division below from dividing by zero.
  if (amounts == 0) return std::nullopt;
  return static_cast<long long>(Round(weighted / amounts, 0));
}
