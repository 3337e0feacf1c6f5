// The external print hand-off; see handoff.h.
#include "invoicing/handoff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <filesystem>
#include <memory>
#include <shapefil.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"

namespace {

const QString kTableFile = QStringLiteral("Sinv.dbf");

// The layout of a Sinv the hand-off creates itself: every field it writes, texts as wide as
// the characters it keeps (or the stored column), figures wide enough for any bill.
struct FieldDef {
  const char* name;
  DBFFieldType type;
  int width;
  int decimals;
};
constexpr FieldDef kDefaultLayout[] = {
    {"Comn", FTString, 50, 0},     {"Cpadr1", FTString, 50, 0},   {"Cpadr2", FTString, 50, 0},
    {"Acname", FTString, 30, 0},   {"Adr1", FTString, 30, 0},     {"Adr2", FTString, 30, 0},
    {"Adr3", FTString, 30, 0},     {"faxno", FTString, 30, 0},    {"Phone", FTString, 30, 0},
    {"Stno", FTString, 30, 0},     {"Tinno", FTString, 30, 0},    {"Ptinno", FTString, 30, 0},
    {"Trno", FTString, 1, 0},      {"Vchrno", FTString, 20, 0},   {"Bdt", FTDate, 8, 0},
    {"Qty", FTDouble, 15, 3},      {"Qty_2", FTDouble, 15, 3},    {"Amt", FTDouble, 15, 3},
    {"cdis", FTDouble, 7, 2},      {"UM", FTString, 5, 0},        {"Itemn", FTString, 30, 0},
    {"CHNO", FTString, 20, 0},     {"Ref4", FTString, 50, 0},     {"Amt6", FTDouble, 15, 2},
    {"Trm1", FTString, 50, 0},     {"Trm2", FTString, 50, 0},     {"Trm3", FTString, 50, 0},
    {"Trm4", FTString, 50, 0},     {"Trm5", FTString, 50, 0},     {"St", FTDouble, 7, 2},
    {"Stcd", FTString, 1, 0},      {"Taxrtl", FTString, 1, 0},    {"Roundoff", FTString, 1, 0},
    {"Grdt", FTDate, 8, 0},        {"Ref3", FTString, 20, 0},     {"Ordt", FTDate, 8, 0},
    {"OrdRef", FTString, 20, 0},   {"CHDT", FTDate, 8, 0},        {"DueDt", FTDate, 8, 0},
    {"Bnknm", FTString, 40, 0},    {"Frm", FTString, 10, 0},      {"TYP", FTString, 1, 0},
    {"greetings", FTString, 100, 0}, {"des", FTString, 100, 0},
};

// The number-to-text of the charge description: a leading blank for a figure that is not
// negative (" 5", " 2.5", "-1").
QString NumberText(double value) {
  const QString digits = QString::number(value, 'g', 15);
  return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString CoListEntry(const QStringList& list) { return gCoIdx >= 0 && gCoIdx < list.size() ? list.at(gCoIdx) : QString(); }

QVariant Date(const QVariant& stored) { return DateFromSql(stored); }

// What the charge and tax rows take over from the last item row.
struct TaxFacts {
  double tax = 0;
  double rate = 0;
  QString form;
  QString taxRetail;
};

// The sales account's tax class is VAT when its tax account is "VAT" or "VAT001", or when
// that tax account's name begins with "VAT".
bool VatClass(const QString& taxAccount, const QString& taxAccountName) {
  const QString code = taxAccount.trimmed();
  return code.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0 ||
         code.compare(QLatin1String("VAT001"), Qt::CaseInsensitive) == 0 ||
         taxAccountName.startsWith(QLatin1String("VAT"), Qt::CaseInsensitive);
}

void AddEmptyTerms(SinvRow& row) {
  for (int i = 1; i <= 5; ++i) row.emplace_back(QStringLiteral("Trm%1").arg(i), QString());
}

std::vector<SinvRow> ItemRows(long long vno, TaxFacts& facts) {
  const Recordset company = gDb->openrset(QStringLiteral("select phone, faxno, cstno, lstno from company"));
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
  const QString cpadr2 = CoListEntry(gCoAddr1) + CoListEntry(gCoAddr2);
  std::vector<SinvRow> rows;
  for (int r = 0; r < rs.recordCount(); ++r) {
    auto text = [&](const char* column) { return rs.at(r, QLatin1String(column)).toString(); };
    auto figure = [&](const char* column) { return Val(rs.at(r, QLatin1String(column))); };
    const bool vat = VatClass(text("std"), text("acc"));
    SinvRow row;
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
    QString des = amtType + QLatin1Char(' ') + rs.at(r, "acname").toString();
    if (percent != 0) des += QStringLiteral(" @") + NumberText(percent) + QLatin1Char('%');
    const bool before = rs.at(r, "atbt").toString().compare(QLatin1String("Before Tax"), Qt::CaseInsensitive) == 0;
    const double amount = Val(rs.at(r, "amt"));
    const bool less = amtType.compare(QLatin1String("Less"), Qt::CaseInsensitive) == 0;
    SinvRow row = TaxRow(facts, before ? QStringLiteral("B") : QStringLiteral("A"), des);
    row.emplace_back(QStringLiteral("Amt"), less ? -amount : amount);
    row.emplace_back(QStringLiteral("greetings"), QString());
    rows.push_back(std::move(row));
  }
  return rows;
}

// --- Writing the table ---------------------------------------------------------------------

struct DbfCloser {
  void operator()(DBFInfo* h) const {
    if (h) DBFClose(h);
  }
};
using Dbf = std::unique_ptr<DBFInfo, DbfCloser>;

// The table's file in the hand-off folder, whatever the letter case of its name.
QString ExistingTable(const QString& folder) {
  const QStringList files = QDir(folder).entryList(QDir::Files);
  for (const QString& f : files)
    if (f.compare(kTableFile, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(f);
  return {};
}

bool CreateDefaultTable(const QString& path, QString* reason) {
  // "LDID/87" marks the table as Windows ANSI text, which its readers then decode.
  Dbf table(DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87"));
  if (!table) return *reason = QStringLiteral("the table %1 could not be created").arg(path), false;
  for (const FieldDef& f : kDefaultLayout)
    if (DBFAddField(table.get(), f.name, f.type, f.width, f.decimals) < 0)
      return *reason = QStringLiteral("the field %1 could not be added to %2").arg(QLatin1String(f.name), path), false;
  return true;
}

QByteArray DbfText(const QString& text, int width) {
  QByteArray bytes = text.toLatin1();
  bytes.truncate(width);  // the external program's field decides how much it keeps
  return bytes;
}

// Writes one value into a field of record `rec`, by the field's own type.
bool WriteValue(DBFHandle h, int rec, int field, const QVariant& value, QString* reason) {
  char name[XBASE_FLDNAME_LEN_READ + 1] = {};
  int width = 0, decimals = 0;
  DBFGetFieldInfo(h, field, name, &width, &decimals);
  const char type = DBFGetNativeFieldType(h, field);
  const bool isDate = value.metaType().id() == QMetaType::QDate;
  const bool isNumber = value.metaType().id() == QMetaType::Double;
  switch (type) {
    case 'D': {
      const QDate d = isDate ? value.toDate() : QDate();
      QByteArray raw = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray();
      return DBFWriteAttributeDirectly(h, rec, field, raw.data()) != 0;
    }
    case 'N':
    case 'F': {
      const double v = isNumber ? value.toDouble() : Val(value);
      const QString shown = QString::number(v, 'f', decimals);
      if (shown.size() > width) {
        *reason = QStringLiteral("the figure %1 does not fit the field %2 of %3").arg(shown, QLatin1String(name), kTableFile);
        return false;
      }
      return DBFWriteDoubleAttribute(h, rec, field, v) != 0;
    }
    case 'C': {
      const QString text = isDate ? value.toDate().toString(QStringLiteral("yyyyMMdd"))
                           : isNumber ? QString::number(value.toDouble(), 'g', 15)
                                      : value.toString();
      return DBFWriteStringAttribute(h, rec, field, DbfText(text, width).constData()) != 0;
    }
    default:
      return true;  // logical and memo fields are the external program's own
  }
}

bool AppendRows(const QString& path, const std::vector<SinvRow>& rows, QString* reason) {
  Dbf table(DBFOpen(QFile::encodeName(path).constData(), "rb+"));
  if (!table) return *reason = QStringLiteral("the table %1 could not be opened").arg(path), false;
  QHash<QString, int> fields;  // by upper-case name: fields match without regard to case
  char name[XBASE_FLDNAME_LEN_READ + 1];
  for (int i = 0; i < DBFGetFieldCount(table.get()); ++i) {
    DBFGetFieldInfo(table.get(), i, name, nullptr, nullptr);
    fields.insert(QString::fromLatin1(name).trimmed().toUpper(), i);
  }
  if (!fields.contains(QStringLiteral("TYP")))
    return *reason = QStringLiteral("the table %1 has no field TYP to tell its rows apart").arg(path), false;
  const int before = DBFGetRecordCount(table.get());
  for (const SinvRow& row : rows) {
    // Every row has a TYP, so writing its fields always adds the record.
    const int rec = DBFGetRecordCount(table.get());
    for (const auto& [field, value] : row) {
      const auto index = fields.constFind(field.toUpper());
      if (index == fields.cend()) continue;  // a field the external program does without
      if (!WriteValue(table.get(), rec, *index, value, reason)) {
        if (reason->isEmpty()) *reason = QStringLiteral("the field %1 could not be written to %2").arg(field, path);
        return false;
      }
    }
  }
  table.reset();  // closing writes the header with the new record count
  Dbf check(DBFOpen(QFile::encodeName(path).constData(), "rb"));
  if (!check || DBFGetRecordCount(check.get()) != before + static_cast<int>(rows.size()))
    return *reason = QStringLiteral("the rows could not be written to %1").arg(path), false;
  return true;
}

// The rows go into a copy of the table that replaces it only when every row is in, so a
// failure part-way never leaves half an invoice for the printing program.
bool AppendToSinv(const std::vector<SinvRow>& rows, QString* reason) {
  const QString folder = HandOffFolder();
  if (!QDir().mkpath(folder)) return *reason = QStringLiteral("the folder %1 could not be made").arg(folder), false;
  const QString existing = ExistingTable(folder);
  const QString target = existing.isEmpty() ? QDir(folder).filePath(kTableFile) : existing;
  const QString work = QDir(folder).filePath(QStringLiteral("Sinv-append.dbf"));
  QFile::remove(work);
  bool ok = existing.isEmpty() ? CreateDefaultTable(work, reason) : QFile::copy(existing, work);
  if (!ok && reason->isEmpty()) *reason = QStringLiteral("the table %1 could not be copied").arg(existing);
  ok = ok && AppendRows(work, rows, reason);
  if (ok) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(work).toStdString(), QFile::encodeName(target).toStdString(), error);
    if (error) ok = false, *reason = QStringLiteral("the table %1 could not be replaced: %2").arg(target, QString::fromStdString(error.message()));
  }
  if (!ok) QFile::remove(work);
  return ok;
}

bool StartBillProgram(QString* reason) {
  const QString program = BillProgram();
  const QFileInfo info(program);
  if (!info.exists()) return *reason = QStringLiteral("the printing program %1 was not found").arg(program), false;
  if (!info.isFile() || !info.isExecutable())
    return *reason = QStringLiteral("the printing program %1 cannot be run").arg(program), false;
  // Started on its own, without a shell and without waiting, in the folder of the table.
  if (!QProcess::startDetached(info.absoluteFilePath(), {}, HandOffFolder()))
    return *reason = QStringLiteral("the printing program %1 could not be started").arg(program), false;
  return true;
}

}  // namespace

QString HandOffFolder() {
  return Setting(QLatin1String(kHandOffFolderSetting), QDir(DataFolder()).filePath(QStringLiteral("handoff"))).toString();
}

QString BillProgram() {
  return Setting(QLatin1String(kBillProgramSetting), QDir(HandOffFolder()).filePath(QStringLiteral("Bill"))).toString();
}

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
  const bool ok = AppendToSinv(SinvRows(vno), &why) && StartBillProgram(&why);
  if (!ok) MsgBox(QLatin1String(kHandOffFailed) + QStringLiteral(": ") + why, MsgButtons::Ok, MsgIcon::Critical);
  if (reason) *reason = why;
  return ok;
}
