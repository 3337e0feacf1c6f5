// The forms due statement: the outstanding forms of a party by setting, form, period and
// branch; the form menu; the opening party; and the print rows and prints of the print-all
// dialog's three choices.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "data/values.h"
#include "platform/environment.h"
#include "receivables/core/formsdue.h"
#include "receivables/frmformdue.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class FormsDueTest : public ReceivablesTest {
 protected:
  const QDate today = Today();

  void SetUp() override {
    ReceivablesTest::SetUp();
    Account("SALESVAT", "Sales Vat", "IN001");
    gDb->exsql("update accmst set stcd = 'VAT4' where accid = 'SALESVAT'");
    Account("SALESNIL", "Sales Exempt", "IN001");
    gDb->exsql("update accmst set stcd = ' ' where accid = 'SALESNIL'");
    Account("ANAND", "Anand Stores", "BA025");
    Account("BHARAT", "Bharat Traders", "BA025");
    Account("ZENITH", "Zenith Agencies", "BA025");
    Account("KIRAN", "Kiran Suppliers", "BL023");
    TaxedSale("BHARAT", "SALESVAT");
    TaxedSale("ANAND", "SALESNIL");  // an exempt sale does not make the opening party
    FormRow("SALE", "ANAND", "S-1", 1000, "C", today.addDays(-2));
    FormRow("SALE", "ANAND", "S-2", 250.5, "H", today.addDays(-1));
    FormRow("SALE", "ANAND", "S-OLD", 75, "C", today.addDays(-40));
    FormRow("SALE", "BHARAT", "B-1", 400, "C", today.addDays(-3));
    FormRow("SALE", "BHARAT", "B-2", 90, "C", today, 1);  // received
    FormRow("SALE", "ZENITH", "Z-1", 60, "C", today.addDays(-4));
    FormRow("PURC", "KIRAN", "P-1", 700, "C", today.addDays(-1));
  }
  static void TaxedSale(const QString& party, const QString& salesAccount) {
    const long long vno = Voucher("SALE", "T-" + party, QDate(2024, 1, 5), party);
    gDb->exsql("insert into salepur (vno, Accid, SalesId, TrnDate) values (?, ?, ?, ?)",
               {vno, party, salesAccount, QDate(2024, 1, 5)});
    gDb->exsql("insert into salestax (vno, srno, salesid, amount) values (?, 1, ?, 100)", {vno, salesAccount});
  }
  static void FormRow(const QString& vtype, const QString& party, const QString& billNo, double amount,
                      const QString& form, const QDate& date, int recd = 0) {
    const long long vno = Voucher(vtype, billNo, date, party);
    gDb->exsql("insert into openf (vno, accid, form, billamt, billno, trndate, vtype, recd) values (?, ?, ?, ?, ?, ?, ?, ?)",
               {vno, party, form, amount, billNo, date, vtype, recd});
  }
  frmFormDue* open(bool customers = true) {
    auto* screen = new frmFormDue({{"Vtype", customers}});
    screen->show();
    return screen;
  }
  static QStringList bills(frmFormDue* s) {
    return s->grid()->isVisible() ? Column(*s->grid(), 1) : QStringList();
  }
  static void pick(frmFormDue* s, const QString& party) {
    auto* box = s->findChild<QComboBox*>("dbcboacct(0)");
    box->setFocus();
    box->setCurrentIndex(box->findData(party));
    QTest::keyClick(box, Qt::Key_Return);
    emit box->activated(box->currentIndex());
  }
};

// Guards the form menu: "0", blank and numeric names are never offered, yet the first name
// read is the current form whatever it is; no rows give no entries and a blank form.
TEST_F(FormsDueTest, FormMenuSkipsNumericAndBlankNames) {
  const struct {
    QStringList forms;
    QStringList entries;
    QString current;
  } cases[] = {{{}, {}, ""},
               {{"0", "C", "", "12", "H"}, {"C", "H"}, "0"},
               {{"F", "0"}, {"F"}, "F"}};
  for (const auto& c : cases) {
    gDb->exsql("delete from openf");
    for (const QString& f : c.forms) gDb->exsql("insert into openf (vno, form) values (1, ?)", {f});
    const FormNames names = ReadFormNames();
    EXPECT_EQ(names.entries, c.entries) << c.forms.join(',').toStdString();
    EXPECT_EQ(names.current, c.current) << c.forms.join(',').toStdString();
  }
}

