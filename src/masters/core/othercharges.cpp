// See othercharges.h.
#include "masters/core/othercharges.h"

#include "data/dclass.h"
#include "data/globals.h"

// Gives the other-charges screen its own copy of the stored SALE charges in tempochrg, under a
// fresh transaction number and this workstation. The constructor clears and fills that copy, and
// rows() reads it in srno order. put and remove edit it one row at a time, and saveStandard swaps
// the stored SALE list for the copy in one transaction. Charges are joined to accmst with an inner
// join, so a charge without an account is not copied in.
OtherChargesBuffer::OtherChargesBuffer() : trnno_(gNextTrn++) {
  gDb->exsql(QStringLiteral("delete from tempochrg where partname = ? and trnno = ?"), {gMachine, trnno_});
  // The stored percnt goes into damount; srno is not given here.
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, accname, amttype, atbt, damount, trnno, partname) "
                            "select othermaster.accid, accmst.acname, amttype, atbt, percnt, ?, ? "
                            "from othermaster inner join accmst on othermaster.accid = accmst.accid "
                            "where typ = 'SALE' order by othermaster.rowid"),
             {trnno_, gMachine});
}

std::vector<ChargeRow> OtherChargesBuffer::rows() const {
  std::vector<ChargeRow> rows;
  Recordset rs = gDb->openrset(QStringLiteral("select srno, accid, accname, amttype, atbt, damount from tempochrg "
                                              "where trnno = ? and partname = ? order by srno"),
                               {trnno_, gMachine});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    rows.push_back({rs.value("srno").toLongLong(), rs.text("accid"), rs.text("accname"), rs.text("amttype"),
                    rs.text("atbt"), rs.number("damount")});
  return rows;
}

bool OtherChargesBuffer::put(const ChargeRow& charge) {
  SaveTransaction save(*gDb);
  const SqlParams values{charge.accname, charge.amttype.trimmed(), charge.atbt.trimmed(), charge.percent,
                         charge.accid, trnno_, gMachine};
  // The update is keyed on accid, so a second put for the same account replaces the row instead of
  // adding one. The result of exsql is taken as the count of rows changed.
  const long long updated =
      gDb->exsql(QStringLiteral("update tempochrg set accname = ?, amttype = ?, atbt = ?, damount = ? "
                                "where accid = ? and trnno = ? and partname = ?"),
                 values);
  // The insert runs only when no row matched and the update did not fail, so a failed update is
  // never followed by an insert.
  if (updated == 0 && !gErrFlag)
    gDb->exsql(QStringLiteral("insert into tempochrg (accname, amttype, atbt, damount, accid, trnno, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               values);
  return save.commit();
}

bool OtherChargesBuffer::remove(long long srno) {
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("delete from tempochrg where srno = ? and trnno = ? and partname = ?"),
             {srno, trnno_, gMachine});
  return save.commit();
}

bool OtherChargesBuffer::saveStandard() const {
  SaveTransaction save(*gDb);
  // Every stored SALE row is deleted first, and the insert is skipped when that delete set
  // gErrFlag.
  gDb->exsql(QStringLiteral("delete from OtherMaster where typ = 'SALE'"));
  if (!gErrFlag)
    gDb->exsql(QStringLiteral("insert into OtherMaster (accid, amttype, atbt, percnt, typ) "
                              "select accid, amttype, atbt, damount, 'SALE' from tempochrg "
                              "where trnno = ? and partname = ? order by srno"),
               {trnno_, gMachine});
  return save.commit();
}
