// Master reports on a small company: every kind of list chosen through the screen's own
// controls, the rows and columns each shows, and the five prints read back from their PDFs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "registers/core/masterlists.h"
#include "registers/frmmasterrep.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

// Fixture that stores a small set of states, cities, parties, accounts, brands, makes and
// products, then opens the master report screen over them. Its helpers find and drive the screen's
// controls by object name, so the tests select each list the way a user would.
class MasterReports : public ReportTest {
 public:
  void SetUp() override {
    // The base set-up runs before any insert, so the rows below are added on top of whatever it
    // leaves in gDb.
    ReportTest::SetUp();
    gDb->exsql("insert into state (stateid, statename) values ('MH', 'Maharashtra'), ('GA', 'Goa')");
    gDb->exsql("insert into city (areaid, areaname, stateid) values ('PUN', 'Pune', 'MH'), ('MUM', 'Mumbai', 'MH'), "
               "('PNJ', 'Panaji', 'GA')");
    // The second address line is a null QString, so Party stores SQL null in adr2;
    // ListsCarryTheirColumns expects "14 Mill Road,Camp" with no empty part between the commas.
    Party("#C1", "Anand Traders", "BA025", "PUN", {"14 Mill Road", QString(), "Camp"});
    // No city is given, so cityid is null and this customer drops out of the city and state
    // filters. The empty second address line is stored as an empty string, not null, and must be
    // skipped like a null one.
    Party("#C2", "D'Souza & Sons", "BA025", QString(), {"2 Beach Road", "", "Margao"});
    Party("#S1", "Bharat Steel", "BL023", "MUM", {"Plot 7", "MIDC", "Andheri"});
    // The accounts case lists "Orphan Account" among the names that must not appear, so a group
    // missing from the chart keeps an account out of the list.
    Account("ORPHAN", "Orphan Account", "ZZ99");  // its group is not in the chart
    gDb->exsql("insert into brand (brandid, brandname) values ('B1', 'Acme'), ('B2', 'Zenith')");
    gDb->exsql("insert into make (makeid, makename) values ('M1', 'Forged'), ('M2', 'Pressed')");
    // prodcat F and R are shown by the screen as "Finished" and "Raw Material". P3's null price is
    // listed as "0" and printed as "0.00". The doubled quote stores the name as Washer's Kit.
    gDb->exsql("insert into Products (prodid, prodname, partno, pr, price, um, prodcat, prodbrand, prodmake) values "
               "('P1', 'Bolt', 'BT-1', 10, 12.5, 'Nos', 'F', 'B1', 'M1'), "
               "('P2', 'Nut', 'NT-1', 2, 3, 'Nos', 'R', 'B2', 'M1'), "
               "('P3', 'Washer''s Kit', 'WK-1', 40, null, 'Set', 'F', 'B2', 'M2')");
    // The screen is built only after every row is inserted, so its lists and its first report
    // already contain them.
    screen = new frmMasterRep;
    screen->show();
    QApplication::processEvents();
  }

  // Derives the remaining columns from the id, minus its first character. For example, "#C1" gives
  // phone "020-C1", TIN "TIN-C1" and CST "CST-C1", and the contact is "Contact of " followed by
  // the name. The address list must hold at least three entries.
  static void Party(const QString& id, const QString& name, const QString& group, const QString& city,
                    const QStringList& address) {
    gDb->exsql("insert into accmst (accid, acname, grpid, cityid, adr1, adr2, adr3, cper, tlno, tinno, cstno) "
               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {id, name, group, city.isNull() ? QVariant() : QVariant(city), address[0],
                address[1].isNull() ? QVariant() : QVariant(address[1]), address[2], "Contact of " + name,
                "020-" + id.mid(1), "TIN-" + id.mid(1), "CST-" + id.mid(1)});
  }

