// Production entry "frmproduction": a quantity of one finished product made from its
// components. The finished product (products that have a bill of materials), the quantity,
// the component list with its ticks and the "Add &New Product" panel are here; the list's
// state is a ProductionComponents and the checks, save, reopening, deletion and print rows
// are a ProductionEntry (vouchers/core/production.h).
#pragma once

#include <QString>
#include <QWidget>

#include "vouchers/core/production.h"

class DataCombo;
class DateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class frmproduction : public QWidget {
  Q_OBJECT
 public:
  explicit frmproduction(QWidget* parent = nullptr);
  ~frmproduction() override;

  // Whether the production on screen may be saved; says why not and puts the focus there.
  bool DataValid();
  // Toolbar actions by key: "Insert", "Modify", "Delete", "View", "Save", "Print", "Exit".
  void onToolbar(const QString& key);

  // Whether anything changed since the screen was loaded or the production saved.
  bool Dirty = false;
  const ProductionEntry& entry() const { return entry_; }
  const ProductionComponents& components() const { return list_; }

 public slots:
  // Opened again from the voucher list while open: the production chosen is loaded.
  void reopen(const QVariantMap& members);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void start();
  void StartVoucher();
  void FillProductionCombos();
  void ListComponents();
  void ScaleComponents();
  void LoadProduction();
  void deleteProduction();
  bool save(bool print);
  void setMode(const QString& mode);
  ProductionHeader header() const;

  void showComponents();
  void itemTicked(QTreeWidgetItem* item);
  void actualTyped();
  void showAddPanel();
  void addComponent();

  ProductionEntry entry_;
  ProductionComponents list_;
  QString listedFor_;  // the finished product the list was made for
  bool filling_ = false;

  QToolBar* toolbar_ = nullptr;
  QLineEdit* txtrect_[4] = {};  // 1 quantity, 2 document number, 3 actual quantity
  DateEdit* dtpprd_ = nullptr;
  DataCombo* dbcboprd_[2] = {};  // 0 the finished product, 1 the product added
  DataCombo* dbBranch_ = nullptr;
  QTreeWidget* lstview_ = nullptr;
  QPushButton* cmdnprd_ = nullptr;
  QGroupBox* framenprd_ = nullptr;
  QLineEdit* txtqty_ = nullptr;
  QPushButton* cmdok_ = nullptr;
};
