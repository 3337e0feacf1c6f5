// The main window: the menu tree and toolbar as the program defines them, their state before
// and after login and in every variant, what each entry opens with which members and mode,
// the built-in company list, the key-hint line, and ending the program at once.
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <functional>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/trade.h"
#include "platform/messages.h"
#include "shell/core/colist.h"
#include "shell/mdiform1.h"
#include "shell/menutable.h"
#include "shell/startup.h"
#include "testenv.h"
#include "ui/screenframe.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

namespace {

// A stand-in screen: a plain widget named after its form, carrying the members it was given.
QWidget* standIn(const QString& name, const QVariantMap& members) {
  auto* screen = new QWidget;
  screen->setObjectName(name);
  for (auto it = members.begin(); it != members.end(); ++it)
    screen->setProperty(it.key().toUtf8().constData(), it.value());
  return screen;
}

void registerScreen(const QString& name) {
  Screens().add(name, [name](const QVariantMap& members) { return standIn(name, members); });
}

// Registers a stand-in for every screen any entry or button can open, in any variant.
void registerEveryScreen() {
  const QString edition = gEdition;
  const bool pharma = gPharma;
  for (const char* code : {"STD", "CALDERN", "MIRVEL", "QAV"}) {
    for (bool p : {false, true}) {
      gEdition = code;
      gPharma = p;
      for (const MenuItem& item : MenuItems())
        if (auto t = MenuTarget(item.menu, item.index)) registerScreen(t->screen);
      for (const ToolItem& tool : ToolItems())
        if (auto t = ToolTarget(tool.key)) registerScreen(t->screen);
    }
  }
  gEdition = edition;
  gPharma = pharma;
}

// The menu bar as an outline: two blanks per level, "-" for a separator, "(hidden)" after an
// entry the user cannot see.
void dumpMenu(const QList<QAction*>& actions, int depth, QStringList& out) {
  for (QAction* a : actions) {
    QString line = QString(depth * 2, QLatin1Char(' ')) + (a->isSeparator() ? "-" : a->text());
    if (!a->isVisible()) line += " (hidden)";
    out << line;
    if (a->menu()) dumpMenu(a->menu()->actions(), depth + 1, out);
  }
}
QStringList menuOutline(MDIForm1& w) {
  QStringList out;
  dumpMenu(w.menuBar()->actions(), 0, out);
  return out;
}

class MainWindowTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Screens().reset();
  }
  void TearDown() override {
    window.reset();
    Screens().reset();
    CompanyTest::TearDown();
  }
  // The main window as a run started with `trade` loads it.
  MDIForm1& open(const TradeSettings& trade = CompiledTrade()) {
    window = std::make_unique<MDIForm1>(trade);
    window->show();
    return *window;
  }
  QAction* entry(const QString& name) {
    QAction* a = window->Entry(name);
    EXPECT_NE(a, nullptr) << name.toStdString();
    return a;
  }
  bool shown(const QString& name) { return entry(name) && entry(name)->isVisible(); }
  bool enabled(const QString& name) { return entry(name) && entry(name)->isEnabled(); }
  void setExcise(bool on) { gDb->exsql("update company set tExcApp = ?", {on}); }
  const ScreenRegistry::Request& lastRequest() { return Screens().requests().back(); }

  std::unique_ptr<MDIForm1> window;
};

}  // namespace

