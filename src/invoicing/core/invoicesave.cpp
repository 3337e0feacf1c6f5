// Validation and the save transaction of invoices; see invoicesave.h.
#include "invoicing/core/invoicesave.h"

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/rates.h"
#include "data/settlements.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/core/challanimport.h"
#include "invoicing/core/invoiceposting.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/messages.h"
#include "voucherkit/core/opticalrows.h"
#include "voucherkit/core/scratchlines.h"

namespace {
const QString kCmdCust = QStringLiteral("CmdCust");
const QString kBillBox = QStringLiteral("txtSale(0)");


void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// The bills a bill's number may not repeat: those of its kind, or of its party's bills of
// its kind (a supplier's own numbers).
NumberRule BillNumberRule(const InvoiceDocument& doc) {
  return {doc.kind.vtype, doc.kind.duplicateOfParty ? doc.party : QString()};
}

bool DuplicateBill(const InvoiceDocument& doc) {
  if (doc.mode == QLatin1String("M") &&
      doc.billNo.compare(doc.openBillNo, Qt::CaseInsensitive) == 0)
    return false;
  return DocumentNumberTaken(doc.billNo, BillNumberRule(doc));
}

// A bill number longer than its column would be cut or refused by the database mid-save.
bool BillNoFits(const QString& billNo) {
  int width = ColumnWidth(QStringLiteral("salepur"), QStringLiteral("billno"));
  if (width <= 0 || billNo.size() <= width) return true;
  MsgBox(QStringLiteral("The bill number may have at most %1 characters.").arg(width),
         MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}
}  // namespace

double GetPartyBalance(const QString& accid) { return LedgerBalance(accid); }

namespace {
// The party's balance the bill adds to: a bill being modified replaces its own saved lines,
// so they do not count against the limit twice.
double BalanceBeforeBill(const InvoiceDocument& doc) {
  double balance = GetPartyBalance(doc.party);
  if (doc.mode == QLatin1String("M") && doc.openVno != 0)
    balance -= Val(gDb->scalar(QStringLiteral("select ifnull(sum(ifnull(Damount, 0) - ifnull(Camount, 0)), 0) "
                                              "from ldgr where vno = ? and Accid = ?"),
                               {doc.openVno, doc.party}));
  return balance;
}
}  // namespace

std::optional<QString> ValidateInvoice(const InvoiceDocument& doc) {
  if (ChkEmpty(doc.kind.partyCaption, doc.partyName.trimmed())) return kCmdCust;
  if (ChkEmpty(QStringLiteral("Bill No"), doc.billNo)) return QString();
  if (!BillNoFits(doc.billNo)) return kBillBox;
  if (ChkEmpty(doc.kind.accountCaption, doc.salesAccount)) return QStringLiteral("dbcsales(0)");
  if (InvoiceFiguresRefused(doc)) return QStringLiteral("CmdProd");
  if (doc.totals.bill == 0) {
    Info(QStringLiteral("Zero Amount Entered"));
    return QStringLiteral("CmdProd");
  }
  if ((doc.mode == QLatin1String("I") || doc.mode == QLatin1String("M")) && DuplicateBill(doc)) {
    Info(QStringLiteral("Duplicate Billno Entered"));
    return kBillBox;
  }
  if (doc.kind.checkCreditLimit && !gCrInv && Round(BalanceBeforeBill(doc) + doc.totals.bill, 2) > doc.creditLimit) {
    Info(QStringLiteral("Cannot Save Bill, as Party's Balance exceeds Limit:"));
    return QString();
  }
  if (!SeriesNumberFits(doc.billNo, doc.seriesId, doc.kind.series())) return kBillBox;
  return std::nullopt;
}

bool InvoiceFiguresRefused(const InvoiceDocument& doc) {
  for (const LineRow& l : ReadScratchLines(doc.trnno))
    if (ChkRange(QStringLiteral("Discount"), l.disc) || ChkLineFigures(l.qty, l.rate, l.total) ||
        ChkRange(QStringLiteral("Reels"), l.reels))
      return true;
  for (const ScratchCharge& c : ReadScratchCharges(doc.trnno))
    if (ChkRange(QStringLiteral("Amount of ") + c.charge.accname.trimmed(), c.charge.amt) ||
        ChkRange(QStringLiteral("Percent of ") + c.charge.accname.trimmed(), c.charge.percent))
      return true;
  const InvoiceTotals& t = doc.totals;
  return ChkRange(QStringLiteral("Net Sales"), t.netSales) || ChkRange(QStringLiteral("Discount"), t.chargesBefore) ||
         ChkRange(QStringLiteral("Taxable Amount"), t.taxable) || ChkRange(QStringLiteral("Tax"), t.tax) ||
         ChkRange(QStringLiteral("Other Charges"), t.chargesAfter) ||
         ChkRange(QStringLiteral("Bill Amount"), t.partyAmount()) || ChkRange(QStringLiteral("Bill Amount"), t.bill);
}

InvoiceDocument NewDocument(const InvoiceKind& kind, const VoucherState& screen) {
  InvoiceDocument doc;
  doc.kind = kind;
  doc.mode = screen.EntryMode;
  doc.openVno = screen.OpenVno;
  doc.openBillNo = screen.OpenBillNo;
  doc.trnno = screen.ScreenTrnNo;
  doc.seriesId = screen.SeriesId;
  return doc;
}

QString StoredParticulars(const QString& text) {
  QString s = text.trimmed();
  if (s.size() >= 2 && s.at(s.size() - 2) == QLatin1Char('\r')) s.chop(2);
  return s.isEmpty() ? QStringLiteral(" ") : s;
}

namespace {
// What the statutory-form register recorded against a bill: kept when the bill is modified.
struct FormReceipt {
  QVariant recd, formno, issueDate;
};
std::optional<FormReceipt> ReadFormReceipt(long long vno) {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select recd, formno, FormIssueDt from openf where vno = ?"), {vno});
  if (rs.empty()) return std::nullopt;
  return FormReceipt{rs.value(QStringLiteral("recd")), rs.value(QStringLiteral("formno")),
                     rs.value(QStringLiteral("FormIssueDt"))};
}

// A modified bill takes its settlements along (MoveSettlements), and the shared guard judges
// what the save changed of it: given another party, turned to the other side, or cut below
// both what receipts and notes settle and what it was (another workstation's settlement of a
// moment ago included), it is refused in the words of the bill on the screen. A bill an earlier
// build left settled beyond its amount saves while its amount stays or grows.
ReplacedBills ModifiedBill(long long vno) {
  ReplacedBills bill;
  const QString party = gDb->scalar(QStringLiteral("select Accid from masvoucher where vno = ?"), {vno}).toString();
  if (!gErrFlag) bill.add(vno, party, QStringLiteral("this bill"));
  return bill;
}
}  // namespace

long long SaveInvoice(const InvoiceDocument& doc) {
  SaveTransaction save(*gDb);
  // A modified invoice is stored again under a new number: the old one goes in the same
  // transaction, and what pointed at it (settlements, a received form) follows it below. It
  // must still be the invoice the screen opened: another workstation may have deleted or
  // modified it meanwhile.
  const bool modifying = doc.mode == QLatin1String("M") && doc.openVno != 0;
  if (modifying && RefuseChangedVoucher(doc.openVno)) return 0;
  ReplacedBills settled = modifying ? ModifiedBill(doc.openVno) : ReplacedBills{};
  DropChallanStock(doc.trnno);
  const std::optional<FormReceipt> form = modifying ? ReadFormReceipt(doc.openVno) : std::nullopt;
  const std::vector<ClearanceMark> marks = modifying ? ReadClearanceMarks(doc.openVno) : std::vector<ClearanceMark>{};
  if (modifying && doc.beforeReplace) doc.beforeReplace(doc.openVno);
  if (modifying && !gErrFlag) gDb->Exdel(doc.openVno);
  if (modifying) RemoveInvoiceExtras(doc.openVno);
  gBrid = gBranchOn ? doc.branch : QStringLiteral(" ");
  // The number is checked again under the save's lock, after the modified bill's old voucher
  // is gone: another workstation may have saved a bill under it since the screen checked.
  const NumberRule unique = BillNumberRule(doc);
  long long vno = 0;
  if (!gErrFlag)
    vno = AddVoucher(doc.kind.vtype, doc.billNo, doc.trnDate, doc.party, doc.trnno, doc.dueDate, &unique);
  if (!gErrFlag && vno != 0) {
    if (modifying) {
      MoveSettlements(doc.openVno, vno);
      settled.replace(doc.openVno, vno);
    }
    if (doc.afterHeader) doc.afterHeader(vno);
    if (!gErrFlag) SaveInvoiceRows(doc, vno);
    if (!gErrFlag && doc.afterRows) doc.afterRows(vno);
    if (!gErrFlag && form)
      gDb->exsql(QStringLiteral("update openf set recd = ?, formno = ?, FormIssueDt = ? where vno = ?"),
                 {form->recd, form->formno, form->issueDate, vno});
    if (!gErrFlag) RestoreClearanceMarks(marks, vno);
    if (!gErrFlag) settled.refuseUnkept();
  }
  if (!save.commit()) return 0;
  return vno;
}

namespace {
void WriteBillHeader(const InvoiceDocument& doc, long long vno) {
  const InvoiceTotals& t = doc.totals;
  gDb->exsql(QStringLiteral(
                 "insert into salepur (vno, Accid, SalesId, TrnDate, Duedate, grdate, chdate, "
                 "orDdate, ebill, billno, netsale, salesamt, salestax, billamt, empid, grno, chno, "
                 "ordno, transport, banker, particulars, roundoff, commper, recdate, invtype) "
                 "values (?,?,?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
             {vno, doc.party, doc.salesAccount.isEmpty() ? QStringLiteral(" ") : doc.salesAccount,
              doc.trnDate, doc.dueDate, doc.grDate, doc.chDate, doc.ordDate, doc.billNo,
              t.netSales, t.taxable, t.tax, t.partyAmount(),
              doc.salesman.isEmpty() ? QStringLiteral(" ") : doc.salesman, doc.grNo, doc.chNo,
              doc.ordNo, doc.transport, doc.banker, StoredParticulars(doc.particulars),
              t.roundOff ? 1 : 0, doc.commPer, doc.recDate.isValid() ? doc.recDate : doc.trnDate,
              doc.kind.writesInvType ? QVariant(doc.invType) : QVariant()});
}

void WriteEditionHeader(const InvoiceDocument& doc, long long vno) {
  const EditionTraits& t = Traits();
  if (t.brisel)
    gDb->exsql(QStringLiteral("update salepur set Banker2 = ?, Destination = ?, CName = ?, CAddr1 = ?, "
                              "CAddr2 = ?, CAddr3 = ? where vno = ?"),
               {doc.banker2, doc.destination, doc.consigneeName, doc.consigneeAddr1, doc.consigneeAddr2,
                doc.consigneeAddr3, vno});
  else if (t.silvet)
    gDb->exsql(QStringLiteral("update salepur set Banker2 = ?, freight = ?, PMark = ?, Carton = ?, Cases = ? "
                              "where vno = ?"),
               {doc.banker2, doc.freight, doc.pmark, doc.carton, doc.cases, vno});
  else if (t.yq)
    gDb->exsql(QStringLiteral("update salepur set Sfrom = ?, Sto = ?, InvoiceNo = ? where vno = ?"),
               {doc.stationFrom, doc.stationTo, doc.invoiceNo, vno});
}

// The stock lines of a trade or edition that carries more per line: (invstk columns,
// tempprod columns they come from).
std::pair<QString, QString> EditionLineColumns() {
  if (gOptical) return {QStringLiteral(", VnoOpt, Boxno, ExtDesc2"), QStringLiteral(", VnoOpt, Narr2, ExtDesc2")};
  if (Traits().lineModelSerial) return {QStringLiteral(", Model, Serial"), QStringLiteral(", Narr1, Narr3")};
  if (Traits().lineUnits) return {QStringLiteral(", unt, qtysm"), QStringLiteral(", Narr1, Qtypack")};
  return {};
}

// A sale may issue the raw materials of each sold product with it, as stock lines from
// 151 on, valued at the sold product's sale price.
void WriteMaterialIssues(const InvoiceDocument& doc, long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select prodid2, tempprod.qty * ifnull(ppcsqty, 0) as Iqty, Products.Price from "
                     "(tempprod inner join proddets on tempprod.prodid = proddets.prodid) "
                     "inner join Products on tempprod.prodid = Products.prodid "
                     "where trnno = ? and partname = ? order by tempprod.srno"),
      {doc.trnno, gMachine});
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r)
    gDb->exsql(QStringLiteral("insert into invstk (srno, prodid, qty, rate, disc, trndate, vno, IssRec, netrate, "
                              "ProdDesc) values (?, ?, ?, ?, 0, ?, ?, 'I', ?, '')"),
               {151 + r, rs.at(r, "prodid2"), Val(rs.at(r, "Iqty")), Val(rs.at(r, "Price")), doc.trnDate, vno,
                Val(rs.at(r, "Price"))});
}

