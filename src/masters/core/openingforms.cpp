// See openingforms.h.
#include "masters/core/openingforms.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

// Keeps a party's pending opening forms of one kind in TempForm scratch rows and writes them back
// to openf. The rows are tagged with this instance's transaction number and the workstation. load
// copies the stored forms in, lines reads them back in rowid order, put adds or changes one line,
// and save replaces the party's stored forms under one new masvoucher header. The kind from
// OpeningFormKind is matched against masvoucher.Vtype, so load and save must get the same kind and
// party for the lines to round-trip.
QString OpeningFormKind(bool issue) { return issue ? QStringLiteral("OP.FORMI") : QStringLiteral("OP.FORMR"); }

OpeningForms::OpeningForms() : OpeningScratch(QStringLiteral("TempForm")) {}

void OpeningForms::load(const QString& kind, const QString& party) {
  // The company open leaves TempForm alone, and only this screen writes it: whatever this
  // workstation left there is stale.
  gDb->exsql(QStringLiteral("delete from TempForm where partname = ?"), {gMachine});
  // The copied rows take this instance's trnno_ and the workstation, so lines() finds them. They
  // are inserted in stored voucher and serial order, which lines() then reads back by rowid.
  gDb->exsql(QStringLiteral("insert into TempForm (billno, billamt, form, accid, trndate, trnno, partname) "
                            "select openf.billno, openf.billamt, openf.form, openf.accid, openf.trndate, ?, ? "
                            "from openf inner join masvoucher on openf.vno = masvoucher.vno "
                            "where masvoucher.Vtype = ? and openf.accid = ? order by openf.vno, openf.srno"),
             {trnno_, gMachine, kind, party});
}

std::vector<OpeningFormLine> OpeningForms::lines() const {
  std::vector<OpeningFormLine> lines;
  Recordset rs = gDb->openrset(QStringLiteral("select rowid as rid, billno, trndate, billamt, form from TempForm "
                                              "where trnno = ? and partname = ? order by rowid"),
                               {trnno_, gMachine});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.value("rid").toLongLong(), rs.text("billno"), DateFromSql(rs.value("trndate")),
                     rs.number("billamt"), rs.text("form")});
  return lines;
}

bool OpeningForms::put(const OpeningFormLine& line) {
  // The same four values serve both statements below, with the row keys appended after them.
  const SqlParams values{line.billNo.trimmed(), line.date, line.amount, line.form.trimmed() + QLatin1Char(' ')};
  SaveTransaction save(*gDb);
  // A rowid that is not this instance's row matches no row, so the update changes nothing.
  if (line.rowid != 0)
    gDb->exsql(QStringLiteral("update TempForm set billno = ?, trndate = ?, billamt = ?, form = ? "
                              "where rowid = ? and trnno = ? and partname = ?"),
               values + SqlParams{line.rowid, trnno_, gMachine});
  else
    gDb->exsql(QStringLiteral("insert into TempForm (billno, trndate, billamt, form, trnno, partname) "
                              "values (?, ?, ?, ?, ?, ?)"),
               values + SqlParams{trnno_, gMachine});
  return save.commit();
}

bool OpeningForms::save(const QString& kind, const QString& party, const QDate& headerDate) const {
  // The lines are read before the transaction opens. Their order becomes srno 1, 2, 3 under the
  // new header.
  const std::vector<OpeningFormLine> forms = lines();
  SaveTransaction save(*gDb);
  // Only forms under headers of this kind are deleted, so the party's forms of the other kind
  // stay.
  gDb->exsql(QStringLiteral("delete from openf where accid = ? and vno in "
                            "(select vno from masvoucher where Vtype = ?)"),
             {party, kind});
  // The party's earlier headers of this kind now stand over nothing: they go too, so that
  // each save leaves one header per party and kind.
  Recordset emptied = gDb->openrset(QStringLiteral("select vno from masvoucher where Vtype = ? and Accid = ? and "
                                                   "not exists (select 1 from openf where openf.vno = masvoucher.vno)"),
                                    {kind, party});
  // The loop stops as soon as gErrFlag is set, and the remaining headers are left in place.
  for (emptied.moveFirst(); !emptied.eof() && !gErrFlag; emptied.moveNext())
    gDb->Exdel(emptied.value("vno").toLongLong());
  // The header is 0 when an earlier step failed; the loop below then runs no pass, because
  // gErrFlag stays set.
  const long long header = gErrFlag ? 0 : AddVoucher(kind, QString(), headerDate, party, trnno_);
  // Serial numbers follow the order of lines(), starting from 1; three lines get 1, 2 and 3.
  for (int srno = 1; srno <= static_cast<int>(forms.size()) && !gErrFlag; ++srno) {
    const OpeningFormLine& form = forms[srno - 1];
    gDb->exsql(QStringLiteral("insert into openf (vno, srno, billno, billamt, form, accid, trndate) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               {header, srno, form.billNo, form.amount, form.form, party, form.date});
  }
  return save.commit();
}
