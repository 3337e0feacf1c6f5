// The day book frmdbk: every ledger line of the vouchers of the report period, with debit and
// credit columns and their totals, and its two narrower views of journal and contra vouchers
// only (the "Option" entries). The view chosen stays while the screen is open: a new period
// (Date) or branch choice (Branch) shows it again, and Print prints it, as a list ("daybook")
// or grouped by voucher type ("daybookcat").
#pragma once

#include "books/core/daybook.h"
#include "ui/reportscreen.h"

class QLabel;

class frmdbk : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmdbk(QWidget* parent = nullptr);

  DayBookMode mode() const { return mode_; }
  // Lists the current view for the period and branch choice.
  void ShowDayBook();
  // Places the two headings over the grid's account and figure columns.
  void Set_cap();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void chooseMode(DayBookMode mode);
  void setCaption();
  // "NORMAL" prints the list, "CATAGORY" the list grouped by voucher type.
  void printDayBook(const QString& entry);

  DayBookMode mode_ = DayBookMode::DayBook;
  QWidget* headings_;
  QLabel* lblcap_[2];
};
