// Voucher headers, ledger lines, series, scratch rows, master keys and settlement queries;
// see vouchers.h.
#include "data/vouchers.h"

#include <QRegularExpression>
#include <algorithm>

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"

namespace {

// Table and column names are written in code, never typed by a user, but they still end up
// in SQL text; anything that is not a plain name is refused rather than spliced.
bool IsName(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(name).hasMatch();
}

bool IsSelectList(const QString& columns) {
  static const QRegularExpression re(
      QStringLiteral("^\\s*(\\*|[A-Za-z_][A-Za-z0-9_]*(\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*)*)\\s*$"));
  return re.match(columns).hasMatch();
}

void Refuse(const QString& text) {
  MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
  gErrFlag = true;
}

// One ledger line as the insert binds it.
struct LineValues {
  int srno;
  QString accid;
  double amount;
  bool otherCharge;
  bool opening;
  QString particulars, chqNo, atBt, slcode;
};

// SQLite accepts at most 32766 bound values per statement; 12 per line.
constexpr int kLinesPerInsert = 500;

bool InsertLines(const std::vector<LineValues>& lines, const QDate& trnDate, long long vno) {
  if (lines.empty()) return true;
  if (!trnDate.isValid()) {
    Refuse(QStringLiteral("Ledger lines need a valid voucher date."));
    return false;
  }
  // Checked here, before anything is written, whatever the screen checked: the account's kept
  // total takes no line of this size.
  for (const LineValues& l : lines)
    if (!FigureFits(l.amount)) {
      gDb->RefuseSave(FigureTooLarge(QStringLiteral("The amount for account ") + l.accid, l.amount) +
                 QStringLiteral(" Nothing was saved."), MsgIcon::Exclamation);
      return false;
    }
  for (size_t first = 0; first < lines.size(); first += kLinesPerInsert) {
    const size_t last = std::min(lines.size(), first + kLinesPerInsert);
    QString sql = QStringLiteral(
        "insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, ochrg, openb, "
        "Particulars, ChqNo, AtBt, slcode) values ");
    SqlParams params;
    params.reserve(static_cast<int>(last - first) * 12);
    for (size_t i = first; i < last; ++i) {
      const LineValues& l = lines[i];
      if (i > first) sql += QLatin1Char(',');
      sql += QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?)");
      params << vno << l.srno << l.accid << trnDate << (l.amount > 0 ? l.amount : 0.0)
             << (l.amount < 0 ? -l.amount : 0.0) << (l.otherCharge ? 1 : 0) << (l.opening ? 1 : 0)
             << l.particulars.trimmed() << l.chqNo.trimmed() << l.atBt << l.slcode;
    }
    if (gDb->exsql(sql, params) != static_cast<long long>(last - first)) {
      gErrFlag = true;
      return false;
    }
  }
  gDb->notePosted(vno);
  return true;
}

// A document number as its prefix and the running number of digits at its end; trailing
// blanks do not count.
struct SplitNumber {
  QString prefix, digits;
};
SplitNumber Split(const QString& number) {
  int length = static_cast<int>(number.size());
  while (length > 0 && number.at(length - 1) == QLatin1Char(' ')) --length;
  int start = length;
  while (start > 0 && number.at(start - 1) >= QLatin1Char('0') && number.at(start - 1) <= QLatin1Char('9'))
    --start;
  return {number.left(start), number.mid(start, length - start)};
}

