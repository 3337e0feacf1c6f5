// The product profile and the lens-power lists.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "masters/frmlenspower.h"
#include "masters/frmproductprofile.h"
#include "screentest.h"
#include "testenv.h"
#include "ui/datacombo.h"

namespace {

// Tests the product profile screen and the sphere and cylinder power masters against a seeded
// company database. The profile fixture adds one product, #00001, and two parties. voucher()
// writes a voucher header and one stock line of that product. text() reads the profile label
// lblcustomer(index). Each test seeds vouchers before building the screen, since the screen reads
// its figures when it is constructed.
class ProfileTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("insert into Products (prodid, ProdName, Price, Pr, UM) values ('#00001', 'Bolt', 10, 7, 'Nos')");
    gDb->exsql("insert into accmst (accid, acname, grpid) values ('#00101', 'Asha Stores', 'BA025'), "
               "('#00102', 'Bharat Metals', 'BL023')");
  }
  // Every line goes to product #00001; io fills IssRec, where the tests use "R" for stock in and
  // "I" for stock out.
  void voucher(long long vno, const char* type, const char* bill, const char* date, const char* party, const char* io,
               double qty, double rate) {
    gDb->exsql("insert into masvoucher (vno, Vtype, BillNo, TrnDate, Accid) values (?, ?, ?, ?, ?)",
               {vno, type, bill, date, party});
    gDb->exsql("insert into invstk (vno, prodid, qty, rate, IssRec) values (?, '#00001', ?, ?, ?)",
               {vno, qty, rate, io});
  }
  QString text(QWidget* screen, int index) {
    return Ctl<QLabel>(screen, QStringLiteral("lblcustomer(%1)").arg(index))->text();
  }
};

// The last purchase, sale and deal with the party are those of the highest voucher number,
// not the latest date; only "PURC" and "SALE" count for the first two.
TEST_F(ProfileTest, LastDealsByVoucherNumber) {
  // Voucher 1 has the later date and voucher 2 the higher number, so label 8 showing P-3 at 6.00
  // proves the number decides.
  voucher(1, "PURC", "P-7", "2024-03-10", "#00102", "R", 100, 6.5);
  voucher(2, "PURC", "P-3", "2024-01-05", "#00102", "R", 10, 6);  // back-dated, entered last
  voucher(3, "SALE", "S-1", "2024-03-12", "#00101", "I", 30, 10);
  voucher(4, "SALEWI", "S-2", "2024-03-13", "#00101", "I", 5, 11);
  voucher(5, "CREDIT", "CN-1", "2024-03-14", "#00101", "R", 2, 9.5);
  ProductProfileScreen screen("#00001", "#00101");
  EXPECT_EQ(text(&screen, 1), "Bolt");
  EXPECT_EQ(text(&screen, 3), "10.00");
  EXPECT_EQ(text(&screen, 4), "Nos");
  EXPECT_EQ(text(&screen, 16), "7.00");
  EXPECT_EQ(text(&screen, 6), "Bharat Metals");
  EXPECT_EQ(text(&screen, 8), "P-3 - 05/01/2024");
  EXPECT_EQ(text(&screen, 10), "6.00");
  EXPECT_EQ(text(&screen, 13), "S-1 - 12/03/2024");
  // Label 13 skips SALEWI voucher 4 and shows S-1, but label 22 takes CREDIT voucher 5, the
  // highest number of any type.
  EXPECT_EQ(text(&screen, 22), "CN-1 - 14/03/2024");
  EXPECT_EQ(text(&screen, 24), "9.50");
  // Stock in 100 + 10 + 2 = 112, stock out 30 + 5 = 35, so 112 - 35 = 77.
  EXPECT_EQ(Ctl<QLabel>(&screen, "Label3")->text(), "Current Stock : 77");
}

