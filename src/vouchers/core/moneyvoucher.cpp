// The store of the party-wise receipt and payment; see moneyvoucher.h.
#include "vouchers/core/moneyvoucher.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "vouchers/core/moneyposting.h"

namespace {

// Scratch lines are tempochrg rows keyed by trnno and this workstation's name, each carrying its
// settlement list as two encoded texts that readLine decodes and WriteMoneyLine encodes.
// CopyMoneyVoucherToLines fills those rows from a saved voucher. SaveMoneyVoucher turns them into
// a MoneyPosting table and posts it after removing the voucher being modified. The change and lock
// checks of RefuseHeldMoneyVoucher run inside both the save and the deletion transactions, so they
// read the voucher as it is at that moment.
MoneyEntryLine readLine(const Recordset& rs, int r) {
  MoneyEntryLine line;
  line.rowid = rs.at(r, "srno").toLongLong();
  line.accid = rs.at(r, "accid").toString();
  line.accname = rs.at(r, "accname").toString();
  line.amount = Val(rs.at(r, "amt"));
  line.narration = rs.at(r, "amttype").toString();
  line.chqNo = rs.at(r, "chqno").toString();
  line.sno = rs.at(r, "sno").toInt();
  line.slcode = rs.at(r, "slcode").toString();
  line.settlements = DecodeSettlements(rs.at(r, "vnostr").toString(), rs.at(r, "amtstr").toString());
  return line;
}

// Any type not starting with RECEIPT is named a payment; the name is passed to the settlement
// writing.
QString voucherName(const QString& voucherType) {
  return MoneySideOf(voucherType) == MoneySide::Receipt ? QStringLiteral("receipt") : QStringLiteral("payment");
}

}  // namespace

bool RefuseHeldMoneyVoucher(long long vno, VoucherChange change) {
  // The change first: a lock that came with it (a cheque returned after the voucher was
  // opened) is news to the user and is told as such; a lock the user saw at opening is not.
  if (RefuseChangedVoucher(vno, change)) return true;
  const MoneyVoucherLock lock = MoneyVoucherLockOf(vno);
  if (lock == MoneyVoucherLock::None) return false;
  gDb->RefuseSave(MoneyVoucherLockMessage(lock), MsgIcon::Information);
  return true;
}

// Rows come back ordered by srno, the scratch row number, not by sno.
std::vector<MoneyEntryLine> ReadMoneyLines(long long trnno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select * from tempochrg where trnno = ? and partname = ? order by srno"), {trnno, gMachine});
  std::vector<MoneyEntryLine> lines;
  for (int r = 0; r < rs.recordCount(); ++r) lines.push_back(readLine(rs, r));
  return lines;
}

void WriteMoneyLine(long long trnno, long long replaceRowid, const MoneyEntryLine& line) {
  // Computed before the branch, so a row written over also takes max + 1. Reading still follows
  // srno, so the row keeps its place in the list.
  const int sno =
      gDb->scalar(QStringLiteral("select ifnull(max(sno), 0) + 1 from tempochrg where trnno = ? and partname = ?"),
                  {trnno, gMachine})
          .toInt();
  // The settlement list becomes the two texts vnostr and amtstr, the same pair readLine decodes.
  const SettlementTexts texts = EncodeSettlements(line.settlements);
  const SqlParams values{line.accid,  line.accname.left(40), Rupees(Paise(line.amount)), line.narration.trimmed(),
                         line.chqNo.trimmed(), sno,          texts.vnos,                 texts.amounts,
                         line.slcode};
  if (replaceRowid != 0) {
    SqlParams params = values;
    params << replaceRowid << gMachine;
    gDb->exsql(QStringLiteral("update tempochrg set accid = ?, accname = ?, amt = ?, amttype = ?, chqno = ?, sno = ?,"
                              " vnostr = ?, amtstr = ?, slcode = ? where srno = ? and partname = ?"),
               params);
    return;
  }
  SqlParams params = values;
  params << trnno << gMachine;
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, accname, amt, amttype, chqno, sno, vnostr, amtstr, slcode,"
                            " trnno, partname) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             params);
}

