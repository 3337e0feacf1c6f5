// The sales-tax forms screen: a party's bills by kind, the ticked count and amount, and the
// form marks written on the ticked bills only.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "receivables/frmforms.h"
#include "receivablesfixture.h"
#include "ui/dateedit.h"

namespace {

class FormsTest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    Account("ANAND", "Anand Stores", "BA025");
    Account("SUPPL1", "Kiran Suppliers", "BL023");
    Account("SUPPL2", "Mehta Suppliers", "BL023");
    FormRow("SALE", "ANAND", "S-1", 1000, "C");
    FormRow("SALEWI", "ANAND", "S-2", 250.5, "C");
    FormRow("SALE", "ANAND", "S-3", 0, "C");
    FormRow("PURC", "ANAND", "P-9", 300, "C");
    FormRow("PURC", "SUPPL1", "77", 500, "C");
    FormRow("PURCWI", "SUPPL2", "77", 600, "C");
  }
  static void FormRow(const QString& vtype, const QString& party, const QString& billNo, double amount,
                      const QString& form) {
    const long long vno = Voucher(vtype, billNo, {2024, 3, 1}, party);
    gDb->exsql("insert into openf (vno, accid, form, billamt, billno, trndate, vtype, recd) values (?, ?, ?, ?, ?, ?, ?, 0)",
               {vno, party, form, amount, billNo, QDate(2024, 3, 1), vtype});
  }
  frmForms* open(const QString& party, const QString& kind = "Sales") {
    auto* screen = new frmForms();
    screen->show();
    if (kind != "Sales") QMetaObject::invokeMethod(screen->toolEntry("OPTION", kind), "trigger");
    auto* box = screen->findChild<QComboBox*>("dbcbocust");
    box->setCurrentIndex(box->findData(party));
    screen->FillListView();
    return screen;
  }
  static QTreeWidget* list(QWidget* s) { return s->findChild<QTreeWidget*>("lstview"); }
  static QStringList column(QWidget* s, int c) {
    QStringList cells;
    for (int r = 0; r < list(s)->topLevelItemCount(); ++r) cells << list(s)->topLevelItem(r)->text(c);
    return cells;
  }
  static QString box(QWidget* s, int i) { return s->findChild<QLineEdit*>(QString("txtfrm(%1)").arg(i))->text(); }
  static QStringList marks(const QString& party, const QString& billNo) {
    const Recordset rs = gDb->openrset("select coalesce(formno, ''), recd, coalesce(FormIssueDt, '') from openf "
                                       "where accid = ? and billno = ?", {party, billNo});
    return {rs.at(0, 0).toString(), rs.at(0, 1).toString(), rs.at(0, 2).toString()};
  }
};

// Guards the bills listed for each kind: sales rows of every type beginning "SALE", purchase
// rows of types beginning "PURC", only the chosen party's.
TEST_F(FormsTest, ListsThePartysBillsOfTheKind) {
  const struct {
    QString party, kind;
    QStringList bills;
  } cases[] = {{"ANAND", "Sales", {"S-1", "S-2", "S-3"}},
               {"ANAND", "Purchase", {"P-9"}},
               {"SUPPL2", "Purchase", {"77"}},
               {"", "Sales", {}}};
  for (const auto& c : cases) {
    auto* screen = open(c.party, c.kind);
    EXPECT_EQ(column(screen, 0), c.bills) << c.party.toStdString() << c.kind.toStdString();
    EXPECT_EQ(screen->findChild<QLabel*>("Label1")->text(), c.kind);
    delete screen;
  }
}

// Guards the form marks: only the ticked bills of the chosen party and kind are marked, with
// the typed number and date; a marked bill stays listed and can be marked again; the count and
// amount follow the ticks.
TEST_F(FormsTest, MarksTheTickedBills) {
  auto* screen = open("ANAND");
  list(screen)->topLevelItem(0)->setCheckState(0, Qt::Checked);
  list(screen)->topLevelItem(1)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(box(screen, 1), "2");
  EXPECT_EQ(box(screen, 2), "1250.50");
  list(screen)->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(box(screen, 2), "1000.00");
  QTest::keyClicks(screen->findChild<QLineEdit*>("txtfrm(3)"), " C-101 ");
  screen->findChild<DateEdit*>("dtpsale(0)")->setDate({2024, 3, 12});
  QTest::keyClick(list(screen), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Saved.");
  EXPECT_EQ(marks("ANAND", "S-1"), QStringList({"C-101", "1", "2024-03-12"}));
  EXPECT_EQ(marks("ANAND", "S-2"), QStringList({"", "0", ""}));
  EXPECT_EQ(column(screen, 4), QStringList({"C-101", "", ""}));
  EXPECT_EQ(column(screen, 5), QStringList({"12/03/2024", "", ""}));
  EXPECT_EQ(box(screen, 1), "0");

  list(screen)->topLevelItem(0)->setCheckState(0, Qt::Checked);
  auto* number = screen->findChild<QLineEdit*>("txtfrm(3)");
  number->setText("C-202");
  QTest::keyClick(list(screen), Qt::Key_F5);
  EXPECT_EQ(marks("ANAND", "S-1"), QStringList({"C-202", "1", "2024-03-12"}));
}

// Guards the same bill number of two suppliers and the refusals: marking one supplier's bill
// leaves the other's row alone; with nothing ticked "Select Item First " is shown and nothing
// is written, while a ticked bill of amount 0 is marked.
TEST_F(FormsTest, MarksOnlyTheChosenPartyAndRefusesNothingTicked) {
  auto* screen = open("SUPPL1", "Purchase");
  QTest::keyClick(list(screen), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Select Item First ");
  EXPECT_EQ(marks("SUPPL1", "77"), QStringList({"", "0", ""}));
  list(screen)->topLevelItem(0)->setCheckState(0, Qt::Checked);
  screen->findChild<QLineEdit*>("txtfrm(3)")->setText("F-1");
  QTest::keyClick(list(screen), Qt::Key_F5);
  EXPECT_EQ(marks("SUPPL1", "77").at(0), "F-1");
  EXPECT_EQ(marks("SUPPL2", "77"), QStringList({"", "0", ""}));

  auto* sales = open("ANAND");
  list(sales)->topLevelItem(2)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(box(sales, 2), "0.00");
  sales->findChild<QLineEdit*>("txtfrm(3)")->setText("C-9");
  QTest::keyClick(list(sales), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Saved.");
  EXPECT_EQ(marks("ANAND", "S-3").at(0), "C-9");
}

}  // namespace
