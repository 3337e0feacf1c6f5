// The cut and marka dialog "frmProdDesc" (caption "Define Products") of the MIRVEL sales
// voucher: the cut lines of the product of the line being entered (export/core/cutmarka.h),
// added, changed and removed. Back closes it and tells the voucher screen, whose line
// quantity then follows the product's cuts.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "export/core/cutmarka.h"

class QLineEdit;
class QTableWidget;

class frmProdDesc : public QWidget {
  Q_OBJECT
 public:
  frmProdDesc(const QString& prdid, long long trnn, QWidget* parent = nullptr);

  QString Prdid;
  long long Trnn = 0;
  // Called as the dialog closes: the voucher screen takes the product's cut quantity.
  std::function<void()> onBack;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowDescLines();
  void rowPicked();
  void SaveDescLine();
  void DeleteDescLine();
  void afterChange();

  QLineEdit *txtrem_, *text1_;
  QTableWidget* grid_;
  std::vector<CutLine> lines_;
  long long picked_ = 0;  // the line being changed, 0 for none
};

// Registers "frmProdDesc" with the screen registry.
void registerCutMarkaScreen();