// Keyed by row and workstation only, not by instance number.
void DeleteMoneyLine(long long rowid) {
  gDb->exsql(QStringLiteral("delete from tempochrg where srno = ? and partname = ?"), {rowid, gMachine});
}

void ClearMoneyLines(long long trnno) {
  gDb->exsql(QStringLiteral("delete from tempochrg where trnno = ? and partname = ?"), {trnno, gMachine});
}

// With the default of 0, every row whose srno is not 0 is counted.
bool MoneyLineHasAccount(long long trnno, const QString& accid, long long exceptRowid) {
  return gDb
             ->scalar(QStringLiteral("select count(*) from tempochrg where trnno = ? and partname = ? and accid = ?"
                                     " and srno <> ?"),
                      {trnno, gMachine, accid, exceptRowid})
             .toLongLong() > 0;
}

double MoneyLinesTotal(long long trnno) {
  long long paise = 0;
  // Summed in whole paise and converted once, the way MoneyPosting totals the cash or bank line.
  for (const MoneyEntryLine& line : ReadMoneyLines(trnno)) paise += Paise(line.amount);
  return Rupees(paise);
}

MoneyVoucherLock MoneyVoucherLockOf(long long vno) {
  // One query gives the type, the account, and how many ledger lines carry a nonzero ChqRet.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.Vtype, ifnull(m.Accid, '') as accid,"
                     " (select count(*) from ldgr l where l.vno = m.vno and ifnull(l.ChqRet, 0) <> 0) as returned"
                     " from masvoucher m where m.vno = ?"),
      {vno});
  // A voucher that is not found has no lock here; a vanished voucher is left to
  // RefuseChangedVoucher.
  if (rs.empty()) return MoneyVoucherLock::None;
  // Journals and contra entries carry no account of their own: only a reversal lacks one.
  const QString vtype = rs.text(QStringLiteral("Vtype")).trimmed().toUpper();
  const bool journal = vtype == u"JOUR" || vtype == u"CONTRA";
  // Checked before the returned-cheque count, so a reversal that also carries a returned cheque
  // reports ChequeReturn.
  if (!journal && rs.text(QStringLiteral("accid")).trimmed().isEmpty()) return MoneyVoucherLock::ChequeReturn;
  if (rs.number(QStringLiteral("returned")) > 0) return MoneyVoucherLock::ReturnedCheque;
  return MoneyVoucherLock::None;
}

QString MoneyVoucherLockMessage(MoneyVoucherLock lock) {
  switch (lock) {
    case MoneyVoucherLock::ReturnedCheque:
      return QStringLiteral("A cheque of this voucher has been returned, so it cannot be modified or deleted.");
    case MoneyVoucherLock::ChequeReturn:
      return QStringLiteral("This voucher reverses a returned cheque and cannot be modified or deleted.");
    case MoneyVoucherLock::None:
      break;
  }
  return {};
}

MoneyVoucherHeader ReadMoneyVoucherHeader(long long vno) {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select TrnDate, Accid, Brid from masvoucher where vno = ?"), {vno});
  MoneyVoucherHeader h;
  if (rs.empty()) return h;
  h.found = true;
  h.date = DateFromSql(rs.value(QStringLiteral("TrnDate")));
  // Trimmed, since the copy excludes ledger lines by equality with this account.
  h.cashOrBank = rs.text(QStringLiteral("Accid")).trimmed();
  h.branch = rs.text(QStringLiteral("Brid"));
  return h;
}

