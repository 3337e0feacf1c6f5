// What the cash book and the bank book share: the book of one money account for the report
// period, listed from the other side of each voucher with the opening row, the balance at the
// end of each day (a negative one in red) and the totals of Receipt and Paid; the Date and
// Branch choices, and the print "bank" with the running balance.
#pragma once

#include <optional>

#include "books/core/cashbook.h"
#include "ui/reportscreen.h"

class MoneyBookScreen : public ReportScreen {
  Q_OBJECT

 public:
  // Set by a screen that drills down into the book (the balance sheet) before showing it:
  // its period, its name and its currency. The book keeps them; it shows its own period.
  QString gStartdate, gEnddate, gfrmprvs, gCurrency;

  // The money account shown ("" until the bank book is given a bank).
  QString account() const { return accid_; }
  // Reads the opening balance of the period and branch choice again (a new period or branch
  // choice does it before the book is shown again).
  void readOpening();
  // Lists the book of the account for the period and the branch choice.
  void ShowBook();

 protected:
  MoneyBookScreen(const QString& formName, const QString& caption, BookKind kind, QWidget* parent);

  // What both books set up as they open: the place and size (twips wide, 7020 high), the ten
  // days up to today, the toolbar ("Option" as given, then Date, Branch, Print, Mail, Help,
  // Exit) with F4, F5 and F6, the key list, and the grid.
  void setUpBook(int widthTwips, const Tool& option, const QString& keyList);
  // Date, Branch and Exit, which both books answer alike; false for any other key.
  bool bookToolPressed(const QString& key);

  // Date and Branch; true when the book was shown again.
  bool changePeriod();
  void changeBranch();
  // Prints the listed book ("bank") under the caption given.
  void printBook(const QString& caption);
  // The opening balance of the period and branch choice (none: no line before the period).
  const std::optional<double>& opening() const { return opening_; }
  // The caption with the period, as each book words it.
  virtual QString heading() const = 0;
  // Shows the view the book is in; the cash book also has its daily balance.
  virtual void showCurrentView() { ShowBook(); }

  BookKind kind_;
  QString accid_;

 private:
  void showBalances(bool openingRow);

  std::optional<double> opening_;
};
