// The kinds of service voucher and their save options; see servicevoucher.h.
#include "invoicing/core/servicevoucher.h"

#include <array>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/invoiceposting.h"

namespace {
// The four kinds are in fixed order. Each row gives the voucher type, a title, two codes, the
// sign, the series type and whether it is on the purchase side; PURCWI has no series type.
const std::array<ServiceKind, 4>& Kinds() {
  // This function-local static is built on the first call and shared by reference afterwards.
  static const std::array<ServiceKind, 4> kinds{{
      {QStringLiteral("SALEWI"), QStringLiteral("Service Charge Invoice"), QStringLiteral("CUST"),
       QStringLiteral("TI01"), 1, QStringLiteral("SALE"), false},
      {QStringLiteral("CREDITWI"), QStringLiteral("Credit Note Without Inventory"), QStringLiteral("CUST"),
       QStringLiteral("TI01"), -1, QStringLiteral("CN"), false},
      {QStringLiteral("PURCWI"), QStringLiteral("Service Charge Purchase "), QStringLiteral("SUPP"),
       QStringLiteral("TE02"), -1, QString(), true},
      {QStringLiteral("DEBITWI"), QStringLiteral("Debit Note Without Inventory"), QStringLiteral("SUPP"),
       QStringLiteral("TE02"), 1, QStringLiteral("DN"), true},
  }};
  return kinds;
}

// Trims only `a` and compares it, ignoring case, with the literal `b`.
bool Is(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

InvoiceKind ServiceKind::invoiceKind() const {
  InvoiceKind kind;
  kind.vtype = vtype;
  kind.sign = sign;
  kind.seriesType = serType;
  // The sales side refuses a taxed bill without a tax account, as the sales invoice does; on
  // the purchase side the tax account is only used for local VAT, where it is the VAT account.
  kind.requireTaxAccount = !purchaseSide;
  kind.checkCreditLimit = false;
  // Only PURCWI sets duplicateOfParty, as the purchase invoice kind does.
  kind.duplicateOfParty = vtype == QLatin1String("PURCWI");
  kind.taxInCost = purchaseSide;
  // No service kind writes stock lines.
  kind.stockLines = false;
  return kind;
}

std::optional<ServiceKind> ServiceKindOf(const QString& vtype) {
  for (const ServiceKind& k : Kinds())
    if (Is(vtype, k.vtype.toLatin1().constData())) return k;
  return std::nullopt;
}

QString ServiceHeading(const QString& vtype, const QString& taxAccount) {
  // A tax account is recognised only by the exact codes VAT/VAT001 or CST/CST001. A sale or
  // purchase with any other tax account gets an empty heading, while the two notes get theirs
  // whatever the tax account.
  const bool vat = Is(taxAccount, "VAT") || Is(taxAccount, "VAT001");
  const bool cst = Is(taxAccount, "CST") || Is(taxAccount, "CST001");
  if (Is(vtype, "SALEWI") && vat) return QStringLiteral("SERVICE CHARGE TAX INVOICE");
  if (Is(vtype, "SALEWI") && cst) return QStringLiteral("SERVICE CHARGE INVOICE");
  if (Is(vtype, "PURCWI") && vat) return QStringLiteral("SERVICE CHARGE TAX PURCHASE");
  if (Is(vtype, "PURCWI") && cst) return QStringLiteral("SERVICE CHARGE PURCHASE");
  if (Is(vtype, "CREDITWI")) return QStringLiteral("CREDIT NOTE WITHOUT INVENTORY");
  if (Is(vtype, "DEBITWI")) return QStringLiteral("DEBIT NOTE WITHOUT INVENTORY");
  return {};
}

ServiceBody ReadServiceBody(long long vno) {
  const Recordset rs = gDb->openrset(QStringLiteral("select netsale, desc1, desc2, desc3, desc4 from salepur "
                                                    "left join salepurdesc on salepur.vno = salepurdesc.vno "
                                                    "where salepur.vno = ?"),
                                     {vno});
  ServiceBody body;
  body.amount = rs.number(QStringLiteral("netsale"));
  // desc1 to desc4 fill lines[0] to lines[3] in order; the amount comes from netsale.
  for (int i = 0; i < 4; ++i) body.lines[i] = rs.text(QStringLiteral("desc%1").arg(i + 1));
  return body;
}

bool HasTaxNumber(const QString& accid) {
  // A tax number made only of spaces counts as none.
  return !gDb->scalar(QStringLiteral("select tinno from accmst where accid = ?"), {accid}).toString().trimmed().isEmpty();
}