  // EXPECT_NE, not ASSERT, records a missing control with its name and lets the test run on.
  template <class T = QWidget>
  T* ctl(const QString& name) {
    T* control = screen->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  // Triggers the entry with this code (for example "ACC", "CUS", "SUP", "PRD", "OTH") under the
  // tool bar's OPTION button.
  void option(const QString& entry) { screen->toolEntry("OPTION", entry)->trigger(); }
  // QTest sends a real press and release, so the button's clicked signal fires as it would for a
  // user.
  void click(const QString& name) { QTest::mouseClick(ctl<QAbstractButton>(name), Qt::LeftButton); }
  // Chooses an entry of a list as a click in it would.
  void choose(const QString& list, const QString& text) {
    auto* combo = ctl<QComboBox>(list);
    const int index = combo->findText(text);
    // ASSERT in a void helper only leaves the helper. The calling test then goes on with the list
    // unchanged.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt raises only for user interaction. It
    // is emitted here so that handlers tied to it run.
    emit combo->activated(index);
  }
  // Returns column 1 of the grid. When the grid is hidden it returns an empty list, so an empty
  // report compares equal to {}.
  QStringList names() const { return screen->grid()->gridShown() ? Column(*screen->grid(), 1) : QStringList{}; }

  frmMasterRep* screen = nullptr;
};

// Guards every kind of list: chosen through the screen's controls, it lists the masters it
// should, in name order, under its headings and caption.
TEST_F(MasterReports, EachKindListsItsMasters) {
  struct Case {
    const char* what;
    std::function<void(MasterReports*)> choose;
    int kind;
    QString caption;
    QStringList names;    // the whole list, or (with `partial`) names that must be in it
    QStringList absent;   // names that must not be in it
    QStringList headings;
    // When set, names only need to be present and the whole list must be in case-insensitive name
    // order. Otherwise the list must equal names exactly.
    bool partial = false;
  };
  const QStringList accountHeadings{"Name", "Category", "Group"};
  const QStringList customerHeadings{"Name", "Address", "Contact Person", "Phone", "TIN#", "CST#"};
  const QStringList supplierHeadings{"Name", "Address", "Contact Person", "Phone", "TinNo", "CstNo"};
  const QStringList productHeadings{"Product", "Part No", "Cost Price", "Sale Price", "Unit"};
  // The cases run in order on one screen, and each builds on the panel the previous one opened.
  // For example, "customers of a city" picks from dbCity only because "customers" came before it.
  // Reordering them would click controls of another panel.
  const std::vector<Case> cases = {
      {"accounts", [](MasterReports* t) { t->option("ACC"); }, kAccountsAll, "Account",
       {"Cash", "Rent", "Sales VAT 4%", "VAT"}, {"Anand Traders", "Bharat Steel", "Cash Sales", "Orphan Account"},
       accountHeadings, true},
      {"trading accounts", [](MasterReports* t) { t->click("optAccount(1)"); t->click("cmdAccountOk"); },
       kAccountsTrading, "Account", {"Sales VAT 4%", "Wages"}, {"Rent", "Cash"}, accountHeadings, true},
      {"balance-sheet accounts", [](MasterReports* t) { t->click("optAccount(2)"); t->click("cmdAccountOk"); },
       kAccountsBalanceSheet, "Account", {"Cash", "VAT"}, {"Rent", "Wages"}, accountHeadings, true},
      {"profit and loss accounts", [](MasterReports* t) { t->click("optAccount(3)"); t->click("cmdAccountOk"); },
       kAccountsProfitLoss, "Account", {"Rent", "Salaries"}, {"Cash", "Wages"}, accountHeadings, true},
      {"customers", [](MasterReports* t) { t->option("CUS"); }, kCustomersAll, "Customer",
       {"Anand Traders", "Cash Sales", "D'Souza & Sons"}, {}, customerHeadings},
      {"customers of a city", [](MasterReports* t) { t->choose("dbCity", "Pune"); t->click("cmdPartyOk"); },
       kCustomersOfCity, "Customer", {"Anand Traders"}, {}, customerHeadings},
      {"customers of a state", [](MasterReports* t) { t->choose("dbState", "Maharashtra"); t->click("cmdPartyOk"); },
       kCustomersOfState, "Customer", {"Anand Traders"}, {}, customerHeadings},
      {"customers again", [](MasterReports* t) { t->click("cmdPartyAll"); }, kCustomersAll, "Customer",
       {"Anand Traders", "Cash Sales", "D'Souza & Sons"}, {}, customerHeadings},
      {"suppliers", [](MasterReports* t) { t->option("SUP"); }, kSuppliersAll, "Supplier",
       {"Bharat Steel", "Cash Purchase"}, {}, supplierHeadings},
      {"suppliers of a city", [](MasterReports* t) { t->choose("dbCity", "Mumbai"); t->click("cmdPartyOk"); },
       kSuppliersOfCity, "Supplier", {"Bharat Steel"}, {}, supplierHeadings},
      {"suppliers of a state without any", [](MasterReports* t) { t->choose("dbState", "Goa"); t->click("cmdPartyOk"); },
       kSuppliersOfState, "Supplier", {}, {}, {}},
      {"products", [](MasterReports* t) { t->option("PRD"); }, kProductsAll, "Product", {"Bolt", "Nut", "Washer's Kit"},
       {}, productHeadings},
      {"finished products", [](MasterReports* t) { t->choose("cmbCategory", "Finished"); t->click("cmdProductOk"); },
       kProductsOfCategory, "Product", {"Bolt", "Washer's Kit"}, {}, productHeadings},
      {"raw materials", [](MasterReports* t) { t->choose("cmbCategory", "Raw Material"); t->click("cmdProductOk"); },
       kProductsOfCategory, "Product", {"Nut"}, {}, productHeadings},
      {"products of a brand", [](MasterReports* t) { t->choose("dbBrand", "Zenith"); t->click("cmdProductOk"); },
       kProductsOfBrand, "Product", {"Nut", "Washer's Kit"}, {}, productHeadings},
      {"products of a make", [](MasterReports* t) { t->choose("dbMake", "Forged"); t->click("cmdProductOk"); },
       kProductsOfMake, "Product", {"Bolt", "Nut"}, {}, productHeadings},
      {"states", [](MasterReports* t) { t->option("OTH"); }, kStates, "State", {"Goa", "Maharashtra"}, {}, {"State"}},
      {"cities", [](MasterReports* t) { t->click("optOther(1)"); t->click("cmdOtherOk"); }, kCities, "City",
       {"Mumbai", "Panaji", "Pune"}, {}, {"City", "State"}},
      {"brands", [](MasterReports* t) { t->click("optOther(2)"); t->click("cmdOtherOk"); }, kBrands, "Brand",
       {"Acme", "Zenith"}, {}, {"Brand"}},
      {"makes", [](MasterReports* t) { t->click("optOther(3)"); t->click("cmdOtherOk"); }, kMakes, "Make",
       {"Forged", "Pressed"}, {}, {"Make"}},
  };
  // Checked before any case runs, with no option chosen yet.
  EXPECT_EQ(screen->kind(), kAccountsAll);  // the screen opens on the ledger accounts
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.choose(this);
    EXPECT_EQ(screen->kind(), c.kind);
    EXPECT_EQ(ctl<QLabel>("lblCaption")->text(), c.caption);
    const QStringList listed = names();
    // The accounts come from the chart the base fixture provides, so only some names are pinned
    // and the order is checked by sorting a copy.
    if (c.partial) {
      for (const QString& n : c.names) EXPECT_TRUE(listed.contains(n)) << n.toStdString();
      QStringList sorted = listed;
      sorted.sort(Qt::CaseInsensitive);
      EXPECT_EQ(listed, sorted);
    } else {
      EXPECT_EQ(listed, c.names);
    }
    for (const QString& n : c.absent) EXPECT_FALSE(listed.contains(n)) << n.toStdString();
    // Cases with no headings, such as a hidden grid with no rows, skip this check.
    if (!c.headings.isEmpty()) EXPECT_EQ(Headings(*screen->grid()), c.headings);
  }
}

