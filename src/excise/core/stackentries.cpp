// Duty-paid stack entries: creation, balances, RG-23D numbering and issue links.
#include "excise/core/stackentries.h"

#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace excise {

namespace {

// The order must match kDetailColumns and the column list in UpdateOpeningStackEntry, since both
// bind these values by position.
SqlParams DetailParams(const StackDetails& d) {
  return {d.arate, d.eduty,  d.dutyunit, d.idmark, d.sRg23pgno, d.srg23entry, d.cessper,  d.manfid,
          d.mtpt,  d.mperdt, d.mrmldt,   d.mbill,  d.mqty,      d.mrate,      d.suppManu, d.prepdt,
          d.remdt, d.cvd};
}

// Supp_Manu takes StackDetails::suppManu.
const QString kDetailColumns = QStringLiteral(
    "arate, eduty, dutyunit, idmark, sRg23pgno, srg23entry, cessper, manfid, mtpt, mperdt, mrmldt, "
    "mbill, mqty, mrate, Supp_Manu, prepdt, remdt, Cvd");

// A relative change, so concurrent draws on one entry add up. For example, qty 10 with an issue of
// 4 at sign -1 leaves 6.
void MoveStack(long long vno, int srno, const StackBalance& by, double sign) {
  gDb->exsql(QStringLiteral("update stacked set qty = qty + ?, tduty = tduty + ?, cessval = cessval + ? "
                            "where vno = ? and srno = ?"),
             {sign * by.qty, sign * by.duty, sign * by.cess, vno, srno});
}

}  // namespace

void CreateOpeningStackEntry(long long vno, const StackBalance& balance, const StackDetails& d) {
  SqlParams params{vno, 1, balance.qty, balance.duty, balance.cess};
  params.append(DetailParams(d));
  gDb->exsql(QStringLiteral("insert into stacked (vno, srno, qty, tduty, cessval, %1) "
                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 .arg(kDetailColumns),
             params);
}

void UpdateOpeningStackEntry(long long vno, const StackBalance& balance, const StackDetails& d) {
  SqlParams params{balance.qty, balance.duty, balance.cess};
  params.append(DetailParams(d));
  // vno binds last, to the where clause. The filter is on the voucher alone, so every line of that
  // voucher gets these values.
  params.append(vno);
  gDb->exsql(QStringLiteral("update stacked set qty = ?, tduty = ?, cessval = ?, arate = ?, eduty = ?, "
                            "dutyunit = ?, idmark = ?, sRg23pgno = ?, srg23entry = ?, cessper = ?, manfid = ?, "
                            "mtpt = ?, mperdt = ?, mrmldt = ?, mbill = ?, mqty = ?, mrate = ?, Supp_Manu = ?, "
                            "prepdt = ?, remdt = ?, Cvd = ? where vno = ?"),
             params);
}

void CreatePurchaseStackEntries(long long trnno, const QString& machine, long long vno,
                                const QDateTime& prepdt, const QDateTime& remdt) {
  // The garnox edition keeps no stack entries, so a purchase there writes nothing.
  if (Traits().garnox) return;
  // Each line's balance is its quantity, duty and cess less what its previous entry had already
  // issued (sqty, sduty, scessval). The RG-23D page and entry come from the scratch line as
  // NumberPurchaseLines set them, and both date-times come from the parameters.
  gDb->exsql(QStringLiteral("insert into stacked (vno, srno, qty, tduty, cessval, arate, eduty, dutyunit, "
                            "idmark, sRg23pgno, srg23entry, cessper, manfid, mtpt, mperdt, mrmldt, mbill, "
                            "mqty, mrate, rg23pgno, rg23entry, Supp_Manu, prepdt, remdt, Cvd) "
                            "select ?, srno, qty - sqty, tduty - sduty, cessval - scessval, arate, eduty, "
                            "dutyunit, idmark, sRg23pgno, srg23entry, cessper, manfid, mtpt, mperdt, mrmldt, "
                            "mbill, mqt, mrate, rg23pgno, rg23entry, Supp_Manu, ?, ?, Cvd "
                            "from tempprod where trnno = ? and partname = ? order by srno"),
             {vno, prepdt, remdt, trnno, machine});
}

void DrawDownStack(long long vno, int srno, const StackBalance& issued) { MoveStack(vno, srno, issued, -1); }

void AddBackStack(long long vno, int srno, const StackBalance& returned) { MoveStack(vno, srno, returned, 1); }

void MoveStackByLines(long long vno, int sign, StackKeys* moved) {
  // ifnull makes a null vnoex count as 0, so lines that draw on no entry are skipped.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select vnoex, srnoex, qty, tduty, cessval from invstk where vno = ? and ifnull(vnoex, 0) <> 0 "
                     "order by srno"),
      {vno});
  // The loop stops once gErrFlag is set, so later entries are neither moved nor added to `moved`.
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    const long long stackVno = rs.at(r, "vnoex").toLongLong();
    const int stackSrno = rs.at(r, "srnoex").toInt();
    MoveStack(stackVno, stackSrno, {Val(rs.at(r, "qty")), Val(rs.at(r, "tduty")), Val(rs.at(r, "cessval"))}, sign);
    if (moved) moved->insert({stackVno, stackSrno});
  }
}

