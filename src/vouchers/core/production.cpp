// The production entry without its screen; see production.h.
#include "vouchers/core/production.h"

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"

namespace {

// Every production is stored under this voucher type, and LoadProduction filters masvoucher by it,
// so the number of a voucher of another kind loads as nothing.
const QString kProd = QStringLiteral("PROD");

// A product key and name list read from a query.
std::vector<ProductChoice> Choices(const Recordset& rs) {
  // An empty recordset gives an empty list; otherwise there is one choice per row, in the query's
  // order.
  std::vector<ProductChoice> list;
  for (int r = 0; r < rs.recordCount(); ++r)
    list.push_back({rs.at(r, "prodid").toString(), rs.at(r, "prodname").toString()});
  return list;
}

// The bill of materials of a finished product, in the order it was kept.
Recordset BillOfMaterials(const QString& finished) {
  // Ordering by proddets.rowid returns the components in the order their bill lines were stored;
  // List reads the aliases pid, Pname and qty.
  return gDb->openrset(
      QStringLiteral("select products.prodid as pid, products.prodname as Pname, proddets.ppcsqty as qty "
                     "from products inner join proddets on products.prodid = proddets.prodid2 "
                     "where proddets.prodid = ? order by proddets.rowid"),
      {finished});
}

// The count runs over every masvoucher row whatever its Vtype, so a number used by a voucher of
// any kind counts as taken.
bool NumberTaken(const QString& docNo) {
  return gDb->scalar(QStringLiteral("select count(*) from masvoucher where BillNo = ?"), {docNo}).toLongLong() > 0;
}

// The branch a production is stored under is decided for its save alone: the program's own
// branch comes back afterwards.
class BranchScope {
 public:
  // The current gBrid is kept and the given branch set; the destructor puts the kept one back.
  // Copying is deleted so that the restore happens exactly once.
  explicit BranchScope(const QString& branch) : was_(gBrid) { gBrid = branch; }
  ~BranchScope() { gBrid = was_; }
  BranchScope(const BranchScope&) = delete;
  BranchScope& operator=(const BranchScope&) = delete;

 private:
  QString was_;
};

}  // namespace

// --- The component list --------------------------------------------------------------------

void ProductionComponents::List(const QString& finished) {
  // The list is cleared before the product test, so an empty product leaves an empty list.
  items_.clear();
  if (finished.isEmpty()) return;
  const Recordset rs = BillOfMaterials(finished);
  for (int r = 0; r < rs.recordCount(); ++r) {
    ProductionComponent c;
    c.name = rs.at(r, "Pname").toString();
    // Only "Qty" is filled here; "Act Qty" and "Req Qty" stay empty until Scale or Load fills
    // them.
    c.qty = NumberText(Val(rs.at(r, "qty")));
    c.pid = rs.at(r, "pid").toString();
    items_.push_back(c);
  }
}

void ProductionComponents::Scale(const QString& quantity) {
  // Example: a component Qty of 0.5 with 10 made gives "5.000" in both "Act Qty" and "Req Qty". A
  // row whose Qty is at or below 0, such as a hand-added row with empty Qty, keeps its columns.
  const double made = Val(quantity);
  for (ProductionComponent& c : items_) {
    if (Val(c.qty) <= 0) continue;
    c.actQty = c.reqQty = FormatFixed(Val(c.qty) * made, 3);
  }
}

void ProductionComponents::Tick(int row, bool ticked, const QString& actualQty) {
  // A row outside the list is ignored. Ticked with an actual quantity at or below 0, "Req Qty"
  // keeps its earlier text.
  if (row < 0 || row >= count()) return;
  ProductionComponent& c = items_[static_cast<size_t>(row)];
  c.ticked = ticked;
  if (!ticked) c.reqQty.clear();
  else if (Val(actualQty) > 0) c.reqQty = actualQty;
}