// Guards the columns of the party and product lists: the address keeps its other lines when
// one is empty, the figures and unit come through, and the category and group of an account.
TEST_F(MasterReports, ListsCarryTheirColumns) {
  option("CUS");
  // The same grid reference is read after every option below.
  const ReportView& grid = *screen->grid();
  EXPECT_EQ(grid.TextMatrix(1, 2), "14 Mill Road,Camp");
  // Row 3 is D'Souza & Sons because Cash Sales sorts between the two customers set up here. Its
  // empty second line is dropped, as the null one is in row 1.
  EXPECT_EQ(grid.TextMatrix(3, 2), "2 Beach Road,Margao");
  EXPECT_EQ(grid.TextMatrix(1, 5), "TIN-C1");
  EXPECT_EQ(grid.ColWidth(2), 2300);
  option("PRD");
  // Row 1 is Bolt: part number, cost price (pr 10), sale price (12.5) and unit.
  EXPECT_EQ(QStringList({grid.TextMatrix(1, 2), grid.TextMatrix(1, 3), grid.TextMatrix(1, 4), grid.TextMatrix(1, 5)}),
            (QStringList{"BT-1", "10", "12.5", "Nos"}));
  EXPECT_EQ(grid.TextMatrix(3, 4), "0");  // a product without a sale price
  option("ACC");
  // Grid rows start at 1, so the position in the column plus one gives the row. A missing "Rent"
  // yields 0, which the assert below catches.
  const int rent = Column(grid, 1).indexOf("Rent") + 1;
  ASSERT_GT(rent, 0);
  EXPECT_EQ(grid.TextMatrix(rent, 2), "Profit/Loss");
}

