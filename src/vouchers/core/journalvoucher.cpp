// The store and rules of the journal and contra entry; see journalvoucher.h.
#include "vouchers/core/journalvoucher.h"

#include <cstdlib>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "vouchers/core/moneyvoucher.h"

JournalTotals JournalTotalsOf(const std::vector<JournalEntryLine>& lines) {
  long long debit = 0;
  long long credit = 0;
  for (const JournalEntryLine& line : lines) {
    debit += Paise(line.debit);
    credit += Paise(line.credit);
  }
  return {Rupees(debit), Rupees(credit)};
}

JournalProposal ProposeJournalLine(const JournalTotals& totals) {
  const long long difference = Paise(totals.debit) - Paise(totals.credit);
  return {Rupees(std::llabs(difference)), difference > 0 ? JournalSide::Credit : JournalSide::Debit};
}

QString JournalBalanceMessage(const JournalTotals& totals) {
  if (Paise(totals.debit) == 0 && Paise(totals.credit) == 0) return QStringLiteral("Please Enter Amount");
  if (Paise(totals.debit) != Paise(totals.credit)) return QStringLiteral("Debit / Credit amounts are not equal ");
  return {};
}

bool JournalBalances(const JournalTotals& totals) { return JournalBalanceMessage(totals).isEmpty(); }

std::vector<JournalEntryLine> ReadJournalLines(long long trnno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select * from tempochrg where trnno = ? and partname = ? order by srno"), {trnno, gMachine});
  std::vector<JournalEntryLine> lines;
  for (int r = 0; r < rs.recordCount(); ++r) {
    JournalEntryLine line;
    line.rowid = rs.at(r, "srno").toLongLong();
    line.accid = rs.at(r, "accid").toString();
    line.accname = rs.at(r, "accname").toString();
    line.debit = Val(rs.at(r, "damount"));
    line.credit = Val(rs.at(r, "camount"));
    line.narration = rs.at(r, "amttype").toString();
    line.sno = rs.at(r, "sno").toInt();
    line.slcode = rs.at(r, "slcode").toString();
    lines.push_back(line);
  }
  return lines;
}

void WriteJournalLine(long long trnno, long long replaceRowid, const JournalEntryLine& line) {
  const SqlParams values{line.accid, line.accname.left(50), Rupees(Paise(line.debit)), Rupees(Paise(line.credit)),
                         line.narration.trimmed(), line.slcode};
  if (replaceRowid != 0) {
    SqlParams params = values;
    params << replaceRowid << gMachine;
    gDb->exsql(QStringLiteral("update tempochrg set accid = ?, accname = ?, damount = ?, camount = ?, amttype = ?,"
                              " slcode = ? where srno = ? and partname = ?"),
               params);
    return;
  }
  const int sno =
      gDb->scalar(QStringLiteral("select ifnull(max(sno), 0) + 1 from tempochrg where trnno = ? and partname = ?"),
                  {trnno, gMachine})
          .toInt();
  SqlParams params = values;
  params << sno << trnno << gMachine;
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, accname, damount, camount, amttype, slcode, sno, trnno,"
                            " partname) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             params);
}

JournalVoucherHeader ReadJournalVoucherHeader(long long vno) {
  const Recordset rs = gDb->openrset(QStringLiteral("select Vtype, TrnDate, Brid from masvoucher where vno = ?"), {vno});
  JournalVoucherHeader h;
  if (rs.empty()) return h;
  h.found = true;
  h.vtype = rs.text(QStringLiteral("Vtype")).trimmed();
  h.date = DateFromSql(rs.value(QStringLiteral("TrnDate")));
  h.branch = rs.text(QStringLiteral("Brid"));
  return h;
}

bool CopyJournalToLines(long long vno, long long trnno) {
  SaveTransaction copy(*gDb);
  ClearMoneyLines(trnno);
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, slcode, damount, camount, amttype, sno, accname, trnno,"
                            " partname)"
                            " select l.Accid, l.slcode, ifnull(l.Damount, 0), ifnull(l.Camount, 0), l.Particulars,"
                            " l.srno, substr(a.acname, 1, 50), ?, ? from ldgr l left join accmst a on a.accid = l.Accid"
                            " where l.vno = ? order by l.srno"),
             {trnno, gMachine, vno});
  return copy.commit();
}