bool ProductionComponents::Add(const QString& pid, const QString& name, const QString& typedQty,
                               const QString& quantity) {
  // ChkRange returns true when the figure is refused. Because of short-circuiting it only runs
  // once a product and a non-blank quantity are present.
  if (pid.isEmpty() || typedQty.trimmed().isEmpty() || ChkRange(QStringLiteral("Qty"), Val(typedQty))) return false;
  ProductionComponent c;
  c.name = name;
  const double made = Val(quantity);
  // Example: 12 typed with 4 made gives Qty "3.000". With nothing made, Qty stays empty rather
  // than dividing by zero.
  if (made > 0) c.qty = FormatFixed(Val(typedQty) / made, 3);
  c.actQty = c.reqQty = typedQty;
  c.pid = pid;
  items_.push_back(c);
  return true;
}

QStringList ProductionComponents::Pids() const {
  QStringList pids;
  for (const ProductionComponent& c : items_) pids << c.pid;
  return pids;
}

void ProductionComponents::Load(const QString& finished, double quantity,
                                const std::vector<std::pair<QString, double>>& issued) {
  List(finished);
  // Bill quantities are reformatted to two decimals, unlike the three that Scale and Add use.
  for (ProductionComponent& c : items_) c.qty = Fmt2(Val(c.qty));
  for (const auto& [pid, qty] : issued) {
    bool listed = false;
    for (ProductionComponent& c : items_) {
      // The key match ignores case, and every bill row with that key takes the issued figures.
      // Bill rows with no issue line keep empty "Act Qty" and "Req Qty".
      if (c.pid.compare(pid, Qt::CaseInsensitive) != 0) continue;
      listed = true;
      // "Act Qty" is recomputed from the bill; "Req Qty" is the quantity actually stored.
      c.actQty = Fmt2(Val(c.qty) * quantity);
      c.reqQty = Fmt2(qty);
    }
    if (listed) continue;
    // A component added by hand. With nothing made there is no quantity per unit: "Qty"
    // stays empty and the actual quantity is what was issued.
    ProductionComponent c;
    c.name = gDb->scalar(QStringLiteral("select ProdName from Products where prodid = ?"), {pid}).toString();
    // A key missing from Products is shown under its own key.
    if (c.name.isEmpty()) c.name = pid;
    if (quantity != 0) {
      // Example: 6 issued with 3 made gives Qty "2.00" and Act Qty "6.00".
      const double perUnit = qty / quantity;
      c.qty = Fmt2(perUnit);
      c.actQty = Fmt2(perUnit * quantity);
    } else {
      c.actQty = Fmt2(qty);
    }
    c.reqQty = Fmt2(qty);
    c.pid = pid;
    items_.push_back(c);
  }
}

// --- The store -----------------------------------------------------------------------------

std::vector<ProductChoice> ProductionEntry::FinishedProducts() {
  // The join yields one row per bill line, so distinct lists a product with several components
  // only once.
  return Choices(gDb->openrset(
      QStringLiteral("select distinct products.prodid as prodid, prodname from Products "
                     "inner join proddets on proddets.prodid = products.prodid order by prodname, products.prodid")));
}

std::vector<ProductChoice> ProductionEntry::AddableProducts(const QStringList& listed, const QString& finished) {
  // The finished key is always appended, so the generated "not in" list always has at least one
  // placeholder.
  QStringList excluded = listed;
  excluded << finished;
  QString marks;
  SqlParams params;
  for (const QString& key : excluded) {
    marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    params << key;
  }
  return Choices(gDb->openrset(
      QStringLiteral("select distinct prodid, prodname from Products where prodid not in (%1) order by prodname, prodid")
          .arg(marks),
      params));
}

