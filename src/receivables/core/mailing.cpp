// The mailing list and its label rows; see mailing.h.
#include "receivables/core/mailing.h"

#include "ui/core/reportrows.h"

BoundSql MailPartiesSql(const MailChoice& c) {
  // The always-true 1 = 1 lets each condition join with " and ". The left join keeps accounts
  // without a city until a city is chosen; then their null areaid fails the match.
  BoundSql sql{QStringLiteral("select accmst.acname, accmst.adr1, accmst.tlno, accmst.mobl, accmst.cper, accmst.adr2, "
                              "accmst.adr3, accmst.accid from accmst left join city on accmst.cityid = city.areaid "
                              "where 1 = 1"),
               {}};
  if (!c.party.isEmpty()) sql.append(QStringLiteral(" and accmst.accid = ?"), {c.party});
  // A plain substring: wildcard signs the user types are matched as they are.
  if (!c.search.isEmpty())
    sql.append(QStringLiteral(" and instr(lower(accmst.acname), lower(?)) > 0"), {c.search});
  // A city of only blanks sets no filter; otherwise the trimmed value is bound.
  if (!c.city.trimmed().isEmpty()) sql.append(QStringLiteral(" and city.areaid = ?"), {c.city.trimmed()});
  sql.append(QStringLiteral(" order by accmst.acname"));
  return sql;
}

void WriteMailRows(const std::vector<MailAddress>& addresses, bool withContact) {
  const ReportRows rows(QStringLiteral("TempRc"));
  rows.clear();
  for (const MailAddress& a : addresses)
    rows.insert({"acname", "address", "companyname1", "address1", "areaid", "stateid", "StateName", "Day1"},
                {a.name, a.adr1, a.adr2, a.adr3, a.phone, a.mobile, withContact ? a.contact : QStringLiteral(" "), 1});
}