bool CopyMoneyVoucherToLines(long long vno, long long trnno) {
  // Read before the transaction; for a voucher that is not found the account is empty.
  const MoneyVoucherHeader h = ReadMoneyVoucherHeader(vno);
  SaveTransaction copy(*gDb);
  ClearMoneyLines(trnno);
  // Damount plus Camount drops the sign: a receipt's party line credited 500.00 comes back as amt
  // 500.00, and the save takes the side from the voucher type. The ledger srno becomes the row's
  // sno.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select l.Accid, l.slcode, ifnull(l.Damount, 0) + ifnull(l.Camount, 0) as amt, l.Particulars,"
                     " l.srno, l.ChqNo, a.acname from ldgr l left join accmst a on a.accid = l.Accid"
                     " where l.vno = ? and l.Accid <> ? order by l.srno"),
      {vno, h.cashOrBank});
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    const QString accid = rs.at(r, "Accid").toString();
    // The settlements this voucher made for this account, encoded the same way WriteMoneyLine
    // encodes them.
    const SettlementTexts texts = EncodeSettlements(StoredSettlements(vno, accid));
    gDb->exsql(QStringLiteral("insert into tempochrg (accid, slcode, amt, amttype, sno, chqno, accname, vnostr, amtstr,"
                              " trnno, partname) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {accid, rs.at(r, "slcode"), rs.at(r, "amt"), rs.at(r, "Particulars"), rs.at(r, "srno"),
                rs.at(r, "ChqNo"), rs.at(r, "acname").toString().left(40), texts.vnos, texts.amounts, trnno,
                gMachine});
  }
  return copy.commit();
}

long long SaveMoneyVoucher(const MoneyVoucherSave& s) {
  SaveTransaction save(*gDb);
  std::vector<ClearanceMark> marks;
  std::vector<Settlement> replaced;
  if (s.openVno != 0) {
    // Read again inside the save: a cheque of it may have been returned since it was loaded.
    if (RefuseHeldMoneyVoucher(s.openVno, VoucherChange::Save)) return 0;
    // Marks and settlements are read before Exdel removes the old voucher. The marks go back onto
    // the new lines at the end, and the settlements are handed to WriteSettlements as the ones
    // replaced.
    marks = ReadClearanceMarks(s.openVno);
    replaced = StoredSettlements(s.openVno);
    gDb->Exdel(s.openVno);
  }
  std::vector<MoneyLine> lines;
  std::vector<std::vector<Settlement>> settlements;
  // lines and settlements share indexes, so party line k of the posting meets settlement list k.
  for (const MoneyEntryLine& line : ReadMoneyLines(s.trnno)) {
    lines.push_back({line.accid, line.amount, line.narration, line.chqNo, line.slcode});
    settlements.push_back(line.settlements);
  }
  if (gBranchOn) gBrid = s.branch;
  // Once gErrFlag is set, vno stays 0 and the loop below posts nothing.
  const long long vno = gErrFlag ? 0 : AddVoucher(s.voucherType, {}, s.date, s.cashOrBank, s.trnno);
  // One flag for the whole voucher: the party lines and the cash or bank line are all marked
  // alike.
  const bool postDated = IsPostDated(s.cashOrBank, s.date, s.today);
  const std::vector<MoneyPostingLine> posting = MoneyPosting(MoneySideOf(s.voucherType), lines, s.cashOrBank);
  // Starts at 0 and is passed to WriteSettlements for every party line, in posting order.
  int settlementSrno = 0;
  for (size_t k = 0; k < posting.size() && !gErrFlag; ++k) {
    const MoneyPostingLine& p = posting[k];
    // After each party line its settlement list is written. The cash or bank line comes last, at
    // an index past the settlement lists, so nothing follows it.
    PostLdgr(p.accid, p.amount, postDated, false, p.srno, s.date, vno, p.particulars, p.chqNo, {}, p.slcode);
    // Right after its party line, the bills the line settles.
    if (k < settlements.size() && !gErrFlag)
      WriteSettlements(vno, settlements[k], p.accid, settlementSrno, AdjustAgain(voucherName(s.voucherType)),
                       replaced, voucherName(s.voucherType));
  }
  if (!gErrFlag) RestoreClearanceMarks(marks, vno);
  return save.commit() ? vno : 0;
}

// A No answer returns false without deleting. A refused deletion has already shown its reason, so
// only success says Deleted.
bool ConfirmDeleteMoneyVoucher(long long vno) {
  if (MsgBox(QStringLiteral("Are You Sure to Delete"), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes ||
      !DeleteMoneyVoucher(vno))
    return false;
  MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok);
  return true;
}

bool DeleteMoneyVoucher(long long vno) {
  SaveTransaction remove(*gDb);
  // The change and lock check runs inside the transaction, just before Exdel.
  if (RefuseHeldMoneyVoucher(vno, VoucherChange::Delete)) return false;
  gDb->Exdel(vno);
  return remove.commit();
}
