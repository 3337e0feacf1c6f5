// The choice of a line's duty-paid stack entry; see stackchoice.h.
#include "excise/core/stackchoice.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace excise {

// The standard sale style is all the defaults. Duty Bal. and Cess Val are worked out from A.Rate,
// balance and duty %, with 2 decimals for typed amounts. It has the H.E. cess mark and box, lists
// the line's own voucher, shows empty page and entry cells as "0", and ends with the CVD column.
StackChoiceStyle StackChoiceStyle::Sale() { return {}; }

// Like Sale, except a tick offers balance x duty per unit as the excise box instead of the listed
// duty balance.
StackChoiceStyle StackChoiceStyle::Yq() {
  StackChoiceStyle s;
  s.tickDutyByUnit = true;
  return s;
}

// Reads the stored tduty and cessval balances, works typed amounts to 3 decimals, and has no H.E.
// cess column or box.
StackChoiceStyle StackChoiceStyle::Qav() {
  StackChoiceStyle s;
  s.storedBalances = true;
  s.amountDecimals = 3;
  s.heCess = false;
  return s;
}

StackChoiceStyle StackChoiceStyle::Note() {
  // Notes start from Qav. They list only entries with a balance, leave empty page and entry cells
  // empty, and have no CVD column.
  StackChoiceStyle s = Qav();
  s.listLineVoucher = false;
  s.nullAsZero = false;
  s.cvdColumn = false;
  return s;
}

StackChoiceStyle StackChoiceStyle::ForSaleEdition() {
  // lineModelSerial is checked before yq, so an edition with both flags gets the Qav style.
  if (Traits().lineModelSerial) return Qav();
  if (Traits().yq) return Yq();
  return Sale();
}

// --- The list ------------------------------------------------------------------------------

std::vector<StackOffer> ListStackOffers(const StackChoiceStyle& style, const QString& prodid,
                                        const QString& packid, long long lineVno) {
  // %1 takes the packing filter, and the text ends in "and " so each use appends its own balance
  // or voucher condition.
  const QString select = QStringLiteral(
      "select masvoucher.BillNo, masvoucher.trndate, stacked.arate, stacked.eduty, stacked.dutyunit, "
      "stacked.tduty, stacked.qty, stacked.cessval, stacked.sRg23pgno, stacked.srg23entry, stacked.cessper, "
      "invstk.HECess, stacked.rg23pgno, stacked.rg23entry, stacked.vno, stacked.srno, stacked.Cvd "
      "from (stacked inner join invstk on stacked.vno = invstk.vno and stacked.srno = invstk.srno) "
      "inner join masvoucher on invstk.vno = masvoucher.vno where invstk.prodid = ?%1 and ");
  const QString packing = packid.isEmpty() ? QString() : QStringLiteral(" and invstk.packid = ?");
  SqlParams params{prodid};
  // The parameters follow the placeholder order: prodid, then packid only when the packing filter
  // is present.
  if (!packid.isEmpty()) params << packid;
  // A balance left at a rounding residue is no balance.
  QString sql = select.arg(packing) + QStringLiteral("round(stacked.qty, 6) > 0");
  if (style.listLineVoucher) {
    // The first half skips the line's own voucher. The union adds every entry of that voucher
    // whatever its balance, so a line being changed still finds an entry it emptied.
    sql += QStringLiteral(" and stacked.vno <> ? union ") + select.arg(packing) + QStringLiteral("stacked.vno = ?");
    // The second select's parameters repeat in placeholder order: lineVno for "<>", then prodid,
    // packid if any, and lineVno for "=".
    params << lineVno << prodid;
    if (!packid.isEmpty()) params << packid;
    params << lineVno;
  }
  // Oldest receipt first: the goods that came in first are offered first.
  sql += QStringLiteral(" order by 2, 15, 16");
  const Recordset rs = gDb->openrset(sql, params);

  std::vector<StackOffer> offers;
  for (int r = 0; r < rs.recordCount(); ++r) {
    const auto num = [&](const char* column) { return Val(rs.at(r, column)); };
    const auto text = [&](const char* column) { return rs.at(r, column).toString(); };
    StackOffer o;
    o.billNo = text("BillNo");
    o.date = DateFromSql(rs.at(r, "trndate"));
    // The duty is worked from the unrounded values. For example, A.Rate 100, balance 10 and duty
    // 12 % give 120; with cess 2 % the cess is 2.40.
    const double arate = num("arate"), eduty = num("eduty"), balance = num("qty");
    o.arate = AsShown(arate);
    o.eduty = AsShown(eduty);
    o.dutyUnit = AsShown(num("dutyunit"), 3);
    o.qty = AsShown(balance);
    o.cessPer = AsShown(num("cessper"));
    const double duty = arate * balance * eduty * 0.01;
    o.dutyBal = AsShown(style.storedBalances ? num("tduty") : duty);
    o.cessVal = AsShown(style.storedBalances ? num("cessval") : num("cessper") * 0.01 * duty);
    o.key = {rs.at(r, "vno").toLongLong(), rs.at(r, "srno").toInt()};
    o.srg23pgno = text("sRg23pgno");
    o.srg23entry = text("srg23entry");
    o.rg23pgno = text("rg23pgno");
    o.rg23entry = text("rg23entry");
    o.cvd = num("Cvd");
    // Without the H.E. cess style the mark is 0, so keepFrom and tick treat the entry as carrying
    // none.
    o.heCess = style.heCess ? num("HECess") : 0;
    offers.push_back(o);
  }
  return offers;
}

