// The "Invoice wise Outstanding" screen, frmSaleReceipt: the open bills of the period bill by
// bill for every party or one (receivables or payables, by bill date or due date), a supplier's
// open credit lines, or each customer's sales beside what is still outstanding; and their prints
// "BillWiseSales.rpt" and "SalesOutstanding.rpt". `Vtyp` ("AR"/"AP") and `FormName` ("BILLWISE",
// "BILLWISEPURC", "SALE") are given when it opens.
#pragma once

#include <QVariantMap>

#include "receivables/core/outstanding.h"
#include "ui/reportscreen.h"

class DataCombo;
class QCheckBox;

class frmSaleReceipt : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmSaleReceipt(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // The open bills (bill-wise and supplier lists).
  void Billwise();
  // Sales versus outstanding.
  void Rs_Gen();
  // Lists again in the screen's list.
  void List();
  void Print();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  OutstandingChoice choice() const;

  QString vtyp_, formName_;
  DataCombo* party_ = nullptr;  // dbcbobank
  QCheckBox* onlyDue_ = nullptr;
};
