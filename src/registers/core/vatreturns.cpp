// The VAT returns' rules; see vatreturns.h.
#include "registers/core/vatreturns.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"

// Any form other than DVAT 30 gets the DVAT 31 heading and template; the heading keeps its
// trailing blank.
QString VatReturnHeading(VatReturn form) {
  return form == VatReturn::Dvat30 ? QStringLiteral("FORM DVAT 30 ") : QStringLiteral("FORM DVAT 31 ");
}

QString VatReturnTemplate(VatReturn form) {
  return form == VatReturn::Dvat30 ? QStringLiteral("dvat30.rpt") : QStringLiteral("dvat31.rpt");
}

// Grid columns from 5 to the last figure: DVAT 30 has five figures (5 to 9), DVAT 31 six (5 to
// 10).
std::vector<int> VatReturnFigureColumns(VatReturn form) {
  if (form == VatReturn::Dvat30) return {5, 6, 7, 8, 9};
  return {5, 6, 7, 8, 9, 10};
}

std::vector<int> VatReturnTotalColumns(VatReturn form) {
  // Column 7 of DVAT 30 holds the VAT% rate and is left out of the totals.
  if (form == VatReturn::Dvat30) return {5, 6, 8, 9};
  return {5, 6, 7, 8, 9, 10};
}

namespace {

// A plain = gives null when the class is missing, which a case when treats as false, so such a
// bill is not local; the central test turns null into '' first, so that bill is central.
const QString kLocal = QStringLiteral("(ACCMST_1.stcd = 'VAT')");
const QString kCentral = QStringLiteral("(ifnull(ACCMST_1.stcd, '') <> 'VAT')");

// Bills failing the test give 0.0 and a missing value 0, e.g. When(kLocal, "salepur.billamt")
// yields "case when (ACCMST_1.stcd = 'VAT') then ifnull(salepur.billamt, 0) else 0.0 end".
QString When(const QString& test, const QString& value) {
  return QStringLiteral("case when ") + test + QStringLiteral(" then ifnull(") + value + QStringLiteral(", 0) else 0.0 end");
}

// The form's figures after the party's TIN, as (expression, grid heading).
std::vector<std::pair<QString, QString>> Figures(VatReturn form) {
  // The order is the column order: the grid's figures start at column 5, and WriteVatReturnRows
  // sends the first to amount and the others to day1 onward.
  std::vector<std::pair<QString, QString>> f = {{When(kLocal, QStringLiteral("salepur.billamt")), QStringLiteral("VAT AMT")},
                                                {When(kLocal, QStringLiteral("salepur.salesamt")), QStringLiteral("VAT SALES")}};
  if (form == VatReturn::Dvat30) {
    // The rate is shown only for local bills; central bills show 0.
    f.emplace_back(When(kLocal, QStringLiteral("ACCMST_1.st")), QStringLiteral("VAT%"));
    f.emplace_back(When(kLocal, QStringLiteral("salepur.salestax")), QStringLiteral("VAT"));
    f.emplace_back(When(kCentral, QStringLiteral("salepur.billamt")), QStringLiteral("CEN AMT"));
  } else {
    f.emplace_back(When(kLocal, QStringLiteral("salepur.salestax")), QStringLiteral("VAT"));
    f.emplace_back(When(kCentral, QStringLiteral("salepur.billamt")), QStringLiteral("CEN AMT"));
    f.emplace_back(When(kCentral, QStringLiteral("salepur.salesamt")), QStringLiteral("CEN SALES"));
    f.emplace_back(When(kCentral, QStringLiteral("salepur.salestax")), QStringLiteral("CEN TAX"));
  }
  return f;
}

// The bills of one side, with their notes: sales and credit notes, or purchases and debit notes.
QString SideKinds(VatSide side) {
  return side == VatSide::Output
             ? QStringLiteral("(substr(masvoucher.vtype, 1, 4) = 'SALE' or substr(masvoucher.vtype, 1, 6) = 'CREDIT')")
             : QStringLiteral("(substr(masvoucher.vtype, 1, 4) = 'PURC' or substr(masvoucher.vtype, 1, 5) = 'DEBIT')");
}

// DVAT 30 takes the input side, purchases and debit notes; DVAT 31 the output side.
QString Kinds(VatReturn form) { return SideKinds(form == VatReturn::Dvat30 ? VatSide::Input : VatSide::Output); }

BoundSql ReturnFromWhere(VatReturn form, const QDate& from, const QDate& to, const BoundSql& branch) {
  // The sales or purchase account joins on the left, so a bill without one is still listed and
  // counts as central; no class narrows the bills.
  BoundSql sql{QStringLiteral(" from masvoucher inner join salepur on masvoucher.vno = salepur.vno "
                              "left join accmst on salepur.accid = accmst.accid "
                              "left join accmst as ACCMST_1 on salepur.salesid = ACCMST_1.accid where "),
               {}};
  // SideKinds wraps its or in parentheses, so the and-ed period and branch hold for both kinds.
  return sql.append(Kinds(form))
      .andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(branch);
}

}  // namespace

BoundSql VatReturnQuery(VatReturn form, const QDate& from, const QDate& to, const BoundSql& branch) {
  BoundSql sql{QStringLiteral("select masvoucher.trndate as [Date], salepur.billno as [Bill #], accmst.acname as Party, "
                              "accmst.tinno as [TIN NO]"),
               {}};
  // Each figure gets its heading in brackets, since the headings hold blanks and "%".
  for (const auto& [expression, heading] : Figures(form))
    sql.append(QStringLiteral(", ") + expression + QStringLiteral(" as [") + heading + QLatin1Char(']'));
  return sql.append(ReturnFromWhere(form, from, to, branch))
      .append(QStringLiteral(" order by masvoucher.trndate, salepur.billno, masvoucher.vno"));
}

