// The pharmacy issuing bills; see pharmasale.h.
#include "pharmacy/core/pharmasale.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/core/invoiceposting.h"
#include "pharmacy/core/batchstock.h"
#include "platform/messages.h"

namespace {

// ReadPharmaLine reads each field by one of these names, so a column added or renamed here must
// change there too; rowid is included because LoadPharmaInvoice updates lines by it.
const char* const kLineColumns =
    "rowid, srno, prodid, PRODUCT, qty, rate, disc, Total, packid, catname, mqty, taxrate, ProdDesc, "
    "chno, mtpt, salepr, sqty, free, fsch, vid, eduty, VnoCh";

// The shared goods-line fields come from ReadLine; the rest map the batch data held under the
// scratch table's reused column names (chno, mtpt, sqty, vid and so on).
PharmaLineRow ReadPharmaLine(const Recordset& rs) {
  PharmaLineRow l;
  ReadLine(rs, l);
  l.srno = rs.value(QStringLiteral("srno")).toInt();
  l.batchNo = rs.text(QStringLiteral("chno"));
  l.expiry = rs.text(QStringLiteral("mtpt"));
  l.batchRate = rs.number(QStringLiteral("salepr"));
  l.mrp = rs.number(QStringLiteral("sqty"));
  l.freeQty = rs.number(QStringLiteral("free"));
  l.schemeQty = rs.number(QStringLiteral("fsch"));
  l.discountBase = rs.text(QStringLiteral("vid"));
  l.exciseDuty = rs.number(QStringLiteral("eduty"));
  l.vnoCh = rs.value(QStringLiteral("VnoCh")).toLongLong();
  return l;
}

// The party's own ledger lines on the voucher being modified: they leave the balance when the
// voucher is saved again.
double OwnPartyLines(long long vno, const QString& party) {
  // A voucher number of 0 is a bill not yet saved, which has posted no ledger lines to add back.
  if (vno == 0) return 0;
  // The party's net debit on that voucher, rounded to two places: debits of 1500 and credits of
  // 200 give 1300, which ValidatePharmaInvoice adds to the credit limit in modify mode.
  return Round(gDb->scalar(QStringLiteral("select ifnull(sum(ifnull(damount, 0) - ifnull(camount, 0)), 0) "
                                          "from ldgr where vno = ? and accid = ?"),
                           {vno, party})
                   .toDouble(),
               2);
}

// Called from the save's afterRows hook, once the salepur row of `vno` exists; it copies the VAT
// buckets summed by PharmaLineTotals onto that header row.
void WritePharmaColumns(const PharmaDocument& doc, long long vno) {
  const PharmaTotals& b = doc.buckets;
  gDb->exsql(QStringLiteral("update salepur set Vat4 = ?, VatTax4 = ?, Vat125 = ?, Vattax125 = ?, Vatfree = ? "
                            "where vno = ?"),
             {b.vat4, b.vatTax4, b.vat125, b.vatTax125, b.vatFree, vno});
  // Inclus is written only for kinds whose rates may include VAT, and is skipped once an earlier
  // statement has set gErrFlag.
  if (!gErrFlag && doc.pharma.inclusiveVat)
    gDb->exsql(QStringLiteral("update salepur set Inclus = ? where vno = ?"),
               {doc.inclusive ? QStringLiteral("Y") : QStringLiteral("N"), vno});
}

}  // namespace

// The sale keeps every other PharmaIssueKind default: the Sale line rule, VAT-inclusive rates,
// excise marks and the accit base mark.
PharmaIssueKind PharmaSaleKind() {
  PharmaIssueKind kind;
  kind.invoice.vtype = QStringLiteral("SALE");
  kind.invoice.editionExtras = false;
  return kind;
}

// Only the rows of this screen instance (trnno) on this workstation (gMachine) are read; ordering
// by srno then rowid keeps lines with equal serial numbers in the order they were written.
std::vector<PharmaLineRow> ReadPharmaLines(long long trnno) {
  std::vector<PharmaLineRow> lines;
  Recordset rs = gDb->openrset(QStringLiteral("select %1 from tempprod where trnno = ? and partname = ? "
                                              "order by srno, rowid")
                                   .arg(QLatin1String(kLineColumns)),
                               {trnno, gMachine});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) lines.push_back(ReadPharmaLine(rs));
  return lines;
}

