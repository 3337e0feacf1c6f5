// What the tests of the tax registers share: a company with parties, sales and purchase
// accounts of every tax class, and bills made directly in its voucher and bill tables.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "data/globals.h"
#include "reporttest.h"
#include "ui/reportview.h"

class TaxBillsTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gEdition = QStringLiteral("STD");
    gBrCond.clear();
    gBrList.clear();
    Party("#C1", "Anand Traders", "BA025", "TIN-C1");
    Party("#C2", "D'Souza & Sons", "BA025", "TIN-C2");
    Party("#S1", "Bharat Steel", "BL023", "TIN-S1");
  }
  void TearDown() override {
    gEdition = QStringLiteral("STD");
    ReportTest::TearDown();
  }

  static void Party(const QString& id, const QString& name, const QString& group, const QString& tin) {
    gDb->exsql("insert into accmst (accid, acname, grpid, tinno, cstno, adr1, adr2, adr3) values (?, ?, ?, ?, ?, ?, ?, ?)",
               {id, name, group, tin, "CST-" + id.mid(1), "12 Main Road", "Camp", "Pune"});
  }
  // A sales or purchase account of a tax class ("" for an empty class, a null QString for none).
  static void TaxAccount(const QString& id, const QString& name, const QString& group, const QString& cls, double rate,
                         const QString& form = {}) {
    gDb->exsql("insert into accmst (accid, acname, grpid, stcd, st, frm) values (?, ?, ?, ?, ?, ?)",
               {id, name, group, cls.isNull() ? QVariant() : QVariant(cls), rate,
                form.isEmpty() ? QVariant() : QVariant(form)});
  }
  // A bill: its voucher and its bill header (bill amount = taxable + tax + other); returns its number.
  static long long Bill(const QString& vtype, const QString& billNo, const QDate& date, const QString& party,
                        const QString& account, double taxable, double tax, double other = 0,
                        const QString& branch = {}) {
    const long long vno = Voucher(vtype, billNo, date, party, branch);
    gDb->exsql("insert into salepur (vno, accid, salesid, trndate, billno, salesamt, salestax, billamt, grno) "
               "values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {vno, party, account, date, billNo, taxable, tax, taxable + tax + other, "GR-" + billNo});
    Line(vno, 1, party, taxable + tax + other, 0);  // the party's line: the party lists offer it
    return vno;
  }

  // Each row of a grid, its cells joined by "|".
  static QStringList Rows(const ReportView& g) {
    QStringList rows;
    for (int r = 1; r <= g.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c < g.COLS(); ++c) cells << g.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
  static QVariant Scalar(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params); }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};
