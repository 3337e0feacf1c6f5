// The forms to issue; see formstoissue.h.
#include "receivables/core/formstoissue.h"

#include "data/dclass.h"
#include "data/globals.h"

namespace {
// A fixed condition with no parameters, so it can be spliced into any query through arg.
const QString kPurchase = QStringLiteral("masvoucher.vtype in ('PURC', 'PURCHASE')");
}  // namespace

// Grouping gives one pair per id and name, even when a party has several outstanding vouchers.
std::vector<std::pair<QString, QString>> FormParties() {
  std::vector<std::pair<QString, QString>> parties;
  const Recordset rs = gDb->openrset(
      QStringLiteral("select salepur.accid, accmst.acname from salepur inner join masvoucher on masvoucher.vno = salepur.vno "
                     "inner join openf on openf.vno = salepur.vno inner join accmst on accmst.accid = salepur.accid "
                     "where %1 and openf.recd = 0 group by salepur.accid, accmst.acname "
                     "order by salepur.accid, accmst.acname").arg(kPurchase));
  for (int r = 0; r < rs.recordCount(); ++r) parties.emplace_back(rs.at(r, 0).toString(), rs.at(r, 1).toString());
  return parties;
}

// limit 1 only tests for existence. No recd test is made, so received rows count too.
bool PartyHasForms(const QString& party, const QString& form) {
  return gDb->openrset(QStringLiteral("select 1 from openf inner join masvoucher on masvoucher.vno = openf.vno "
                                      "where openf.accid = ? and openf.form = ? and %1 limit 1").arg(kPurchase),
                       {party, form})
             .recordCount() > 0;
}

// The aggregate always returns one row, so at(0, 0) exists, and coalesce turns the null max of no
// rows into 0.
int HighestFormBatch(const QString& party, const QString& form) {
  return gDb->openrset(QStringLiteral("select coalesce(max(openf.srno), 0) from openf inner join masvoucher "
                                      "on masvoucher.vno = openf.vno where openf.accid = ? and openf.form = ? "
                                      "and openf.recd = 0 and %1").arg(kPurchase),
                       {party, form})
      .at(0, 0)
      .toInt();
}

BoundSql BatchBillsSql(const QString& party, const QString& form, int batch) {
  BoundSql sql{QStringLiteral("select openf.billno as \"Bill No\", strftime('%d/%m/%Y', openf.trndate) as \"Date\", "
                              "openf.billamt as \"Amount\" from openf inner join masvoucher on masvoucher.vno = openf.vno "
                              "where %1 and openf.accid = ? and openf.form = ? and openf.recd = 0").arg(kPurchase),
               {party, form}};
  // A batch of 0 selects the rows not yet batched, because FormsBatching leaves those at srno 0.
  if (batch >= 0) sql.append(QStringLiteral(" and openf.srno = ?"), {batch});
  return sql.append(QStringLiteral(" order by openf.rowid"));
}

// Param order follows the text: the workstation for the select list's "?", then the form.
void FillFormsToIssueRows(const QString& party, const QString& form) {
  gDb->exsql(QStringLiteral("delete from TempRc where partname = ?"), {gMachine});
  BoundSql sql{QStringLiteral("insert into TempRc (billno, billdate, amount, acname, partname) "
                              "select openf.billno, strftime('%d/%m/%Y', openf.trndate), openf.billamt, accmst.acname, ? "
                              "from openf inner join masvoucher on masvoucher.vno = openf.vno "
                              "inner join accmst on accmst.accid = openf.accid "
                              "where %1 and openf.form = ? and openf.recd = 0").arg(kPurchase),
               {gMachine, form}};
  // With a blank party, this keeps every party that appears on a salepur voucher with any
  // outstanding form row, of any form.
  if (!party.isEmpty()) sql.append(QStringLiteral(" and openf.accid = ?"), {party});
  else
    sql.append(QStringLiteral(" and openf.accid in (select salepur.accid from salepur inner join openf o "
                              "on o.vno = salepur.vno where o.recd = 0)"));
  // The rows come grouped by party, each party's bills in storage order.
  sql.append(QStringLiteral(" order by openf.accid, openf.rowid"));
  gDb->exsql(sql.text, sql.params);
}
