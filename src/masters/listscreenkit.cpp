// Shared pieces of the record masters; see listscreenkit.h.
#include "masters/listscreenkit.h"

#include "platform/messages.h"
#include "ui/screentools.h"

// Each pair is key then caption, so the "Insert" key appears as "New"; "HELP" goes between Save
// and Exit only when withHelp is set.
std::vector<ToolButtonSpec> RecordMasterButtons(bool withHelp) {
  std::vector<ToolButtonSpec> buttons{{"Insert", "New"}, {"Modify", "Modify"}, {"Delete", "Delete"}, {"Save", "Save"}};
  if (withHelp) buttons.push_back({"HELP", "Help"});
  buttons.push_back({"Exit", "Exit"});
  return buttons;
}

QToolBar* AddRecordMasterToolbar(QWidget* screen, QBoxLayout* layout, const QString& objectName, bool withHelp,
                                 std::function<void(const QString& key)> onButton) {
  QToolBar* toolbar = MakeKeyToolbar(screen, objectName, RecordMasterButtons(withHelp), std::move(onButton));
  // The toolbar is appended to the layout; callers call this first, which puts it on top.
  layout->addWidget(toolbar);
  return toolbar;
}

MasterKeys* WatchRecordMasterKeys(QWidget* screen, QToolBar* toolbar, std::function<void(const QString& key)> onButton) {
  // Enter in the last field goes through the same onButton as the toolbar's Save. The lambda
  // copies onButton before the next line moves it away, so this order must stay.
  SaveAtLastField(screen, [onButton] { onButton(QStringLiteral("Save")); });
  return WatchMasterKeys(screen, toolbar, RecordMasterKeys(), std::move(onButton));
}

namespace {
QPushButton* MakeButton(QWidget* parent, const ButtonSpec& spec) {
  return MakeTaggedButton(parent, spec.caption, spec.objectName, spec.tag);
}
}  // namespace

// The row layout is added to `layout` before its two buttons, and is returned so callers can add
// more widgets after them.
ButtonRow AddButtonRow(QWidget* parent, QBoxLayout* layout, const ButtonSpec& first, const ButtonSpec& second) {
  ButtonRow buttons;
  buttons.row = new QHBoxLayout;
  layout->addLayout(buttons.row);
  buttons.first = MakeButton(parent, first);
  buttons.second = MakeButton(parent, second);
  buttons.row->addWidget(buttons.first);
  buttons.row->addWidget(buttons.second);
  return buttons;
}

ButtonRow AddInsertDeleteButtons(QWidget* parent, QBoxLayout* layout, const QString& addCaption,
                                 const QString& removeCaption) {
  // The add button is named "cmdCmp(0)" and tagged INSERT, the remove button "cmdCmp(1)" tagged
  // DELETE; only the captions vary.
  return AddButtonRow(parent, layout, {addCaption, QStringLiteral("cmdCmp(0)"), QStringLiteral("INSERT")},
                      {removeCaption, QStringLiteral("cmdCmp(1)"), QStringLiteral("DELETE")});
}

bool MayExitRecordMaster(const QString& mode) {
  // Mode "D" asks about exiting without Delete; every other mode, "I" included, asks about Save.
  // Only "Yes" returns true.
  const QString action = mode == QLatin1String("D") ? QStringLiteral("Delete") : QStringLiteral("Save");
  return MsgBox(QStringLiteral("Do You Want To Exit Without ") + action + QStringLiteral(" ?"), MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

