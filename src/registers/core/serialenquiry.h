// The serial enquiry's query, free of widgets: the stock lines that carry a serial number (the
// line description the voucher screens keep with each stock line), with the document each
// belongs to.
#pragma once

#include <QString>

#include "ui/core/reportrules.h"

// The grid columns of the query (1 is the first field).
enum SerialColumn {
  kSerialDate = 1,  // the document's date
  kSerialDocNo,
  kSerialDocType,
  kSerialParty,
  kSerialProduct,
  kSerialNumber,
};

// The lines whose serial is `serial` as a whole, in any letter case ("" for any serial), on
// documents of the party `accid` ("" for any party), further limited by `limits` (a period or
// branch condition; empty for none). A document whose party, or a line whose product, is not
// in its master is not listed. In date and document order.
BoundSql SerialQuery(const QString& serial, const QString& accid, const BoundSql& limits);
