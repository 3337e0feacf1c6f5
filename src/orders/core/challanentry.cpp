// The entry of a delivery note or purchase challan; see challanentry.h.
#include "orders/core/challanentry.h"

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/modescope.h"
#include "data/openedvouchers.h"
#include "data/rates.h"
#include "data/values.h"
#include "platform/messages.h"
#include "voucherkit/core/scratchlines.h"

namespace {

// Two challans of one kind never share a number; a delivery note and a purchase challan may.
NumberRule ChallanNumberRule(const ChallanKind& kind) {
  // With `exactType` set, the duplicate test stays within this voucher type, so a delivery note
  // may use a number that a purchase challan already has.
  NumberRule rule{kind.vtype, {}, challanmsg::kDuplicate};
  rule.exactType = true;
  return rule;
}

ChallanRefusal Refuse(const QString& message, ChallanField focus) { return {message, focus}; }

// A line's quantity, rate, amount or reels the books cannot keep (the message is shown).
std::optional<ChallanRefusal> FiguresRefused(const ChallanLine& line) {
  // The amount passed is quantity times rate: 3 at 12.5 gives 37.5. The message stays empty and
  // only the focus is chosen. A refused rate focuses Rate, and a refused quantity or amount
  // focuses Qty.
  if (const auto figure = ChkLineFigures(line.qty, line.rate, line.qty * line.rate))
    return Refuse({}, *figure == LineFigure::Rate ? ChallanField::Rate : ChallanField::Qty);
  // A reels value outside its range also puts the focus on the quantity.
  if (ChkRange(QStringLiteral("Reels"), line.reels)) return Refuse({}, ChallanField::Qty);
  return std::nullopt;
}

// A blank text column stores one blank, as the prints of these editions expect.
QString BlankAsSpace(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral(" ") : text; }

// Removes every apostrophe, so "O'Neil" becomes "ONeil". Only the line description passes through
// this.
QString NoApostrophes(QString text) { return text.remove(QLatin1Char('\'')); }

// Both edition flags are read from Traits() on each call.
bool TaxEdition() { return Traits().itemWiseTax; }
bool OtherInfoEdition() { return Traits().holbrin; }

}  // namespace

// The test ignores letter case, so "challan" yields the canonical upper-case kind. The purchase
// kind has an empty series type, which turns off the series proposal, the series check and the
// series increment.
std::optional<ChallanKind> ChallanKindOf(const QString& vtype) {
  if (vtype.compare(QLatin1String("CHALLAN"), Qt::CaseInsensitive) == 0)
    return ChallanKind{QStringLiteral("CHALLAN"), QStringLiteral("I"), QStringLiteral("DO"), QStringLiteral("Sale"),
                       QStringLiteral("BA025"), QStringLiteral("CUST")};
  if (vtype.compare(QLatin1String("PURCHAL"), Qt::CaseInsensitive) == 0)
    return ChallanKind{QStringLiteral("PURCHAL"), QStringLiteral("R"), QString(), QStringLiteral("Purch"),
                       QStringLiteral("BL023"), QStringLiteral("SUPP")};
  return std::nullopt;
}

ChallanEntry::ChallanEntry(ChallanKind kind) : kind_(std::move(kind)) {}

// Resetting openVno to 0 keeps the taken-over and changed-voucher tests away from a challan that
// was opened earlier.
void ChallanEntry::NewChallan() {
  openChallanNo.clear();
  openVno = 0;
  seriesId.clear();
  TempRows(trnno, {QStringLiteral("tempprod")});
}

// SetSeries runs with this entry's mode in force through ModeScope. A purchase challan gets an
// empty proposal.
SeriesProposal ChallanEntry::ProposeSeries() const {
  if (kind_.seriesType.isEmpty()) return {};
  const ModeScope scope(mode);
  return SetSeries(kind_.seriesType);
}

// A rate of zero or below becomes 0, so -1 proposes 0.
double ChallanEntry::ProposedRate(const QString& prodid, const QString& party) const {
  const double rate = DefaultRate(kind_.rateKind, prodid, {}, party);
  return rate > 0 ? rate : 0;
}

// Unlike ProposedRate, the packing's price is returned as DefaultRate gives it, with no clamp at
// zero.
double ChallanEntry::PackingRate(const QString& prodid, const QString& packid) const {
  return DefaultRate(kind_.rateKind, prodid, packid);
}

