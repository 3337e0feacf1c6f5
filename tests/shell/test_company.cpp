// Company information: the settings are saved exactly as entered, switches that vouchers
// depend on cannot change once vouchers exist, and the logo dialog stores or clears the logo.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "shell/frmcompany.h"
#include "testenv.h"

namespace {

QVariant column(const QString& name) {
  return gDb->scalar(QStringLiteral("select %1 from company").arg(name));
}

class CompanyInfoTest : public CompanyTest {
 protected:
  void open() {
    screen = std::make_unique<FrmComp>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  template <class W>
  W* get(const QString& name) {
    W* w = screen->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  void type(const QString& box, const QString& value) {
    auto* edit = get<QLineEdit>(box);
    edit->clear();
    QTest::keyClicks(edit, value);
  }
  void tick(const QString& box, bool on) {
    auto* check = get<QCheckBox>(box);
    if (check->isChecked() != on) check->click();
  }
  void save() { QTest::keyClick(screen.get(), Qt::Key_F5); }
  void addStockLine() {
    gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty) values (1, 1, 'P1', 5)"));
  }

  std::unique_ptr<FrmComp> screen;
};

// Guards: every setting is written to its column as entered (apostrophes, dates, switches,
// list positions) and the screen shows it again when reopened.
TEST_F(CompanyInfoTest, SaveWritesEverySettingAndReloadsIt) {
  gDb->exsql(QStringLiteral("insert into state (stateid, statename) values ('MH', 'Maharashtra'), "
                            "('KA', 'Karnataka')"));
  open();
  type(QStringLiteral("phone"), QStringLiteral("022-2345"));
  type(QStringLiteral("website"), QStringLiteral("D'Souza & Sons"));
  type(QStringLiteral("greetings"), QStringLiteral("Thank you, visit again"));
  type(QStringLiteral("alloweditdays"), QStringLiteral("15"));
  type(QStringLiteral("lstno"), QStringLiteral("27AB"));
  get<QComboBox>(QStringLiteral("state"))->setCurrentIndex(
      get<QComboBox>(QStringLiteral("state"))->findText(QStringLiteral("Maharashtra")));
  get<QDateEdit>(QStringLiteral("dtFrom"))->setDate(QDate(2024, 4, 1));
  get<QDateEdit>(QStringLiteral("dtTo"))->setDate(QDate(2025, 3, 31));
  tick(QStringLiteral("invstk"), false);
  tick(QStringLiteral("BranchYn"), true);  // no vouchers yet: may change
  tick(QStringLiteral("packyn"), true);
  get<QRadioButton>(QStringLiteral("optProdHelp(1)"))->click();
  get<QRadioButton>(QStringLiteral("optBudget(1)"))->click();
  get<QComboBox>(QStringLiteral("StkCalcBasis"))->setCurrentIndex(2);
  get<QComboBox>(QStringLiteral("weeklyholiday2"))->setCurrentText(QStringLiteral("Saturday"));
  save();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  EXPECT_EQ(column("phone").toString(), "022-2345");
  EXPECT_EQ(column("website").toString(), "D'Souza & Sons");
  EXPECT_EQ(column("Greetings").toString(), "Thank you, visit again");
  EXPECT_EQ(column("alloweditdays").toDouble(), 15);
  EXPECT_EQ(column("state").toString(), "MH");
  EXPECT_EQ(column("ffryr").toString(), "2024-04-01");
  EXPECT_EQ(column("ftoyr").toString(), "2025-03-31");
  EXPECT_EQ(column("invstk").toInt(), 0);
  EXPECT_EQ(column("BranchYn").toInt(), 1);
  EXPECT_EQ(column("packyn").toInt(), 1);
  EXPECT_EQ(column("ProdHelp").toString(), "C");
  EXPECT_EQ(column("CodeHelp").toString(), "N");
  EXPECT_EQ(column("budgettype").toInt(), 1);
  EXPECT_EQ(column("StkCalcBasis").toInt(), 2);
  EXPECT_EQ(column("weeklyholiday1").toString(), "Sunday");
  EXPECT_EQ(column("weeklyholiday2").toString(), "Saturday");
  EXPECT_EQ(column("CommOn").toString(), "0");
  EXPECT_EQ(column("tinno").toString(), "");  // never written by the screen
  EXPECT_TRUE(screen->isVisible());           // the screen stays open

  open();
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("website"))->text(), "D'Souza & Sons");
  EXPECT_EQ(get<QComboBox>(QStringLiteral("state"))->currentText(), "Maharashtra");
  EXPECT_EQ(get<QDateEdit>(QStringLiteral("dtFrom"))->date(), QDate(2024, 4, 1));
  EXPECT_TRUE(get<QRadioButton>(QStringLiteral("optProdHelp(1)"))->isChecked());
  EXPECT_TRUE(get<QCheckBox>(QStringLiteral("BranchYn"))->isChecked());
}

