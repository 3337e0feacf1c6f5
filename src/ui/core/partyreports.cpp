// The kinds of print-all run; see partyreports.h.
#include "ui/core/partyreports.h"

namespace {
// The condition is pasted into the text as it stands and nothing is bound, so callers pass only
// this file's fixed conditions; rows come back by acname, with accid as the second column.
BoundSql Accounts(const QString& condition) {
  return {QStringLiteral("select acname, accid from accmst where ") + condition + QStringLiteral(" order by acname"), {}};
}
}  // namespace

PartyReportKind PartyReportKindFor(const QString& repKind, bool suppliers) {
  // Only the receivable and age-analysis kinds use this; the ledger kinds name their group
  // whatever `suppliers` says.
  const QString parties = suppliers ? QStringLiteral("grpid = 'BL023' and ro = 0") : QStringLiteral("grpid = 'BA025' and ro = 0");
  if (repKind == u"RECEIVEABLENEW")
    return {suppliers ? QStringLiteral("Payable Statement ") : QStringLiteral("Receiveable Statement "), Accounts(parties)};
  if (repKind == u"RECAGENEW") return {QStringLiteral("Age Analysis"), Accounts(parties)};
  if (repKind == u"LEDGER")
    return {QStringLiteral("Ledger"), Accounts(QStringLiteral("grpid not in ('BA025', 'BL023', 'BA021')"))};
  if (repKind == u"CUSTOMERLEDGER")
    return {QStringLiteral("Customer Ledger"), Accounts(QStringLiteral("grpid = 'BA025' and ro = 0"))};
  if (repKind == u"SUPPLIERLEDGER")
    return {QStringLiteral("Supplier Ledger"), Accounts(QStringLiteral("grpid = 'BL023' and ro = 0"))};
  // The caption stays "All Reports" while the list holds the parties of bills with a sales-tax
  // line whose account's stcd is not a single space; the grouping lists each party once.
  if (repKind == u"FormsDue") {
    // The parties of sales and purchase bills that carry a taxed sales account.
    return {QStringLiteral("All Reports"),
            {QStringLiteral("select accmst.acname, accmst.accid from salepur "
                            "inner join masvoucher on masvoucher.vno = salepur.vno "
                            "inner join salestax on salestax.vno = salepur.vno "
                            "inner join accmst tax on tax.accid = salestax.salesid "
                            "inner join accmst on accmst.accid = salepur.accid where tax.stcd <> ' ' "
                            "group by accmst.acname, accmst.accid order by accmst.acname, accmst.accid"),
             {}}};
  }
  // An unknown kind gives an empty query, so the dialog lists nothing.
  return {QStringLiteral("All Reports"), {}};
}
