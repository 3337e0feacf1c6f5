// The screen toolkit: Enter as Tab with the Save shortcut, the field checks' exact texts,
// data-bound combos that keep their entry, emptying a screen, the standard toolbar, date
// pickers that take typed dates, groups of options entered at the option chosen, boxes, labels
// and lists that keep the room of what they hold.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"
#include "platform/environment.h"
#include "showntext.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screenframe.h"
#include "ui/screentools.h"

namespace {

// A small master screen: three boxes, a Save and an Exit button, in that tab order.
struct Screen {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QLineEdit* first = add<QLineEdit>("Text(0)");
  QLineEdit* second = add<QLineEdit>("Text(1)");
  QLineEdit* third = add<QLineEdit>("Text(2)");
  QPushButton* save = add<QPushButton>("Save");
  QPushButton* exit = add<QPushButton>("Exit");

  template <class W>
  W* add(const char* name) {
    if (!window->layout()) new QVBoxLayout(window.get());
    auto* w = new W(window.get());
    w->setObjectName(QString::fromLatin1(name));
    window->layout()->addWidget(w);
    return w;
  }
  void show() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
};

class ScreenToolsTest : public ::testing::Test {
 protected:
  void SetUp() override { testenv::reset(); }
  ScriptedMessages& messages() { return testenv::messages(); }
};

class ScreenToolsCompanyTest : public CompanyTest {};

}  // namespace

// Enter must walk the fields in tab order, raise gAtSave on Save and let the screen save.
TEST_F(ScreenToolsTest, EnterMovesInTabOrderAndReachingSaveSavesAtOnce) {
  Screen s;
  int saves = 0;
  InstallEnterAsTab(s.window.get(), [&] { ++saves; });
  s.show();
  s.first->setFocus();
  QTest::keyClicks(s.first, "abc");
  QTest::keyClick(s.first, Qt::Key_Return);
  EXPECT_TRUE(s.second->hasFocus());
  EXPECT_EQ(s.first->text(), "abc");
  EXPECT_FALSE(gAtSave);
  QTest::keyClick(s.second, Qt::Key_Enter);
  EXPECT_TRUE(s.third->hasFocus());
  EXPECT_EQ(saves, 0);
  QTest::keyClick(s.third, Qt::Key_Return);
  EXPECT_TRUE(s.save->hasFocus());
  EXPECT_TRUE(gAtSave);
  EXPECT_EQ(saves, 1);
  // Any other key lowers the flag again.
  QTest::keyClick(s.save, Qt::Key_A);
  EXPECT_FALSE(gAtSave);
}

// A disabled or hidden field must be passed over, not stop the walk.
TEST_F(ScreenToolsTest, EnterPassesOverFieldsThatCannotTakeFocus) {
  Screen s;
  InstallEnterAsTab(s.window.get());
  s.second->setEnabled(false);
  s.show();
  s.first->setFocus();
  QTest::keyClick(s.first, Qt::Key_Return);
  EXPECT_TRUE(s.third->hasFocus());
}

// Enter on a button presses it, on a tick box moves on without ticking it; a multi-line box
// keeps Enter for its new line.
TEST_F(ScreenToolsTest, EnterPressesButtonsAndLeavesMultiLineTextAlone) {
  Screen s;
  auto* notes = s.add<QPlainTextEdit>("txtNotes");
  auto* tick = s.add<QCheckBox>("chkPrint");
  auto* after = s.add<QLineEdit>("Text(3)");
  int pressed = 0;
  QObject::connect(s.exit, &QPushButton::clicked, [&] { ++pressed; });
  InstallEnterAsTab(s.window.get());
  s.show();
  s.exit->setFocus();
  QTest::keyClick(s.exit, Qt::Key_Return);
  EXPECT_EQ(pressed, 1);
  tick->setFocus();
  QTest::keyClick(tick, Qt::Key_Return);
  EXPECT_FALSE(tick->isChecked());
  EXPECT_TRUE(after->hasFocus());
  notes->setFocus();
  QTest::keyClicks(notes, "a");
  QTest::keyClick(notes, Qt::Key_Return);
  QTest::keyClicks(notes, "b");
  EXPECT_TRUE(notes->hasFocus());
  EXPECT_EQ(notes->toPlainText(), "a\nb");
}

