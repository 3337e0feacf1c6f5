// The day book's rules; see daybook.h.
#include "books/core/daybook.h"


QString DayBookWord(DayBookMode mode) {
  switch (mode) {
    case DayBookMode::Journal: return QStringLiteral("JOURNAL");
    case DayBookMode::Contra: return QStringLiteral("CONTRA");
    // The DayBook case breaks out of the switch, so it and any other value reach the default word
    // below.
    case DayBookMode::DayBook: break;
  }
  return QStringLiteral("DAYBOOK");
}

QString DayBookHeading(DayBookMode mode) {
  switch (mode) {
    // Each heading ends in " - " for text that follows it.
    case DayBookMode::Journal: return QStringLiteral("Journal - ");
    case DayBookMode::Contra: return QStringLiteral("Contra Day Book - ");
    case DayBookMode::DayBook: break;
  }
  return QStringLiteral("Day Book - ");
}

QString DayBookPrintCaption(DayBookMode mode) {
  switch (mode) {
    case DayBookMode::Journal: return QStringLiteral("JOURNAL");
    // The contra caption keeps its trailing space as written.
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

// Journal and Contra restrict the lines by the voucher's vtype, while the day book lists every
// voucher type. The query joins accounts to their lines, then to vouchers for the date and branch
// conditions.
BoundSql DayBookQuery(DayBookMode mode, const QDate& from, const QDate& to, const BoundSql& branch) {
  // The figures and dates are selected as stored: the grid shows the dates "dd/mm/yyyy" and
  // the amounts in their picture (DayBookPictures) as it reads them.
  BoundSql query{QStringLiteral("select masvoucher.trndate as [Date], acname as [A/c Name], ldgr.Particulars as "
                                "Particulars, ldgr.accid as LF, ldgr.damount as Debit, ldgr.camount as Credit, "
                                "ldgr.vno, masvoucher.vtype "
                                "from (ACCMST inner join ldgr on ACCMST.accid = ldgr.accid) "
                                "inner join masvoucher on ldgr.vno = masvoucher.vno where "),
                 {}};
  query.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  if (mode == DayBookMode::Journal) query.andWhere({QStringLiteral("masvoucher.vtype = 'JOUR'"), {}});
  if (mode == DayBookMode::Contra) query.andWhere({QStringLiteral("masvoucher.vtype = 'CONTRA'"), {}});
  // Lines that carry no amount, to the paisa, are left out.
  return query.append(QStringLiteral(" and round(ifnull(ldgr.damount, 0) - ifnull(ldgr.camount, 0), 2) <> 0 "
                                     "order by masvoucher.trndate, ldgr.vno, ACCMST.ACNAME"));
}

// Only the Debit and Credit columns get a figure picture; the dates are shown as the grid reads
// them.
std::vector<std::pair<int, QString>> DayBookPictures() {
  return {{kDayBookDebit, QStringLiteral("#0.00")}, {kDayBookCredit, QStringLiteral("#0.00")}};
}
