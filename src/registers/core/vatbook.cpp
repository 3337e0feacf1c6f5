// The VAT and CST books' rules; see vatbook.h.
#include "registers/core/vatbook.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"

// Trims and compares case-insensitively, so " cst " and "Cst" pick the CST book; any other text,
// the empty one included, picks the VAT book.
TaxBook TaxBookOf(const QString& tp) {
  return tp.trimmed().compare(QLatin1String("CST"), Qt::CaseInsensitive) == 0 ? TaxBook::Cst : TaxBook::Vat;
}

QStringList BookClasses(TaxBook book) {
  if (book == TaxBook::Cst) return {QStringLiteral("CST"), QStringLiteral("CST001")};
  return {QStringLiteral("VAT"), QStringLiteral("VAT001")};
}

BoundSql BookClassCondition(TaxBook book, const QString& column) {
  const QStringList classes = BookClasses(book);
  // Both %1 marks take the column, and the two classes bind in that order, e.g. "(ACCMST_1.stcd =
  // ? or ACCMST_1.stcd = ?)" with "CST" then "CST001".
  return {QStringLiteral("(%1 = ? or %1 = ?)").arg(column), {classes[0], classes[1]}};
}

// Sales breaks out to the final return, so a value outside the four kinds also gets the SALE test;
// none of these tests binds a value.
QString VatBookKindTest(VatBookKind kind) {
  switch (kind) {
    case VatBookKind::CreditNote: return QStringLiteral("substr(masvoucher.vtype, 1, 6) = 'CREDIT'");
    case VatBookKind::Purchase: return QStringLiteral("substr(masvoucher.vtype, 1, 4) = 'PURC'");
    case VatBookKind::DebitNote: return QStringLiteral("substr(masvoucher.vtype, 1, 5) = 'DEBIT'");
    case VatBookKind::Sales: break;
  }
  return QStringLiteral("substr(masvoucher.vtype, 1, 4) = 'SALE'");
}

// Purchases and debit notes are the purchase side, sales and credit notes the sales side; the
// account group, type caption and party group all follow this split.
static bool PurchaseSide(VatBookKind kind) { return kind == VatBookKind::Purchase || kind == VatBookKind::DebitNote; }

QString VatBookAccountGroup(VatBookKind kind) {
  return PurchaseSide(kind) ? QStringLiteral("TE02") : QStringLiteral("TI01");
}

QString VatBookTypeCaption(VatBookKind kind) {
  return PurchaseSide(kind) ? QStringLiteral("Purchase Type") : QStringLiteral("Sales Type");
}

QString VatBookPartyGroup(VatBookKind kind) {
  return PurchaseSide(kind) ? QStringLiteral("BL023") : QStringLiteral("BA025");
}

QString VatBookTitle(TaxBook book, VatBookKind kind) {
  QString title = book == TaxBook::Cst ? QStringLiteral(" CST Book ") : QStringLiteral(" VAT Book ");
  switch (kind) {
    case VatBookKind::Sales: return title + QStringLiteral("   (Sales) ");
    case VatBookKind::CreditNote: return title + QStringLiteral("   (Credit Note) ");
    case VatBookKind::Purchase: return title + QStringLiteral("   (Purchase) ");
    case VatBookKind::DebitNote: return title + QStringLiteral("   (Debit Note) ");
  }
  return title;
}

// The text is a condition over accmst, so the subquery's accmst.accid refers to the row being
// listed; the one bound value is the kind's party group.
BoundSql VatBookPartyList(VatBookKind kind) {
  // Asked party by party (the first line of a voucher that exists answers it), never by joining
  // every ledger line to its voucher.
  return {QStringLiteral(" where grpid = ? and exists (select 1 from ldgr inner join masvoucher on "
                         "ldgr.vno = masvoucher.vno where ldgr.accid = accmst.accid)"),
          {VatBookPartyGroup(kind)}};
}

BoundSql VatBookTypeList(TaxBook book, VatBookKind kind) {
  BoundSql sql{QStringLiteral(" where grpid = ? and "), {VatBookAccountGroup(kind)}};
  return sql.append(BookClassCondition(book, QStringLiteral("stcd")));
}

