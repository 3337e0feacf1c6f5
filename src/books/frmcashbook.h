// The cash book frmcashbook: the movements of the cash account ("CASHAC") for the report
// period, from the other side of each voucher: a credit of the other account is a receipt, a
// debit a payment. "CASH IN HAND" opens the book with the balance before the period, and the
// last row of each day shows the balance at its end. The "Daily Balance" view lists one row per
// day with its opening, receipts, payments and closing. Print lists the view shown ("bank", or
// "dailybalance").
#pragma once

#include "books/moneybookscreen.h"

class frmcashbook : public MoneyBookScreen {
  Q_OBJECT

 public:
  explicit frmcashbook(QWidget* parent = nullptr);

  // "DETAILED" or "DAILYBALANCE".
  QString mode() const { return daily_ ? QStringLiteral("DAILYBALANCE") : QStringLiteral("DETAILED"); }
  // Lists the daily balance for the period and the branch choice.
  void ShowDailyBalance();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  QString heading() const override;
  void showCurrentView() override;

 private:
  void chooseMode(bool daily);
  void printDailyBalance();

  bool daily_ = false;
};
