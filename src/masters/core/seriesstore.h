// Document-number series: for each document type one or more named series, each holding the
// next number to use.
#pragma once

#include <QString>
#include <utility>
#include <vector>

struct SeriesType {
  QString key;      // sertype
  QString caption;  // the menu text, also the screen's heading
};
// The document types in the order the screen offers them.
const std::vector<SeriesType>& SeriesTypes();

struct SeriesRow {
  QString name;       // sername
  QString docNo;      // vchrno, the next document number
  QString key;        // ser_id
  int taxRetail = 1;  // pharmacy trade: 1 tax-invoice series, 2 retail series
};

// The stored number of a series: prefix and starting number trimmed and joined (an empty
// number counts as "1"), cut to the column's 10 characters.
QString ComposeDocNo(const QString& prefix, const QString& number);
// A stored number split back into prefix and number (the run of digits at its end).
std::pair<QString, QString> SplitDocNo(const QString& docNo);
// The key of a new series named from `letter`: the letter and a five-digit number one above
// the highest key of the buffer that begins with it.
QString NextSeriesKey(const std::vector<SeriesRow>& rows, const QString& letter);

// The stored series of one type, in stored order.
std::vector<SeriesRow> LoadSeries(const QString& type);
// Replaces every stored series of the type with `rows` in one transaction (no rows: the type
// has no series any more). False when the save rolled back.
bool SaveSeries(const QString& type, const std::vector<SeriesRow>& rows);
