// Reopening and deleting saved invoices; see invoicereopen.h.
#include "invoicing/core/invoicereopen.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/core/opticalrows.h"

namespace {
// An empty stored value gives a null date instead of being parsed.
QDate StoredDate(const Recordset& rs, const char* column) {
  const QString text = rs.text(QLatin1String(column));
  return text.isEmpty() ? QDate() : DateFromSql(text);
}

// The scratch columns of a trade or edition that carries more per line, and the stock-line
// columns they come back from.
std::pair<QString, QString> EditionLineColumns() {
  // The first match wins: the optical trade, then item-wise tax, per-line units, then model and
  // serial. The first text names scratch columns and the second names the stock columns they come
  // from, in the same order. Each starts with a comma because both are pasted into
  // CopyInvoiceLines' insert. Any other edition copies no extra columns.
  if (gOptical) return {QStringLiteral(", VnoOpt, Narr2, ExtDesc2"), QStringLiteral(", invstk.VnoOpt, Boxno, ExtDesc2")};
  const EditionTraits& t = Traits();
  if (t.itemWiseTax) return {QStringLiteral(", TaxCode"), QStringLiteral(", invstk.TaxCode")};
  if (t.lineUnits) return {QStringLiteral(", Narr1, Qtypack"), QStringLiteral(", unt, qtysm")};
  if (t.lineModelSerial) return {QStringLiteral(", Narr1, Narr3"), QStringLiteral(", Model, Serial")};
  return {};
}
}  // namespace

QString StoredInvoiceHeader::addressText() const { return AddressText({addr1, addr2, addr3}); }

// found stays false when no record comes back. Because of the inner join with accmst, an invoice
// whose party is missing from the accounts also reads as not found.
StoredInvoiceHeader ReadInvoiceHeader(long long vno) {
  StoredInvoiceHeader h;
  const Recordset rs = gDb->openrset(
      QStringLiteral("select salepur.billno, salepur.accid, masvoucher.trndate, masvoucher.brid, salesid, "
                     "salepur.Duedate, grdate, chdate, orDdate, billamt, salestax, empid, grno, chno, ordno, "
                     "transport, banker, particulars, roundoff, commper, salepur.invtype, InvoiceNo, Sfrom, Sto, "
                     "Banker2, Destination, CName, CAddr1, CAddr2, CAddr3, freight, PMark, Carton, Cases, "
                     "recdate, acname, adr1, adr2, adr3, cdamt, Ref4, bnknm "
                     "from (salepur inner join masvoucher on salepur.vno = masvoucher.vno) "
                     "inner join accmst on salepur.accid = accmst.accid where salepur.vno = ?"),
      {vno});
  if (!rs.isOpen() || rs.empty()) return h;
  auto text = [&](const char* column) { return rs.text(QLatin1String(column)); };
  h.found = true;
  h.billNo = text("billno");
  h.party = text("accid");
  h.partyName = text("acname");
  h.addr1 = text("adr1");
  h.addr2 = text("adr2");
  h.addr3 = text("adr3");
  h.creditLimit = rs.number(QStringLiteral("cdamt"));
  h.partyTransport = text("Ref4");
  h.partyBanker = text("bnknm");
  h.trnDate = StoredDate(rs, "trndate");
  h.dueDate = StoredDate(rs, "Duedate");
  h.grDate = StoredDate(rs, "grdate");
  h.chDate = StoredDate(rs, "chdate");
  h.ordDate = StoredDate(rs, "orDdate");
  h.recDate = StoredDate(rs, "recdate");
  h.branch = text("brid").trimmed();
  h.salesAccount = text("salesid").trimmed();
  h.particulars = text("particulars");
  h.salesman = text("empid").trimmed();
  h.grNo = text("grno");
  h.chNo = text("chno");
  h.ordNo = text("ordno");
  h.transport = text("transport");
  h.banker = text("banker");
  // Any non-zero stored round-off counts as rounding on.
  h.roundOff = rs.number(QStringLiteral("roundoff")) != 0;
  h.commPer = rs.number(QStringLiteral("commper"));
  h.tax = rs.number(QStringLiteral("salestax"));
  const QVariant invType = rs.value(QStringLiteral("invtype"));
  // A null type reads as -1, kept apart from a stored 0.
  h.invType = invType.isNull() ? -1 : invType.toInt();
  h.banker2 = text("Banker2").trimmed();
  h.destination = text("Destination").trimmed().left(50);
  h.consigneeName = text("CName").trimmed();
  h.consigneeAddr1 = text("CAddr1").trimmed();
  h.consigneeAddr2 = text("CAddr2").trimmed();
  h.consigneeAddr3 = text("CAddr3").trimmed();
  h.freight = text("freight");
  h.pmark = text("PMark");
  h.carton = text("Carton");
  h.cases = text("Cases");
  h.invoiceNo = text("InvoiceNo");
  h.stationFrom = text("Sfrom");
  h.stationTo = text("Sto");
  return h;
}

