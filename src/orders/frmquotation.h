// The quotation screen "frmQuotation" ("Quotation Entry"): a quotation or, with "Proforma
// Invoice" ticked, a proforma invoice addressed to a party, keyed in three tabs (the header,
// the product lines, the other charges); it moves no stock and posts nothing. The rules are
// the quotation entry's (orders/core/quotationentry.h); the print is orders/quotationprint.h.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "orders/core/quotationentry.h"
#include "ui/lookuphost.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

class frmQuotation : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit frmQuotation(QWidget* parent = nullptr);
  ~frmQuotation() override;

  QWidget* lookupWidget() override { return this; }
  // The account lookup is not used here: the party is chosen from its list.
  void HLP() override {}
  // The product lookup wrote the product into lblProd: its rate and unit follow.
  void PRDHLP() override;

  QuotationEntry& entry() { return entry_; }
  // Toolbar actions by key: "Insert", "Modify", "View", "Delete", "Save", "Print", "Mail", "Exit".
  void onToolbar(const QString& key);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildLines();
  QWidget* buildCharges();
  QWidget* buildTotals();
  void chainKeys();
  void start();
  void setMode(const QString& mode);

  void FillEntryLists();
  void ResetEntry();
  void LoadEntry(long long vno);
  void deleteEntry();
  bool save(bool print);
  QuotHeader header() const;
  void refuse(const OrderRefusal& refusal);

  void PartyPicked();
  void ApplyCurrency();
  void EntryRate();
  void lineAmount();
  void addLine();
  void removeLine();
  void clearLine();
  void pickLine();
  void addCharge();
  void removeCharge();
  void clearCharge();
  void pickCharge();
  void EntryTotals();
  // Where the focus goes after the last field of a tab.
  void leaveHeader();
  void leaveLines();
  void leaveCharges();
  QString productKey() const;

  QuotationEntry entry_;
  QString seriesId_;
  std::vector<QuotLine> lines_;
  std::vector<QuotCharge> charges_;
  long long editLine_ = 0;
  long long editCharge_ = 0;
  bool toList_ = false;  // closing to open the voucher list: nothing is asked

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  // Header.
  DataCombo* dbcParty_ = nullptr;
  QLineEdit* txtAdr_[3] = {};
  QLineEdit* txtEmail_ = nullptr;
  DataCombo* dbBranch_ = nullptr;
  QWidget* branchBox_ = nullptr;
  DataCombo* dbcSalesman_ = nullptr;
  QLineEdit* txtNo_ = nullptr;
  DataCombo* dbcoSale_ = nullptr;
  DateEdit* dtpDate_ = nullptr;
  QLineEdit* txtEnqNo_ = nullptr;
  DateEdit* dtpEnq_ = nullptr;
  DateEdit* dtpValid_ = nullptr;
  QCheckBox* chkProforma_ = nullptr;
  DataCombo* dbcCurrency_ = nullptr;
  QLineEdit* txtRatio_ = nullptr;
  QRadioButton* optToday_ = nullptr;
  QRadioButton* optConfirm_ = nullptr;
  QPushButton* cmdTerms_ = nullptr;
  bool currencyTypeP_ = false;
  // Lines.
  QPushButton* cmdProd_ = nullptr;
  QLabel* lblProd_ = nullptr;
  DataCombo* dbcPack_ = nullptr;
  QLineEdit* txtQty_ = nullptr;
  QLabel* lblUnit_ = nullptr;
  QLineEdit* txtRate_ = nullptr;
  QLineEdit* txtDisc_ = nullptr;
  QLineEdit* txtTotal_ = nullptr;
  QPushButton* cmdIns_ = nullptr;
  QPushButton* cmdDel_ = nullptr;
  QTableWidget* grid_ = nullptr;
  // Other charges.
  DataCombo* dbcCharge_ = nullptr;
  QLineEdit* txtChargeAmt_ = nullptr;
  QLineEdit* txtPercent_ = nullptr;
  QComboBox* cboAddLess_ = nullptr;
  QPushButton* cmdChIns_ = nullptr;
  QPushButton* cmdChDel_ = nullptr;
  QTableWidget* chargeGrid_ = nullptr;
  // Totals.
  QLineEdit* txtAmount_ = nullptr;
  QLineEdit* txtOChrg_ = nullptr;
  QLineEdit* txtNet_ = nullptr;
};
