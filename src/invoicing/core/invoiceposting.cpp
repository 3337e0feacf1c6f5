// The ledger posting table of invoices and notes; see invoiceposting.h.
#include "invoicing/core/invoiceposting.h"

#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"

namespace {
const QString kRoundOffAccount = QStringLiteral("RNDOFF");

LedgerRow Line(const QString& accid, double amount) {
  LedgerRow row;
  row.accid = accid;
  row.amount = amount;
  return row;
}

// Grows the table to reach `row`. Rows skipped on the way stay default-built, which keeps each
// later row at its fixed ledger line.
void Put(std::vector<LedgerRow>& rows, size_t row, LedgerRow value) {
  if (rows.size() <= row) rows.resize(row + 1);
  rows[row] = std::move(value);
}
}  // namespace

std::optional<std::vector<LedgerRow>> BuildInvoicePosting(const InvoicePostingInput& in,
                                                          bool requireTaxAccount) {
  const InvoiceTotals& t = in.totals;
  // Any sign that is not negative posts as +1, so 0 behaves like a sales invoice.
  const double sign = in.sign < 0 ? -1.0 : 1.0;
  // Every figure that is not zero is posted, whatever its sign: a bill of returned goods (a
  // line of negative quantity or rate) has a negative tax that must reach its account too.
  if (requireTaxAccount && t.tax != 0 && in.taxAccount.trimmed().isEmpty()) return std::nullopt;

  // The table starts with four rows, so rows 1 to 3 exist even when only the sales row is filled.
  std::vector<LedgerRow> rows(4);
  Put(rows, 0, Line(in.party, sign * t.partyAmount()));
  size_t next = 1;
  if (in.itemWise) {
    for (const auto& code : in.codeTotals) {
      if (code.taxCode.trimmed().isEmpty()) return std::nullopt;
      Put(rows, next++, Line(code.taxCode, -sign * code.total));
    }
  } else {
    // With taxInCost the sales or purchase row takes taxable plus tax, rounded as shown, and no
    // separate tax row follows.
    Put(rows, next++, Line(in.salesAccount, -sign * (in.taxInCost ? AsShown(t.taxable + t.tax) : t.taxable)));
  }
  if (t.tax != 0 && !in.taxInCost) Put(rows, next++, Line(in.taxAccount, -sign * t.tax));

  // Charges begin at firstChargeRow unless the rows before reach past it. Eight tax codes plus a
  // tax row end at row 9, so charges start at row 10.
  next = std::max(next, in.firstChargeRow);
  for (const ChargeLine& c : in.charges) {
    if (!c.afterTax()) continue;
    Put(rows, next++, {c.accid, -sign * c.signedAmount(), true, c.atbt.trimmed().left(1)});
  }
  // The round-off row comes last and is added only when rounding changed the bill.
  if (const double d = t.roundOffDiff(); d != 0) Put(rows, next++, Line(kRoundOffAccount, -sign * d));
  return rows;
}

bool IsLocalVat(const QString& taxAccount) {
  const QString s = taxAccount.trimmed();
  return s.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0 ||
         s.compare(QLatin1String("VAT001"), Qt::CaseInsensitive) == 0;
}

QString TaxAccountOf(const QString& salesAccount) {
  return gDb->scalar(QStringLiteral("select stcd from accmst where accid = ?"), {salesAccount})
      .toString()
      .trimmed();
}

bool PostInvoiceLedger(const InvoicePostingInput& input, const QDate& trnDate, long long vno,
                       const QString& particulars, bool requireTaxAccount) {
  const auto rows = BuildInvoicePosting(input, requireTaxAccount);
  if (!rows) {
    MsgBox(kTaxCodeMissing, MsgButtons::Ok, MsgIcon::Information);
    gErrFlag = true;
    return false;
  }
  return PostLdgrArr(*rows, trnDate, vno, particulars);
}