void CopyInvoiceLines(long long vno, long long trnno) {
  const auto [columns, sources] = EditionLineColumns();
  // In the material-issue edition, only lines numbered up to 150 are copied back as sold lines.
  const QString soldLines = Traits().materialIssues ? QStringLiteral(" and invstk.srno <= 150") : QString();
  // Total goes in as 0 and is worked out below. VnoCh and VnoOrd become 0 rather than null, and
  // Trndate is kept only for lines that came from a challan. Each row carries the saved invoice's
  // vno, which keeps DropChallanStock from taking these lines out of a challan again.
  gDb->exsql(QStringLiteral("insert into tempprod (vno, srno, prodid, PRODUCT, qty, rate, disc, Total, packid, "
                            "catname, ProdDesc, mqty, taxrate, VnoCh, VnoOrd, Trndate%1, trnno, partname) "
                            "select invstk.vno, invstk.srno, invstk.prodid, Products.ProdName, qty, rate, disc, 0, "
                            "invstk.packid, packing.packname, ProdDesc, qty_2, rateper, ifnull(VnoCh, 0), "
                            "ifnull(VnoOrd, 0), case when ifnull(VnoCh, 0) <> 0 then invstk.trndate end%2, ?, ? "
                            "from (invstk inner join Products on invstk.prodid = Products.prodid) "
                            "left join packing on invstk.packid = packing.packid "
                            "where invstk.vno = ?%3 order by invstk.srno")
                 .arg(columns, sources, soldLines),
             {trnno, gMachine, vno});
  // Nothing is recomputed when the copy failed.
  if (gErrFlag) return;
  // The amount as the line entry worked it out, so that a save of the unchanged invoice
  // stores the figures it stored before.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select tempprod.rowid as id, tempprod.qty, tempprod.rate, tempprod.disc, tempprod.mqty, "
                     "tempprod.taxrate, tempprod.Qtypack from tempprod where trnno = ? and partname = ?"),
      {trnno, gMachine});
  // Recomputes Total for every scratch row of this transaction number and workstation. The
  // edition's pricing rule gives the priced quantity from quantity, second quantity and pack
  // quantity, which is then applied with rate, discount and tax rate.
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    const double base = PricedQuantity(Traits().pricing, Val(rs.at(r, "qty")), Val(rs.at(r, "mqty")), Val(rs.at(r, "Qtypack")));
    const double amount =
        LineAmount(base, Val(rs.at(r, "rate")), Val(rs.at(r, "disc")), rs.at(r, "taxrate").toInt());
    gDb->exsql(QStringLiteral("update tempprod set Total = ? where rowid = ?"), {amount, rs.at(r, "id")});
  }
}

// Charges come back in their stored order, which is the order BuildInvoicePosting gives them
// ledger rows; the stored disc column becomes damount.
void CopyInvoiceCharges(long long vno, long long trnno) {
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, amt, amttype, atbt, accname, trnno, damount, partname) "
                            "select purotchrg.accid, purotchrg.amt, purotchrg.amttype, purotchrg.atbt, "
                            "accmst.acname, ?, disc, ? from purotchrg inner join accmst "
                            "on purotchrg.accid = accmst.accid where vno = ? order by purotchrg.srno"),
             {trnno, gMachine, vno});
}

