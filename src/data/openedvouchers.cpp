// What a save asks of a voucher its user opened; see openedvouchers.h.
#include "data/openedvouchers.h"

#include <QCryptographicHash>
#include <QVariant>
#include <memory>
#include <vector>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/messages.h"

namespace {
// What a voucher holds, table by table: the rows another screen may change in place or that
// a modification rewrites. Each column counts towards the digest of what may change it (`by`, or `markedBy` for the `marked` columns), so that a refusal can say why.
//
// Left out: the sales tax rows (the sales tax register deletes and writes them again from the
// bill headers, salepur, which are compared), openf (the forms register marks its rows, and a
// modification carries the marks over), the ledger lines' clearance marks, the other columns
// of masvoucher (the workstation's own marks), and the bill a settlement points at (accrp.vno2
// follows a bill saved again under a new number; a save that settles that bill finds it gone
// and refuses in its own words).
struct StampTable {
  const char* table;
  const char* columns;
  const char* key;
  ChangedBy by = ChangedBy::Edit;
  const char* marked = "";  // the columns another voucher's work changes: ",name,name,"
  ChangedBy markedBy = ChangedBy::Edit;
};
constexpr StampTable kStampTables[] = {
    {"masvoucher", "Vtype, BillNo, TrnDate, DueDate, Accid, Brid, CurrName, ConvRateD, ConvRateI", "vno"},
    // A returned cheque is marked on its line.
    {"ldgr", "srno, Accid, TrnDate, Damount, Camount, ochrg, openb, Particulars, ChqNo, AtBt, slcode, ChqRet", "vno",
     ChangedBy::Edit, ",chqret,", ChangedBy::ChequeReturn},
    {"salepur", "*", "vno"},
    // A line's duty-paid stack entry, order or optical order moves to the purchase or order
    // saved again under a new number.
    {"invstk", "*", "vno", ChangedBy::Edit, ",vnoex,srnoex,vnoord,vnoopt,", ChangedBy::LinkedVoucherSaved},
    {"purotchrg", "*", "vno"},
    {"SalepurDesc", "*", "vno"},
    // The bills adjustment settles bills against a receipt's, payment's or journal's amount.
    {"accrp", "SrNo, aamt, accid", "vno1", ChangedBy::BillsAdjustment},
    // Sales and notes draw on and give back to a purchase's entries; the RG-23D numbers are
    // numbered again over every entry.
    {"Stacked", "*", "vno", ChangedBy::Edit, ",qty,tduty,cessval,rg23pgno,rg23entry,", ChangedBy::StockIssue},
    {"ProdOptical", "*", "Vno"},
    {"DocRemarks", "*", "Vno"},
    {"ProdDesc", "*", "vno"},
    {"Export", "*", "Vno"},
    {"quot", "*", "vno"},
    {"QuotDet", "*", "vno"},
    {"Orders", "*", "Vno"},
    // An order line names the order it was made from.
    {"Order_Detail", "*", "Vno", ChangedBy::Edit, ",vno2,", ChangedBy::LinkedVoucherSaved},
    {"Other_charges", "*", "vno"},
    {"prodsrno", "*", "vno"},
    {"sales", "*", "vno"},
    // An optical dispatch line names the order it fills.
    {"Invsale", "*", "Vno", ChangedBy::Edit, ",vno2,", ChangedBy::LinkedVoucherSaved},
};

// The stamp is one digest per ChangedBy, in its order.
constexpr int kCauseCount = static_cast<int>(ChangedBy::BillsAdjustment) + 1;
constexpr qsizetype kDigestSize = 20;  // SHA-1

void AddToStamp(QCryptographicHash& hash, const QVariant& v) {
  if (v.isNull()) {
    hash.addData(QByteArrayView("\x01", 1));
    return;
  }
  const QString text = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17) : v.toString();
  hash.addData(QByteArrayView("\x02", 1));
  hash.addData(text.toUtf8());
  hash.addData(QByteArrayView("\x00", 1));
}

// The rows of one table, in their stored order; none when the file has no such table.
Recordset TableRows(const StampTable& stamped, long long vno) {
  if (&stamped != &kStampTables[0] && !gDb->HasTable(QLatin1String(stamped.table))) return {};
  return gDb->openrset(QStringLiteral("select %1 from %2 where %3 = ? order by rowid")
                           .arg(QLatin1String(stamped.columns), QLatin1String(stamped.table), QLatin1String(stamped.key)),
                       {vno});
}

// What this connection's user opened, kept in a temporary table of the connection.
const QString kOpenedTable = QStringLiteral("temp.OpenedVoucher");

bool OpenedTableExists() {
  return gDb->scalar(QStringLiteral("select count(*) from sqlite_temp_master where type = 'table' and "
                                    "name = 'OpenedVoucher'"))
             .toLongLong() > 0;
}