// Enter on a check box must move on, not flip the tick the user has already set.
TEST_F(ScreenToolsTest, EnterMovesOnFromACheckBoxWithoutTickingIt) {
  Screen s;
  auto* kirana = s.add<QCheckBox>("chkKirana");
  auto* after = s.add<QLineEdit>("Text(3)");
  InstallEnterAsTab(s.window.get());
  s.show();
  kirana->setFocus();
  QTest::keyClick(kirana, Qt::Key_Return);
  EXPECT_FALSE(kirana->isChecked());
  EXPECT_TRUE(after->hasFocus());
}

// A Save reached earlier and left with the mouse must not make a later Enter save.
TEST_F(ScreenToolsTest, EnterElsewhereAfterLeavingSaveDoesNotSave) {
  Screen s;
  int saves = 0;
  InstallEnterAsTab(s.window.get(), [&] { ++saves; });
  s.show();
  s.third->setFocus();
  QTest::keyClick(s.third, Qt::Key_Return);
  ASSERT_EQ(saves, 1);
  s.first->setFocus();
  QTest::keyClick(s.first, Qt::Key_Return);
  EXPECT_FALSE(gAtSave);
  EXPECT_EQ(saves, 1);
}

// Guards a master whose Save is on its toolbar alone going round its fields for ever: Enter
// in the last field that can take the focus (a hidden one after it does not count) saves
// there, and only there; a button in last place is still pressed, not saved from.
TEST_F(ScreenToolsTest, SaveAtLastFieldSavesWhereEnterWouldComeRound) {
  Screen s;
  auto* hidden = s.add<QLineEdit>("txtPack");
  s.save->hide();
  s.exit->hide();
  hidden->hide();
  int saves = 0;
  InstallEnterAsTab(s.window.get());
  SaveAtLastField(s.window.get(), [&] { ++saves; });
  InstallEnterAsTab(s.window.get());  // installed again: still one watcher, still saving
  s.show();
  s.first->setFocus();
  QTest::keyClick(s.first, Qt::Key_Return);
  QTest::keyClick(s.second, Qt::Key_Return);
  EXPECT_TRUE(s.third->hasFocus());
  EXPECT_EQ(saves, 0);
  QTest::keyClick(s.third, Qt::Key_Return);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(s.third->hasFocus());
  // A single field is its own last field.
  s.first->hide();
  s.second->hide();
  QTest::keyClick(s.third, Qt::Key_Return);
  EXPECT_EQ(saves, 2);
  int pressed = 0;
  QObject::connect(s.exit, &QPushButton::clicked, [&] { ++pressed; });
  s.exit->show();
  s.exit->setFocus();
  QTest::keyClick(s.exit, Qt::Key_Return);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(saves, 2);
}

// EnterKey swallows Enter (returns 0) and hands every other key back.
TEST_F(ScreenToolsTest, EnterKeyReturnsTheKeyToKeep) {
  Screen s;
  s.show();
  s.first->setFocus();
  EXPECT_EQ(EnterKey(s.first, 13, s.window.get()), 0);
  EXPECT_TRUE(s.second->hasFocus());
  gAtSave = true;
  EXPECT_EQ(EnterKey(s.second, 'x', s.window.get()), 'x');
  EXPECT_FALSE(gAtSave);
}

// The field checks must show exactly their fixed texts, and only for the kinds they check.
TEST_F(ScreenToolsTest, FieldChecksShowTheirFixedTexts) {
  messages().expect(QStringLiteral("Party Name Not Entered "));
  EXPECT_TRUE(ChkEmpty("Party Name", "   "));
  EXPECT_EQ(messages().last(), "Party Name Not Entered ");
  EXPECT_EQ(messages().shown().back().icon, MsgIcon::Exclamation);
  EXPECT_FALSE(ChkEmpty("Party Name", " x "));

  struct Case {
    const char* kind;
    double value;
    bool fails;
    const char* text;
  };
  const Case cases[] = {
      {"qty", 0, true, " Enter Valid Quantity"},
      {"Rate", 0, true, " Enter Valid Rate"},
      {"PR", 0, true, " Enter Valid Sale Rate"},
      {"product", 0, true, "Select product first "},
      {"Debit/Credit", 0, true, "Select Debit/Credit first "},
      {"TAX", 0, true, "Select TAX first "},
      {"pack", 0, false, nullptr},
      {"QTY", 2.5, false, nullptr},
  };
  for (const Case& c : cases) {
    messages().clear();
    EXPECT_EQ(ChkZero(c.kind, c.value), c.fails) << c.kind;
    if (c.text) {
      ASSERT_EQ(messages().shown().size(), 1u) << c.kind;
      EXPECT_EQ(messages().last(), c.text);
      EXPECT_EQ(messages().shown().back().icon, MsgIcon::None);
    } else {
      EXPECT_TRUE(messages().shown().empty()) << c.kind;
    }
  }
}

