// Statutory forms still pending when the books were taken over: for one party and one
// direction (forms to issue to suppliers, forms to receive from customers), the bills whose
// form is due. They are stored as rows of openf under one "OP.FORMI" or "OP.FORMR" header per
// save, which the forms-due statements read with the forms of ordinary bills.
#pragma once

#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "masters/core/openingforms.h"
#include "masters/openingscreens.h"

class DataCombo;
class DateEdit;

// The opening forms screen ("FrmoForm").
class OpeningFormsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit OpeningFormsScreen(QWidget* parent = nullptr);
  const OpeningForms& forms() const { return forms_; }
  bool dirty() const { return dirty_; }
  void putLine();
  void removeLine();
  void save();
  void exitScreen();
  // The checks of one line, each refusal shown; true when the line may be stored.
  bool DataValid();

 private:
  void buildScreen();
  void DcInit();
  void fillFormParties();
  void onPartyChosen(const QString& party);
  void loadOpeningForms();
  void showLines();
  void onGridSelection();
  void emptyLineBoxes();
  QString kind() const;

  OpeningForms forms_;
  std::vector<OpeningFormLine> shown_;
  QString party_;
  bool dirty_ = false;
  bool lineEditing_ = false;
  long long editingRow_ = 0;
  bool linesChanged_ = false;

  QToolBar* toolbar_ = nullptr;
  QGroupBox* direction_ = nullptr;
  QRadioButton* issue_ = nullptr;
  QRadioButton* receive_ = nullptr;
  DataCombo* partyList_ = nullptr;
  QWidget* lineFrame_ = nullptr;
  QLineEdit* billNo_ = nullptr;
  DateEdit* date_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLineEdit* form_ = nullptr;
  QWidget* gridFrame_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* put_ = nullptr;
  QPushButton* remove_ = nullptr;
};
