// A small trade for the receivable and payable tests: customers and suppliers, their bills
// with due dates, receipts and payments settling them, made directly in the company file.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "../support/reporttest.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "ui/datacombo.h"

class ReceivablesTest : public ReportTest {
 protected:
  static constexpr const char* kCash = "CASHAC";
  const QDate asOn{2024, 3, 15};

  void SetUp() override {
    ReportTest::SetUp();
    gToDate = asOn;
    gFromDate = QDate(2024, 2, 15);
  }

  // A bill of `amount` on the party's bill side (debit for a customer, credit for a supplier),
  // with the other side on a sales or purchase account.
  static long long Bill(const QString& accid, const QString& billNo, const QDate& date, double amount,
                        bool supplier = false, const QDate& due = {}) {
    const long long vno = Voucher(supplier ? "PURC" : "SALE", billNo, date, accid);
    gDb->exsql("update masvoucher set duedate = ? where vno = ?", {due.isValid() ? due : date, vno});
    Line(vno, 1, accid, supplier ? 0 : amount, supplier ? amount : 0);
    Line(vno, 2, supplier ? "PURCH" : "SALES", supplier ? amount : 0, supplier ? 0 : amount);
    return vno;
  }
  // A receipt (customer) or payment (supplier) of `amount`, settling `settles` (bill, amount).
  static long long Money(const QString& accid, const QDate& date, double amount,
                         const std::vector<std::pair<long long, double>>& settles = {}, bool supplier = false) {
    const long long vno = Voucher(supplier ? "PAYMENTS" : "RECEIPT", "", date, accid);
    Line(vno, 1, accid, supplier ? amount : 0, supplier ? 0 : amount);
    Line(vno, 2, kCash, supplier ? 0 : amount, supplier ? amount : 0);
    int srno = 1;
    for (const auto& [bill, aamt] : settles)
      gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, ?, ?, ?, ?)", {vno, srno++, bill, aamt, accid});
    return vno;
  }

  // Answers the print-all dialog when it shows: option 0 Selective, 1 All, 2 Alphabetical.
  static void answerPrintAll(int option, const QString& from = "A", const QString& to = "Z",
                             QString* caption = nullptr, QStringList* listed = nullptr) {
    QTimer::singleShot(0, [=] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      ASSERT_EQ(dialog->objectName(), "frmAllReports");
      if (caption) *caption = dialog->windowTitle();
      auto* names = dialog->findChild<DataCombo*>("dbcombo(0)");
      if (listed)
        for (int i = 0; i < names->count(); ++i) *listed << names->itemText(i);
      dialog->findChild<QRadioButton*>(QString("Opt(%1)").arg(option))->click();
      names->setEditText(from);
      dialog->findChild<DataCombo*>("dbcombo(1)")->setEditText(to);
      dialog->findChild<QPushButton*>("Command(0)")->click();
    });
  }

  // The first `columns` cells of each data row of a grid as "a|b|..." texts, top to bottom.
  static QStringList GridRows(const ReportView& g, int columns) {
    QStringList rows;
    for (int r = 1; r <= g.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c <= columns; ++c) cells << g.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }

  // This workstation's rows of a report table as "a|b|..." texts in the order written.
  static QStringList Rows(const QString& table, const QString& columns) {
    QStringList select;
    for (const QString& c : columns.split(','))
      select << QString("ifnull(%1, '')").arg(c.trimmed());
    const Recordset rs = gDb->openrset("select " + select.join(" || '|' || ") + " from " + table +
                                       " where partname = 'TESTPC' order by rowid");
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) rows << rs.at(r, 0).toString();
    return rows;
  }
};
