// The voucher list's rules; see voucherlistrules.h.
#include "ui/core/voucherlistrules.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/core/reportrules.h"

namespace {

// Compares case-sensitively; callers upper-case the type first.
bool OneOf(const QString& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == QLatin1String(w)) return true;
  return false;
}

bool IsInvoiceKind(const QString& k) {
  return OneOf(k, {"SALE", "PURC", "CREDIT", "DEBIT", "SALEWI", "PURCWI", "CREDITWI", "DEBITWI", "EXPORT"});
}
// CONTRA counts here for its listing, but ListColumnsFor tests it first and gives it its own row.
bool IsLedgerKind(const QString& k) {
  return OneOf(k, {"RECEIPT", "JOUR", "PAYMENTS", "RECEIPTM", "PAYMENTSM", "CONTRA"});
}
bool IsStockKind(const QString& k) {
  return OneOf(k, {"ISSUE", "RECEIVE", "IISSUE", "IRECEIVE", "RISSUE", "RRECEIVE"});
}

// The listed rows of one voucher type: `columns` of the voucher's `lines` (one row per line
// of that table) joined to their voucher header and to the table `names` that gives the shown
// name, `nameJoin` saying how. Table and column names are this file's own.
QString VoucherLinesSql(const char* columns, const char* lines, const char* names, const char* nameJoin) {
  // The vtype mark ends the text, and callers append " and " and further conditions after it; the
  // line table fills %2 twice, as the join's left side and in its vno.
  return QStringLiteral("select %1 from (%2 inner join masvoucher on %2.vno = masvoucher.vno) "
                        "inner join %3 on %4 where masvoucher.vtype = ? ")
      .arg(QLatin1String(columns), QLatin1String(lines), QLatin1String(names), QLatin1String(nameJoin));
}

}  // namespace

VoucherListSql BuildVoucherListSql(const QString& vtype, const QDate& from, const QDate& to,
                                   const QString& partyKey) {
  const QString k = vtype.toUpper();
  // The type is bound first because in every select below the vtype mark stands before any other
  // mark.
  BoundSql q{{}, {k}};
  // A listing of the period, narrowed to the party when the type takes one (`partyColumn`),
  // the values bound in the order their marks stand.
  auto listing = [&](const QString& select, const char* partyColumn, const char* order) {
    // Select, " and ", the two period dates, then the party mark: each piece's values are appended
    // with its text, so q.params stays in the order of the marks in q.text.
    q.append(select + QStringLiteral(" and "));
    q.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
    q.append(QStringLiteral(" "));
    // There is no party filter when the kind takes none (a null column) or when the party key is
    // empty.
    if (partyColumn && !partyKey.isEmpty())
      q.append(QStringLiteral(" and %1 = ? ").arg(QLatin1String(partyColumn)), {partyKey});
    q.append(QLatin1String(order));
  };
  if (IsInvoiceKind(k)) {
    listing(VoucherLinesSql("masvoucher.vno, salepur.billno as [Invoice#], showdate(masvoucher.trndate) as [Date], "
                            "accmst.acname as [Party Name], fmt(salepur.billamt, '0.00') as [Invoice Amount], "
                            "salepur.ebill",
                            "salepur", "accmst", "salepur.accid = accmst.accid"),
            "salepur.accid", " order by masvoucher.trndate, masvoucher.vno");
  } else if (IsLedgerKind(k)) {
    // One row per ledger line, in the order the lines were entered.
    listing(VoucherLinesSql("ldgr.vno, showdate(masvoucher.trndate) as [Date], accmst.acname as [Party Name], "
                            "ldgr.Particulars, fmt(ldgr.damount, '#0.00') as Debit, "
                            "fmt(ldgr.camount, '#0.00') as Credit",
                            "ldgr", "accmst", "ldgr.accid = accmst.accid"),
            "ldgr.accid", " order by ldgr.vno, ldgr.srno");
  } else if (IsStockKind(k)) {
    // The stock kinds pass no party column, so their listing is never narrowed to a party.
    listing(VoucherLinesSql("masvoucher.vno, masvoucher.billno as [Doc No], showdate(masvoucher.trndate) as [Date], "
                            "products.prodname as Product, fmt(invstk.qty, '#0.00') as Qty, "
                            "fmt(invstk.rate, '#0.00') as Rate",
                            "invstk", "products", "invstk.prodid = products.prodid"),
            nullptr, " order by invstk.vno, invstk.srno");
  } else if (k == u"PROD") {
    // Lists only the receive lines (issrec 'R') of the type; the party key here is matched against
    // products.prodid.
    listing(QStringLiteral(
                "select masvoucher.vno, masvoucher.billno as [Bill No], showdate(masvoucher.trndate) as [Bill Date], "
                "products.prodname as [Product] from (masvoucher inner join invstk on masvoucher.vno = invstk.vno) "
                "inner join products on invstk.prodid = products.prodid "
                "where invstk.issrec = 'R' and masvoucher.vtype = ? "),
            "products.prodid", " order by masvoucher.trndate, masvoucher.vno");
  } else if (OneOf(k, {"CHALLAN", "PURCHAL"})) {
    // Each voucher has many invstk lines, so distinct keeps one row per voucher; the party comes
    // from the voucher header.
    listing(VoucherLinesSql("distinct masvoucher.vno, masvoucher.billno as [Challan#], "
                            "showdate(masvoucher.trndate) as [Date], accmst.acname as [Party Name]",
                            "invstk", "accmst", "masvoucher.accid = accmst.accid"),
            "masvoucher.accid", " order by masvoucher.vno");
  } else if (OneOf(k, {"ORDER", "PORDER"})) {
    // Orders: latest first, whatever the period or party.
    q.append(QStringLiteral(
        "select orders.vno, showdate(orders.trndate) as [Date], orders.billno as [Document No], "
        "accmst.acname as Party, fmt(orders.billamt, '#0.00') as [Order Amt] "
        "from masvoucher inner join (accmst inner join orders on accmst.accid = orders.accid) "
        "on masvoucher.vno = orders.vno where masvoucher.vtype = ? order by orders.trndate desc, orders.vno"));
  } else if (k == u"QUOT") {
    // Quotations follow the period but not the party box; proforma invoices ("PINV") are kept
    // in the same table and reopened by the same screen, so they are listed with them.
    listing(VoucherLinesSql("masvoucher.vno, quot.billno as [Invoice#], showdate(masvoucher.trndate) as [Date], "
                            "accmst.acname as [Party Name], fmt(quot.billamt, '0.00') as [Amount]",
                            "quot", "accmst", "quot.accid = accmst.accid")
                .replace(QLatin1String("masvoucher.vtype = ?"), QLatin1String("masvoucher.vtype in (?, 'PINV')")),
            nullptr, " order by quot.trndate, masvoucher.vno");
  } else {
    // An unknown type gives an empty query, which VoucherListRows turns into no rows.
    return {};
  }
  // For an invoice kind with a party key, the params are {k, from, to, partyKey}.
  return {q.text, q.params};
}

