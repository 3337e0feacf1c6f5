// The stored rate lists two masters edit as RateLines: the vendors of a product with their
// rates (Product_Details) and a party's own rates and discounts (dismst).
#pragma once

#include <QString>
#include <vector>

#include "masters/core/ratelines.h"

// The stored vendors of a product with their names (vendors whose account no longer exists
// are left out).
std::vector<RateLine> LoadVendors(const QString& prodid);
// Replaces the product's vendors by `lines` in one transaction. False when it rolled back.
bool SaveVendors(const QString& prodid, const RateLines& lines);

// What the key column of a party's rate rows names in this edition: products, rate groups
// (groupRates) or makes (BRISEL), with its table, key and name columns and its captions.
struct PartyRateKey {
  QString table, key, name, keyCaption, duplicateMessage;
};
PartyRateKey PartyRateKeyKind();

// The party's stored rows with the names of their keys (rows whose key no longer exists are
// left out, and so dropped at the next save).
std::vector<RateLine> LoadPartyRates(const QString& accid);
// Replaces the party's rows by `lines` in one transaction. False when it rolled back.
bool SavePartyRates(const QString& accid, const RateLines& lines);
