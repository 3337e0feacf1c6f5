// The external print hand-off; see handoff.h.
#include "invoicing/handoff.h"

#include <QDir>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/dbfappend.h"
#include "platform/environment.h"
#include "platform/messages.h"

namespace {

// The table that is appended to inside the hand-off folder and read by the bill program.
const QString kTableFile = QStringLiteral("Sinv.dbf");

// The layout of a Sinv the hand-off creates itself: every field it writes, texts as wide as
// the characters it keeps (or the stored column), figures wide enough for any bill.
const std::vector<DbfFieldDef> kDefaultLayout = {
    {"Comn", 'C', 50, 0},     {"Cpadr1", 'C', 50, 0},   {"Cpadr2", 'C', 50, 0},
    {"Acname", 'C', 30, 0},   {"Adr1", 'C', 30, 0},     {"Adr2", 'C', 30, 0},
    {"Adr3", 'C', 30, 0},     {"faxno", 'C', 30, 0},    {"Phone", 'C', 30, 0},
    {"Stno", 'C', 30, 0},     {"Tinno", 'C', 30, 0},    {"Ptinno", 'C', 30, 0},
    {"Trno", 'C', 1, 0},      {"Vchrno", 'C', 20, 0},   {"Bdt", 'D', 8, 0},
    {"Qty", 'N', 15, 3},      {"Qty_2", 'N', 15, 3},    {"Amt", 'N', 15, 3},
    {"cdis", 'N', 7, 2},      {"UM", 'C', 5, 0},        {"Itemn", 'C', 30, 0},
    {"CHNO", 'C', 20, 0},     {"Ref4", 'C', 50, 0},     {"Amt6", 'N', 15, 2},
    {"Trm1", 'C', 50, 0},     {"Trm2", 'C', 50, 0},     {"Trm3", 'C', 50, 0},
    {"Trm4", 'C', 50, 0},     {"Trm5", 'C', 50, 0},     {"St", 'N', 7, 2},
    {"Stcd", 'C', 1, 0},      {"Taxrtl", 'C', 1, 0},    {"Roundoff", 'C', 1, 0},
    {"Grdt", 'D', 8, 0},        {"Ref3", 'C', 20, 0},     {"Ordt", 'D', 8, 0},
    {"OrdRef", 'C', 20, 0},   {"CHDT", 'D', 8, 0},        {"DueDt", 'D', 8, 0},
    {"Bnknm", 'C', 40, 0},    {"Frm", 'C', 10, 0},      {"TYP", 'C', 1, 0},
    {"greetings", 'C', 100, 0}, {"des", 'C', 100, 0},
};

// The number-to-text of the charge description: a leading blank for a figure that is not
// negative (" 5", " 2.5", "-1").
QString NumberText(double value) {
  // Up to 15 significant digits, so 5 shows as "5" and 2.5 as "2.5", with no trailing zeros.
  const QString digits = QString::number(value, 'g', 15);
  return value < 0 ? digits : QLatin1Char(' ') + digits;
}

// Gives the current company's entry from a per-company list, or an empty string when gCoIdx is
// outside the list, for example -1.
QString CoListEntry(const QStringList& list) { return gCoIdx >= 0 && gCoIdx < list.size() ? list.at(gCoIdx) : QString(); }

QVariant Date(const QVariant& stored) { return DateFromSql(stored); }

// What the charge and tax rows take over from the last item row.
struct TaxFacts {
  // This is the sales tax amount of the last item row read; it is repeated on every charge row and
  // decides whether a tax row is added.
  double tax = 0;
  double rate = 0;
  // The form and the V or R retail mark are taken from the last item row as well.
  QString form;
  QString taxRetail;
};

// The sales account's tax class is VAT when its tax account is "VAT" or "VAT001", or when
// that tax account's name begins with "VAT".
bool VatClass(const QString& taxAccount, const QString& taxAccountName) {
  // Only the code is trimmed, and all comparisons ignore case. For example, " vat001 " matches,
  // and so does any account whose name begins "Vat". With no sales or tax account, the query
  // supplies " " for both, which is not VAT.
  const QString code = taxAccount.trimmed();
  return code.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0 ||
         code.compare(QLatin1String("VAT001"), Qt::CaseInsensitive) == 0 ||
         taxAccountName.startsWith(QLatin1String("VAT"), Qt::CaseInsensitive);
}

void AddEmptyTerms(SinvRow& row) {
  // The five terms fields are written empty on every row.
  for (int i = 1; i <= 5; ++i) row.emplace_back(QStringLiteral("Trm%1").arg(i), QString());
}

std::vector<SinvRow> ItemRows(long long vno, TaxFacts& facts) {
  // The company's phone, fax and tax numbers are read once and put on every item row. If the
  // company table has no row, those four fields are left out.
  const Recordset company = gDb->openrset(QStringLiteral("select phone, faxno, cstno, lstno from company"));
  // The query gives one row per stock line, in line order. The left joins keep a line whose sales
  // account or that account's tax account is missing.
  const Recordset rs = gDb->openrset(
      QStringLiteral(
          "select products.prodname, products.um, invstk.qty, invstk.qty_2, invstk.rate, invstk.disc, "
          "accmst.acname, accmst.adr1, accmst.adr2, accmst.adr3, accmst.tinno, salepur.billno, "
          "masvoucher.trndate as bdt, salepur.salestax, ifnull(accmst_1.stcd, ' ') as std, accmst_1.st, "
          "ifnull(accmst_2.acname, ' ') as acc, salepur.grno, salepur.grdate, salepur.ordno, salepur.orddate, "
          "salepur.transport, salepur.chno, salepur.chdate, salepur.duedate, salepur.banker, accmst_1.frm "
          "from salepur inner join masvoucher on salepur.vno = masvoucher.vno "
          "inner join invstk on masvoucher.vno = invstk.vno "
          "inner join accmst on salepur.accid = accmst.accid "
          "inner join products on invstk.prodid = products.prodid "
          "left join accmst as accmst_1 on salepur.salesid = accmst_1.accid "
          "left join accmst as accmst_2 on accmst_1.stcd = accmst_2.accid "
          "where invstk.vno = ? order by invstk.srno"),
      {vno});
  // The two address entries are joined with no separator and then cut to the 50 characters of
  // Cpadr2.
  const QString cpadr2 = CoListEntry(gCoAddr1) + CoListEntry(gCoAddr2);
  std::vector<SinvRow> rows;
  for (int r = 0; r < rs.recordCount(); ++r) {
    auto text = [&](const char* column) { return rs.at(r, QLatin1String(column)).toString(); };
    auto figure = [&](const char* column) { return Val(rs.at(r, QLatin1String(column))); };
    const bool vat = VatClass(text("std"), text("acc"));
    SinvRow row;
    // The cuts match the widths in kDefaultLayout: 50 for the company fields, 30 for the party's,
    // 5 for the unit.
    row.emplace_back(QStringLiteral("Comn"), CoListEntry(gCoName).left(50));
    row.emplace_back(QStringLiteral("Cpadr1"), CoListEntry(gCoAddr).left(50));
    row.emplace_back(QStringLiteral("Cpadr2"), cpadr2.left(50));
    row.emplace_back(QStringLiteral("Acname"), text("acname").left(30));
    row.emplace_back(QStringLiteral("Adr1"), text("adr1").left(30));
    row.emplace_back(QStringLiteral("Adr2"), text("adr2").left(30));
    row.emplace_back(QStringLiteral("Adr3"), text("adr3").left(30));
    if (!company.empty()) {
      row.emplace_back(QStringLiteral("faxno"), company.text(QStringLiteral("faxno")).left(30));
      row.emplace_back(QStringLiteral("Phone"), company.text(QStringLiteral("phone")).left(30));
      row.emplace_back(QStringLiteral("Stno"), company.text(QStringLiteral("cstno")).left(30));
      row.emplace_back(QStringLiteral("Tinno"), company.text(QStringLiteral("lstno")).left(30));
    }
    row.emplace_back(QStringLiteral("Ptinno"), text("tinno"));
    // Item rows carry "B" here and "D" as their TYP; charge rows are TYP "B" or "A" and the tax
    // row "T".
    row.emplace_back(QStringLiteral("Trno"), QStringLiteral("B"));
    row.emplace_back(QStringLiteral("Vchrno"), text("billno"));
    row.emplace_back(QStringLiteral("Bdt"), Date(rs.at(r, "bdt")));
    row.emplace_back(QStringLiteral("Qty"), figure("qty"));
    row.emplace_back(QStringLiteral("Qty_2"), figure("qty_2"));
    row.emplace_back(QStringLiteral("Amt"), figure("rate"));
    row.emplace_back(QStringLiteral("cdis"), figure("disc"));
    row.emplace_back(QStringLiteral("UM"), text("um").left(5));
    row.emplace_back(QStringLiteral("Itemn"), text("prodname").left(30));
    row.emplace_back(QStringLiteral("CHNO"), text("chno"));
    row.emplace_back(QStringLiteral("Ref4"), text("transport"));
    row.emplace_back(QStringLiteral("Amt6"), figure("salestax"));
    AddEmptyTerms(row);
    row.emplace_back(QStringLiteral("St"), figure("st"));
    row.emplace_back(QStringLiteral("Stcd"), vat ? QStringLiteral("V") : QStringLiteral("C"));
    row.emplace_back(QStringLiteral("Taxrtl"), vat ? QStringLiteral("V") : QStringLiteral("R"));
    row.emplace_back(QStringLiteral("Roundoff"), QStringLiteral("Y"));
    row.emplace_back(QStringLiteral("Grdt"), Date(rs.at(r, "grdate")));
    row.emplace_back(QStringLiteral("Ref3"), text("grno"));
    row.emplace_back(QStringLiteral("Ordt"), Date(rs.at(r, "orddate")));
    row.emplace_back(QStringLiteral("OrdRef"), text("ordno"));
    row.emplace_back(QStringLiteral("CHDT"), Date(rs.at(r, "chdate")));
    row.emplace_back(QStringLiteral("DueDt"), Date(rs.at(r, "duedate")));
    row.emplace_back(QStringLiteral("Bnknm"), text("banker"));
    row.emplace_back(QStringLiteral("Frm"), text("frm"));
    row.emplace_back(QStringLiteral("TYP"), QStringLiteral("D"));
    row.emplace_back(QStringLiteral("greetings"), QString());
    rows.push_back(std::move(row));
    // Overwritten on each row, so the last item row decides the figures. A voucher with no item
    // rows leaves the facts at zero, and then no tax row is added.
    facts = {figure("salestax"), figure("st"), text("frm"), vat ? QStringLiteral("V") : QStringLiteral("R")};
  }
  return rows;
}

// The fields every charge and tax row shares.
SinvRow TaxRow(const TaxFacts& facts, const QString& typ, const QString& des) {
  SinvRow row;
  row.emplace_back(QStringLiteral("Taxrtl"), facts.taxRetail);
  row.emplace_back(QStringLiteral("Frm"), facts.form);
  row.emplace_back(QStringLiteral("Roundoff"), QStringLiteral("Y"));
  AddEmptyTerms(row);
  row.emplace_back(QStringLiteral("Amt6"), facts.tax);
  row.emplace_back(QStringLiteral("St"), facts.rate);
  row.emplace_back(QStringLiteral("Stcd"), QStringLiteral("V"));
  row.emplace_back(QStringLiteral("TYP"), typ);
  row.emplace_back(QStringLiteral("des"), des);
  return row;
}

// Charge rows carry no party or company fields, only the shared tax fields, the signed amount and
// the description.
std::vector<SinvRow> ChargeRows(long long vno, const TaxFacts& facts) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select purotchrg.amt, purotchrg.amttype, purotchrg.atbt, purotchrg.disc, accmst.acname "
                     "from purotchrg inner join accmst on purotchrg.accid = accmst.accid "
                     "where purotchrg.vno = ? order by purotchrg.srno"),
      {vno});
  std::vector<SinvRow> rows;
  for (int r = 0; r < rs.recordCount(); ++r) {
    const QString amtType = rs.at(r, "amttype").toString();
    const double percent = Val(rs.at(r, "disc"));
    // For example, "Add" on the account "Freight" at 2.5% gives "Add Freight @ 2.5%", because the
    // blank comes from NumberText. A zero percentage adds nothing.
    QString des = amtType + QLatin1Char(' ') + rs.at(r, "acname").toString();
    if (percent != 0) des += QStringLiteral(" @") + NumberText(percent) + QLatin1Char('%');
    // Any value other than "Before Tax" (case ignored) makes the row an after-tax one, TYP "A".
    const bool before = rs.at(r, "atbt").toString().compare(QLatin1String("Before Tax"), Qt::CaseInsensitive) == 0;
    const double amount = Val(rs.at(r, "amt"));
    const bool less = amtType.compare(QLatin1String("Less"), Qt::CaseInsensitive) == 0;
    SinvRow row = TaxRow(facts, before ? QStringLiteral("B") : QStringLiteral("A"), des);
    // A "Less" charge is written negative; for example, 100 becomes -100.
    row.emplace_back(QStringLiteral("Amt"), less ? -amount : amount);
    row.emplace_back(QStringLiteral("greetings"), QString());
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

QString BillProgram() {
  // The bill program's path comes from the setting; by default it is "Bill" in the hand-off
  // folder.
  return Setting(QLatin1String(kBillProgramSetting), QDir(HandOffFolder()).filePath(QStringLiteral("Bill"))).toString();
}

// The rows are built in the order items, then charges, then a single tax row; the tax row appears
// only when the last item row had sales tax above zero.
std::vector<SinvRow> SinvRows(long long vno) {
  TaxFacts facts;
  std::vector<SinvRow> rows = ItemRows(vno, facts);
  for (SinvRow& row : ChargeRows(vno, facts)) rows.push_back(std::move(row));
  if (facts.tax > 0) {
    SinvRow tax = TaxRow(facts, QStringLiteral("T"), QStringLiteral(" "));
    tax.emplace_back(QStringLiteral("greetings"), QString());
    rows.push_back(std::move(tax));
  }
  return rows;
}

bool HandOffInvoice(long long vno, QString* reason) {
  QString why;
  const DbfTarget sinv{HandOffFolder(), kTableFile, true, kDefaultLayout, QStringLiteral("TYP")};
  // Because of &&, the bill program is started only when the rows were appended, and `why` holds
  // the reason from whichever step failed.
  const bool ok = AppendDbfRows(sinv, SinvRows(vno), &why) && StartHandOffProgram(BillProgram(), HandOffFolder(), &why);
  if (!ok) FaultBox(QLatin1String(kHandOffFailed) + QStringLiteral(": ") + why, MsgButtons::Ok, MsgIcon::Critical);
  // The reason is handed back whether the hand-off succeeded or failed.
  if (reason) *reason = why;
  return ok;
}
