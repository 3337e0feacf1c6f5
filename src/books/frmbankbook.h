// The bank book frmbankbook: the book of one bank account, chosen from the "Option" menu (every
// account of the group "Cash and Bank Balances" but cash), listed like the cash book from the
// other side of each voucher, with each line's cheque number. Lines whose particulars begin
// "TDS (" are left out. The opening balance stands in an "OPENING BALANCE" row above the lines
// whenever the bank has lines before the period, and the balances run on from it. The menu is
// read again each time the screen becomes active, so a bank added meanwhile is offered. The
// book opens on a bank: the one a drill-down names, else the menu's first.
#pragma once

#include "books/moneybookscreen.h"

class frmbankbook : public MoneyBookScreen {
  Q_OBJECT

 public:
  explicit frmbankbook(QWidget* parent = nullptr);

  // Set by a screen that drills down into a bank (the balance sheet): the book opens on it.
  QString pAccid;

  // Rebuilds the Option menu from the bank accounts.
  void Add_menus();
  // Makes a bank current and lists its book.
  void chooseBank(const QString& accid, const QString& name);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  QString heading() const override;
  bool event(QEvent* event) override;

 private:
  // As the book opens: the drill-down's bank, else the first of the menu.
  void proposeBank();

  QString bankName_;
  std::vector<ToolEntry> banks_;
};
