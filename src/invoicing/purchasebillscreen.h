// What the purchase invoice screens share over the bill screen: the supplier's side of the
// header and what its controls do (the "Purchase Details" frame itself is BillScreen's),
// opening in the mode the opener set, the first activation, the toolbar (a purchase is the
// supplier's bill: it is saved, never printed) and the deletion. Each screen keeps its own
// lines and lists, its load, its delete and its save. A screen of the same shape that takes
// goods back from a customer names its own party lookup and accounts (partyLookup,
// accountsWhere).
#pragma once

#include <QString>

#include "voucherkit/billscreen.h"

class QGridLayout;
class QPushButton;

class PurchaseBillScreen : public BillScreen {
  Q_OBJECT
 public:
  ~PurchaseBillScreen() override;

  void onToolbar(const QString& key) override;
  // What the screen does each time it becomes active: the key hints again and its lists
  // refilled (with the series number proposed anew for a new purchase).
  void Activated();

 protected:
  // `keyHints` is the key line the screen shows while it is active.
  PurchaseBillScreen(const QString& keyHints, QWidget* parent);
  // The same for a bill stored under another voucher type than "PURC".
  PurchaseBillScreen(const QString& voucherType, const QString& keyHints, QWidget* parent);

  // Opens the built screen in the mode gMode holds on the voucher gSelVno names; in mode "D"
  // the deletion is asked as soon as the screen is up.
  void open();

  // Places the supplier's side of the header in `g` of `box`: "Supplier" over the supplier
  // button, the supplier and its address, the profile button `cmdProfile` and `cmdPurch`;
  // "Invoice #" with the number and its series list, "Invoice Date" and "Purc. A/c".
  void layoutSupplierHeader(QGridLayout* g, QWidget* box, QPushButton* cmdProfile, QPushButton* cmdPurch);
  // What those controls do: the supplier lookup, the supplier's profile, the series choice,
  // the receive date following the invoice date, the totals again on another purchase account,
  // and `cmdPurch` opening the purchase details.
  void connectSupplierHeader(QPushButton* cmdProfile, QPushButton* cmdPurch);
  // The accounts the party button looks up ("SUPP": the suppliers).
  virtual QString partyLookup() const { return QStringLiteral("SUPP"); }
  // Which accounts the account list offers (the purchase accounts).
  virtual QString accountsWhere() const { return QStringLiteral(" where grpid='TE02'"); }

  // The lists of a purchase: the purchase accounts, the screen's own (fillOwnLists), the
  // charges' accounts, salesmen and branches, and for a new purchase the series number.
  void FillVoucherCombos();
  virtual void fillOwnLists() {}
  // A new purchase's scratch rows, or the stored purchase OpenVno loaded into them.
  void StartVoucher();
  virtual void NewTempRows() = 0;
  virtual void LoadInvoice() = 0;
  // After "Are You Sure To Delete  ? " answered Yes: deletes the stored purchase `vno`.
  virtual void deleteStored(long long vno) = 0;
  virtual void save() = 0;
  // Asks, deletes on Yes, and either way starts a new voucher: `clearAfterDeleteAnswer` runs
  // right after the answer, `afterDeleteReset` once the new voucher is started.
  void deleteVoucher();
  // After the purchase `vno` is stored: its number kept for the opener, the controls cleared
  // and a new voucher started, with the focus on the party button.
  void startAfterSave(long long vno);
  virtual void clearAfterDeleteAnswer() {}
  virtual void afterDeleteReset() {}

  bool event(QEvent* event) override;
  void closed() override;
  QString rateKind() const override { return QStringLiteral("Purc"); }

 private:
  QString keyHints_;
  bool activated_ = false;
};
