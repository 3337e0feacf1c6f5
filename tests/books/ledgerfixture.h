// The small company the statement-of-account tests read: a customer with a debit opening, a
// supplier with a credit opening, a general-ledger account without one, their lines around the
// ten days up to 15/03/2024 (the statement's opening period, 05/03/2024 .. 15/03/2024), a sale
// with stock lines whose party stands on two of its lines, and two branches.
#pragma once

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "books/frmledger.h"
#include "reporttest.h"
#include "ui/datacombo.h"

class LedgerTest : public ReportTest {
 protected:
  static constexpr const char* kAnand = "#C1";   // customer, opening 1000.00 Dr
  static constexpr const char* kDSouza = "#C2";  // customer, lines only before the period
  static constexpr const char* kZenith = "#C3";  // customer with one line in the period
  static constexpr const char* kBose = "#C4";    // customer without a single line
  static constexpr const char* kRao = "#S1";     // supplier, opening 1500.00 Cr

  void SetUp() override {
    ReportTest::SetUp();
    Account(kAnand, "Anand Traders", "BA025");
    Account(kDSouza, "D'Souza & Sons", "BA025");
    Account(kZenith, "Zenith Traders", "BA025");
    Account(kBose, "Bose Stores", "BA025");
    Account(kRao, "Rao Mills", "BL023");
    gDb->exsql("update accmst set adr1 = '12 Mill Road', adr2 = '  ', adr3 = ' Camp, Pune ' where accid = '#C1'");
    gDb->exsql("update accmst set adr1 = 'Station Road' where accid = '#S1'");
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    gDb->exsql("insert into Products (prodid, ProdName) values ('P1', 'Bolt 10mm'), ('P2', 'Nut 10mm')");

    // Openings: Anand 1000 Dr (an opening voucher and a sale and receipt in February), Rao
    // 1500 Cr; D'Souza's only lines lie before the period.
    const long long opening = Voucher("OPENING", "OP/#C1", QDate(2000, 1, 1), kAnand);
    Line(opening, 1, kAnand, 700, 0, "Opening");
    Line(opening, 2, "OPB001", 0, 700, "Opening");
    const long long febSale = Voucher("SALE", "S-0", QDate(2024, 2, 20), kAnand, "B1");
    Line(febSale, 1, kAnand, 800, 0, "Bill S-0");
    Line(febSale, 2, "SAL003", 0, 800, "Bill S-0");
    const long long febReceipt = Voucher("RECEIPT", "R-0", QDate(2024, 3, 4), "CASHAC", "B2");
    Line(febReceipt, 1, kAnand, 0, 500, "Cash received");
    Line(febReceipt, 3, "CASHAC", 500, 0, "Cash received");
    const long long rao = Voucher("OPENING", "OP/#S1", QDate(2000, 1, 1), kRao);
    Line(rao, 1, kRao, 0, 1500, "Opening");
    Line(rao, 2, "OPB001", 1500, 0, "Opening");
    const long long dsouza = Voucher("SALE", "S-00", QDate(2024, 1, 10), kDSouza, "B1");
    Line(dsouza, 1, kDSouza, 250, 0, "Bill S-00");
    Line(dsouza, 2, "SAL003", 0, 250, "Bill S-00");

    // The period. A journal on its first day; a sale whose party stands on two lines, with
    // stock lines; a receipt; a SALEWI bill (no mark); a payment on its last day; a line the
    // day after; and a nil line.
    const long long first = Voucher("JOUR", "J-1", QDate(2024, 3, 5), {}, "B2");
    Line(first, 1, kAnand, 0, 40, "Rate difference");
    Line(first, 2, "DISALW", 40, 0, "Rate difference");
    sale = Voucher("SALE", "S-1", QDate(2024, 3, 10), kAnand, "B1");
    Line(sale, 1, kAnand, 1000, 0, "Bill S-1");
    Line(sale, 2, kAnand, 40, 0, "Freight on S-1");
    Line(sale, 3, "SAL002", 0, 1000, "Bill S-1");
    Line(sale, 4, "FRTOUT", 0, 40, "Freight on S-1");
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec) values (?, 1, 'P1', 5, 12.5, 'I'), "
               "(?, 2, 'P2', 10, 3, 'I')",
               {sale, sale});
    const long long receipt = Voucher("RECEIPT", "R-1", QDate(2024, 3, 12), "CASHAC", "B2");
    Line(receipt, 1, kAnand, 0, 2500, "Cash received");
    Line(receipt, 3, "CASHAC", 2500, 0, "Cash received");
    const long long salewi = Voucher("SALEWI", "SW-1", QDate(2024, 3, 14), kAnand, "B1");
    Line(salewi, 1, kAnand, 300, 0, "Service bill");
    Line(salewi, 2, "SAL003", 0, 300, "Service bill");
    const long long refund = Voucher("PAYMENTS", "P-1", QDate(2024, 3, 15), "CASHAC", "B2");
    Line(refund, 1, kAnand, 100, 0, "Refund");
    Line(refund, 3, "CASHAC", 0, 100, "Refund");
    const long long later = Voucher("SALE", "S-2", QDate(2024, 3, 16), kAnand, "B1");
    Line(later, 1, kAnand, 999, 0, "Too late");
    Line(later, 2, "SAL003", 0, 999, "Too late");
    const long long nil = Voucher("JOUR", "J-2", QDate(2024, 3, 11), {}, "B2");
    Line(nil, 1, kAnand, 75, 75, "Nil line");
    Line(nil, 2, "RENT", 0.3, 0.1 + 0.2, "Residue line");
    const long long zenith = Voucher("SALE", "S-3", QDate(2024, 3, 13), kZenith, "B1");
    Line(zenith, 1, kZenith, 60, 0, "Bill S-3");
    Line(zenith, 2, "SAL003", 0, 60, "Bill S-3");

    // The supplier: a purchase and a payment that clears it with the opening.
    const long long purchase = Voucher("PURC", "P-9", QDate(2024, 3, 11), kRao, "B1");
    Line(purchase, 1, kRao, 0, 2000, "Bill 9");
    Line(purchase, 2, "PUR003", 2000, 0, "Bill 9");
    const long long payment = Voucher("PAYMENTS", "PY-1", QDate(2024, 3, 13), "CASHAC", "B2");
    Line(payment, 1, kRao, 3500, 0, "Paid");
    Line(payment, 3, "CASHAC", 0, 3500, "Paid");

    // A general-ledger account without an opening: the rent of March.
    const long long rent = Voucher("JOUR", "J-3", QDate(2024, 3, 8), {}, "B2");
    Line(rent, 1, "RENT", 500, 0, "March rent");
    Line(rent, 2, "CASHAC", 0, 500, "March rent");
  }

  long long sale = 0;

  // The statement of account of a kind ("GL", "CL", "SP"), shown.
  static frmledger* open(const QString& repType) {
    auto* screen = new frmledger({{"RepType", repType}});
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  // Answers the print-all dialog that Print shows without a picked account: option 0
  // "Selective", 1 "All", 2 "Alphabetical" with the texts of its two name boxes; then OK.
  static void answerPrintAll(int option, const QString& from = "A", const QString& to = "Z") {
    QTimer::singleShot(0, [=] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      ASSERT_EQ(dialog->objectName(), "frmAllReports");
      dialog->findChild<QRadioButton*>(QString("Opt(%1)").arg(option))->click();
      dialog->findChild<DataCombo*>("dbcombo(0)")->setEditText(from);
      dialog->findChild<DataCombo*>("dbcombo(1)")->setEditText(to);
      dialog->findChild<QPushButton*>("Command(0)")->click();
    });
  }
};
