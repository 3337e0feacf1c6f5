// The lines a product carries besides its own fields: its packings (ProdPack), its bill of
// materials or, in the optical trade, the lens-power pairs it is stocked in (proddets).
// While a product is edited they live in the product screen's own scratch rows (tempprod and
// Tempdet under the screen's transaction number and this workstation), and the product's
// save writes them back whole.
#pragma once

#include <QString>
#include <vector>

struct PackingLine {
  long long row = 0;  // the scratch row (0: not yet stored)
  QString packid;
  QString packname;
  double costpr = 0;
  double salepr = 0;
  double stkih = 0;  // opening stock in hand
  double rate = 0;
};

struct ComponentLine {
  long long row = 0;
  QString prodid2;  // the raw material
  QString prodname;
  double ppcsqty = 0;  // raw quantity per one finished unit
};

struct LensPairLine {
  long long row = 0;
  QString sphereId;  // ProductGroup key, may be empty
  QString sphereName;
  QString cylinderId;  // ProductCategory key, may be empty
  QString cylinderName;
};

// Raw quantity per one finished unit: a finished quantity that is not above 0 counts as 1.
double PerFinishedUnit(double rawQty, double finishedQty);

// The packing, composition and lens-pair lines of one product screen instance.
class ProductLines {
 public:
  // Takes a transaction number of its own, with no rows under it.
  ProductLines();
  long long trnno() const { return trnno_; }
  // Drops this instance's rows and starts again under a new number (the screen is cleared).
  void restart();

  // Copies the product's stored lines into the scratch rows, replacing what was there.
  // Packings whose packing name was deleted, and raw materials that no longer exist, are
  // not loaded; a lens pair whose power was deleted loads with an empty name.
  void loadPackings(const QString& prodid);
  void loadComposition(const QString& prodid);
  void loadLensPairs(const QString& prodid);

  std::vector<PackingLine> packings() const;
  std::vector<ComponentLine> components() const;
  std::vector<LensPairLine> lensPairs() const;

  // Adds a line (row 0) or changes the line `line.row`. False when the write failed.
  bool putPacking(const PackingLine& line);
  bool putComponent(const ComponentLine& line);
  bool putLensPair(const LensPairLine& line);
  // True when another line than `exceptRow` already holds that packing.
  bool hasPacking(const QString& packid, long long exceptRow) const;
  bool removePacking(long long row);
  bool removeDetail(long long row);  // a composition or lens-pair line

  // Copies another product's lens pairs into this (empty) list.
  void copyLensPairs(const QString& fromProdid);

  // Inside the product's save: writes the lines under `prodid` (its stored details, and its
  // packings when `packings` is set, are already gone). Skipped when an earlier statement
  // of the save failed.
  void writeLines(const QString& prodid, bool optical, bool packings) const;

 private:
  void dropRows() const;
  long long trnno_ = 0;
};
