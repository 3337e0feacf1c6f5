// The export invoice's schema columns, checks, save and deletion; see exportinvoice.h.
#include "export/core/exportinvoice.h"

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "invoicing/core/invoicereopen.h"
#include "data/values.h"

// The kind the export save stamps on its document: vouchers of type EXPORT with editionExtras
// switched off.
InvoiceKind ExportInvoiceKind() {
  InvoiceKind kind;
  kind.vtype = QStringLiteral("EXPORT");
  kind.editionExtras = false;
  return kind;
}

// Each listed column is added only when OpenSchema(table, column) returns false, and then every
// existing row gets its fill value, so older rows hold a blank or 0 instead of null; when it
// returns true both statements are skipped.
void UpgradeExportSchema() {
  struct Column {
    const char* table;
    const char* column;
    const char* type;
    const char* fill;
  };
  // The fill strings are spliced into the update as SQL literals, so a text fill keeps its quotes:
  // ' ' sets one blank.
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

// Example: party "ABC", bill "12" and an empty currency return "txtSale(8)" without running the
// shared checks; with the party or the bill missing, the currency is not looked at and
// ValidateInvoice reports that first.
std::optional<QString> ValidateExportInvoice(const ExportInvoice& inv) {
  const InvoiceDocument& doc = inv.doc;
  // The shared checks run party and bill number first; the currency comes between those and
  // the sales account.
  if (!doc.partyName.trimmed().isEmpty() && !doc.billNo.isEmpty() &&
      ChkEmpty(QStringLiteral("Currency Type"), inv.curType))
    return QStringLiteral("txtSale(8)");  // the currency type box
  return ValidateInvoice(doc);
}

namespace {
// Runs as the document's afterRows step with the new voucher number. Scratch lines are matched to
// stored lines by srno, and tempprod's arate, eduty, Qtypack and jobno become the line's NetWt,
// GrosWt, Seq and JobNO.
void WriteExportRows(const ExportInvoice& inv, long long vno) {
  const ExportDetails& d = inv.details;
  gDb->exsql(QStringLiteral("update salepur set CurType = ? where vno = ?"), {inv.curType, vno});
  // Each later statement runs only while gErrFlag is clear, so after a failed step the rest are
  // not attempted.
  if (!gErrFlag)
    gDb->exsql(QStringLiteral("insert into Export (Vno, ExpRef, Ordno, Orddate, Othref, Buyer, Origin, Final, "
                              "Precarr, Receipt, FlightNo, Loading, discharge, Destination, Terms, ProdDesc) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {vno, d.expRef, d.ordNo, d.ordDate, d.othRef, d.buyer, d.origin, d.final, d.precarr, d.receipt,
                d.flightNo, d.loading, d.discharge, d.destination, d.terms, d.prodDesc});
  // The packing-list columns of the lines: net and gross weight, sequence and packages.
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
  // The callback holds a reference to inv, so it may only run during SaveInvoice, while inv still
  // exists.
  doc.afterRows = [&inv](long long vno) { WriteExportRows(inv, vno); };
  return SaveInvoice(doc);
}

std::vector<ExportLine> ReadExportLines(long long trnno) {
  // Only this workstation's lines of the screen; lines with equal srno keep the order they were
  // written in.
  Recordset rs = gDb->openrset(
      QStringLiteral("select rowid as rowid, * from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  std::vector<ExportLine> lines;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    ExportLine l;
    ReadLine(rs, l);
    l.packages = rs.text(QStringLiteral("jobno"));
    l.netWt = rs.number(QStringLiteral("arate"));
    l.grossWt = rs.number(QStringLiteral("eduty"));
    l.seq = static_cast<int>(rs.number(QStringLiteral("Qtypack")));
    lines.push_back(l);
  }
  return lines;
}

void WriteExportLine(long long trnno, long long replaceRowid, const ExportLine& line) {
  const long long rowid = WriteScratchLine(trnno, replaceRowid, line);
  gDb->exsql(QStringLiteral("update tempprod set jobno = ?, arate = ?, eduty = ?, Qtypack = ? where rowid = ?"),
             {line.packages, line.netWt, line.grossWt, line.seq, rowid});
}

int NextExportSeq(long long trnno) {
  // Example: lines with sequences 1 and 3 propose 4; with no lines, ifnull gives 0 and the
  // proposal is 1.
  return gDb->scalar(QStringLiteral("select ifnull(max(Qtypack), 0) + 1 from tempprod where partname = ? and trnno = ?"),
                     {gMachine, trnno})
      .toInt();
}

StoredExport ReadStoredExport(long long vno) {
  StoredExport s;
  s.curType = gDb->scalar(QStringLiteral("select CurType from salepur where vno = ?"), {vno}).toString();
  const Recordset rs = gDb->openrset(QStringLiteral("select * from Export where Vno = ?"), {vno});
  if (rs.empty()) return s;
  auto t = [&](const char* c) { return rs.text(QLatin1String(c)); };
  // Positional initialisation: the columns must follow ExportDetails' member order, so a reordered
  // struct would put values in the wrong fields without any error.
  ExportDetails d{t("ExpRef"),  t("Ordno"),       t("Othref"),   t("Buyer"),   t("Origin"),
                  t("Final"),   t("Precarr"),     t("Receipt"),  t("FlightNo"), t("Loading"),
                  t("discharge"), t("Destination"), t("Terms"), t("ProdDesc"), DateFromSql(rs.value(QStringLiteral("Orddate")))};
  s.details = d;
  return s;
}

void CopyExportToTemp(long long vno, long long trnno) {
  SaveTransaction copy(*gDb);
  CopyInvoiceLines(vno, trnno);
  CopyInvoiceCharges(vno, trnno);
  // Must follow CopyInvoiceLines, since it fills the export columns of the scratch rows that copy
  // created, matched by srno.
  gDb->exsql(QStringLiteral("update tempprod set (jobno, arate, eduty, Qtypack) = (select JobNO, NetWt, GrosWt, Seq "
                            "from invstk where invstk.vno = ? and invstk.srno = tempprod.srno) "
                            "where trnno = ? and partname = ?"),
             {vno, trnno, gMachine});
  copy.commit();
}
