// The invoice register frmInvSaleReg: every stock line of the sales invoices (`GblVType`
// "SALE") or purchase invoices (any other word) of the period, a bill's date, number, amount,
// tax and party merged over its lines, with the bill amounts and taxes totalled once per bill
// and the quantities of every line. The "Option" menu narrows it to cash or credit bills or to
// the bills of a sales or purchase account, a party or a sales person chosen in the selection
// list. Print and Mail print it ("saleinvreg").
#pragma once

#include "registers/core/invoiceregister.h"
#include "registers/filterrow.h"
#include "ui/reportscreen.h"

class DataCombo;

class frmInvSaleReg : public ReportScreen {
  Q_OBJECT
  Q_PROPERTY(QString GblVType READ gblVType WRITE setGblVType)

 public:
  explicit frmInvSaleReg(const QString& gblVType = QStringLiteral("SALE"), QWidget* parent = nullptr);

  QString gblVType() const { return gblVType_; }
  void setGblVType(const QString& word);
  RegisterMode mode() const { return mode_; }
  // The title label: " Total Sales", or the text of the menu entry last chosen.
  QString title() const;
  DataCombo* selectionList() const;
  RegisterTotals totals() const { return totals_; }

  // Lists the register for the period, branches and filter, and totals it.
  void Rs_Gen();
  // Chooses an entry of the register's menu.
  void chooseFilter(RegisterFilter filter);
  void PrintRegister();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void showTotals();

  QString gblVType_;
  RegisterMode mode_;
  RegisterFilter filter_ = RegisterFilter::Total;
  RegisterTotals totals_;
  FilterRow filters_;
};
