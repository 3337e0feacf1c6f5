// The bank reconciliation screen: one bank and one as-on date; the other-side lines of the
// bank's vouchers with a tick and a clearance date each, the balance as per the book and the
// balance the bank should show, the difference against a balance typed from the statement,
// the clearance marks saved and the statement printed. The rules are in
// core/bankrecon.h.
#pragma once

#include <QVariantMap>
#include <vector>

#include "receivables/core/bankrecon.h"
#include "ui/reportscreen.h"

class DateEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class frmReconcilations : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmReconcilations(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // The list's columns.
  enum Column { AcName, Date, Deposit, Withdrawl, ClrDate, Vno, Accid, ChequeNo, Srno };

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReconFill();
  void showBookBalance();
  void showReconciled(const QString& picture);
  void lineTicked(QTreeWidgetItem* item);
  void clearanceDateChanged();
  void showNetDifference();
  void save();
  void print();
  QString bankId() const;
  QString bankName() const;

  QComboBox* dbcbobank_;
  DateEdit* dtpbdt_;
  DateEdit* dtpclrdt_;
  QCheckBox* chkPending_;
  QTreeWidget* lviewbk_;
  QLineEdit* txtbal_[6];
  QComboBox* DrCr_;

  ReconMode mode_ = ReconMode::Pending;
  std::vector<ReconLine> lines_;
  double book_ = 0;
  int current_ = -1;
  bool changed_ = false;
  bool filling_ = false;
  bool settingDate_ = false;
};
