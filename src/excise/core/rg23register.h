// The RG-23D register of duty-paid goods: each stack entry received in a period (by excise
// purchase or opening excise stock) with the issues drawn on it, written into this
// workstation's TempRc rows for the "exciserg23" template.
//
// A stack entry's row: acname (product), address / areaid / areaname / particulars / statename
// (its voucher's party: address lines joined by ",", range, division, ECC number, name),
// billno and billdate (its voucher), day1 (duty %), day2 and day3 (its present duty and
// quantity balances, whatever the period), day6 (duty per unit), vno and srno (its receipt
// line). When it has issues, the first fills stateid (the issuing party's name), address1,
// name / companyname / name1 (that party's address, range, division, ECC number), ordno and
// trndate (the issuing voucher's bill number and date), day4 and day5 (the quantity and duty
// issued). Each further issue is a row of its own carrying only the product, the stack
// entry's key, its duty % and the columns.
//
// An issue is any stock line drawn on the stack entry (vnoex, srnoex), whatever its voucher
// type and date: excise sales and excise credit and debit notes alike.
#pragma once

#include <QDate>

namespace excise {

// Replaces this workstation's TempRc rows by the register of stack entries whose voucher is
// dated `from` to `to` (both inclusive), in bill-number order.
void BuildRg23DRegister(const QDate& from, const QDate& to);

}  // namespace excise
