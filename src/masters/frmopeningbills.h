// Bills still unpaid when the books were taken over, entered party by party so that receipts
// and payments can be settled against them. Each bill is saved as its own "OP.BILL" voucher
// with two opening ledger lines against "OPB001"; a bill that receipts or notes have settled
// keeps those settlements across saves and can no longer be changed or removed.
#pragma once

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "masters/openingscreens.h"

class DataCombo;
class DateEdit;

struct OpeningBillLine {
  long long rowid = 0;       // the line's scratch row (0: a new line)
  QString billNo;
  QDate date;
  double amount = 0;
  long long settledVno = 0;  // the stored bill's voucher when settlements point at it, else 0
  long long storedVno = 0;   // the stored bill's voucher, 0 for a line not yet saved
};

// A party's opening bills as one screen instance edits them: rows of tempprod under the
// instance's transaction number and this workstation.
class OpeningBills : public OpeningScratch {
 public:
  OpeningBills();
  // Starts afresh with the party's stored bills, one line per bill voucher in the order they
  // were saved (bills equal in number, date and amount stay separate lines).
  void load(const QString& party);
  std::vector<OpeningBillLine> lines() const;
  double total() const;
  // True when a line already carries the bill number.
  bool hasBillNo(const QString& billNo) const;
  // Stores the line as a new row, or over the row of `line.rowid`; the line counts as unsettled.
  bool put(const OpeningBillLine& line);
  // Replaces the party's stored opening bills with the lines, in one transaction: a voucher
  // per line (party debited for sales, credited for purchases), the settlements and other
  // references of each kept bill moved to its new voucher. False when rolled back.
  bool save(const QString& party, bool sales) const;
};

// The opening outstanding bills screen ("Frmobf").
class OpeningBillsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit OpeningBillsScreen(QWidget* parent = nullptr);
  const OpeningBills& bills() const { return bills_; }
  bool dirty() const { return dirty_; }
  void insertIntoList();
  void deleteFromList();
  void save();
  void exitScreen();

 private:
  void buildScreen();
  void fillBillParties();
  void onPartyChosen(const QString& party);
  void showPartyBills();
  void showLines();
  void onGridSelection();
  bool validateBillLine();
  void emptyLineBoxes();

  OpeningBills bills_;
  std::vector<OpeningBillLine> shown_;
  QString party_;
  bool dirty_ = false;
  bool lineEditing_ = false;
  long long editingRow_ = 0;

  QToolBar* toolbar_ = nullptr;
  QRadioButton* sales_ = nullptr;
  QRadioButton* purchase_ = nullptr;
  QLabel* partyLabel_ = nullptr;
  DataCombo* partyList_ = nullptr;
  QLineEdit* billNo_ = nullptr;
  DateEdit* date_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QWidget* gridFrame_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLineEdit* total_ = nullptr;
};
