// The toolkit every screen uses for one look and one keyboard behaviour: the standard
// toolbar, data-bound combo boxes filled from a master table, emptying a screen, Enter as a
// move to the next field, the two field checks with their fixed messages (data/fieldchecks.h), date pickers set
// to today, and the main window's backdrop, key-hint line and status hook.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "data/fieldchecks.h"
#include "data/sqlite.h"
#include "data/values.h"

class QAbstractItemView;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolBar;
class QTreeView;
class QWidget;
class DataCombo;

// What screens may ask of the main window: the backdrop with the key-hint line, and the
// status hook of long operations. The main window registers itself; without one (tests of
// a single screen) the calls do nothing.
class MainFrame {
 public:
  virtual ~MainFrame() = default;
  virtual void ShowBack(bool show) = 0;
  virtual void SetKeyHintText(const QString& text) = 0;
  virtual QString KeyHintText() const = 0;
  virtual void ShowStatus(const QString& text, int state) = 0;
  // The note beside the key-hint line (what the last save stored).
  virtual void SetNoteText(const QString& text) { (void)text; }
};
void SetMainFrame(MainFrame* frame);
MainFrame* CurrentMainFrame();

// Shows or hides the main window's backdrop and key-hint line; each screen calls it once as
// it loads.
void ShowBack(bool show);
// The status hook of long operations ("Processing ...", "Loading..", "Saving.."); it shows
// nothing.
void ShowStatus(const QString& text, int state = 0);
// Tells in the status line the number a save gave a voucher the screen shows no number of
// ("Receipt No. 12 saved" for "Receipt" and 12); the note stays until the next one, until
// another screen comes forward or until the screen closes.
void ShowSavedNote(const QString& voucher, long long number);
// A screen's key list ("F2 - New   F3 - Modify   ..."): kept on the screen (property
// "KeyHints"), written into the key-hint line now and whenever the screen is activated.
// When the screen closes the line is left with a single blank.
void SetKeyHints(QWidget* screen, const QString& text);

// --- Toolbars ---------------------------------------------------------------------------
// The standard toolbar images, by upper-case button key ("INSERT", "SAVE", "PRINT", ...);
// a null icon for a key the list does not hold.
QIcon ImgMaster(const QString& key);
// Adds a button to a screen's toolbar. The key (kept as the action's property "Key" and
// its object name) is what the screen acts on when the button is pressed; the caption is
// optional (the standard buttons show their image and tool tip).
QAction* AddToolButton(QToolBar* toolbar, const QString& key, const QString& caption = {});
QString ToolKey(const QAction* button);
// Gives every button its image and tool tip by key, disables "Branch"/"BRANCH" buttons when
// branches are off and "MAIL" buttons always (a report enables them when an address is
// typed), and gives the toolbar its flat look.
void SetToolbar(QToolBar* toolbar);
// Whether a toolbar key saves or prints ("Save", "Print"): a date typed into the focused box
// must exist before either runs (FocusedDateAccepted).
bool SavesOrPrints(const QString& key);
// A standard toolbar (images and tool tips by key, see SetToolbar) whose buttons call
// `onButton` with their key ("Insert", "Modify", "Save" ...), as screens act on the pressed
// button's key. An empty caption leaves the button to its image and tool tip.
struct ToolButtonSpec {
  QString key;
  QString caption;
};
QToolBar* MakeKeyToolbar(QWidget* screen, const QString& objectName, const std::vector<ToolButtonSpec>& buttons,
                         std::function<void(const QString& key)> onButton);
// The toolbar button with that key, or nullptr.
QAction* ToolbarButton(QToolBar* toolbar, const QString& key);

// --- Dialog buttons -----------------------------------------------------------------------
// A row of "&OK" and "&Cancel" buttons (named as given) at the right of a dialog.
struct OkCancelRow {
  QHBoxLayout* row = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};
OkCancelRow MakeOkCancelRow(QWidget* dialog, const QString& okName, const QString& cancelName);
// A push button that Enter presses, named as given, with its "Tag" property (an empty tag
// sets none), such as the "INSERT" and "DELETE" buttons beside a line grid.
QPushButton* MakeTaggedButton(QWidget* parent, const QString& caption, const QString& objectName,
                              const QString& tag);

