// The line remarks of edition TRELBA on an open invoice: any number per product, kept in the
// invoice screen's TempDoc rows of this workstation until the save stores them (DocRemarks).
// No widget: the dialog frmDesc (linedesc.h) shows and edits them.
#pragma once

#include <QString>
#include <vector>

// One remark of a product on an open invoice.
struct DescLine {
  long long rowid = 0;
  int srno = 0;
  QString prodid;
  QString remarks;
};

// The remarks of `prodid` on invoice screen `trnno` of this workstation, in their order.
std::vector<DescLine> DescLines(const QString& prodid, long long trnno);
// Adds a remark, or replaces remark `rowid` (0 for a new one). The remark takes the next
// number after every remark of the product on this workstation, so a changed remark moves to
// the end; an empty text is stored as a single blank.
void SaveDescLine(const QString& prodid, long long trnno, const QString& text, long long rowid = 0);
void RemoveDescLine(long long rowid);
// Forgets every remark of invoice screen `trnno` of this workstation (a new invoice there).
void ClearDescLines(long long trnno);
