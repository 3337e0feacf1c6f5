// The store of the cheque return; see chequereturn.h.
#include "vouchers/core/chequereturn.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/settlements.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"

namespace {

// Whether the voucher pays one bill per party line (its settlements keyed by the line's srno).
bool isInvoiceWise(long long vno) {
  // The voucher type is compared case-insensitively. A voucher that is not found yields an empty
  // type and is treated as party-wise.
  const QString vtype = gDb->scalar(QStringLiteral("select Vtype from masvoucher where vno = ?"), {vno}).toString();
  return vtype.compare(QLatin1String("RECEIPTM"), Qt::CaseInsensitive) == 0 ||
         vtype.compare(QLatin1String("PAYMENTSM"), Qt::CaseInsensitive) == 0;
}

// Read again under the save's lock: another workstation may have returned it meanwhile.
bool stillReturnable(const ReturnableCheque& c) {
  // The cheque is returnable only while its own line (vno, srno) exists and still has ChqRet
  // unset.
  return gDb
             ->scalar(QStringLiteral("select count(*) from ldgr where vno = ? and srno = ? and ifnull(ChqRet, 0) = 0"),
                      {c.vno, c.srno})
             .toLongLong() > 0;
}

}  // namespace

// The first ? binds the party and the second the bank. The EXISTS clause keeps only vouchers that
// also carry a line on the bank. Amounts are rounded to paise, and any that round to nothing are
// dropped.
std::vector<ReturnableCheque> ReturnableCheques(const QString& party, const QString& bank, MoneySide side) {
  const QString amount = side == MoneySide::Receipt ? QStringLiteral("l.Camount") : QStringLiteral("l.Damount");
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.TrnDate, l.ChqNo, ifnull(%1, 0) as amount, l.Particulars, l.srno, l.vno"
                     " from ldgr l inner join masvoucher m on m.vno = l.vno"
                     " where l.Accid = ? and ifnull(l.ChqRet, 0) = 0 and ifnull(%1, 0) > 0"
                     " and exists (select 1 from ldgr b where b.vno = l.vno and b.Accid = ?)"
                     " order by m.TrnDate desc, l.vno desc, l.srno")
          .arg(amount),
      {party, bank});
  std::vector<ReturnableCheque> cheques;
  for (int r = 0; r < rs.recordCount(); ++r) {
    ReturnableCheque c;
    c.particulars = rs.at(r, "Particulars").toString();
    c.date = DateFromSql(rs.at(r, "TrnDate"));
    c.chqNo = rs.at(r, "ChqNo").toString();
    c.amount = Rupees(Paise(Val(rs.at(r, "amount"))));
    c.srno = rs.at(r, "srno").toInt();
    c.vno = rs.at(r, "vno").toLongLong();
    if (Paise(c.amount) > 0) cheques.push_back(c);
  }
  return cheques;
}

QString ChequeReturnParticulars(const QString& particulars) {
  // A shorter text is kept whole, so the result never exceeds 83 + 14 characters.
  return particulars.left(83) + QStringLiteral("-Cheque Return");
}

// The header is added first because every reversing line needs its voucher number. A receipt's
// sign is +1, so the party line gets +amount and the bank line −amount.
long long SaveChequeReturn(const ChequeReturnSave& s) {
  SaveTransaction save(*gDb);
  if (gBranchOn) gBrid = s.branch;
  const long long vno = AddVoucher(QStringLiteral("PAYMENTS"), {}, s.date, {}, 0);
  const double sign = s.side == MoneySide::Receipt ? 1.0 : -1.0;
  int c = 1;
  for (const ReturnableCheque& cheque : s.cheques) {
    if (gErrFlag) break;
    if (!stillReturnable(cheque)) {
      // Its voucher may be gone too: deleted, or saved again under a new number.
      const bool gone = gDb->scalar(QStringLiteral("select count(*) from masvoucher where vno = ?"), {cheque.vno})
                            .toLongLong() == 0;
      gDb->RefuseSave(QStringLiteral("The cheque \"") + cheque.particulars +
                 (gone ? QStringLiteral("\" is gone: its voucher was deleted, or saved again under a new number, "
                                        "on another workstation meanwhile. Please choose the cheques again.")
                       : QStringLiteral("\" has been returned meanwhile. Please choose the cheques again.")), MsgIcon::Information);
      return 0;
    }
    // The line is marked first; then its settlements are given back, per line for invoice-wise
    // vouchers or per party otherwise.
    gDb->exsql(QStringLiteral("update ldgr set ChqRet = 1 where vno = ? and srno = ?"), {cheque.vno, cheque.srno});
    if (isInvoiceWise(cheque.vno))
      gDb->exsql(QStringLiteral("delete from accrp where vno1 = ? and SrNo = ?"), {cheque.vno, cheque.srno});
    else
      RemovePartySettlements(cheque.vno, s.party);
    const QString particulars = ChequeReturnParticulars(cheque.particulars);
    PostLdgr(s.party, sign * cheque.amount, false, false, c, s.date, vno, particulars);
    PostLdgr(s.bank, -sign * cheque.amount, false, false, c + 1, s.date, vno, particulars);
    // Each cheque takes two srnos: the first takes 1 and 2, the second 3 and 4.
    c += 2;
  }
  // This runs after every pair is posted, so it marks all the new voucher's lines at once.
  if (!gErrFlag) gDb->exsql(QStringLiteral("update ldgr set ChqRet = 1 where vno = ?"), {vno});
  return save.commit() ? vno : 0;
}