// The stock lines in one statement from the screen's lines. The net rate spreads the charges
// before tax over the lines (`spread`: the taxable amount, or what the goods cost under the
// purchase tax rule); a bill without net sales has nothing to spread it over.
void WriteStockLines(const InvoiceDocument& doc, long long vno, double spread) {
  const bool lineTaxCodes = Traits().itemWiseTax;
  const QString taxCode = lineTaxCodes ? (doc.itemWiseTax ? QStringLiteral("TaxCode") : QStringLiteral("?"))
                                     : QStringLiteral("null");
  SqlParams p{doc.recDate.isValid() ? doc.recDate : doc.trnDate, vno, doc.kind.issRec,
              doc.totals.netSales, spread, doc.totals.netSales};
  const QString netRate = doc.kind.roundNetRate ? QStringLiteral("fmt(%1, '0.00')") : QStringLiteral("%1");
  if (lineTaxCodes && !doc.itemWiseTax) p << doc.salesAccount;
  p << doc.trnno << gMachine;
  auto [lineColumns, lineSources] = doc.kind.editionExtras ? EditionLineColumns() : std::pair<QString, QString>{};
  lineColumns += doc.kind.lineColumns;
  lineSources += doc.kind.lineSources;
  gDb->exsql(QStringLiteral(
                 "insert into invstk (srno, prodid, qty, rate, disc, trndate, vno, IssRec, "
                 "netrate, packid, ProdDesc, qty_2, rateper, VnoCh, VnoOrd, TaxCode%3) "
                 "select srno, prodid, qty, rate, disc, "
                 "case when ifnull(VnoCh, 0) = 0 then ? else Trndate end, ?, ?, "
                 "case when ? = 0 then 0 else %2 end, packid, ProdDesc, mqty, taxrate, "
                 "ifnull(VnoCh, 0), ifnull(VnoOrd, 0), %1%4 from tempprod where trnno = ? "
                 "and partname = ? order by srno")
                 .arg(taxCode,
                      netRate.arg(QStringLiteral(
                          "((rate * (1 - .01 * disc) / (case ifnull(taxrate, 0) when 1 then 40 "
                          "when 2 then 100 else 1 end)) * ?) / ?")),
                      lineColumns, lineSources),
             p);
}

