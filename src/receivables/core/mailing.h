// The mailing list, free of widgets: the accounts of the chart with their addresses and phone
// numbers, narrowed to one party, a part of the name or a city; and the label rows of the
// accounts picked.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/core/reportrules.h"

struct MailChoice {
  QString party;   // one account, or none when empty
  QString search;  // a part of the name, matched anywhere without regard to case
  QString city;    // a city's areaid, or none when blank
};

// acname, adr1, tlno, mobl, cper, adr2, adr3 and accid of every account (of any group) that
// meets each condition set, accounts without a city kept, by name.
BoundSql MailPartiesSql(const MailChoice& choice);

// One account to print, as the list shows it.
struct MailAddress {
  QString name, adr1, adr2, adr3, phone, mobile, contact;
};
// This workstation's TempRc rows of the labels: one per address in order; the contact person
// only when asked for, else a single blank. Runs inside the caller's fill transaction.
void WriteMailRows(const std::vector<MailAddress>& addresses, bool withContact);