// Nothing is returned only when the product is unknown. An unknown sales type reads as an empty
// STCD and gets the product's ordinary TaxCode.
std::optional<QString> ChallanEntry::ProposedTaxCode(const QString& prodid, const QString& salesType) {
  const Recordset product =
      gDb->openrset(QStringLiteral("select TaxCode, TaxCodeCST from Products where prodid = ?"), {prodid});
  if (product.empty()) return std::nullopt;
  const QString stcd =
      gDb->scalar(QStringLiteral("select STCD from Accmst where accid = ?"), {salesType}).toString();
  // Case-sensitive on purpose: only the central tax accounts are written in capitals.
  return stcd.startsWith(QLatin1String("CST")) ? product.text(QStringLiteral("TaxCodeCST"))
                                               : product.text(QStringLiteral("TaxCode"));
}

// Reads only the rows of this transaction number and workstation. Ordering by srno and then rowid
// keeps lines that share a number in the order they were written.
std::vector<ChallanLine> ChallanEntry::Lines() const {
  std::vector<ChallanLine> lines;
  const Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, srno, prodid, PRODUCT, qty, rate, packid, catname, ProdDesc, mqty, TaxCode, "
                     "OtherInfo from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  for (int r = 0; r < rs.recordCount(); ++r) {
    ChallanLine l;
    l.rowid = rs.at(r, "rowid").toLongLong();
    l.srno = rs.at(r, "srno").toInt();
    l.prodid = rs.at(r, "prodid").toString();
    l.product = rs.at(r, "PRODUCT").toString();
    l.qty = Val(rs.at(r, "qty"));
    l.rate = Val(rs.at(r, "rate"));
    l.packid = rs.at(r, "packid").toString();
    l.packing = rs.at(r, "catname").toString();
    l.desc = rs.at(r, "ProdDesc").toString();
    l.reels = Val(rs.at(r, "mqty"));
    l.taxCode = rs.at(r, "TaxCode").toString();
    l.otherInfo = rs.at(r, "OtherInfo").toString();
    lines.push_back(l);
  }
  return lines;
}

// Checks run in a fixed order and the first failure wins: product, packing (only with packings
// on), tax code and sales type (tax edition only), the figures, then a zero quantity. A zero
// quantity passes the figure checks and is refused last.
std::optional<ChallanRefusal> ChallanEntry::CheckLine(const ChallanLine& line, const QString& salesType) const {
  if (line.prodid.isEmpty()) return Refuse(challanmsg::kEnterProduct, ChallanField::Product);
  if (gPackOn && line.packid.isEmpty()) return Refuse(challanmsg::kSelectPacking, ChallanField::Packing);
  if (TaxEdition() && line.taxCode.trimmed().isEmpty()) return Refuse(challanmsg::kTaxCode, ChallanField::TaxCode);
  if (TaxEdition() && salesType.trimmed().isEmpty()) return Refuse(challanmsg::kSalesType, ChallanField::SalesType);
  if (const auto figure = FiguresRefused(line)) return figure;
  if (line.qty == 0) return Refuse(challanmsg::kEnterQty, ChallanField::Qty);
  return std::nullopt;
}

bool ChallanEntry::WriteLine(const ChallanLine& l, long long replaceRowid) {
  // A positive width cuts the product name: with width 30, a 40-character name keeps its first 30
  // characters. A width of 0 or less keeps the whole name.
  const int nameWidth = Traits().lineNameWidth;
  const QString product = nameWidth > 0 ? l.product.left(nameWidth) : l.product;
  const SqlParams values{l.prodid,
                         product,
                         l.qty,
                         l.rate,
                         l.packing,
                         l.packid,
                         NoApostrophes(l.desc),
                         l.reels,
                         TaxEdition() ? QVariant(l.taxCode) : QVariant(),
                         OtherInfoEdition() ? QVariant(BlankAsSpace(l.otherInfo)) : QVariant()};
  SaveTransaction save(*gDb);
  // The update is keyed on rowid together with trnno and partname, so it cannot touch a row of
  // another entry or workstation, and the line keeps its srno.
  if (replaceRowid != 0) {
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, qty = ?, rate = ?, catname = ?, packid = ?, "
                              "ProdDesc = ?, mqty = ?, TaxCode = ?, OtherInfo = ? "
                              "where rowid = ? and trnno = ? and partname = ?"),
               SqlParams(values) << replaceRowid << trnno << gMachine);
  } else {
    // The ten values are followed by srno, trnno and partname, in the same order as the trailing
    // placeholders. jobno is stored as an empty string.
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, catname, packid, ProdDesc, mqty, "
                              "TaxCode, OtherInfo, jobno, srno, trnno, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?)"),
               SqlParams(values) << NextTempLine(trnno) << trnno << gMachine);
  }
  return save.commit();
}