// Guards the product filters: choosing one filter empties the others, typed letters never
// change the list kind, and "&All" clears every filter.
TEST_F(MasterReports, ProductFiltersEmptyEachOther) {
  option("PRD");
  choose("cmbCategory", "Finished");
  choose("dbBrand", "Zenith");
  // Choosing a brand clears the category, shown as no current index rather than an empty entry.
  EXPECT_EQ(ctl<QComboBox>("cmbCategory")->currentIndex(), -1);
  choose("dbMake", "Forged");
  EXPECT_TRUE(ctl<QComboBox>("dbBrand")->currentText().isEmpty());
  EXPECT_EQ(screen->kind(), kProductsOfMake);
  click("cmdProductAll");
  EXPECT_EQ(screen->kind(), kProductsAll);
  // Typing into the editable combo's line edit never raises activated, so the list stays on all
  // products until OK is pressed.
  QTest::keyClicks(ctl<QComboBox>("dbBrand")->lineEdit(), "Acme");
  EXPECT_EQ(screen->kind(), kProductsAll);
  EXPECT_EQ(names(), (QStringList{"Bolt", "Nut", "Washer's Kit"}));
  click("cmdProductOk");  // OK takes the brand typed
  EXPECT_EQ(screen->kind(), kProductsOfBrand);
  // Only Bolt carries brand B1, Acme.
  EXPECT_EQ(names(), QStringList{"Bolt"});
  EXPECT_TRUE(ctl<QComboBox>("dbMake")->currentText().isEmpty());
}

// Guards the five prints: each kind's template, headings and rows, names printed as typed; the
// print copies the list again, so rows another report wrote meanwhile do not print.
TEST_F(MasterReports, EachKindPrintsThroughItsTemplate) {
  struct Case {
    std::function<void(MasterReports*)> choose;
    QString report;
    QStringList expected;
  };
  // Seven cases share five templates: customers and suppliers both print through customerrep, and
  // states and makes through othersrep. As in the list test, the city and make cases rely on the
  // OTH panel opened by the case before them.
  const std::vector<Case> cases = {
      {[](MasterReports* t) { t->option("ACC"); }, "accountrep",
       {"Account Report", "Rent Profit/Loss", "Sales VAT 4% Trading"}},
      {[](MasterReports* t) { t->option("CUS"); }, "customerrep",
       {"Customer Report", "D'Souza & Sons 2 Beach Road,Margao Contact of D'Souza & 020-C2 TIN-C2 CST-C2",
        "Parties: 3"}},
      {[](MasterReports* t) { t->option("SUP"); }, "customerrep", {"Supplier Report", "Bharat Steel Plot 7,MIDC,Andheri"}},
      {[](MasterReports* t) { t->option("PRD"); }, "productrep",
       {"Product Report", "Bolt BT-1 10.00 12.50 Nos", "Washer's Kit WK-1 40.00 0.00 Set", "Products: 3"}},
      {[](MasterReports* t) { t->option("OTH"); }, "othersrep", {"State Report", "State", "Goa", "Maharashtra"}},
      {[](MasterReports* t) { t->click("optOther(1)"); t->click("cmdOtherOk"); }, "otherscityrep",
       {"City Report", "City State", "Panaji Goa", "Pune Maharashtra"}},
      {[](MasterReports* t) { t->click("optOther(3)"); t->click("cmdOtherOk"); }, "othersrep",
       {"Make Report", "Forged", "Pressed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report.toStdString());
    // Clears prints captured by earlier cases, so Printed reads only this case's output.
    ForgetPrints();
    c.choose(this);
    // Another report of this workstation replaces the rows before the print.
    gDb->exsql("delete from TempRc where partname = 'TESTPC'");
    gDb->exsql("insert into TempRc (partname, acname, prodname) values ('TESTPC', 'Intruder', 'Intruder')");
    // F6 goes to the grid widget itself, where the screen's key handling picks it up.
    QTest::keyClick(screen->grid()->grid(), Qt::Key_F6);
    const QString text = Printed(c.report);
    // Every print must carry the company name heading.
    EXPECT_TRUE(text.contains("Anand & D'Souza Traders")) << text.toStdString();
    for (const QString& e : c.expected) EXPECT_TRUE(text.contains(e)) << e.toStdString() << "\n" << text.toStdString();
    // The rows planted in TempRc must not reach the print, so the print has to refill TempRc
    // itself.
    EXPECT_FALSE(text.contains("Intruder"));
  }
}

// Guards that a list with nothing in it prints nothing and says so.
TEST_F(MasterReports, EmptyListHasNoDataToPrint) {
  option("SUP");
  // The only supplier is in Mumbai, Maharashtra, so Goa leaves the list empty.
  choose("dbState", "Goa");
  click("cmdPartyOk");
  ASSERT_FALSE(screen->grid()->gridShown());
  // Earlier messages are dropped, so only the one raised by the print request is compared.
  messages().clear();
  QTest::keyClick(screen, Qt::Key_F3);
  EXPECT_EQ(messages().texts(), QStringList{"There Is No Data To Print"});
  // No PDF is written for the template when there is no data.
  EXPECT_TRUE(Printed("customerrep").isEmpty());
}

}  // namespace
