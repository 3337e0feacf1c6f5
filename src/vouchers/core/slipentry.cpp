// The entry of a stock slip; see slipentry.h.
#include "vouchers/core/slipentry.h"

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/modescope.h"
#include "data/openedvouchers.h"
#include "data/rates.h"
#include "data/values.h"
#include "voucherkit/core/opticalrows.h"
#include "voucherkit/core/scratchlines.h"

namespace {

// A slip's number may not repeat among the slips of its own kind: an issue and a receipt, or a
// material issue and a job issue, may carry the same number.
NumberRule SlipNumberRule(const SlipKind& kind) {
  NumberRule rule{kind.vtype, {}, slipmsg::kDuplicate};
  rule.exactType = true;
  return rule;
}

SlipRefusal Refuse(const QString& message, SlipField focus) { return {message, focus}; }

// A line's quantity, rate, amount or reels the books cannot keep (the message is shown).
std::optional<SlipRefusal> FiguresRefused(const SlipLine& line) {
  if (const auto figure = ChkLineFigures(line.qty, line.rate, line.qty * line.rate))
    return Refuse({}, *figure == LineFigure::Rate ? SlipField::Rate : SlipField::Quantity);
  if (ChkRange(QStringLiteral("Reels"), line.reels)) return Refuse({}, SlipField::Quantity);
  return std::nullopt;
}

// The lines that answer a party's slip: those of the party's slips of the answering kinds that
// name the slip's number (invstk.JobNO), as a condition on invstk with its values. A slip
// without a party is answered by the slips without a party that name it, as an answering line
// may name one.
struct AnswerLines {
  QString where;
  SqlParams params;
};
std::optional<AnswerLines> AnswersOf(const SlipKind& kind, const QString& party, const QString& slipNo) {
  const std::vector<QString> kinds = KindsAnswering(kind.vtype);
  if (kinds.empty()) return std::nullopt;
  // A party's slips are found through its key, by the index on it; a slip without a party may
  // hold an empty key, a blank one or none.
  const bool withoutParty = party.trimmed().isEmpty();
  AnswerLines lines{{}, {slipNo}};
  if (!withoutParty) lines.params << party;
  QStringList marks;
  for (const QString& answering : kinds) {
    lines.params << answering;
    marks << QStringLiteral("?");
  }
  lines.where = QStringLiteral("JobNO = ? and vno in (select vno from masvoucher where %1 and Vtype in (%2))")
                    .arg(withoutParty ? QStringLiteral("trim(ifnull(Accid, '')) = ''") : QStringLiteral("Accid = ?"),
                         marks.join(QStringLiteral(", ")));
  return lines;
}

// A slip saved again under another number keeps its answers: they follow it to the new number.
void MoveAnswers(const SlipKind& kind, const QString& party, const QString& oldNo, const QString& newNo) {
  if (oldNo == newNo) return;
  if (const auto answers = AnswersOf(kind, party, oldNo))
    gDb->exsql(QStringLiteral("update invstk set JobNO = ? where ") + answers->where,
               SqlParams{newNo} << answers->params);
}

// Whether two slips are of one party (no party being one too).
bool SameParty(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// How a refusal names a party: its account name, else its key; "" for no party.
QString PartyName(const QString& party) {
  if (party.trimmed().isEmpty()) return {};
  const QString name = gDb->scalar(QStringLiteral("select AcName from accmst where accid = ?"), {party.trimmed()})
                           .toString()
                           .trimmed();
  return name.isEmpty() ? party.trimmed() : name;
}

// "of Ravi Traders", or "without a party".
QString OfParty(const QString& party) {
  const QString name = PartyName(party);
  return name.isEmpty() ? QStringLiteral("without a party") : QStringLiteral("of ") + name;
}

const QString kNothingSaved = QStringLiteral(" Nothing was saved.");

// A slip that other slips answer stays its party's while they name it, and a slip without a
// party that slips without a party answer stays without one: saved for another party, it would
// leave them naming a slip their party no longer has, paired with nothing in the job-work
// report. Read under the save's lock, so that an answer another workstation saved a moment ago
// counts. True when the save was refused.
bool RefuseOtherParty(const SlipKind& kind, const Recordset& was, const QString& party) {
  const QString oldParty = was.text(QStringLiteral("Accid"));
  if (SameParty(oldParty, party)) return false;
  const auto answers = AnswersOf(kind, oldParty, was.text(QStringLiteral("BillNo")));
  if (!answers) return false;
  const Recordset rs = gDb->openrset(
      QStringLiteral("select BillNo from masvoucher where vno in (select vno from invstk where %1) order by vno")
          .arg(answers->where),
      answers->params);
  if (gErrFlag || rs.empty()) return false;
  QStringList numbers;
  for (int r = 0; r < rs.recordCount(); ++r) numbers << rs.at(r, "BillNo").toString().trimmed();
  const bool one = numbers.size() == 1;
  const bool hadParty = !oldParty.trimmed().isEmpty();
  gDb->RefuseSave((one ? QStringLiteral("Slip ") : QStringLiteral("Slips ")) + numbers.join(QStringLiteral(", ")) +
                  QStringLiteral(" ") + OfParty(oldParty) +
                  (one ? QStringLiteral(" answers") : QStringLiteral(" answer")) +
                  (hadParty ? QStringLiteral(" this slip: it cannot be saved for another party.")
                            : QStringLiteral(" this slip: it cannot be given a party.")) +
                  kNothingSaved);
  return true;
}

// The other side of the same link: a line names only a slip of the party it is saved for.
// Naming another party's slip (the party changed after the line was keyed, a stored slip saved
// for another party, or a number typed on a material slip) would pair its goods with nothing
// in the job-work report and leave the named slip's goods out. A number that names no stored
// slip of the answered kind is the line's own text and is kept. Where an old file holds one
// number twice, a slip of the party among them is enough. Only the links this save makes are
// judged: a slip saved again for its own party keeps, unjudged, each line naming what it named
// before (`keptVno`, 0 for none), since a slip deleted and its number given to another party's
// new one is no fault of the answer, which would otherwise stay refused whatever the user
// mends. True when the save was refused.
bool RefuseOtherPartysSlip(const SlipKind& kind, long long trnno, const QString& party, long long keptVno) {
  if (kind.answers.isEmpty()) return false;
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.BillNo, ifnull(m.Accid, '') as Accid from tempprod t "
                     "join masvoucher m on m.Vtype = ? and m.BillNo = t.jobno "
                     "where t.trnno = ? and t.partname = ? and trim(ifnull(t.jobno, '')) <> '' "
                     "and not exists (select 1 from masvoucher o where o.Vtype = m.Vtype and o.BillNo = t.jobno "
                     "and trim(ifnull(o.Accid, '')) = trim(?) collate nocase) "
                     "and not exists (select 1 from invstk s where s.vno = ? and s.srno = t.srno "
                     "and trim(s.JobNO) = trim(t.jobno) collate nocase) "
                     "order by t.srno, m.vno limit 1"),
      {kind.answers, trnno, gMachine, party, keptVno});
  if (gErrFlag || rs.empty()) return false;
  gDb->RefuseSave(QStringLiteral("Slip ") + rs.text(QStringLiteral("BillNo")).trimmed() +
                  QStringLiteral(" is a slip ") + OfParty(rs.text(QStringLiteral("Accid"))) +
                  QStringLiteral(": a slip ") + OfParty(party) + QStringLiteral(" cannot answer it.") + kNothingSaved);
  return true;
}

