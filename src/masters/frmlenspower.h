// The lens powers of the optical trade: sphere powers (ProductGroup) and cylinder powers
// (ProductCategory), each a name and a sign, kept by two screens of one build. A lens
// product lists the pairs of powers it is stocked in.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "masters/core/lenspowerstore.h"

class DataCombo;
class QLineEdit;
class QToolBar;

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