std::vector<ChargeLine> ReadCharges(long long trnno) {
  std::vector<ChargeLine> charges;
  const Recordset rs = gDb->openrset(
      QStringLiteral("select accid, accname, amt, amttype, atbt, damount from tempochrg "
                     "where trnno = ? and partname = ? order by srno"),
      {trnno, gMachine});
  for (int r = 0; r < rs.recordCount(); ++r)
    charges.push_back({rs.at(r, "accid").toString(), rs.at(r, "accname").toString(),
                       Val(rs.at(r, "amt")), rs.at(r, "amttype").toString(),
                       rs.at(r, "atbt").toString(), Val(rs.at(r, "damount"))});
  return charges;
}

InvoicePostingInput PostingInput(const InvoiceDocument& doc, const QString& taxAccount,
                                 bool taxInCost) {
  InvoicePostingInput in;
  in.sign = doc.kind.sign;
  in.party = doc.party;
  in.salesAccount = doc.salesAccount;
  in.taxAccount = taxAccount;
  in.taxInCost = taxInCost;
  in.firstChargeRow = doc.kind.firstChargeRow;
  in.totals = doc.totals;
  in.charges = ReadCharges(doc.trnno);
  in.itemWise = Traits().itemWiseTax && doc.itemWiseTax;
  if (in.itemWise) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select sum(Total) as TL, TaxCode from tempprod where partname = ? "
                       "and trnno = ? group by TaxCode"),
        {gMachine, doc.trnno});
    for (int r = 0; r < rs.recordCount(); ++r)
      in.codeTotals.push_back({rs.at(r, "TaxCode").toString(), Val(rs.at(r, "TL"))});
  }
  return in;
}
}  // namespace

