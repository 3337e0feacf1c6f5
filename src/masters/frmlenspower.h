// The lens powers of the optical trade: sphere powers (ProductGroup) and cylinder powers
// (ProductCategory), each a name and a sign, kept by two screens of one build. A lens
// product lists the pairs of powers it is stocked in.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class DataCombo;
class QLineEdit;
class QToolBar;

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

// The sphere screen ("frmProdGroup") and the cylinder screen ("frmProdCategory").
class LensPowerScreen : public QWidget {
  Q_OBJECT
 public:
  explicit LensPowerScreen(const LensPowerMaster& master, QWidget* parent = nullptr);
  QString mode() const { return mode_; }
  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "Exit".
  void toolbarButton(const QString& key);
  // Loads the entry of the picker's line (and deletes it in delete mode).
  void choose(int index);

 private:
  void buildScreen();
  void clearScreen();
  void save();

  const LensPowerMaster& master_;
  QString mode_ = QStringLiteral("I");
  QToolBar* toolbar_ = nullptr;
  DataCombo* picker_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* sign_ = nullptr;
  QLineEdit* key_ = nullptr;
};
