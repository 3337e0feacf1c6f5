// The day book's rules; see daybook.h.
#include "books/daybook.h"

#include "ui/reportquery.h"

// The day book is the fallback, so a value not matched above also yields "DAYBOOK".
QString DayBookWord(DayBookMode mode) {
  switch (mode) {
    case DayBookMode::Journal: return QStringLiteral("JOURNAL");
    case DayBookMode::Contra: return QStringLiteral("CONTRA");
    case DayBookMode::DayBook: break;
  }
  return QStringLiteral("DAYBOOK");
}

QString DayBookHeading(DayBookMode mode) {
  switch (mode) {
    case DayBookMode::Journal: return QStringLiteral("Journal - ");
    case DayBookMode::Contra: return QStringLiteral("Contra Day Book - ");
    case DayBookMode::DayBook: break;
  }
  return QStringLiteral("Day Book - ");
}

// These captions differ from DayBookHeading's and are kept as written. The contra caption keeps
// its trailing space.
QString DayBookPrintCaption(DayBookMode mode) {
  switch (mode) {
    case DayBookMode::Journal: return QStringLiteral("JOURNAL");
    case DayBookMode::Contra: return QStringLiteral("CONTRA DAY BOOK ");
    case DayBookMode::DayBook: break;
  }
  return QStringLiteral("Day Book");
}

QString DayBookPrintEntry(DayBookMode mode) {
  switch (mode) {
    case DayBookMode::Journal: return QStringLiteral("Journal");
    case DayBookMode::Contra: return QStringLiteral("Contra Day Book");
    case DayBookMode::DayBook: break;
  }
  return QStringLiteral("Day Book");
}

// BuildSelect takes eight fields, then eight type letters, then eight headings. Voucher number and
// type get empty headings. Journal and Contra narrow the lines to their voucher type. The ordering
// by date, then voucher, then account name keeps each voucher's lines together.
BoundSql DayBookQuery(DayBookMode mode, const QDate& from, const QDate& to, const BoundSql& branch) {
  BoundSql query{BuildSelect({"masvoucher.trndate", "acname", "ldgr.Particulars", "Ldgr.accid", "ldgr.damount",
                              "ldgr.camount", "ldgr.vno", "Masvoucher.vtype",  //
                              "D", "C", "C", "C", "G", "G", "C", "C",            //
                              "[Date]", "[A/c Name]", "Particulars", "LF", "Debit", "Credit", "", ""}) +
                     QStringLiteral(" from (ACCMST inner join ldgr on ACCMST.accid = ldgr.accid) "
                                    "inner join masvoucher on ldgr.vno = masvoucher.vno where "),
                 {}};
  query.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  if (mode == DayBookMode::Journal) query.andWhere({QStringLiteral("masvoucher.vtype = 'JOUR'"), {}});
  if (mode == DayBookMode::Contra) query.andWhere({QStringLiteral("masvoucher.vtype = 'CONTRA'"), {}});
  // Lines that carry no amount, to the paisa, are left out.
  return query.append(QStringLiteral(" and round(ifnull(ldgr.damount, 0) - ifnull(ldgr.camount, 0), 2) <> 0 "
                                     "order by masvoucher.trndate, ldgr.vno, ACCMST.ACNAME"));
}