// A product never dealt in, or a profile without a party, shows empty sections.
TEST_F(ProfileTest, EmptySections) {
  voucher(1, "SALE", "S-1", "2024-03-12", "#00101", "I", 3, 10);
  // A party key of blanks leaves the party sections empty, yet label 17 still names the sale's
  // party.
  ProductProfileScreen screen("#00001", "  ");
  for (int index : {6, 8, 10, 20, 22, 24}) EXPECT_EQ(text(&screen, index), "") << index;
  EXPECT_EQ(text(&screen, 17), "Asha Stores");
  // A single issue of 3 with no receipts gives -3, so stock may go below zero.
  EXPECT_EQ(Ctl<QLabel>(&screen, "Label3")->text(), "Current Stock : -3");
}

class LensPowerTest : public CompanyTest {};

// A modify keeps the key; a power used by a lens pair cannot be deleted; only the sphere
// list asks before deleting; F2 saves like F5.
TEST_F(LensPowerTest, SaveModifyDelete) {
  // Both names are registered because the loop below runs once per master, and each raises its own
  // empty-name message.
  messages().expect(QStringLiteral("Please Enter Group Name"));
  messages().expect(QStringLiteral("Please Enter Category Name"));
  for (const LensPowerMaster* master : {&SpherePowers(), &CylinderPowers()}) {
    LensPowerScreen screen(*master);
    screen.show();
    // F2 with an empty name must refuse with that master's message.
    QTest::keyClick(Ctl(&screen, "txtacc(12)"), Qt::Key_F2);
    EXPECT_EQ(messages().last(), master->emptyNameMessage);
    Type(&screen, "txtacc(12)", "+0.25");
    Type(&screen, "txtacc(0)", "Y");
    QTest::keyClick(Ctl(&screen, "txtacc(12)"), Qt::Key_F2);
    EXPECT_EQ(messages().last(), "Data Saved Successfully");
    const QString sql = QStringLiteral("select %1 from %2").arg(master->keyColumn, master->table);
    const QString key = Scalar(sql).toString();
    EXPECT_EQ(key, "#00001");

    auto* picker = Ctl<DataCombo>(&screen, "dbcboacc(1)");
    screen.toolbarButton("Modify");
    Choose(picker, "+0.25");
    Type(&screen, "txtacc(12)", "+0.50");
    screen.toolbarButton("Save");
    EXPECT_EQ(Scalar(QStringLiteral("select %1 from %2").arg(master->nameColumn, master->table)).toString(), "+0.50");
    // Modify rewrites the name to +0.50 but leaves the key #00001 unchanged.
    EXPECT_EQ(Scalar(sql).toString(), key);

    // A proddets row naming the key in the master's usedInColumn is what blocks the delete.
    gDb->exsql(QStringLiteral("insert into proddets (prodid, %1) values ('#00001', ?)").arg(master->usedInColumn), {key});
    const int before = messages().texts().size();
    messages().answer(MsgAnswer::Yes);
    screen.toolbarButton("Delete");
    Choose(picker, "+0.50");
    EXPECT_EQ(messages().last(), "Record Cannot be Deleted, Transactions Exists....");
    // The sphere list asks first and then refuses, giving two messages; the cylinder list only
    // refuses, giving one.
    EXPECT_EQ(messages().texts().size() - before, master->confirmDelete ? 2 : 1);
    gDb->exsql("delete from proddets");
    messages().answer(MsgAnswer::Yes);
    screen.toolbarButton("Delete");
    Choose(picker, "+0.50");
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from %1").arg(master->table)).toInt(), 0);
    EXPECT_EQ(screen.mode(), "I");
  }
}

// A power stored without a sign loads as "Y".
TEST_F(LensPowerTest, NullSignShowsPositive) {
  // The row has no sign column value, which must load as "Y".
  gDb->exsql("insert into ProductGroup (GroupId, GroupName) values ('#00001', '-1.00')");
  EXPECT_EQ(LoadLensPower(SpherePowers(), "#00001")->sign, "Y");
}

}  // namespace
