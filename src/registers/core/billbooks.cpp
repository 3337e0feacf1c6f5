// The sales and purchase books' rules; see billbooks.h.
#include "registers/core/billbooks.h"

BillBook PurchaseScreenBook(const QString& vtype) {
  // The word is trimmed and upper-cased, so " debit" opens the debit book; any other word, an
  // empty one included, opens the purchase book.
  const QString word = vtype.trimmed().toUpper();
  if (word == u"CREDIT") return BillBook::Credit;
  if (word == u"DEBIT") return BillBook::Debit;
  return BillBook::Purchase;
}

QString BillBookHeading(BillBook book) {
  switch (book) {
    case BillBook::Sales: return QStringLiteral("Sales Book ");
    case BillBook::Purchase: return QStringLiteral("Purchase Book ");
    case BillBook::Credit: return QStringLiteral("Credit Book ");
    case BillBook::Debit: return QStringLiteral("Debit Book ");
  }
  // An enum value outside the four cases gives an empty text.
  return {};
}

QString BillBookOpeningTitle(BillBook book) {
  switch (book) {
    case BillBook::Sales: return QStringLiteral(" Total Sales");
    case BillBook::Purchase: return QStringLiteral(" Total Purchase");
    case BillBook::Credit: return QStringLiteral(" Total Credit");
    case BillBook::Debit: return QStringLiteral(" Total Debit");
  }
  return {};
}

bool BillBookHasOptions(BillBook book) { return book == BillBook::Sales || book == BillBook::Purchase; }

// The credit book counts with sales, so it uses the CSALES cash party and the sales titles, while
// the debit book uses the purchase ones.
static bool SalesSide(BillBook book) { return book == BillBook::Sales || book == BillBook::Credit; }

QString CashParty(BillBook book) { return SalesSide(book) ? QStringLiteral("CSALES") : QStringLiteral("CPURC"); }

std::vector<BookFilter> BookFilters(BillBook book) {
  // Credit and debit books have no filters; the sales book has six and the purchase book five,
  // without Salesman.
  if (!BillBookHasOptions(book)) return {};
  std::vector<BookFilter> filters{BookFilter::Total, BookFilter::Cash, BookFilter::Credit, BookFilter::TaxWise,
                                  BookFilter::Party};
  if (book == BillBook::Sales) filters.push_back(BookFilter::Salesman);
  return filters;
}

QString BookFilterKey(BookFilter filter) {
  // The keys skip 4 and 7; they are both the keys of the menu entries and what toolPressed matches
  // those entries with.
  switch (filter) {
    case BookFilter::Total: return QStringLiteral("1");
    case BookFilter::Cash: return QStringLiteral("2");
    case BookFilter::Credit: return QStringLiteral("3");
    case BookFilter::TaxWise: return QStringLiteral("5");
    case BookFilter::Party: return QStringLiteral("6");
    case BookFilter::Salesman: return QStringLiteral("8");
  }
  return {};
}

QString BookFilterTitle(BillBook book, BookFilter filter) {
  const bool sales = SalesSide(book);
  switch (filter) {
    // Some purchase titles end in a space, and the salesman title is the same on both sides.
    case BookFilter::Total: return sales ? QStringLiteral("Total Sales") : QStringLiteral("Total Purchase ");
    case BookFilter::Cash: return sales ? QStringLiteral("Cash Sales") : QStringLiteral("Cash Purchase");
    case BookFilter::Credit: return sales ? QStringLiteral("Credit Sales") : QStringLiteral("Credit Purchase ");
    case BookFilter::TaxWise: return sales ? QStringLiteral("Taxwise Sales") : QStringLiteral("Taxwise Purchase");
    case BookFilter::Party:
      return sales ? QStringLiteral("Selective Party Sales") : QStringLiteral("Selective Party Purchase");
    case BookFilter::Salesman: return QStringLiteral("Selective Salesman");
  }
  return {};
}

bool BookFilterNeedsChoice(BookFilter filter) {
  return filter == BookFilter::TaxWise || filter == BookFilter::Party || filter == BookFilter::Salesman;
}

ChoiceList BookFilterList(BillBook book, BookFilter filter) {
  const bool sales = SalesSide(book);
  // The account list takes its group as a bound parameter: TI01 or TE02 for the sale or purchase
  // types, and BA025 or BL023 for customers or suppliers.
  const QString accounts = QStringLiteral("select accid, acname from accmst where grpid = ? order by acname");
  const QString accid = QStringLiteral("accid"), acname = QStringLiteral("acname");
  switch (filter) {
    case BookFilter::TaxWise:
      return {sales ? QStringLiteral("Sale Type") : QStringLiteral("Purchase Type"),
              {accounts, {sales ? QStringLiteral("TI01") : QStringLiteral("TE02")}}, accid, acname};
    case BookFilter::Party:
      return {sales ? QStringLiteral("Customers") : QStringLiteral("Suppliers"),
              {accounts, {sales ? QStringLiteral("BA025") : QStringLiteral("BL023")}}, accid, acname};
    case BookFilter::Salesman:
      // Salesmen come from their own table, keyed by empid and shown by name.
      return {QStringLiteral("Salesmans"), {QStringLiteral("select empid, name from salesman order by name")},
              QStringLiteral("empid"), QStringLiteral("name")};
    case BookFilter::Total:
    case BookFilter::Cash:
    // These filters list at once and need no choice list.
    case BookFilter::Credit: break;
  }
  return {};
}

