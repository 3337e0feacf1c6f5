// The figures of the product profile: a product's prices and unit, its stock, its last
// purchase, its last sale and its last deal with a party.
#pragma once

#include <QString>

// One past deal: the party, "<bill> - <date>" and the line rate.
struct ProfileDeal {
  QString party;
  QString billAndDate;
  double rate = 0;
};

struct ProductProfile {
  QString name;
  double salePrice = 0;
  double costPrice = 0;
  QString unit;
  double stock = 0;
  ProfileDeal lastPurchase;  // the "PURC" voucher of the highest number, if any
  ProfileDeal lastSale;      // the "SALE" voucher of the highest number, if any
  ProfileDeal withParty;     // the party's voucher of any type of the highest number, if any
};

// The profile of a product; `party` may be empty (no current-party section).
ProductProfile ReadProductProfile(const QString& product, const QString& party);
