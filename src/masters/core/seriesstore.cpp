// See seriesstore.h.
#include "masters/core/seriesstore.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace {
constexpr int kSeriesKeyDigits = 5;  // ser_id is 6 wide: the letter and five digits
}  // namespace

const std::vector<SeriesType>& SeriesTypes() {
  // Built once, on the first call.
  static const std::vector<SeriesType> types = {
      {"SALE", "Sales Invoice"},        {"SO", "Sales Order"},
      {"PO", "Purchase Order"},         {"CN", "Credit Note"},
      {"DN", "Debit Note"},             {"TDSC", "TDS Certificate"},
      {"DO", "Delivery Order"},         {"QUOT", "Quotation"},
      {"FI", "Floor Issue"},            {"FR", "Floor Receipt"},
      {"IFJ", "Issue for Job Work"},    {"IAJ", "Issue After Job Work"},
      {"STKTRNO", "Stock Transfer Outward"}, {"TFR", "Tourist Sale"},
  };
  return types;
}

QString ComposeDocNo(const QString& prefix, const QString& number) {
  // For example, prefix " INV" with an empty number gives "INV1". Prefix "ABCDEFGH" with "1234"
  // gives "ABCDEFGH12", cut at 10.
  const QString start = number.trimmed().isEmpty() ? QStringLiteral("1") : number.trimmed();
  return (prefix.trimmed() + start).left(10);
}

std::pair<QString, QString> SplitDocNo(const QString& docNo) {
  qsizetype digitsFrom = docNo.size();
  // Walks back over ASCII digits only. For example, "INV0012" gives ("INV", "0012"), "12" gives
  // ("", "12"), and "INV" gives ("INV", "").
  while (digitsFrom > 0 && docNo.at(digitsFrom - 1).isDigit() && docNo.at(digitsFrom - 1).unicode() < 128)
    --digitsFrom;
  return {docNo.left(digitsFrom), docNo.mid(digitsFrom)};
}

QString NextSeriesKey(const std::vector<SeriesRow>& rows, const QString& letter) {
  long long highest = 0;
  for (const SeriesRow& row : rows)
    if (row.key.startsWith(letter, Qt::CaseInsensitive))
      highest = std::max(highest, static_cast<long long>(Val(row.key.mid(1))));
  // That example yields "S00011", and no match yields "S00001". Values above 99999 give more than
  // five digits, since rightJustified does not cut.
  return letter + QString::number(highest + 1).rightJustified(kSeriesKeyDigits, QLatin1Char('0'));
}

std::vector<SeriesRow> LoadSeries(const QString& type) {
  std::vector<SeriesRow> rows;
  Recordset rs = gDb->openrset(
      QStringLiteral("select sername, vchrno, ser_id, tax_rtl from series where sertype = ? order by rowid"),
      {type});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    rows.push_back({rs.text("sername").trimmed(), rs.text("vchrno").trimmed(), rs.text("ser_id").trimmed(),
                    gPharma ? static_cast<int>(rs.number("tax_rtl")) : 0});
  return rows;
}

bool SaveSeries(const QString& type, const std::vector<SeriesRow>& rows) {
  SaveTransaction save(*gDb);
  // Every series of the type is deleted and then inserted again in buffer order, each value cut to
  // its column width.
  gDb->exsql(QStringLiteral("delete from series where sertype = ?"), {type});
  for (const SeriesRow& row : rows) {
    if (gErrFlag) break;
    // The tax/retail mark belongs to the pharmacy trade; elsewhere the column stays empty.
    const QVariant taxRetail = gPharma ? QVariant(row.taxRetail) : QVariant();
    gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype, tax_rtl) "
                              "values (?, ?, ?, ?, ?)"),
               {row.name.left(20), row.docNo.left(10), row.key.left(6), type.left(10), taxRetail});
  }
  return save.commit();
}