QString AddressOf(const Recordset& rs) {
  return AddressText({rs.text(QStringLiteral("adr1")), rs.text(QStringLiteral("adr2")), rs.text(QStringLiteral("adr3"))});
}

}  // namespace

SlipEntry::SlipEntry(SlipKind kind) : kind_(std::move(kind)), extras_(SlipExtrasFor(kind_)) {}

void SlipEntry::NewSlip() {
  openSlipNo.clear();
  // The series chosen for the slip before is not this slip's: a number typed without choosing
  // a series again moves no series on.
  seriesId.clear();
  TempRows(trnno, {QStringLiteral("tempprod")});
  if (extras_.optical) ClearOpticalRows(trnno);
}

SeriesProposal SlipEntry::ProposeSeries() const {
  const ModeScope scope(mode);
  return SetSeries(kind_.seriesType);
}

QStringList SlipEntry::ListJobSlips(const QString& party) const {
  if (party.isEmpty() || kind_.answers.isEmpty()) return {};
  const Recordset rs = gDb->openrset(
      QStringLiteral("select BillNo from masvoucher where Accid = ? and Vtype = ? order by vno"),
      {party, kind_.answers});
  QStringList numbers;
  for (int r = 0; r < rs.recordCount(); ++r) numbers << rs.at(r, "BillNo").toString();
  return numbers;
}

std::optional<QString> SlipEntry::PartyAddress(const QString& party) {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select adr1, adr2, adr3 from Accmst where accid = ?"), {party});
  if (rs.empty()) return std::nullopt;
  return AddressOf(rs);
}

double SlipEntry::ProposedRate(const QString& prodid, const QString& packid) const {
  return DefaultRate(kind_.rateKind(), prodid, packid);
}

