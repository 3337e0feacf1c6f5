// The CALDERN sales voucher's lines, save and reopening; see caldernsale.h.
#include "export/core/caldernsale.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/invoicereopen.h"

// All of InvoiceKind's defaults are kept except the edition line extras.
InvoiceKind CaldernSaleKind() {
  InvoiceKind kind;
  kind.editionExtras = false;
  return kind;
}

bool TakesNarration(const QString& productName) { return productName.trimmed() == QLatin1String("MISC"); }

// The result always ends in one blank. For example, "MISC" with "  abc " gives "abc ", and any
// other product gives " ".
QString LineNarration(const QString& productName, const QString& typed) {
  return (TakesNarration(productName) ? typed.trimmed() : QString()) + QLatin1Char(' ');
}

CustomerCard ReadCustomerCard(const QString& accid) {
  // No account, or no accmst row, gives an empty card with a credit limit of 0.
  if (accid.isEmpty()) return {};
  const Recordset rs =
      gDb->openrset(QStringLiteral("select adr1, adr2, adr3, cdamt from accmst where accid = ?"), {accid});
  if (rs.empty()) return {};
  const QString address =
      AddressText({rs.text(QStringLiteral("adr1")), rs.text(QStringLiteral("adr2")), rs.text(QStringLiteral("adr3"))});
  return {address, rs.number(QStringLiteral("cdamt"))};
}

std::vector<CaldernLine> ReadCaldernLines(long long trnno) {
  // rowid is read so a line can later be written over. Rows with the same srno keep their insert
  // order.
  Recordset rs = gDb->openrset(
      QStringLiteral("select rowid as rowid, * from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  std::vector<CaldernLine> lines;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    CaldernLine l;
    ReadLine(rs, l);
    l.narr = rs.text(QStringLiteral("narr"));
    l.vnoCh = rs.value(QStringLiteral("VnoCh")).toLongLong();
    lines.push_back(l);
  }
  return lines;
}

// WriteScratchLine returns the rowid it wrote, new or replaced, and the narration is then set on
// that row.
void WriteCaldernLine(long long trnno, long long replaceRowid, const CaldernLine& line) {
  const long long rowid = WriteScratchLine(trnno, replaceRowid, line);
  gDb->exsql(QStringLiteral("update tempprod set narr = ? where rowid = ?"), {line.narr, rowid});
}

namespace {
// The narrations of the scratch lines onto the voucher's stock lines of the same number.
void WriteNarrations(long long trnno, long long vno) {
  // The narration is matched on srno. A stock line with no scratch line of the same number gets a
  // null narration.
  gDb->exsql(QStringLiteral("update invstk set narr = (select t.narr from tempprod t where t.trnno = ? and "
                            "t.partname = ? and t.srno = invstk.srno) where vno = ?"),
             {trnno, gMachine, vno});
}
}  // namespace

long long SaveCaldernSale(const InvoiceDocument& doc) {
  InvoiceDocument sale = doc;
  sale.kind = CaldernSaleKind();
  // trnno is captured by value, and the hook runs with the new voucher number once SaveInvoice has
  // written the rows.
  sale.afterRows = [trnno = doc.trnno](long long vno) { WriteNarrations(trnno, vno); };
  return SaveInvoice(sale);
}

void CopyCaldernSaleToTemp(long long vno, long long trnno) {
  // The narration update runs after CopyInvoiceLines, so the scratch rows it fills already exist.
  SaveTransaction copy(*gDb);
  CopyInvoiceLines(vno, trnno);
  CopyInvoiceCharges(vno, trnno);
  gDb->exsql(QStringLiteral("update tempprod set narr = (select narr from invstk where invstk.vno = ? and "
                            "invstk.srno = tempprod.srno) where trnno = ? and partname = ?"),
             {vno, trnno, gMachine});
  copy.commit();
}
