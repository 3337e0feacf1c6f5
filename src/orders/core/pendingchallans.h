// The lists of the pending challan book: delivery notes or purchase challans of the report
// period, line by line while they are pending, one row per pending challan, or one row per
// challan of the period whether an invoice has taken it over or not. A challan is pending while
// it owns stock lines. No widget.
#pragma once

#include <QString>

#include "ui/core/reportrules.h"

enum class ChallanView { Detailed = 0, AllSummary = 1, PendingSummary = 2 };

struct ChallanBookChoice {
  QString vtype = QStringLiteral("CHALLAN");  // "CHALLAN" (Sale) or "PURCHAL" (Purchase)
  ChallanView view = ChallanView::Detailed;
  QString party;    // empty: every party
  QString product;  // empty: every product (the all-challan summary ignores it)
};

// The query of the chosen view over gFromDate .. gToDate and the branches chosen: columns
// "Challan No", "Date", "Party Name" and, line by line, "Product" and "Quantity".
BoundSql ChallanBookQuery(const ChallanBookChoice& choice);
