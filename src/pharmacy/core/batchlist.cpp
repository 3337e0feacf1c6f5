// The batch picker's list; see batchlist.h.
#include "pharmacy/core/batchlist.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace {

// Pads on the left to `width`, then keeps the rightmost `width` characters: "12345.67" at width 5
// becomes "45.67".
QString rightAligned(const QString& text, int width) { return text.rightJustified(width).right(width); }

// A null or blank value gives `width` spaces; otherwise the value times `scale` at two decimals.
// The scheme rate uses scale 100, so 0.125 prints "12.50" in 5.
QString figure(const QVariant& v, int width, double scale = 1) {
  if (v.isNull() || v.toString().trimmed().isEmpty()) return QString(width, QLatin1Char(' '));
  return rightAligned(FormatFixed(v.toDouble() * scale, 2), width);
}

}  // namespace

QString BatchListHeading() {
  return QStringLiteral("BATCH") + QString(8, QLatin1Char(' ')) + QStringLiteral("EXPIRY") +
         QString(11, QLatin1Char(' ')) + QStringLiteral("MRP") + QString(4, QLatin1Char(' ')) +
         QStringLiteral("WPRICE") + QString(6, QLatin1Char(' ')) + QStringLiteral("RATE") +
         QLatin1Char(' ') + QStringLiteral("SCH%") + QString(5, QLatin1Char(' ')) + QStringLiteral("QTY.");
}

QString BatchListLine(const QString& batchno, const QVariant& expdate, const QVariant& mrp,
                      const QVariant& wsalepr, const QVariant& rate, const QVariant& schrate,
                      double balance) {
  // The batch number is cut to 12 before trimming and then padded to 12; the expiry is padded to
  // 10 but never cut, so a longer expiry shifts the figures after it.
  return batchno.left(12).trimmed().leftJustified(12) + QLatin1Char(' ') +
         expdate.toString().trimmed().leftJustified(10) + figure(mrp, 10) + figure(wsalepr, 10) +
         figure(rate, 10) + figure(schrate, 5, 100) + rightAligned(FormatFixed(balance, 2), 9);
}

// The balance expression is repeated in the where clause, so batches at 0 or below never appear;
// rowid order keeps them in insertion order.
std::vector<BatchChoice> BatchChoices(const QString& prodid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select batchno, expdate, mrp, wsalepr, rate, schrate, "
                     "ifnull(qty, 0) - ifnull(qtybal, 0) as balance from stackedPH "
                     "where prodid = ? and ifnull(qty, 0) - ifnull(qtybal, 0) > 0 order by rowid"),
      {prodid});
  std::vector<BatchChoice> out;
  for (int i = 0; i < rs.recordCount(); ++i) {
    auto v = [&](const char* c) { return rs.at(i, QLatin1String(c)); };
    const QString batch = v("batchno").toString();
    // Each choice keeps the full batch text and the rate, since the line shows only 12 characters
    // of the batch.
    out.push_back({batch, v("rate").toDouble(),
                   BatchListLine(batch, v("expdate"), v("mrp"), v("wsalepr"), v("rate"), v("schrate"),
                                 v("balance").toDouble())});
  }
  return out;
}
