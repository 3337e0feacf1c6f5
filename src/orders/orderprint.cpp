// The print of an order; see orderprint.h.
#include "orders/orderprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/recordset.h"
#include "data/values.h"
#include "ui/reportprint.h"
#include "voucherkit/billprint.h"

using billprint::Number;
using billprint::Quoted;

// Reads the party's name and address by header.party, builds the report formulas and hands the job
// to PrintReport, whose result it returns.
bool PrintOrder(const OrderEntry& entry, const OrderHeader& header) {
  const Recordset party =
      gDb->openrset(QStringLiteral("select AcName, adr1, adr2, adr3 from Accmst where accid = ?"), {header.party});
  // With no Accmst row for header.party every field is empty, so the name and address print blank
  // instead of stopping the print.
  const auto field = [&party](const char* name) {
    return party.empty() ? QString() : party.text(QLatin1String(name)).trimmed();
  };
  ReportPrintJob job;
  job.templateFile = QStringLiteral("salesordernew.rpt");
  job.formulas << Quoted(QStringLiteral("dbcosale1"), header.orderNo)
               << Quoted(QStringLiteral("CustAdd1"), NoQuote(field("adr1")))
               << Quoted(QStringLiteral("CustAdd2"), NoQuote(field("adr2")))
               << Quoted(QStringLiteral("CustAdd3"), NoQuote(field("adr3")))
               << Quoted(QStringLiteral("PartyName"), field("AcName"))
               << Quoted(QStringLiteral("dbcosale2"), header.date.toString(QStringLiteral("dd/MM/yyyy")))
               << Number(QStringLiteral("BillTotal"), entry.Amount() + header.charges);
  job.contacts = true;
  // The main report prints the line rows ('P'); the charge rows ('O') go to the subreport.
  const QString workstation = QStringLiteral("{temprc.partname}='") + gMachine + QLatin1Char('\'');
  job.selectionTail = QStringLiteral("' and {temprc.accid}='P'");
  job.subreportSelections << workstation + QStringLiteral(" and {temprc.accid}='O'");
  // The rows are written under the order number when PrintReport runs fillRows; the captured
  // references are valid only until PrintOrder returns.
  job.fillRows = [&entry, &header] { entry.WriteOrderRows(header.orderNo); };
  return PrintReport(job);
}