// The first digest of the stamp in which `now` differs from `opened`.
ChangedBy FirstChange(const QByteArray& opened, const QByteArray& now) {
  for (int i = 0; i < kCauseCount; ++i)
    if (opened.mid(i * kDigestSize, kDigestSize) != now.mid(i * kDigestSize, kDigestSize))
      return static_cast<ChangedBy>(i);
  return ChangedBy::Edit;
}
}  // namespace

QByteArray VoucherStamp(long long vno) {
  std::vector<std::unique_ptr<QCryptographicHash>> hashes;
  for (int i = 0; i < kCauseCount; ++i)
    hashes.push_back(std::make_unique<QCryptographicHash>(QCryptographicHash::Sha1));
  auto hashOf = [&](ChangedBy by) -> QCryptographicHash& { return *hashes[static_cast<size_t>(by)]; };
  for (const StampTable& stamped : kStampTables) {
    const Recordset rs = TableRows(stamped, vno);
    if (&stamped == &kStampTables[0] && rs.empty()) return {};  // no header: no such voucher
    hashOf(stamped.by).addData(QByteArray(stamped.table) + ':' + QByteArray::number(rs.recordCount()));
    // Each column's values go into the digest of what may change them.
    QList<QCryptographicHash*> columnHash;
    for (const QString& name : rs.fieldNames()) {
      const bool marked =
          QString::fromLatin1(stamped.marked).contains(QStringLiteral(",%1,").arg(name), Qt::CaseInsensitive);
      columnHash << &hashOf(marked ? stamped.markedBy : stamped.by);
    }
    for (const QVariantList& row : rs.rows())
      for (qsizetype c = 0; c < row.size() && c < columnHash.size(); ++c) AddToStamp(*columnHash[c], row[c]);
  }
  QByteArray stamp;
  for (const auto& hash : hashes) stamp += hash->result();
  return stamp;
}

void NoteOpenedVoucher(long long vno) {
  if (vno == 0) return;
  gDb->exsql(QStringLiteral("create table if not exists %1 (vno integer primary key, stamp blob)").arg(kOpenedTable));
  gDb->exsql(QStringLiteral("insert or replace into %1 (vno, stamp) values (?, ?)").arg(kOpenedTable),
             {vno, VoucherStamp(vno)});
}

QString ChangedVoucherMessage(bool gone, VoucherChange change) {
  if (!gone) return ChangedVoucherMessage(ChangedBy::Edit, change);
  const QString notDone = change == VoucherChange::Save ? QStringLiteral("Nothing was saved.")
                                                        : QStringLiteral("Nothing was deleted.");
  return QStringLiteral("This voucher was deleted, or saved again under a new number, on another workstation "
                        "after you opened it. ") +
         notDone;
}

QString ChangedVoucherMessage(ChangedBy by, VoucherChange change) {
  QString what;
  switch (by) {
    case ChangedBy::Edit: what = QStringLiteral("This voucher was changed"); break;
    case ChangedBy::ChequeReturn: what = QStringLiteral("A cheque of this voucher was returned"); break;
    case ChangedBy::StockIssue:
      what = QStringLiteral("This voucher's duty-paid stock was issued, given back or renumbered");
      break;
    case ChangedBy::LinkedVoucherSaved:
      what = QStringLiteral("The purchase or order this voucher's lines draw on was saved again under a new number");
      break;
    case ChangedBy::BillsAdjustment:
      what = QStringLiteral("Bills were settled against this voucher's amount (Bills Adjustment)");
      break;
  }
  return what + QStringLiteral(" on another workstation after you opened it. ") +
         (change == VoucherChange::Save ? QStringLiteral("Nothing was saved") : QStringLiteral("Nothing was deleted")) +
         QStringLiteral(": open it again to see it as it is now.");
}

bool RefuseChangedVoucher(long long vno, VoucherChange change) {
  // Read under the save's write lock: nobody can change the voucher between this test and
  // the commit.
  const QByteArray now = VoucherStamp(vno);
  const QVariant opened =
      OpenedTableExists()
          ? gDb->scalar(QStringLiteral("select stamp from %1 where vno = ?").arg(kOpenedTable), {vno})
          : QVariant();
  if (gErrFlag) return true;  // a read failed (reported): the save rolls back
  const bool gone = now.isEmpty();
  if (!gone && (opened.isNull() || opened.toByteArray() == now)) return false;
  const QString refusal = gone ? ChangedVoucherMessage(true, change)
                               : ChangedVoucherMessage(FirstChange(opened.toByteArray(), now), change);
  gDb->RefuseSave(refusal, MsgIcon::Exclamation);
  return true;
}
