// The print of a quotation; see quotationprint.h.
#include "orders/quotationprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/recordset.h"
#include "data/values.h"
#include "ui/reportprint.h"
#include "voucherkit/billprint.h"

using billprint::Number;
using billprint::Quoted;

// Works as the order print does, but picks the template by edition, takes the title and terms from
// the voucher type and adds the letter texts.
bool PrintQuotation(const QuotationEntry& entry, const QuotHeader& header) {
  const Recordset party =
      gDb->openrset(QStringLiteral("select AcName, adr1, adr2, adr3 from Accmst where accid = ?"), {header.party});
  const auto field = [&party](const char* name) {
    return party.empty() ? QString() : party.text(QLatin1String(name)).trimmed();
  };
  // Dates print as dd/MM/yyyy, with a two-digit day and month.
  const auto date = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
  // A saved type wins; with none yet, the type follows the header's proforma flag. The title and
  // the terms lookup both use this type.
  const QString vtype = entry.savedType.isEmpty() ? QuotationType(header.proforma) : entry.savedType;
  const QString title = QuotationTitle(vtype);
  ReportPrintJob job;
  // The edition is compared without regard to case, so "snev" also selects quotationSNEV.rpt.
  job.templateFile = gEdition.compare(QLatin1String("SNEV"), Qt::CaseInsensitive) == 0
                         ? QStringLiteral("quotationSNEV.rpt")
                         : QStringLiteral("quotationnew.rpt");
  job.formulas << Quoted(QStringLiteral("dbcosale2"), header.number)
               << Quoted(QStringLiteral("dtpsale1"), date(header.date))
               << Quoted(QStringLiteral("CustAdd1"), NoQuote(field("adr1")))
               << Quoted(QStringLiteral("CustAdd2"), NoQuote(field("adr2")))
               << Quoted(QStringLiteral("CustAdd3"), NoQuote(field("adr3")))
               << Quoted(QStringLiteral("dbcosale1"), field("AcName"))
               << Quoted(QStringLiteral("dtpsale2"), date(header.validUpTo))
               << Quoted(QStringLiteral("dtpsale3"), date(header.enquiryDate))
               << Quoted(QStringLiteral("txtsale2"), header.enquiryNo)
               << Quoted(QStringLiteral("Packing"), gPackOn ? QStringLiteral("Packing") : QString())
               << Quoted(QStringLiteral("RMTypeHead"), QuotationLetterText(9))
               << Quoted(QStringLiteral("RMTypeFoot"), QuotationLetterText(10))
               << Number(QStringLiteral("BillTotal"), entry.Total())
               << Quoted(QStringLiteral("Title"), title) << Quoted(QStringLiteral("No"), title + QStringLiteral(" No."));
  // A type without terms leaves the template's own texts.
  const Recordset terms = gDb->openrset(
      QStringLiteral("select trm1, trm2, trm3, trm4, trm5, trm6, trm7 from trmsconds where vtype = ?"), {vtype});
  // When the type has a terms row, all seven Terms formulas are set, including empty ones, which
  // then override the template's texts.
  if (!terms.empty())
    for (int i = 1; i <= 7; ++i)
      job.formulas << Quoted(QStringLiteral("Terms%1").arg(i), terms.text(QStringLiteral("trm%1").arg(i)));
  job.contacts = true;
  // The main report prints the line rows ('P'); the charge rows ('O') of the printed number go
  // to the subreport.
  const QString workstation = QStringLiteral("{temprc.partname}='") + gMachine + QLatin1Char('\'');
  job.selectionTail = QStringLiteral("' and {temprc.accid}='P'");
  // Unlike the order print, the subreport is also limited to charge rows whose billno equals the
  // template's Pm-temprc.billno parameter.
  job.subreportSelections << workstation +
                                 QStringLiteral(" and {temprc.accid}='O' and {temprc.billno}={?Pm-temprc.billno}");
  // The rows are written under header.number, the same number the report shows in dbcosale2.
  job.fillRows = [&entry, &header] { entry.WriteQuotationRows(header.number); };
  return PrintReport(job);
}
