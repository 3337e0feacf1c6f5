// The print-all dialog: its caption and party lists by kind, its options and name boxes, and
// the choice it hands to the screen that prints.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/frmallreports.h"

namespace {

// A screen that prints for many parties, as far as the dialog sees it.
struct RecordingHost : PartyReportHost {
  std::vector<PartyChoice> prints;
  void PrintParties(const PartyChoice& choice) override { prints.push_back(choice); }
};

class AllReports : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("insert into accmst (accid, acname, grpid, ro) values ('#C1', 'Zeta Stores', 'BA025', 0), "
               "('#C2', 'Anand Traders', 'BA025', 0), ('#C3', 'Hidden Party', 'BA025', -1), "
               "('#S1', 'Bharat Steel', 'BL023', 0)");
  }
  static QStringList Names(const DataCombo* box) {
    QStringList names;
    for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
    return names;
  }
};

// Guards the caption and the parties each kind lists (by name; customers and suppliers only
// those the party lists offer; the general ledger without parties, cash and bank).
TEST_F(AllReports, EachKindListsItsParties) {
  RecordingHost host;
  struct Case {
    QString kind, caption;
    QStringList names;
    bool partial;
  };
  const std::vector<Case> cases = {
      {"CUSTOMERLEDGER", "Customer Ledger", {"Anand Traders", "Cash Sales", "Zeta Stores"}, false},
      {"SUPPLIERLEDGER", "Supplier Ledger", {"Bharat Steel", "Cash Purchase"}, false},
      {"LEDGER", "Ledger", {"Rent", "Sales VAT 4%", "VAT"}, true},
      {"SOMETHINGELSE", "All Reports", {}, false},
  };
  for (const Case& c : cases) {
    gRepKind = c.kind;
    frmAllReports dialog(host);
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    const QStringList names = Names(dialog.findChild<DataCombo*>("dbcombo(0)"));
    if (c.partial) {
      for (const QString& n : c.names) EXPECT_TRUE(names.contains(n)) << n.toStdString();
      for (const char* n : {"Anand Traders", "Bharat Steel", "Cash"}) EXPECT_FALSE(names.contains(n)) << n;
    } else {
      EXPECT_EQ(names, c.names) << c.kind.toStdString();
    }
  }
}

// Guards the options: "Selective" at first with the boxes off and "A" to "Z"; "Alphabetical"
// turns them on; another option keeps the typed range instead of putting "A" and "Z" back; OK
// hands the choice over and closes, Cancel prints nothing.
TEST_F(AllReports, OptionsAndBoxesMakeTheChoice) {
  gRepKind = "CUSTOMERLEDGER";
  RecordingHost host;
  frmAllReports dialog(host);
  dialog.show();
  auto* from = dialog.findChild<DataCombo*>("dbcombo(0)");
  auto* to = dialog.findChild<DataCombo*>("dbcombo(1)");
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Opt(0)")->isChecked());
  EXPECT_FALSE(from->isEnabled());
  EXPECT_EQ(dialog.choice().from, "A");
  EXPECT_EQ(dialog.choice().to, "Z");

  QTest::mouseClick(dialog.findChild<QRadioButton*>("Opt(2)"), Qt::LeftButton);
  EXPECT_TRUE(from->isEnabled());
  from->setEditText("B");
  to->setEditText("");
  EXPECT_EQ(dialog.choice().fromBound(), "B");
  EXPECT_EQ(dialog.choice().toBound(), "B");  // an empty box stands for the other
  QTest::mouseClick(dialog.findChild<QRadioButton*>("Opt(1)"), Qt::LeftButton);
  EXPECT_EQ(from->currentText(), "B");
  EXPECT_EQ(to->currentText(), "");
  EXPECT_FALSE(to->isEnabled());

  QTest::mouseClick(dialog.findChild<QRadioButton*>("Opt(2)"), Qt::LeftButton);
  from->setEditText("A");
  to->setEditText("C");
  QTest::mouseClick(dialog.findChild<QRadioButton*>("Opt(0)"), Qt::LeftButton);
  QTest::mouseClick(dialog.findChild<QRadioButton*>("Opt(2)"), Qt::LeftButton);
  QTest::mouseClick(dialog.findChild<QPushButton*>("Command(0)"), Qt::LeftButton);
  ASSERT_EQ(host.prints.size(), 1u);
  EXPECT_EQ(host.prints[0].range, PartyRange::Alphabetical);
  EXPECT_EQ(host.prints[0].from, "A");
  EXPECT_EQ(host.prints[0].to, "C");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  frmAllReports second(host);
  second.show();
  QTest::mouseClick(second.findChild<QPushButton*>("Command(1)"), Qt::LeftButton);
  EXPECT_EQ(host.prints.size(), 1u);
  EXPECT_EQ(second.result(), QDialog::Rejected);
}

}  // namespace
