// A pharmacy company for the sale tests: a customer, a sales account with its VAT account, a
// charge account, three products (4 % with a surcharge and a free scheme, 12.5 %, tax free)
// with their batches, and a way to key a pharmacy line into an instance's scratch rows.
#pragma once

#include <QDate>
#include <QString>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "pharmacy/core/pharmasale.h"

namespace salefixture {

inline void Company() {
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, cdamt, Adr1, Adr2, Adr3, tinno) values "
                            "('C001', 'Apollo Clinic', 'B', 'BA025', 100000, 'Ward 4', 'Civil Lines', 'Jaipur', "
                            "'TIN-55')"));
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, stcd, st) values "
                            "('S001', 'Sales Medicines', 'T', 'TI01', 'VAT001', 4), "
                            "('S002', 'Sales Untaxed', 'T', 'TI01', null, 0)"));
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid) values ('FRT001', 'Freight', 'P', 'PE01')"));
  gDb->exsql(QStringLiteral(
      "insert into Products (prodid, ProdName, UM, mrp, surch, free, freeon, stax, prodtype, sdis, prodbrand) values "
      "('P1', 'Amoxil 250', 'Strip', 15, 1, 1, 10, 4, 'T', 0, 'CIPLA'), "
      "('P2', 'Cough Syrup', 'Btl', 60, 0, 0, 0, 12.5, 'T', 0, 'RAN'), "
      "('P3', 'Gauze Roll', 'Pcs', 3, 0, 0, 0, 0, 'F', 0, 'RAN')"));
  // Each batch received on an opening voucher, so the products have stock too.
  gDb->exsql(QStringLiteral(
      "insert into stackedPH (prodid, batchno, expdate, qty, qtybal, rate, mrp, exduty) values "
      "('P1', 'B1', '03-2027', 100, 0, 12, 15, 0.4), ('P1', 'B2', '06-2027', 50, 0, 13, 16, 0), "
      "('P2', 'C1', '01-2027', 40, 0, 50, 60, 0), ('P3', 'G1', '12-2028', 500, 0, 2, 3, 0)"));
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values "
                            "('RECEIVE', 'OPSTK', '2024-01-01', 'TESTPC')"));
  const long long opening = gDb->lastInsertId();
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, IssRec, trndate) values "
                            "(?, 1, 'P1', 150, 'R', '2024-01-01'), (?, 2, 'P2', 40, 'R', '2024-01-01'), "
                            "(?, 3, 'P3', 500, 'R', '2024-01-01')"),
             {opening, opening, opening});
  gDb->exsql(QStringLiteral("delete from series where sertype = 'SALE'"));
  gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype) values ('PH', 'PH0001', 'PH', 'SALE')"));
}

// A line keyed from a batch.
inline PharmaLineRow Line(const char* prod, const char* batch, double batchRate, double qty, double disc = 0,
                          double scheme = 0, double freeQty = 0, const char* base = "Y", double excise = 0) {
  PharmaLineRow l;
  l.prodid = QString::fromLatin1(prod);
  l.product = l.prodid;
  l.batchNo = QString::fromLatin1(batch);
  l.expiry = QStringLiteral("03-2027");
  l.batchRate = l.rate = batchRate;
  l.qty = qty;
  l.disc = disc;
  l.schemeQty = scheme;
  l.freeQty = freeQty;
  l.discountBase = QString::fromLatin1(base);
  l.exciseDuty = excise;
  l.mrp = 15;
  l.desc = QStringLiteral("");
  return l;
}

inline double Batch(const char* column, const char* prod, const char* batch, double rate) {
  return gDb->scalar(QStringLiteral("select %1 from stackedPH where prodid = ? and batchno = ? and rate = ?")
                         .arg(QLatin1String(column)),
                     {prod, batch, rate})
      .toDouble();
}

// The bill of the worked line (10 at 12.00 less 5 % on the rate less excise, scheme 11 at 1
// on 10, surcharge 1 %), 5 more of P1 from its second batch, a 12.5 % syrup with 10 % on the
// full rate, tax-free gauze, and 10.00 freight added after tax.
inline void KeyBill(long long trnno) {
  ASSERT_TRUE(WritePharmaLine(trnno, 0, Line("P1", "B1", 12, 10, 5, 11, 1, "Y", 0.4)));
  ASSERT_TRUE(WritePharmaLine(trnno, 0, Line("P1", "B2", 13, 5)));
  ASSERT_TRUE(WritePharmaLine(trnno, 0, Line("P2", "C1", 50, 2, 10, 0, 0, "N")));
  ASSERT_TRUE(WritePharmaLine(trnno, 0, Line("P3", "G1", 2, 3)));
  gDb->exsql(QStringLiteral("insert into tempochrg (trnno, partname, accid, accname, amt, amttype, atbt, damount) "
                            "values (?, ?, 'FRT001', 'Freight', 10, 'Add', 'After Tax', 0)"),
             {trnno, gMachine});
}

inline PharmaDocument SaleDocument(long long trnno, const QString& mode = QStringLiteral("I"), long long openVno = 0) {
  VoucherState screen(QStringLiteral("SALE"));
  screen.EntryMode = mode;
  screen.ScreenTrnNo = trnno;
  screen.OpenVno = openVno;
  screen.OpenBillNo = openVno ? QStringLiteral("PH0001") : QString();
  screen.SeriesId = QStringLiteral("PH");
  PharmaDocument doc = NewPharmaDocument(PharmaSaleKind(), screen);
  doc.party = QStringLiteral("C001");
  doc.partyName = QStringLiteral("Apollo Clinic");
  doc.creditLimit = 100000;
  doc.salesAccount = QStringLiteral("S001");
  doc.billNo = QStringLiteral("PH0001");
  doc.trnDate = QDate(2024, 3, 15);
  doc.dueDate = QDate(2024, 4, 14);
  doc.particulars = QStringLiteral("Counter sale");
  doc.invType = 0;
  const PharmaFigures f = ScratchPharmaFigures(PharmaBill::Sale, trnno, doc.inclusive);
  doc.buckets = f.lines;
  doc.totals = f.invoice(f.lines.vat(), true);
  return doc;
}

}  // namespace salefixture