// Every caption, its access key, the order of entries and submenus must be the program's,
// with hidden entries where they belong after a login in the standard build.
TEST_F(MainWindowTest, MenuTreeIsTheProgramsMenuTree) {
  registerEveryScreen();
  open().LoginMenus();
  const QStringList expected = {
      "&Company", "  &Select Company", "  Company &Information", "  -", "  User &Manager",
      "  Change &Password",
      "&Masters", "  &Accounts", "  &Customers", "  &Supplier", "  &Product", "  &Misc. Entry",
      "    &City", "    &State", "    &Group", "    &Brand", "    &Narrations",
      "    &Document Series", "    S&ales Man", "    B&ranch", "    &Packing",
      "    Ter&ms && Conditions", "    Spherical (hidden)", "    Cylindrical (hidden)",
      "    Define &Vendors", "    Rate Group (hidden)", "    Payment Reminder &Language",
      "  &Opening Entry", "    Outstanding &Bills", "    Outstanding &Forms",
      "    &Stock (MODVAT) (hidden)", "  &Define Other Charges",
      "  Party &wise Product wise Rates",
      "&Vouchers", "  &Sales Voucher", "    Sales &Invoice", "    Service &Charges lnvoice",
      "    Sales Invoice &Excise (hidden)", "    Credit &Note", "    Credt Note &Without Inventory",
      "    Credit Note E&xcise (hidden)", "    &Delivery Note", "    Ex&port Invoice",
      "  &Purchase Voucher", "    Purchase &Invoice", "    Service &Charges Purchase",
      "    Purchase Invoice E&xcise (hidden)", "    Debit &Note",
      "    Debit Note &Without Inventory", "    Debit Note &Excise (hidden)",
      "    &Purchase Challan",
      "  Re&ceipt Entry", "    &Party Wise Receipt", "    &Invoice Wise Receipt",
      "    &Cheque Return",
      "  Pay&ment Entry ", "    &Party Wise Payment", "    &Invoice Wise Payment",
      "    &Cheque Return",
      "  Jour&nal", "  Contra Entry", "  Material &Issue", "  Material &Receive",
      "  Pro&duction Entry", "  &Job Processing", "    Job &Received For Processing",
      "    Job &Complete After Processing", "    Job &Issued For Processing",
      "    Job Received &After Processing", "  &Forms Entry (hidden)", "  &Order Entry",
      "    &Sales Order", "    &Purchase Order", "  &Quotation", "  Sales tax Forms",
      "  Adjust on Account Payment ",
      "&Reports", "  &Accounts", "    &Day Book", "    &Cash Book", "    &Bank Book",
      "    &Ledger", "    &Trial Balance", "    Tra&ding && PL", "    Balance &Sheet",
      "    &Expense Analysis",
      "  &Bank Manager", "    Bank &Reconcilation", "    PDC In &Hand", "    PDC I&ssued",
      "    Cheques to &Deposit", "    Cheques to &Issue", "    &Collection Statement",
      "    &Payment Statement",
      "  A/&R Reports", "    Customer &Ledger", "    Receivable &Statement",
      "    Receivable Su&mmary", "    &Age Analysis", "    Invoice Wise &Outstanding",
      "    Customer's &Grading", "    Forms &Due Statement",
      "  A/&P Reports", "    Supplier &Ledger", "    Payable &Statement",
      "    Payable Su&mmary", "    &Age Analysis", "    Invoice Wise &Outstanding",
      "  &Sales Analysis", "    Sales &Book", "    &Invoice Register",
      "    Sales &Tax Register", "    &Product Wise", "    Pa&rty Wise",
      "    Party && Product &Wise", "    Forms &Due Statement", "    &Credit Book",
      "    Sales Man Commission",
      "  P&urchase Analysis", "    Purchase &Book", "    Purchase &Register",
      "    &Product Wise", "    &Vendor Wise", "    &ST-2 Register", "      &Detailed",
      "      &Summary", "    &Debit Book",
      "  S&tock Reports", "    Stock &Ledger", "    Stock &Summary", "    Stock &Day Book",
      "    &Value Analysis", "    &Under Stock", "    &Over Stock", "    &Negative Stock",
      "  &VAT Reports", "    VAT &Book ", "    &Form DVAT 30", "    Form &DVAT 31",
      "    VAT &Summary", "    C&ST Book",
      "  &Master Reports", "  &Job Work", "    Jobs &Received for Processing",
      "    Jobs &Issued for Processing",
      "  E&xcise Report", "    Form &RG 23 D", "    &Form 2 ",
      "  &Graphs", "    &Sales", "    &Purchase", "    &Income", "    &Expense",
      "  Pending &Challan Book", "  &Optical Reports (hidden)", "    &Order Book",
      "    &Pending Order", "    &Stock Report", "  Or&der Book",
      "  P&harma Reports (hidden)", "    Batch Wise Stock", "    Free Scheme Statement",
      "    Price List", "    Near Expiry Report", "    Company Wise Stock",
      "    Batch Wise Price", "    Stock Verification",
      "  Serial Wise &Enquiry / Report (hidden)",
      "&Utility", "  &BackUp", "  &Mailing List",
      "Exit",
  };
  EXPECT_EQ(menuOutline(*window), expected);

  QStringList buttons;
  for (QAction* a : window->Toolbar1()->actions())
    if (!a->isSeparator()) buttons << ToolKey(a) + "=" + a->text();
  EXPECT_EQ(buttons, QStringList({"ACC=Account", "CUST=Customer", "SUP=Supplier",
                                  "PROD=Product", "PURCH=Purchase", "SALE=Sales",
                                  "RECEP=Receipt", "PAY=Payment", "JOUR=Journal", "ISS=Issue",
                                  "RECEV=Receive", "EXIT=Exit"}));
}

