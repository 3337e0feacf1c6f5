// The statutory sales-tax forms of a party's bills, free of widgets: the bills of one kind
// (sales bills, whose forms the customer hands over, or purchase bills, whose forms the firm
// issues) with their form marks, and marking the ticked bills as received or issued.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

enum class FormKind { Sales, Purchase };

// One bill's form row.
struct FormBill {
  QString billNo;
  QDate billDate;
  double amount = 0;
  QString formName;
  QString formNo;
  QDate issueDate;  // null while the form is outstanding
};

// The party's form rows of bills of `kind` (vouchers whose type begins "SALE" or "PURC"),
// received or not; none for a blank party.
std::vector<FormBill> PartyFormBills(const QString& party, FormKind kind);

// Marks the rows of the party's bills `billNos` of `kind` as received (sales) or issued
// (purchase) with form `formNo` on `date`, all in one transaction. False when it rolled back.
bool MarkForms(const QString& party, FormKind kind, const QStringList& billNos, const QString& formNo,
               const QDate& date);