bool ChallanEntry::RemoveLine(long long rowid) { return RemoveScratchLine(trnno, rowid); }

// Order of checks: party, number, at least one line, each line's figures, number length, taken
// over, duplicate, series fit.
std::optional<ChallanRefusal> ChallanEntry::ValidateChallan(const ChallanHeader& h) const {
  if (h.party.isEmpty()) return Refuse(challanmsg::kSelectParty, ChallanField::Party);
  if (h.challanNo.trimmed().isEmpty()) return Refuse(challanmsg::kSlipNo, ChallanField::ChallanNo);
  const std::vector<ChallanLine> lines = Lines();
  if (lines.empty()) return Refuse(challanmsg::kNoLines, ChallanField::Product);
  for (const ChallanLine& line : lines)
    if (const auto figure = FiguresRefused(line)) return figure;
  // A width of 10 refuses an 11-character number. A width of 0 or less skips the length test.
  const int width = ColumnWidth(QStringLiteral("masvoucher"), QStringLiteral("BillNo"));
  if (width > 0 && h.challanNo.size() > width)
    return Refuse(QStringLiteral("The challan number may have at most %1 characters.").arg(width),
                  ChallanField::ChallanNo);
  // A challan taken over is refused with no field to focus.
  if (mode == QLatin1String("M") && TakenOver(openVno)) return Refuse(challanmsg::kCannotModify, ChallanField::None);
  // A modified challan that keeps its number is not tested against itself.
  const bool renumbered = mode == QLatin1String("M") && h.challanNo.compare(openChallanNo, Qt::CaseInsensitive) != 0;
  // A new challan is always tested for a duplicate number. A modified one is tested only when its
  // number changed, and that comparison ignores case, so "dn5" against "DN5" counts as the same
  // number.
  if ((mode == QLatin1String("I") || renumbered) && DocumentNumberTaken(h.challanNo, ChallanNumberRule(kind_)))
    return Refuse(challanmsg::kDuplicate, ChallanField::ChallanNo);
  if (!kind_.seriesType.isEmpty()) {
    const ModeScope scope(mode);
    // The message is empty and only the challan number gets the focus.
    if (!SeriesNumberFits(h.challanNo, seriesId, kind_.seriesType)) return Refuse({}, ChallanField::ChallanNo);
  }
  return std::nullopt;
}

long long ChallanEntry::SaveStockMovement(const ChallanHeader& h) {
  const ModeScope scope(mode);
  // Every later step is guarded by gErrFlag (and by vno once it exists), so a refusal part-way
  // stores nothing more, and the commit decides what survives.
  SaveTransaction save(*gDb);
  const bool modifying = mode == QLatin1String("M") && openVno != 0;
  // Read again under the save's lock: an invoice saved meanwhile may have taken the challan over.
  if (modifying && TakenOver(openVno)) {
    gDb->RefuseSave(challanmsg::kCannotModify, MsgIcon::None);
  }
  // Another workstation may have deleted or modified it since it was opened.
  if (modifying && !gErrFlag) RefuseChangedVoucher(openVno);
  // A modified challan is stored again under a new voucher number; the old one goes first, in
  // the same transaction, so that its number is free for it again.
  if (modifying && !gErrFlag) gDb->Exdel(openVno);
  // With branches on, the global branch id takes the header's branch before the voucher is added.
  if (gBranchOn) gBrid = h.branch;
  const NumberRule unique = ChallanNumberRule(kind_);
  long long vno = 0;
  // The uniqueness rule goes to AddVoucher as well, so the number is tested again inside this
  // transaction.
  if (!gErrFlag) vno = AddVoucher(kind_.vtype, h.challanNo, h.date, h.party, trnno, h.date, &unique);
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into salepur (vno, Accid, billno, TrnDate) values (?, ?, ?, ?)"),
               {vno, h.party, h.challanNo, h.date});
  // Copies the scratch rows in srno order. The boolean parameters make TaxCode and OtherInfo null
  // outside their editions. ExtDesc2 holds the header's delAt on every line, with a blank stored
  // as one space.
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into invstk (srno, trndate, prodid, qty, rate, vno, ProdDesc, packid, IssRec, "
                              "qty_2, JobNO, TaxCode, ExtDesc2, OtherInfo) "
                              "select srno, ?, prodid, qty, rate, ?, ProdDesc, packid, ?, mqty, jobno, "
                              "case when ? then TaxCode end, ?, case when ? then OtherInfo end "
                              "from tempprod where trnno = ? and partname = ? order by srno"),
               {h.date, vno, kind_.issRec, TaxEdition(), TaxEdition() ? QVariant(BlankAsSpace(h.delAt)) : QVariant(),
                OtherInfoEdition(), trnno, gMachine});
  // Only a new challan advances the series; a modified one leaves it where it was.
  if (!gErrFlag && vno != 0 && mode == QLatin1String("I") && !kind_.seriesType.isEmpty())
    IncSeries(h.challanNo, seriesId, kind_.seriesType);
  // savedVno changes only on success. After a rollback the scratch rows are untouched, so the user
  // can try again.
  if (!save.commit() || vno == 0) return 0;
  savedVno = vno;
  return vno;
}

