// Collection and payment statements: the party lines of the money vouchers of the period, by
// cash, by the banks, by one bank or both, entry by entry or per party, and their prints.
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "data/recordset.h"
#include "data/values.h"
#include "platform/environment.h"
#include "receivables/core/collections.h"
#include "receivables/frmcollect.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class Collections : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    testenv::setToday(asOn);
    Account("#A", "Anand Traders", "BA025");
    Account("#B", "Bose & Co", "BA025");
    Account("#S", "Rao Mills", "BL023");
    Account("BK1", "State Bank", "BA021");
    Account("BK2", "City Bank", "BA021");
    // "Rent" (RENT) is an account every company is delivered with.
  }
  // A voucher of lines (account, debit, credit); `returned` marks every line as a returned cheque.
  static long long Entry(const QString& vtype, const QDate& date, const QString& party,
                         const std::vector<std::tuple<QString, double, double>>& lines, bool returned = false) {
    const long long vno = Voucher(vtype, "", date, party);
    int srno = 1;
    for (const auto& [accid, dr, cr] : lines) Line(vno, srno++, accid, dr, cr, accid == party ? "for " + vtype : QString());
    if (returned) gDb->exsql("update ldgr set chqret = 1 where vno = ?", {vno});
    return vno;
  }
  void Trade() {
    Entry("RECEIPT", {2024, 3, 10}, "#A", {{"#A", 0, 400}, {kCash, 400, 0}});
    Entry("RECEIPT", {2024, 3, 11}, "#B", {{"#B", 0, 700}, {"BK1", 700, 0}});
    Entry("RECEIPT", {2024, 3, 12}, "#S", {{"#S", 0, 50}, {"BK2", 50, 0}});  // a supplier's refund
    Entry("CONTRA", {2024, 3, 12}, "BK1", {{"BK1", 100, 0}, {kCash, 0, 100}});
    Entry("RECEIPT", {2024, 3, 12}, "#A", {{"#A", 0, 300}, {"BK1", 300, 0}}, true);  // returned
    Entry("RETURN", {2024, 3, 13}, "#A", {{"#A", 300, 0}, {"BK1", 0, 300}}, true);
    Entry("PAYMENTS", {2024, 3, 13}, "#S", {{"#S", 200, 0}, {kCash, 0, 200}});
    Entry("PAYMENTS", {2024, 3, 14}, "RENT", {{"RENT", 90, 0}, {"BK1", 0, 90}});  // no party
    Entry("RECEIPT", {2024, 3, 1}, "#A", {{"#A", 0, 999}, {kCash, 999, 0}});  // before the period
    Entry("RECEIPT", {2024, 3, 14}, "#A", {{"#A", 0, 600}, {kCash, 200, 0}, {"BK2", 400, 0}});
  }
  CollectionChoice Choice(MoneyChannel channel, bool payments = false) const {
    CollectionChoice c;
    c.payments = payments;
    c.channel = channel;
    c.from = {2024, 3, 5};
    c.to = asOn;
    return c;
  }
  static QStringList Run(const BoundSql& q) {
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r)
      rows << rs.at(r, rs.fieldCount() == 4 ? 1 : 0).toString() + "|" + Fmt2(rs.at(r, rs.fieldCount() - 1).toDouble());
    return rows;
  }
};

// Guards which lines a statement lists: cash and bank receipts by channel, a contra and a
// party-less payment never, a returned cheque and its return voucher never, a voucher through
// two money accounts once, the period's ends, customers and suppliers alike; payments by the
// debit side.
TEST_F(Collections, LinesByChannel) {
  Trade();
  const struct {
    MoneyChannel channel;
    QString bank;
    QStringList rows;
  } cases[] = {
      {MoneyChannel::CashAndBank, {}, {"Anand Traders|400.00", "Bose & Co|700.00", "Rao Mills|50.00", "Anand Traders|600.00"}},
      {MoneyChannel::OnlyCash, {}, {"Anand Traders|400.00", "Anand Traders|600.00"}},
      {MoneyChannel::AllBanks, {}, {"Bose & Co|700.00", "Rao Mills|50.00", "Anand Traders|600.00"}},
      {MoneyChannel::OneBank, "BK2", {"Rao Mills|50.00", "Anand Traders|600.00"}},
  };
  for (const auto& c : cases) {
    CollectionChoice choice = Choice(c.channel);
    choice.bank = c.bank;
    EXPECT_EQ(Run(CollectionsSql(choice)), c.rows) << static_cast<int>(c.channel);
  }
  EXPECT_EQ(Run(CollectionsSql(Choice(MoneyChannel::CashAndBank, true))), QStringList({"Rao Mills|200.00"}));
  CollectionChoice perParty = Choice(MoneyChannel::CashAndBank);
  perParty.accountWise = true;
  EXPECT_EQ(Run(CollectionsSql(perParty)),
            QStringList({"Anand Traders|1000.00", "Bose & Co|700.00", "Rao Mills|50.00"}));
  perParty.party = "#B";
  EXPECT_EQ(Run(CollectionsSql(perParty)), QStringList({"Bose & Co|700.00"}));
  EXPECT_EQ(CollectionHeading(true, true), "Account-Wise Payments");
  EXPECT_EQ(CollectionHeading(false, false), "Entry-Wise Collections");
}

