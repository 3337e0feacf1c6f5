// The forms due statement; see formsdue.h.
#include "receivables/core/formsdue.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace {
// The bill's party fields as the statement and its print rows show them.
const QString kAddress = QStringLiteral("coalesce(accmst.adr1, '') || coalesce(accmst.adr2, '') || coalesce(accmst.adr3, '')");

// The select list and joins with the two fixed conditions of the setting: the voucher type
// and the party's group. `columns` is the select list.
BoundSql BaseSelection(bool customers, const QString& columns) {
  // The two parameters are the voucher type prefix and the party group. Comparing only the first
  // four characters lets every type beginning "SALE" or "PURC" match.
  return {QStringLiteral("select %1 from openf inner join masvoucher on masvoucher.vno = openf.vno "
                         "inner join accmst on accmst.accid = openf.accid "
                         "where substr(masvoucher.vtype, 1, 4) = ? and accmst.grpid = ?")
              .arg(columns),
          {customers ? QStringLiteral("SALE") : QStringLiteral("PURC"),
           customers ? QStringLiteral("BA025") : QStringLiteral("BL023")}};
}

// The "?" for Machine sits in the select list, before the where clause's two, so callers push
// gMachine to the front of the params.
QString StatementColumns() {
  return QStringLiteral("openf.billno as \"Bill No\", accmst.acname as \"Party\", "
                        "strftime('%d/%m/%Y', openf.trndate) as \"Date\", openf.billamt as \"Amount\", "
                        "%1 as \"Address\", accmst.tlno as \"Phone\", ? as \"Machine\"")
      .arg(kAddress);
}

// The statement's own conditions: party, outstanding form, period and branch.
BoundSql StatementConditions(const FormsDueQuery& q) {
  // Starting with "recd = 0" lets every later condition be joined with andWhere.
  BoundSql where{QStringLiteral("openf.recd = 0"), {}};
  if (!q.party.isEmpty()) where.andWhere({QStringLiteral("openf.accid = ?"), {q.party}});
  // A form of only blanks counts as no form, so every form is listed.
  if (!q.form.trimmed().isEmpty()) where.andWhere({QStringLiteral("openf.form = ?"), {q.form}});
  where.andWhere(PeriodCondition(QStringLiteral("openf.trndate"), q.from, q.to));
  where.andWhere(q.branch);
  return where;
}

const QString kOrder = QStringLiteral(" order by accmst.acname, openf.trndate");
const QString kInsert = QStringLiteral("insert into TempRc (billno, acname, billdate, amount, particulars, statename, partname) ");
}  // namespace

// current takes the first row's text even when that row is then skipped. With no rows, both
// current and entries stay empty.
FormNames ReadFormNames() {
  FormNames names;
  bool first = true;
  for (Recordset rs = gDb->openrset(QStringLiteral("select distinct form from openf")); !rs.eof(); rs.moveNext()) {
    const QVariant value = rs.value(0);
    const QString text = value.toString();
    if (first) names.current = text;
    first = false;
    // "0" is tested on its own because Val gives 0 for it. Any other name with a nonzero Val, such
    // as "12", is skipped.
    if (value.isNull() || text.trimmed().isEmpty() || text.trimmed() == u"0" || Val(text) != 0) continue;
    names.entries << text;
  }
  return names;
}

// Param order follows the text: the workstation in the select list, then the type and group, then
// the conditions.
BoundSql FormsDueSql(const FormsDueQuery& q) {
  BoundSql sql = BaseSelection(q.customers, StatementColumns());
  sql.params.push_front(gMachine);
  sql.append(QStringLiteral(" and ")).append(StatementConditions(q)).append(kOrder);
  return sql;
}

QString OpeningFormsParty() {
  // The parties the print-all dialog lists for this statement, narrowed to sales bills.
  BoundSql sql = PartyReportKindFor(QStringLiteral("FormsDue")).parties;
  // Puts the sales condition after each " where " of the dialog's party query. The first row's
  // second column is returned.
  sql.text.replace(QStringLiteral(" where "), QStringLiteral(" where substr(masvoucher.vtype, 1, 4) = 'SALE' and "));
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  return rs.recordCount() ? rs.at(0, 1).toString() : QString();
}

// The columns carry no aliases because the insert fills TempRc by position: billno, acname,
// billdate, amount (as text with two decimals), particulars (the address), statename (the phone)
// and partname (the workstation).
void FillFormsDueRows(const FormsDueQuery& shown, const PartyChoice& choice) {
  gDb->exsql(QStringLiteral("delete from TempRc where partname = ?"), {gMachine});
  const QString columns = QStringLiteral(
      "openf.billno, accmst.acname, strftime('%d/%m/%Y', openf.trndate), printf('%.2f', openf.billamt), %1, "
      "accmst.tlno, ?").arg(kAddress);
  BoundSql sql{kInsert, {}};
  if (choice.range == PartyRange::Selective) {
    BoundSql select = BaseSelection(shown.customers, columns);
    select.params.push_front(gMachine);
    sql.append(select).append(QStringLiteral(" and ")).append(StatementConditions(shown)).append(kOrder);
  } else if (choice.range == PartyRange::All) {
    BoundSql select = BaseSelection(shown.customers, columns);
    select.params.push_front(gMachine);
    // The party is cleared so every party is listed. The form is still compared through coalesce,
    // so a blank form matches only rows whose form is null or empty.
    FormsDueQuery every = shown;
    every.party.clear();
    sql.append(select)
        .append(QStringLiteral(" and coalesce(openf.form, '') = ? and "), {shown.form})
        .append(StatementConditions(every))
        .append(kOrder);
  } else {
    // Each bill once: the same party name, date, number and amount is one row.
    BoundSql select = BaseSelection(shown.customers, QStringLiteral("distinct ") + columns);
    // This branch uses no StatementConditions, so neither period nor party applies. recd = 0 and
    // the branch are added by hand. distinct applies to the whole row, address and phone included.
    select.params.push_front(gMachine);
    sql.append(select)
        .append(QStringLiteral(" and coalesce(openf.form, '') = ? and openf.recd = 0 and accmst.acname >= ? "
                               "and accmst.acname <= ?"),
                {shown.form, choice.fromBound(), choice.toBound()})
        .andWhere(shown.branch)
        .append(kOrder);
  }
  // Runs the delete and this insert ... select without a transaction of its own.
  gDb->exsql(sql.text, sql.params);
}

// Only form rows whose vno is 0 are touched.
void ResetFormBatches() { gDb->exsql(QStringLiteral("update openf set srno = 0 where vno = 0")); }
