// The "Cheque Issue Register" screen, frmchqissregister: the cheques paid out of one bank
// account by payment vouchers in the report period, by cheque number and totalled, with the
// bank chosen from the "Option" menu or stepped through with Previous and Next; and its print
// "ChqIssRegister.rpt".
#pragma once

#include <QVariantMap>
#include <utility>
#include <vector>

#include "ui/reportscreen.h"

class frmchqissregister : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmchqissregister(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // Opens the bank list and makes it the "Option" menu.
  void Add_menus();
  void ShowChequeIssues();
  void Print();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void makeCurrent(int index, const QString& gap);
  void step(int by);

  std::vector<std::pair<QString, QString>> banks_;  // (account id, name)
  int current_ = -1;
};