// Only apostrophes go; everything else of a name stays.
TEST_F(ScreenToolsTest, NoQuoteRemovesApostrophesOnly) {
  EXPECT_EQ(NoQuote("D'Souza's Stores"), "DSouzas Stores");
  EXPECT_EQ(NoQuote("Plain"), "Plain");
}

// Guards boxes squeezed to a few characters beside a long label (a party's address taking the
// width): a figure box keeps the room of the largest figure the books keep and a bill number
// box the room of the numbers its column holds, however narrow the screen is made; a name
// shown whole takes the room it needs, and gives it back when a shorter one replaces it.
TEST_F(ScreenToolsCompanyTest, BoxesKeepTheRoomOfWhatTheyHold) {
  QWidget screen;
  auto* row = new QHBoxLayout(&screen);
  auto* bill = new QLineEdit(&screen);
  auto* amount = new QLineEdit(&screen);
  auto* name = new QLineEdit(&screen);
  auto* address = new QLabel(QStringLiteral("Plot 14-B, Mahaveer Warehousing Market, Wadgaon West, Maharashtra "
                                            "Warehousing Main Road, Wagholi, Bengaluru Rural, KAR. 560001"),
                             &screen);
  for (QWidget* w : std::initializer_list<QWidget*>{bill, amount, name, address}) row->addWidget(w);
  RoomForColumn(bill, QStringLiteral("masvoucher"), QStringLiteral("BillNo"));
  RoomForFigures({amount});
  const QString party = QStringLiteral("Shree Venkateshwara Agro Industries Private Ltd.");
  ShowWhole(name, party);
  screen.resize(10, 40);  // the layout gives no box less than it keeps
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

  const QString number = QString(ColumnWidth(QStringLiteral("masvoucher"), QStringLiteral("BillNo")), u'0');
  EXPECT_EQ(number.size(), 20);
  EXPECT_TRUE(testenv::ShowsWhole(bill, number));
  EXPECT_TRUE(testenv::ShowsWhole(amount, Fmt2(-(kFigureLimit - 0.01))));
  EXPECT_TRUE(testenv::ShowsWhole(name, party));
  EXPECT_EQ(name->text(), party);

  const int longNameRoom = name->minimumWidth();
  ShowWhole(name, QStringLiteral("Ravi"));
  EXPECT_LT(name->minimumWidth(), longNameRoom);
  EXPECT_EQ(name->text(), "Ravi");
  ShowWhole(name, party);
  EXPECT_EQ(name->minimumWidth(), longNameRoom);
}