namespace {

// What the bills adjustment settled for one party against a journal's amount on account, and
// the side of the party's line that carried it.
struct SettledParty {
  QString party;
  QString name;
  long long settled = 0;  // paise
  JournalSide side = JournalSide::Credit;
};

// The parties voucher `vno` settled bills for, with the side of each one's line.
std::vector<SettledParty> ReadSettledParties(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select a.accid, ifnull(min(m.acname), a.accid) as acname, total(a.aamt) as settled,"
                     " (select total(l.Camount) - total(l.Damount) from ldgr l where l.vno = a.vno1 and"
                     " l.Accid = a.accid) as net"
                     " from accrp a left join accmst m on m.accid = a.accid where a.vno1 = ?"
                     " group by a.vno1, a.accid order by min(a.SrNo)"),
      {vno});
  std::vector<SettledParty> parties;
  for (int r = 0; r < rs.recordCount(); ++r)
    parties.push_back({rs.at(r, "accid").toString(), rs.at(r, "acname").toString().trimmed(),
                       Paise(Val(rs.at(r, "settled"))),
                       Paise(Val(rs.at(r, "net"))) < 0 ? JournalSide::Debit : JournalSide::Credit});
  return parties;
}

// After the lines of voucher `vno` are posted: each party whose bills were settled must still
// have its line on the same side with at least the amount settled, else the settlements would
// stand on nothing. Shows why and refuses the save (true) when one does not.
bool RefuseUncarriedSettlements(const std::vector<SettledParty>& parties, long long vno) {
  for (const SettledParty& p : parties) {
    const long long net = Paise(Val(gDb->scalar(
        QStringLiteral("select total(Camount) - total(Damount) from ldgr where vno = ? and Accid = ?"), {vno, p.party})));
    if (gErrFlag) return true;
    if ((p.side == JournalSide::Credit ? net : -net) >= p.settled) continue;
    gDb->RefuseSave(JournalSettledRefusal(p.name, Rupees(p.settled), p.side), MsgIcon::Information);
    return true;
  }
  return false;
}

}  // namespace

QString JournalSettledRefusal(const QString& partyName, double settled, JournalSide side) {
  return QStringLiteral("Bills of ") + partyName + QStringLiteral(" were settled with ") + Fmt2(settled) +
         QStringLiteral(" against this voucher (Bills Adjustment): its line for the party must stay a ") +
         (side == JournalSide::Credit ? QStringLiteral("credit") : QStringLiteral("debit")) +
         QStringLiteral(" of at least ") + Fmt2(settled) +
         QStringLiteral(". To undo the adjustment, delete the voucher and enter it again. Nothing was saved.");
}

long long SaveJournalVoucher(const JournalVoucherSave& s) {
  SaveTransaction save(*gDb);
  // Another workstation may have deleted, modified or adjusted it since it was opened, or
  // returned a cheque of it (a voucher gone before it was loaded leaves no lines: that is the
  // reason to give).
  if (s.openVno != 0 && (RefuseLockedMoneyVoucher(s.openVno) || RefuseChangedVoucher(s.openVno))) return 0;
  const std::vector<JournalEntryLine> lines = ReadJournalLines(s.trnno);
  // The screen checked the lines before; the save posts only lines that balance.
  if (const QString refusal = JournalBalanceMessage(JournalTotalsOf(lines)); !refusal.isEmpty()) {
    gDb->RefuseSave(refusal, MsgIcon::Information);
    return 0;
  }
  std::vector<ClearanceMark> marks;
  std::vector<SettledParty> settled;
  if (s.openVno != 0) {
    marks = ReadClearanceMarks(s.openVno);
    settled = ReadSettledParties(s.openVno);
  }
  if (gBranchOn) gBrid = s.branch;
  const long long vno = gErrFlag ? 0 : AddVoucher(s.voucherType, {}, s.date, {}, s.trnno);
  // The bills the old voucher's amounts settled stay settled, by the new voucher.
  if (s.openVno != 0 && !gErrFlag) MoveSettlementsMade(s.openVno, vno);
  if (s.openVno != 0 && !gErrFlag) gDb->Exdel(s.openVno);
  for (size_t k = 0; k < lines.size() && !gErrFlag; ++k) {
    const JournalEntryLine& line = lines[k];
    const double amount = Paise(line.debit) != 0 ? line.debit : -line.credit;
    PostLdgr(line.accid, amount, false, false, static_cast<int>(k + 1), s.date, vno, line.narration, {}, {},
             line.slcode);
  }
  if (!gErrFlag) RestoreClearanceMarks(marks, vno);
  if (!gErrFlag && RefuseUncarriedSettlements(settled, vno)) return 0;
  return save.commit() ? vno : 0;
}

bool DeleteJournalVoucher(long long vno) {
  SaveTransaction remove(*gDb);
  if (RefuseLockedMoneyVoucher(vno) || RefuseChangedVoucher(vno, VoucherChange::Delete)) return false;
  gDb->Exdel(vno);
  return remove.commit();
}
