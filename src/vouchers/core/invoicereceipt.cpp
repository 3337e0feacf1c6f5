// The store of the invoice-wise receipt and payment; see invoicereceipt.h.
#include "vouchers/core/invoicereceipt.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/settlements.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "vouchers/core/moneyvoucher.h"

namespace {

// The columns of tempprod the rows borrow, under the names the store gives them.
const QString kRowColumns = QStringLiteral(
    "rowid as rowid, PRODUCT as billno, Trndate as billdate, vendor as partyname, qty as balance,"
    " costpr as received, vno as billvno, prodid as party, idmark as remarks");

// Reads the aliases that kRowColumns gives, so every query feeding this must select through
// kRowColumns.
InvoiceRow readRow(const Recordset& rs, int r) {
  InvoiceRow row;
  row.rowid = rs.at(r, "rowid").toLongLong();
  row.billNo = rs.at(r, "billno").toString();
  row.billDate = DateFromSql(rs.at(r, "billdate"));
  row.partyName = rs.at(r, "partyname").toString();
  row.balance = Val(rs.at(r, "balance"));
  row.received = Val(rs.at(r, "received"));
  row.billVno = rs.at(r, "billvno").toLongLong();
  row.party = rs.at(r, "party").toString();
  row.remarks = rs.at(r, "remarks").toString();
  return row;
}

// Both figures are rounded to paise before storing. Every row is tagged with trnno and gMachine,
// so each workstation's rows in the shared tempprod stay apart.
void insertRow(long long trnno, const InvoiceRow& row) {
  gDb->exsql(QStringLiteral("insert into tempprod (PRODUCT, Trndate, vendor, qty, costpr, vno, prodid, idmark, trnno,"
                            " partname) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {row.billNo, SqlDate(row.billDate), row.partyName, Rupees(Paise(row.balance)),
              Rupees(Paise(row.received)), row.billVno, row.party, row.remarks, trnno, gMachine});
}

QString voucherName(MoneySide side) {
  return side == MoneySide::Receipt ? QStringLiteral("receipt") : QStringLiteral("payment");
}

}  // namespace

// A receipt looks for a bill whose own party line is debited; a payment looks for one that is
// credited. When several vouchers share the trimmed bill number, the lowest vno wins. A bill that
// is not found comes back with found false.
InvoiceBill FindInvoiceBill(const QString& billNo, MoneySide side) {
  InvoiceBill bill;
  const QString amountColumn = side == MoneySide::Receipt ? QStringLiteral("Damount") : QStringLiteral("Camount");
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.vno, m.Accid, m.TrnDate, a.acname, a.Adr1, a.Adr2, a.Adr3 from masvoucher m"
                     " left join accmst a on a.accid = m.Accid where m.BillNo = ? and exists (select 1 from ldgr l"
                     " where l.vno = m.vno and l.Accid = m.Accid and ifnull(l.%1, 0) > 0) order by m.vno limit 1")
          .arg(amountColumn),
      {billNo.trimmed()});
  if (rs.empty()) return bill;
  bill.found = true;
  bill.vno = rs.at(0, "vno").toLongLong();
  bill.party = rs.at(0, "Accid").toString();
  bill.partyName = rs.at(0, "acname").toString();
  // The address is built only when the account exists. Its form is "Adr1 Adr2" and then "Adr3" on
  // a new line.
  if (!rs.at(0, "acname").isNull())
    bill.address = rs.at(0, "Adr1").toString() + QLatin1Char(' ') + rs.at(0, "Adr2").toString() +
                   QLatin1Char('\n') + rs.at(0, "Adr3").toString();
  bill.date = DateFromSql(rs.at(0, "TrnDate"));
  bill.balance = Rupees(Paise(OpenAmount(bill.vno, bill.party)));
  return bill;
}

QString InvoiceRemarks(const QString& billNo) { return QStringLiteral("Received against Invoice # ") + billNo; }

// Ordering by rowid returns the rows in the order they were first written.
std::vector<InvoiceRow> ReadInvoiceRows(long long trnno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select %1 from tempprod where trnno = ? and partname = ? order by rowid").arg(kRowColumns),
      {trnno, gMachine});
  std::vector<InvoiceRow> rows;
  for (int r = 0; r < rs.recordCount(); ++r) rows.push_back(readRow(rs, r));
  return rows;
}

// Keeps one row per bill number: the first matching row is updated, and only when none exists is a
// new one inserted. The bill number itself is never changed by the update.
void WriteInvoiceRow(long long trnno, const InvoiceRow& row) {
  const QVariant rowid = gDb->scalar(
      QStringLiteral("select rowid from tempprod where trnno = ? and partname = ? and PRODUCT = ? order by rowid"),
      {trnno, gMachine, row.billNo});
  if (rowid.isNull() || !rowid.isValid()) return insertRow(trnno, row);
  gDb->exsql(QStringLiteral("update tempprod set Trndate = ?, vendor = ?, qty = ?, costpr = ?, vno = ?, prodid = ?,"
                            " idmark = ? where rowid = ?"),
             {SqlDate(row.billDate), row.partyName, Rupees(Paise(row.balance)), Rupees(Paise(row.received)),
              row.billVno, row.party, row.remarks, rowid});
}