// Running numbers compared as numbers of any length: "0100" is more than "99".
int CompareDigits(QString a, QString b) {
  while (a.size() > 1 && a.startsWith(QLatin1Char('0'))) a.remove(0, 1);
  while (b.size() > 1 && b.startsWith(QLatin1Char('0'))) b.remove(0, 1);
  if (a.isEmpty()) a = QStringLiteral("0");
  if (b.isEmpty()) b = QStringLiteral("0");
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool DocumentNumberTaken(const QString& number, const NumberRule& rule) {
  const QString type = rule.exactType ? QStringLiteral("Vtype = ?") : QStringLiteral("substr(Vtype, 1, 4) = substr(?, 1, 4)");
  return gDb
             ->scalar(QStringLiteral("select count(*) from masvoucher where BillNo = ? and %1 and (? = '' or Accid = ?)")
                          .arg(type),
                      {number, rule.vtype, rule.party, rule.party})
             .toLongLong() > 0;
}

long long AddVoucher(const QString& vtype, const QString& billNo, const QDate& trnDate,
                     const QString& accid, long long trnno, const QDate& dueDate,
                     const NumberRule* unique) {
  // A header without a date would drop out of every book and register; refuse it.
  if (!trnDate.isValid()) {
    Refuse(QStringLiteral("Invalid voucher date, the voucher cannot be saved."));
    return 0;
  }
  if (!dueDate.isNull() && !dueDate.isValid()) {
    Refuse(QStringLiteral("Invalid due date, the voucher cannot be saved."));
    return 0;
  }
  // Read under the save's write lock: no other workstation can commit the number between
  // this test and the commit.
  if (unique) {
    const bool taken = DocumentNumberTaken(billNo, *unique);
    if (gErrFlag) return 0;  // the test failed (reported): the save rolls back
    if (taken) {
      gDb->RefuseSave(unique->message, MsgIcon::Information);
      return 0;
    }
  }
  const long long changed = gDb->exsql(
      QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, DueDate, Accid, EntryDate, "
                     "Brid, partname, trnno, delmod) values (?,?,?,?,?,?,?,?,?,0)"),
      {vtype, billNo, trnDate, dueDate.isNull() ? trnDate : dueDate, accid,
       Now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), gBrid, gMachine, trnno});
  if (changed != 1) {
    gErrFlag = true;
    return 0;
  }
  return gDb->lastInsertId();
}

bool PostLdgr(const QString& accid, double amount, bool otherCharge, bool opening, int srno,
              const QDate& trnDate, long long vno, const QString& particulars,
              const QString& chqNo, const QString& atBt, const QString& slcode) {
  if (amount == 0) return true;
  return InsertLines({{srno, accid, amount, otherCharge, opening, particulars, chqNo, atBt, slcode}},
                     trnDate, vno);
}

bool PostLdgrArr(const std::vector<LedgerRow>& rows, const QDate& trnDate, long long vno,
                 const QString& particulars) {
  std::vector<LineValues> lines;
  lines.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const LedgerRow& r = rows[i];
    if (r.amount == 0) continue;  // skipped, but the next row keeps its own number
    lines.push_back({static_cast<int>(i) + 1, r.accid, r.amount, r.otherCharge, false, particulars,
                     QString(), r.atBt, QString()});
  }
  return InsertLines(lines, trnDate, vno);
}

// ---------------------------------------------------------------------------------------------

namespace {
QString SeriesSql(int taxRtl) {
  QString sql = QStringLiteral("select ser_id, vchrno, sername from series where sertype = ?");
  if (gPharma && taxRtl != 0) sql += QStringLiteral(" and tax_rtl = ?");
  return sql + QStringLiteral(" order by ser_id");
}
SqlParams SeriesParams(const QString& sertype, int taxRtl) {
  SqlParams p{sertype};
  if (gPharma && taxRtl != 0) p << taxRtl;
  return p;
}
}  // namespace

Recordset SeriesRs(const QString& sertype, int taxRtl) {
  return gDb->openrset(SeriesSql(taxRtl), SeriesParams(sertype, taxRtl));
}

SeriesProposal SetSeries(const QString& sertype, int taxRtl) {
  SeriesProposal p;
  if (gMode != QLatin1String("I")) return p;
  const Recordset rs = SeriesRs(sertype, taxRtl);
  p.count = rs.recordCount();
  if (p.count == 1) {
    p.serId = rs.text(QStringLiteral("ser_id"));
    p.number = rs.text(QStringLiteral("vchrno"));
  }
  p.clear = p.count == 0 && gPharma;
  return p;
}