// The order of `values` matches both the update's set list and the insert's first nineteen
// columns; each statement then appends its own key parameters.
bool WritePharmaLine(long long trnno, long long replaceRowid, const PharmaLineRow& l) {
  const SqlParams values{l.prodid, l.product, l.qty, l.rate, l.disc, l.total, l.catname, l.packid, l.reels,
                         l.ratePer, l.desc, l.batchNo, l.expiry, l.batchRate, l.mrp, l.freeQty, l.schemeQty,
                         l.discountBase, l.exciseDuty};
  // Both statements run inside one transaction, and the commit's result is what the caller gets
  // back.
  SaveTransaction save(*gDb);
  // The update also matches trnno and partname, so a rowid that belongs to another instance or
  // workstation is left untouched.
  if (replaceRowid != 0) {
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, qty = ?, rate = ?, disc = ?, Total = ?, "
                              "catname = ?, packid = ?, mqty = ?, taxrate = ?, ProdDesc = ?, chno = ?, mtpt = ?, "
                              "salepr = ?, sqty = ?, free = ?, fsch = ?, vid = ?, eduty = ? "
                              "where rowid = ? and trnno = ? and partname = ?"),
               SqlParams(values) << replaceRowid << trnno << gMachine);
  } else {
    // A new line is numbered after the instance's existing lines and starts with no challan or
    // order (VnoCh and VnoOrd 0).
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, disc, Total, catname, packid, "
                              "mqty, taxrate, ProdDesc, chno, mtpt, salepr, sqty, free, fsch, vid, eduty, "
                              "trnno, partname, srno, VnoCh, VnoOrd) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
               SqlParams(values) << trnno << gMachine << NextTempLine(trnno));
  }
  return save.commit();
}

// The proposal is built in layers: the batch, then the product's MRP and discount, then the
// party's discount on the product, then the party's discount on the product's brand.
BatchProposal ProposeBatch(const PharmaIssueKind& kind, const QString& prodid, const QString& party) {
  BatchProposal p;
  // The balance is qty less qtybal, and the lowest rowid with a positive balance wins: with
  // batches at rowid 1 (10 and 10) and rowid 2 (20 and 5), batch 2 is proposed with qty 15.
  const Recordset batch = gDb->openrset(
      QStringLiteral("select batchno, expdate, ifnull(qty, 0) - ifnull(qtybal, 0) as balance, mrp, rate, exduty "
                     "from stackedPH where prodid = ? and ifnull(qty, 0) - ifnull(qtybal, 0) > 0 order by rowid "
                     "limit 1"),
      {prodid});
  if (!batch.empty()) {
    p.batchFound = true;
    p.batchNo = batch.text(QStringLiteral("batchno"));
    p.expiry = batch.text(QStringLiteral("expdate"));
    p.qty = batch.number(QStringLiteral("balance"));
    p.mrp = batch.number(QStringLiteral("mrp"));
    p.batchRate = p.rate = batch.number(QStringLiteral("rate"));
    p.exciseDuty = batch.number(QStringLiteral("exduty"));
  }
  const Recordset product =
      gDb->openrset(QStringLiteral("select mrp, sdis from Products where prodid = ?"), {prodid});
  if (!product.empty()) {
    // The product's MRP is used only when no batch was found or the batch's MRP is 0.
    if (p.mrp == 0) p.mrp = product.number(QStringLiteral("mrp"));
    p.discount = product.number(QStringLiteral("sdis"));
  }
  const Recordset own =
      gDb->openrset(QStringLiteral("select dis, excise from accit where prodid = ? and accid = ?"), {prodid, party});
  // A party row in accit overrides the product discount even when its dis is 0, which then lets
  // the brand discount below apply.
  if (!own.empty()) {
    p.discount = own.number(QStringLiteral("dis"));
    // Discount base "N" makes saleLine take the discount on the full rate rather than the rate
    // less excise.
    if (kind.accitMarksBase && own.number(QStringLiteral("excise")) == 0) p.discountBase = QStringLiteral("N");
  }
  // The brand discount is looked up only when every earlier source has left the discount at 0; the
  // join reaches the brand through Products.prodbrand.
  if (p.discount == 0) {
    const Recordset company = gDb->openrset(
        QStringLiteral("select dismst.dis, dismst.excise from dismst inner join Products "
                       "on dismst.brandid = Products.prodbrand where Products.prodid = ? and dismst.accid = ?"),
        {prodid, party});
    if (!company.empty()) {
      p.discount = company.number(QStringLiteral("dis"));
      if (kind.accitMarksBase && company.number(QStringLiteral("excise")) == 0) p.discountBase = QStringLiteral("N");
    }
  }
  // Kinds without excise marks drop both the mark and the excise, so their lines carry neither.
  if (!kind.exciseMarks) p.discountBase.clear(), p.exciseDuty = 0;
  return p;
}

