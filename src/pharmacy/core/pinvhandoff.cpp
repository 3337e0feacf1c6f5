// The pharmacy invoice's print hand-off; see pinvhandoff.h.
#include "pharmacy/core/pinvhandoff.h"

#include <QDate>
#include <QDir>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"

namespace {

// The Pinv table's file name inside the hand-off folder. Print_DOS pairs it with kDefaultLayout,
// which is used when the table has to be made.
const QString kTableFile = QStringLiteral("Pinv.dbf");

// The layout of a Pinv the hand-off makes itself when the printing program has not left one:
// every field it writes, texts as wide as the characters it keeps (or the stored column),
// figures wide enough for any bill.
const std::vector<DbfFieldDef> kDefaultLayout = {
    {"Comn", 'C', 50, 0},    {"Cpadr1", 'C', 50, 0},  {"Cpadr2", 'C', 50, 0},  {"Acname", 'C', 30, 0},
    {"Adr1", 'C', 30, 0},    {"Adr2", 'C', 30, 0},    {"Adr3", 'C', 30, 0},    {"Dlno", 'C', 30, 0},
    {"Phone", 'C', 30, 0},   {"Stno", 'C', 30, 0},    {"Tinno", 'C', 30, 0},   {"Drug", 'C', 30, 0},
    {"Ptinno", 'C', 30, 0},  {"Trno", 'C', 1, 0},     {"Bnknm", 'C', 40, 0},   {"GBE", 'C', 10, 0},
    {"Vchrno", 'C', 20, 0},  {"Bdt", 'D', 8, 0},      {"Qty", 'N', 15, 3},     {"Qty2", 'N', 15, 3},
    {"Fsch", 'N', 15, 3},    {"Amtsp", 'N', 15, 3},   {"Freeqty", 'N', 15, 3}, {"Surch", 'N', 7, 2},
    {"Nar1", 'C', 30, 0},    {"UM", 'C', 5, 0},       {"Itemn", 'C', 30, 0},   {"stknum", 'C', 10, 0},
    {"Expiry", 'C', 10, 0},  {"Mrp", 'N', 15, 2},     {"Exduty", 'N', 15, 3},  {"Tax", 'C', 1, 0},
    {"cdis1", 'N', 7, 2},    {"dex", 'C', 1, 0},      {"Ref4", 'C', 50, 0},    {"CHNO", 'C', 20, 0},
    {"CHDT", 'D', 8, 0},     {"Ref3", 'C', 20, 0},    {"Grdt", 'D', 8, 0},     {"OrdRef", 'C', 20, 0},
    {"Ordt", 'D', 8, 0},     {"DueDt", 'D', 8, 0},    {"IncLus", 'C', 1, 0},   {"Mess", 'C', 30, 0},
    {"ProdD", 'C', 10, 0},   {"Stax", 'N', 7, 2},     {"Amt6", 'N', 15, 2},    {"Cramt", 'N', 15, 2},
    {"Trm1", 'C', 50, 0},    {"Trm2", 'C', 50, 0},    {"Trm3", 'C', 50, 0},    {"Trm4", 'C', 50, 0},
    {"Stcd", 'C', 1, 0},     {"Taxrtl", 'C', 1, 0},   {"Acode2", 'C', 2, 0},   {"St", 'N', 7, 2},
    {"RoundOff", 'C', 1, 0}, {"sllmt", 'N', 10, 2},   {"disllmt", 'N', 10, 2}, {"ncps", 'N', 3, 0},
};

// Picks the current company's entry from a per-company list by gCoIdx. An index outside the list,
// such as -1 or one past the end, gives an empty string, so a company without an entry prints
// blank text instead of failing.
QString CoListEntry(const QStringList& list) { return gCoIdx >= 0 && gCoIdx < list.size() ? list.at(gCoIdx) : QString(); }

// Every date field of a row goes through this one conversion from the stored SQL value.
QVariant Date(const QVariant& stored) { return DateFromSql(stored); }

// A date field that the printing program reads only beside its number: written when the
// number, as its text field keeps it, is not blank.
void DateBeside(DbfRow& row, const char* field, const QString& number, const QVariant& stored) {
  // A null challan number is passed in as " ", which trims to empty. Such a row therefore gets no
  // CHDT field at all, rather than an empty date.
  if (!number.trimmed().isEmpty()) row.emplace_back(QLatin1String(field), Date(stored));
}

}  // namespace

