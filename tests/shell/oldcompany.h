// Test fixtures of the shell tests: a company file of an older version, and snapshots of a
// file's rows for "nothing else changed" checks.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <vector>

#include "data/dclass.h"
#include "data/globals.h"

namespace oldcompany {

// Turns the open fresh company (gDb) into a file of an older version: without the columns,
// tables and indexes the open-time upgrade adds (for every edition), with line descriptions
// still in invstk.ExtDesc, and with none of the display-order options.
inline void makeOld() {
  const char* script = R"SQL(
    drop index idx_invstk_vnoord;
    drop index idx_masvoucher_date;
    drop index idx_masvoucher_marked;
    drop index idx_ldgr_acc_vno;
    drop index idx_invstk_prod_stock;
    drop index idx_accrp_bill;
    create index idx_invstk_prodid on invstk (prodid);
    drop trigger ledger_totals_line_added;
    drop trigger ledger_totals_line_removed;
    drop trigger ledger_totals_line_changed;
    drop trigger ledger_totals_voucher_added;
    drop trigger ledger_totals_voucher_removed;
    drop trigger ledger_totals_voucher_renumbered;
    drop table LedgerTotals;
    drop trigger stock_orphans_line_added;
    drop trigger stock_orphans_line_removed;
    drop trigger stock_orphans_line_moved;
    drop trigger stock_orphans_voucher_added;
    drop trigger stock_orphans_voucher_removed;
    drop trigger stock_orphans_voucher_renumbered;
    drop table StockOrphans;
    alter table invstk rename column ProdDesc to ExtDesc;
    alter table tempprod drop column PRODUCT;
    alter table tempprod drop column ProdDesc;
    alter table tempprod drop column VnoOrd;
    alter table tempprod drop column TaxCode;
    alter table tempprod drop column Cvd;
    alter table tempprod drop column ExtDesc2;
    alter table tempprod drop column HECess;
    alter table tempprod drop column OtherInfo;
    alter table temprpt drop column ExtDesc;
    alter table temprpt drop column seq;
    alter table temprpt drop column Qty_2;
    alter table invstk drop column unt;
    alter table invstk drop column qtysm;
    alter table invstk drop column VnoOrd;
    alter table invstk drop column TaxCode;
    alter table invstk drop column Rg23pgno;
    alter table invstk drop column Rg23Entry;
    alter table invstk drop column ExtDesc2;
    alter table invstk drop column Model;
    alter table invstk drop column Serial;
    alter table invstk drop column HECess;
    alter table invstk drop column OtherInfo;
    alter table Products drop column TaxCode;
    alter table Products drop column TaxCodeCST;
    alter table Products drop column ProdName2;
    alter table Stacked drop column Cvd;
    alter table salepur drop column InvoiceNo;
    alter table salepur drop column Sfrom;
    alter table salepur drop column Sto;
    alter table salepur drop column BedPer;
    alter table salepur drop column CessPer;
    alter table salepur drop column BedVal;
    alter table salepur drop column CessVal;
    alter table salepur drop column HEVal;
    alter table salepur drop column Banker2;
    alter table salepur drop column Destination;
    alter table salepur drop column CName;
    alter table salepur drop column CAddr1;
    alter table salepur drop column CAddr2;
    alter table salepur drop column CAddr3;
    alter table salepur drop column freight;
    alter table salepur drop column weight;
    alter table salepur drop column PMark;
    alter table salepur drop column Carton;
    alter table salepur drop column Cases;
    alter table TempRc drop column fld1;
    alter table TempRc drop column fld2;
    alter table TempRc drop column fld3;
    alter table TempRc drop column fld4;
    alter table TempRc drop column fld5;
    alter table TempRc drop column fld6;
    alter table TempRc drop column qt1;
    alter table TempRc drop column qt2;
    alter table TempRc drop column qt3;
    alter table TempRc drop column qt4;
    alter table TempRc drop column qt5;
    alter table TempRc drop column qt6;
    alter table TempRc drop column HECess;
    alter table TempRc drop column OtherInfo;
    alter table Temprecon drop column Srno;
    alter table company drop column Greetings;
    alter table company drop column ProdHelp;
    alter table company drop column CodeHelp;
    alter table series drop column tax_rtl;
    drop table GroupRate;
    drop index idx_docremarks_vno;
    drop table DocRemarks;
    drop table TempDoc;
  )SQL";
  const SqlOutcome out = gDb->connection()->execScript(QString::fromLatin1(script));
  ASSERT_TRUE(out.ok()) << out.message.toStdString();
}

