// The Form-2A screen: the batches built within the limit across parties, the summary and the
// bills of a batch, and the summary, detail and issue prints.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "receivables/core/form2a.h"
#include "receivables/frmform2a.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class Form2ATest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    Account("KIRAN", "Kiran Suppliers", "BL023");
    Account("ANAND", "Anand Stores", "BA025");
    for (const auto& [bill, amount] : std::vector<std::pair<QString, double>>{
             {"K-1", 30000}, {"K-2", 40000}, {"K-3", 30000}, {"K-4", 50000}})
      Bill("PURC", "KIRAN", bill, amount, "C", asOn);
    Bill("PURC", "KIRAN", "K-OLD", 10, "C", asOn.addDays(-60));  // outside the period
    Bill("PURC", "KIRAN", "K-H", 10, "H", asOn);
    Bill("SALE", "ANAND", "S-1", 100000, "C", asOn);  // at the limit: alone
    Bill("SALE", "ANAND", "S-2", 20000, "C", asOn);
    gDb->exsql("insert into openf (vno, accid, form, billamt, billno, recd) values (0, 'ANAND', 'C', 5, 'OPEN-1', 0)");
  }
  static void Bill(const QString& vtype, const QString& party, const QString& billNo, double amount, const QString& form,
                   const QDate& date) {
    const long long vno = Voucher(vtype, billNo, date, party);
    gDb->exsql("insert into salepur (vno, Accid, TrnDate, billno, billamt, grno) values (?, ?, ?, ?, ?, ?)",
               {vno, party, date, billNo, amount, "GR-" + billNo});
    gDb->exsql("insert into openf (vno, accid, form, billamt, billno, trndate, vtype, recd) values (?, ?, ?, ?, ?, ?, ?, 0)",
               {vno, party, form, amount, billNo, date, vtype});
  }
  frmform2a* open(const QString& form, const QString& limit) {
    auto* screen = new frmform2a();
    screen->show();
    gFromDate = asOn.addDays(-10);
    gToDate = asOn;
    auto* forms = screen->findChild<QComboBox*>("dbcboacct(1)");
    forms->setCurrentIndex(forms->findText(form));
    auto* limits = screen->findChild<QComboBox*>("Combo");
    limits->setCurrentIndex(limits->findText(limit));
    screen->findChild<QPushButton*>("cmdOK(2)")->click();
    return screen;
  }
  static QStringList summary(frmform2a* s) {
    QStringList rows;
    if (!s->grid()->isVisible()) return rows;
    for (int r = 1; r <= s->grid()->dataRowCount(); ++r)
      rows << QStringList{s->grid()->TextMatrix(r, 1), s->grid()->TextMatrix(r, 2), s->grid()->TextMatrix(r, 4),
                          s->grid()->TextMatrix(r, 5), s->grid()->TextMatrix(r, 7)}.join('|');
    return rows;
  }
};

// Guards the batches: smallest first, a batch of two or more strictly below the limit (30000 +
// 30000, then 40000 + 50000), a bill that would reach it opening the next, the batch number
// running on from one party to the next (Kiran's first batch is 2, where Anand stopped); bills
// out of the period, of another form or without a bill header are left out.
TEST_F(Form2ATest, BatchesRunOnAcrossParties) {
  const struct {
    QString form, limit;
    QStringList rows;
  } cases[] = {
      {"C", "100000",
       {"1|Anand Stores|20000.00|1|1", "2|Anand Stores|100000.00|1|2", "3|Kiran Suppliers|60000.00|2|2",
        "4|Kiran Suppliers|90000.00|2|3"}},
      {"C", "No Limit", {"1|Anand Stores|120000.00|2|1", "2|Kiran Suppliers|150000.00|4|1"}},
      {"", "100000", {}},  // the box's placeholder "Form" names no form
  };
  for (const auto& c : cases) {
    auto* screen = open(c.form, c.limit);
    EXPECT_EQ(summary(screen), c.rows) << c.limit.toStdString();
    delete screen;
  }
}

// Guards the detail of a batch and the numbering of the detail prints, and the three prints.
TEST_F(Form2ATest, DetailAndPrints) {
  auto* screen = open("C", "100000");
  screen->showDetail(3);
  EXPECT_TRUE(screen->findChild<QGroupBox*>("Frame1")->isVisible());
  EXPECT_EQ(screen->findChild<QLabel*>("Label2")->text(), "Kiran Suppliers");
  EXPECT_EQ(Column(*screen->detailGrid(), 1), (QStringList{"K-1", "K-3"}));

  QMetaObject::invokeMethod(screen->toolEntry("PRINT", "Summary"), "trigger");
  EXPECT_EQ(Rows("TempRc", "srno, acname, balance, billno").size(), 4);
  QMetaObject::invokeMethod(screen->toolEntry("PRINT", "Detail"), "trigger");
  const Recordset rs = gDb->openrset("select group_concat(partno || '=' || srno || '/' || jobno) from "
                                     "(select partno, srno, jobno from temppur order by partno)");
  EXPECT_EQ(rs.at(0, 0).toString(), "K-1=3/2,K-2=4/2,K-3=3/2,K-4=4/2,S-1=2/1,S-2=1/1");
  QMetaObject::invokeMethod(screen->toolEntry("PRINT", "FormIssue"), "trigger");
  for (const auto& [print, part] : std::vector<std::pair<QString, QString>>{
           {"form2ASumm", "Kiran Suppliers"}, {"form2ASumm", "270000.00"}, {"form2A", "GR-K-4"},
           {"form2A", "90000.00"}, {"form2AIssue", "Anand Stores"}, {"form2AIssue", "270000.00"}})
    EXPECT_TRUE(Printed(print).contains(part)) << print.toStdString() << " " << part.toStdString() << "\n"
                                                << Printed(print).toStdString();
  delete screen;
}

}  // namespace
