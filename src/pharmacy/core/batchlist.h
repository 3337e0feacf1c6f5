// The batches of one product that still have a balance, as the batch picker lists them: the
// batch number (the key handed back) and one fixed-pitch line under the picker's heading.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

struct BatchChoice {
  QString batchno;  // in full, whatever the line shows
  double rate = 0;  // with the number, the batch's key
  QString line;
};

// "BATCH        EXPIRY           MRP    WPRICE      RATE SCH%     QTY."
QString BatchListHeading();

// One batch's line: batch (12), a blank, expiry (10), MRP, wholesale price and rate (10 each),
// scheme percent (5) and balance (9); figures "0.00" right-aligned, an empty value blank. A
// figure wider than its field keeps its rightmost characters.
QString BatchListLine(const QString& batchno, const QVariant& expdate, const QVariant& mrp,
                      const QVariant& wsalepr, const QVariant& rate, const QVariant& schrate,
                      double balance);

// The product's batches whose balance (qty - qtybal) is above 0, in the table's order.
std::vector<BatchChoice> BatchChoices(const QString& prodid);
