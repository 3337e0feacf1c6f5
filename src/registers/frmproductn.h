// The lens-power stock statement frmProductN (optical trade): for one lens product or every
// one, the stock in hand of each power pair as a matrix of cylinder rows by sphere columns,
// of the ticked spheres and cylinders and the chosen power type; "Click For Report" builds it
// in this workstation's rows and prints it.
#pragma once

#include "registers/core/lenspower.h"
#include <QWidget>

class DataCombo;
class QListWidget;
class QRadioButton;

class frmProductN : public QWidget {
  Q_OBJECT

 public:
  explicit frmProductN(QWidget* parent = nullptr);

  // The stock in hand of a power pair of the chosen product (every product when none).
  double GetStock(const QString& cylinderId, const QString& sphereId) const;
  // Builds the statement of the choice and prints it.
  void MakeReport();

 private:
  LensStatementChoice choice() const;

  DataCombo* product_;
  QListWidget* spheres_;
  QListWidget* cylinders_;
  QRadioButton* positive_;
  QRadioButton* negative_;
  QRadioButton* compound_;
};
