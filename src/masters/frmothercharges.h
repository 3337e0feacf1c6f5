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

#include "masters/core/othercharges.h"

class DataCombo;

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