std::optional<OverdrawnEntry> FirstOverdrawn(const StackKeys& moved) {
  // The set orders keys by voucher then line, and that order decides which overdrawn entry is
  // reported first.
  for (const auto& [vno, srno] : moved) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select stacked.qty, masvoucher.BillNo, Products.ProdName from (stacked left join invstk on "
                       "stacked.vno = invstk.vno and stacked.srno = invstk.srno) left join masvoucher on "
                       "stacked.vno = masvoucher.vno left join Products on invstk.prodid = Products.prodid "
                       "where stacked.vno = ? and stacked.srno = ?"),
        {vno, srno});
    // Rounding to 6 decimals makes a tiny negative residue count as zero. An entry whose row is
    // gone is skipped.
    if (rs.empty() || Round(rs.number("qty"), 6) >= 0) continue;
    return OverdrawnEntry{rs.text("BillNo"), rs.text("ProdName"), rs.number("qty") + 0.0};
  }
  return std::nullopt;
}

Rg23Number NextRg23Number() {
  // The inner join leaves out stack entries whose voucher no longer exists.
  const Recordset rs = gDb->openrset(QStringLiteral(
      "select stacked.rg23pgno, stacked.rg23entry from stacked inner join masvoucher on stacked.vno = masvoucher.vno"));
  double page = 0, entry = 0;
  for (int row = 0; row < rs.recordCount(); ++row) {
    // Page and entry take their maxima separately. For example, a largest page of 12 and a largest
    // entry of 40 give 13 and 41.
    page = std::max(page, Val(rs.at(row, "rg23pgno")));
    entry = std::max(entry, Val(rs.at(row, "rg23entry")));
  }
  return {static_cast<long long>(page) + 1, static_cast<long long>(entry) + 1};
}

void NumberPurchaseLines(long long trnno, const QString& machine) {
  Rg23Number next = NextRg23Number();
  const Recordset lines = gDb->openrset(
      QStringLiteral("select srno from tempprod where trnno = ? and partname = ? order by srno"), {trnno, machine});
  // Page and entry advance together. From 13 / 41, three lines get 13/41, 14/42 and 15/43, stored
  // as text.
  for (int row = 0; row < lines.recordCount(); ++row, ++next.page, ++next.entry)
    gDb->exsql(QStringLiteral("update tempprod set rg23pgno = ?, rg23entry = ? "
                              "where trnno = ? and partname = ? and srno = ?"),
               {QString::number(next.page), QString::number(next.entry), trnno, machine, lines.at(row, "srno")});
}

void RenumberStackEntries() {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select stacked.vno, stacked.srno from stacked inner join masvoucher "
                     "on stacked.vno = masvoucher.vno order by masvoucher.trndate, stacked.vno, stacked.srno"));
  for (int row = 0; row < rs.recordCount(); ++row) {
    // The first entry by date gets page 1 and entry 1, the second 2 and 2, and so on.
    const QString n = QString::number(row + 1);
    gDb->exsql(QStringLiteral("update stacked set rg23entry = ?, rg23pgno = ? where vno = ? and srno = ?"),
               {n, n, rs.at(row, "vno"), rs.at(row, "srno")});
  }
}

void RelinkIssues(long long oldVno, int oldSrno, long long newVno, int newSrno) {
  // Every issue line on the old key moves, whatever its voucher type.
  gDb->exsql(QStringLiteral("update invstk set vnoex = ?, srnoex = ? where vnoex = ? and srnoex = ?"),
             {newVno, newSrno, oldVno, oldSrno});
}

bool StackIssued(long long vno) {
  // Matches on the voucher alone, so an issue against any of its lines counts.
  return !gDb->openrset(QStringLiteral("select vno from invstk where vnoex = ?"), {vno}).empty();
}

StackBalance StackBalanceOf(long long vno, int srno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select qty, tduty, cessval from stacked where vno = ? and srno = ?"), {vno, srno});
  // An unknown key gives a zero balance.
  if (rs.empty()) return {};
  return {rs.number("qty"), rs.number("tduty"), rs.number("cessval")};
}

}  // namespace excise