// Guards: switches that vouchers and stock lines depend on are refused, each with its own
// message in order, once such rows exist, and nothing at all is written.
TEST_F(CompanyInfoTest, FrozenSwitchesAreRefusedOnceVouchersExist) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo) values ('SALE', '1')"));
  addStockLine();
  open();
  type(QStringLiteral("phone"), QStringLiteral("999"));
  tick(QStringLiteral("BranchYn"), true);
  tick(QStringLiteral("packyn"), true);
  tick(QStringLiteral("MultiUnitYn"), true);
  tick(QStringLiteral("Kiranayn"), true);
  save();
  EXPECT_EQ(messages().texts(), (QStringList{" Multi Branch Status Cannot be Changed...",
                                             "Product Packing Status Cannot be Changed...",
                                             " Multi Unit Status Cannot be Changed...",
                                             " Kirana Status Cannot be Changed..."}));
  for (const Message& m : messages().shown()) EXPECT_EQ(m.icon, MsgIcon::Information);
  EXPECT_EQ(column("phone").toString(), "");
  EXPECT_EQ(column("BranchYn").toInt(), 0);

  // Putting the switches back lets the save pass.
  messages().clear();
  for (const char* box : {"BranchYn", "packyn", "MultiUnitYn", "Kiranayn"}) tick(QLatin1String(box), false);
  save();
  EXPECT_TRUE(messages().texts().isEmpty());
  EXPECT_EQ(column("phone").toString(), "999");
}

// Guards: the check compares with the options read at company open, and only the tables each
// switch depends on count (stock lines do not freeze branches, vouchers alone do not freeze
// units).
TEST_F(CompanyInfoTest, FrozenChecksCompareWithTheOpenOptions) {
  struct Case {
    const char* what;
    bool vouchers, stock;
    QStringList expected;
  } cases[] = {
      {"vouchers only", true, false, {" Multi Branch Status Cannot be Changed..."}},
      {"stock only", false, true,
       {"Product Packing Status Cannot be Changed...", " Multi Unit Status Cannot be Changed...",
        " Kirana Status Cannot be Changed..."}},
      {"neither", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gDb->exsql(QStringLiteral("delete from masvoucher"));
    gDb->exsql(QStringLiteral("delete from invstk"));
    if (c.vouchers) gDb->exsql(QStringLiteral("insert into masvoucher (Vtype) values ('SALE')"));
    if (c.stock) addStockLine();
    gBranchOn = gPackOn = gMultiUnit = gKirana = true;  // as read at company open
    EXPECT_EQ(FrozenSwitchRefusals(false, false, false, false), c.expected);
    EXPECT_TRUE(FrozenSwitchRefusals(true, true, true, true).isEmpty());
  }
}

// Guards: help order other than "C" (empty included) shows "Name" and is saved as "N"; a
// missing days-back figure shows and saves 0.
TEST_F(CompanyInfoTest, OddStoredValuesLoadAndSaveSanely) {
  gDb->exsql(QStringLiteral("update company set ProdHelp = '', CodeHelp = 'x', alloweditdays = null"));
  open();
  EXPECT_TRUE(get<QRadioButton>(QStringLiteral("optProdHelp(0)"))->isChecked());
  EXPECT_TRUE(get<QRadioButton>(QStringLiteral("optCodeHelp(0)"))->isChecked());
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("alloweditdays"))->text(), "0");
  save();
  EXPECT_EQ(column("ProdHelp").toString(), "N");
  EXPECT_EQ(column("CodeHelp").toString(), "N");
  EXPECT_EQ(column("alloweditdays").toDouble(), 0);
}

