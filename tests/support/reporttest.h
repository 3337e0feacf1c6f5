// What the tests of report screens share: a company with its name and address in the company
// list, the program's own report templates, prints written as PDF into a folder of the test,
// vouchers and ledger lines made directly in the company file, and reading a report grid back.
#pragma once

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/reportview.h"

class ReportTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    qputenv("ORVESSA_REPORTS", qgetenv("ORVESSA_SOURCE_DIR") + "/reports");
    qputenv("ORVESSA_REPORT_DIR", printDir.path().toUtf8());
    gCoName = QStringList{QStringLiteral("Anand & D'Souza Traders")};
    gCoAddr = QStringList{QStringLiteral("14 Mill Road")};
    gCoAddr1 = QStringList{QStringLiteral("Camp")};
    gCoAddr2 = QStringList{QStringLiteral("Pune 411001")};
    gCoIdx = 0;
  }
  void TearDown() override {
    // The screens and previews the test opened (a screen takes its own menus along).
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    // ORVESSA_KEEP_PRINTS=<folder> keeps the test's PDFs there, to look at a layout.
    if (const QString keep = qEnvironmentVariable("ORVESSA_KEEP_PRINTS"); !keep.isEmpty()) {
      QDir().mkpath(keep);
      for (const QString& f : QDir(printDir.path()).entryList(QDir::Files))
        QFile::copy(printDir.path() + QLatin1Char('/') + f, keep + QLatin1Char('/') + f);
    }
    qunsetenv("ORVESSA_REPORT_DIR");
    qunsetenv("ORVESSA_REPORTS");
    CompanyTest::TearDown();
  }

  // A voucher header; returns its number.
  static long long Voucher(const QString& vtype, const QString& billNo, const QDate& date, const QString& accid = {},
                           const QString& branch = {}) {
    gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, Brid, partname) "
                              "values (?, ?, ?, ?, ?, 'TESTPC')"),
               {vtype, billNo, date, accid, branch});
    return gDb->lastInsertId();
  }
  // A ledger line of a voucher, dated as its voucher.
  static void Line(long long vno, int srno, const QString& accid, double debit, double credit,
                   const QString& particulars = {}) {
    gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, Particulars) "
                              "select ?, ?, ?, TrnDate, ?, ?, ? from masvoucher where vno = ?"),
               {vno, srno, accid, debit, credit, particulars, vno});
  }
  // An account with this name and group, whether or not the delivered file has one of that id.
  static void Account(const QString& accid, const QString& name, const QString& group) {
    gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values (?, ?, ?) "
                              "on conflict (accid) do update set acname = excluded.acname, grpid = excluded.grpid"),
               {accid, name, group});
  }

  // The cells of a grid column (1 is the query's first field), top to bottom.
  static QStringList Column(const ReportView& grid, int column) {
    QStringList cells;
    for (int r = 1; r <= grid.dataRowCount(); ++r) cells << grid.TextMatrix(r, column);
    return cells;
  }
  // The headings of the columns the grid shows.
  static QStringList Headings(const ReportView& grid) {
    QStringList headings;
    for (int c = 1; c < grid.COLS(); ++c)
      if (!grid.grid()->isColumnHidden(c)) headings << grid.TextMatrix(0, c);
    return headings;
  }

  // Answers the period dialog that the next key or button opens: these dates, then OK.
  static void AnswerPeriodDialog(const QDate& from, const QDate& to) {
    QTimer::singleShot(0, [from, to] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QDateEdit*>("dtpicker(0)")->setDate(from);
      dialog->findChild<QDateEdit*>("dtpicker(1)")->setDate(to);
      dialog->findChild<QPushButton*>("cmddate(0)")->click();
    });
  }
  // Answers the branch dialog that the next key or button opens: only these branches ticked.
  static void AnswerBranchDialog(const QStringList& branchIds) {
    QTimer::singleShot(0, [branchIds] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      auto* list = dialog->findChild<QTreeWidget*>("ListView");
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(
            0, branchIds.contains(list->topLevelItem(i)->text(1)) ? Qt::Checked : Qt::Unchecked);
      dialog->findChild<QPushButton*>("CmdGo")->click();
    });
  }

  // The text of a print (the template's base name), blanks run together; "" when it was not
  // printed.
  QString Printed(const QString& templateName) const {
    const QString pdf = printDir.path() + QLatin1Char('/') + templateName + QStringLiteral(".pdf");
    return QFile::exists(pdf) ? testenv::pdfText(pdf).simplified() : QString();
  }
  void ForgetPrints() const {
    for (const QString& f : QDir(printDir.path()).entryList(QDir::Files)) QFile::remove(printDir.path() + QLatin1Char('/') + f);
  }

  QTemporaryDir printDir;
};

