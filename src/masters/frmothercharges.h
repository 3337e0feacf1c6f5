// The standard other charges of sales invoices (freight, packing, discounts ...): each an
// account with a percentage, before or after tax, added or deducted. The sales invoice copies
// them into its own charges. The screen edits a private copy and replaces the list on save.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <vector>

class DataCombo;

struct ChargeRow {
  long long srno = 0;  // the edited row (0: not yet stored)
  QString accid;
  QString accname;
  QString amttype;  // "Add" or "Less"
  QString atbt;     // "Before Tax" or "After Tax"
  double percent = 0;
};

// The standard charges as one screen instance edits them: its own rows of tempochrg (its
// transaction number and this workstation), started from the stored list.
class OtherChargesBuffer {
 public:
  // Takes a transaction number of its own and copies the stored charges in (charges whose
  // account no longer exists are dropped).
  OtherChargesBuffer();
  long long trnno() const { return trnno_; }
  std::vector<ChargeRow> rows() const;
  // Adds the charge, or replaces the row of its account: one row per account.
  bool put(const ChargeRow& charge);
  bool remove(long long srno);
  // Replaces the stored standard list with the edited rows in one transaction.
  bool saveStandard() const;

 private:
  long long trnno_ = 0;
};

// The other-charges screen ("frmOther").
class OtherChargesScreen : public QWidget {
  Q_OBJECT
 public:
  explicit OtherChargesScreen(QWidget* parent = nullptr);
  const OtherChargesBuffer& buffer() const { return buffer_; }
  void addOrUpdate();
  void removeSelected();
  void save();

 private:
  void buildScreen();
  void bindAccounts();
  void showRows();
  void onGridSelection();

  OtherChargesBuffer buffer_;
  std::vector<ChargeRow> shown_;
  QToolBar* toolbar_ = nullptr;
  DataCombo* account_ = nullptr;
  QComboBox* beforeAfter_ = nullptr;
  QComboBox* addLess_ = nullptr;
  QLineEdit* percent_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QTableWidget* grid_ = nullptr;
};