// The left join keeps a challan whose account row is missing; its name and address then read
// blank. DelAt comes from the first line by srno.
std::optional<ChallanHeader> ChallanEntry::LoadChallan(long long vno) {
  // The header does not depend on the challan still owning lines: a challan taken over loads too.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.TrnDate, m.BillNo, m.Accid, m.Brid, a.AcName, a.Adr1, a.Adr2, a.Adr3, "
                     "(select ExtDesc2 from invstk where vno = m.vno order by srno limit 1) as DelAt "
                     "from masvoucher m left join accmst a on m.Accid = a.accid where m.vno = ?"),
      {vno});
  if (rs.empty()) return std::nullopt;
  ChallanHeader h;
  h.challanNo = rs.text(QStringLiteral("BillNo"));
  h.date = DateFromSql(rs.value(QStringLiteral("TrnDate")));
  h.party = rs.text(QStringLiteral("Accid")).trimmed();
  h.partyName = rs.text(QStringLiteral("AcName"));
  QStringList address;
  // Blank address columns still add lines: a party with only Adr1 "Main Rd" gives "Main Rd\n\n".
  for (const char* column : {"Adr1", "Adr2", "Adr3"}) address << rs.text(QLatin1String(column));
  h.address = address.join(QLatin1Char('\n'));
  h.branch = rs.text(QStringLiteral("Brid"));
  h.delAt = BlankAsSpace(rs.text(QStringLiteral("DelAt")));
  // These are set before the lines are copied. ValidateChallan later compares the number against
  // openChallanNo to decide whether a modified challan was renumbered.
  openVno = vno;
  openChallanNo = h.challanNo;
  // The saved lines become scratch rows of this transaction and workstation and keep their srno. A
  // missing product shows its prodid as the name, and an unknown packing leaves its name null.
  SaveTransaction load(*gDb);
  gDb->exsql(QStringLiteral("insert into tempprod (vno, srno, Trndate, prodid, qty, rate, PRODUCT, packid, catname, "
                            "ProdDesc, mqty, jobno, TaxCode, ExtDesc2, OtherInfo, trnno, partname) "
                            "select i.vno, i.srno, i.trndate, i.prodid, i.qty, i.rate, ifnull(p.ProdName, i.prodid), "
                            "i.packid, k.packname, i.ProdDesc, i.qty_2, i.JobNO, i.TaxCode, i.ExtDesc2, i.OtherInfo, "
                            "?, ? from invstk i left join Products p on p.prodid = i.prodid "
                            "left join packing k on k.packid = i.packid where i.vno = ? order by i.srno"),
             {trnno, gMachine, vno});
  load.commit();
  return h;
}

// Steps: the taken-over test, the changed-voucher test, then the deletion. Each later step runs
// only while gErrFlag is clear.
bool ChallanEntry::DeleteChallan() {
  SaveTransaction del(*gDb);
  // Read under the deletion's lock: no invoice line may be left naming a challan that is gone.
  if (TakenOver(openVno)) {
    gDb->RefuseSave(challanmsg::kCannotDelete, MsgIcon::None);
  }
  // With no challan open (openVno 0), the changed-voucher test is skipped.
  if (!gErrFlag && openVno != 0) RefuseChangedVoucher(openVno, VoucherChange::Delete);
  if (!gErrFlag) gDb->Exdel(openVno);
  return del.commit();
}

// Voucher 0 is never taken over. Rows of the challan itself are excluded from the count, so only
// another voucher's lines naming it in VnoCh count.
bool ChallanEntry::TakenOver(long long vno) {
  return vno != 0 &&
         gDb->scalar(QStringLiteral("select count(*) from invstk where VnoCh = ? and vno <> ?"), {vno, vno}).toLongLong() > 0;
}
