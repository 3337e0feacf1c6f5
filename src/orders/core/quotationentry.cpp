// Quotations and proforma invoices; see quotationentry.h.
#include "orders/core/quotationentry.h"

#include <cmath>

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "voucherkit/core/scratchlines.h"

namespace {

// Compares the whole mode text without case, so "m" counts as "M" and "MX" counts as neither.
bool IsMode(const QString& mode, const char* m) { return mode.compare(QLatin1String(m), Qt::CaseInsensitive) == 0; }

// Quotations and proforma invoices share one number space.
bool NumberTaken(const QString& number) {
  // Counts every quot row with this billno, whatever its type, so a proforma number blocks a
  // quotation with the same number and the reverse.
  return gDb->scalar(QStringLiteral("select count(*) from quot where billno = ?"), {number}).toLongLong() > 0;
}

// Removes the opened document with its rows, once it is known to be as it was opened: another
// workstation may have deleted or modified it meanwhile.
void DeleteDocumentRows(long long vno, VoucherChange change) {
  // When the voucher has changed since it was opened, nothing is deleted and no row of the
  // document is touched.
  if (RefuseChangedVoucher(vno, change)) return;
  gDb->Exdel(vno);
  // Each table is cleared only while gErrFlag is clear, so a failure in Exdel or in an earlier
  // delete stops the later ones.
  for (const char* table : {"purotchrg", "quot", "QuotDet"})
    if (!gErrFlag) gDb->exsql(QStringLiteral("delete from %1 where vno = ?").arg(QLatin1String(table)), {vno});
}

// A line's quantity, rate, discount or amount the books cannot keep (the message is shown).
bool FiguresRefused(const QuotLine& line) {
  // The amount checked is the discounted line amount, for example qty 10, rate 50 and disc 10 give
  // 10 × 50 × 0.9 = 450. A value in the optional means the line is refused.
  return ChkLineFigures(line.qty, line.rate, line.qty * line.rate * (1 - line.disc * 0.01)).has_value() ||
         ChkRange(QStringLiteral("Discount"), line.disc);
}

// Both the amount and the percent must pass. Each message names the charge's trimmed account.
bool ChargeRefused(const QuotCharge& charge) {
  return ChkRange(QStringLiteral("Amount of ") + charge.accname.trimmed(), charge.amt) ||
         ChkRange(QStringLiteral("Percent of ") + charge.accname.trimmed(), charge.percent);
}

}  // namespace

QString QuotationType(bool proforma) { return proforma ? QStringLiteral("PINV") : QStringLiteral("QUOT"); }

