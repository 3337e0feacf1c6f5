// The print of a sales or purchase order: the order just saved, on "salesordernew.rpt" (one
// template for both kinds), its lines as the main report's rows and its charges through the
// template's subreport.
#pragma once

#include "orders/core/orderentry.h"

// Prints the order saved last by `entry` (its lines still in the entry's rows) under `header`.
// Returns whether the report was printed.
bool PrintOrder(const OrderEntry& entry, const OrderHeader& header);