// --- Combo boxes ------------------------------------------------------------------------
// Fills a data-bound combo from "Select <col1>,<col2> from <table>" followed by the optional
// condition and ordering tails (values in the tails are "?" with `params`). Which column is
// shown and which is returned follows from the table (ACCMST shows "acname" and returns
// "accid", and so on); for other tables the combo keeps its own setting. The entry the combo
// showed before is shown again when its key is still in the list.
void FillCombo(const QString& table, const QString& col1, const QString& col2, DataCombo& combo,
               const QString& tail1 = {}, const QString& tail2 = {},
               const SqlParams& params = {});

// Binds a combo to the packings of a product (ProdPack with their names): the packing's name
// shown, its packid kept.
void FillPackCombo(const QString& prodid, DataCombo& combo);

// Empties every text box of the screen and every data-bound combo except "DbBranch".
void ClearCtls(QWidget* screen);

// --- Enter as Tab -------------------------------------------------------------------------
// Enter (Qt::Key_Return or Qt::Key_Enter, or 13) moves to the next field and returns 0 (the
// key is used up); any other key lowers gAtSave and is returned as it came.
int EnterKey(QWidget* control, int key, QWidget* screen);
// Gives the focus to the field that follows `control` in the screen's tab order (fields
// that cannot take the focus are passed over); raises gAtSave when that field is named
// "Save" in any letter case.
void NextCtl(QWidget* control, QWidget* screen);
// Puts the fields into the tab order, and so into Enter's, as listed; a null entry (a control
// the screen does not make) is passed over, and fields the screen hides are skipped by Enter.
void ChainTabOrder(const std::vector<QWidget*>& fields);
// Lets Enter walk into every page of `tabs`: a field that follows on a page not shown opens
// that page first (the screen's own step on a page change runs, and may refuse the page and
// put the focus elsewhere). Tab stays within the page shown.
void EnterOpensPages(QTabWidget* tabs);
// Gives a list that keeps Enter for itself (a list of entries to tick) Enter as in any other
// field: it moves on.
void MovesOnWithEnter(QAbstractItemView* list);
// Enter passes over `field` to the field after it while `passes` says so (a button with
// nothing to do for the entry at hand); Tab, Shift+Tab and the mouse still reach it.
void EnterPassesOver(QWidget* field, std::function<bool()> passes);
// Tab, Shift+Tab and Enter go into every group of options at the option chosen, whoever chose
// it: the user, or the program as a screen opens, reads a record back or goes back to a
// default; the arrows move within the group as before. A group is what the toolkit takes as
// one: the buttons of an exclusive button group, else the auto-exclusive option buttons side
// by side in one parent. A group with none chosen is entered as the toolkit does. Watches
// every button the application shows from now on, for as long as `owner` (the main window)
// stands.
void EnterEveryChoiceAtChosenOption(QObject* owner);
// The same for `options` that do not exclude one another by themselves (the screen unchecks
// one as it checks the other): the keys go into them at the one chosen.
void EnterAtChosenOption(const std::vector<QRadioButton*>& options);
// Makes Enter act as Tab in every field of the screen (buttons are pressed by Enter,
// multi-line text and grids keep Enter for themselves). When Enter has reached the "Save"
// button, `atSave` runs, so a master screen saves at once. Owned by the screen; installing
// it again gives the same watcher a new `atSave`.
void InstallEnterAsTab(QWidget* screen, std::function<void()> atSave = {});
// Enter in the screen's last field (where Enter would come round to its first field again)
// runs `save` instead of moving on: a master whose only Save is on its toolbar saves as Enter
// leaves its last field, as one with a Save button does when Enter lands on it. Installs
// Enter as Tab when the screen has not.
void SaveAtLastField(QWidget* screen, std::function<void()> save);
// Esc anywhere in the screen that no field keeps for itself closes the screen.
void CloseOnEscape(QWidget* screen);

