// The product table as the product master writes it: one Products row per product, keyed by
// a program-made "#" key, saved in one transaction together with its packing, material and
// lens-pair lines.
#pragma once

#include <QString>
#include <optional>

#include "masters/core/productpacking.h"

// The columns of a Products row that the product master edits. The others (the pharmacy
// trade's prices and schemes) are left as they are stored.
struct ProductRecord {
  QString prodid;  // empty: a new product
  QString name;
  double costPrice = 0;  // Pr
  double salePrice = 0;  // Price
  QString unit;
  double minLevel = 0, maxLevel = 0, orderLevel = 0;
  QString category;  // "F", "R", or "" when none is stored
  QString brand, make, partNo, logo, tariff, taxCode, taxCodeCst;
  QString name2;  // stored as a single blank when empty
  double weight = 0;
};

std::optional<ProductRecord> LoadProduct(const QString& prodid);
// Saves the product and its lines in one transaction: a new product under the next "#" key,
// a known one under its own key (its stored packings and details replaced by the lines).
// Returns the key, or nothing when the save rolled back ("Data Error, Please Save Again").
std::optional<QString> SaveProduct(const ProductRecord& product, const ProductLines& lines, bool optical);

enum class ProductDeletion { Deleted, InUse, Failed };
// Deletes the product with its packings and details, in one transaction, unless a voucher
// has stock lines of it.
ProductDeletion DeleteProduct(const QString& prodid);
