// Opening statutory forms: openf rows under one header per party and direction, replaced on save.
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "masters/frmopeningforms.h"
#include "screentest.h"
#include "testenv.h"

namespace {

class OpeningFormsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("update company set ffryr = '2024-04-01'");
    gDb->exsql("insert into accmst (accid, AcName, grpid) values "
               "('C00001', 'Asha Traders', 'BA025'), ('S00001', 'D''Souza & Sons', 'BL023')");
    screen = std::make_unique<OpeningFormsScreen>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  QTableWidget* grid() { return Ctl<QTableWidget>(screen.get(), "dbGrdVou"); }
  void choose(const QString& party) { Choose(Ctl<QComboBox>(screen.get(), "dbCboVou(0)"), party); }
  void setDate(const QDate& date) { Ctl<QDateEdit>(screen.get(), "DTPicker")->setDate(date); }
  void enterForm(const QString& billNo, const QDate& date, const QString& amount, const QString& form) {
    Type(screen.get(), "txtvou(1)", billNo);
    setDate(date);
    Type(screen.get(), "txtvou(3)", amount);
    Type(screen.get(), "txtvou(4)", form);
    Ctl<QPushButton>(screen.get(), "CMDVOU(2)")->click();
  }
  // The stored forms of a kind: header date, then each row's srno, bill, amount, form, party, date.
  static QStringList storedForms(const QString& kind) {
    QStringList rows;
    Recordset rs = gDb->openrset(
        "select m.TrnDate as hdate, m.Accid as hparty, f.srno, f.billno, f.billamt, f.form, f.accid, f.trndate "
        "from masvoucher m join openf f on f.vno = m.vno where m.Vtype = ? order by m.vno, f.srno",
        {kind});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (const char* c : {"hdate", "hparty", "srno", "billno", "billamt", "form", "accid", "trndate"})
        cells << rs.text(c);
      rows << cells.join('|');
    }
    return rows;
  }
  static int headers(const QString& kind) {
    return Scalar("select count(*) from masvoucher where Vtype = ?", {kind}).toInt();
  }
  std::unique_ptr<OpeningFormsScreen> screen;
};

// Forms are stored under a header dated as the date box at save; a second save replaces the
// party's forms of that kind and their old header, and leaves the other direction alone.
TEST_F(OpeningFormsTest, SavedAndReplaced) {
  Ctl<QRadioButton>(screen.get(), "Opt(1)")->click();
  choose("Asha Traders");
  enterForm("R-1", QDate(2023, 12, 1), "900", "F");
  screen->save();
  const QStringList receive = storedForms("OP.FORMR");
  ASSERT_EQ(receive.size(), 1);

  Ctl<QRadioButton>(screen.get(), "Opt(0)")->click();
  choose("Asha Traders");
  enterForm(" 101 ", QDate(2024, 1, 10), "1200.5", "  C  ");
  EXPECT_FALSE(Ctl<QGroupBox>(screen.get(), "Frame(3)")->isEnabled());
  enterForm("102", QDate(2024, 2, 10), "300", "C");
  setDate(QDate(2024, 3, 15));
  QTest::keyClick(Ctl(screen.get(), "txtvou(1)"), Qt::Key_F5);
  EXPECT_EQ(storedForms("OP.FORMI"),
            QStringList({"2024-03-15|C00001|1|101|1200.5|C |C00001|2024-01-10",
                         "2024-03-15|C00001|2|102|300|C |C00001|2024-02-10"}));
  EXPECT_EQ(grid()->rowCount(), 0);
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "dbCboVou(0)")->currentText(), "");
  EXPECT_TRUE(Ctl<QGroupBox>(screen.get(), "Frame(3)")->isEnabled());
  EXPECT_TRUE(screen->isVisible());

  choose("Asha Traders");
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"101", "102"}));
  EXPECT_EQ(GridColumn(grid(), 3), QStringList({"C ", "C "}));
  PickRow(grid(), 0);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtvou(3)")->text(), "1200.50");
  Ctl<QPushButton>(screen.get(), "CMDVOU(5)")->click();
  PickRow(grid(), 0);
  Type(screen.get(), "txtvou(4)", "H");
  Ctl<QPushButton>(screen.get(), "CMDVOU(2)")->click();
  setDate(QDate(2024, 3, 14));
  screen->save();
  EXPECT_EQ(storedForms("OP.FORMI"), QStringList({"2024-03-14|C00001|1|102|300|H |C00001|2024-02-10"}));
  EXPECT_EQ(headers("OP.FORMI"), 1);
  EXPECT_EQ(storedForms("OP.FORMR"), receive);
}