// Guards two entries of one menu sharing an access key: the letter then only moves between
// them and opens neither. Within the menu bar and each menu every access key is unique, except
// the two pairs the program's captions give ("&Day Book" and "Tra&ding && PL" under Accounts,
// "VAT &Summary" and "C&ST Book" under VAT Reports), which the letter steps through.
TEST_F(MainWindowTest, AccessKeysAreUniqueWithinEachMenu) {
  registerEveryScreen();
  open().LoginMenus();
  const QStringList kept = {"&Accounts: D = &Day Book / Tra&ding && PL", "&VAT Reports: S = VAT &Summary / C&ST Book"};
  QStringList shared;
  std::function<void(const QString&, const QList<QAction*>&)> walk = [&](const QString& title,
                                                                           const QList<QAction*>& actions) {
    QMap<QChar, QStringList> byKey;
    for (QAction* a : actions) {
      if (const QKeySequence key = QKeySequence::mnemonic(a->text()); !key.isEmpty())
        byKey[QChar(static_cast<int>(key[0].key()))] << a->text();
      if (a->menu()) walk(a->text(), a->menu()->actions());
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
      if (it.value().size() > 1) shared << title + ": " + it.key() + " = " + it.value().join(" / ");
  };
  walk(QStringLiteral("menu bar"), window->menuBar()->actions());
  EXPECT_EQ(shared, kept);
}

// Before login only company selection, the utilities and Exit may be used; after it the
// rest opens and a second company cannot be selected.
TEST_F(MainWindowTest, MenusBeforeAndAfterLogin) {
  registerEveryScreen();
  open();
  EXPECT_EQ(window->windowTitle(), MDIForm1::StartCaption());
  EXPECT_TRUE(MDIForm1::StartCaption().startsWith("Orvessa - "));
  for (const char* off : {"mnuMain(1)", "mnuMain(2)", "mnuMain(3)", "mnuComp(1)", "mnuComp(3)",
                          "mnuComp(4)"})
    EXPECT_FALSE(enabled(off)) << off;
  for (const char* on : {"mnuMain(0)", "mnuComp(0)", "mnuMain(4)", "mnuutl(1)", "mnuMain(5)"})
    EXPECT_TRUE(enabled(on)) << on;
  EXPECT_FALSE(window->Toolbar1()->isEnabled());
  EXPECT_FALSE(shown("mnurep(22)"));
  EXPECT_FALSE(shown("mnurep(21)"));

  window->LoginMenus();
  for (const char* on : {"mnuMain(1)", "mnuMain(2)", "mnuMain(3)", "mnuComp(1)", "mnuComp(3)",
                         "mnuComp(4)", "mnusale(1)", "mnuAcc(1)"})
    EXPECT_TRUE(enabled(on)) << on;
  EXPECT_FALSE(enabled("mnuComp(0)"));
  EXPECT_TRUE(window->Toolbar1()->isEnabled());
  EXPECT_TRUE(shown("mnurep(21)"));

  window->SetCompanyCaption("Orvessa Sample Traders");
  EXPECT_EQ(window->windowTitle(), "Orvessa" + QString(65, ' ') + "Orvessa Sample Traders");
}

// Each trade and edition must show and hide exactly its own entries after login.
TEST_F(MainWindowTest, VariantsShowTheirOwnEntries) {
  struct Case {
    const char* name;
    const char* edition;
    bool pharma, optical, excise;
    std::vector<std::pair<const char*, bool>> visible;
  };
  const std::vector<Case> cases = {
      {"standard", "STD", false, false, false,
       {{"mnumas(8)", true}, {"mnuvou(8)", true}, {"mnurep(22)", false}, {"mnurep(21)", true},
        {"mnumisc(14)", false}, {"mnurep(23)", false}, {"mnusale(3)", false},
        {"Mnuop(2)", false}, {"mnurep(20)", false}, {"mnuvou(11)", false}}},
      {"standard with excise", "STD", false, false, true,
       {{"mnusale(3)", true}, {"mnusale(6)", true}, {"mnupur(3)", true}, {"mnupur(6)", true},
        {"Mnuop(2)", true}}},
      {"pharmacy", "STD", true, false, false,
       {{"mnumas(8)", false}, {"mnusale(3)", false}, {"mnusale(6)", false},
        {"mnusale(7)", false}, {"mnusale(8)", false}, {"mnupur(3)", false},
        {"mnupur(6)", false}, {"mnupur(7)", false}, {"mnuvou(7)", true}, {"mnuvou(8)", false},
        {"mnuvou(9)", false}, {"mnuvou(10)", false}, {"mnuvou(11)", false},
        {"mnuvou(12)", false}, {"mnurep(22)", true}, {"mnurep(21)", true}}},
      {"pharmacy with excise", "STD", true, false, true,
       {{"mnusale(3)", true}, {"mnusale(6)", true}, {"mnupur(3)", true}, {"mnupur(6)", true},
        {"Mnuop(2)", true}, {"mnusale(7)", false}}},
      {"MARROT", "MARROT", false, false, false, {{"mnumisc(14)", true}}},
      {"HOLBRIN", "HOLBRIN", false, false, false, {{"mnurep(23)", true}}},
      {"optical", "STD", false, true, false,
       {{"mnumisc(11)", true}, {"mnumisc(12)", true}, {"mnuvou(11)", true},
        {"mnurep(20)", true}, {"mnurep(21)", false}, {"Mnuoptical(2)", true}}},
  };
  registerEveryScreen();
  for (const Case& c : cases) {
    setExcise(c.excise);
    open({c.edition, c.pharma, c.optical}).LoginMenus();
    for (const auto& [name, visible] : c.visible)
      EXPECT_EQ(shown(name), visible) << c.name << ": " << name;
  }
}

// The serial-wise enquiry of HOLBRIN is there from the start, before any login.
TEST_F(MainWindowTest, HolbrinShowsSerialEnquiryOnLoad) {
  open({"HOLBRIN"});
  EXPECT_TRUE(shown("mnurep(23)"));
}

// The main window must set the edition and trades of the run as it loads, whatever they were
// before, so that Traits() and the menus follow the start options.
TEST_F(MainWindowTest, LoadSetsTheTradeOfTheRun) {
  gEdition = "MIRVEL";
  gPharma = gOptical = true;
  open({"holbrin", false, false});
  EXPECT_EQ(gEdition, "HOLBRIN");
  EXPECT_FALSE(gPharma);
  EXPECT_FALSE(gOptical);
  EXPECT_TRUE(Traits().holbrin);
  EXPECT_FALSE(Traits().mirvel);
  EXPECT_TRUE(shown("mnurep(23)"));
}

// Each entry must open its screen with its members, a new copy where it says so, and gMode
// "I" from Masters, Vouchers and the toolbar even when a screen left another mode.
TEST_F(MainWindowTest, EntriesOpenTheirScreensWithMembersAndMode) {
  struct Case {
    const char* entry;  // a menu entry, or "tool:KEY"
    const char* edition;
    bool pharma;
    const char* screen;
    QVariantMap members;
    bool newInstance;
    const char* mode;  // gMode after the click ("M" was set before it)
  };
  const std::vector<Case> cases = {
      {"mnuRE(1)", "STD", false, "frmrect", {{"GblVType", "RECEIPT"}}, false, "I"},
      {"MnuPE(2)", "STD", false, "frmReceivedNew", {{"Vtyp", "PAYMENTSM"}}, false, "I"},
      {"mnumas(2)", "STD", false, "frmcustomer", {{"AccType", "BA025"}}, false, "I"},
      {"mnumas(3)", "STD", true, "frmcustomerPHARMA", {{"AccType", "BL023"}}, false, "I"},
      {"mnumas(4)", "STD", true, "frmProductPHARMA", {}, false, "I"},
      {"mnumisc(3)", "STD", false, "frmMisc", {{"FormType", "MAKE"}}, true, "I"},
      {"mnumisc(15)", "STD", false, "frmUDFText", {{"TypeOfText", "PREM"}}, false, "I"},
      {"mnuvou(6)", "STD", false, "frmJournal", {{"TYP", "CONTRA"}}, false, "I"},
      {"mnuvou(7)", "STD", true, "frmIRpharma", {{"GblVType", "ISSUE"}}, false, "I"},
      {"mnusale(1)", "STD", false, "frmSale", {}, false, "I"},
      {"mnusale(1)", "CALDERN", true, "frmSaleCaldern", {}, false, "I"},
      {"mnusale(1)", "MIRVEL", true, "frmSalePHARMA", {}, false, "I"},
      {"mnusale(1)", "MIRVEL", false, "frmSaleMirvel", {}, false, "I"},
      {"mnusale(3)", "QAV", false, "frmSaleExQav", {}, false, "I"},
      {"mnusale(4)", "STD", false, "frmCrNote", {{"GblVType", "CREDIT"}}, false, "I"},
      {"mnusale(5)", "STD", false, "frmSaleWI", {{"GblVType", "CREDITWI"}}, true, "I"},
      {"mnupur(4)", "STD", true, "frmDrPHARMA", {}, false, "I"},
      {"mnupur(7)", "STD", false, "frmChallanEntry", {{"GblVType", "PURCHAL"}}, false, "I"},
      {"mnujobentry(1)", "STD", false, "frmJOB", {{"Jtype", "R"}, {"GblVType", "RISSUE"}}, false,
       "I"},
      {"mnuord(2)", "STD", false, "frmOrder", {{"TYP", "PORDER"}}, false, "I"},
      {"mnuAr(5)", "STD", false, "frmSaleReceipt", {{"Vtyp", "AR"}, {"FormName", "BILLWISE"}},
       false, "M"},
      {"mnuSalAnaLy(7)", "STD", false, "frmFormDue", {{"Vtype", true}}, false, "M"},
      {"mnupurAna(2)", "STD", false, "frmInvSaleReg", {{"GblVType", "PURC"}}, true, "M"},
      {"vatrep(1)", "STD", false, "frmVatBook", {{"Tp", "VAT"}}, false, "M"},
      {"vatrep(1)", "STD", true, "frmVatBookPHARMA", {}, false, "M"},
      {"mnuGraph(3)", "STD", false, "frmGraphs", {{"Vtyp", "INCOME"}}, false, "M"},
      {"mnurepph(6)", "STD", true, "frmCompStk", {{"Vtype", "Batch"}}, false, "M"},
      {"mnuComp(3)", "STD", false, "frmUser", {}, false, "M"},
      {"mnuutl(1)", "STD", false, "frmCreateCo", {{"TYP", "BACKUP"}}, false, "M"},
      {"tool:CUST", "STD", true, "frmcustomer", {{"AccType", "BA025"}}, false, "I"},
      {"tool:SUP", "STD", false, "frmcustomer", {{"AccType", "BL023"}}, false, "I"},
      {"tool:PROD", "STD", true, "frmProductnew", {}, false, "I"},
      {"tool:SALE", "CALDERN", false, "frmSale", {}, false, "I"},
      {"tool:SALE", "CALDERN", true, "frmSalePHARMA", {}, false, "I"},
      {"tool:SALE", "MIRVEL", false, "frmSaleMirvel", {}, false, "I"},
      {"tool:PURCH", "STD", true, "frmPurchasePHARMA", {}, false, "I"},
      {"tool:RECEV", "STD", true, "frmisrec", {{"GblVType", "RECEIVE"}}, false, "I"},
      {"tool:JOUR", "STD", false, "frmJournal", {{"TYP", "JOUR"}}, false, "I"},
  };
  registerEveryScreen();
  setExcise(true);  // so the excise entries are there to click
  for (const Case& c : cases) {
    open({c.edition, c.pharma}).LoginMenus();
    Screens().clearRequests();
    gMode = "M";
    const QString e = c.entry;
    QAction* action = e.startsWith("tool:") ? window->ToolButton(e.mid(5)) : entry(e);
    ASSERT_NE(action, nullptr) << c.entry;
    ASSERT_TRUE(action->isEnabled()) << c.entry;
    action->trigger();
    ASSERT_EQ(Screens().requests().size(), 1u) << c.entry;
    const auto& r = lastRequest();
    EXPECT_EQ(r.name, c.screen) << c.entry << " " << c.edition;
    EXPECT_EQ(r.members, c.members) << c.entry;
    EXPECT_EQ(r.newInstance, c.newInstance) << c.entry;
    EXPECT_EQ(r.mode, c.mode) << c.entry;
  }
}

// Every entry must be wired to its own handler: a click opens exactly the screen its menu
// and index stand for, and nothing for an entry without an action.
TEST_F(MainWindowTest, EveryEntryIsWiredToItsOwnScreen) {
  registerEveryScreen();
  setExcise(true);
  open().LoginMenus();
  int opened = 0;
  for (const MenuItem& item : MenuItems()) {
    if (!item.submenu.isEmpty() || item.caption == "-" || item.menu == "mnuMain") continue;
    QAction* action = entry(EntryName(item.menu, item.index));
    ASSERT_NE(action, nullptr);
    Screens().clearRequests();
    action->setVisible(true);  // hidden entries are wired too
    action->setEnabled(true);
    action->trigger();
    const auto target = MenuTarget(item.menu, item.index);
    if (!target) {
      EXPECT_TRUE(Screens().requests().empty()) << item.caption.toStdString();
      continue;
    }
    ASSERT_EQ(Screens().requests().size(), 1u) << item.caption.toStdString();
    EXPECT_EQ(lastRequest().name, target->screen) << item.caption.toStdString();
    EXPECT_EQ(lastRequest().members, target->members) << item.caption.toStdString();
    ++opened;
  }
  EXPECT_GT(opened, 100);  // the walk covered the menu tree
}

// Opening a Masters or Vouchers submenu passes through its entry's handler: gMode becomes
// "I"; the Reports menus leave it alone.
TEST_F(MainWindowTest, OpeningMasterAndVoucherSubmenusSetsInsertMode) {
  registerEveryScreen();
  open().LoginMenus();
  gMode = "M";
  emit window->Menu("mnusale")->aboutToShow();
  EXPECT_EQ(gMode, "I");
  gMode = "M";
  emit window->Menu("mnuAcc")->aboutToShow();
  EXPECT_EQ(gMode, "M");
}

// Misc. Entry > City twice gives two city lists; a single-instance screen opened again is
// brought forward with the member just set.
TEST_F(MainWindowTest, NewInstancesAndReopenedSingleInstances) {
  registerEveryScreen();
  open().LoginMenus();
  entry("mnumisc(1)")->trigger();
  entry("mnumisc(1)")->trigger();
  int cities = 0;
  for (QMdiSubWindow* sub : window->Workspace()->subWindowList())
    if (FramedScreen(sub)->property("FormType") == "CITY") ++cities;
  EXPECT_EQ(cities, 2);

  entry("mnuRE(1)")->trigger();
  QWidget* receipt = Screens().instance("frmrect");
  ASSERT_NE(receipt, nullptr);
  entry("MnuPE(1)")->trigger();
  EXPECT_EQ(Screens().instance("frmrect"), receipt);
  EXPECT_EQ(receipt->property("GblVType").toString(), "PAYMENTS");
  EXPECT_EQ(FramedScreen(window->Workspace()->activeSubWindow()), receipt);
}

// An entry whose screen is not built must be visible but disabled, and come alive when the
// screen registers; Forms Entry in the optical trade does nothing.
TEST_F(MainWindowTest, UnbuiltScreensStayDisabledUntilRegistered) {
  open({"STD", false, true}).LoginMenus();
  EXPECT_TRUE(shown("mnusale(1)"));
  EXPECT_FALSE(enabled("mnusale(1)"));
  EXPECT_FALSE(window->ToolButton("SALE")->isEnabled());
  EXPECT_TRUE(window->ToolButton("EXIT")->isEnabled());
  entry("mnusale(1)")->trigger();
  EXPECT_TRUE(Screens().requests().empty());

  registerScreen("frmSale");
  emit window->Menu("mnusale")->aboutToShow();
  EXPECT_TRUE(enabled("mnusale(1)"));
  window->RefreshEntries();
  EXPECT_TRUE(window->ToolButton("SALE")->isEnabled());

  EXPECT_TRUE(shown("mnuvou(11)"));
  EXPECT_TRUE(enabled("mnuvou(11)"));
  entry("mnuvou(11)")->trigger();
  EXPECT_TRUE(Screens().requests().empty());
  EXPECT_TRUE(window->Workspace()->subWindowList().isEmpty());
}

// Exit, the toolbar's Exit and closing the window end the program at once, even with an
// unsaved screen open, and ask nothing.
TEST_F(MainWindowTest, ExitAndClosingEndTheProgramAtOnce) {
  registerEveryScreen();
  open().LoginMenus();
  entry("mnusale(1)")->trigger();
  entry("mnuMain(5)")->trigger();
  window->ToolButton("EXIT")->trigger();
  window->close();
  EXPECT_EQ(testenv::endRequests(), std::vector<int>({0, 0, 0}));
  EXPECT_TRUE(messages().shown().empty());
}

// The key-hint line shows the active screen's keys and a blank once it closes; a screen that
// goes after another came forward (the voucher list, once the voucher it handed over is open)
// leaves that screen's keys in view, where it used to blank them. The backdrop switch hides
// and shows the line.
TEST_F(MainWindowTest, KeyHintLineFollowsTheScreens) {
  for (const char* name : {"frmKeys", "frmList"})
    Screens().add(name, [name](const QVariantMap&) {
      auto* screen = new QWidget;
      SetKeyHints(screen, QStringLiteral("Keys of ") + QLatin1String(name));
      return screen;
    });
  open().LoginMenus();
  auto* label = window->findChild<QLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  QWidget* list = Screens().show("frmList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(label->text(), "Keys of frmList");
  QWidget* screen = Screens().show("frmKeys");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(label->text(), "Keys of frmKeys");
  CloseScreen(list);
  QTRY_VERIFY(Screens().instance("frmList") == nullptr);
  QTRY_COMPARE(window->Workspace()->subWindowList().size(), 1);
  EXPECT_EQ(label->text(), "Keys of frmKeys");

  CloseScreen(screen);
  QTRY_VERIFY(window->Workspace()->subWindowList().isEmpty());
  QTRY_COMPARE(label->text(), QStringLiteral(" "));

  ShowBack(false);
  EXPECT_FALSE(window->findChild<QWidget*>("Picture2")->isVisible());
  EXPECT_FALSE(label->isVisible());
  ShowBack(true);
  EXPECT_TRUE(label->isVisible());
}

// Company selection starts the run when it is built, and shows as a modal dialog above the
// main window rather than inside it.
TEST_F(MainWindowTest, StartUpOffersCompanySelectionAsAModalDialog) {
  Screens().add("frmopen", [](const QVariantMap&) {
    auto* dialog = new QDialog;
    dialog->setObjectName("frmopen");
    return dialog;
  });
  window = Main();
  auto* selection = qobject_cast<QDialog*>(Screens().instance("frmopen"));
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->isVisible());
  EXPECT_EQ(selection->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(selection->parentWidget(), window.get());
  EXPECT_TRUE(window->Workspace()->subWindowList().isEmpty());
  EXPECT_TRUE(enabled("mnuComp(0)"));
  EXPECT_EQ(MainForm(), window.get());
}

// The built-in list: eleven entries, the sample company first, and the display rules of
// company selection (only named entries; KORVANE's later years carry the year).
TEST_F(MainWindowTest, BuiltInCompanyList) {
  InitCoList();
  ASSERT_EQ(gCoName.size(), kCoListSize);
  EXPECT_EQ(gCoDbFile.size(), kCoListSize);
  EXPECT_EQ(gCoDbFile[0], "Ledger1.db");
  EXPECT_FALSE(gCoName[0].isEmpty());
  EXPECT_TRUE(gCoAddr2[0].isEmpty());
  const auto lines = CoListLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].index, 0);
  EXPECT_EQ(lines[0].text, gCoName[0]);

  gEdition = "KORVANE";
  gCoName[1] = "Second Co";
  gCoName[2] = "Third Co";
  EXPECT_EQ(CoListText(1), "Second Co");
  EXPECT_EQ(CoListText(2), "Third Co-2005-2006");
  EXPECT_EQ(CoListText(3), "");
  EXPECT_EQ(CoListLines().size(), 3u);
}

// The workstation name comes from the computer's name.
TEST_F(MainWindowTest, GetMachineTakesTheComputerName) {
  gMachine.clear();
  EXPECT_TRUE(GetMachine());
  EXPECT_EQ(gMachine, "TESTPC");
}
