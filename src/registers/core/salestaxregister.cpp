// The sales tax register's rules; see salestaxregister.h.
#include "registers/core/salestaxregister.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/core/reportrows.h"

namespace {

// The sales vouchers are matched on their first four letters and the credit notes on their first
// six.
const QString kSales = QStringLiteral("substr(masvoucher.vtype, 1, 4) = 'SALE'");
const QString kCredit = QStringLiteral("substr(masvoucher.vtype, 1, 6) = 'CREDIT'");

}  // namespace

bool RebuildSalesTaxRows() {
  // Only the bills whose header, voucher or tax rows were written since the rows were last
  // brought up to date (SalesTaxPending, kept by the file's triggers) can differ from what a
  // rebuild of every bill gives; with none, no write lock is taken at all.
  const QVariant written = gDb->scalar(QStringLiteral("select exists (select 1 from SalesTaxPending)"));
  // If the exists query gives no valid value, the full pending rebuild runs rather than returning
  // early.
  if (written.isValid() && !written.toBool()) return true;
  SaveTransaction save(*gDb);
  const QString pending = QStringLiteral("(select vno from SalesTaxPending)");
  // Only the salestax rows of pending vouchers that are sales or credit notes are deleted. Pending
  // vouchers of other kinds keep theirs.
  gDb->exsql(QStringLiteral("delete from salestax where vno in (select vno from masvoucher where vno in ") + pending +
             QStringLiteral(" and (") + kSales + QStringLiteral(" or ") + kCredit + QStringLiteral("))"));
  // One insert per kind gives each pending bill a single row with srno 1, taken from its salepur
  // totals.
  for (const QString& kind : {kSales, kCredit})
    gDb->exsql(QStringLiteral("insert into salestax (vno, amount, salestax, salesid, srno) "
                              "select salepur.vno, salesamt, salestax, salesid, 1 from salepur "
                              "inner join masvoucher on salepur.vno = masvoucher.vno where salepur.vno in ") +
               pending + QStringLiteral(" and ") + kind);
  // The rows just written marked their bills again: every bill is now as a rebuild leaves it.
  gDb->exsql(QStringLiteral("delete from SalesTaxPending"));
  // The result is commit's own.
  return save.commit();
}

namespace {

// The summary's figures per sales account: its name, its sales less its credit notes (select
// list), from the bills of the period and branches (the rest, grouped by account id).
std::pair<QString, BoundSql> SummaryParts(const QDate& from, const QDate& to, const BoundSql& branch) {
  // Credit notes subtract. For example, a sale of 1000 and a credit note of 200 on one sales
  // account give 800.
  auto sign = [](const QString& column) {
    return QStringLiteral("sum(case when ") + kCredit + QStringLiteral(" then -ifnull(") + column +
           QStringLiteral(", 0) else ifnull(") + column + QStringLiteral(", 0) end)");
  };
  // The inner join on salestax means only bills with salestax rows count, so the figures follow
  // what RebuildSalesTaxRows last wrote.
  BoundSql rest{QStringLiteral("from masvoucher inner join salepur on masvoucher.vno = salepur.vno "
                               "inner join salestax on salepur.vno = salestax.vno "
                               "inner join accmst on salestax.salesid = accmst.accid where (") +
                    kSales + QStringLiteral(" or ") + kCredit + QLatin1Char(')'),
                {}};
  rest.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(branch)
      .append(QStringLiteral(" group by salestax.salesid, accmst.acname"));
  // Named as the grid heads them: the party, its sales amount and its sales tax.
  return {QStringLiteral("accmst.acname as Party, ") + sign(QStringLiteral("salestax.amount")) +
              QStringLiteral(" as [Sales Amount], ") + sign(QStringLiteral("salestax.salestax")) +
              QStringLiteral(" as [Sales Tax]"),
          rest};
}

}  // namespace

void WriteTaxSummaryRows(const QDate& from, const QDate& to, const BoundSql& branch) {
  const auto [columns, rest] = SummaryParts(from, to, branch);
  ReportRows(QStringLiteral("Tempsummary"))
      .insertSelect({QStringLiteral("Party"), QStringLiteral("Amount"), QStringLiteral("SalesTax")}, {columns, {}}, rest);
}

BoundSql TaxSummaryQuery(const QDate& from, const QDate& to, const BoundSql& branch) {
  const auto [columns, rest] = SummaryParts(from, to, branch);
  // The grouped query is wrapped in a sub-select so "order by 1" sorts by party name.
  BoundSql sql{QStringLiteral("select * from (select ") + columns + QLatin1Char(' '), {}};
  return sql.append(rest).append(QStringLiteral(") order by 1"));
}

QString RegisterTitle(RegisterClass cls) {
  switch (cls) {
    case RegisterClass::Local: return QStringLiteral("Local Sales Tax Register");
    case RegisterClass::Central: return QStringLiteral("Central Sales Tax Register");
    case RegisterClass::Both: break;
  }
  // Both, or any value not named in the switch, gets the general title.
  return QStringLiteral("Sales Tax Register");
}

BoundSql RegisterClassCondition(RegisterClass cls) {
  switch (cls) {
    // Local takes sales accounts with an LST or VAT code, and Central those with CST. Both returns
    // an empty BoundSql and adds no test.
    case RegisterClass::Local: return {QStringLiteral("(ACCMST_1.stcd = 'LST' or ACCMST_1.stcd = 'VAT')"), {}};
    case RegisterClass::Central: return {QStringLiteral("ACCMST_1.stcd = 'CST'"), {}};
    case RegisterClass::Both: break;
  }
  return {};
}

