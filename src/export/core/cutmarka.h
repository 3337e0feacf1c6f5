// The cut and marka lines of a MIRVEL sales voucher: any number per product, each a cut (a
// length or measure) and a marka (the mark on the piece). While the voucher is open they live
// in the screen's TempProdDesc rows (this workstation, the screen's transaction number); its
// save copies them into ProdDesc under the voucher number, its reopening copies them back, and
// its print gives each line its product's cuts as one details text. Lines belong to the
// product, not to one invoice line: two lines of one product share its cuts. No widget.
#pragma once

#include <QString>
#include <vector>

// One cut line of a product on an open voucher.
struct CutLine {
  long long rowid = 0;
  int srno = 0;
  QString prodid;
  double cut = 0;
  QString marka;
};

// The cut lines of `prodid` on voucher screen `trnno` of this workstation, in their order.
std::vector<CutLine> CutLines(const QString& prodid, long long trnno);
// Adds a cut line, or replaces line `rowid` (0 for a new one). The line takes the number after
// every line of the product on this workstation, so a changed line moves to the end. The cut
// is the leading number of `cutText` (0 when there is none); a marka of blanks is one blank.
void SaveCutLine(const QString& prodid, long long trnno, const QString& cutText, const QString& marka,
                 long long rowid = 0);
void RemoveCutLine(long long rowid);
// Forgets every cut line of voucher screen `trnno` of this workstation (a new voucher there).
void ClearCutLines(long long trnno);
// The sum of the product's cuts on voucher screen `trnno`: the quantity its line follows.
double CutQuantity(const QString& prodid, long long trnno);

// Inside a save: the screen's cut lines stored under voucher `vno`.
void StoreCutLines(long long vno, long long trnno);
// Reopening: the cut lines of saved voucher `vno` copied to voucher screen `trnno`.
void CopyCutLines(long long vno, long long trnno);
// The printed details of a product's line on voucher `vno`: each cut as a plain number, six
// blanks and its marka, the lines joined by a carriage return; empty without cut lines.
QString CutDetails(long long vno, const QString& prodid);
