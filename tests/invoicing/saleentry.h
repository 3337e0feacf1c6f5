// Keying a sales invoice on the real screen, for the tests of what happens to a saved invoice
// (reopening, deleting, printing, importing): a company with a party, a charge account and
// products with stock, and helpers that act as the lookups and the keyboard would.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "../masters/screentest.h"
#include "invoicefixture.h"
#include "invoicing/frmsale.h"
#include "testenv.h"
#include "ui/datacombo.h"

class SaleEntryTest : public CompanyTest, public ScreenDriver<frmSale> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    gSelVno = 0;
    fixture::Party("CUST01", "Ravi Traders", 100000, "Blue Dart", "State Bank");
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Product("P002", "Copper Wire", 40);
    fixture::Series("S1", "INV0007");
  }
  void TearDown() override {
    closeScreen();
    CompanyTest::TearDown();
  }

  // Opens the screen in gMode with gSelVno, as the menu or the voucher list does.
  void open(const QString& mode = QStringLiteral("I"), long long vno = 0) {
    closeScreen();
    gMode = mode;
    gSelVno = vno;
    show(new frmSale);
    QCoreApplication::processEvents();
  }


  void pickParty(const QString& id, const QString& name) {
    screen->setLookupLabel(QStringLiteral("lblAcc"), id, name);
    screen->HLP();
  }
  void chooseSalesAccount(const QString& id) {
    auto* combo = ctl<DataCombo>(QStringLiteral("dbcsales(0)"));
    combo->setBoundText(id);
    emit combo->activated(combo->currentIndex());
  }
  void keyLine(const QString& id, const QString& name, const QString& qty, const QString& disc = {}) {
    screen->setLookupLabel(QStringLiteral("lblProd"), id, name);
    screen->PRDHLP();
    Type(screen, QStringLiteral("txtprd(0)"), qty);
    if (!disc.isEmpty()) Type(screen, QStringLiteral("txtprd(2)"), disc);
    ctl(QStringLiteral("cmdprd(0)"))->setFocus();
    press(QStringLiteral("cmdprd(0)"), Qt::Key_Return);
  }
  void keyCharge(const QString& accid, int afterTax, int addLess, const QString& amount) {
    ctl<DataCombo>(QStringLiteral("DbCboOchrg(0)"))->setBoundText(accid);
    ctl<QComboBox>(QStringLiteral("combo(1)"))->setCurrentIndex(afterTax);
    ctl<QComboBox>(QStringLiteral("combo(0)"))->setCurrentIndex(addLess);
    Type(screen, QStringLiteral("txtSale(33)"), amount);
    ctl(QStringLiteral("cmdochrg(0)"))->setFocus();
    press(QStringLiteral("cmdochrg(0)"), Qt::Key_Return);
  }
  // Two lines (500.00 and 450.00 after 10 % off), "Add" 10 after tax, 12.5 % tax, rounded:
  // a bill of 1079.00.
  void keyInvoice() {
    pickParty(QStringLiteral("CUST01"), QStringLiteral("Ravi Traders"));
    chooseSalesAccount(QStringLiteral("SAL001"));
    keyLine(QStringLiteral("P001"), QStringLiteral("Steel Rod"), QStringLiteral("5"));
    keyLine(QStringLiteral("P002"), QStringLiteral("Copper Wire"), QStringLiteral("12.5"), QStringLiteral("10"));
    keyCharge(QStringLiteral("FRT001"), 1, 0, QStringLiteral("10"));
    ctl<QCheckBox>(QStringLiteral("chkRound"))->setChecked(true);
  }
  // Keys and saves the invoice above; its voucher number.
  long long saveKeyedInvoice() {
    open();
    keyInvoice();
    press(QStringLiteral("txtSale(0)"), Qt::Key_F5);
    return screen->SavedVno;
  }

};

// Every row of `table` stored under voucher `vno`, each as its column values without the
// voucher number (and the `skip` columns), in a stable order: for comparing a voucher with the
// one saved again.
inline QStringList StoredRows(const QString& table, const QString& vnoColumn, long long vno,
                              const QStringList& skip = {}) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select * from %1 where %2 = ? order by rowid").arg(table, vnoColumn), {vno});
  QStringList rows;
  for (int r = 0; r < rs.recordCount(); ++r) {
    QStringList cells;
    for (const QString& name : rs.fieldNames())
      if (name.compare(vnoColumn, Qt::CaseInsensitive) != 0 && !skip.contains(name, Qt::CaseInsensitive)) cells << name + QLatin1Char('=') + rs.at(r, name).toString();
    rows << cells.join(QLatin1Char(','));
  }
  return rows;
}