// One row in each table the upgrade fills, so that the values it gives existing rows show.
inline void addRowsToFill() {
  const char* script = R"SQL(
    insert into invstk (vno, srno, prodid, qty, ExtDesc) values (1, 1, 'P1', 2, 'Blue, 2 m');
    insert into invstk (vno, srno, prodid, qty, ExtDesc) values (1, 2, 'P1', 1, null);
    insert into Products (prodid, ProdName, partno) values ('P1', 'Cable', 'C-1');
    insert into Stacked (vno, srno) values (1, 1);
    insert into salepur (vno, Accid, billno) values (1, 'CSALES', 'S1');
    insert into TempRc (partname, vno) values ('OTHERPC', 1);
    insert into Temprecon (Partname, Vno) values ('OTHERPC', 1);
    insert into tempprod (trnno, partname, srno, prodid) values (1, 'OTHERPC', 1, 'P1');
    insert into temprpt (partname, vno, prodname) values ('OTHERPC', 1, 'Cable');
  )SQL";
  const SqlOutcome out = gDb->connection()->execScript(QString::fromLatin1(script));
  ASSERT_TRUE(out.ok()) << out.message.toStdString();
}

// Every row of every table, with the schema, as text: equal snapshots mean nothing changed.
inline QStringList snapshot(Dclass& db) {
  QStringList out;
  const Recordset tables = db.openrset(QStringLiteral(
      "select name, sql from sqlite_master where type = 'table' and name <> 'sqlite_sequence' "
      "order by name"));
  for (const auto& t : tables.rows()) {
    out << t.at(1).toString();
    // A table without row ids (the kept account totals) is ordered by its key.
    const bool rowids = !t.at(1).toString().contains(QStringLiteral("without rowid"), Qt::CaseInsensitive);
    const Recordset rows = db.openrset(QStringLiteral("select * from \"%1\" order by %2")
                                           .arg(t.at(0).toString(), rowids ? QStringLiteral("rowid") : QStringLiteral("1")));
    for (const auto& r : rows.rows()) {
      QStringList cells;
      for (const QVariant& v : r) cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
      out << t.at(0).toString() + QStringLiteral(": ") + cells.join(QLatin1Char('|'));
    }
  }
  return out;
}

// The rows of `table` matching `where`, each as column -> value.
inline std::vector<QVariantMap> rows(const QString& table, const QString& where) {
  std::vector<QVariantMap> out;
  const Recordset rs = gDb->openrset(QStringLiteral("select * from %1 where %2 order by rowid").arg(table, where));
  for (int r = 0; r < rs.recordCount(); ++r) {
    QVariantMap row;
    for (int c = 0; c < rs.fieldCount(); ++c) row.insert(rs.fieldName(c).toLower(), rs.at(r, c));
    out.push_back(row);
  }
  return out;
}

// True when every row of `before` is still there with the values it had (added columns aside).
inline bool keptAsTheyWere(const std::vector<QVariantMap>& before, const std::vector<QVariantMap>& after) {
  if (before.size() != after.size()) return false;
  for (size_t i = 0; i < before.size(); ++i)
    for (auto it = before[i].cbegin(); it != before[i].cend(); ++it)
      if (after[i].value(it.key()) != it.value()) return false;
  return true;
}

}  // namespace oldcompany
