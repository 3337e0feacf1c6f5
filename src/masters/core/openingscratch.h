// The scratch lines of an opening-entry screen, kept apart per screen and workstation, and
// the date rule every opening document keeps.
#pragma once

#include <QDate>
#include <QString>

// The lines one opening screen is editing: rows of a scratch table under a transaction number
// of its own and this workstation, so two screens (or two workstations) never mix lines.
class OpeningScratch {
 public:
  // Takes a transaction number of its own; `table` is the scratch table's name.
  explicit OpeningScratch(QString table);
  long long trnno() const { return trnno_; }
  // Drops the lines and takes a new transaction number.
  void restart();
  bool remove(long long rowid);

 protected:
  QString table_;
  long long trnno_ = 0;
};

// The first day of the company's financial year; today when the company row holds none.
QDate FinancialYearStart();
// Opening documents belong to earlier years: a date on or after the year start is refused
// with "Invoice Date should be less then <year start>". True when refused.
bool OpeningDateRefused(const QDate& date);