QString QuotationTitle(const QString& vtype) {
  // Compared without case, so "pinv" also gives the proforma title.
  return vtype.compare(QLatin1String("PINV"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Performa Invoice")
                                                                        : QStringLiteral("Quotation");
}

double ChargeFromPercent(double linesTotal, double percent) {
  // Rounds to cents through a scaled round, for example 1234.5 at 7.5% gives 92.5875, which
  // becomes 9258.75, rounds to 9259 and ends as 92.59.
  return std::round(linesTotal * percent * 0.01 * 100.0) / 100.0;
}

QString QuotationLetterText(int subtype) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select particulars from reminder where type = 'QUOT' and subtype = ? order by srno, rowid"), {subtype});
  QString text;
  // Each row adds a blank and then its text, so non-empty text always begins with a blank and rows
  // are never run together.
  for (int r = 0; r < rs.recordCount(); ++r) text += QLatin1Char(' ') + rs.at(r, "particulars").toString();
  return text;
}

QuotRate QuotationRate(const QString& prodid) {
  QuotRate r;
  // The unit comes only from Products. The rate starts as the product's Price.
  const Recordset product = gDb->openrset(QStringLiteral("select Price, UM from Products where prodid = ?"), {prodid});
  if (!product.empty()) {
    r.rate = Val(product.value(QStringLiteral("Price")));
    r.unit = product.text(QStringLiteral("UM")).trimmed();
  }
  const Recordset rates =
      gDb->openrset(QStringLiteral("select Rate from Product_Details where prodid = ? order by rowid limit 1"), {prodid});
  // The first row of Product_Details by rowid overrides Price. With neither row the rate stays 0
  // and the unit stays empty.
  if (!rates.empty()) r.rate = Val(rates.value(QStringLiteral("Rate")));
  return r;
}

QuotParty QuotationParty(const QString& accid) {
  QuotParty p;
  const Recordset rs =
      gDb->openrset(QStringLiteral("select adr1, adr2, adr3, email from accmst where accid = ?"), {accid});
  // An unknown account gives three empty address lines and an empty e-mail.
  if (rs.empty()) return p;
  const char* columns[] = {"adr1", "adr2", "adr3"};
  for (int i = 0; i < 3; ++i) p.address[i] = rs.text(QLatin1String(columns[i])).trimmed();
  p.email = rs.text(QStringLiteral("email")).trimmed();
  return p;
}

bool MailableAddress(const QString& email) {
  // Only checks that "@" and "." are present somewhere, not their order, so "a.b@c" passes.
  return !email.trimmed().isEmpty() && email.contains(QLatin1Char('@')) && email.contains(QLatin1Char('.'));
}

std::optional<QuotCurrency> QuotationCurrency(const QString& name) {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select dailybuyrated, Currtype from currencymst where currname = ?"), {name});
  // A currency name with no currencymst row gives no value. A found row gives its rate, and typeP
  // is set when the trimmed Currtype is "P" in either case.
  if (rs.empty()) return std::nullopt;
  return QuotCurrency{Val(rs.value(QStringLiteral("dailybuyrated"))),
                      rs.text(QStringLiteral("Currtype")).trimmed().compare(QLatin1String("P"), Qt::CaseInsensitive) == 0};
}

void QuotationEntry::NewEntry() {
  // Clearing the opened document means a later save cannot delete a document opened earlier, and
  // the duplicate check treats the number as new.
  openVno = 0;
  openNumber.clear();
  TempRows(trnno, {QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
}

std::vector<QuotLine> QuotationEntry::Lines() const {
  std::vector<QuotLine> lines;
  // Rows are read by both trnno and this workstation's gMachine, so another workstation with the
  // same trnno does not mix in. Rows with equal srno keep their insert order through rowid.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, srno, prodid, PRODUCT, packid, qty, rate, disc, Total, cessval, arate "
                     "from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  for (int r = 0; r < rs.recordCount(); ++r) {
    QuotLine l;
    l.rowid = rs.at(r, "rowid").toLongLong();
    l.srno = rs.at(r, "srno").toInt();
    l.prodid = rs.at(r, "prodid").toString();
    l.product = rs.at(r, "PRODUCT").toString();
    l.packid = rs.at(r, "packid").toString();
    l.qty = Val(rs.at(r, "qty"));
    l.rate = Val(rs.at(r, "rate"));
    l.disc = Val(rs.at(r, "disc"));
    l.total = Val(rs.at(r, "Total"));
    // tempprod has no columns of their own for these, so cessval holds the rent period and arate
    // holds the proforma mark as 1 or 0, as WriteLine stores them.
    l.rentPeriod = static_cast<int>(Val(rs.at(r, "cessval")));
    l.proforma = Val(rs.at(r, "arate")) != 0;
    lines.push_back(l);
  }
  return lines;
}

QStringList QuotationEntry::CheckLine(const QuotLine& line) const {
  // FiguresRefused has already shown its message, so one empty text marks the refusal without a
  // second message and the other checks are skipped.
  if (FiguresRefused(line)) return {QString()};
  QStringList failed;
  // The checks do not stop at the first failure, so a line with no quantity, no product and no
  // rate yields all three messages.
  if (line.qty == 0) failed << quotmsg::kValidQty;
  if (line.prodid.isEmpty()) failed << quotmsg::kSelectProduct;
  if (line.rate == 0) failed << quotmsg::kValidRate;
  return failed;
}

bool QuotationEntry::WriteLine(QuotLine l, long long replaceRowid) {
  // The stored total is always recomputed here rather than taken from the caller, for example qty
  // 4, rate 25 and disc 5 give 95.
  l.total = l.qty * l.rate * (1 - l.disc * 0.01);
  const SqlParams values{l.prodid, l.product, l.packid, l.qty, l.rate, l.disc, l.total, l.rentPeriod,
                         l.proforma ? 1 : 0};
  SaveTransaction save(*gDb);
  // The update leaves srno as it was, so an edited line keeps its place. An insert takes the next
  // number from NextTempLine.
  if (replaceRowid != 0)
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, packid = ?, qty = ?, rate = ?, disc = ?, "
                              "Total = ?, cessval = ?, arate = ? where rowid = ? and trnno = ? and partname = ?"),
               SqlParams(values) << replaceRowid << trnno << gMachine);
  else
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, packid, qty, rate, disc, Total, cessval, arate, "
                              "srno, trnno, partname) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               SqlParams(values) << NextTempLine(trnno) << trnno << gMachine);
  // The result reports whether the transaction committed.
  return save.commit();
}

