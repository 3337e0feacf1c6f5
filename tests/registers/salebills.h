// What the tests of the sales and purchase books, the invoice register and the commission
// share: the tax registers' company with the cash accounts, sales persons, products, and bills
// with their stock lines and other charges made directly in the company file.
#pragma once

#include "taxbills.h"

class SaleBillsTest : public TaxBillsTest {
 protected:
  void SetUp() override {
    TaxBillsTest::SetUp();
    Account("CSALES", "Cash Sales", "BA025");
    Account("CPURC", "Cash Purchase", "BL023");
    Account("CASHAC", "Cash", "BA020");
    TaxAccount("V04", "Sales VAT 4%", "TI01", "VAT", 4);
    TaxAccount("V12", "Sales VAT 12.5%", "TI01", "VAT", 12.5);
    TaxAccount("P04", "Purchase VAT 4%", "TE02", "VAT", 4);
    Party("#S2", "Kiran Metals", "BL023", "TIN-S2");
    gDb->exsql("insert into SalesMan (empid, Name) values ('E1', 'Ravi'), ('E2', 'Meena')");
  }

  // A bill (TaxBillsTest::Bill) made by a sales person.
  static long long BillBy(const QString& empid, const QString& vtype, const QString& billNo, const QDate& date,
                          const QString& party, const QString& account, double taxable, double tax, double other = 0,
                          const QString& branch = {}) {
    const long long vno = Bill(vtype, billNo, date, party, account, taxable, tax, other, branch);
    gDb->exsql("update salepur set empid = ? where vno = ?", {empid, vno});
    return vno;
  }
  static void Product(const QString& id, const QString& name) {
    gDb->exsql("insert into products (prodid, prodname) values (?, ?)", {id, name});
  }
  static void StockLine(long long vno, int srno, const QString& prodid, double qty, double rate, double disc = 0) {
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, disc, IssRec) values (?, ?, ?, ?, ?, ?, 'I')",
               {vno, srno, prodid, qty, rate, disc});
  }
  // An other charge of a bill: "Add" or "Less", its amount and the percent it came from.
  static void Charge(long long vno, int srno, const QString& type, const QVariant& amount, const QVariant& percent) {
    gDb->exsql("insert into purotchrg (vno, srno, amttype, amt, disc) values (?, ?, ?, ?, ?)",
               {vno, srno, type, amount, percent});
  }
};