// Guards a party's or a product's name cut to the width its label was given while the
// workspace had room beside the screen: a name in any script written into the label shows
// whole, its screen growing to it; a name longer than the workspace takes leaves the screen
// inside the workspace, its figures whole, and shows what fits; a shorter name gives the room
// back.
TEST_F(ScreenToolsTest, LabelsShowNamesWholeAsFarAsTheWorkspaceHasRoom) {
  QMdiArea workspace;
  workspace.resize(900, 400);
  workspace.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&workspace));
  auto* screen = new QWidget;  // its frame owns it
  auto* row = new QHBoxLayout(screen);
  auto* name = new QLabel(screen);
  name->setMinimumWidth(120);
  auto* amount = new QLineEdit(screen);
  RoomForFigures({amount});
  row->addWidget(name, 1);
  row->addWidget(amount);
  QMdiSubWindow* frame = FrameScreen(&workspace, screen);
  const QWidget* body = screen->parentWidget();
  const auto inside = [&] {
    return workspace.viewport()->rect().contains(frame->geometry()) && screen->width() <= body->width();
  };
  const auto whole = [name] { return name->width() >= name->minimumSizeHint().width(); };

  const QStringList names = {QStringLiteral("Shree Venkateshwara Agro Industries Private Limited"),
                             QString::fromUtf8("श्री वेंकटेश्वर एग्रो इंडस्ट्रीज प्राइवेट लिमिटेड"),
                             QString::fromUtf8("Socie\u0301te\u0301 Ge\u0301ne\u0301rale des Mate\u0301riaux Re\u0301unis")};
  for (const QString& text : names) {
    SCOPED_TRACE(text.toStdString());
    ShowWhole(name, text);
    EXPECT_EQ(name->text(), text);
    EXPECT_GT(name->minimumSizeHint().width(), 120);
    EXPECT_TRUE(QTest::qWaitFor([&] { return whole() && inside(); }));
  }

  ShowWhole(name, QString(300, u'W'));
  EXPECT_TRUE(QTest::qWaitFor([&] { return name->width() > 120 && inside(); }));
  EXPECT_FALSE(whole());
  EXPECT_TRUE(testenv::ShowsWhole(amount, Fmt2(-(kFigureLimit - 0.01))));

  ShowWhole(name, QStringLiteral("Ravi"));
  EXPECT_EQ(name->minimumWidth(), 120);
  EXPECT_TRUE(QTest::qWaitFor(whole));
}

// Guards a list of names squeezed to the width it was given: a name longer than it was cut,
// even when its entries were read after the screen showed. The list keeps its least width and
// takes its longest entry's, however narrow the screen is made, and gives that room back when
// its entries are read again without it.
TEST_F(ScreenToolsTest, ListsAreAsWideAsTheirLongestEntry) {
  QWidget screen;
  auto* row = new QHBoxLayout(&screen);
  auto* list = new DataCombo(&screen);
  ShowEntriesWhole(list, 200);
  row->addWidget(list, 1);
  row->addWidget(new QLineEdit(&screen));
  screen.resize(10, 40);  // the layout gives the list no less than it keeps
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  EXPECT_GE(list->width(), 200);

  const QString longest = QString::fromUtf8("श्री वेंकटेश्वर एग्रो इंडस्ट्रीज प्राइवेट लिमिटेड, बेंगलुरु");
  const auto holds = [list](const QString& name, const QString& key) {
    list->setRowSource({QStringLiteral("acname"), QStringLiteral("accid")},
                       {{QStringLiteral("Ravi"), QStringLiteral("A1")}, {name, key}});
    list->setBoundText(key);
    ASSERT_EQ(list->currentText(), name);
  };
  holds(longest, QStringLiteral("A2"));
  screen.resize(10, 40);
  const int text = list->fontMetrics().horizontalAdvance(longest);
  EXPECT_TRUE(QTest::qWaitFor([&] { return list->width() > text; })) << list->width() << " px for " << text;

  holds(QStringLiteral("Ram"), QStringLiteral("A3"));
  EXPECT_EQ(list->minimumWidth(), 200);
}

// Clearing a screen must empty its boxes and combos but keep the branch it works in.
TEST_F(ScreenToolsTest, ClearCtlsKeepsTheBranchCombo) {
  Screen s;
  auto* party = s.add<DataCombo>("DbParty");
  auto* branch = s.add<DataCombo>("DbBranch");
  auto* date = s.add<DateEdit>("DTPicker1");
  const std::vector<QVariantList> rows = {{"Main Branch", "BR1"}, {"City Branch", "BR2"}};
  party->setRowSource({"name", "id"}, rows);
  branch->setRowSource({"name", "id"}, rows);
  party->setBoundText("BR2");
  branch->setBoundText("br2");
  date->setDate(QDate(2024, 1, 2));
  s.first->setText("abc");
  ClearCtls(s.window.get());
  EXPECT_EQ(s.first->text(), "");
  EXPECT_EQ(party->BoundText(), "");
  EXPECT_EQ(party->currentText(), "");
  EXPECT_EQ(branch->BoundText(), "BR2");
  EXPECT_EQ(date->date(), QDate(2024, 1, 2));
}