// Guards: boxes take the length limits of their columns; the pharmacy trade captions the fax
// box "D.L.No." but still stores it in faxno; the commission and branch tabs stay hidden.
TEST_F(CompanyInfoTest, LimitsCaptionsAndHiddenTabs) {
  gPharma = true;
  open();
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("phone"))->maxLength(), 30);
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("greetings"))->maxLength(), 100);
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("defaultcurr"))->maxLength(), 10);
  bool captioned = false;
  for (QLabel* label : screen->findChildren<QLabel*>()) captioned |= label->text() == "D.L.No.";
  EXPECT_TRUE(captioned);
  type(QStringLiteral("faxno"), QStringLiteral("DL-20B/123"));
  save();
  EXPECT_EQ(column("faxno").toString(), "DL-20B/123");
  auto* tabs = get<QTabWidget>(QStringLiteral("SSTab"));
  EXPECT_TRUE(tabs->isTabVisible(0) && tabs->isTabVisible(1) && tabs->isTabVisible(2));
  EXPECT_FALSE(tabs->isTabVisible(3));
  EXPECT_FALSE(tabs->isTabVisible(4));
}

// Guards: ticking Excise by hand makes a trader; a manufacturer opens its own details;
// unticking clears every excise choice; the stored category follows.
TEST_F(CompanyInfoTest, ExciseSwitchAndCategory) {
  open();
  auto* excise = get<QCheckBox>(QStringLiteral("chkExcise"));
  auto* traders = get<QRadioButton>(QStringLiteral("optCategory(0)"));
  auto* makers = get<QRadioButton>(QStringLiteral("optCategory(1)"));
  EXPECT_FALSE(traders->isEnabled());
  excise->click();
  EXPECT_TRUE(traders->isChecked());
  EXPECT_TRUE(get<QLineEdit>(QStringLiteral("range"))->isEnabled());
  EXPECT_FALSE(get<QLineEdit>(QStringLiteral("plano"))->isEnabled());
  save();
  EXPECT_EQ(column("tExcApp").toInt(), 1);
  EXPECT_EQ(column("mExcApp").toInt(), 0);
  EXPECT_EQ(column("excisecat").toInt(), 1);

  makers->click();
  EXPECT_TRUE(get<QLineEdit>(QStringLiteral("plano"))->isEnabled());
  get<QRadioButton>(QStringLiteral("optMethod(1)"))->click();
  save();
  EXPECT_EQ(column("tExcApp").toInt(), 0);
  EXPECT_EQ(column("mExcApp").toInt(), 1);
  EXPECT_EQ(column("excisecat").toInt(), 2);

  // Reopened, the stored category shows as it was (ticking Excise on load picks nothing).
  open();
  EXPECT_TRUE(get<QCheckBox>(QStringLiteral("chkExcise"))->isChecked());
  EXPECT_TRUE(get<QRadioButton>(QStringLiteral("optCategory(1)"))->isChecked());
  get<QCheckBox>(QStringLiteral("chkExcise"))->click();
  EXPECT_FALSE(get<QRadioButton>(QStringLiteral("optCategory(0)"))->isChecked());
  EXPECT_FALSE(get<QRadioButton>(QStringLiteral("optCategory(1)"))->isChecked());
  EXPECT_FALSE(get<QLineEdit>(QStringLiteral("range"))->isEnabled());
  save();
  EXPECT_EQ(column("tExcApp").toInt(), 0);
  EXPECT_EQ(column("mExcApp").toInt(), 0);
}