// The DRAVIK trait chooses both the setting read and its default. Without the setting, the program
// is "<hand-off folder>/Dravik" in that edition and "<hand-off folder>/Invoice" otherwise.
QString PharmaPrintProgram() {
  const bool dravik = Traits().dravik;
  return Setting(QLatin1String(dravik ? kDravikProgramSetting : kInvoiceProgramSetting),
                 QDir(HandOffFolder()).filePath(dravik ? QStringLiteral("Dravik") : QStringLiteral("Invoice")))
      .toString();
}

// The company row is read once, outside the line loop. The inner joins keep only stock lines whose
// voucher, bill, account and product all exist, so a voucher missing any of them gives fewer rows,
// or none.
std::vector<DbfRow> PinvRows(long long vno, int copies) {
  const Recordset company = gDb->openrset(QStringLiteral("select faxno, phone, cstno, lstno from company"));
  const Recordset rs = gDb->openrset(
      QStringLiteral(
          "select Products.prodname, Products.um, invstk.qty, invstk.rate, invstk.disc, invstk.batchno, "
          "invstk.expdate, invstk.fsch, invstk.freeqty, Products.MRP, Products.Stax, accmst.acname, accmst.adr1, "
          "accmst.adr2, accmst.adr3, accmst.tinno, salepur.banker, salepur.billno, masvoucher.trndate as bdt, "
          "Products.Surch, invstk.eduty as excise, salepur.salestax, salepur.grdate, salepur.grno, "
          "salepur.orddate, salepur.ordno, salepur.chdate, salepur.duedate, Products.prodtype, Products.free, "
          "Products.freeon, salepur.roundoff, salepur.inclus, invstk.ProdDesc, salepur.chno, salepur.invtype "
          "from salepur inner join masvoucher on salepur.vno = masvoucher.vno "
          "inner join invstk on masvoucher.vno = invstk.vno "
          "inner join accmst on salepur.accid = accmst.accid "
          "inner join Products on invstk.prodid = Products.prodid "
          "where invstk.vno = ? order by invstk.srno"),
      {vno});
  // The two address lines are joined with no separator; put cuts the result to the 50 characters
  // of Cpadr2.
  const QString cpadr2 = CoListEntry(gCoAddr1) + CoListEntry(gCoAddr2);
  std::vector<DbfRow> rows;
  // Each stock line becomes one row. Every row repeats the company, party and bill facts, because
  // the printing program reads them from the rows themselves.
  for (int r = 0; r < rs.recordCount(); ++r) {
    auto text = [&](const char* column) { return rs.at(r, QLatin1String(column)).toString(); };
    auto figure = [&](const char* column) { return Val(rs.at(r, QLatin1String(column))); };
    auto at = [&](const char* column) { return rs.at(r, QLatin1String(column)); };
    // Only an invtype of exactly 0 makes a tax invoice, giving Stcd "V" and Taxrtl "V". A null or
    // any other value gives "C" and "R".
    const bool taxInvoice = !at("invtype").isNull() && at("invtype").toInt() == 0;
    // A null challan number becomes a single space. DateBeside then leaves out CHDT for it.
    const QString chno = at("chno").isNull() ? QStringLiteral(" ") : text("chno");
    DbfRow row;
    // Fields are appended as name and value pairs. The table matches them by name, so their order
    // in the row does not matter.
    auto put = [&row](const char* field, const QVariant& value) { row.emplace_back(QLatin1String(field), value); };
    // Each left() cut matches the width of the field in kDefaultLayout, e.g. 50 for Comn and 30
    // for the party's name and address lines.
    put("Comn", CoListEntry(gCoName).left(50));
    put("Cpadr1", CoListEntry(gCoAddr).left(50));
    put("Cpadr2", cpadr2.left(50));
    put("Acname", text("acname").left(30));
    put("Adr1", text("adr1").left(30));
    put("Adr2", text("adr2").left(30));
    put("Adr3", text("adr3").left(30));
    // With no company row, the licence, phone and tax numbers are left out of the row rather than
    // written blank.
    if (!company.empty()) {
      put("Dlno", company.text(QStringLiteral("faxno")).left(30));  // the drug licence number
      put("Phone", company.text(QStringLiteral("phone")).left(30));
      put("Stno", company.text(QStringLiteral("cstno")).left(30));
      put("Tinno", company.text(QStringLiteral("lstno")).left(30));
    }
    put("Drug", QStringLiteral(" "));
    put("Ptinno", text("tinno"));
    put("Trno", QStringLiteral("B"));
    put("Bnknm", text("banker"));
    put("GBE", QString());
    put("Vchrno", text("billno"));
    put("Bdt", Date(at("bdt")));
    put("Qty", figure("qty"));
    // Qty2, St and Cramt are always written as 0, and Drug, dex, Ref4 and Mess as a single space.
    put("Qty2", 0.0);
    put("Fsch", figure("fsch"));
    put("Amtsp", figure("rate"));
    put("Freeqty", figure("freeqty"));
    put("Surch", figure("Surch"));
    put("Nar1", QString());
    put("UM", text("um").left(5));
    put("Itemn", text("prodname").left(30));
    put("stknum", text("batchno").left(10));
    put("Expiry", text("expdate"));
    put("Mrp", figure("MRP"));
    put("Exduty", figure("excise"));
    put("Tax", text("prodtype"));
    put("cdis1", figure("disc"));
    put("dex", QStringLiteral(" "));
    put("Ref4", QStringLiteral(" "));
    put("CHNO", chno);
    DateBeside(row, "CHDT", chno, at("chdate"));
    put("Ref3", text("grno"));
    // The goods receipt and order dates go in only beside a non-blank receipt or order number, as
    // with the challan.
    DateBeside(row, "Grdt", text("grno"), at("grdate"));
    put("OrdRef", text("ordno"));
    DateBeside(row, "Ordt", text("ordno"), at("orddate"));
    put("DueDt", Date(at("duedate")));
    put("IncLus", text("inclus"));
    put("Mess", QStringLiteral(" "));
    put("ProdD", text("ProdDesc").left(10));
    put("Stax", figure("Stax"));
    put("Amt6", figure("salestax"));
    put("Cramt", 0.0);
    for (const char* term : {"Trm1", "Trm2", "Trm3", "Trm4"}) put(term, QString());
    put("Stcd", taxInvoice ? QStringLiteral("V") : QStringLiteral("C"));
    put("Taxrtl", taxInvoice ? QStringLiteral("V") : QStringLiteral("R"));
    put("Acode2", QStringLiteral("LS"));
    put("St", 0.0);
    // Any non-zero stored round-off prints "Y"; only zero prints "N".
    put("RoundOff", figure("roundoff") != 0 ? QStringLiteral("Y") : QStringLiteral("N"));
    // sllmt and disllmt carry the product's free-goods scheme: `free` units given on `freeOn`.
    put("sllmt", figure("free"));
    put("disllmt", figure("freeon"));
    // The copy count is repeated on every row and stored in the three-digit numeric ncps field.
    put("ncps", static_cast<double>(copies));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Outside DRAVIK no question is asked and one copy is printed. A typed value below one, e.g. 0 or
// -3, becomes 1, and 2.7 is cut to 2 by the int cast.
std::optional<int> PharmaCopies() {
  if (!Traits().dravik) return 1;
  const std::optional<QString> typed = InputBox(QStringLiteral("No of Copies To Print"), {}, QStringLiteral("2"));
  if (!typed) return std::nullopt;
  return std::max(1, static_cast<int>(Val(*typed)));
}

// The steps run in order, each only when the one before succeeded: read the rows, append them,
// then start the program. One FaultBox reports whichever step failed. `reason` receives `why`
// whether or not the hand-off succeeded.
bool Print_DOS(long long vno, int copies, QString* reason) {
  QString why;
  const std::vector<DbfRow> rows = PinvRows(vno, copies);
  // The target names the folder, the file and the layout to use when the table has to be made.
  const DbfTarget pinv{HandOffFolder(), kTableFile, true, kDefaultLayout, {}};
  bool ok = !rows.empty();
  // An invoice without lines sets the reason here. `ok` then short-circuits past both the append
  // and the program start.
  if (!ok) why = QStringLiteral("the invoice has no lines to hand over");
  ok = ok && AppendDbfRows(pinv, rows, &why) && StartHandOffProgram(PharmaPrintProgram(), HandOffFolder(), &why);
  if (!ok) FaultBox(QLatin1String(kHandOffFailed) + QStringLiteral(": ") + why, MsgButtons::Ok, MsgIcon::Critical);
  if (reason) *reason = why;
  return ok;
}
