// The opening-entry screens (bills and statutory forms still outstanding when the books were
// taken over) and what they share: an opening document must predate the year, and leaving
// with unsaved lines asks first.
#pragma once

#include <QDate>

// Registers the opening outstanding bills and opening forms screens under their form names.
void registerOpeningScreens();

// The first day of the company's financial year; today when the company row holds none.
QDate FinancialYearStart();
// Opening documents belong to earlier years: a date on or after the year start is refused
// with "Invoice Date should be less then <year start>". True when refused.
bool OpeningDateRefused(const QDate& date);
// Leaving with unsaved changes asks "Do You Want To Exit Without Save"; true when the screen
// may close.
bool MayLeave(bool dirty);