VoucherListColumns ListColumnsFor(const QString& vtype) {
  const QString k = vtype.toUpper();
  // The widths go to consecutive columns from 2 on: {1500, 1400, 3800, 1700} gives (2,1500),
  // (3,1400), (4,3800), (5,1700).
  auto widths = [](std::initializer_list<int> twips) {
    QList<QPair<int, int>> list;
    int column = 2;
    for (int t : twips) list.append({column++, t});
    return list;
  };
  // Counted from 1, columns 1 and 6 of the invoice select are vno and ebill; the four widths cover
  // the columns between them.
  if (IsInvoiceKind(k)) return {{1, 6}, widths({1500, 1400, 3800, 1700})};
  if (k == u"QUOT") return {{1}, widths({1500, 1400, 3800, 1700})};
  if (OneOf(k, {"ORDER", "PORDER"})) return {{1}, widths({1300, 1800, 3500, 1500})};
  // Tested before IsLedgerKind, which also holds CONTRA, so a contra list gets no widths.
  if (k == u"CONTRA") return {{1}, {}};
  if (IsLedgerKind(k)) return {{1}, widths({1000, 3000, 1200, 1700, 1700})};
  if (IsStockKind(k)) return {{1}, widths({1200, 1200, 3200, 1500, 1500})};
  if (OneOf(k, {"PROD", "CHALLAN", "PURCHAL"})) return {{1}, widths({2000, 2000, 4600})};
  return {};
}

// The type word followed by the action word: SALE with M gives "Sales Modify "; a code not listed
// leaves its part empty, so an unknown pair gives "".
QString VoucherListCaption(const QString& vtype, const QString& mode) {
  const QString k = vtype.toUpper();
  QString kind;
  if (OneOf(k, {"SALE", "SALEWI"})) kind = QStringLiteral("Sales ");
  else if (OneOf(k, {"PURC", "PURCWI"})) kind = QStringLiteral("Purchase ");
  else if (k == u"JOUR") kind = QStringLiteral("Journal");
  else if (OneOf(k, {"CREDIT", "CREDITWI"})) kind = QStringLiteral("Credit Note ");
  else if (OneOf(k, {"DEBIT", "DEBITWI"})) kind = QStringLiteral("Debit Note ");
  else if (k == u"EXPORT") kind = QStringLiteral("Export ");
  QString action;
  // The mode is compared as given, without upper-casing.
  if (mode == u"M") action = QStringLiteral("Modify ");
  else if (mode == u"D") action = QStringLiteral(" Delete ");
  else if (mode == u"C") action = QStringLiteral(" Cancel ");
  else if (mode == u"V") action = QStringLiteral(" View ");
  return kind + action;
}