// A toolbar must switch "Branch"/"BRANCH" off without branches (not "branch"), keep MAIL off
// and give each key its image and tool tip.
TEST_F(ScreenToolsTest, SetToolbarGivesImagesTipsAndSwitchesBranchAndMail) {
  QToolBar bar;
  QAction* insert = AddToolButton(&bar, "Insert");
  QAction* branch = AddToolButton(&bar, "Branch");
  QAction* branchUpper = AddToolButton(&bar, "BRANCH");
  QAction* branchLower = AddToolButton(&bar, "branch");
  QAction* mail = AddToolButton(&bar, "Mail");
  QAction* summary = AddToolButton(&bar, "SUMMARY");
  QAction* own = AddToolButton(&bar, "OWN");
  gBranchOn = false;
  SetToolbar(&bar);
  EXPECT_EQ(insert->toolTip(), "New");
  EXPECT_FALSE(insert->icon().isNull());
  EXPECT_EQ(summary->toolTip(), "Monthly Summary");
  EXPECT_FALSE(branch->isEnabled());
  EXPECT_FALSE(branchUpper->isEnabled());
  EXPECT_TRUE(branchLower->isEnabled());
  EXPECT_EQ(branchLower->toolTip(), "Branch");
  EXPECT_FALSE(mail->isEnabled());
  EXPECT_EQ(mail->toolTip(), "Send Mail");
  EXPECT_TRUE(own->icon().isNull());
  EXPECT_EQ(ToolKey(insert), "Insert");

  QToolBar withBranches;
  QAction* on = AddToolButton(&withBranches, "Branch");
  gBranchOn = true;
  SetToolbar(&withBranches);
  EXPECT_TRUE(on->isEnabled());
}

// A date must be taken whether it is typed with separators or without.
TEST_F(ScreenToolsTest, DatePickerTakesTypedDatesWithAndWithoutSeparators) {
  const struct {
    const char* typed;
    QDate expected;
  } cases[] = {
      {"15/03/2024", QDate(2024, 3, 15)},
      {"15032024", QDate(2024, 3, 15)},
      {"01-12-2023", QDate(2023, 12, 1)},
      {"5/3/2024", QDate(2024, 3, 5)},
  };
  for (const auto& c : cases) {
    QWidget host;
    auto* picker = new DateEdit(QDate(2000, 1, 1), &host);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(picker, c.typed);
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_EQ(picker->date(), c.expected) << c.typed << " shows " << picker->text().toStdString();
  }
  QWidget host;
  auto* picker = new DateEdit(&host);
  EXPECT_EQ(picker->displayFormat(), "dd/MM/yyyy");
  EXPECT_TRUE(picker->calendarPopup());
  picker->setDate(QDate(2001, 1, 1));
  SetToday(&host);
  EXPECT_EQ(picker->date(), Today());
}

// Refilling a combo must keep the entry it showed, and show and return the table's columns.
TEST_F(ScreenToolsCompanyTest, FillComboKeepsTheShownEntryAndUsesTheTableColumns) {
  gDb->exsql("insert into accmst (accid, AcName, grpid) values ('P1', 'Patel Traders', 'BA025')");
  gDb->exsql("insert into accmst (accid, AcName, grpid) values ('P2', 'D''Souza & Co', 'BA025')");
  DataCombo combo;
  FillCombo("accmst", "accid", "acname", combo, "where accid like ?", "order by acname", {"P_"});
  ASSERT_EQ(combo.rowCount(), 2);
  EXPECT_EQ(combo.itemText(0), "D'Souza & Co");
  combo.setBoundText("p1");
  EXPECT_EQ(combo.currentText(), "Patel Traders");
  EXPECT_EQ(combo.BoundText(), "P1");

  gDb->exsql("insert into accmst (accid, AcName, grpid) values ('P0', 'Amar Agencies', 'BA025')");
  FillCombo("ACCMST", "acname", "accid", combo, "where accid like ?", "order by acname", {"P_"});
  EXPECT_EQ(combo.rowCount(), 3);
  EXPECT_EQ(combo.currentText(), "Patel Traders");
  EXPECT_EQ(combo.BoundText(), "P1");

  // Typing the start of a name picks that line.
  combo.setBoundText("");
  combo.setEditText("Amar Agencies");
  EXPECT_EQ(combo.BoundText(), "P0");
  combo.setEditText("Nobody");
  EXPECT_EQ(combo.BoundText(), "");
}

