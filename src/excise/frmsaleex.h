// The excise sales invoice screen "frmSaleEx" ("Sales Voucher"): the sale of a dealer who
// resells duty-paid goods. Each line draws on one duty-paid stack entry, chosen in the frame
// "Select Purchase " (StackChooserPanel), so that the duty and cess the entry carried pass to
// the buyer line by line. Edition GARNOX keeps the duty on the bill instead; YQ offers
// "&Repair Stack"; the QAV edition's screen "frmSaleExQav" is the same screen in its simpler
// variant (no H.E. cess, no reels, no rate per, no edition branches). The totals are
// ExciseSaleTotals' rules, the save is SaveExciseSale; the controls every bill has are
// BillScreen's.
#pragma once

#include <QString>

#include "excise/core/excisesale.h"
#include "excise/core/excisesaletotals.h"
#include "voucherkit/billscreen.h"

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QPushButton;
class QTabWidget;
class StackChooserPanel;

class frmSaleEx : public BillScreen {
  Q_OBJECT
 public:
  explicit frmSaleEx(QWidget* parent = nullptr);
  ~frmSaleEx() override;

  void HLP() override;
  void PRDHLP() override;
  void onToolbar(const QString& key) override;
  void Activated();
  void addLine() override;
  void removeLine() override;

  // The voucher number and scratch rows of the last saved sale (for its print).
  long long SavedTrnNo = 0;
  double WholeCess() const { return wholeCess_; }

 protected:
  enum class Variant { Standard, Qav };
  frmSaleEx(Variant variant, QWidget* parent);

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closed() override;
  void packingChosen() override;
  void computeTotals() override;
  void showTotals(bool showTax) override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildLinePage();
  QWidget* buildTotals();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void LoadInvoice();
  void deleteVoucher();
  void tabChanged(int page);
  void ProductPicked();
  void loadStack(const QString& prodid, const QString& packid);
  void showLineStack(const LineRow& line);
  void clearLineStack();
  void stackTicked();
  void stackTaken(double qty, double duty, double cess, double heCess);
  void ItemTotal();
  void retaxTyped();
  void RepairStack();
  void save(bool print);

  bool qav_ = false;
  excise::ExciseSaleTotals rules_;
  double excise_ = 0, wholeCess_ = 0;
  // The current line's duty, cess and H.E. cess, as the stack entry choice gave them.
  double lineDuty_ = 0, lineCess_ = 0, lineHeCess_ = 0;
  QDateTimeEdit* dtPicker1_[3] = {};
  QComboBox* cmbInvType_ = nullptr;
  QLineEdit* txtLine_[13] = {};  // txtprd(5..7) of the line, txtprd(8..12) of the bill's duty
  QGroupBox* frameDuty_ = nullptr;
  QPushButton* cmdRepair_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  StackChooserPanel* chooser_ = nullptr;
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
  bool activated_ = false;
};

// The QAV edition's excise sales invoice.
class frmSaleExQav : public frmSaleEx {
  Q_OBJECT
 public:
  explicit frmSaleExQav(QWidget* parent = nullptr);
};

// Registers both excise sales invoice screens under their form names.
void registerExciseSaleScreens();