void SaveInvoiceRows(const InvoiceDocument& doc, long long vno) {
  const Recordset acc = gDb->openrset(
      QStringLiteral("select frm, stcd from accmst where accid = ?"), {doc.salesAccount});
  const QString formType = acc.eof() ? QString() : acc.text("frm").trimmed();
  const QString taxAccount = acc.eof() ? QString() : acc.text("stcd").trimmed();
  const bool localVat = doc.kind.onlyVatIsLocal ? taxAccount.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0
                                                : IsLocalVat(taxAccount);
  const bool taxInCost = doc.kind.taxInCost && !localVat;
  const InvoiceTotals& t = doc.totals;
  WriteBillHeader(doc, vno);
  if (!gErrFlag && t.tax != 0 && !taxInCost)
    gDb->exsql(QStringLiteral("insert into salestax (vno, srno, salesid, amount, salestax) "
                              "values (?, 1, ?, ?, ?)"),
               {vno, doc.salesAccount.isEmpty() ? QStringLiteral(" ") : doc.salesAccount,
                t.taxable, t.tax});
  if (!gErrFlag && !formType.isEmpty())
    gDb->exsql(QStringLiteral("insert into openf (vno, srno, accid, form, billamt, billno, "
                              "trndate, vtype) values (?, 1, ?, ?, ?, ?, ?, ?)"),
               {vno, doc.party, formType, t.taxable, doc.billNo, doc.trnDate, doc.kind.vtype});
  const bool extras = doc.kind.editionExtras;
  const bool stock = doc.kind.stockLines;
  if (!gErrFlag && extras) WriteEditionHeader(doc, vno);
  if (!gErrFlag && stock)
    WriteStockLines(doc, vno, taxInCost ? AsShown(t.taxable + t.tax) : t.taxable);
  if (!gErrFlag && stock && extras && Traits().materialIssues) WriteMaterialIssues(doc, vno);
  if (!gErrFlag && stock && extras && gOptical)
    StoreOpticalRows(vno, doc.trnno);
  if (!gErrFlag && doc.descLines)
    gDb->exsql(QStringLiteral("insert into SalepurDesc (vno, Desc1, Desc2, Desc3, Desc4) "
                              "values (?, ?, ?, ?, ?)"),
               {vno, (*doc.descLines)[0], (*doc.descLines)[1], (*doc.descLines)[2],
                (*doc.descLines)[3]});
  if (!gErrFlag)
    gDb->exsql(QStringLiteral("insert into purotchrg (srno, accid, amt, amttype, atbt, disc, vno) "
                              "select srno, accid, amt, amttype, atbt, damount, ? from tempochrg "
                              "where trnno = ? and partname = ? order by srno"),
               {vno, doc.trnno, gMachine});
  if (!gErrFlag && extras && Traits().lineRemarks)
    gDb->exsql(QStringLiteral("insert into DocRemarks (Vno, Srno, Prodid, Remarks) select ?, Srno, Prodid, Remarks "
                              "from TempDoc where Trnno = ? and Partname = ?"),
               {vno, doc.trnno, gMachine});
  if (gErrFlag) return;
  const QString particulars = extras && Traits().plim ? QStringLiteral("Bill No. ") + doc.billNo
                                                        : StoredParticulars(doc.particulars);
  if (!PostInvoiceLedger(PostingInput(doc, taxAccount, taxInCost), doc.trnDate, vno, particulars,
                         doc.kind.requireTaxAccount))
    return;
  if (!doc.kind.series().isEmpty()) IncSeries(doc.billNo, doc.seriesId, doc.kind.series());
}
