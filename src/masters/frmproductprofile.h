// The product profile: a small read-only window a voucher screen opens for the product of
// the line being entered, with its prices and unit, its stock, its last purchase, its last
// sale and its last deal with the voucher's party.
#pragma once

#include <QString>
#include <QWidget>

#include "masters/core/productprofile.h"

// The profile window ("frmProductprofile"): its figures are worked out once, when it loads.
class ProductProfileScreen : public QWidget {
  Q_OBJECT
 public:
  ProductProfileScreen(const QString& productCode, const QString& partyCode, QWidget* parent = nullptr);
  QString ProductCode;
  QString PartyCode;
};