// A list emptied quietly (signals blocked) must still report the entry it held when that
// entry is chosen again, or a report's filter could not be chosen a second time.
TEST_F(ScreenToolsCompanyTest, QuietlyEmptiedComboReportsTheSameEntryAgain) {
  gDb->exsql("insert into accmst (accid, AcName, grpid) values ('P1', 'Patel Traders', 'BA025')");
  DataCombo combo;
  FillCombo("accmst", "accid", "acname", combo);
  QStringList reported;
  QObject::connect(&combo, &DataCombo::boundTextChanged, [&reported](const QString& key) { reported << key; });
  combo.setBoundText("P1");
  {
    const QSignalBlocker quiet(&combo);
    combo.setBoundText({});
  }
  combo.setBoundText("P1");
  EXPECT_EQ(reported, (QStringList{"P1", "P1"}));
}

// Esc typed in a field must close the screen, as Esc on the screen itself does; other keys
// must reach the field untouched.
TEST_F(ScreenToolsTest, EscapeInAFieldClosesTheScreen) {
  Screen s;
  CloseOnEscape(s.window.get());
  s.show();
  s.first->setFocus();
  QTest::keyClicks(s.first, "ab");
  EXPECT_EQ(s.first->text(), "ab");
  EXPECT_TRUE(s.window->isVisible());
  QTest::keyClick(s.first, Qt::Key_Escape);
  EXPECT_FALSE(s.window->isVisible());
  s.show();
  QTest::keyClick(s.window.get(), Qt::Key_Escape);
  EXPECT_FALSE(s.window->isVisible());
}

// Guards a group of options entered off the option chosen where the toolkit alone decides: at
// the option the focus last stood on (one the program put the focus on, though another is
// chosen), at the first for Tab and the last for Shift+Tab. For option buttons side by side
// and for tick boxes of one exclusive group: Tab and Shift+Tab go in at the option chosen,
// whoever chose it, and the arrows still move within the group, choosing as they go.
TEST_F(ScreenToolsTest, EveryGroupOfOptionsIsEnteredAtTheOptionChosen) {
  for (const bool tickBoxes : {false, true}) {
    SCOPED_TRACE(tickBoxes ? "tick boxes of an exclusive group" : "option buttons side by side");
    Screen s;
    auto* box = new QWidget(s.window.get());
    new QHBoxLayout(box);
    s.window->layout()->addWidget(box);
    QObject owner;
    EnterEveryChoiceAtChosenOption(&owner);
    std::vector<QAbstractButton*> options;
    auto* group = tickBoxes ? new QButtonGroup(box) : nullptr;
    for (int i = 0; i < 3; ++i) {
      QAbstractButton* option = tickBoxes ? static_cast<QAbstractButton*>(new QCheckBox(box))
                                          : static_cast<QAbstractButton*>(new QRadioButton(box));
      option->setObjectName(QStringLiteral("opt(%1)").arg(i));
      if (group) group->addButton(option);
      box->layout()->addWidget(option);
      options.push_back(option);
    }
    ChainTabOrder({s.first, options[0], options[1], options[2], s.second});
    s.show();
    const auto focusName = [] {
      const QWidget* focus = QApplication::focusWidget();
      return focus ? focus->objectName() : QString();
    };
    // From the field before the group with Tab, from the one after it with Shift+Tab.
    const auto entered = [&](Qt::Key way) {
      QWidget* from = way == Qt::Key_Tab ? s.first : s.second;
      from->setFocus();
      QTest::keyClick(from, way);
      return focusName();
    };

    options[1]->setChecked(true);  // the screen's default
    EXPECT_EQ(entered(Qt::Key_Backtab), "opt(1)");
    EXPECT_EQ(entered(Qt::Key_Tab), "opt(1)");
    options[0]->setFocus();  // the program puts the focus on another option
    EXPECT_EQ(entered(Qt::Key_Backtab), "opt(1)");
    // The arrow moves to the last option and chooses it; the keys go in there.
    options[1]->setFocus();
    QTest::keyClick(options[1], Qt::Key_Right);
    EXPECT_EQ(focusName(), "opt(2)");
    EXPECT_TRUE(options[2]->isChecked());
    EXPECT_EQ(entered(Qt::Key_Tab), "opt(2)");
    options[0]->setChecked(true);  // the screen goes back to its first option
    EXPECT_EQ(entered(Qt::Key_Backtab), "opt(0)");
    EXPECT_EQ(entered(Qt::Key_Tab), "opt(0)");
  }
}
