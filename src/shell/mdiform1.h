// The main window: a multiple-document window whose menu bar and main toolbar open every
// screen by its form name through Screens(). Screens open inside its workspace, except
// dialogs (company selection, login), which show modally above it. Below the workspace the
// key-hint line shows the keys of the active screen.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "data/trade.h"
#include "ui/screentools.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QFrame;
struct ScreenTarget;

class MDIForm1 : public QMainWindow, public MainFrame {
  Q_OBJECT
 public:
  // Builds the menus and toolbar and runs the window's load: full-screen placement, the
  // company list (InitCoList), the edition and trades the run starts with (`trade`: gEdition,
  // gPharma, gOptical, and so Traits()) and the no-company menu state (EnableMenus(false)).
  explicit MDIForm1(const TradeSettings& trade, QWidget* parent = nullptr);
  ~MDIForm1() override;

  // Switches between the no-company and the company-open menu state: Masters, Vouchers,
  // Reports and the toolbar follow `enabled`, "&Select Company" the opposite, the company
  // information, user and password entries follow `enabled`; the pharmacy trade hides its
  // entries and shows its reports, "MARROT" shows "Rate Group". An entry whose screen is not
  // registered stays disabled in either state.
  void EnableMenus(bool enabled);
  // Shows the excise entries when the open company's excise switch (company.tExcApp) is on,
  // hides them otherwise. Needs gDb.
  void ExciseMenus();
  // Shows the optical trade's entries.
  void OpticalMenus();
  // What a successful login does to the menus: EnableMenus(true); in the optical trade
  // OpticalMenus, otherwise Reports > "Or&der Book" shown; then ExciseMenus.
  void LoginMenus();
  // The caption once a company is open: "Orvessa", 65 blanks and the company's list text.
  void SetCompanyCaption(const QString& companyText);

  // MainFrame: the backdrop with the key-hint line, and the status hook.
  void ShowBack(bool show) override;
  void SetKeyHintText(const QString& text) override;
  QString KeyHintText() const override;
  void SetNoteText(const QString& text) override;
  void ShowStatus(const QString& text, int state) override;

  // Opens what a menu entry or toolbar button opens: sets the members (also on an open
  // single instance) and shows the screen. False when no such screen is registered.
  bool OpenTarget(const ScreenTarget& target);
  // Re-reads which screens are registered: entries of screens registered since come alive.
  void RefreshEntries();

  // A menu entry by its name ("mnusale(1)", "mnuMain(2)"), and a toolbar button by key.
  QAction* Entry(const QString& name) const;
  QAction* ToolButton(const QString& key) const;
  QMenu* Menu(const QString& arrayName) const;
  QMdiArea* Workspace() const { return workspace_; }
  QToolBar* Toolbar1() const { return toolbar_; }

  // The caption before a company is opened: the program's name and its slogan.
  static QString StartCaption();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  QMenu* buildMenu(const QString& arrayName, const QString& title);
  void buildToolbar();
  void buildBackdrop();
  void paintBackdrop();
  void menuTriggered(const QString& menu, int index);
  void toolTriggered(const QString& key);
  void showHosted(QWidget* screen);
  // The key-hint line shows the keys of the screen now active, or a blank when none is.
  void showActiveKeyHints();
  void setShown(const QString& entry, bool shown);
  void refreshMenu(const QString& arrayName);

  QMdiArea* workspace_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QFrame* picture2_ = nullptr;  // the backdrop strip
  QLabel* label1_ = nullptr;    // the key-hint line
  QLabel* note_ = nullptr;      // what the last save stored, beside it
  QPointer<QWidget> noteScreen_;  // the screen that saved it
  QHash<QString, QAction*> entries_;  // by entry name
  QHash<QString, QMenu*> menus_;      // by array name
  QHash<QString, QAction*> tools_;    // by key
  bool companyOpen_ = false;
};

// The program's one main window while it exists, for the screens of the shell that act on
// its menus (company open, login); nullptr otherwise.
MDIForm1* MainForm();