QString CompanyTin() { return gDb->scalar(QStringLiteral("select lstno from company")).toString(); }

void WriteVatReturnRows(VatReturn form, const QDate& from, const QDate& to, const BoundSql& branch) {
  QStringList columns{QStringLiteral("billno"), QStringLiteral("billdate"), QStringLiteral("acname"),
                      QStringLiteral("statename"), QStringLiteral("amount")};
  QStringList select{QStringLiteral("salepur.billno"), QStringLiteral("masvoucher.trndate"),
                     QStringLiteral("accmst.acname"), QStringLiteral("accmst.tinno")};
  const auto figures = Figures(form);
  // Figure 0, VAT AMT, fills amount; figure i after it fills day<i>, so DVAT 30 reaches day4 and
  // DVAT 31 day5, keeping columns and expressions aligned.
  for (size_t i = 0; i < figures.size(); ++i) {
    if (i > 0) columns << QStringLiteral("day%1").arg(i);
    select << figures[i].first;
  }
  if (form == VatReturn::Dvat30) {
    columns << QStringLiteral("vtype");
    // A central bill carries its account's form ('' when missing), a local one ''.
    select << QStringLiteral("case when ") + kCentral + QStringLiteral(" then ifnull(ACCMST_1.frm, '') else '' end");
  }
  // DVAT 30 prints in date and bill-number order, DVAT 31 by bill number and date (the
  // templates sort); the rows go in the grid's order.
  ReportRows(QStringLiteral("TempRc"))
      .insertSelect(columns, {select.join(QStringLiteral(", ")), {}},
                    ReturnFromWhere(form, from, to, branch)
                        .append(QStringLiteral(" order by masvoucher.trndate, salepur.billno, masvoucher.vno")));
}

namespace {

// A figure of a bill with its side's sign: notes count against their side.
QString Signed(VatSide side, const QString& column) {
  const QString note = side == VatSide::Output ? QStringLiteral("substr(masvoucher.vtype, 1, 6) = 'CREDIT'")
                                               : QStringLiteral("substr(masvoucher.vtype, 1, 5) = 'DEBIT'");
  // Notes are negated inside the sum, e.g. sales of 1000 and a credit note of 200 give 800;
  // missing figures count as 0.
  return QStringLiteral("sum(case when ") + note + QStringLiteral(" then -ifnull(") + column +
         QStringLiteral(", 0) else ifnull(") + column + QStringLiteral(", 0) end)");
}

BoundSql SideFromWhere(VatSide side, const QDate& from, const QDate& to, const BoundSql& branch) {
  // Unlike the return forms, the account joins inner and must be of class VAT or VAT001; the kinds
  // test, period and branch follow, the branch binding last.
  BoundSql sql{QStringLiteral(" from salepur inner join masvoucher on salepur.vno = masvoucher.vno "
                              "inner join accmst on salepur.salesid = accmst.accid "
                              "where (accmst.stcd = 'VAT' or accmst.stcd = 'VAT001') and "),
               {}};
  return sql.append(SideKinds(side))
      .andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(branch);
}

}  // namespace

BoundSql VatSummaryQuery(VatSide side, const QDate& from, const QDate& to, const BoundSql& branch) {
  BoundSql sql{QStringLiteral("select accmst.acname as Account, ") + Signed(side, QStringLiteral("salepur.salesamt")) +
                   QStringLiteral(" as Amount, ") + Signed(side, QStringLiteral("salepur.salestax")) +
                   QStringLiteral(" as VAT"),
               {}};
  return sql.append(SideFromWhere(side, from, to, branch))
      .append(QStringLiteral(" group by accmst.accid, accmst.acname order by accmst.acname, accmst.accid"));
}

double VatSideTax(VatSide side, const QDate& from, const QDate& to, const BoundSql& branch) {
  // One sum over all the side's bills, with no grouping.
  BoundSql sql{QStringLiteral("select ") + Signed(side, QStringLiteral("salepur.salestax")), {}};
  sql.append(SideFromWhere(side, from, to, branch));
  return Round(gDb->scalar(sql.text, sql.params).toDouble(), 2);
}

double NetVat(const QDate& from, const QDate& to, const BoundSql& branch) {
  // E.g. input tax 500 and output tax 800 give -300; each side is rounded before and the
  // difference after.
  return Round(VatSideTax(VatSide::Input, from, to, branch) - VatSideTax(VatSide::Output, from, to, branch), 2);
}

void WriteVatSummaryRows(const QDate& from, const QDate& to, const BoundSql& branch) {
  const ReportRows rows(QStringLiteral("TempRc"));
  // Output rows are written before input rows.
  for (VatSide side : {VatSide::Output, VatSide::Input}) {
    const bool output = side == VatSide::Output;
    // The two marks bind the row's vtype and particulars, and bind before the where clause's
    // values, matching their place in the statement.
    BoundSql select{QStringLiteral("accmst.acname, ") + Signed(side, QStringLiteral("salepur.salesamt")) +
                        QStringLiteral(", ") + Signed(side, QStringLiteral("salepur.salestax")) + QStringLiteral(", ?, ?"),
                    {output ? QStringLiteral("SALE") : QStringLiteral("PURC"),
                     output ? QStringLiteral("Output TAX") : QStringLiteral("Input TAX")}};
    rows.insertSelect({QStringLiteral("acname"), QStringLiteral("day1"), QStringLiteral("day2"), QStringLiteral("vtype"),
                       QStringLiteral("particulars")},
                      select,
                      SideFromWhere(side, from, to, branch)
                          .append(QStringLiteral(" group by accmst.accid, accmst.acname order by accmst.acname")));
  }
}