// Line remarks come back in line order, under this transaction number and workstation.
void CopyInvoiceRemarks(long long vno, long long trnno) {
  gDb->exsql(QStringLiteral("insert into TempDoc (Srno, Prodid, Remarks, Trnno, Partname) "
                            "select Srno, Prodid, Remarks, ?, ? from DocRemarks where Vno = ? order by Srno"),
             {trnno, gMachine, vno});
}

// Lines come first, then the optical batch rows, the charges and, in editions with line remarks,
// the remarks. Each later step is skipped once gErrFlag is raised.
void CopyInvoiceToTemp(long long vno, long long trnno) {
  CopyInvoiceLines(vno, trnno);
  if (!gErrFlag && gOptical) GetSRBtchSL(trnno, vno);
  if (!gErrFlag) CopyInvoiceCharges(vno, trnno);
  if (!gErrFlag && Traits().lineRemarks) CopyInvoiceRemarks(vno, trnno);
}

// Any non-zero adjusted amount, of either sign, counts as settled.
bool InvoiceSettled(long long vno) { return AdjAmt(vno) != 0; }

// Stock lines that came from a challan move back under their challan's vno. They then no longer
// belong to the invoice when its voucher is deleted, and the goods stand in the challan again.
void ReturnChallanLines(long long vno) {
  gDb->exsql(QStringLiteral("update invstk set vno = VnoCh where vno = ? and ifnull(VnoCh, 0) <> 0"), {vno});
}

void RemoveInvoiceExtras(long long vno) {
  // The line remarks' table is made at open in the edition with line remarks only: a file of
  // another edition may have none, and then no remarks to remove.
  if (gDb->HasTable(QStringLiteral("DocRemarks")))
    gDb->exsql(QStringLiteral("delete from DocRemarks where Vno = ?"), {vno});
  if (!gErrFlag) RemoveOpticalRows(vno);
  // An export invoice's shipping details and a line's cut and marka rows are kept by voucher.
  if (!gErrFlag) gDb->exsql(QStringLiteral("delete from Export where Vno = ?"), {vno});
  if (!gErrFlag) gDb->exsql(QStringLiteral("delete from ProdDesc where vno = ?"), {vno});
}

// When the invoice is not settled this returns gErrFlag, so an error raised earlier still refuses.
// When it is settled, the save is refused with the settled-invoice message and it returns true.
bool RefuseSettledDeletion(long long vno) {
  if (!InvoiceSettled(vno)) return gErrFlag;
  gDb->RefuseSave(kSettledInvoice, MsgIcon::Information);
  return true;
}

namespace {
// The tests a deletion makes inside its transaction, before anything goes: the voucher is
// still as it was opened, and (with `refuseSettled`) nothing settles it, since a receipt or
// note another workstation saved meanwhile would otherwise be left pointing at nothing.
bool RefuseDeletion(long long vno, bool refuseSettled) {
  if (RefuseChangedVoucher(vno, VoucherChange::Delete)) return true;
  return refuseSettled ? RefuseSettledDeletion(vno) : gErrFlag;
}
}  // namespace

// Every step runs inside one transaction, and an early return leaves it uncommitted. The caller's
// takeBack runs first, and challan lines return before the voucher is deleted. Each step is
// skipped once gErrFlag is set, and a failed commit returns false with no message.
bool DeleteInvoice(long long vno, const std::function<void(long long vno)>& takeBack) {
  SaveTransaction save(*gDb);
  if (RefuseDeletion(vno, true)) return false;
  if (takeBack) takeBack(vno);
  if (!gErrFlag) ReturnChallanLines(vno);
  if (!gErrFlag) gDb->Exdel(vno);
  if (!gErrFlag) RemoveInvoiceExtras(vno);
  if (!save.commit()) return false;
  MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok, MsgIcon::Information);
  return true;
}

// Uses the same checks and transaction as DeleteInvoice, with settlement tested only when asked.
// It returns no challan lines and clears no extra tables.
bool DeleteBillVoucher(long long vno, bool refuseSettled) {
  SaveTransaction remove(*gDb);
  if (RefuseDeletion(vno, refuseSettled)) return false;
  gDb->Exdel(vno);
  if (!remove.commit()) return false;
  MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok, MsgIcon::Information);
  return true;
}