std::vector<SlipLine> SlipEntry::Lines() const {
  std::vector<SlipLine> lines;
  const Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, srno, prodid, PRODUCT, qty, rate, packid, catname, ProdDesc, jobno, mqty, "
                     "VnoOpt, Narr2, OtherInfo from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  for (int r = 0; r < rs.recordCount(); ++r) {
    SlipLine l;
    l.rowid = rs.at(r, "rowid").toLongLong();
    l.srno = rs.at(r, "srno").toInt();
    l.prodid = rs.at(r, "prodid").toString();
    l.product = rs.at(r, "PRODUCT").toString();
    l.qty = Val(rs.at(r, "qty"));
    l.rate = Val(rs.at(r, "rate"));
    l.packid = rs.at(r, "packid").toString();
    l.packing = rs.at(r, "catname").toString();
    l.desc = rs.at(r, "ProdDesc").toString();
    l.jobNo = rs.at(r, "jobno").toString();
    l.reels = Val(rs.at(r, "mqty"));
    l.orderNo = rs.at(r, "VnoOpt").toLongLong();
    l.boxNo = rs.at(r, "Narr2").toString();
    l.otherInfo = rs.at(r, "OtherInfo").toString();
    lines.push_back(l);
  }
  return lines;
}

std::optional<SlipRefusal> SlipEntry::CheckLine(const SlipLine& line, const QString& party) const {
  if (line.prodid.isEmpty() || line.product.trimmed().isEmpty())
    return Refuse(slipmsg::kEnterProduct, SlipField::Product);
  if (gPackOn && line.packid.isEmpty()) return Refuse(slipmsg::kSelectPacking, SlipField::Packing);
  if (const auto figure = FiguresRefused(line)) return figure;
  if (line.qty == 0 || line.rate == 0) return Refuse(slipmsg::kQtyRate, SlipField::Rate);
  if (kind_.jobRequired && !ListJobSlips(party).contains(line.jobNo, Qt::CaseInsensitive))
    return Refuse(slipmsg::kJobNo, SlipField::Rate);
  return std::nullopt;
}

bool SlipEntry::WriteLine(const SlipLine& l, long long replaceRowid) {
  const SqlParams values{l.prodid, l.product, l.qty, l.rate, l.packing, l.packid, l.jobNo, l.desc, l.reels,
                         extras_.optical ? QVariant(l.orderNo) : QVariant(0),
                         extras_.optical ? QVariant(l.boxNo) : QVariant(),
                         extras_.otherInfo ? QVariant(l.otherInfo) : QVariant()};
  SaveTransaction save(*gDb);
  if (replaceRowid != 0) {
    // An edited line keeps its number.
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, qty = ?, rate = ?, catname = ?, "
                              "packid = ?, jobno = ?, ProdDesc = ?, mqty = ?, VnoOpt = ?, Narr2 = ?, OtherInfo = ? "
                              "where rowid = ? and trnno = ? and partname = ?"),
               SqlParams(values) << replaceRowid << trnno << gMachine);
  } else {
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, catname, packid, jobno, ProdDesc, "
                              "mqty, VnoOpt, Narr2, OtherInfo, srno, trnno, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               SqlParams(values) << NextTempLine(trnno) << trnno << gMachine);
  }
  return save.commit();
}

bool SlipEntry::RemoveLine(long long rowid) { return RemoveScratchLine(trnno, rowid); }

std::optional<SlipRefusal> SlipEntry::ValidateSlip(const SlipHeader& h) const {
  if (kind_.partyRequired && h.party.isEmpty()) return Refuse(slipmsg::kSelectParty, SlipField::Party);
  if (h.slipNo.trimmed().isEmpty()) return Refuse(slipmsg::kSlipNo, SlipField::SlipNo);
  const std::vector<SlipLine> lines = Lines();
  if (lines.empty()) return Refuse(slipmsg::kNoLines, SlipField::Product);
  for (const SlipLine& line : lines)
    if (const auto figure = FiguresRefused(line)) return figure;
  const int width = ColumnWidth(QStringLiteral("masvoucher"), QStringLiteral("BillNo"));
  if (width > 0 && h.slipNo.size() > width)
    return Refuse(QStringLiteral("The slip number may have at most %1 characters.").arg(width), SlipField::SlipNo);
  // A modified slip that keeps its number is not tested against itself.
  const bool renumbered = mode == QLatin1String("M") && h.slipNo.compare(openSlipNo, Qt::CaseInsensitive) != 0;
  if ((mode == QLatin1String("I") || renumbered) && DocumentNumberTaken(h.slipNo, SlipNumberRule(kind_)))
    return Refuse(slipmsg::kDuplicate, SlipField::SlipNo);
  const ModeScope scope(mode);
  if (!SeriesNumberFits(h.slipNo, seriesId, kind_.seriesType)) return Refuse({}, SlipField::SlipNo);
  return std::nullopt;
}

