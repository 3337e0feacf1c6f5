// "Forms Due Statement": the bills whose statutory sales-tax form is still outstanding, one
// party at a time: forms to receive from customers, or forms to issue to suppliers. The user
// picks the form, the period and the branch; the print (a statement, or for customers a
// reminder letter) runs through the print-all dialog.
#pragma once

#include <QVariantMap>

#include "receivables/core/formsdue.h"
#include "ui/core/partyreports.h"
#include "ui/reportscreen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class frmFormDue : public ReportScreen, public PartyReportHost {
  Q_OBJECT

 public:
  explicit frmFormDue(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // The Option button's menu of form names.
  void Add_menus();
  // Fills this workstation's print rows for the dialog's choice and prints.
  void FillTemp(const PartyChoice& choice);
  void PrintParties(const PartyChoice& choice) override { FillTemp(choice); }
  bool printsSuppliers() const override { return !customers_; }

  QString currentForm() const { return form_; }

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  bool event(QEvent* event) override;

 private:
  void PickOpeningParty();
  void ShowFormsDue();
  void choosePartyInBox();
  void chooseReminder(int position);
  void showCaption();
  FormsDueQuery statementQuery() const;

  bool customers_ = true;
  QString form_;
  QString party_;
  QDate from_, to_;
  QString header_, footer_;
  QRadioButton* opt_[2] = {};
  QComboBox* dbcboacct_;
  QLabel* label2_;
  QCheckBox* check1_;
  QComboBox* cboRemind_;
};