// Uses the same balance rule as ProposeBatch but with an exact batch number; the optional rate
// tells apart two batches that share a number. No discount is looked up, so the discount stays 0
// and the base stays "Y".
std::optional<BatchProposal> ChosenBatch(const QString& prodid, const QString& batchNo, std::optional<double> rate) {
  SqlParams params{prodid, batchNo};
  QString sql = QStringLiteral("select batchno, expdate, ifnull(qty, 0) - ifnull(qtybal, 0) as balance, mrp, rate, "
                               "exduty from stackedPH where prodid = ? and batchno = ? "
                               "and ifnull(qty, 0) - ifnull(qtybal, 0) > 0");
  if (rate) sql += QStringLiteral(" and rate = ?"), params << *rate;
  const Recordset rs = gDb->openrset(sql + QStringLiteral(" order by rowid limit 1"), params);
  if (rs.empty()) return std::nullopt;
  BatchProposal p;
  p.batchFound = true;
  p.batchNo = rs.text(QStringLiteral("batchno"));
  p.expiry = rs.text(QStringLiteral("expdate"));
  p.qty = rs.number(QStringLiteral("balance"));
  p.batchRate = p.rate = rs.number(QStringLiteral("rate"));
  p.mrp = rs.number(QStringLiteral("mrp"));
  p.exciseDuty = rs.number(QStringLiteral("exduty"));
  return p;
}

// PharmaBillTotal gets countBeforeTax false, so before-tax charges stay out of the taxable amount;
// `vat` comes from the box, not lines.vat(). For example, taxable 1000, after-tax charges 20 and
// VAT 50 give a bill of 1070.
InvoiceTotals PharmaFigures::invoice(double vat, bool roundOff) const {
  const PharmaBillAmount amount = PharmaBillTotal(lines.taxable(), charges, vat, roundOff, false);
  InvoiceTotals t;
  t.netSales = lines.netSales;
  t.taxable = amount.taxable;
  t.tax = vat;
  t.chargesAfter = AsShown(charges.afterTax, 2);
  t.bill = amount.bill;
  t.roundOff = roundOff;
  t.rounded = amount.rounded;
  return t;
}

PharmaFigures ScratchPharmaFigures(PharmaBill rule, long long trnno, bool inclusive) {
  // The inner join drops any scratch line whose product is missing; the ordering matches
  // ReadPharmaLines.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select t.qty, t.rate, t.disc, t.fsch, t.vid, t.eduty, t.free as freeqty, p.surch, "
                     "p.free, p.freeon, p.stax, p.prodtype from tempprod t inner join Products p "
                     "on t.prodid = p.prodid where t.trnno = ? and t.partname = ? order by t.srno, t.rowid"),
      {trnno, gMachine});
  std::vector<PharmaLine> lines;
  for (int r = 0; r < rs.recordCount(); ++r) {
    auto n = [&](const char* c) { return Val(rs.at(r, QLatin1String(c))); };
    PharmaLine l;
    l.qty = n("qty");
    l.rate = n("rate");
    l.discPercent = n("disc");
    l.schemeQty = n("fsch");
    l.discountBase = rs.at(r, "vid").toString();
    l.exciseDuty = n("eduty");
    l.freeQty = n("freeqty");
    l.surchPercent = n("surch");
    l.free = n("free");
    l.freeOn = n("freeon");
    l.vatPercent = n("stax");
    l.prodType = rs.at(r, "prodtype").toString();
    lines.push_back(l);
  }
  PharmaFigures f;
  f.lines = PharmaLineTotals(rule, lines, inclusive);
  std::vector<PharmaCharge> charges;
  // A charge adds when its amttype, trimmed, equals "Add" in any case; every other type subtracts.
  for (const ScratchCharge& c : ReadScratchCharges(trnno))
    charges.push_back({c.charge.amt, c.charge.amttype.trimmed().compare(QStringLiteral("Add"), Qt::CaseInsensitive) == 0,
                       c.charge.afterTax()});
  f.charges = PharmaChargeTotals(charges);
  return f;
}

PharmaDocument NewPharmaDocument(const PharmaIssueKind& kind, const VoucherState& screen) {
  PharmaDocument doc;
  static_cast<InvoiceDocument&>(doc) = NewDocument(kind.invoice, screen);
  doc.pharma = kind;
  // lineColumns and lineSources pair by position: batchno takes chno, expdate mtpt, freeqty free,
  // mrp sqty. LoadPharmaInvoice maps the same columns back the other way.
  doc.kind.lineColumns = QStringLiteral(", batchno, expdate, freeqty, mrp, fsch, salepr");
  doc.kind.lineSources = QStringLiteral(", chno, mtpt, free, sqty, fsch, salepr");
  if (kind.exciseMarks) {
    // With excise marks, the discount-base mark goes to Dex from vid, and eduty keeps its name.
    doc.kind.lineColumns += QStringLiteral(", eduty, Dex");
    doc.kind.lineSources += QStringLiteral(", eduty, vid");
  }
  return doc;
}