// Removing every line and saving deletes the party's forms of that kind; other parties keep theirs.
TEST_F(OpeningFormsTest, RemovingAllLinesDeletesTheForms) {
  choose("D'Souza & Sons");
  enterForm("S-1", QDate(2024, 1, 1), "50", "C");
  screen->save();
  choose("Asha Traders");
  enterForm("A-1", QDate(2024, 1, 2), "60", "C");
  screen->save();

  choose("Asha Traders");
  PickRow(grid(), 0);
  Ctl<QPushButton>(screen.get(), "CMDVOU(5)")->click();
  EXPECT_TRUE(Ctl<QGroupBox>(screen.get(), "Frame(3)")->isEnabled());
  screen->save();
  EXPECT_EQ(Scalar("select count(*) from openf where accid = 'C00001'").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Accid = 'C00001'").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from openf where accid = 'S00001'").toInt(), 1);
}

// Each line check refuses the line with its message; Save with nothing to save says so.
TEST_F(OpeningFormsTest, LineChecks) {
  enterForm("1", QDate(2024, 1, 1), "10", "C");
  EXPECT_EQ(messages().last(), "Select Party");
  choose("Asha Traders");
  struct Case {
    QString billNo;
    QDate date;
    QString amount;
    QString form;
    QString message;
  };
  const Case cases[] = {
      {"  ", QDate(2024, 1, 1), "10", "C", "Please Enter Bill No"},
      {"1", QDate(2024, 4, 1), "10", "C", "Invoice Date should be less then 01/04/2024"},
      {"1", QDate(2024, 1, 1), "0", "C", "Please Enter Bill Amount"},
      {"1", QDate(2024, 1, 1), "10", "   ", "Please Enter Form Name"},
  };
  for (const Case& c : cases) {
    enterForm(c.billNo, c.date, c.amount, c.form);
    EXPECT_EQ(messages().last(), c.message);
    EXPECT_EQ(grid()->rowCount(), 0) << c.message.toStdString();
    EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtvou(1)")->text(), c.billNo);
  }
  screen->save();
  EXPECT_EQ(messages().last(), "Please Enter Data");
  enterForm("1", QDate(2024, 3, 31), "10", "C");
  EXPECT_EQ(grid()->rowCount(), 1);
}

// Save without a party is refused rather than storing forms under an empty account.
TEST_F(OpeningFormsTest, SaveWithoutPartyIsRefused) {
  screen->save();
  EXPECT_EQ(messages().last(), "Select Party");
  EXPECT_EQ(Scalar("select count(*) from masvoucher").toInt(), 0);
}

// A failed save rolls back: the stored forms stay and the screen keeps its lines.
TEST_F(OpeningFormsTest, FailedSaveKeepsStoredFormsAndLines) {
  choose("Asha Traders");
  enterForm("101", QDate(2024, 1, 10), "500", "C");
  screen->save();
  const QStringList stored = storedForms("OP.FORMI");
  choose("Asha Traders");
  enterForm("102", QDate(2024, 1, 11), "700", "C");
  BreakWrites("openf");
  screen->save();
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_EQ(storedForms("OP.FORMI"), stored);
  EXPECT_EQ(headers("OP.FORMI"), 1);
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"101", "102"}));
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "dbCboVou(0)")->currentText(), "Asha Traders");
}

}  // namespace