QString NextSeriesNumber(const QString& number) {
  const auto [prefix, tail] = Split(number);
  const qsizetype length = prefix.size() + tail.size();
  // The tail may be longer than any integer type holds: add one digit by digit.
  QString next = tail.isEmpty() ? QStringLiteral("0") : tail;
  int i = static_cast<int>(next.size()) - 1;
  for (; i >= 0; --i) {
    if (next.at(i) != QLatin1Char('9')) {
      next[i] = QChar(next.at(i).unicode() + 1);
      break;
    }
    next[i] = QLatin1Char('0');
  }
  if (i < 0) next.prepend(QLatin1Char('1'));
  // Written without its leading zeros, then padded back to the width the number had.
  while (next.size() > 1 && next.at(0) == QLatin1Char('0')) next.remove(0, 1);
  const qsizetype zeros = std::max<qsizetype>(0, length - prefix.size() - next.size());
  return prefix + QString(zeros, QLatin1Char('0')) + next;
}

bool SeriesNumberFits(const QString& number, const QString& serId, const QString& sertype) {
  if (gMode != QLatin1String("I")) return true;
  const QString next = NextSeriesNumber(number);
  int width = ColumnWidth(QStringLiteral("series"), QStringLiteral("vchrno"));
  if (width <= 0) width = 10;
  if (next.size() <= width) return true;
  // Only a series that exists is advanced; a number of no series (a supplier's bill number)
  // may be as long as the document allows.
  if (gDb->scalar(QStringLiteral("select count(*) from series where sertype = ? and ser_id = ?"),
                  {sertype, serId})
          .toLongLong() == 0)
    return true;
  // One arg() call: a typed number holding "%1" must not take the place of the width.
  MsgBox(QStringLiteral("The number after \"%1\" would be \"%2\", longer than the %3 characters "
                        "a series number can hold. Please give the series a shorter number "
                        "before saving.")
             .arg(number.trimmed(), next, QString::number(width)),
         MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

bool SeriesNumberFollows(const QString& current, const QString& next) {
  if (current.trimmed().isEmpty()) return true;
  const SplitNumber a = Split(current), b = Split(next);
  if (a.prefix.compare(b.prefix, Qt::CaseInsensitive) != 0) return true;
  return CompareDigits(a.digits, b.digits) < 0;
}

bool IncSeries(const QString& number, const QString& serId, const QString& sertype) {
  if (gMode != QLatin1String("I")) return true;
  if (!SeriesNumberFits(number, serId, sertype)) {
    gErrFlag = true;
    return false;
  }
  const QString next = NextSeriesNumber(number);
  const Recordset current = gDb->openrset(
      QStringLiteral("select vchrno from series where sertype = ? and ser_id = ?"), {sertype, serId});
  if (!current.isOpen()) return false;  // reported; the save rolls back
  if (!current.empty() && !SeriesNumberFollows(current.text(QStringLiteral("vchrno")), next)) return true;
  gDb->exsql(QStringLiteral("update series set vchrno = ? where sertype = ? and ser_id = ?"),
             {next, sertype, serId});
  return !gErrFlag;
}

// ---------------------------------------------------------------------------------------------

void TempRows(long long& trnno, const QStringList& tables) {
  for (const QString& table : tables) {
    if (!IsName(table)) continue;
    gDb->exsql(QStringLiteral("delete from %1 where trnno = ? and partname = ?").arg(table),
               {trnno, gMachine});
  }
  trnno = gNextTrn++;
}

Recordset OpenTempRows(long long trnno, const QString& table, const QString& columns) {
  if (!IsName(table) || !IsSelectList(columns)) return {};
  return gDb->openrset(
      QStringLiteral("select %1 from %2 where trnno = ? and partname = ? order by srno").arg(columns, table),
      {trnno, gMachine}, Dclass::Cursor::Keyset);
}

bool ClearTemp(const QStringList& tables) {
  // A failing table is reported by exsql and the next one still cleared.
  for (const QString& table : tables) {
    if (!IsName(table)) continue;
    gDb->exsql(QStringLiteral("delete from %1 where partname = ?").arg(table), {gMachine});
  }
  return !gErrFlag;
}

double TempTotal(long long trnno) {
  return gDb
      ->scalar(QStringLiteral("select coalesce(sum(total), 0) from tempprod where trnno = ? and partname = ?"),
               {trnno, gMachine})
      .toDouble();
}

int NextTempLine(long long trnno) {
  return gDb
      ->scalar(QStringLiteral("select ifnull(max(srno), 0) + 1 from tempprod where trnno = ? and partname = ?"),
               {trnno, gMachine})
      .toInt();
}

// ---------------------------------------------------------------------------------------------

int ColumnWidth(const QString& table, const QString& column) {
  if (!gDb || !IsName(table) || !IsName(column)) return 0;
  // The delivered schema notes each width the program relies on as "-- width n" after the
  // column; SQLite keeps that text with the table.
  const QString sql = gDb->scalar(QStringLiteral("select sql from sqlite_master where type = 'table' "
                                                 "and name = ? collate nocase"),
                                  {table})
                          .toString();
  const QRegularExpression line(
      QStringLiteral("^[\\s(]*%1\\s[^\\n]*?--\\s*width\\s+(\\d+)").arg(QRegularExpression::escape(column)),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = line.match(sql);
  if (m.hasMatch()) return m.captured(1).toInt();
  // A column declared with a size, such as VARCHAR(6).
  const QString type =
      gDb->scalar(QStringLiteral("select type from pragma_table_info(?) where name = ? collate nocase"),
                  {table, column})
          .toString();
  static const QRegularExpression sized(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
  const QRegularExpressionMatch s = sized.match(type);
  return s.hasMatch() ? s.captured(1).toInt() : 0;
}

QString KeyLetter(const QString& name) { return name.left(1).toUpper(); }

QString NextCode(const QString& letter, const QString& column, const QString& table, int width) {
  if (!IsName(table) || !IsName(column) || letter.isEmpty()) return {};
  const QString head = letter.left(1).toUpper();
  if (width <= 0) width = ColumnWidth(table, column);
  if (width <= 1) width = 6;  // the width of every program-made key of the delivered database
  // The highest running number after the letter, read as a number (so "C10" follows "C9").
  const long long highest =
      gDb->scalar(QStringLiteral("select coalesce(max(cast(substr(%1, 2) as integer)), 0) from %2 "
                                 "where upper(substr(%1, 1, 1)) = ?")
                      .arg(column, table),
                  {head})
          .toLongLong();
  const QString key = head + QString::number(highest + 1).rightJustified(width - 1, QLatin1Char('0'));
  if (key.size() > width) {
    // A wider key would be cut by whoever reads the column at its width, or clash with one.
    MsgBox(QStringLiteral("The next code would be \"%1\", longer than the %2 characters a code can hold. "
                          "Nothing was saved.")
               .arg(key)
               .arg(width),
           MsgButtons::Ok, MsgIcon::Exclamation);
    return {};
  }
  return key;
}

QString NextId(const QString& column, const QString& table) {
  return NextCode(QStringLiteral("#"), column, table);
}

// ---------------------------------------------------------------------------------------------

namespace {
// A settlement counts while the voucher that made it exists: a row left behind by a voucher
// that is gone settles nothing (AdjAmt reads settlements so too). Appended to a condition on
// accrp a.
const QString kLiveSettlement =
    QStringLiteral(" and exists (select 1 from masvoucher v where v.vno = a.vno1)");
}  // namespace

Recordset BillsRs(const QString& prefix, const QString& accid, long long ownVno, BillTypes types, BillRows rows) {
  const QString typeTest = types == BillTypes::Exact
                               ? QStringLiteral("m.Vtype = ?")
                               : QStringLiteral("substr(m.Vtype, 1, length(?)) = ? collate nocase");
  // The open test reads the party's lines from the covering index and each line's settlements
  // from accrp's covering index, and comes before the voucher header is read, so that the
  // settled bills of a long history cost one index step each and only open ones go further.
  // At least half a paisa must be open, so that a residue of the arithmetic never lists a bill.
  const QString openTest =
      rows == BillRows::Open
          ? QStringLiteral(" and abs(l.Damount - l.Camount) - (select total(a.aamt) from accrp a"
                           " where a.vno2 = l.vno and a.vno1 is not ?%1) >= 0.005")
                .arg(kLiveSettlement)
          : QString();
  SqlParams params{ownVno, accid};
  if (rows == BillRows::Open) params << ownVno;
  params << prefix;
  if (types == BillTypes::Prefix) params << prefix;
  return gDb->openrset(
      QStringLiteral(
          "select b.*, b.bamt - b.aamtbal + b.ownamt as openamt from ("
          " select l.Accid as accid, abs(l.Damount - l.Camount) as bamt, m.BillNo as billno,"
          "  m.TrnDate as TrnDate, l.vno as vno, m.CurrName as CurrName, m.ConvRateI as ConvRateI,"
          "  m.ConvRateD as ConvRateD,"
          "  (select total(a.aamt) from accrp a where a.vno2 = l.vno%3) as aamtbal,"
          "  (select total(a.aamt) from accrp a where a.vno2 = l.vno and a.vno1 = ?) as ownamt"
          " from ldgr l inner join masvoucher m on m.vno = l.vno"
          " where l.Accid = ?%1 and (%2 or m.Vtype = 'OP.BILL')"
          " group by l.Accid, l.Damount, l.Camount, m.BillNo, m.TrnDate, l.vno, m.CurrName,"
          "  m.ConvRateI, m.ConvRateD) b"
          " order by b.TrnDate, b.billno")
          .arg(openTest, typeTest, kLiveSettlement),
      params);
}

double SettledAmount(long long billVno) {
  return gDb->scalar(QStringLiteral("select coalesce(sum(aamt), 0) from accrp where vno2 = ?"), {billVno})
      .toDouble();
}

double OpenAmount(long long billVno, const QString& party) {
  return gDb
      ->scalar(QStringLiteral("select (select total(abs(Damount - Camount)) from ldgr where vno = ?1 and Accid = ?2)"
                              " - (select total(a.aamt) from accrp a where a.vno2 = ?1%1)")
                   .arg(kLiveSettlement),
               {billVno, party})
      .toDouble();
}

double AdjAmt(long long billVno) {
  return gDb
      ->scalar(QStringLiteral("select coalesce(sum(a.aamt), 0) from masvoucher m "
                              "inner join accrp a on m.vno = a.vno1 where a.vno2 = ?"),
               {billVno})
      .toDouble();
}

void MoveSettlements(long long fromBill, long long toBill) {
  gDb->exsql(QStringLiteral("update accrp set vno2 = ? where vno2 = ?"), {toBill, fromBill});
}

Recordset OpenBalRs(const QString& accid) {
  return gDb->openrset(
      QStringLiteral("select m.CurrName, m.ConvRateD, m.ConvRateI, m.vno as VNO, l.Camount as camount,"
                     " l.Damount as damount, m.Brid as Brid"
                     " from accmst a inner join (masvoucher m inner join ldgr l on l.vno = m.vno)"
                     " on a.accid = l.Accid where m.Vtype = 'OPENING' and a.accid = ?"),
      {accid});
}

std::vector<ClearanceMark> ReadClearanceMarks(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select Accid, clrdt, chqclr from ldgr where vno = ? and (ifnull(chqclr, 0) <> 0 or clrdt is not null)"
                     " order by srno"),
      {vno});
  std::vector<ClearanceMark> marks;
  for (int r = 0; r < rs.recordCount(); ++r)
    marks.push_back({rs.at(r, "Accid").toString(), rs.at(r, "clrdt"), Val(rs.at(r, "chqclr")) != 0});
  return marks;
}

void RestoreClearanceMarks(const std::vector<ClearanceMark>& marks, long long vno) {
  for (const ClearanceMark& m : marks) {
    if (gErrFlag) return;
    gDb->exsql(QStringLiteral("update ldgr set clrdt = ?, chqclr = ? where vno = ? and Accid = ?"),
               {m.clrdt, m.cleared, vno, m.accid});
  }
}
