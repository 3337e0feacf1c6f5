// The product master: a product's prices, unit, stock levels, category, brand, make, tax
// codes and picture, with its packings and its bill of materials (in the optical trade its
// lens-power pairs) edited on the same screen and saved with it in one transaction.
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "masters/core/productpacking.h"
#include "masters/core/productstore.h"
#include "masters/productlineeditors.h"
#include "ui/lookuphost.h"

#include <QWidget>

class CompositionEditor;
class DataCombo;
class PackingEditor;
class ProductPicture;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QFrame;

// The product screen ("frmProductnew").
class ProductScreen : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit ProductScreen(QWidget* parent = nullptr);
  QWidget* lookupWidget() override { return this; }
  void PRDHLP() override;

  QString mode() const { return mode_; }
  bool changed() const { return changed_; }
  const ProductLines& lines() const { return lines_; }
  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "Exit".
  void toolbarButton(const QString& key);

  // The packing, composition and lens-pair buttons, and the copy of another product's pairs.
  void addPacking();
  void removePacking();
  void addComponent();
  void removeComponent();
  void addLensPair();
  void removeLensPair();
  void copyLensPairs();
  // The picture chosen with Browse (a file that cannot be read shows an empty picture).
  void setPicture(const QString& path);
  void clearPicture();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildScreen();
  QWidget* buildDescriptionTab();
  QWidget* buildPackingTab();
  QWidget* buildCompositionTab();
  QWidget* buildLogoTab();
  void applyEdition();
  void fillLists();
  void clearScreen();
  void showLines();
  void loadProduct(const QString& key);
  void deleteLoaded(const QString& key);
  void save();
  void showPickButton(bool show);
  void onLensPairPicked();
  ProductRecord fromScreen() const;
  void toScreen(const ProductRecord& product);
  void leaveTariff();
  void leaveComposition();

  QString mode_ = QStringLiteral("I");
  bool changed_ = false;
  ProductLines lines_;
  std::vector<LensPairLine> pairs_;
  long long pairRow_ = 0;  // the lens pair being changed (0: none)

  QToolBar* toolbar_ = nullptr;
  ProductPicker picker_{};
  QTabWidget* tabs_ = nullptr;
  std::map<int, QLineEdit*> boxes_;  // txtacc(n) by n
  QLineEdit* name_ = nullptr;
  QLineEdit* tariff_ = nullptr;
  QComboBox* category_ = nullptr;
  DataCombo* brand_ = nullptr;
  DataCombo* make_ = nullptr;
  QLabel* makeLabel_ = nullptr;
  DataCombo* tax_ = nullptr;
  QLabel* taxLabel_ = nullptr;
  DataCombo* cst_ = nullptr;
  QLabel* cstLabel_ = nullptr;
  QLineEdit* remarks_ = nullptr;
  QLabel* remarksLabel_ = nullptr;
  PackingEditor* packings_ = nullptr;
  CompositionEditor* composition_ = nullptr;
  QFrame* frame3_ = nullptr;
  DataCombo* sphere_ = nullptr;
  DataCombo* cylinder_ = nullptr;
  DataCombo* pairSource_ = nullptr;
  QTableWidget* pairGrid_ = nullptr;
  ProductPicture* picture_ = nullptr;
};
