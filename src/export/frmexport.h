// The export invoice screen "frmExport": a sales invoice for goods sold abroad, with its
// currency, the shipping details kept in the Export row and the packing-list fields of every
// line (marks and numbers, packages, net and gross weight, sequence). The controls every bill
// has are the bill screen's (billscreen.h); the checks, save and deletion are the export
// invoice's rules (export/core/exportinvoice.h) over the invoices' own.
#pragma once

#include <QString>

#include "export/core/exportinvoice.h"
#include "voucherkit/billscreen.h"

class ChallanFrame;
class QComboBox;
class QGroupBox;
class QMenu;

class frmExport : public BillScreen {
  Q_OBJECT
 public:
  explicit frmExport(QWidget* parent = nullptr);
  ~frmExport() override;

  // LookupHost: the account lookup wrote the customer into lblAcc, the product lookup lblProd.
  void HLP() override;
  void PRDHLP() override;
  // Lists the customer's delivery notes that still hold their goods.
  void FillList();

  // Toolbar keys, and the two prints: "EXP" the export invoice, "PACK" the packing list.
  void onToolbar(const QString& key) override;
  void Activated();
  void addLine() override;
  void removeLine() override;

  double CreditLimit = 0;

 protected:
  bool event(QEvent* event) override;
  void closed() override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildExportPanel();
  QWidget* buildChallans();
  void buildLineExtras();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void LoadInvoice();
  void deleteVoucher();
  void ProductPicked();
  void showLineExtras(const ExportLine& line);

  ExportInvoice document() const;
  void save(const QString& printKey);
  void afterSave();

  QComboBox* cmbInvType_ = nullptr;
  QGroupBox* frameExport_ = nullptr;
  ChallanFrame* frameChallan_ = nullptr;
  QLineEdit* txtExp_[14] = {};
  QLineEdit* txtExtra_[4] = {};  // packages, net weight, gross weight, sequence: txtprd(6..9)
  QMenu* printMenu_ = nullptr;
  voucherkit::BasicLineEditor<ExportLine> lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
  bool activated_ = false;
};

// Registers the export invoice screen under its form name.
void registerExportScreens();
