// The forms due statement, free of widgets: the bills whose statutory sales-tax form is still
// outstanding (forms to receive from customers against sales bills, forms to issue to suppliers
// against purchase bills), the form names the user chooses from, and the rows of its print.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "ui/core/partyreports.h"
#include "ui/core/reportrules.h"

// The form names offered on the Option menu, and the form current after load: the first
// distinct name read, offered or not. A name "0", null or numeric is never offered.
struct FormNames {
  QStringList entries;
  QString current;
};
FormNames ReadFormNames();

// What the statement lists: the setting, the party (blank: every party of the setting), the
// form (blank: every form), the period and the branch condition.
struct FormsDueQuery {
  bool customers = true;
  QString party;
  QString form;
  QDate from, to;
  BoundSql branch;
};

// The statement: Bill No, Party, Date, Amount, Address, Phone and the workstation, by party
// name and bill date.
BoundSql FormsDueSql(const FormsDueQuery& query);

// The party the screen opens on: the first, by name and id, of the parties of sales bills
// that carry a taxed sales account; blank when there is none. The same in both settings.
QString OpeningFormsParty();

// Fills this workstation's print rows (TempRc) for the choice of the print-all dialog:
// Selective prints `shown` as it stands; All every party for the form (compared even when
// blank) in the period; Alphabetical the parties whose whole name lies within the bounds, for
// the form, in no period, each bill once. Call inside a transaction.
void FillFormsDueRows(const FormsDueQuery& shown, const PartyChoice& choice);

// Clears the batch numbers of the form rows that belong to no voucher.
void ResetFormBatches();
