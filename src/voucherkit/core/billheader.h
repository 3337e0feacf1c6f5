// What every bill keeps about itself apart from its figures: the header and detail fields a
// bill stores and its screen shows (party, number, dates, account, salesman, transport, ...),
// and the state a bill's screen keeps about the voucher it shows. No widget.
#pragma once

#include <QDate>
#include <QString>
#include <utility>

// The header and detail fields of a bill, as stored in its bill header and shown by its screen.
struct BillHeader {
  QString party, partyName;
  QString salesAccount;  // the sales or purchase account the bill is posted to
  QString billNo;
  QDate trnDate, dueDate, grDate, chDate, ordDate;  // null when not stored
  QString salesman, grNo, chNo, ordNo, transport, banker, particulars;
  double commPer = 0;
};

// The state every voucher screen keeps about the voucher it shows: the entry mode ("I", "M",
// "D"), its scratch rows' transaction number, its voucher type, the stored voucher it opened
// and the one it saved last, the chosen series, whether anything changed, and the bill number
// it was opened with.
struct VoucherState {
  explicit VoucherState(QString voucherType = {}) : VoucherType(std::move(voucherType)) {}
  QString EntryMode;
  long long ScreenTrnNo = 0;
  QString VoucherType;
  long long OpenVno = 0;
  long long SavedVno = 0;
  QString SeriesId;
  bool Dirty = false;
  QString OpenBillNo;
};
