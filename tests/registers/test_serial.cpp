// The serial-wise enquiry on a small company: serials found whole and in any letter case, an
// apostrophe included; the party filter; what is left out; the period once chosen; the print.
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "registers/core/serialenquiry.h"
#include "registers/frmserial.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

class SerialEnquiry : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Account("#C1", "Anand Traders", "BA025");
    Account("#C2", "D'Souza & Sons", "BA025");
    Account("#S1", "Bharat Electronics", "BL023");
    gDb->exsql("insert into Products (prodid, prodname) values ('P1', 'Phone X'), ('P2', 'Charger')");
    const long long purchase = Voucher("PURC", "P-9", {2024, 3, 1}, "#S1");
    Stock(purchase, 1, "P1", "SN-001", "R");
    Stock(purchase, 2, "P2", "D'ABC-7", "R");
    const long long sale = Voucher("SALE", "S-5", {2024, 3, 10}, "#C1");
    Stock(sale, 1, "P1", "sn-001", "I");
    const long long other = Voucher("SALE", "S-6", {2024, 3, 12}, "#C2");
    Stock(other, 1, "P1", "SN-0011", "I");
    Stock(other, 2, "P9", "SN-001", "I");  // a product that is not in the master
    const long long orphan = Voucher("SALE", "S-7", {2024, 3, 12}, "#GONE");  // a party that is not
    Stock(orphan, 1, "P1", "SN-001", "I");
    screen = new frmSerial;
    screen->show();
    QApplication::processEvents();
  }
  static void Stock(long long vno, int srno, const QString& prodid, const QString& serial, const QString& direction) {
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, ProdDesc, IssRec, trndate) "
               "select ?, ?, ?, 1, ?, ?, TrnDate from masvoucher where vno = ?",
               {vno, srno, prodid, serial, direction, vno});
  }
  // Types the serial, picks the party and presses "&Ok"; returns the rows "date|doc|type|party|product|serial".
  QStringList find(const QString& serial, const QString& party = {}) {
    auto* box = screen->findChild<QLineEdit*>("txtSerial");
    box->clear();
    QTest::keyClicks(box, serial);
    screen->findChild<DataCombo*>("dbParty")->setBoundText(party);
    QTest::mouseClick(screen->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    QStringList rows;
    const ReportView& g = *screen->grid();
    if (!g.gridShown()) return rows;
    for (int r = 1; r <= g.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = kSerialDate; c <= kSerialNumber; ++c) cells << g.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }

  frmSerial* screen = nullptr;
};

// Guards the search: a serial matches whole and in any letter case, an apostrophe in it
// included; the party narrows it; documents or lines whose party or product is missing are
// not listed; both boxes empty list every line.
TEST_F(SerialEnquiry, FindsSerialsWholeInAnyCase) {
  const struct {
    QString serial, party;
    QStringList rows;
  } cases[] = {
      {"Sn-001", {},
       {"01/03/2024|P-9|PURC|Bharat Electronics|Phone X|SN-001", "10/03/2024|S-5|SALE|Anand Traders|Phone X|sn-001"}},
      {"d'abc-7", {}, {"01/03/2024|P-9|PURC|Bharat Electronics|Charger|D'ABC-7"}},
      {"SN-001", "#C1", {"10/03/2024|S-5|SALE|Anand Traders|Phone X|sn-001"}},
      {"SN-00", {}, {}},
      {{}, "#C2", {"12/03/2024|S-6|SALE|D'Souza & Sons|Phone X|SN-0011"}},
      {{}, {},
       {"01/03/2024|P-9|PURC|Bharat Electronics|Phone X|SN-001", "01/03/2024|P-9|PURC|Bharat Electronics|Charger|D'ABC-7",
        "10/03/2024|S-5|SALE|Anand Traders|Phone X|sn-001", "12/03/2024|S-6|SALE|D'Souza & Sons|Phone X|SN-0011"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.serial + " / " + c.party).toStdString());
    EXPECT_EQ(find(c.serial, c.party), c.rows);
  }
  EXPECT_EQ(Headings(*screen->grid()), (QStringList{"Date", "Doc No", "Doc Type", "Party", "Product", "Serial"}));
  EXPECT_GE(screen->grid()->ColWidth(kSerialParty), 3000);  // and what the window leaves
  EXPECT_EQ(screen->grid()->ColAlignment(kSerialNumber) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// Guards that the enquiry covers every date until a period is chosen on the screen, and keeps
// to it afterwards.
TEST_F(SerialEnquiry, PeriodAppliesOnceChosen) {
  gFromDate = QDate(2024, 3, 5);  // another report's period does not limit the enquiry
  EXPECT_EQ(find("SN-001").size(), 2);
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QDateEdit*>("dtpicker(0)")->setDate(QDate(2024, 3, 5));
    dialog->findChild<QPushButton*>("cmddate(0)")->click();
  });
  screen->tool("DATE")->trigger();
  EXPECT_EQ(find("SN-001"), QStringList{"10/03/2024|S-5|SALE|Anand Traders|Phone X|sn-001"});
}

// Guards the print: the rows shown with their names as typed, and the serial in the box at
// the time of the print; nothing is printed when nothing was found.
TEST_F(SerialEnquiry, PrintsWhatIsShown) {
  find({}, "#C2");
  screen->findChild<QLineEdit*>("txtSerial")->setText("SN-0011");
  screen->tool("PRINT")->trigger();
  const QString text = Printed("SerialRep");
  for (const char* expected : {"Anand & D'Souza Traders", "Serial Wise Report", "Serial No: SN-0011",
                               "12/03/2024 S-6 SALE D'Souza & Sons Phone X", "Lines: 1"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  ForgetPrints();
  find("NOTHING");
  screen->tool("PRINT")->trigger();
  EXPECT_TRUE(Printed("SerialRep").isEmpty());
  EXPECT_TRUE(messages().texts().isEmpty());
}

}  // namespace