bool QuotationEntry::RemoveLine(long long rowid) { return RemoveScratchLine(trnno, rowid); }

std::vector<QuotCharge> QuotationEntry::Charges() const {
  std::vector<QuotCharge> charges;
  // The charge's rowid field is filled from srno, and WriteCharge and RemoveCharge both address a
  // charge by srno.
  const Recordset rs = gDb->openrset(QStringLiteral("select srno, accid, accname, amt, camount, amttype from tempochrg "
                                                    "where trnno = ? and partname = ? order by srno"),
                                     {trnno, gMachine});
  for (int r = 0; r < rs.recordCount(); ++r)
    charges.push_back({rs.at(r, "srno").toLongLong(), rs.at(r, "accid").toString(), rs.at(r, "accname").toString(),
                       Val(rs.at(r, "amt")), Val(rs.at(r, "camount")), rs.at(r, "amttype").toString()});
  return charges;
}

bool QuotationEntry::WriteCharge(const QuotCharge& c, long long replaceRowid) {
  // An incomplete or refused charge returns false before any transaction starts, so nothing is
  // written.
  if (c.amt == 0 || c.accid.isEmpty() || c.amttype.isEmpty() || ChargeRefused(c)) return false;
  const SqlParams values{c.accname, c.accid, c.amt, c.percent, c.amttype};
  SaveTransaction save(*gDb);
  if (replaceRowid != 0)
    gDb->exsql(QStringLiteral("update tempochrg set accname = ?, accid = ?, amt = ?, camount = ?, amttype = ?, "
                              "atbt = 'After Tax' where srno = ? and trnno = ? and partname = ?"),
               SqlParams(values) << replaceRowid << trnno << gMachine);
  else
    gDb->exsql(QStringLiteral("insert into tempochrg (accname, accid, amt, camount, amttype, atbt, trnno, partname) "
                              "values (?, ?, ?, ?, ?, 'After Tax', ?, ?)"),
               SqlParams(values) << trnno << gMachine);
  return save.commit();
}

// The rowid given is matched against srno, the key that Charges hands out.
bool QuotationEntry::RemoveCharge(long long rowid) {
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("delete from tempochrg where srno = ? and trnno = ? and partname = ?"),
             {rowid, trnno, gMachine});
  return save.commit();
}

double QuotationEntry::Amount() const { return TempTotal(trnno); }

double QuotationEntry::OtherCharges() const {
  // Only "Add" adds, and every other amttype subtracts, for example Add 100 and Less 30 give 70.
  // With no charges the sum is 0.
  return Val(gDb->scalar(QStringLiteral("select ifnull(sum(case when amttype = 'Add' then amt else -amt end), 0) "
                                        "from tempochrg where trnno = ? and partname = ?"),
                         {trnno, gMachine}));
}

std::optional<OrderRefusal> QuotationEntry::ValidateEntry(const QuotHeader& h) const {
  // The checks run in order and the first failure is returned.
  if (h.party.trimmed().isEmpty()) return OrderRefusal{quotmsg::kParty, OrderField::Party};
  if (h.number.trimmed().isEmpty()) return OrderRefusal{quotmsg::kNumber, OrderField::OrderNo};
  for (const QuotLine& line : Lines())
    if (FiguresRefused(line)) return OrderRefusal{{}, OrderField::Product};
  for (const QuotCharge& charge : Charges())
    if (ChargeRefused(charge)) return OrderRefusal{{}, OrderField::Total};
  if (ChkRange(QStringLiteral("Total"), Total())) return OrderRefusal{{}, OrderField::Total};
  // Refuses a total of zero or less. A document whose charges alone give a positive total passes
  // this check and is refused by the next one for having no lines.
  if (!(Total() > 0)) return OrderRefusal{quotmsg::kAmount, OrderField::Total};
  if (Lines().empty()) return OrderRefusal{quotmsg::kProducts, OrderField::Product};
  // When modifying, the number is tested only if it differs without case from the number the
  // document was opened under, since that number is its own.
  const bool renumbered = IsMode(mode, "M") && h.number.compare(openNumber, Qt::CaseInsensitive) != 0;
  if ((IsMode(mode, "I") || renumbered) && NumberTaken(h.number))
    return OrderRefusal{quotmsg::kDuplicate, OrderField::OrderNo};
  return std::nullopt;
}