// Matching trnno and partname as well as rowid keeps a workstation from deleting another's row.
void DeleteInvoiceRow(long long trnno, long long rowid) {
  gDb->exsql(QStringLiteral("delete from tempprod where rowid = ? and trnno = ? and partname = ?"),
             {rowid, trnno, gMachine});
}

void ClearInvoiceRows(long long trnno) {
  gDb->exsql(QStringLiteral("delete from tempprod where trnno = ? and partname = ?"), {trnno, gMachine});
}

bool InvoiceRowsHaveBill(long long trnno, const QString& billNo) {
  return gDb
             ->scalar(QStringLiteral("select count(*) from tempprod where trnno = ? and partname = ? and PRODUCT = ?"),
                      {trnno, gMachine, billNo.trimmed()})
             .toLongLong() > 0;
}

// The sums are added in whole paise, so many small figures add up without drift.
InvoiceRowTotals TotalInvoiceRows(long long trnno) {
  long long balance = 0, received = 0;
  for (const InvoiceRow& row : ReadInvoiceRows(trnno)) {
    balance += Paise(row.balance);
    received += Paise(row.received);
  }
  return {Rupees(balance), Rupees(received)};
}

long long SaveInvoiceReceipt(const InvoiceReceiptSave& s) {
  const MoneySide side = MoneySideOf(s.voucherType);
  SaveTransaction save(*gDb);
  std::vector<ClearanceMark> marks;
  std::vector<Settlement> replaced;
  // When editing, clearance marks and stored settlements are read before Exdel deletes the old
  // voucher, because afterwards they are gone. The marks are restored onto the new voucher number,
  // and the old settlements are passed to WriteSettlement.
  if (s.openVno != 0) {
    if (RefuseHeldMoneyVoucher(s.openVno, VoucherChange::Save)) return 0;
    marks = ReadClearanceMarks(s.openVno);
    replaced = StoredSettlements(s.openVno);
    gDb->Exdel(s.openVno);
  }
  const std::vector<InvoiceRow> rows = ReadInvoiceRows(s.trnno);
  std::vector<MoneyLine> lines;
  for (const InvoiceRow& row : rows) lines.push_back({row.party, row.received, row.remarks, {}, {}});
  // After an earlier error no header is added, and the posting loop stops at once.
  const long long vno = gErrFlag ? 0 : AddVoucher(s.voucherType, {}, s.date, s.cashOrBank, s.trnno);
  for (const MoneyPostingLine& p : MoneyPosting(side, lines, s.cashOrBank, s.remarks)) {
    if (gErrFlag) break;
    PostLdgr(p.accid, p.amount, false, false, p.srno, s.date, vno, p.particulars);
  }
  // Each bill is settled by the party line that pays it: the settlement takes that line's srno.
  for (size_t k = 0; k < rows.size() && !gErrFlag; ++k)
    WriteSettlement(vno, static_cast<int>(k) + 1, {rows[k].billVno, rows[k].received}, rows[k].party,
                    AdjustAgain(voucherName(side)), replaced, voucherName(side));
  // The marks read from the replaced voucher are moved onto the voucher just written.
  if (!gErrFlag) RestoreClearanceMarks(marks, vno);
  return save.commit() ? vno : 0;
}

// Rebuilds the screen rows from a saved voucher's settlements, replacing trnno's current rows,
// inside its own transaction. Rows are ordered by SrNo, so they follow the voucher's party lines.
// Each row's remarks come from the line whose srno the settlement carries.
InvoiceReceiptHeader CopyInvoiceReceiptToRows(long long vno, long long trnno) {
  InvoiceReceiptHeader h;
  const MoneyVoucherHeader saved = ReadMoneyVoucherHeader(vno);
  if (!saved.found) return h;
  SaveTransaction copy(*gDb);
  ClearInvoiceRows(trnno);
  const Recordset rs = gDb->openrset(
      QStringLiteral("select a.vno2, a.aamt, b.BillNo, b.TrnDate, b.Accid, m.acname,"
                     " (select l.Particulars from ldgr l where l.vno = a.vno1 and l.srno = a.SrNo) as remarks"
                     " from accrp a left join masvoucher b on b.vno = a.vno2 left join accmst m on m.accid = b.Accid"
                     " where a.vno1 = ? order by a.SrNo, a.rowid"),
      {vno});
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    InvoiceRow row;
    row.billNo = rs.at(r, "BillNo").toString();
    row.billDate = DateFromSql(rs.at(r, "TrnDate"));
    row.partyName = rs.at(r, "acname").toString();
    row.received = Val(rs.at(r, "aamt"));
    row.billVno = rs.at(r, "vno2").toLongLong();
    row.party = rs.at(r, "Accid").toString();
    row.remarks = rs.at(r, "remarks").toString();
    // What was open before this voucher: what is open now, and what this voucher took.
    row.balance = Rupees(Paise(OpenAmount(row.billVno, row.party)) + Paise(row.received));
    insertRow(trnno, row);
  }
  h.date = saved.date;
  h.cashOrBank = saved.cashOrBank;
  // The cash or bank line with the highest srno supplies the header remarks.
  h.remarks = gDb->scalar(QStringLiteral("select Particulars from ldgr where vno = ? and Accid = ? order by srno desc"),
                          {vno, saved.cashOrBank})
                  .toString();
  // The header counts as found only when the copied rows were committed.
  h.found = copy.commit();
  return h;
}