// Sale-side kinds list accounts of group BA025, purchase-side kinds BL023, JOUR every account and
// PROD the products; any other kind gets no party box.
std::optional<PartyBoxSource> PartyBoxFor(const QString& vtype) {
  const QString k = vtype.toUpper();
  const QString party = QStringLiteral("Party ");
  if (OneOf(k, {"SALE", "CREDIT", "SALEWI", "CREDITWI", "CHALLAN", "EXPORT", "QUOT"}))
    return PartyBoxSource{QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("Acname"),
                          QStringLiteral(" where grpid='BA025' "), QStringLiteral(" Order by Acname"), party};
  if (OneOf(k, {"PURC", "DEBIT", "PURCWI", "DEBITWI", "PURCHAL"}))
    return PartyBoxSource{QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("Acname"),
                          QStringLiteral(" where GRPID='BL023' "), QStringLiteral(" Order by Acname"), party};
  if (k == u"JOUR")
    return PartyBoxSource{QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("Acname"), {},
                          QStringLiteral(" Order by Acname"), party};
  if (k == u"PROD")
    return PartyBoxSource{QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("prodname"), {},
                          QStringLiteral(" Order by prodname"), QStringLiteral("Product")};
  return std::nullopt;
}

std::optional<VoucherScreen> VoucherScreenFor(const QString& vtype, int exciseMark) {
  const QString k = vtype.toUpper();
  // Only a mark of exactly 1 counts as excise.
  const bool excise = exciseMark == 1;
  auto screen = [](const char* form, QVariantMap members = {}, bool newInstance = false) {
    return VoucherScreen{QString::fromLatin1(form), std::move(members), newInstance};
  };
  if (k == u"SALE") {
    return VoucherScreen{excise ? Traits().exciseSaleScreen : Traits().saleScreen, {}, false};
  }
  if (OneOf(k, {"JOUR", "CONTRA"})) return screen("frmJournal", {{QStringLiteral("TYP"), vtype}});
  if (k == u"PURC") {
    // Excise is tested before gPharma, so an excise purchase opens frmPurchaseEx even under the
    // pharma flag.
    if (excise) return screen("frmPurchaseEx");
    if (gPharma) return screen("frmPurchasePHARMA");
    return screen("frmPurchase");
  }
  if (OneOf(k, {"RECEIPT", "PAYMENTS"})) return screen("frmrect", {{QStringLiteral("GblVType"), vtype}});
  if (OneOf(k, {"RECEIPTM", "PAYMENTSM"})) return screen("frmReceivedNew", {{QStringLiteral("Vtyp"), vtype}});
  if (OneOf(k, {"RECEIVE", "ISSUE"}))
    return screen(gPharma ? "frmIRpharma" : "frmisrec", {{QStringLiteral("GblVType"), k}});
  if (OneOf(k, {"IISSUE", "IRECEIVE", "RISSUE", "RRECEIVE"}))
    return screen("frmJOB", {{QStringLiteral("Jtype"), k.left(1)}, {QStringLiteral("GblVType"), k}});
  if (OneOf(k, {"SALEWI", "PURCWI", "CREDITWI", "DEBITWI"}))
    return screen("frmSaleWI", {{QStringLiteral("GblVType"), vtype}}, true);
  if (OneOf(k, {"CREDIT", "DEBIT"})) {
    // Under gPharma the notes open their pharma screens with no members and not as new instances,
    // whatever the excise mark.
    if (gPharma) return screen(k == u"DEBIT" ? "frmDrPHARMA" : "frmcrnotepharma");
    return screen(excise ? "frmCrNoteEx" : "frmCrNote", {{QStringLiteral("GblVType"), vtype}}, true);
  }
  if (k == u"PROD") return screen("frmproduction");
  if (OneOf(k, {"CHALLAN", "PURCHAL"})) return screen("frmChallanEntry", {{QStringLiteral("GblVType"), vtype}});
  if (k == u"EXPORT") return screen("frmExport");
  if (OneOf(k, {"ORDER", "PORDER"})) return screen("frmOrder", {{QStringLiteral("TYP"), vtype}});
  if (k == u"QUOT") return screen("frmQuotation");
  return std::nullopt;
}

// Only the five base invoice kinds; their WI variants and every other kind do not.
bool ListShowsExciseMark(const QString& vtype) {
  return OneOf(vtype.toUpper(), {"SALE", "PURC", "CREDIT", "DEBIT", "EXPORT"});
}

Recordset VoucherListRows(const VoucherListSql& query) {
  // An empty query, as from a type BuildVoucherListSql does not know, or no database gives an
  // empty recordset without running anything.
  if (query.sql.isEmpty() || !gDb) return {};
  return gDb->openrset(query.sql, query.params);
}

bool PurchaseDrawnOn(long long vno) {
  // True when any stock line names this voucher in vnoex.
  return !gDb->openrset(QStringLiteral("select vno from invstk where vnoex = ?"), {vno}).empty();
}