std::optional<ProductionRefusal> ProductionEntry::DataValid(const ProductionHeader& h,
                                                            const ProductionComponents& list) const {
  const QString docNo = h.docNo.trimmed();
  if (docNo.isEmpty()) return ProductionRefusal{prodmsg::kDocNo, ProductionField::DocNo};
  // In modify mode the number is only tested when it differs, ignoring case, from the one loaded,
  // so a production never clashes with itself.
  const bool renumbered = mode == QLatin1String("M") && docNo.compare(openDocNo, Qt::CaseInsensitive) != 0;
  if ((mode == QLatin1String("I") || renumbered) && NumberTaken(docNo))
    return ProductionRefusal{prodmsg::kDuplicate, ProductionField::DocNo};
  // A width of 0 or less skips the length test.
  const int width = ColumnWidth(QStringLiteral("masvoucher"), QStringLiteral("BillNo"));
  if (width > 0 && docNo.size() > width)
    return ProductionRefusal{QStringLiteral("The document number may have at most %1 characters.").arg(width),
                             ProductionField::DocNo};
  if (h.product.isEmpty() || h.productName.trimmed().isEmpty())
    return ProductionRefusal{prodmsg::kProduct, ProductionField::Product};
  if (h.quantity.trimmed().isEmpty()) return ProductionRefusal{prodmsg::kQuantity, ProductionField::Quantity};
  // The empty message is deliberate: ChkRange has already told the user.
  if (ChkRange(QStringLiteral("Quantity"), Val(h.quantity))) return ProductionRefusal{{}, ProductionField::Quantity};
  // Every row is tested, including unticked ones whose empty "Req Qty" is not stored.
  for (const ProductionComponent& c : list.items())
    if (ChkRange(QStringLiteral("Req Qty of ") + c.name.trimmed(), Val(c.reqQty)))
      return ProductionRefusal{{}, ProductionField::Components};
  return std::nullopt;
}

long long ProductionEntry::SaveProduction(const ProductionHeader& h, const ProductionComponents& list) {
  const QString docNo = h.docNo.trimmed();
  SaveTransaction save(*gDb);
  // Modifying requires an opened voucher; without one the save behaves as a fresh insert, apart
  // from the number test.
  const bool modifying = mode == QLatin1String("M") && openVno != 0;
  // Another workstation may have deleted or modified it since it was opened.
  if (modifying && !RefuseChangedVoucher(openVno)) gDb->Exdel(openVno);
  // The number is tested again under the save's lock: another workstation may have stored a
  // document under it since the check before the save.
  const bool retest = mode == QLatin1String("I") || (modifying && docNo.compare(openDocNo, Qt::CaseInsensitive) != 0);
  // Each step from here runs only while gErrFlag is clear, so a failure anywhere leaves the rest
  // undone and the commit decides the outcome.
  if (!gErrFlag && retest && NumberTaken(docNo)) {
    gDb->RefuseSave(prodmsg::kDuplicate, MsgIcon::Information);
  }
  long long vno = 0;
  if (!gErrFlag) {
    // When branches are off, the voucher is stored under a single-space branch. The scope ends
    // with this block, restoring gBrid right after AddVoucher.
    const BranchScope branch(gBranchOn ? h.branch : QStringLiteral(" "));
    vno = AddVoucher(kProd, docNo, h.date, QString(), trnno);
  }
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into invstk (vno, srno, qty, prodid, packid, trndate, IssRec, Rate, ProdDesc, "
                              "Qty_2) values (?, 1, ?, ?, '', ?, 'R', 0, '', 0)"),
               {vno, Val(h.quantity), h.product, h.date});
  // The loop stops as soon as an error is flagged or no voucher exists.
  for (int i = 0; i < list.count() && !gErrFlag && vno != 0; ++i) {
    const ProductionComponent& c = list.at(i);
    // Rows with "Req Qty" at or below 0 are skipped, but srno still follows the row's place.
    // Example: if row 1 is skipped, row 2 is stored with srno 4 and srno 3 is absent.
    if (Val(c.reqQty) <= 0) continue;
    gDb->exsql(QStringLiteral("insert into invstk (vno, srno, qty, prodid, trndate, packid, IssRec, Rate, ProdDesc, "
                              "Qty_2) values (?, ?, ?, ?, ?, '', 'I', 0, '', 0)"),
               {vno, i + 2, Val(c.reqQty), c.pid, h.date});
  }
  // A failed commit or a missing voucher returns 0 and leaves savedVno as it was.
  if (!save.commit() || vno == 0) return 0;
  savedVno = vno;
  return vno;
}

