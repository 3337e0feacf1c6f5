// The FORM-2 register of excise sales: each sales-invoice line of a period drawn on a
// duty-paid stack entry, with the stack entry's purchase and supplier, written into this
// workstation's TempRc rows for the "form2" template.
//
// A row: billno and billdate (the sale), acname (product), prodname (its tariff heading),
// day1 / day2 / day3 (the line's quantity, duty and cess), ordno and trndate (the bill number
// and date of the stack entry's voucher), statename (that voucher's party), areaid / stateid /
// areaname (the party's three address lines), day4 and day5 (the stack entry's present duty
// and cess balances). Excise credit and debit notes and lines without a stack entry are left
// out.
#pragma once

#include <QDate>

namespace excise {

// Replaces this workstation's TempRc rows by the sale lines dated `from` to `to` (both
// inclusive), in date, bill and line order.
void BuildForm2Register(const QDate& from, const QDate& to);

}  // namespace excise
