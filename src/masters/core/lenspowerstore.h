// The lens powers of the optical trade: sphere powers (ProductGroup) and cylinder powers
// (ProductCategory), each a name and a sign under a key of its own.
#pragma once

#include <QString>
#include <optional>

// What differs between the two screens.
struct LensPowerMaster {
  QString formName;  // "frmProdGroup", "frmProdCategory"
  QString caption;
  QString nameLabel;
  QString table;
  QString keyColumn;
  QString nameColumn;
  QString signColumn;
  QString usedInColumn;  // the proddets column of a lens pair that holds the power
  QString emptyNameMessage;
  bool confirmDelete = false;
};
const LensPowerMaster& SpherePowers();
const LensPowerMaster& CylinderPowers();

struct LensPower {
  QString key;  // empty: a new power
  QString name;
  QString sign;  // "Y" positive, "N" negative, as typed
};
std::optional<LensPower> LoadLensPower(const LensPowerMaster& master, const QString& key);
// Saves in one transaction, a known power again under its own key. Returns the key, or
// nothing when the save rolled back.
std::optional<QString> SaveLensPower(const LensPowerMaster& master, const LensPower& power);
// True while some product's lens pairs use the power.
bool LensPowerInUse(const LensPowerMaster& master, const QString& key);
// Removes the power; false when the deletion rolled back.
bool DeleteLensPower(const LensPowerMaster& master, const QString& key);
