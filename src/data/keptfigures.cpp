// The figures the company file keeps; see keptfigures.h.
#include "data/keptfigures.h"

#include "data/rates.h"

QString LineAmountSql(const QString& row) {
  return QStringLiteral("(coalesce(%1.Damount, 0) - coalesce(%1.Camount, 0))").arg(row);
}

namespace {

// A ledger line's amount in millionths, for a line that is added to a total: a line of a
// lakh crore (10^12) or more (which no save of the program writes) would not stay exact, and is
// refused with the statement that writes it.
QString AddedMillionths(const QString& row) {
  const QString amount = LineAmountSql(row);
  return QStringLiteral("case when abs(%1) < 1000000000000 then cast(round(%1 * 1000000) as integer) "
                        "else raise(abort, 'A ledger line of a lakh crore or more cannot be kept in the account totals') end")
      .arg(amount);
}

// The same for a line that is taken away or counted from the lines already in the file: such
// a line, left by an older version, counts at the largest size a line may have, as it did
// when it was added, so that taking it away never fails and never overflows.
QString CountedMillionths(const QString& row) {
  const QString amount = LineAmountSql(row);
  return QStringLiteral("case when abs(%1) < 1000000000000 then cast(round(%1 * 1000000) as integer) "
                        "when %1 > 0 then 999999999999999999 else -999999999999999999 end")
      .arg(amount);
}

// Adds an amount in millionths that is below 10^18 in size to a total: what goes beyond 10^18
// moves into Carry, so that Amount stays below 10^18 and the sum of two never overflows.
const QString kAddAmount = QStringLiteral(
    "Carry = Carry + (Amount + excluded.Amount) / 1000000000000000000, "
    "Amount = (Amount + excluded.Amount) % 1000000000000000000");

QString Header(const QString& vno) { return QStringLiteral("exists (select 1 from masvoucher where vno = %1)").arg(vno); }

QString Trigger(const QString& name, const QString& event, const QString& body) {
  return QStringLiteral("create trigger %1 %2 begin %3 end").arg(name, event, body);
}

// Adds the ledger lines of the voucher numbered `vno` to the totals (`sign` 1) or takes them
// away (-1), line by line, so that no sum of many lines can overflow on the way.
QString VoucherLines(const QString& vno, int sign) {
  return QStringLiteral(
             "insert into LedgerTotals (Accid, Amount, Lines)"
             " select l.Accid, %3 * %1, %3 from ldgr l where l.vno = %2 and l.Accid is not null"
             " on conflict (Accid) do update set %4, Lines = Lines + excluded.Lines;")
      .arg(sign > 0 ? AddedMillionths(QStringLiteral("l")) : CountedMillionths(QStringLiteral("l")), vno)
      .arg(sign)
      .arg(kAddAmount);
}

KeptFigure LedgerTotals() {
  const QString add = QStringLiteral(
                          "insert into LedgerTotals (Accid, Amount, Lines) select new.Accid, %1, 1"
                          " where new.Accid is not null and %2"
                          " on conflict (Accid) do update set %3, Lines = Lines + 1;")
                          .arg(AddedMillionths(QStringLiteral("new")), Header(QStringLiteral("new.vno")), kAddAmount);
  const QString taken = CountedMillionths(QStringLiteral("old"));
  const QString remove = QStringLiteral("update LedgerTotals set Carry = Carry + (Amount - %1) / 1000000000000000000,"
                                        " Amount = (Amount - %1) % 1000000000000000000, Lines = Lines - 1"
                                        " where Accid = old.Accid and %2;")
                             .arg(taken, Header(QStringLiteral("old.vno")));
  const QString voucherAdded = VoucherLines(QStringLiteral("new.vno"), 1);
  const QString voucherRemoved = VoucherLines(QStringLiteral("old.vno"), -1);
  KeptFigure f;
  f.table = QStringLiteral("LedgerTotals");
  f.schema = {
      QStringLiteral("create table LedgerTotals (\n"
                     "  Accid  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,\n"
                     "  Amount INTEGER NOT NULL DEFAULT 0,  -- debits less credits, in millionths, below 10^18 in size\n"
                     "  Carry  INTEGER NOT NULL DEFAULT 0,  -- and so many times 10^18 millionths (a lakh crore) more\n"
                     "  Lines  INTEGER NOT NULL DEFAULT 0   -- lines of existing vouchers\n"
                     ") without rowid"),
      Trigger(QStringLiteral("ledger_totals_line_added"), QStringLiteral("after insert on ldgr"), add),
      Trigger(QStringLiteral("ledger_totals_line_removed"), QStringLiteral("after delete on ldgr"), remove),
      Trigger(QStringLiteral("ledger_totals_line_changed"),
              QStringLiteral("after update of vno, Accid, Damount, Camount on ldgr"), remove + add),
      Trigger(QStringLiteral("ledger_totals_voucher_added"), QStringLiteral("after insert on masvoucher"), voucherAdded),
      Trigger(QStringLiteral("ledger_totals_voucher_removed"), QStringLiteral("after delete on masvoucher"),
              voucherRemoved),
      Trigger(QStringLiteral("ledger_totals_voucher_renumbered"),
              QStringLiteral("after update of vno on masvoucher when old.vno is not new.vno"),
              voucherRemoved + voucherAdded),
  };
  // Every account's lines summed in two parts (whole 10^9 millionths, and the rest), so that
  // no sum overflows however many lines there are, and put together as Carry and Amount.
  const QString counted = CountedMillionths(QStringLiteral("ldgr"));
  const QString sums = SumsOverExistingVouchersSql(
      QStringLiteral("ldgr"), QStringLiteral("Accid"),
      QStringList{QStringLiteral("sum((%1) / 1000000000)").arg(counted),
                  QStringLiteral("sum((%1) % 1000000000)").arg(counted)});
  f.fill = QStringLiteral(
               "insert into LedgerTotals (Accid, Carry, Amount, Lines)"
               " select Accid, whole / 1000000000, (whole % 1000000000) * 1000000000 + rest, n from"
               " (select Accid, amt + amt2 / 1000000000 as whole, amt2 % 1000000000 as rest, n from (%1)) where true"
               " on conflict (Accid) do update set Carry = Carry + excluded.Carry + (Amount + excluded.Amount) / 1000000000000000000,"
               " Amount = (Amount + excluded.Amount) % 1000000000000000000, Lines = Lines + excluded.Lines")
               .arg(sums);
  return f;
}

KeptFigure StockOrphans() {
  // A number is an orphan while it has stock lines and no header.
  const QString ifOrphan = QStringLiteral("insert or ignore into StockOrphans (vno) select %1"
                                          " where %1 is not null and not %2"
                                          " and exists (select 1 from invstk where vno = %1);");
  const QString unlessOrphan = QStringLiteral("delete from StockOrphans where vno = %1"
                                              " and (%2 or not exists (select 1 from invstk where vno = %1));");
  const auto mark = [&](const QString& vno) { return ifOrphan.arg(vno, Header(vno)); };
  const auto unmark = [&](const QString& vno) { return unlessOrphan.arg(vno, Header(vno)); };
  KeptFigure f;
  f.table = QStringLiteral("StockOrphans");
  f.schema = {
      QStringLiteral("create table StockOrphans (vno INTEGER PRIMARY KEY)"),
      Trigger(QStringLiteral("stock_orphans_line_added"), QStringLiteral("after insert on invstk"),
              mark(QStringLiteral("new.vno"))),
      Trigger(QStringLiteral("stock_orphans_line_removed"), QStringLiteral("after delete on invstk"),
              unmark(QStringLiteral("old.vno"))),
      Trigger(QStringLiteral("stock_orphans_line_moved"), QStringLiteral("after update of vno on invstk"),
              unmark(QStringLiteral("old.vno")) + mark(QStringLiteral("new.vno"))),
      Trigger(QStringLiteral("stock_orphans_voucher_added"), QStringLiteral("after insert on masvoucher"),
              unmark(QStringLiteral("new.vno"))),
      Trigger(QStringLiteral("stock_orphans_voucher_removed"), QStringLiteral("after delete on masvoucher"),
              mark(QStringLiteral("old.vno"))),
      Trigger(QStringLiteral("stock_orphans_voucher_renumbered"),
              QStringLiteral("after update of vno on masvoucher when old.vno is not new.vno"),
              mark(QStringLiteral("old.vno")) + unmark(QStringLiteral("new.vno"))),
  };
  f.fill = QStringLiteral("insert or ignore into StockOrphans (vno)"
                          " select vno from invstk where vno is not null and vno not in (select vno from masvoucher)");
  return f;
}

KeptFigure SalesTaxPending() {
  const auto mark = [](const QString& vno) {
    return QStringLiteral("insert or ignore into SalesTaxPending (vno) select %1 where %1 is not null;").arg(vno);
  };
  const QString both = mark(QStringLiteral("old.vno")) + mark(QStringLiteral("new.vno"));
  KeptFigure f;
  f.table = QStringLiteral("SalesTaxPending");
  f.schema = {
      QStringLiteral("create table SalesTaxPending (vno INTEGER PRIMARY KEY)"),
      Trigger(QStringLiteral("sales_tax_bill_added"), QStringLiteral("after insert on salepur"), mark(QStringLiteral("new.vno"))),
      Trigger(QStringLiteral("sales_tax_bill_removed"), QStringLiteral("after delete on salepur"), mark(QStringLiteral("old.vno"))),
      Trigger(QStringLiteral("sales_tax_bill_changed"),
              QStringLiteral("after update of vno, salesamt, salestax, SalesId on salepur"), both),
      Trigger(QStringLiteral("sales_tax_voucher_added"),
              QStringLiteral("after insert on masvoucher when substr(new.Vtype, 1, 4) = 'SALE'"
                             " or substr(new.Vtype, 1, 6) = 'CREDIT'"),
              mark(QStringLiteral("new.vno"))),
      Trigger(QStringLiteral("sales_tax_voucher_changed"), QStringLiteral("after update of vno, Vtype on masvoucher"), both),
      Trigger(QStringLiteral("sales_tax_row_added"), QStringLiteral("after insert on salestax"), mark(QStringLiteral("new.vno"))),
      Trigger(QStringLiteral("sales_tax_row_removed"), QStringLiteral("after delete on salestax"), mark(QStringLiteral("old.vno"))),
      Trigger(QStringLiteral("sales_tax_row_changed"), QStringLiteral("after update on salestax"), both),
  };
  // A file that had no such table: the sales bills and credit notes whose rows are not already
  // exactly one per bill header with its figures.
  f.fill = QStringLiteral(
      "insert or ignore into SalesTaxPending (vno) select m.vno from masvoucher m"
      " where (substr(m.Vtype, 1, 4) = 'SALE' or substr(m.Vtype, 1, 6) = 'CREDIT')"
      " and ((select count(*) from salestax t where t.vno = m.vno) <> (select count(*) from salepur p where p.vno = m.vno)"
      "  or exists (select 1 from salestax t where t.vno = m.vno and (t.srno is not 1 or not exists ("
      "   select 1 from salepur p where p.vno = t.vno and p.salesamt is t.amount and p.salestax is t.salestax"
      "   and p.SalesId is t.salesid collate binary))))");
  return f;
}

}  // namespace

std::vector<KeptFigure> KeptFigures() { return {LedgerTotals(), StockOrphans(), SalesTaxPending()}; }

QString KeptAmountSql(const QString& table) {
  return QStringLiteral("(%1.Carry * 1000000000000.0 + %1.Amount / 1000000.0)").arg(table);
}
