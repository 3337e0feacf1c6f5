// Mailing labels: the accounts of the chart with their addresses, narrowed by party, by a part
// of the name and by city, the ticked ones printed as a list or as labels in two or three
// columns.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/recordset.h"
#include "receivables/core/mailing.h"
#include "receivables/frmmailrep.h"
#include "receivablesfixture.h"

namespace {

class Mailing : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    gDb->exsql("insert into city (areaid, areaname) values ('PN', 'Pune'), ('MB', 'Mumbai')");
    Party("#A", "Anand Traders", "BA025", "PN", "12 Mill Road", "020-1111", "Mr Anand");
    Party("#B", "Bose & Co", "BA025", "MB", "4 Dock Lane", "022-2222", "Ms Bose");
    Party("#S", "D'Souza Mills", "BL023", "PN", "7 Station Road", "020-3333", "Mr D'Souza");
    // "Rent" (RENT) is an account every company is delivered with.
  }
  static void Party(const QString& accid, const QString& name, const QString& group, const QString& city,
                    const QString& adr1, const QString& phone, const QString& contact) {
    gDb->exsql("insert into accmst (accid, acname, grpid, cityid, adr1, adr2, adr3, tlno, mobl, cper) "
               "values (?, ?, ?, ?, ?, 'Camp', 'Pune 411001', ?, '98200 00000', ?)",
               {accid, name, group, city, adr1, phone, contact});
  }
  static QStringList Names(const MailChoice& choice) {
    const BoundSql q = MailPartiesSql(choice);
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList names;
    for (int r = 0; r < rs.recordCount(); ++r) names << rs.at(r, 0).toString();
    return names;
  }
  static QStringList Listed(QTreeWidget* list) {
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) names << list->topLevelItem(i)->text(0);
    return names;
  }
  static void Tick(QTreeWidget* list, const QStringList& names) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (names.contains(list->topLevelItem(i)->text(0))) list->topLevelItem(i)->setCheckState(0, Qt::Checked);
  }
  // The lines of a print as laid out on the page, blanks run together within each line.
  QStringList PrintedLines(const QString& templateName) const {
    QStringList lines;
    for (const QString& l : testenv::pdfText(printDir.path() + "/" + templateName + ".pdf").split('\n'))
      if (!l.trimmed().isEmpty()) lines << l.simplified();
    return lines;
  }
};