// Guards the statement: it opens on the first party of a taxed sale (not on an exempt one),
// lists only its outstanding forms in the period, follows the form chosen from the menu and
// the party picked; the supplier setting still opens on that customer and so lists nothing
// until a supplier is picked.
TEST_F(FormsDueTest, ListsOutstandingFormsOfTheParty) {
  auto* screen = open();
  EXPECT_EQ(screen->currentForm(), "C");
  EXPECT_EQ(screen->findChild<QLabel*>("Label(2)")->text(), "Bharat Traders");
  EXPECT_EQ(bills(screen), QStringList{"B-1"});
  EXPECT_EQ(screen->windowTitle(), "C  Forms Due Report");
  EXPECT_EQ(Headings(*screen->grid()), (QStringList{"Bill No", "Party", "Date", "Amount"}));

  pick(screen, "ANAND");
  EXPECT_EQ(bills(screen), QStringList{"S-1"});  // S-OLD is outside the period, S-2 is form H
  EXPECT_FALSE(screen->tool("BRANCH")->isEnabled());
  QMetaObject::invokeMethod(screen->toolEntry("OPTION", "H"), "trigger");
  EXPECT_EQ(bills(screen), QStringList{"S-2"});
  EXPECT_EQ(screen->windowTitle(), "H  Forms Due Report");
  EXPECT_TRUE(screen->tool("BRANCH")->isEnabled());
  delete screen;

  screen = open(false);
  EXPECT_FALSE(screen->findChild<QCheckBox*>("Check(1)")->isVisibleTo(screen));
  EXPECT_TRUE(bills(screen).isEmpty());
  pick(screen, "KIRAN");
  EXPECT_EQ(bills(screen), QStringList{"P-1"});
  screen->findChild<QRadioButton*>("Opt(0)")->click();
  EXPECT_EQ(bills(screen), QStringList{"B-1"});
  delete screen;
}

// Guards the print rows of each choice: Selective prints what the grid shows, All every party
// of the form in the period, Alphabetical the whole names within the bounds in no period
// (so "Zenith Agencies" sorts after "Z" and is left out).
TEST_F(FormsDueTest, PrintRowsFollowTheChoice) {
  const struct {
    int option;
    QString from, to;
    QStringList rows;
  } cases[] = {
      {0, "A", "Z", {"B-1|Bharat Traders|400.0"}},
      {1, "A", "Z", {"S-1|Anand Stores|1000.0", "B-1|Bharat Traders|400.0", "Z-1|Zenith Agencies|60.0"}},
      {2, "A", "Z", {"S-OLD|Anand Stores|75.0", "S-1|Anand Stores|1000.0", "B-1|Bharat Traders|400.0"}},
      {2, "", "Bharat Traders", {"B-1|Bharat Traders|400.0"}},
  };
  for (const auto& c : cases) {
    auto* screen = open();
    answerPrintAll(c.option, c.from, c.to);
    QTest::keyClick(screen, Qt::Key_F6);
    EXPECT_EQ(Rows("TempRc", "billno, acname, amount"), c.rows) << c.option << c.to.toStdString();
    delete screen;
  }
  const QString printed = Printed("FormsDueStatement");
  for (const QString part : {"Forms Due Statement", "Bharat Traders", "B-1", "400.00"})
    EXPECT_TRUE(printed.contains(part)) << part.toStdString() << "\n" << printed.toStdString();
  EXPECT_EQ(Rows("TempRc", "billdate, statename")[0], ShowDate(today.addDays(-3)) + "|");
}

// Guards the reminder letter: the header and footer are the "TFRM" texts of the chosen type
// and the letter template is printed with them.
TEST_F(FormsDueTest, ReminderLetterPrintsTheChosenTexts) {
  for (const auto& [subtype, text] : std::vector<std::pair<int, QString>>{
           {2, "Kindly send the forms."}, {3, "Thanking you."}, {0, "First header."}, {2, "Type two."}})
    gDb->exsql("insert into reminder (type, subtype, Particulars) values ('TFRM', ?, ?)", {subtype, text});
  gDb->exsql("insert into reminder (type, subtype, Particulars) values ('PREM', 2, 'Payment text.')");
  auto* screen = open();
  screen->findChild<QCheckBox*>("Check(1)")->click();
  auto* type = screen->findChild<QComboBox*>("CboRemind");
  ASSERT_TRUE(type->isVisible());
  type->setCurrentIndex(1);
  emit type->activated(1);
  answerPrintAll(0);
  QTest::keyClick(screen, Qt::Key_F6);
  const QString printed = Printed("FormsDuereminder");
  for (const QString part : {"Kindly send the forms. Type two.", "Thanking you.", "Bharat Traders", "B-1"})
    EXPECT_TRUE(printed.contains(part)) << part.toStdString() << "\n" << printed.toStdString();
  EXPECT_FALSE(printed.contains("Payment text."));
  EXPECT_FALSE(printed.contains("First header."));
  delete screen;
}

}  // namespace