long long QuotationEntry::SaveEntry(const QuotHeader& h, const QString& seriesId) {
  const QString vtype = QuotationType(h.proforma);
  const double amount = Amount();
  const double total = amount + OtherCharges();
  SaveTransaction save(*gDb);
  const bool modifying = IsMode(mode, "M") && openVno != 0;
  // The old rows go inside this same transaction before the number check, so the check does not
  // find the document's own old number. The document is then stored under the new voucher number
  // that AddVoucher returns.
  if (modifying) DeleteDocumentRows(openVno, VoucherChange::Save);
  // Tested again under the save's lock: another workstation may have taken the number meanwhile.
  if (!gErrFlag && NumberTaken(h.number)) {
    gDb->RefuseSave(quotmsg::kDuplicate, MsgIcon::None);
  }
  long long vno = 0;
  if (!gErrFlag) vno = AddVoucher(vtype, h.number, h.date, h.party, trnno, h.date);
  // billamt stores the total including charges, and netsale stores the lines' amount alone.
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into quot (vno, Accid, TrnDate, billno, billamt, empid, netsale, enqno, enqdt, "
                              "valid, todaysrate, Proforma) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {vno, h.party, h.date, h.number, total, h.salesman, amount, h.enquiryNo, h.enquiryDate, h.validUpTo,
                h.todaysRate ? 1 : 0, h.proforma ? 1 : 0});
  // The series counter moves only for a new document that was given a series.
  if (!gErrFlag && vno != 0 && IsMode(mode, "I") && !seriesId.isEmpty())
    IncSeries(h.number, seriesId, QStringLiteral("QUOT"));
  // The stored line and charge numbers run 1, 2, 3 ... in the order the entry lists them.
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into purotchrg (srno, accid, amt, amttype, atbt, disc, vno) "
                              "select row_number() over (order by srno), accid, amt, amttype, 'After Tax', camount, ? "
                              "from tempochrg where trnno = ? and partname = ?"),
               {vno, trnno, gMachine});
  // Line numbers are renumbered by srno and then rowid, the same order Lines shows.
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into QuotDet (srno, prodid, packid, qty, rate, disc, vno) "
                              "select row_number() over (order by srno, rowid), prodid, packid, qty, rate, disc, ? "
                              "from tempprod where trnno = ? and partname = ?"),
               {vno, trnno, gMachine});
  // savedVno and savedType change only after a committed save that produced a voucher.
  if (!save.commit() || vno == 0) return 0;
  savedVno = vno;
  savedType = vtype;
  return vno;
}

