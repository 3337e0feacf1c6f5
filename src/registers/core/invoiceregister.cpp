// The invoice register's rules; see invoiceregister.h.
#include "registers/core/invoiceregister.h"

#include "data/values.h"

// Trims the word and compares it without case, so "sale" or " Sale " also give the sales register;
// every other word, the empty one included, gives purchases.
RegisterMode RegisterModeOf(const QString& gblVType) {
  return gblVType.trimmed().compare(QLatin1String("SALE"), Qt::CaseInsensitive) == 0 ? RegisterMode::Sales
                                                                                     : RegisterMode::Purchase;
}

QString RegisterHeading(RegisterMode mode) {
  return mode == RegisterMode::Sales ? QStringLiteral("Sales Invoice Register ") : QStringLiteral("Purchase Register ");
}

QString RegisterOpeningTitle(RegisterMode mode) {
  return mode == RegisterMode::Sales ? QStringLiteral(" Total Sales") : QStringLiteral("Total Purchase");
}

// The menu order; RegisterFilterKey gives each entry's key and RegisterFilterText its text.
std::vector<RegisterFilter> RegisterFilters() {
  return {RegisterFilter::Total, RegisterFilter::Cash, RegisterFilter::Credit, RegisterFilter::TaxWise,
          RegisterFilter::PartyWise, RegisterFilter::Salesman};
}

QString RegisterFilterKey(RegisterFilter filter) {
  switch (filter) {
    case RegisterFilter::Total: return QStringLiteral("TS");
    case RegisterFilter::Cash: return QStringLiteral("CS");
    case RegisterFilter::Credit: return QStringLiteral("CRS");
    case RegisterFilter::TaxWise: return QStringLiteral("TWS");
    case RegisterFilter::PartyWise: return QStringLiteral("CWS");
    case RegisterFilter::Salesman: return QStringLiteral("SALESMAN");
  }
  // Reached only by a value that is none of the enum's entries, and gives an empty key.
  return {};
}

QString RegisterFilterText(RegisterMode mode, RegisterFilter filter) {
  const bool sales = mode == RegisterMode::Sales;
  switch (filter) {
    case RegisterFilter::Total: return sales ? QStringLiteral("Total Sales") : QStringLiteral("Total Purchase");
    case RegisterFilter::Cash: return sales ? QStringLiteral("Cash Sales") : QStringLiteral("Cash Purchase");
    case RegisterFilter::Credit: return sales ? QStringLiteral("Credit Sales") : QStringLiteral("Credit Purchase");
    case RegisterFilter::TaxWise: return sales ? QStringLiteral("Tax Wise Sales") : QStringLiteral("Tax Wise Purchase");
    case RegisterFilter::PartyWise:
      return sales ? QStringLiteral("Customer Wise Sales") : QStringLiteral("Vendor Wise Purchase");
    case RegisterFilter::Salesman: return sales ? QStringLiteral("Salesman-Wise") : QStringLiteral("Salesman Wise Purchase");
  }
  return {};
}

// The three entries whose condition comes from a chosen key; Cash and Credit build theirs from the
// cash account at once, and Total has none.
bool RegisterFilterNeedsChoice(RegisterFilter filter) {
  return filter == RegisterFilter::TaxWise || filter == RegisterFilter::PartyWise || filter == RegisterFilter::Salesman;
}

// Every list reads an id and a name and is kept by the id; the prompt is left empty. The tax-wise
// list is the accounts of group TI01 (sales) or TE02 (purchase), whose chosen id
// RegisterFilterCondition compares with salepur.salesid.
ChoiceList RegisterChoiceList(RegisterMode mode, RegisterFilter filter) {
  const bool sales = mode == RegisterMode::Sales;
  const QString accid = QStringLiteral("accid"), acname = QStringLiteral("acname");
  switch (filter) {
    case RegisterFilter::TaxWise:
      return {{}, {QStringLiteral("select accid, acname from accmst where grpid = ? order by acname"),
                   {sales ? QStringLiteral("TI01") : QStringLiteral("TE02")}}, accid, acname};
    case RegisterFilter::PartyWise:
      // The sales register offers only the customers that have a ledger line.
      if (sales)
        return {{}, {QStringLiteral("select accid, acname from accmst where grpid = ? and exists "
                                    "(select 1 from ldgr where ldgr.accid = accmst.accid) order by acname"),
                     {QStringLiteral("BA025")}}, accid, acname};
      // The purchase register lists every account of group BL023, with or without ledger lines;
      // BL023 is also the group the supplier master list reads.
      return {{}, {QStringLiteral("select accid, acname from accmst where grpid = ? order by acname"),
                   {QStringLiteral("BL023")}}, accid, acname};
    case RegisterFilter::Salesman:
      return {{}, {QStringLiteral("select empid, name from salesman order by name")}, QStringLiteral("empid"),
              QStringLiteral("name")};
    // Entries that need no choice get an empty ChoiceList, with an empty query and no key or shown
    // column.
    case RegisterFilter::Total:
    case RegisterFilter::Cash:
    case RegisterFilter::Credit: break;
  }
  return {};
}

