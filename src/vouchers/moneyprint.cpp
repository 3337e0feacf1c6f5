// The print of a saved receipt, payment or journal; see moneyprint.h.
#include "vouchers/moneyprint.h"

#include <QApplication>
#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/core/reportrows.h"
#include "ui/reportprint.h"
#include "voucherkit/billprint.h"
#include "vouchers/core/moneyposting.h"

namespace {

// The workstation's TempRc rows are cleared, then one row per ledger line of `vno` is inserted.
// The column list and the select grow in step. For a voucher they are vno, acname, billdate, day1,
// day2, particulars against 1, acname, TrnDate, Damount, Camount, Particulars. A receipt drops the
// fourth item from both.
void fillRows(long long vno, MoneyPrintKind kind) {
  const ReportRows rows(QStringLiteral("TempRc"));
  rows.clear();
  QStringList columns{QStringLiteral("vno"), QStringLiteral("acname"), QStringLiteral("billdate")};
  QString select = QStringLiteral("1, a.acname, l.TrnDate");
  if (kind == MoneyPrintKind::Voucher) {
    columns << QStringLiteral("day1");
    select += QStringLiteral(", l.Damount");
  }
  columns << QStringLiteral("day2") << QStringLiteral("particulars");
  select += QStringLiteral(", l.Camount, l.Particulars");
  rows.insertSelect(columns, {select, {}},
                    {QStringLiteral("from ldgr l inner join accmst a on a.accid = l.Accid where l.vno = ?"
                                    " order by l.srno"),
                     {vno}});
}

// The company's contacts and tax numbers, passed only when the company row exists.
QStringList companyFormulas() {
  // No company row means no company formulas are passed at all.
  const Recordset co = gDb->openrset(QStringLiteral("select phone, faxno, emailno, website, lstno, cstno from company"));
  if (co.empty()) return {};
  // Formula names and company columns pair by index; both arrays hold six entries, matching the
  // loop.
  const char* names[] = {"PhoneNo", "FaxNo", "EmailNo", "WebSite", "TinNo", "CstNo"};
  const char* columns[] = {"phone", "faxno", "emailno", "website", "lstno", "cstno"};
  QStringList formulas;
  for (int i = 0; i < 6; ++i)
    formulas << billprint::Quoted(QLatin1String(names[i]), co.text(QLatin1String(columns[i])));
  return formulas;
}

}  // namespace

QString MoneyVoucherHeading(const QString& cashOrBank) {
  // The cash account id is compared without regard to case; any other account gets the bank
  // heading.
  return cashOrBank.compare(kCashAccount, Qt::CaseInsensitive) == 0 ? kCashVoucherHeading : kBankVoucherHeading;
}

bool PrintMoneyVoucher(long long vno, const QString& heading, MoneyPrintKind kind) {
  // The wait cursor covers the whole job, including the row fill that PrintReport runs through
  // job.fillRows, and is restored whether or not it printed.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ReportPrintJob job;
  const bool receipt = kind == MoneyPrintKind::Receipt;
  job.templateFile = receipt ? QStringLiteral("Receipt.rpt") : QStringLiteral("Voucher.rpt");
  // The fill captures vno and kind by value and runs only when PrintReport calls it.
  job.fillRows = [vno, kind] { fillRows(vno, kind); };
  job.formulas = companyFormulas();
  job.formulas << billprint::Quoted(QStringLiteral("Vouhed"), heading);
  // Only the receipt template gets the acknowledgement text.
  if (receipt) job.formulas << billprint::Quoted(QStringLiteral("formattext2"), kReceiptAcknowledgement);
  const bool printed = PrintReport(job);
  QApplication::restoreOverrideCursor();
  return printed;
}
