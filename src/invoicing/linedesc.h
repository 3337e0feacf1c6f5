// Line descriptions of edition TRELBA: any number of remarks printed under an invoice line,
// kept per product in the invoice's TempDoc rows while it is open. The dialog "frmDesc"
// (caption "Define Products") lists, adds, changes and removes the remarks of the product of
// the line being entered; the save, the reopening and the print carry them (DocRemarks).
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QLineEdit;
class QTableWidget;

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

class frmDesc : public QWidget {
  Q_OBJECT
 public:
  frmDesc(const QString& prdid, long long trnn, QWidget* parent = nullptr);

  QString Prdid;
  long long Trnn = 0;

 private:
  void loadLines();
  void rowPicked();
  void addOrReplace();
  void removeLine();

  QLineEdit* txtrem_;
  QTableWidget* grid_;
  std::vector<DescLine> lines_;
  long long changing_ = 0;  // the remark being changed, 0 for none
};

// Registers "frmDesc" with the screen registry.
void registerLineDescScreen();
