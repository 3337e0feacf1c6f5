// "Sales Tax Forms": the statutory forms a customer hands over for its sales bills, or the
// firm issues to a supplier for its purchase bills. The user picks the party and the kind,
// ticks the bills the form covers, types the form number and its date, and saves.
#pragma once

#include <QVariantMap>
#include <vector>

#include "receivables/core/salestaxforms.h"
#include "ui/reportscreen.h"

class DateEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class frmForms : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmForms(const QVariantMap& members = {}, QWidget* parent = nullptr);

  void DcInit();
  void FillListView();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  bool event(QEvent* event) override;

 private:
  void SaveFormMarks();
  void showSelected();
  QString party() const;

  QComboBox* dbcbocust_;
  QLabel* Label1_;
  QTreeWidget* lstview_;
  QLineEdit* txtfrm_[4] = {};
  DateEdit* dtpsale_;
  FormKind kind_ = FormKind::Sales;
  std::vector<FormBill> bills_;
};
