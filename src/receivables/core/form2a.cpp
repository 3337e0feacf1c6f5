// The Form-2A statement; see form2a.h.
#include "receivables/core/form2a.h"

#include <vector>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "receivables/core/formbatches.h"

// Everything runs in one transaction. The machine's temppur rows are cleared, and each party's
// bills are read into a recordset that is kept, so that batch numbers can be matched row for row.
// The bills are batched across all parties, and each bill gets one inserted row.
bool BuildForm2A(const QString& form, const QString& party, const QDate& from, const QDate& to, double limit) {
  gDb->BeginTrans();
  // The rows are keyed by workstation in partname, so other workstations' rows are left alone.
  gDb->exsql(QStringLiteral("delete from temppur where partname = ?"), {gMachine});
  BoundSql partiesSql{QStringLiteral("select distinct accid from openf where recd = 0 and form = ?"), {form}};
  if (!party.isEmpty()) partiesSql.append(QStringLiteral(" and accid = ?"), {party});
  partiesSql.append(QStringLiteral(" order by accid"));
  // This picks parties with an outstanding row of the form, at any date. A party with no bill in
  // the period gives an empty amount list, and Form2ABatches uses no batch number for it.
  const Recordset parties = gDb->openrset(partiesSql.text, partiesSql.params);
  std::vector<Recordset> bills;
  std::vector<std::vector<double>> amounts;
  for (int p = 0; p < parties.recordCount(); ++p) {
    BoundSql sql{QStringLiteral("select salepur.vno, accmst.accid, accmst.acname, coalesce(accmst.adr1, '') || "
                                "coalesce(accmst.adr2, '') || coalesce(accmst.adr3, ''), salepur.billamt, salepur.grno, "
                                "salepur.trndate, salepur.grdate, openf.descofgood, accmst.cstno, salepur.billno "
                                "from openf inner join salepur on salepur.vno = openf.vno "
                                "inner join masvoucher on masvoucher.vno = openf.vno "
                                "inner join accmst on accmst.accid = openf.accid "
                                "where openf.accid = ? and openf.form = ? and openf.recd = 0 and "),
                 {parties.at(p, 0), form}};
    // Smallest bill first, because Form2ABatches expects ascending amounts. The voucher number
    // breaks ties so the order is repeatable.
    sql.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
        .append(QStringLiteral(" order by salepur.billamt, salepur.vno"));
    bills.push_back(gDb->openrset(sql.text, sql.params));
    std::vector<double> party;
    // Column 4 is billamt. Each amounts list lines up index for index with its recordset, which
    // the insert loop relies on through batches[p][r].
    for (int r = 0; r < bills.back().recordCount(); ++r) party.push_back(Val(bills.back().at(r, 4)));
    amounts.push_back(party);
  }
  const std::vector<std::vector<int>> batches = Form2ABatches(amounts, limit);
  // srno runs 1, 2, ... over every inserted bill, across the parties, in insert order.
  int row = 1;
  // Inserting stops as soon as gErrFlag is set, and the result then comes from CommitTrans.
  for (size_t p = 0; p < bills.size() && !gErrFlag; ++p) {
    const Recordset& rs = bills[p];
    for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r)
      gDb->exsql(QStringLiteral("insert into temppur (vno2, srno, vid, vendor, address, total, mbill, chno, trndate, "
                                "fromdate, product, idmark, partno, mtpt, partname) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ' ', ?)"),
                 {rs.at(r, 0), row++, rs.at(r, 1), rs.at(r, 2), rs.at(r, 3), rs.at(r, 4),
                  QString::number(batches[p][static_cast<size_t>(r)]), rs.at(r, 5), rs.at(r, 6), rs.at(r, 7),
                  rs.at(r, 8), rs.at(r, 9), rs.at(r, 10), gMachine});
  }
  return gDb->CommitTrans();
}

// Sr No uses the same ordering as the final order by, so the numbers run down the list. Amount
// sums the bills' totals and No of Bills counts them, per party and batch.
BoundSql Form2ASummarySql(const QString& party) {
  // Batch numbers are kept as text; they are ordered as numbers so that batch 10 follows 9.
  BoundSql sql{QStringLiteral("select row_number() over (order by vendor, address, vid, cast(mbill as integer)) "
                              "as \"Sr No\", vendor as \"Party Name\", address as \"Party Address\", "
                              "sum(total) as \"Amount\", count(*) as \"No of Bills\", vid as \"Accid\", mbill as \"Batch\" "
                              "from temppur where partname = ?"),
               {gMachine}};
  if (!party.isEmpty()) sql.append(QStringLiteral(" and vid = ?"), {party});
  return sql.append(QStringLiteral(" group by vendor, address, vid, mbill order by vendor, address, vid, "
                                   "cast(mbill as integer)"));
}

// The batch is compared as text with mbill, so it must be passed as stored, such as "3". The rows
// come in srno order.
BoundSql Form2ABatchBillsSql(const QString& party, const QString& batch) {
  return {QStringLiteral("select salepur.billno as \"Bill No\", strftime('%d/%m/%Y', masvoucher.trndate) as \"Date\", "
                         "salepur.billamt as \"Amount\" from temppur inner join salepur on salepur.vno = temppur.vno2 "
                         "inner join masvoucher on masvoucher.vno = temppur.vno2 "
                         "where temppur.partname = ? and temppur.vid = ? and temppur.mbill = ? order by temppur.srno"),
          {gMachine, party, batch}};
}

// Each (party, batch) group gets the next number, g + 1, in party id order and then numeric batch
// order. Every row of the group gets that srno and the group's bill count in jobno, replacing the
// row numbers BuildForm2A wrote. Example: party A with batches of 3 and 1 bills gets srno 1 with
// jobno 3, then srno 2 with jobno 1.
void NumberBatches() {
  const Recordset groups = gDb->openrset(QStringLiteral("select vid, mbill, count(*) from temppur where partname = ? "
                                                        "group by vid, mbill order by vid, cast(mbill as integer)"),
                                         {gMachine});
  for (int g = 0; g < groups.recordCount(); ++g)
    gDb->exsql(QStringLiteral("update temppur set srno = ?, jobno = ? where partname = ? and vid = ? and mbill = ?"),
               {g + 1, groups.at(g, 2), gMachine, groups.at(g, 0), groups.at(g, 1)});
}

// The summary select is wrapped as a subquery. Its "?" comes after the outer select's "?" for the
// workstation, hence gMachine is placed before the summary's params. Sr No goes to srno, the
// address to particulars, the amount to balance and the bill count to billno.
void FillForm2ASummaryRows(const QString& party) {
  gDb->exsql(QStringLiteral("delete from TempRc where partname = ?"), {gMachine});
  const BoundSql summary = Form2ASummarySql(party);
  gDb->exsql(QStringLiteral("insert into TempRc (srno, acname, particulars, balance, billno, partname) "
                            "select \"Sr No\", \"Party Name\", \"Party Address\", \"Amount\", \"No of Bills\", ? from (") +
                 summary.text + QStringLiteral(") order by \"Sr No\""),
             SqlParams{gMachine} + summary.params);
}