// Guards the screen: caption with the period, entry-wise columns and total, a bank picked after
// "All Banks" narrowing the list and clearing the options, an option bringing the prompt back,
// account-wise forgetting the party, and both prints with their caption.
TEST_F(Collections, ScreenAndPrints) {
  Trade();
  auto* screen = new frmcollect({{"AccountType", "CUSTOMER"}});
  screen->show();
  EXPECT_EQ(screen->windowTitle(), "Collection Statement - 05/03/2024 To 15/03/2024");
  ReportView& g = *screen->grid();
  EXPECT_EQ(Headings(g), QStringList({"Date", "Party Name", "Particulars", "Receipt"}));
  EXPECT_EQ(GridRows(g, 4).first(), "10/03/2024|Anand Traders|for RECEIPT|400.00");
  EXPECT_DOUBLE_EQ(g.ColumnTotal(4), 1750);

  auto* bank = screen->findChild<DataCombo*>("dbcrp");
  EXPECT_FALSE(bank->isEnabled());
  EXPECT_EQ(bank->lineEdit()->placeholderText(), " Select Bank Name");
  screen->findChild<QRadioButton*>("Option1(1)")->click();
  ASSERT_TRUE(bank->isEnabled());
  EXPECT_EQ(Column(g, 4), QStringList({"700.00", "50.00", "600.00"}));
  bank->setCurrentIndex(bank->findText("City Bank"));
  emit bank->activated(bank->currentIndex());
  EXPECT_EQ(Column(g, 4), QStringList({"50.00", "600.00"}));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(screen->findChild<QRadioButton*>(QString("Option1(%1)").arg(i))->isChecked());
  screen->tool("PRINT")->trigger();
  QString printed = Printed("collectentry");
  EXPECT_TRUE(printed.contains("Entry-Wise Collections Bank Wise - City Bank")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("14/03/2024 Anand Traders for RECEIPT 600.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("650.00")) << printed.toStdString();

  screen->findChild<QRadioButton*>("Option1(0)")->click();
  EXPECT_TRUE(bank->currentText().isEmpty());
  EXPECT_EQ(Column(g, 4), QStringList({"400.00", "600.00"}));
  screen->findChild<QRadioButton*>("Option1(2)")->click();
  auto* party = screen->findChild<DataCombo*>("dbcboacct");
  party->setCurrentIndex(party->findText("Bose & Co"));
  emit party->activated(party->currentIndex());
  EXPECT_EQ(Column(g, 2), QStringList({"Bose & Co"}));

  screen->toolEntry("OPTION", "PARTY")->trigger();
  EXPECT_TRUE(party->currentText().isEmpty());
  EXPECT_EQ(Headings(g), QStringList({"Party Name", "Receipt"}));
  EXPECT_EQ(GridRows(g, 2), QStringList({"Anand Traders|1000.00", "Bose & Co|700.00", "Rao Mills|50.00"}));
  ForgetPrints();
  screen->tool("PRINT")->trigger();
  printed = Printed("collectparty");
  EXPECT_TRUE(printed.contains("Account-Wise Collections")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Anand Traders 1000.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("1750.00")) << printed.toStdString();

  screen->reopen({{"AccountType", "SUPPLIER"}});
  EXPECT_TRUE(screen->windowTitle().startsWith("Payment Statement"));
  EXPECT_EQ(GridRows(g, 2), QStringList({"Rao Mills|200.00"}));
}

}  // namespace