// Guards: Esc closes at once without saving; Exit asks first and stays on No.
TEST_F(CompanyInfoTest, EscClosesWithoutSavingAndExitAsks) {
  open();
  type(QStringLiteral("phone"), QStringLiteral("123"));
  messages().answer(MsgAnswer::No);
  screen->ToolbarButton(QStringLiteral("Exit"));
  EXPECT_EQ(messages().texts(), QStringList{"Want to exit without save ?"});
  EXPECT_TRUE(screen->isVisible());
  messages().clear();
  QTest::keyClick(get<QLineEdit>(QStringLiteral("phone")), Qt::Key_Escape);
  EXPECT_TRUE(messages().texts().isEmpty());
  EXPECT_FALSE(screen->isVisible());
  EXPECT_EQ(column("phone").toString(), "");
}

// Guards: a save that cannot commit reports the rollback and keeps what was typed.
TEST_F(CompanyInfoTest, FailedSaveKeepsTheEntries) {
  open();
  type(QStringLiteral("phone"), QStringLiteral("555"));
  sqlite3* other = nullptr;
  sqlite3_open_v2(QFile::encodeName(companyPath).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr);
  messages().expect(QStringLiteral("File in Use, Please Wait"));  // answered Cancel
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  save();
  sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("phone"))->text(), "555");
  EXPECT_EQ(column("phone").toString(), "");
}

// Guards: the logo dialog stores the chosen picture, "Clear Picture" stores none, and
// "&Cancel" leaves the stored one.
TEST_F(CompanyInfoTest, LogoDialogStoresClearsAndCancels) {
  const QString file = testenv::home() + QStringLiteral("/logo.bmp");
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(file));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();

  open();
  auto dialogOf = [this, &file] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last dialog
    QTest::mouseClick(get<QPushButton>(QStringLiteral("cmdLogo")), Qt::LeftButton);
    auto* d = screen->findChild<FrmLogo*>();
    d->chooseFile = [file](const QString&, const QString&) { return file; };
    return d;
  };
  auto press = [](FrmLogo* d, const char* name) {
    QTest::mouseClick(d->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
  };
  FrmLogo* d = dialogOf();
  press(d, "Browse");
  press(d, "Save");
  EXPECT_EQ(CompanyLogo(), bytes);

  d = dialogOf();
  EXPECT_EQ(d->picture(), bytes);
  press(d, "Cancel");
  EXPECT_EQ(CompanyLogo(), bytes);

  d = dialogOf();
  press(d, "Clear Picture");
  EXPECT_TRUE(column("Logo").isNull());
  EXPECT_TRUE(messages().texts().isEmpty());
}

}  // namespace

namespace {

// Guards: Enter moves on field by field, and leaving the last field of the general tab or
// "Kirana" goes on to the next tab's first switch instead of a field the user cannot see.
TEST_F(CompanyInfoTest, EnterMovesOnAcrossTabs) {
  open();
  QApplication::setActiveWindow(screen.get());
  auto* phone = get<QLineEdit>(QStringLiteral("phone"));
  phone->setFocus();
  QTest::keyClick(phone, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), get<QLineEdit>(QStringLiteral("faxno")));

  auto* holiday = get<QComboBox>(QStringLiteral("weeklyholiday2"));
  holiday->setFocus();
  QTest::keyClick(holiday, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(get<QTabWidget>(QStringLiteral("SSTab"))->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), get<QCheckBox>(QStringLiteral("invstk")));

  auto* kirana = get<QCheckBox>(QStringLiteral("Kiranayn"));
  kirana->setFocus();
  QTest::keyClick(kirana, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(get<QTabWidget>(QStringLiteral("SSTab"))->currentIndex(), 2);
  EXPECT_EQ(QApplication::focusWidget(), get<QCheckBox>(QStringLiteral("chkExcise")));
}

}  // namespace