// Cuts to ten characters before turning dots into dashes, e.g. "Sales.Local 12" gives "Sales.Loca"
// and then "Sales-Loca"; the replacement keeps the length.
QString VatPairHead(const QString& accountName) {
  return accountName.left(10).replace(QLatin1Char('.'), QLatin1Char('-'));
}

QString VatTaxHead(TaxBook book, double rate, bool byTaxCode) {
  // The ordinary CST book has one blank after its prefix, the VAT book and the tax-code book two.
  QString prefix = book == TaxBook::Cst ? QStringLiteral("CST ") : QStringLiteral("VAT  ");
  // Only the tax-code CST book takes the two-blank prefix; the rate's text then has its dot turned
  // into a dash and a percent sign added.
  if (byTaxCode && book == TaxBook::Cst) prefix = QStringLiteral("CST  ");
  return prefix + NumberText(rate).replace(QLatin1Char('.'), QLatin1Char('-')) + QLatin1Char('%');
}

// The tables and conditions every query of a book shares: the bills of the kind and class in
// the period, of the chosen branches, passing the filters.
static BoundSql BookFromWhere(TaxBook book, VatBookKind kind, const QDate& from, const QDate& to,
                              const BoundSql& branch, const VatBookFilter& filter) {
  // The party joins on the left, so a bill whose party account is gone still lists with an empty
  // party; the sales or purchase account joins inner, so a bill without one drops out.
  BoundSql sql{QStringLiteral(" from masvoucher inner join salepur on masvoucher.vno = salepur.vno "
                              "left join accmst on salepur.accid = accmst.accid "
                              "inner join accmst as ACCMST_1 on salepur.salesid = ACCMST_1.accid where "),
               {}};
  // The class condition follows " where " directly and binds first; period, branch, kind and
  // filters are and-ed after it, and their bound values keep that order.
  sql.append(BookClassCondition(book, QStringLiteral("ACCMST_1.stcd")))
      .andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(branch)
      .andWhere({VatBookKindTest(kind), {}});
  if (!filter.party.isEmpty()) sql.andWhere({QStringLiteral("salepur.accid = ?"), {filter.party}});
  if (!filter.account.isEmpty()) sql.andWhere({QStringLiteral("salepur.salesid = ?"), {filter.account}});
  return sql;
}

std::vector<VatPair> VatBookPairs(TaxBook book, VatBookKind kind, const QDate& from, const QDate& to) {
  // Distinct over id, name and rate gives each account once; order by 3 sorts by the rate (a
  // missing rate as 0), then by name and id. An empty branch and empty filters are passed.
  BoundSql sql{QStringLiteral("select distinct ACCMST_1.accid, ACCMST_1.acname, ifnull(ACCMST_1.st, 0) as st"), {}};
  sql.append(BookFromWhere(book, kind, from, to, {}, {}))
      .append(QStringLiteral(" order by 3, ACCMST_1.acname, ACCMST_1.accid"));
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  std::vector<VatPair> pairs;
  for (int r = 0; r < rs.recordCount(); ++r) {
    const double rate = rs.at(r, 2).toDouble();
    pairs.push_back({{rs.at(r, 0).toString()}, VatPairHead(rs.at(r, 1).toString()), VatTaxHead(book, rate, false), rate});
  }
  return pairs;
}

// No period, kind or branch narrows these: any TI01 account of the class that some stock line
// names as its tax code takes part.
std::vector<VatPair> TaxCodePairs(TaxBook book) {
  BoundSql sql{QStringLiteral("select distinct accmst.accid, accmst.acname, ifnull(accmst.st, 0) as st from accmst "
                              "inner join invstk on accmst.accid = invstk.taxcode where "),
               {}};
  sql.append(BookClassCondition(book, QStringLiteral("accmst.stcd")))
      .append(QStringLiteral(" and accmst.grpid = 'TI01' order by 3, accmst.acname, accmst.accid"));
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  std::vector<VatPair> pairs;
  for (int r = 0; r < rs.recordCount(); ++r) {
    const double rate = rs.at(r, 2).toDouble();
    const QString accid = rs.at(r, 0).toString();
    // Every account of one rate falls into that rate's pair, headed by the first of them.
    if (!pairs.empty() && pairs.back().rate == rate) {
      pairs.back().accounts << accid;
      continue;
    }
    pairs.push_back({{accid}, VatPairHead(rs.at(r, 1).toString()), VatTaxHead(book, rate, true), rate});
  }
  return pairs;
}