std::optional<ProductionHeader> ProductionEntry::LoadProduction(long long vno, ProductionComponents& list) {
  const Recordset head =
      gDb->openrset(QStringLiteral("select BillNo, Brid from masvoucher where vno = ? and Vtype = ?"), {vno, kProd});
  // A missing voucher, or one of another type, leaves openVno and openDocNo unchanged.
  if (head.empty()) return std::nullopt;
  ProductionHeader h;
  h.docNo = head.text(QStringLiteral("BillNo"));
  h.branch = head.text(QStringLiteral("Brid")).trimmed();
  const Recordset made = gDb->openrset(
      QStringLiteral("select i.qty, i.prodid, i.trndate, p.ProdName from invstk i left join Products p "
                     "on p.prodid = i.prodid where i.IssRec = 'R' and i.vno = ? order by i.srno"),
      {vno});
  double quantity = 0;
  // Without a receipt line the quantity is 0 and the product empty, so Load lists no bill of
  // materials and each issue line becomes a row of its own.
  if (!made.empty()) {
    quantity = Val(made.value(QStringLiteral("qty")));
    h.quantity = NumberText(quantity);
    h.product = made.text(QStringLiteral("prodid"));
    h.productName = made.text(QStringLiteral("ProdName"));
    h.date = DateFromSql(made.value(QStringLiteral("trndate")));
  }
  const Recordset lines = gDb->openrset(
      QStringLiteral("select prodid, qty from invstk where IssRec = 'I' and vno = ? order by srno"), {vno});
  std::vector<std::pair<QString, double>> issued;
  for (int r = 0; r < lines.recordCount(); ++r)
    issued.emplace_back(lines.at(r, "prodid").toString(), Val(lines.at(r, "qty")));
  list.Load(h.product, quantity, issued);
  // The open state is set only after a successful load; DataValid and SaveProduction compare
  // against it later.
  openVno = vno;
  openDocNo = h.docNo;
  return h;
}

bool ProductionEntry::DeleteProduction() {
  SaveTransaction del(*gDb);
  // A changed or vanished voucher returns false with the transaction left uncommitted.
  if (RefuseChangedVoucher(openVno, VoucherChange::Delete)) return false;
  gDb->Exdel(openVno);
  return del.commit();
}

// --- The print -----------------------------------------------------------------------------

void FillProductionRows(long long vno) {
  // Only this workstation's earlier rows are removed; other machines' rows in temprc stay.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  // The inner join on products leaves out issue lines whose product no longer exists. day1 carries
  // the quantity issued.
  gDb->exsql(QStringLiteral("insert into temprc (billno, billdate, acname, day1, partname) "
                            "select m.billno, m.trndate, p.prodname, i.qty, ? from invstk i "
                            "inner join masvoucher m on i.vno = m.vno inner join products p on i.prodid = p.prodid "
                            "where i.IssRec = 'I' and i.vno = ? order by i.srno"),
             {gMachine, vno});
}

QString ProductionCaption(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select products.prodname, products.um, invstk.qty from invstk inner join products "
                     "on invstk.prodid = products.prodid where invstk.IssRec = 'R' and invstk.vno = ?"),
      {vno});
  // Without a receipt line the caption keeps its fixed words with the blanks left empty.
  if (rs.empty()) return QStringLiteral("Production Report Of  For  ");
  return QStringLiteral("Production Report Of %1 For %2 %3")
      .arg(rs.text(QStringLiteral("prodname")), NumberText(Val(rs.value(QStringLiteral("qty")))),
           rs.text(QStringLiteral("um")));
}