BoundSql BookFilterCondition(BillBook book, BookFilter filter, const QString& key) {
  switch (filter) {
    // Cash and credit split on the side's cash party; on the sales side, for example, Cash keeps
    // the bills of CSALES and Credit keeps every other party.
    case BookFilter::Cash: return {QStringLiteral("salepur.accid = ?"), {CashParty(book)}};
    case BookFilter::Credit: return {QStringLiteral("salepur.accid <> ?"), {CashParty(book)}};
    case BookFilter::TaxWise:
      // An empty key falls through to an empty condition.
      if (!key.isEmpty()) return {QStringLiteral("salepur.salesid = ?"), {key}};
      break;
    case BookFilter::Party:
      if (!key.isEmpty()) return {QStringLiteral("salepur.accid = ?"), {key}};
      break;
    case BookFilter::Salesman:
      if (!key.isEmpty()) return {QStringLiteral("salepur.empid = ?"), {key}};
      break;
    case BookFilter::Total: break;
  }
  return {};
}

static QString KindTest(BillBook book) {
  switch (book) {
    // The prefix length matches the word, so any vtype that starts with CREDIT, such as
    // CREDITNOTE, counts.
    case BillBook::Credit: return QStringLiteral("substr(masvoucher.vtype, 1, 6) = 'CREDIT'");
    case BillBook::Debit: return QStringLiteral("substr(masvoucher.vtype, 1, 5) = 'DEBIT'");
    case BillBook::Purchase: return QStringLiteral("substr(masvoucher.vtype, 1, 4) = 'PURC'");
    case BillBook::Sales: break;
  }
  // The sales book, and any other value, test for SALE.
  return QStringLiteral("substr(masvoucher.vtype, 1, 4) = 'SALE'");
}

BoundSql BillBookQuery(BillBook book, const QDate& from, const QDate& to, const BoundSql& branch,
                       const BoundSql& filter, bool brisel) {
  // Others is what the bill holds beyond amount and tax, with nulls taken as 0: a bill of 1180
  // with amount 1000 and tax 150 gives 30.
  const QString others = QStringLiteral("(ifnull(salepur.billamt, 0) - ifnull(salepur.salesamt, 0) - "
                                        "ifnull(salepur.salestax, 0))");
  // The select ends in "as" so that each branch names the amount column: Amount for sales,
  // Purchase for the purchase-side books.
  BoundSql sql{QStringLiteral("select masvoucher.trndate as [Date], salepur.billno as [Bill No], "
                              "accmst.acname as [Party Name], ifnull(salepur.salesamt, 0) as ")};
  if (book == BillBook::Sales && brisel) {
    // The BRISEL layout drops Tax and adds transport, GR number, GR date and bundles, while Others
    // still leaves the tax out.
    sql.append(QStringLiteral("Amount, ") + others +
               QStringLiteral(" as Others, ifnull(salepur.billamt, 0) as [Bill Amount], salepur.transport as Transport, "
                              "salepur.grno as [GR #], salepur.grdate as [GR Date], salepur.chno as [Bndl/Wght]"));
  } else if (book == BillBook::Sales) {
    // vno, Vtype and cancel are selected for the sales grid, which hides them.
    sql.append(QStringLiteral("Amount, ifnull(salepur.salestax, 0) as Tax, ") + others +
               QStringLiteral(" as Others, ifnull(salepur.billamt, 0) as [Bill Amount], salepur.vno as vno, "
                              "masvoucher.vtype as Vtype, salepur.cancel as cancel"));
  } else {
    // Credit and debit books share the purchase columns, with the bill total shown as Amount.
    sql.append(QStringLiteral("Purchase, ifnull(salepur.salestax, 0) as Tax, ") + others +
               QStringLiteral(" as [O charges], ifnull(salepur.billamt, 0) as Amount, salepur.vno as vno"));
  }
  sql.append(QStringLiteral(" from masvoucher inner join salepur on masvoucher.vno = salepur.vno "
                            "inner join accmst on accmst.accid = salepur.accid where "));
  // The kind test opens the where clause, so the period, filter and branch conditions are each
  // added after it with andWhere.
  sql.append(KindTest(book));
  sql.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(filter).andWhere(branch);
  // The sales book sorts by bill number within a date and then by vno; the other books go by date
  // and vno.
  return sql.append(book == BillBook::Sales ? QStringLiteral(" order by masvoucher.trndate, salepur.billno, salepur.vno")
                                            : QStringLiteral(" order by masvoucher.trndate, salepur.vno"));
}

std::vector<std::pair<int, QString>> BillBookPictures(BillBook book, bool brisel) {
  // Every money column is shown with two decimals.
  const QString picture = QStringLiteral("#0.00");
  if (book == BillBook::Sales && brisel)
    return {{kBriselAmount, picture}, {kBriselOthers, picture}, {kBriselBillAmount, picture}};
  return {{kBookAmount, picture}, {kBookTax, picture}, {kBookOthers, picture}, {kBookBillAmount, picture}};
}