// Guards the narrowing: every account of the chart with no condition (banks and expenses
// too), the search matching anywhere without regard to case and taking wildcard signs as they
// are, the city, and a party with a city combining both.
TEST_F(Mailing, NarrowingConditions) {
  const QStringList all = Names({});
  EXPECT_TRUE(all.contains("Cash"));
  EXPECT_TRUE(all.contains("Rent"));
  EXPECT_TRUE(all.contains("D'Souza Mills"));
  const struct {
    MailChoice choice;
    QStringList names;
  } cases[] = {
      {{{}, "MILL", {}}, {"D'Souza Mills"}},
      {{{}, "%Mill", {}}, {}},
      {{{}, "'", {}}, {"D'Souza Mills"}},
      {{{}, {}, "PN"}, {"Anand Traders", "D'Souza Mills"}},
      {{{}, {}, "  "}, all},
      {{"#A", {}, "PN"}, {"Anand Traders"}},
      {{"#A", {}, "MB"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(c.choice), c.names) << c.choice.search.toStdString();
}

// Guards the screen: the party box offering only customers and suppliers, a party then a city
// combining, Go dropping the party but keeping the city, All clearing both, the select toggle
// carrying on after a refill, F3 with nothing ticked printing nothing while a menu entry prints
// an empty list, and the rows written for the ticked accounts (contact person only when asked).
TEST_F(Mailing, ScreenNarrowsTicksAndPrints) {
  auto* screen = new frmMailRep();
  screen->show();
  auto* list = screen->findChild<QTreeWidget*>("ListView");
  auto* party = screen->findChild<DataCombo*>("DtcType");
  auto* city = screen->findChild<DataCombo*>("dbcity");
  auto* search = screen->findChild<QLineEdit*>("Text1");
  EXPECT_TRUE(Listed(list).contains("Rent"));
  EXPECT_EQ(screen->findChild<QLabel*>("Label1")->text(), "Party");
  QStringList offered;
  for (int i = 0; i < party->count(); ++i) offered << party->itemText(i);
  EXPECT_TRUE(offered.contains("D'Souza Mills"));
  EXPECT_TRUE(offered.contains("Bose & Co"));
  EXPECT_FALSE(offered.contains("Rent"));
  EXPECT_FALSE(offered.contains("Cash"));

  party->setBoundText("#B");
  EXPECT_EQ(Listed(list), QStringList({"Bose & Co"}));
  city->setBoundText("PN");
  EXPECT_EQ(Listed(list), QStringList());
  EXPECT_EQ(screen->findChild<QLabel*>("Label1")->text(), "No Party Exists");
  EXPECT_FALSE(list->isVisible());
  search->setText("  a ");
  screen->findChild<QPushButton*>("Command1")->click();
  EXPECT_TRUE(party->currentText().isEmpty());
  EXPECT_EQ(Listed(list), QStringList({"Anand Traders", "D'Souza Mills"}));

  auto* selectAll = screen->findChild<QPushButton*>("Command2");
  selectAll->click();
  EXPECT_EQ(screen->tickedCount(), 2);
  screen->tool("ALL")->trigger();
  EXPECT_TRUE(city->currentText().isEmpty());
  EXPECT_TRUE(search->text().isEmpty());
  EXPECT_TRUE(Listed(list).contains("Rent"));
  EXPECT_EQ(screen->tickedCount(), 0);
  Tick(list, {"Rent"});
  selectAll->click();  // the toggle went off at the last press: this one clears
  EXPECT_EQ(screen->tickedCount(), 0);

  QTest::keyClick(list, Qt::Key_F3);
  EXPECT_TRUE(Printed("MailListing2col").isEmpty());
  screen->toolEntry("PRINT", "PS")->trigger();
  EXPECT_FALSE(Printed("MailListing").isEmpty());
  EXPECT_FALSE(Printed("MailListing").contains("12 Mill Road"));

  Tick(list, {"Anand Traders", "Bose & Co", "D'Souza Mills"});
  screen->findChild<QCheckBox*>("Checkprint")->setChecked(true);
  QTest::keyClick(list, Qt::Key_F4);
  EXPECT_EQ(Rows("TempRc", "acname, address, companyname1, address1, areaid, stateid, statename, day1"),
            QStringList({"Anand Traders|12 Mill Road|Camp|Pune 411001|020-1111|98200 00000|Mr Anand|1.0",
                         "Bose & Co|4 Dock Lane|Camp|Pune 411001|022-2222|98200 00000|Ms Bose|1.0",
                         "D'Souza Mills|7 Station Road|Camp|Pune 411001|020-3333|98200 00000|Mr D'Souza|1.0"}));
  // Three labels side by side on one line, each with its own address below.
  const QStringList three = PrintedLines("MailListing3col");
  EXPECT_TRUE(three.contains("Anand Traders Bose & Co D'Souza Mills")) << three.join("\n").toStdString();
  EXPECT_TRUE(three.contains("12 Mill Road 4 Dock Lane 7 Station Road")) << three.join("\n").toStdString();

  screen->findChild<QCheckBox*>("Checkprint")->setChecked(false);
  QTest::keyClick(list, Qt::Key_F3);
  const QStringList two = PrintedLines("MailListing2col");
  EXPECT_TRUE(two.contains("Anand Traders Bose & Co")) << two.join("\n").toStdString();
  EXPECT_TRUE(two.contains("D'Souza Mills")) << two.join("\n").toStdString();
  EXPECT_FALSE(two.join(' ').contains("Mr Anand"));
}

}  // namespace