std::optional<QString> ValidatePharmaInvoice(const PharmaDocument& doc) {
  // The copy keeps only the InvoiceDocument part, which is all that ValidateInvoice reads.
  InvoiceDocument checked = doc;
  // The balance still holds what this voucher posted when it was saved; saving it again
  // replaces those lines, so they must not count against the limit.
  if (doc.mode == QLatin1String("M")) checked.creditLimit += OwnPartyLines(doc.openVno, doc.party);
  return ValidateInvoice(checked);
}

long long SavePharmaInvoice(const PharmaDocument& doc) {
  InvoiceDocument save = doc;
  // The hooks run around SaveInvoice's steps. Old batch issues are given back before the old rows
  // go, the tax account is checked after the header, and the pharma columns and batch issues
  // follow the rows.
  save.beforeReplace = [](long long oldVno) { ReverseBatchIssue(oldVno); };
  save.afterHeader = [&doc](long long) {
    if (doc.totals.tax > 0 && TaxAccountOf(doc.salesAccount).isEmpty()) {
      MsgBox(QStringLiteral("Cannot Save, TAX Code not Defined"), MsgButtons::Ok, MsgIcon::Exclamation);
      // The flag set here is what the afterRows hook and WritePharmaColumns test before they
      // write.
      gErrFlag = true;
    }
  };
  save.afterRows = [&doc](long long vno) {
    WritePharmaColumns(doc, vno);
    // Batch issues are posted only when the pharma column writes succeeded.
    if (!gErrFlag) PostBatchIssue(static_cast<int>(doc.trnno), vno);
  };
  return SaveInvoice(save);
}

StoredPharmaHeader LoadPharmaInvoice(long long vno, long long trnno) {
  StoredPharmaHeader h;
  static_cast<StoredInvoiceHeader&>(h) = ReadInvoiceHeader(vno);
  // An unknown voucher returns before anything is copied into the scratch rows.
  if (!h.found) return h;
  // The bill counts as inclusive only when Inclus, trimmed, equals "Y" in any case; any other
  // value or a null reads as exclusive.
  h.inclusive = gDb->scalar(QStringLiteral("select Inclus from salepur where vno = ?"), {vno})
                    .toString()
                    .trimmed()
                    .compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0;
  // Each saved invstk line becomes a scratch row of this instance and workstation, with Total at 0
  // until the loop below sets it. Trndate is kept only for lines from a challan, and the left join
  // keeps lines that have no packing.
  gDb->exsql(QStringLiteral(
                 "insert into tempprod (vno, srno, prodid, PRODUCT, qty, rate, disc, Total, packid, catname, "
                 "ProdDesc, mqty, taxrate, VnoCh, Trndate, chno, mtpt, free, sqty, fsch, salepr, vid, eduty, "
                 "trnno, partname) "
                 "select invstk.vno, invstk.srno, invstk.prodid, Products.ProdName, qty, rate, disc, 0, "
                 "invstk.packid, packing.packname, ProdDesc, qty_2, rateper, ifnull(VnoCh, 0), "
                 "case when ifnull(VnoCh, 0) <> 0 then invstk.trndate end, batchno, expdate, freeqty, "
                 "invstk.mrp, fsch, salepr, Dex, invstk.eduty, ?, ? "
                 "from (invstk inner join Products on invstk.prodid = Products.prodid) "
                 "left join packing on invstk.packid = packing.packid where invstk.vno = ? order by invstk.srno"),
             {trnno, gMachine, vno});
  // The amount as the line entry works it out, so the grid shows what it showed when keyed.
  for (const PharmaLineRow& l : ReadPharmaLines(trnno)) {
    // The loop stops at the first failed update, and the charges below are then not copied.
    if (gErrFlag) break;
    gDb->exsql(QStringLiteral("update tempprod set Total = ? where rowid = ?"),
               {LineAmount(l.qty, l.rate, l.disc, l.ratePer), l.rowid});
  }
  if (!gErrFlag) CopyInvoiceCharges(vno, trnno);
  return h;
}

bool DeletePharmaInvoice(long long vno) {
  // The hook gives back the bill's batch issues inside the delete.
  return DeleteInvoice(vno, [](long long old) { ReverseBatchIssue(old); });
}

PharmaParty ReadPharmaParty(const QString& accid) {
  const Recordset rs = gDb->openrset(QStringLiteral("select cdamt, tinno from accmst where accid = ?"), {accid});
  // An unknown account gives a credit limit of 0 and not registered.
  if (rs.empty()) return {};
  return {rs.number(QStringLiteral("cdamt")), !rs.text(QStringLiteral("tinno")).trimmed().isEmpty()};
}

bool CompanyRoundsOff() {
  // Reads the first company row; a null or 0 roundoff means no rounding.
  return gDb->scalar(QStringLiteral("select ifnull(roundoff, 0) from company limit 1")).toInt() != 0;
}
