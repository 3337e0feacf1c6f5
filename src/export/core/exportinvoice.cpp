// The export invoice's schema columns, checks, save and deletion; see exportinvoice.h.
#include "export/core/exportinvoice.h"

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/messages.h"

InvoiceKind ExportInvoiceKind() {
  InvoiceKind kind;
  kind.vtype = QStringLiteral("EXPORT");
  kind.editionExtras = false;
  return kind;
}

void UpgradeExportSchema() {
  struct Column {
    const char* table;
    const char* column;
    const char* type;
    const char* fill;
  };
  static const Column columns[] = {
      {"Export", "ProdDesc", "TEXT COLLATE NOCASE", "' '"}, {"InvStk", "NetWt", "REAL", "0"},
      {"InvStk", "GrosWt", "REAL", "0"},                     {"TempRpt", "NetWt", "REAL", "0"},
      {"TempRpt", "GrosWt", "REAL", "0"},                    {"InvStk", "Seq", "INTEGER", "0"},
      {"TempRpt", "Seq", "INTEGER", "0"}};
  for (const Column& c : columns) {
    const QString table = QLatin1String(c.table), column = QLatin1String(c.column);
    if (gDb->OpenSchema(table, column)) continue;
    gDb->exsql(QStringLiteral("alter table %1 add column %2 %3").arg(table, column, QLatin1String(c.type)));
    gDb->exsql(QStringLiteral("update %1 set %2 = %3").arg(table, column, QLatin1String(c.fill)));
  }
}

std::optional<QString> ValidateExportInvoice(const ExportInvoice& inv) {
  const InvoiceDocument& doc = inv.doc;
  // The shared checks run party and bill number first; the currency comes between those and
  // the sales account.
  if (!doc.partyName.trimmed().isEmpty() && !doc.billNo.isEmpty() &&
      ChkEmpty(QStringLiteral("Currency Type"), inv.curType))
    return QStringLiteral("cboCurrency");
  return ValidateInvoice(doc);
}

namespace {
void RemoveExportRows(long long vno) {
  gDb->exsql(QStringLiteral("delete from Export where Vno = ?"), {vno});
  if (!gErrFlag) gDb->exsql(QStringLiteral("delete from ProdDesc where vno = ?"), {vno});
}

void WriteExportRows(const ExportInvoice& inv, long long vno) {
  const ExportDetails& d = inv.details;
  gDb->exsql(QStringLiteral("update salepur set CurType = ? where vno = ?"), {inv.curType, vno});
  if (!gErrFlag)
    gDb->exsql(QStringLiteral("insert into Export (Vno, ExpRef, Ordno, Orddate, Othref, Buyer, Origin, Final, "
                              "Precarr, Receipt, FlightNo, Loading, discharge, Destination, Terms, ProdDesc) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {vno, d.expRef, d.ordNo, d.ordDate, d.othRef, d.buyer, d.origin, d.final, d.precarr, d.receipt,
                d.flightNo, d.loading, d.discharge, d.destination, d.terms, d.prodDesc});
  // The export line columns: net and gross weight, the packing sequence and the job number.
  if (!gErrFlag)
    gDb->exsql(QStringLiteral("update invstk set (NetWt, GrosWt, Seq, JobNO) = (select ifnull(arate, 0), "
                              "ifnull(eduty, 0), ifnull(Qtypack, 0), jobno from tempprod t where t.trnno = ? "
                              "and t.partname = ? and t.srno = invstk.srno) where vno = ?"),
               {inv.doc.trnno, gMachine, vno});
}
}  // namespace

long long SaveExportInvoice(const ExportInvoice& inv) {
  InvoiceDocument doc = inv.doc;
  doc.kind = ExportInvoiceKind();
  const long long oldVno = doc.mode == QLatin1String("M") ? doc.openVno : 0;
  doc.afterHeader = [oldVno](long long) {
    if (oldVno != 0) RemoveExportRows(oldVno);
  };
  doc.afterRows = [&inv](long long vno) { WriteExportRows(inv, vno); };
  return SaveInvoice(doc);
}

bool DeleteExportInvoice(long long vno) {
  SaveTransaction remove(*gDb);
  ReturnChallanLines(vno);
  if (!gErrFlag) gDb->Exdel(vno);
  if (!gErrFlag) RemoveExportRows(vno);
  if (!remove.commit()) return false;
  MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok, MsgIcon::Information);
  return true;
}
