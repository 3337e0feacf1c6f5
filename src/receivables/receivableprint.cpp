// The print sequence of the receivable and payable prints; see receivableprint.h.
#include "receivables/receivableprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "report/reportengine.h"
#include "ui/core/reportrows.h"
#include "ui/reportprint.h"

// For example, name "PhoneNo" and value V give PhoneNo='V', with the value first passed through
// NoQuote.
QString TextFormula(const QString& name, const QString& value) {
  return name + QStringLiteral("='") + NoQuote(value) + QLatin1Char('\'');
}

void AddCompanyContacts(SlotFormulas& f) {
  Recordset rs = gDb->openrset(QStringLiteral("select phone, cstno, faxno, emailno, website from company"));
  // Without a company row no contact slot is set, and the map keeps what it had.
  if (rs.eof()) return;
  f[190] = TextFormula(QStringLiteral("PhoneNo"), rs.text("phone"));
  f[191] = TextFormula(QStringLiteral("CSTNo"), rs.text("cstno"));
  f[192] = TextFormula(QStringLiteral("FaxNo"), rs.text("faxno"));
  f[193] = TextFormula(QStringLiteral("EmailNo"), rs.text("emailno"));
  f[194] = TextFormula(QStringLiteral("WebSite"), rs.text("website"));
}

void AddCompany(SlotFormulas& f, bool separateLines) {
  f[77] = CompNameFormula();
  // The joined address comes from CompAddrFormula; the split lines read the current company's
  // entry of each address list.
  if (!separateLines) {
    f[78] = CompAddrFormula();
    return;
  }
  f[78] = TextFormula(QStringLiteral("compaddr"), gCoAddr.value(gCoIdx));
  f[79] = TextFormula(QStringLiteral("compaddr1"), gCoAddr1.value(gCoIdx));
  f[80] = TextFormula(QStringLiteral("compaddr2"), gCoAddr2.value(gCoIdx));
}

bool RunReceivablePrint(const QString& templateFile, const std::function<void()>& fill, const SlotFormulas& formulas,
                        const QString& table) {
  ReportEngine& cr = Cr();
  // The reset comes before the fill, and a failed fill returns before any template is loaded.
  cr.reset();
  if (!FillInOneTransaction(fill)) return false;
  cr.setReportFileName(gDb->Reppath() + templateFile);
  SetReportData();
  // The map hands the formulas over in ascending slot order.
  for (const auto& [slot, text] : formulas) cr.setFormula(slot, text);
  // Only rows whose partname is this workstation's name are printed, for example
  // {temprc.partname}='<machine>' with the default table.
  cr.setSelectionFormula(QStringLiteral("{%1.partname}='").arg(table) + gMachine + QLatin1Char('\''));
  return cr.printReport(1);
}
