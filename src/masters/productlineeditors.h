// What the product masters share (the standard and the pharmacy trade's): the product picker,
// the name check and the deletion, and the editors of a product's packing lines, its
// composition of raw materials and its picture. Each editor is a panel a screen places on one
// of its tabs; the lines live in the screen's ProductLines.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "masters/core/productpacking.h"

class DataCombo;
class LookupHost;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The row that picks the product to change or delete: the label "lblProd" (its key in "Tag")
// and the button "CmdProd" that opens the product lookup for `host`; both start hidden.
struct ProductPicker {
  QLabel* label;
  QPushButton* button;
  void show(bool shown) const;
  // Forgets the picked product (its caption and key).
  void clear() const;
};
ProductPicker AddProductPicker(QWidget* screen, QBoxLayout* layout, LookupHost& host);
// True when the name, its leading blanks left out, is not empty; otherwise says "Please Enter
// Item Name".
bool ProductNameGiven(const QString& name);
// Asks "Are you Sure to Delete?" and deletes the product with its packings and composition
// unless a stock line names it ("Record Cannot be Deleted").
void AskAndDeleteProduct(const QString& prodid);
// The key of the product a change saves over, from the code box `keyBox` (trimmed); without
// one it says "Select the product to modify first." and returns false, since the save would
// otherwise make a second copy.
bool ProductKeyToModify(const QLineEdit* keyBox, QString& prodid);
// Entering a box selects its whole text, so that typing replaces it: call from a screen's
// event filter.
void SelectAllOnEntry(QObject* watched, QEvent* event);

// Packings: the packing list "DbCboPrd(1)", its id "txtpack(0)", "Cost Price", "Sale Price",
// "Opening Stock" and "Rate" (txtpack(2) to (5)), "cmdpack(0)" adds or changes the picked
// line, "cmdpack(1)" removes it, the grid "DBGrdPack". A packing already among the other lines
// is refused (" Select the Different Packing ").
class PackingEditor : public QWidget {
  Q_OBJECT
 public:
  // `qtyPerPack`: the grid also shows an (empty) "Qty/Pack" column after the packing.
  PackingEditor(ProductLines& lines, bool qtyPerPack, QWidget* parent);
  DataCombo* list() const { return packing_; }
  QHBoxLayout* buttonRow() const { return buttons_; }
  void fillList();
  void showLines();
  // Forgets the picked line (the screen was cleared).
  void forgetPicked() { row_ = 0; }
  void add();
  void remove();

 private:
  void picked();
  ProductLines& lines_;
  bool qtyPerPack_;
  std::vector<PackingLine> shown_;
  long long row_ = 0;  // the picked line (0: none)
  DataCombo* packing_;
  std::map<int, QLineEdit*> boxes_;  // txtpack(n) by n
  QHBoxLayout* buttons_;
  QTableWidget* grid_;
};

// Composition: the raw material list "DbCboPrd(0)" (products of category "R"), "R/M"
// "txtprd(12)" to "F/G" "txtprd(13)", "cmdCmp(0)" adds or changes the picked line, "cmdCmp(1)"
// removes it, the grid "DBGrdCmp".
class CompositionEditor : public QWidget {
  Q_OBJECT
 public:
  // `idColumn`: the grid also shows the raw material's id.
  CompositionEditor(ProductLines& lines, bool idColumn, QWidget* parent);
  DataCombo* list() const { return rawMaterial_; }
  QPushButton* removeButton() const { return remove_; }
  void fillList();
  void showLines();
  void forgetPicked() { row_ = 0; }
  void add();
  void remove();

 private:
  void picked();
  ProductLines& lines_;
  bool idColumn_;
  std::vector<ComponentLine> shown_;
  long long row_ = 0;
  DataCombo* rawMaterial_;
  QLineEdit* rawQty_;
  QLineEdit* finishedQty_;
  QPushButton* remove_;
  QTableWidget* grid_;
};

// The product's picture "Picture1" with "&Browse" ("Command1") and "Clear Picture"
// ("Command4"). The file name a save stores is the one last shown.
class ProductPicture : public QWidget {
  Q_OBJECT
 public:
  explicit ProductPicture(QWidget* parent);
  QString logo() const { return logo_; }
  QPushButton* browseButton() const { return browse_; }
  QPushButton* clearButton() const { return clear_; }
  // Shows the file (a file that cannot be read shows an empty picture; the name stays).
  void setPicture(const QString& path);
  void clear();

 private:
  void browse();
  QString logo_;
  QLabel* picture_;
  QPushButton* browse_;
  QPushButton* clear_;
};
