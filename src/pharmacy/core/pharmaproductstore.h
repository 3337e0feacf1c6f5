// The product table as the pharmacy product master writes it: the standard columns it shows
// and the pharmacy trade's prices, discounts, free-goods scheme, product type and batch-wise
// scheme mark, saved in one transaction with the product's packings and composition lines.
#pragma once

#include <QString>
#include <optional>

#include "masters/core/productpacking.h"

struct PharmaProductRecord {
  QString prodid;  // empty: a new product
  QString name, unit;
  QString category;  // "F", "R", or "" when none is stored (saved as "R")
  QString brand, make, partNo, tariff, logo;
  double minLevel = 0, maxLevel = 0, orderLevel = 0;
  double costPrice = 0;  // Pr
  double salePrice = 0;  // Price
  double actualCost = 0, wholesalePrice = 0, excise = 0, mrp = 0, surcharge = 0, vat = 0;
  double saleDiscount = 0, purchaseDiscount = 0, free = 0, freeOn = 0;
  QString productType = QStringLiteral("F");  // "F" free, "P" paid, "T" taxable
  QString batchScheme = QStringLiteral("Y");  // "Y" or "N"
};

// The product as stored; a type other than "P" or "T" reads as "F", a scheme other than "N"
// as "Y".
std::optional<PharmaProductRecord> LoadPharmaProduct(const QString& prodid);
// Saves the product and its lines in one transaction: a new product under the next "#" key, a
// known one changed in place under its own key (the columns this screen does not show keep
// their values; its packings, with packings on, and its composition are replaced by the lines).
// Returns the key, or nothing when the save rolled back ("Data Error, Please Save Again").
std::optional<QString> SavePharmaProduct(const PharmaProductRecord& product, const ProductLines& lines);