// The base list has 15 captions. cvd and HECess are appended in the same order as StackOfferCells
// appends its cells, and tick reads cells by these positions.
QStringList StackOfferHeaders(const StackChoiceStyle& style) {
  QStringList h{QStringLiteral("Pur. Inv"),  QStringLiteral("Date"),     QStringLiteral("A.Rate"),
                QStringLiteral("E.Duty %"),  QStringLiteral("Duty/Unit"), QStringLiteral("Quantity"),
                QStringLiteral("Duty Bal."), QStringLiteral("Vno"),      QStringLiteral("Srg23pgno"),
                QStringLiteral("Srg23Entry"), QStringLiteral("Cess Per"), QStringLiteral("Cess Val"),
                QStringLiteral("Rg23Pgno"),  QStringLiteral("Rg23Entry"), QStringLiteral("srno")};
  if (style.cvdColumn) h << QStringLiteral("cvd");
  if (style.heCess) h << QStringLiteral("HECess");
  return h;
}

QStringList StackOfferCells(const StackChoiceStyle& style, const StackOffer& o) {
  // An empty page or entry becomes "0" only under nullAsZero; any other text passes unchanged.
  const auto mark = [&](const QString& s) { return s.isEmpty() && style.nullAsZero ? QStringLiteral("0") : s; };
  QStringList c{o.billNo,
                ShowDate(o.date),
                Fmt2(o.arate),
                Fmt2(o.eduty),
                FormatFixed(o.dutyUnit, 3),
                Fmt2(o.qty),
                Fmt2(o.dutyBal),
                QString::number(o.key.vno),
                mark(o.srg23pgno),
                mark(o.srg23entry),
                Fmt2(o.cessPer),
                Fmt2(o.cessVal),
                mark(o.rg23pgno),
                mark(o.rg23entry),
                QString::number(o.key.srno)};
  if (style.cvdColumn) c << NumberText(o.cvd);
  if (style.heCess) c << NumberText(o.heCess);
  return c;
}

// --- The choice ----------------------------------------------------------------------------

void StackChoice::setOffers(std::vector<StackOffer> offers) {
  offers_ = std::move(offers);
  // One flag per offer, so isTicked and tick can index both vectors with the same row.
  ticked_.assign(offers_.size(), false);
  selected_ = -1;
}

bool StackChoice::isTicked(int row) const {
  // A row outside the list reads as unticked instead of failing.
  return row >= 0 && row < static_cast<int>(ticked_.size()) && ticked_[row];
}

QString StackChoice::amountText(double value) const { return FormatFixed(value, style_.amountDecimals); }

// These kept figures are what setQuantity and finish work from, so they must match the ticked or
// picked-back entry.
void StackChoice::keepFrom(const StackOffer& o) {
  dutyUnit_ = o.dutyUnit;
  balance_ = o.qty;
  cessBalance_ = o.cessVal;
  heMark_ = style_.heCess ? o.heCess : 0;
}

void StackChoice::tick(int row, bool on) {
  // A row outside the list changes nothing, not even the key or the selection.
  if (row < 0 || row >= static_cast<int>(offers_.size())) return;
  const StackOffer& o = offers_[row];
  selected_ = row;
  // The key is cleared first; only a completed tick sets it again at the end, so an untick leaves
  // no entry chosen.
  key_ = {};
  // Entries of one purchase bill may stay ticked together; the last one clicked counts.
  for (size_t i = 0; i < offers_.size(); ++i)
    if (offers_[i].billNo != o.billNo) ticked_[i] = false;
  ticked_[row] = on;
  if (!on) {
    // An untick zeroes the kept figures. The page, entry and CVD marks become "0" or empty per
    // nullAsZero, and the supplier's page and entry empty.
    dutyUnit_ = balance_ = cessBalance_ = heMark_ = 0;
    const QString zero = style_.nullAsZero ? QStringLiteral("0") : QString();
    marks_ = {zero, zero, zero, {}, {}};
    boxes_.qty.clear();
    boxes_.excise.clear();
    boxes_.arate.clear();
    boxes_.cess.clear();
    return;
  }
  // The boxes take the list's formatted text. Index 2 is A.Rate, 5 Quantity, 6 Duty Bal., 11 Cess
  // Val, 12 Rg23Pgno and 13 Rg23Entry.
  const QStringList cells = StackOfferCells(style_, o);
  marks_.rg23pgno = cells[12].trimmed();
  marks_.rg23entry = cells[13].trimmed();
  marks_.supplierPage = o.srg23pgno;
  marks_.supplierEntry = o.srg23entry;
  marks_.cvd = NumberText(o.cvd);
  keepFrom(o);
  boxes_.qty = cells[5];
  boxes_.excise = cells[6];
  boxes_.arate = cells[2];
  boxes_.cess = cells[11];
  // The H.E. cess box is half the entry's cess value when it carries a mark; for example, a cess
  // value of 2.40 gives 1.2.
  if (style_.heCess) boxes_.heCess = heMark_ == 0 ? QStringLiteral("0") : NumberText(o.cessVal / 2);
  if (style_.tickDutyByUnit) {
    boxes_.excise = boxes_.cess = QStringLiteral("0");
    // For example, balance 10 at 1.5 per unit gives 15.00, and a 2 % cess on that gives 0.30. If
    // any of the three is not positive, the box stays "0".
    if (o.qty > 0 && o.dutyUnit > 0 && o.arate > 0) boxes_.excise = Fmt2(o.qty * o.dutyUnit);
    if (o.cessPer > 0 && o.qty != 0) boxes_.cess = Fmt2(Val(boxes_.excise) * o.cessPer * 0.01);
  }
  key_ = o.key;
}

