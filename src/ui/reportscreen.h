// The frame every report screen of the books and registers is built on, so that each one
// looks and answers the keyboard the same way:
// - a toolbar ("Toolbar1") of standard buttons, some with drop-down entries ("Option",
//   "Print"), whose presses reach the screen as toolPressed(key, entry);
// - function keys that stand for buttons or entries, seen before any control of the screen
//   sees them, each acting only while its button is enabled; Esc closes the screen;
// - the buttons no key stands for in the Tab order after the screen's own controls (its
//   choices and its grid), each showing the focus, so that a user without a mouse presses
//   them with Space or Enter;
// - the key list in the main window's status line whenever the screen is active: the list
//   the screen gives (setKeyList), or else one made of its bound keys and Esc; the line is
//   shown whenever a report screen is active, also for a screen that hid the backdrop;
// - the report grid ("ReportView"), filled by ShowReportQuery / ShowReportRows with the
//   hourglass up: the query runs once, and a query that finds nothing hides the grid and says
//   "No Record Found" in its place;
// - the hidden e-mail box ("txtMail") that enables the "MAIL" button while it holds an address
//   (an "@" and a "."); Mail prints exactly as Print does;
// - the period and branch dialogs behind the "DATE" and "BRANCH" buttons.
//
// A screen derives from ReportScreen, sets its tools and keys in its constructor, lays out its
// own controls under the toolbar (body()) and implements toolPressed. Query building, period
// defaults and report rows are the widget-free rules of reportrules.h and reportrows.h;
// printing is PrintReport (reportprint.h).
#pragma once

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/core/reportrules.h"

class QAction;
class QLineEdit;
class QToolBar;
class QVBoxLayout;
class Recordset;
class ReportView;

// How a report grid shows its rows (grid columns are numbered from 1, the query's first field).
struct GridSetup {
  int visibleRows = 15;
  std::vector<int> hidden;                 // columns hidden
  std::vector<int> totals;                 // columns totalled under the grid
  std::vector<std::pair<int, int>> widths; // column, width in twips
  std::vector<int> leftAligned;            // columns aligned left whatever they hold
  // Pictures of figure columns ("#0.00"): select the figures as stored and let the grid show
  // them so; it is much faster than formatting each figure in the query.
  std::vector<std::pair<int, QString>> pictures;
};

// Shows a bound query in the grid, run once on the grid's own connection, with the hourglass
// up. Returns false, with the grid hidden, when the query finds no row.
bool ShowReportQuery(ReportView& grid, const BoundSql& query, const GridSetup& setup);
// The same for rows already read (a query on the company connection).
bool ShowReportRows(ReportView& grid, const Recordset& rows, const GridSetup& setup);
// Sizes columns the screen wrote after the grid was shown (a running balance, a share, an
// amount marked "Cr") from what they show now, and gives the screen the room the grid then
// asks for.
void FitWrittenColumns(ReportView& grid, const std::vector<int>& columns);

class ReportScreen : public QWidget {
  Q_OBJECT

 public:
  struct ToolEntry {  // an entry with neither key nor caption is a separator
    QString key;
    QString caption;
  };
  struct Tool {
    QString key;
    QString caption = {};                // empty: the standard image and tool tip only
    std::vector<ToolEntry> entries = {};  // a drop-down menu; the button itself then does nothing
    bool dropDown = false;                // a drop-down menu whose entries come later (setToolEntries)
  };

  ReportView* grid() const { return grid_; }
  QToolBar* toolbar() const { return toolbar_; }
  QLineEdit* mailBox() const { return mailBox_; }
  // A toolbar button by key, and an entry of its drop-down menu; nullptr when there is none.
  QAction* tool(const QString& key) const;
  QAction* toolEntry(const QString& key, const QString& entry) const;
  // The key bound to a button (`tool` in any letter case) or to one of its entries; 0 when no
  // key stands for it.
  int keyFor(const QString& tool, const QString& entry = {}) const;

 protected:
  // `formName` is the screen's name in the registry and its object name.
  ReportScreen(const QString& formName, const QString& caption, QWidget* parent = nullptr);

  // Builds the toolbar; call once, from the constructor.
  void setTools(const std::vector<Tool>& tools);
  // Replaces the drop-down entries of a button that has a menu (entries read from the data,
  // such as the bank book's banks).
  void setToolEntries(const QString& key, const std::vector<ToolEntry>& entries);
  // The toolbar of a report over a period: `first` (All, Option, ...), then Date, Branch, Print,
  // Mail, HELP and Exit, with F2 for the period and F3 for the print.
  void setPeriodReportTools(const Tool& first);
  // A key that acts as a button (or one of its entries) while the button is enabled, or, with
  // KeyRule::Always, whether or not it is. An entry the screen has hidden still answers its key.
  // A key of a two-state button switches the button over, as a click does.
  enum class KeyRule { WhileEnabled, Always };
  void bindKey(int key, const QString& tool, const QString& entry = {}, KeyRule rule = KeyRule::WhileEnabled);
  // The key list shown in the status line while the screen is active. A screen that gives
  // none shows its bound keys, each named by its button or entry, and Esc.
  void setKeyList(const QString& text);
  // Places the screen at the workspace's top left at its design size.
  void placeAtTopLeft(int widthTwips, int heightTwips);
  // Where the screen lays out its controls, under the toolbar.
  QVBoxLayout* body() const { return body_; }

  // What a button press or a chosen entry does (entry empty for a plain button).
  virtual void toolPressed(const QString& key, const QString& entry) = 0;

  // The period dialog: whether the user cancelled it, kept the period or changed it.
  enum class PeriodChoice { Cancelled, Unchanged, Changed };
  PeriodChoice choosePeriod();
  // The branch dialog (gBrCond and gBrList change as the user ticks).
  void chooseBranch();

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct KeyBinding {
    int key;
    QString tool, entry;
    KeyRule rule;
  };
  bool runKey(int key);
  // Whether a key reaches the button: one is bound to it, or to each entry of its drop-down;
  // Esc closes the screen as "Exit" does.
  bool reachedByKey(const QAction* button) const;
  // Puts the buttons no key reaches into the Tab order, after the screen's last control.
  void offerUnkeyedToolsToTab();
  // "F2 - Date   F3 - Print   Esc - Exit", from the bound keys.
  QString boundKeyList() const;

  QToolBar* toolbar_ = nullptr;
  QVBoxLayout* body_;
  ReportView* grid_;
  QLineEdit* mailBox_;
  std::vector<KeyBinding> keys_;
  bool keyListGiven_ = false;
  bool toolsOffered_ = false;
};