std::optional<QuotHeader> QuotationEntry::LoadEntry(long long vno) {
  // quot is inner-joined to masvoucher, so a quot row without its voucher header loads as nothing.
  // The party is left-joined, so a missing account gives an empty name.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select q.TrnDate, q.billno, q.Accid, q.empid, q.enqno, q.enqdt, q.valid, q.todaysrate, "
                     "q.Proforma, a.AcName, m.BrId, m.CurrName from quot q inner join masvoucher m on m.vno = q.vno "
                     "left join accmst a on a.accid = q.Accid where q.vno = ?"),
      {vno});
  if (rs.empty()) return std::nullopt;
  QuotHeader h;
  h.number = rs.text(QStringLiteral("billno"));
  h.date = DateFromSql(rs.value(QStringLiteral("TrnDate")));
  h.enquiryDate = DateFromSql(rs.value(QStringLiteral("enqdt")));
  h.validUpTo = DateFromSql(rs.value(QStringLiteral("valid")));
  h.party = rs.text(QStringLiteral("Accid")).trimmed();
  h.partyName = rs.text(QStringLiteral("AcName"));
  h.salesman = rs.text(QStringLiteral("empid"));
  h.enquiryNo = rs.text(QStringLiteral("enqno"));
  h.todaysRate = Val(rs.value(QStringLiteral("todaysrate"))) != 0;
  h.proforma = Val(rs.value(QStringLiteral("Proforma"))) != 0;
  h.branch = rs.text(QStringLiteral("BrId")).trimmed();
  h.currency = rs.text(QStringLiteral("CurrName")).trimmed();
  // These are set before the scratch rows are rewritten, so ValidateEntry, SaveEntry and
  // DeleteEntry then work on this document.
  openVno = vno;
  openNumber = h.number;
  SaveTransaction load(*gDb);
  // The scratch rows are emptied first so that lines and charges keyed before do not join the
  // loaded document.
  gDb->exsql(QStringLiteral("delete from tempprod where trnno = ? and partname = ?"), {trnno, gMachine});
  gDb->exsql(QStringLiteral("delete from tempochrg where trnno = ? and partname = ?"), {trnno, gMachine});
  // A reloaded charge carries no percentage and a reloaded line no rent period nor proforma mark.
  gDb->exsql(QStringLiteral("insert into tempochrg (accid, amt, amttype, atbt, accname, trnno, partname) "
                            "select c.accid, c.amt, c.amttype, c.atbt, a.AcName, ?, ? from purotchrg c "
                            "inner join accmst a on a.accid = c.accid where c.vno = ? order by c.srno"),
             {trnno, gMachine, vno});
  // Total is recomputed with the same formula as WriteLine, and srno is copied from the stored
  // line.
  gDb->exsql(QStringLiteral("insert into tempprod (vno, srno, prodid, packid, qty, rate, disc, PRODUCT, Total, "
                            "trnno, partname) select d.vno, d.srno, d.prodid, d.packid, d.qty, d.rate, d.disc, "
                            "p.ProdName, (d.rate * d.qty) * (1 - (d.disc * 0.01)), ?, ? "
                            "from QuotDet d inner join Products p on p.prodid = d.prodid where d.vno = ? "
                            "order by d.srno"),
             {trnno, gMachine, vno});
  // The commit's result is not checked, and the header is returned either way.
  load.commit();
  return h;
}

bool QuotationEntry::DeleteEntry() {
  if (openVno == 0) return false;  // nothing opened: never touch rows without a voucher
  SaveTransaction del(*gDb);
  // This goes through the same changed-voucher check as a save, so a document changed elsewhere is
  // left alone.
  DeleteDocumentRows(openVno, VoucherChange::Delete);
  return del.commit();
}

void QuotationEntry::ReleaseEditMark() const {
  // Runs outside any transaction of its own, and only when a document is open.
  if (openVno != 0) gDb->exsql(QStringLiteral("update masvoucher set delmod = 0 where vno = ?"), {openVno});
}

void QuotationEntry::AddIntoTemp(const QString& number) const {
  SaveTransaction rows(*gDb);
  // Gives the rows their own transaction when the caller holds none.
  WriteQuotationRows(number);
  rows.commit();
}

void QuotationEntry::WriteQuotationRows(const QString& number) const {
  // Clears every temprc row of this workstation, not only those of this number.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  // Unit and part number: empty when not set, a single blank when the product row is missing.
  // The packing goes to the rows when packings are in use, else the rent period.
  gDb->exsql(QStringLiteral("insert into temprc (partname, billno, Accid, stateid, statename, particulars, acname, "
                            "day1, day2, day3, day4, areaname, day5) "
                            "select ?, ?, 'P', t.prodid, case when p.prodid is null then ' ' else ifnull(p.UM, '') end, "
                            "case when p.prodid is null then ' ' else ifnull(p.partno, '') end, t.PRODUCT, t.qty, "
                            "t.rate, t.disc, t.Total, case when ? then t.packid end, "
                            "case when ? then 0 else t.cessval end "
                            "from tempprod t left join Products p on p.prodid = t.prodid "
                            "where t.trnno = ? and t.partname = ? order by t.srno, t.rowid"),
             {gMachine, number, gPackOn ? 1 : 0, gPackOn ? 1 : 0, trnno, gMachine});
  // The charge label gets " @ <percent> %" only when a percentage was stored, for example "Freight
  // @ 2.5 %". The Add or Less type goes to areaid.
  gDb->exsql(QStringLiteral("insert into temprc (partname, billno, Accid, statename, amount, areaid) "
                            "select ?, ?, 'O', ifnull(accname, '') || case when ifnull(camount, 0) <> 0 "
                            "then ' @ ' || printf('%g', camount) || ' %' else '' end, amt, amttype from tempochrg "
                            "where trnno = ? and partname = ? order by srno"),
             {gMachine, number, trnno, gMachine});
}
