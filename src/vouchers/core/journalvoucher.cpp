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

// Journal lines are tempochrg rows of one instance number and this workstation, read back in row
// order and written either over a given row or as a new one. Totals, the proposal and the balance
// check all compare whole paise, so the save's recheck agrees with what the screen showed. The
// save and the deletion each run in one SaveTransaction that first refuses a voucher changed
// elsewhere or held by a cheque return. A modification reads the old voucher's clearance marks,
// deletes it after the new header is added, and posts the lines under the new number.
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
  // Example: debits of 1500.00 and credits of 1000.50 give 49950 paise, so 499.50 is proposed as a
  // credit; equal totals propose 0 on the debit side.
  const long long difference = Paise(totals.debit) - Paise(totals.credit);
  return {Rupees(std::llabs(difference)), difference > 0 ? JournalSide::Credit : JournalSide::Debit};
}

QString JournalBalanceMessage(const JournalTotals& totals) {
  // Both totals at zero is tested before inequality, so an empty voucher gets the amount message
  // rather than the balance one.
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
  // The account name is cut to 50 characters and each amount is rounded to the paisa before either
  // path uses the values.
  const SqlParams values{line.accid, line.accname.left(50), Rupees(Paise(line.debit)), Rupees(Paise(line.credit)),
                         line.narration.trimmed(), line.slcode};
  // An overwrite keeps the row's trnno and sno; only the new-row path numbers the line.
  if (replaceRowid != 0) {
    SqlParams params = values;
    params << replaceRowid << gMachine;
    gDb->exsql(QStringLiteral("update tempochrg set accid = ?, accname = ?, damount = ?, camount = ?, amttype = ?,"
                              " slcode = ? where srno = ? and partname = ?"),
               params);
    return;
  }
  // With no rows the number is 1; gaps left below the highest number by deletions are never
  // filled.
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
  // Each ledger srno becomes the row's sno. A side left null stores 0, and the left join keeps a
  // line whose account has no accmst row, with no name.
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, slcode, damount, camount, amttype, sno, accname, trnno,"
                            " partname)"
                            " select l.Accid, l.slcode, ifnull(l.Damount, 0), ifnull(l.Camount, 0), l.Particulars,"
                            " l.srno, substr(a.acname, 1, 50), ?, ? from ldgr l left join accmst a on a.accid = l.Accid"
                            " where l.vno = ? order by l.srno"),
             {trnno, gMachine, vno});
  return copy.commit();
}

long long SaveJournalVoucher(const JournalVoucherSave& s) {
  SaveTransaction save(*gDb);
  // Another workstation may have deleted, modified or adjusted it since it was opened, or
  // returned a cheque of it (a voucher gone before it was loaded leaves no lines: that is the
  // reason to give). What this user saw adjusted against it is dropped with the old voucher
  // below: the bills it settled are open again, for the user to adjust against the new one.
  if (s.openVno != 0 && RefuseHeldMoneyVoucher(s.openVno, VoucherChange::Save)) return 0;
  const std::vector<JournalEntryLine> lines = ReadJournalLines(s.trnno);
  // The screen checked the lines before; the save posts only lines that balance.
  if (const QString refusal = JournalBalanceMessage(JournalTotalsOf(lines)); !refusal.isEmpty()) {
    gDb->RefuseSave(refusal, MsgIcon::Information);
    return 0;
  }
  std::vector<ClearanceMark> marks;
  // Read before the old voucher is deleted below, so the marks can be put on the new lines at the
  // end.
  if (s.openVno != 0) marks = ReadClearanceMarks(s.openVno);
  if (gBranchOn) gBrid = s.branch;
  // Once gErrFlag is set, no header is added and every later step is skipped.
  const long long vno = gErrFlag ? 0 : AddVoucher(s.voucherType, {}, s.date, {}, s.trnno);
  if (s.openVno != 0 && !gErrFlag) gDb->Exdel(s.openVno);
  for (size_t k = 0; k < lines.size() && !gErrFlag; ++k) {
    const JournalEntryLine& line = lines[k];
    // A debit posts as a positive amount, otherwise the credit is negated: a credit of 250.00
    // posts -250.00. The k-th line read gets srno k + 1.
    const double amount = Paise(line.debit) != 0 ? line.debit : -line.credit;
    PostLdgr(line.accid, amount, false, false, static_cast<int>(k + 1), s.date, vno, line.narration, {}, {},
             line.slcode);
  }
  if (!gErrFlag) RestoreClearanceMarks(marks, vno);
  return save.commit() ? vno : 0;
}

bool DeleteJournalVoucher(long long vno) {
  SaveTransaction remove(*gDb);
  // The lock is read inside the transaction, so it reflects the voucher at the moment of deletion.
  if (RefuseHeldMoneyVoucher(vno, VoucherChange::Delete)) return false;
  gDb->Exdel(vno);
  return remove.commit();
}