void StackChoice::setQuantity(const QString& text) {
  boxes_.qty = text;
  // Both boxes are zeroed first, so a non-positive quantity, an untick or an entry without duty
  // per unit leaves "0".
  boxes_.excise = boxes_.cess = QStringLiteral("0");
  const double qty = Val(text);
  if (!(qty > 0 && dutyUnit_ > 0 && Val(boxes_.arate) > 0)) return;
  // For example, 4 taken from a balance of 10 at 1.5 per unit with a cess balance of 2.40 gives
  // excise 6.00 (6.000 under Qav), cess 4 x 0.24 = 0.96 and H.E. cess 0.480.
  boxes_.excise = amountText(qty * dutyUnit_);
  // The cess is spread pro rata over the balance; a zero balance or cess balance leaves the cess
  // at "0" and avoids dividing by zero.
  if (cessBalance_ != 0 && balance_ != 0) boxes_.cess = amountText(qty * (cessBalance_ / balance_));
  if (heMark_ != 0 && balance_ != 0) boxes_.heCess = FormatFixed(Val(boxes_.cess) / 2, 3);
}

bool StackChoice::selectLine(const StackBalance& kept, int sign, const Taken& line) {
  for (size_t i = 0; i < offers_.size(); ++i) {
    StackOffer& o = offers_[i];
    // The key must be set beforehand with setKey; otherwise no offer matches and the call returns
    // false.
    if (o.key != key_) continue;
    ticked_[i] = true;
    selected_ = static_cast<int>(i);
    // The line may take its own earlier draw again on top of what the entry holds now.
    o.qty = AsShown(o.qty + sign * kept.qty);
    o.dutyBal = AsShown(o.dutyBal + sign * kept.duty);
    o.cessVal = AsShown(o.cessVal + sign * kept.cess);
    // The kept figures are taken after the adjustment, so finish checks the quantity against the
    // balance with the earlier draw counted.
    keepFrom(o);
    // The boxes show the line's stored figures as they are, not figures worked again from the
    // quantity.
    boxes_.qty = NumberText(line.qty);
    boxes_.excise = NumberText(line.duty);
    boxes_.cess = NumberText(line.cess);
    if (style_.heCess) boxes_.heCess = NumberText(line.heCess);
    boxes_.arate = Fmt2(o.arate);
    marks_.rg23pgno = o.rg23pgno.trimmed();
    marks_.rg23entry = o.rg23entry.trimmed();
    marks_.supplierPage = o.srg23pgno;
    marks_.supplierEntry = o.srg23entry;
    marks_.cvd = NumberText(o.cvd);
    return true;
  }
  return false;
}

StackChoice::Finish StackChoice::finish() const {
  const double qty = Val(boxes_.qty);
  // A quantity below nothing would give the entry back more than it ever held.
  if (!(qty > 0)) return Finish::Nothing;
  // The 6-decimal rounding lets a residue pass. For example, 10.0000001 against a balance of 10
  // leaves 1e-7, which rounds to 0 and gives Done.
  if (Round(qty - balance_, 6) > 0) return Finish::OverBalance;
  return Finish::Done;
}

StackChoice::Taken StackChoice::taken() const {
  // Reads the boxes' text, so any figure the user typed over with setBoxes is what the line gets.
  return {Val(boxes_.qty), Val(boxes_.excise), Val(boxes_.cess), style_.heCess ? Val(boxes_.heCess) : 0};
}

void StackChoice::clear() {
  // The marks, key and kept figures survive clear; only reset empties them as well.
  offers_.clear();
  ticked_.clear();
  selected_ = -1;
  boxes_.qty.clear();
  boxes_.excise.clear();
  boxes_.arate.clear();
  boxes_.cess.clear();
  boxes_.heCess.clear();
}

void StackChoice::reset() {
  clear();
  marks_ = {};
  key_ = {};
  dutyUnit_ = balance_ = cessBalance_ = heMark_ = 0;
}

}  // namespace excise