// "salepur.salesid in (?, ?)" with the pair's accounts bound.
static BoundSql PairAccounts(const VatPair& pair) {
  QStringList marks;
  SqlParams ids;
  // The comma runs both appends in the one loop statement, so each account adds a mark and its id
  // together; two accounts give "salepur.salesid in (?, ?)".
  for (const QString& accid : pair.accounts) marks << QStringLiteral("?"), ids << accid;
  return {QStringLiteral("salepur.salesid in (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'), ids};
}

BoundSql VatBookQuery(TaxBook book, VatBookKind kind, const std::vector<VatPair>& pairs, const QDate& from,
                      const QDate& to, const BoundSql& branch, const VatBookFilter& filter, bool byTaxCode) {
  // The pair columns are named by position; the screen gives them their headings, so no
  // account name ever becomes part of the statement.
  BoundSql sql{QStringLiteral("select salepur.billno as [Bill #], masvoucher.trndate as [Date], accmst.acname as Party, "
                              "ifnull(salepur.billamt, 0) as Amount"),
               {}};
  // Each pair adds the columns a<k> and t<k> in pair order, which puts them where
  // VatAmountColumn(k) and VatTaxColumn(k) look; with byTaxCode the zeros only hold those places
  // for TaxByCode's figures.
  for (size_t k = 0; k < pairs.size(); ++k) {
    if (byTaxCode) {
      sql.append(QStringLiteral(", 0.0 as a%1, 0.0 as t%1").arg(k));
      continue;
    }
    // The pair's test appears in both case expressions, so its accounts bind twice; all these
    // values come before BookFromWhere's, matching the order of the marks in the statement.
    const BoundSql mine = PairAccounts(pairs[k]);
    sql.append(QStringLiteral(", case when ") + mine.text + QStringLiteral(" then ifnull(salepur.salesamt, 0) else 0.0 end as a%1").arg(k),
               mine.params);
    sql.append(QStringLiteral(", case when ") + mine.text + QStringLiteral(" then ifnull(salepur.salestax, 0) else 0.0 end as t%1").arg(k),
               mine.params);
  }
  sql.append(QStringLiteral(", masvoucher.vno as vno"));
  sql.append(BookFromWhere(book, kind, from, to, branch, filter));
  return sql.append(QStringLiteral(" order by masvoucher.trndate, salepur.billno, masvoucher.vno"));
}

std::vector<std::pair<int, QString>> VatBookPictures(int pairs) {
  // The bill amount is always pictured and each pair adds its two columns, e.g. two pairs give
  // columns 4, 5, 6, 7 and 8; date, bill and party get no picture.
  std::vector<std::pair<int, QString>> pictures{{kVatAmount, QStringLiteral("#0.00")}};
  for (int k = 0; k < pairs; ++k) {
    pictures.emplace_back(VatAmountColumn(k), QStringLiteral("#0.00"));
    pictures.emplace_back(VatTaxColumn(k), QStringLiteral("#0.00"));
  }
  return pictures;
}

std::map<long long, std::vector<PairFigures>> TaxByCode(TaxBook book, VatBookKind kind,
                                                        const std::vector<VatPair>& pairs, const QDate& from,
                                                        const QDate& to, const BoundSql& branch,
                                                        const VatBookFilter& filter) {
  // The subquery picks the book's bills through BookFromWhere; their lines are summed per bill,
  // tax code and the code's rate, each line as rate times quantity less its percent discount,
  // missing figures as 0. A line whose tax code is no account drops out through the inner join.
  BoundSql sql{QStringLiteral("select invstk.vno, invstk.taxcode, "
                              "sum((ifnull(invstk.rate, 0) * ifnull(invstk.qty, 0)) * (1 - (ifnull(invstk.disc, 0) * 0.01))), "
                              "ifnull(codes.st, 0) from invstk inner join accmst as codes on invstk.taxcode = codes.accid "
                              "where invstk.vno in (select masvoucher.vno"),
               {}};
  sql.append(BookFromWhere(book, kind, from, to, branch, filter))
      .append(QStringLiteral(") group by invstk.vno, invstk.taxcode, codes.st"));
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  std::map<long long, std::vector<PairFigures>> figures;
  for (int r = 0; r < rs.recordCount(); ++r) {
    const QString code = rs.at(r, 1).toString();
    for (size_t k = 0; k < pairs.size(); ++k) {
      // Codes match case-insensitively and only the first pair holding the code takes the row; a
      // code in no pair adds nothing and creates no entry for its bill.
      if (!pairs[k].accounts.contains(code, Qt::CaseInsensitive)) continue;
      std::vector<PairFigures>& bill = figures[rs.at(r, 0).toLongLong()];
      bill.resize(pairs.size());
      // A bill with lines under several codes of one rate adds them all into the rate's pair.
      const double amount = Round(rs.at(r, 2).toDouble(), 2);
      bill[k].amount = Round(bill[k].amount + amount, 2);
      // The tax is worked on the rounded amount and rounded again before adding, e.g. 1000.004 at
      // 12.5 gives amount 1000.00 and tax 125.00.
      bill[k].tax = Round(bill[k].tax + Round(rs.at(r, 3).toDouble() * amount * 0.01, 2), 2);
      break;
    }
  }
  return figures;
}

void WriteVatBookRows(const std::vector<VatBookLine>& lines, const std::vector<VatPair>& pairs) {
  const ReportRows rows(QStringLiteral("TempRc"));
  // Rounds the set count up: 9 pairs give (9 + 3) / 4 = 3 sets, and no pairs still give 1.
  const int sets = std::max<int>(1, (static_cast<int>(pairs.size()) + kPairsPerSet - 1) / kPairsPerSet);
  static const char* const taxHeadColumns[] = {"stateid", "statename", "areaid", "areaname"};
  for (int set = 0; set < sets; ++set) {
    QStringList columns{QStringLiteral("srno"), QStringLiteral("billno"), QStringLiteral("billdate"),
                        QStringLiteral("acname"), QStringLiteral("day1")};
    // Slot p takes day(2 + 2p), day(3 + 2p), fld(p + 1) and the p-th tax-heading column: slot 0
    // day2, day3, fld1, stateid; slot 3 day8, day9, fld4, areaname. The values below are appended
    // in the same order.
    for (int p = 0; p < kPairsPerSet; ++p)
      columns << QStringLiteral("day%1").arg(2 + 2 * p) << QStringLiteral("day%1").arg(3 + 2 * p)
              << QStringLiteral("fld%1").arg(p + 1) << QString::fromLatin1(taxHeadColumns[p]);
    for (const VatBookLine& line : lines) {
      SqlParams values{set + 1, line.billNo, line.date.isValid() ? QVariant(line.date) : QVariant(), line.party,
                       line.amount};
      for (int p = 0; p < kPairsPerSet; ++p) {
        // k is the pair's place in the whole book, e.g. the third slot of the second set is k = 6.
        const size_t k = static_cast<size_t>(set * kPairsPerSet + p);
        const bool inBook = k < pairs.size();
        // A slot beyond the book's pairs, or beyond the figures a line carries, writes zeros; only
        // a slot beyond the book's pairs also writes empty headings.
        const PairFigures f = inBook && k < line.pairs.size() ? line.pairs[k] : PairFigures{};
        values << f.amount << f.tax << (inBook ? pairs[k].head : QString()) << (inBook ? pairs[k].taxHead : QString());
      }
      // Every line is written once per set, so the rows number sets times lines.
      rows.insert(columns, values);
    }
  }
}
