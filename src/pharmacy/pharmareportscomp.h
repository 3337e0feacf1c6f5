// frmCompStk in two kinds, chosen by its opener's Vtype: "Company Wise Stock" ("Comp"), each
// brand with the sum of its batches' balances, and "Batch Wise Price" (any other word), every
// batch row with its balance and the product's sale price, of one brand or product when
// chosen. Both print through "CompStk", told apart by their caption.
#pragma once

#include <QVariantMap>

#include "pharmacy/pharmareportscreen.h"

class DataCombo;
class QGroupBox;
class QRadioButton;

class frmCompStk : public PharmaReportScreen {
  Q_OBJECT
  Q_PROPERTY(QString Vtype READ vtype)
 public:
  explicit frmCompStk(const QString& vtype, QWidget* parent = nullptr);
  QString vtype() const { return companies_ ? QStringLiteral("Comp") : QStringLiteral("Batch"); }
  void ShowCompStock();

 public slots:
  // Opened again from the menu with the other kind: the screen turns to it.
  void reopen(const QVariantMap& members);

 protected:
  void refresh() override { ShowCompStock(); }
  void print() override;

 private:
  void takeKind(const QString& vtype);
  void chooseAll();

  bool companies_ = true;
  QGroupBox* frame_;
  QRadioButton* all_;
  QRadioButton* selective_;
  DataCombo* company_;
  DataCombo* product_;
};