// --- Closing ------------------------------------------------------------------------------
// Closes a screen as its Exit, Cancel, Back or Esc does. Inside the main window's workspace
// the sub-window that frames the screen closes, so no empty frame is left behind; the
// screen's own close question still runs and may keep it open. A screen of its own (a dialog,
// a window shown without the main window) closes itself. True when the screen closed.
bool CloseScreen(QWidget* screen);
// Runs `step` once the screen is up: after it was first shown, once the event loop has
// turned, whether or not the window system ever reports it active (a question the screen
// asks on opening, such as a deletion's). Runs nothing once the screen is gone.
void RunWhenShown(QWidget* screen, std::function<void()> step);

// --- Panels -------------------------------------------------------------------------------
// Makes `panel`, a child of the screen kept out of its layout, open over the screen's own
// controls: from the top left of `anchor`, as wide as its content asks (at least the
// anchor's width, at most what the screen has), above the controls it covers, and kept in
// place as the screen changes size. The screen opens and closes it with show() and hide(),
// and its own size never changes for it.
void PlaceOverScreen(QWidget* panel, QWidget* anchor);

// --- Grids --------------------------------------------------------------------------------
// Rows as high as one line of the grid's text needs; every column as wide as its heading and
// cells need but the column `stretch` (the names or a narration, as a rule), which takes the
// width left; and a grid never smaller than its headings side by side (GridWidths::least) and
// `rows` whole rows. No grid scrolls sideways, and a screen shows more rows.
void FitGridColumns(QTableView* grid, int rows, int stretch);
// The widths a grid fitted so asks for, each with its frame and a scroll bar: `least`, every
// shown column as wide as its heading and its texts need but the column that takes the width
// left, which needs its heading alone and shows what fits of its texts; `whole`, that column's
// texts whole too. A grid's least width never counts the texts that column takes (a narration of
// 255 characters), so that it never needs more than the workspace has.
struct GridWidths {
  int least = 0;
  int whole = 0;
};
GridWidths FittedGridWidths(const QTableView* grid);
// A list never narrower than its shown columns side by side (as wide as they are set when
// this is called), so that it does not scroll sideways.
void FitListColumns(QTreeView* list);

// --- Room in boxes ------------------------------------------------------------------------
// Keeps `box` wide enough to show `widest` whole in its font, however its screen's layout is
// squeezed: a long name or address beside the box takes only the room the box leaves.
void KeepRoomFor(QLineEdit* box, const QString& widest);
// Keeps each box wide enough for the widest figure the books keep (kFigureLimit, its sign and
// two decimals), so that no amount typed or shown in it has its first digits scrolled away.
void RoomForFigures(std::initializer_list<QLineEdit*> boxes);
// Keeps `box` wide enough for as many characters as the text column `table`.`column` holds
// (its defined width, at most kColumnRoom), each as wide as a figure: a bill number, a name, a
// line of an address. A column without a defined width counts as kColumnRoom.
inline constexpr int kColumnRoom = 50;
void RoomForColumn(QLineEdit* box, const QString& table, const QString& column);
// Writes `text` into `box` (a name the screen shows, not one typed) and keeps the box as wide
// as that text needs, reckoned again at each write: the name shows whole while the screen has
// the room, and a shorter one gives the room back.
void ShowWhole(QLineEdit* box, const QString& text);
// Writes `text` into `label` (a name the screen shows: a party, a product) and keeps the label
// as wide as that text needs, never narrower than the least width it had of its own, reckoned
// again at each write: the screen holding it grows to show the name whole as far as the
// workspace (the display, for a window of its own) has room, never wider, and a shorter name
// gives the room back. A label that wraps its text takes it as it is.
void ShowWhole(QLabel* label, const QString& text);
// Keeps `list` at least `least` px wide and as wide as its longest entry needs, reckoned again
// whenever its entries change (read again, added, removed): a width set on the list itself
// would cut a long name to it.
void ShowEntriesWhole(QComboBox* list, int least);

// Sets every date picker of the screen to today.
void SetToday(QWidget* screen);
