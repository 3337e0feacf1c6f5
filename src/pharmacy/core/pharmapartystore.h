// The discounts the pharmacy party master keeps for a customer: one per manufacturing company
// (the `dismst` rows that carry a `brandid`) and one per product (`accit`). Each line is a
// RateLine: the company or product key and name, `rate` the discount per cent and `discount`
// the discount base flag (0: the discount is taken on the full rate).
//
// The same `dismst` table holds the party-wise product rates (rows with a `prodid`); these
// functions never touch those rows.
#pragma once

#include <QString>
#include <vector>

#include "masters/core/ratelines.h"

// The party's discounts, in the order they were stored; rows whose company or product no
// longer exists are not listed.
std::vector<RateLine> LoadCompanyDiscounts(const QString& accid);
std::vector<RateLine> LoadProductDiscounts(const QString& accid);

// Inside the party's save: replaces the party's company and product discounts by these lines
// (both tables may hold one company or product twice, as typed).
void WritePartyDiscounts(const QString& accid, const RateLines& companies, const RateLines& products);
// Inside the party's deletion: removes its company and product discounts.
void DeletePartyDiscounts(const QString& accid);
