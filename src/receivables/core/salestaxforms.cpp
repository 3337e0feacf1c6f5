// The form marks of a party's bills; see salestaxforms.h.
#include "receivables/core/salestaxforms.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace {
// The LIKE pattern that picks voucher types by prefix: "SALE%" for sales and "PURC%" for any other
// kind. Listing and marking both use it, so they see the same bills.
QString TypePattern(FormKind kind) { return kind == FormKind::Sales ? QStringLiteral("SALE%") : QStringLiteral("PURC%"); }
}  // namespace

std::vector<FormBill> PartyFormBills(const QString& party, FormKind kind) {
  std::vector<FormBill> bills;
  // A blank or all-space party returns an empty list without running the query.
  if (party.trimmed().isEmpty()) return bills;
  // Rows come back in openf's stored order (rowid). The join to masvoucher serves only to filter
  // by voucher type.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select openf.billno, openf.trndate, openf.billamt, openf.form, openf.formno, openf.FormIssueDt "
                     "from openf inner join masvoucher on masvoucher.vno = openf.vno "
                     "where openf.accid = ? and masvoucher.vtype like ? order by openf.rowid"),
      {party, TypePattern(kind)});
  for (int r = 0; r < rs.recordCount(); ++r)
    bills.push_back({rs.at(r, 0).toString(), DateFromSql(rs.at(r, 1)), Val(rs.at(r, 2)), rs.at(r, 3).toString(),
                     rs.at(r, 4).toString(), DateFromSql(rs.at(r, 5))});
  return bills;
}

bool MarkForms(const QString& party, FormKind kind, const QStringList& billNos, const QString& formNo,
               const QDate& date) {
  gDb->BeginTrans();
  for (const QString& billNo : billNos) {
    // Once gErrFlag is set, no further bills are updated, and the result is whatever CommitTrans
    // reports.
    if (gErrFlag) break;
    // Matches by bill number, so every row of the party with that number on a voucher of the kind
    // is marked, with recd set to 1 for both kinds.
    gDb->exsql(QStringLiteral("update openf set formno = ?, recd = 1, FormIssueDt = ? where accid = ? and billno = ? "
                              "and vno in (select vno from masvoucher where vtype like ?)"),
               {formNo.trimmed(), SqlDate(date), party, billNo, TypePattern(kind)});
  }
  return gDb->CommitTrans();
}