// While the key is empty the list entries fall through to the empty condition, so the register
// stays unnarrowed until a choice is made. Total always gives the empty condition.
BoundSql RegisterFilterCondition(RegisterFilter filter, const QString& key) {
  switch (filter) {
    // Cash and Credit split the bills on whether the party is RegisterCashAccount(), so every bill
    // falls in exactly one of them.
    case RegisterFilter::Cash: return {QStringLiteral("salepur.accid = ?"), {RegisterCashAccount()}};
    case RegisterFilter::Credit: return {QStringLiteral("salepur.accid <> ?"), {RegisterCashAccount()}};
    case RegisterFilter::TaxWise:
      if (!key.isEmpty()) return {QStringLiteral("salepur.salesid = ?"), {key}};
      break;
    case RegisterFilter::PartyWise:
      if (!key.isEmpty()) return {QStringLiteral("salepur.accid = ?"), {key}};
      break;
    case RegisterFilter::Salesman:
      if (!key.isEmpty()) return {QStringLiteral("salepur.empid = ?"), {key}};
      break;
    case RegisterFilter::Total: break;
  }
  return {};
}

// One row per stock line. The inner joins leave out a bill without stock lines and any line whose
// party, voucher or product row is missing. Net Rate takes off the line's percentage discount:
// rate 100 with disc 10 gives 90, and Amount with qty 3 gives 270. Other Charges of billamt 1180,
// salesamt 1000 and salestax 150 is 30.
BoundSql RegisterQuery(RegisterMode mode, const QDate& from, const QDate& to, const BoundSql& filter,
                       const BoundSql& branch) {
  // The text ends in "where ", so the period condition appended next opens the where clause and
  // the andWhere calls follow it.
  BoundSql sql{QStringLiteral(
      "select masvoucher.trndate as [Date], salepur.billno as [Bill No], ifnull(salepur.billamt, 0) as [Bill Amount], "
      "ifnull(salepur.salestax, 0) as [Sale Tax], accmst.acname as [Party Name], products.prodname as Product, "
      "ifnull(invstk.qty, 0) as Qnty, ifnull(invstk.rate, 0) * (1 - 0.01 * ifnull(invstk.disc, 0)) as [Net Rate], "
      "ifnull(invstk.rate, 0) * (1 - 0.01 * ifnull(invstk.disc, 0)) * ifnull(invstk.qty, 0) as Amount, "
      "ifnull(salepur.billamt, 0) - ifnull(salepur.salesamt, 0) - ifnull(salepur.salestax, 0) as [Other Charges], "
      "salepur.vno as vno "
      "from salepur inner join invstk on salepur.vno = invstk.vno "
      "inner join accmst on accmst.accid = salepur.accid "
      "inner join masvoucher on masvoucher.vno = salepur.vno "
      "inner join products on products.prodid = invstk.prodid where ")};
  sql.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  // Only the exact words "SALE" and "PURC" match, whatever word chose the mode.
  sql.andWhere({QStringLiteral("masvoucher.vtype = ?"),
                {mode == RegisterMode::Sales ? QStringLiteral("SALE") : QStringLiteral("PURC")}});
  sql.andWhere(filter).andWhere(branch);
  // A bill's lines stay together and in their own order: voucher, then line.
  return sql.append(QStringLiteral(" order by masvoucher.trndate, salepur.billno, accmst.acname, salepur.vno, invstk.srno, "
                                   "invstk.rowid"));
}

// Only the figure columns get the picture; date, bill number, party, product and vno keep their
// own form.
std::vector<std::pair<int, QString>> RegisterPictures() {
  const QString picture = QStringLiteral("#0.00");
  return {{kRegBillAmount, picture}, {kRegTax, picture},    {kRegQty, picture},
          {kRegNetRate, picture},    {kRegAmount, picture}, {kRegOtherCharges, picture}};
}

// Adds a bill's amount and tax once per voucher, at the line whose vno differs from the line
// above, so the lines must arrive grouped by voucher, as RegisterQuery orders them. Lines (vno 7,
// 1180, 180, qty 2), (7, 1180, 180, qty 1), (9, 500, 0, qty 4) give 1680, 180 and 7. Rounding to
// two places is done once, on the sums. No lines give zeros.
RegisterTotals BillTotals(const std::vector<RegisterLine>& lines) {
  RegisterTotals totals;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Comparing vno, not the bill number, keeps two bills with the same number apart, so both
    // count.
    if (i == 0 || lines[i].vno != lines[i - 1].vno) {
      totals.billAmount += lines[i].billAmount;
      totals.tax += lines[i].tax;
    }
    totals.qty += lines[i].qty;
  }
  return {Round(totals.billAmount, 2), Round(totals.tax, 2), Round(totals.qty, 2)};
}

// Gives one name per line, in the lines' order. On a voucher's first line the name stays whole. On
// its further lines "FRAME/BLACK" shows "BLACK" and "A/B/C" shows "B/C". A name without "/" stays
// whole.
std::vector<QString> ShownProducts(const std::vector<RegisterLine>& lines) {
  std::vector<QString> shown;
  shown.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const QString& name = lines[i].product;
    const int slash = name.indexOf(QLatin1Char('/'));
    const bool further = i > 0 && lines[i].vno == lines[i - 1].vno;
    shown.push_back(further && slash >= 0 ? name.mid(slash + 1) : name);
  }
  return shown;
}