// Two inserts fill TempRc: first the sales bills from their salestax rows, marked 'S' and with a
// form number, then the credit notes from their headers, marked 'C' and negated.
void WriteTaxRegisterRows(RegisterClass cls, const QDate& from, const QDate& to, const BoundSql& branch) {
  const ReportRows rows(QStringLiteral("TempRc"));
  const QString hasForm = QStringLiteral("ifnull(trim(ACCMST_1.frm), '') <> ''");
  const QString taxed = QStringLiteral("ifnull(ACCMST_1.st, 0) <> 0");
  // The figures of one row: `sign` is "" for a sales bill and "-" for a credit note, whose
  // taxable amount and tax come from its header.
  auto figures = [&](const QString& sign, const QString& taxable, const QString& tax) {
    // Each figure lands in exactly one of three pairs of columns. Accounts with a form fill day1
    // and day2, taxed accounts without a form fill day3 and day4, and untaxed accounts without a
    // form fill day5 only. The form test wins over the tax test.
    auto when = [&](const QString& test, const QString& value) {
      return QStringLiteral("case when ") + test + QStringLiteral(" then ") + sign + QStringLiteral("ifnull(") + value +
             QStringLiteral(", 0) else 0.0 end");
    };
    return QStringList{
        QStringLiteral("salepur.trndate"), QStringLiteral("salepur.billno"), QStringLiteral("accmst.acname"),
        QStringLiteral("ifnull(accmst.adr1, '') || ' ' || ifnull(accmst.adr2, '') || ' ' || ifnull(accmst.adr3, '')"),
        sign + QStringLiteral("ifnull(salepur.billamt, 0)"), sign + QStringLiteral("ifnull(") + taxable + QStringLiteral(", 0)"),
        QStringLiteral("accmst.cstno"), QStringLiteral("ACCMST_1.frm"),
        when(hasForm, taxable), when(hasForm, tax),
        when(QStringLiteral("not ") + hasForm + QStringLiteral(" and ") + taxed, taxable),
        when(QStringLiteral("not ") + hasForm + QStringLiteral(" and ") + taxed, tax),
        when(QStringLiteral("not ") + hasForm + QStringLiteral(" and not ") + taxed, taxable),
        sign + QStringLiteral("(ifnull(salepur.billamt, 0) - ifnull(salepur.salesamt, 0) - ifnull(salepur.salestax, 0))"),
        QStringLiteral("salepur.grno"), QStringLiteral("ifnull(city.areaname, '')"), QStringLiteral("ACCMST_1.acname")};
  };
  // These targets follow the order of the figures list, then vtype. The sales insert adds formno
  // as a nineteenth column.
  const QStringList columns{QStringLiteral("billdate"),  QStringLiteral("billno"),   QStringLiteral("acname"),
                            QStringLiteral("particulars"), QStringLiteral("amount"), QStringLiteral("balance"),
                            QStringLiteral("statename"), QStringLiteral("accid"),    QStringLiteral("day1"),
                            QStringLiteral("day2"),      QStringLiteral("day3"),     QStringLiteral("day4"),
                            QStringLiteral("day5"),      QStringLiteral("received"), QStringLiteral("areaid"),
                            QStringLiteral("areaname"),  QStringLiteral("stateid"),  QStringLiteral("vtype")};
  // The party and city are left-joined, so a bill with no matching party or city still appears,
  // with an empty area name. The text ends in " where " so the kind test follows directly.
  const QString parties = QStringLiteral(" left join accmst on salepur.accid = accmst.accid "
                                         "left join city on accmst.cityid = city.areaid "
                                         "inner join masvoucher on salepur.vno = masvoucher.vno where ");

  QStringList sales = figures({}, QStringLiteral("salestax.amount"), QStringLiteral("salestax.salestax"));
  sales << QStringLiteral("'S'")
        << QStringLiteral("coalesce((select min(openf.FormNo) from openf where openf.vno = salepur.vno and "
                          "ifnull(openf.FormNo, '') <> ''), ' ')");
  BoundSql salesRest{QStringLiteral("from salestax inner join salepur on salestax.vno = salepur.vno "
                                    "inner join accmst as ACCMST_1 on salestax.salesid = ACCMST_1.accid") +
                         parties + kSales,
                     {}};
  salesRest.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(RegisterClassCondition(cls))
      .andWhere(branch)
      .append(QStringLiteral(" order by ACCMST_1.accid, accmst.accid, salepur.trndate, salepur.billno"));
  // The column list is copied before formno is appended, so `columns` keeps eighteen entries for
  // the credit notes.
  rows.insertSelect(QStringList(columns) << QStringLiteral("formno"), {sales.join(QStringLiteral(", ")), {}}, salesRest);

  // A credit note has no salestax rows, so its taxable amount and tax come from its salepur header
  // with a "-" in front. For example, a credit of 200 becomes -200.
  QStringList credits = figures(QStringLiteral("-"), QStringLiteral("salepur.salesamt"), QStringLiteral("salepur.salestax"));
  credits << QStringLiteral("'C'");
  // A credit note's sales account is taken from salepur.salesid.
  BoundSql creditRest{QStringLiteral("from salepur inner join accmst as ACCMST_1 on salepur.salesid = ACCMST_1.accid") +
                          parties + kCredit,
                      {}};
  creditRest.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(RegisterClassCondition(cls))
      .andWhere(branch)
      .append(QStringLiteral(" order by ACCMST_1.accid, accmst.accid, salepur.trndate, salepur.billno"));
  // The credit notes go in after the sales. Their formno column is left unset.
  rows.insertSelect(columns, {credits.join(QStringLiteral(", ")), {}}, creditRest);
}
