// What a save asks of a voucher its user opened; see openedvouchers.h.
#include "data/openedvouchers.h"

#include <QCryptographicHash>
#include <QVariant>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/messages.h"

namespace {
// What a voucher holds, table by table: the rows another screen may change in place or that
// a modification rewrites. openf is left out (the forms register marks its rows, and a
// modification carries the marks over), and so are the ledger lines' clearance marks.
struct StampPart {
  const char* table;
  const char* columns;
  const char* key;
};
constexpr StampPart kStampParts[] = {
    {"masvoucher", "Vtype, BillNo, TrnDate, DueDate, Accid, Brid, CurrName, ConvRateD, ConvRateI", "vno"},
    {"ldgr", "srno, Accid, TrnDate, Damount, Camount, ochrg, openb, Particulars, ChqNo, AtBt, slcode, ChqRet", "vno"},
    {"salepur", "*", "vno"},
    {"invstk", "*", "vno"},
    {"purotchrg", "*", "vno"},
    {"salestax", "*", "vno"},
    {"SalepurDesc", "*", "vno"},
    {"accrp", "vno2, SrNo, aamt, accid", "vno1"},
    {"Stacked", "*", "vno"},
    {"ProdOptical", "*", "Vno"},
    {"DocRemarks", "*", "Vno"},
    {"ProdDesc", "*", "vno"},
    {"Export", "*", "Vno"},
    {"quot", "*", "vno"},
    {"QuotDet", "*", "vno"},
    {"Orders", "*", "Vno"},
    {"Order_Detail", "*", "Vno"},
    {"Other_charges", "*", "vno"},
    {"prodsrno", "*", "vno"},
    {"sales", "*", "vno"},
    {"Invsale", "*", "Vno"},
};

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

// The rows of one part, in their stored order; none when the file has no such table.
Recordset PartRows(const StampPart& part, long long vno) {
  if (&part != &kStampParts[0] && !gDb->HasTable(QLatin1String(part.table))) return {};
  return gDb->openrset(QStringLiteral("select %1 from %2 where %3 = ? order by rowid")
                           .arg(QLatin1String(part.columns), QLatin1String(part.table), QLatin1String(part.key)),
                       {vno});
}

// What this connection's user opened, kept in a temporary table of the connection.
const QString kOpenedTable = QStringLiteral("temp.OpenedVoucher");

bool OpenedTableExists() {
  return gDb->scalar(QStringLiteral("select count(*) from sqlite_temp_master where type = 'table' and "
                                    "name = 'OpenedVoucher'"))
             .toLongLong() > 0;
}
}  // namespace

QByteArray VoucherStamp(long long vno) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const StampPart& part : kStampParts) {
    const Recordset rs = PartRows(part, vno);
    if (&part == &kStampParts[0] && rs.empty()) return {};  // no header: no such voucher
    hash.addData(QByteArray(part.table) + ':' + QByteArray::number(rs.recordCount()));
    for (const QVariantList& row : rs.rows())
      for (const QVariant& v : row) AddToStamp(hash, v);
  }
  return hash.result();
}

void NoteOpenedVoucher(long long vno) {
  if (vno == 0) return;
  gDb->exsql(QStringLiteral("create table if not exists %1 (vno integer primary key, stamp blob)").arg(kOpenedTable));
  gDb->exsql(QStringLiteral("insert or replace into %1 (vno, stamp) values (?, ?)").arg(kOpenedTable),
             {vno, VoucherStamp(vno)});
}

QString ChangedVoucherMessage(bool gone, VoucherChange change) {
  const QString notDone = change == VoucherChange::Save ? QStringLiteral("Nothing was saved")
                                                        : QStringLiteral("Nothing was deleted");
  if (gone)
    return QStringLiteral("This voucher was deleted, or saved again under a new number, on another workstation "
                          "after you opened it. ") +
           notDone + QStringLiteral(".");
  return QStringLiteral("This voucher was changed on another workstation after you opened it. ") + notDone +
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
  MsgBox(ChangedVoucherMessage(gone, change), MsgButtons::Ok, MsgIcon::Exclamation);
  gDb->RefuseSave();
  return true;
}
