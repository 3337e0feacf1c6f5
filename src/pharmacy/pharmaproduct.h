// The pharmacy trade's product master "frmProductPHARMA": a product's description, its
// packings, its prices, discounts, free-goods scheme, VAT, product type and batch-wise scheme
// (the figures the pharmacy vouchers read when a product is picked), its composition of raw
// materials and its picture, saved in one transaction.
#pragma once

#include <QString>
#include <QWidget>
#include <map>

#include "masters/core/productpacking.h"
#include "masters/productlineeditors.h"
#include "pharmacy/core/pharmaproductstore.h"
#include "ui/lookuphost.h"

class CompositionEditor;
class DataCombo;
class PackingEditor;
class ProductPicture;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

class PharmaProductScreen : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit PharmaProductScreen(QWidget* parent = nullptr);
  QWidget* lookupWidget() override { return this; }
  void PRDHLP() override;

  QString mode() const { return mode_; }
  bool changed() const { return changed_; }
  const ProductLines& lines() const { return lines_; }
  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "Exit".
  void toolbarButton(const QString& key);
  void addPacking();
  void removePacking();
  void addComponent();
  void removeComponent();
  // The picture chosen with Browse; Clear Picture.
  void setPicture(const QString& path);
  void clearPicture();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildScreen();
  QWidget* buildDescriptionTab();
  QWidget* buildRatesTab();
  QLineEdit* addBox(int index, const QString& caption, QWidget* page, class QFormLayout* form);
  void fillLists();
  void clearScreen();
  void showLines();
  void loadProduct(const QString& key);
  void deleteLoaded(const QString& key);
  void save();
  void showPickButton(bool show);
  void onTabChosen(int index);
  void chooseDefaults();
  PharmaProductRecord fromScreen() const;
  void toScreen(const PharmaProductRecord& product);

  QString mode_ = QStringLiteral("I");
  bool changed_ = false;
  ProductLines lines_;

  QToolBar* toolbar_ = nullptr;
  ProductPicker picker_{};
  QTabWidget* tabs_ = nullptr;
  std::map<int, QLineEdit*> boxes_;  // txtacc(n) by n
  QComboBox* category_ = nullptr;
  DataCombo* brand_ = nullptr;
  DataCombo* make_ = nullptr;
  PackingEditor* packings_ = nullptr;
  CompositionEditor* composition_ = nullptr;
  QRadioButton* type_[3] = {};    // "Free", "Paid", "Taxable"
  QRadioButton* scheme_[2] = {};  // "Yes", "No"
  ProductPicture* picture_ = nullptr;
};
