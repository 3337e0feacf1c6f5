// Registration of the opening-entry screens and the pieces and rules they share.
#include "masters/openingscreens.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "masters/frmopeningbills.h"
#include "masters/frmopeningforms.h"
#include "masters/listscreenkit.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"
#include "ui/screenregistry.h"

void registerOpeningScreens() {
  ScreenRegistry& screens = Screens();
  screens.add(QStringLiteral("Frmobf"), [](const QVariantMap&) -> QWidget* { return new OpeningBillsScreen; });
  screens.add(QStringLiteral("FrmoForm"), [](const QVariantMap&) -> QWidget* { return new OpeningFormsScreen; });
}

// When `dirty` is false the || short-circuits, so no question is asked; otherwise only a Yes
// answer lets the screen close, and No returns false.
bool MayLeave(bool dirty) {
  return !dirty || MsgBox(QStringLiteral("Do You Want To Exit Without Save"), MsgButtons::YesNo) == MsgAnswer::Yes;
}

QToolBar* AddOpeningToolbar(QWidget* screen, QVBoxLayout* layout, const SaveExitActions& actions) {
  // The first string of each pair is the key the handler receives and the second is the caption.
  // The handler is built from `actions`, so the toolbar and the keys watched in WatchOpeningKeys
  // dispatch to the same save and exit.
  QToolBar* toolbar = MakeKeyToolbar(screen, QStringLiteral("toolbar"),
                                     {{"Save", "Save"}, {"HELP", "HELP"}, {"Exit", "Exit"}}, SaveExitHandler(actions));
  layout->addWidget(toolbar);
  return toolbar;
}

void WatchOpeningKeys(QWidget* screen, QToolBar* toolbar, const SaveExitActions& actions, bool& dirty) {
  MasterKeys* keys = WatchMasterKeys(screen, toolbar, SaveExitKeys(), SaveExitHandler(actions));
  // `dirty` is captured by reference and written on every other key, so the bool must live as long
  // as the screen, typically as its member. Nothing here resets it to false; the screen's save has
  // to do that.
  keys->onOtherKey = [&dirty](int) { dirty = true; };
}

OptionPair AddOptionPair(QWidget* screen, QVBoxLayout* layout, const QString& title, const OptionSpec& first,
                         const OptionSpec& second) {
  OptionPair pair;
  pair.box = new QGroupBox(title, screen);
  auto* boxLayout = new QHBoxLayout(pair.box);
  pair.first = new QRadioButton(first.caption, pair.box);
  pair.first->setObjectName(first.objectName);
  // Only the first button is checked; radio buttons sharing the group box are auto-exclusive, so
  // exactly one option is chosen from the start.
  pair.first->setChecked(true);
  pair.second = new QRadioButton(second.caption, pair.box);
  pair.second->setObjectName(second.objectName);
  boxLayout->addWidget(pair.first);
  boxLayout->addWidget(pair.second);
  layout->addWidget(pair.box);
  return pair;
}

DataCombo* MakeOpeningPartyList(QWidget* screen) {
  auto* list = new DataCombo(screen);
  list->setObjectName(QStringLiteral("dbCboVou(0)"));
  DropDownOnEntry(list);
  return list;
}

void FillOpeningParties(DataCombo& list) {
  // Only accounts in the two group ids are offered, sorted by name. Clearing the bound text
  // afterwards leaves the list showing no party until one is chosen.
  FillCombo(QStringLiteral("Accmst"), "acname", "accid", list, "where grpid = 'BA025' or grpid = 'BL023'",
            "order by acname");
  list.setBoundText({});
}

BillBoxes AddBillBoxes(QWidget* parent, QFormLayout* form, const QString& billCaption, const QString& amountCaption) {
  BillBoxes boxes;
  boxes.billNo = new QLineEdit(parent);
  boxes.billNo->setObjectName(QStringLiteral("txtvou(1)"));
  form->addRow(billCaption, boxes.billNo);
  boxes.date = new DateEdit(parent);
  boxes.date->setObjectName(QStringLiteral("DTPicker"));
  form->addRow(QStringLiteral("Date"), boxes.date);
  boxes.amount = new QLineEdit(parent);
  boxes.amount->setObjectName(QStringLiteral("txtvou(3)"));
  form->addRow(amountCaption, boxes.amount);
  return boxes;
}

OpeningLineGrid AddOpeningLineGrid(QWidget* screen, QVBoxLayout* layout, const QString& putCaption,
                                   const QString& removeCaption, const QStringList& headings) {
  OpeningLineGrid lines;
  lines.frame = new QWidget(screen);
  lines.layout = new QVBoxLayout(lines.frame);
  // The frame's layout has no margins, so the buttons and grid line up with the screen's other
  // rows.
  lines.layout->setContentsMargins(0, 0, 0, 0);
  // The third member of each button spec is left empty, unlike the product editors' buttons, which
  // pass INSERT and DELETE there.
  const ButtonRow buttons = AddButtonRow(lines.frame, lines.layout, {putCaption, QStringLiteral("CMDVOU(2)"), {}},
                                         {removeCaption, QStringLiteral("CMDVOU(5)"), {}});
  lines.put = buttons.first;
  lines.remove = buttons.second;
  lines.grid = MakeBufferGrid(lines.frame, QStringLiteral("dbGrdVou"), headings);
  // The last argument is the index of the final heading, e.g. 4 for five headings; the cast is
  // needed because size() returns a qsizetype.
  FitGridColumns(lines.grid, 3, static_cast<int>(headings.size()) - 1);
  lines.layout->addWidget(lines.grid);
  layout->addWidget(lines.frame);
  return lines;
}