long long SlipEntry::SaveStockMovement(const SlipHeader& h) {
  const ModeScope scope(mode);
  SaveTransaction save(*gDb);
  // A modified slip is stored again under a new voucher number; the old one goes first, in
  // the same transaction, so that its number is free for it again.
  const bool modifying = mode == QLatin1String("M") && openVno != 0;
  // Another workstation may have deleted or modified it since it was opened.
  if (modifying && RefuseChangedVoucher(openVno)) return 0;
  // What the slip was saved as: its answers name it by this number and party.
  const Recordset was = modifying ? gDb->openrset(QStringLiteral("select BillNo, Accid from masvoucher where vno = ?"),
                                                  {openVno})
                                  : Recordset();
  if (!was.empty() && RefuseOtherParty(kind_, was, h.party)) return 0;
  const bool partyKept = !was.empty() && SameParty(was.text(QStringLiteral("Accid")), h.party);
  if (RefuseOtherPartysSlip(kind_, trnno, h.party, partyKept ? openVno : 0)) return 0;
  if (modifying && takeBack) takeBack(openVno);
  if (modifying && !gErrFlag) gDb->Exdel(openVno);
  if (modifying && !gErrFlag && extras_.optical) RemoveOpticalRows(openVno);
  if (gBranchOn) gBrid = h.branch;
  // The number is tested again under the save's lock: another workstation may have saved a
  // slip under it since the check before the save.
  const NumberRule unique = SlipNumberRule(kind_);
  long long vno = 0;
  if (!gErrFlag) vno = AddVoucher(kind_.vtype, h.slipNo, h.date, h.party, trnno, h.date, &unique);
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into invstk (srno, trndate, prodid, qty, rate, vno, ProdDesc, IssRec, packid, "
                              "qty_2, JobNO, VnoOpt, Boxno, OtherInfo) "
                              "select srno, ?, prodid, qty, rate, ?, ProdDesc, ?, packid, mqty, jobno, "
                              "ifnull(VnoOpt, 0), Narr2, OtherInfo from tempprod where trnno = ? and partname = ? "
                              "order by srno"),
               {h.date, vno, kind_.issRec, trnno, gMachine});
  if (!gErrFlag && vno != 0 && !was.empty())
    MoveAnswers(kind_, was.text(QStringLiteral("Accid")), was.text(QStringLiteral("BillNo")), h.slipNo);
  if (!gErrFlag && vno != 0 && afterLines) afterLines(vno);
  if (!gErrFlag && vno != 0 && extras_.optical) StoreOpticalRows(vno, trnno);
  if (!gErrFlag && vno != 0 && mode == QLatin1String("I")) IncSeries(h.slipNo, seriesId, kind_.seriesType);
  if (!save.commit() || vno == 0) return 0;
  savedVno = vno;
  return vno;
}

std::optional<SlipHeader> SlipEntry::LoadSlip(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select m.TrnDate, m.BillNo, m.Accid, m.Brid, a.AcName, a.Adr1, a.Adr2, a.Adr3 "
                     "from masvoucher m left join accmst a on m.Accid = a.accid where m.vno = ?"),
      {vno});
  if (rs.empty()) return std::nullopt;
  SlipHeader h;
  h.slipNo = rs.text(QStringLiteral("BillNo"));
  h.date = DateFromSql(rs.value(QStringLiteral("TrnDate")));
  h.party = rs.text(QStringLiteral("Accid")).trimmed();
  h.partyName = rs.text(QStringLiteral("AcName"));
  h.address = AddressOf(rs);
  h.branch = rs.text(QStringLiteral("Brid"));
  openVno = vno;
  openSlipNo = h.slipNo;
  SaveTransaction load(*gDb);
  gDb->exsql(QStringLiteral("insert into tempprod (vno, srno, Trndate, prodid, qty, rate, PRODUCT, packid, catname, "
                            "ProdDesc, mqty, jobno, VnoOpt, Narr2, OtherInfo, trnno, partname) "
                            "select i.vno, i.srno, i.trndate, i.prodid, i.qty, i.rate, ifnull(p.ProdName, i.prodid), "
                            "i.packid, k.packname, i.ProdDesc, i.qty_2, i.JobNO, i.VnoOpt, i.Boxno, i.OtherInfo, ?, ? "
                            "from invstk i left join Products p on p.prodid = i.prodid "
                            "left join packing k on k.packid = i.packid where i.vno = ? order by i.srno"),
             {trnno, gMachine, vno});
  if (!gErrFlag && extras_.optical) GetSRBtchSL(trnno, vno);
  if (!gErrFlag && afterLoad) afterLoad(vno);
  load.commit();
  return h;
}

bool SlipEntry::DeleteSlip() {
  SaveTransaction del(*gDb);
  if (RefuseChangedVoucher(openVno, VoucherChange::Delete)) return false;
  if (takeBack) takeBack(openVno);
  if (!gErrFlag) gDb->Exdel(openVno);
  if (!gErrFlag && extras_.optical) RemoveOpticalRows(openVno);
  return del.commit();
}
