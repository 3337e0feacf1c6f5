// The print of a quotation or proforma invoice: the document just saved, on "quotationnew.rpt"
// ("quotationSNEV.rpt" in the SNEV edition), its lines as the main report's rows and its
// charges through the template's subreport, with the letter texts and the type's terms.
#pragma once

#include "orders/core/quotationentry.h"

// Prints the document saved last by `entry` (its lines still in the entry's rows) under
// `header`. Returns whether the report was printed.
bool PrintQuotation(const QuotationEntry& entry, const QuotHeader& header);
