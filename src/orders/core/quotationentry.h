// The entry of a quotation ("QUOT") or proforma invoice ("PINV"), without its screen: the lines
// and other charges being keyed (the entry's tempprod and tempochrg rows, by transaction number
// and workstation), the checks of a line and of a document, the one-transaction save, reopening
// and deletion, and the print rows of a saved document.
//
// A quotation moves no stock and posts nothing: one masvoucher header, one quot row, its lines
// in QuotDet and its charges in purotchrg. Both types share one number space.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "orders/core/orderentry.h"

struct QuotLine {
  long long rowid = 0;  // its scratch row (0 for a line not written yet)
  int srno = 0;
  QString prodid, product, packid;
  double qty = 0, rate = 0, disc = 0, total = 0;
  int rentPeriod = 3;    // 1 per day, 2 per week, 3 per month
  bool proforma = false;  // the "Proforma Invoice" box when the line was added
};

struct QuotCharge {
  long long rowid = 0;
  QString accid, accname;
  double amt = 0;
  double percent = 0;  // the percentage typed; 0 when the amount was typed
  QString amttype;     // "Add" or "Less"
};

struct QuotHeader {
  QString number;  // "Quot/P.Inv No."
  QDate date, enquiryDate, validUpTo;
  QString party, partyName, salesman, enquiryNo;
  bool proforma = false;
  bool todaysRate = true;  // "Today" rather than "Confirmation"
  QString branch, currency;  // shown only; the header's branch and currency when reopened
};

// A product's default rate for a quotation line and its unit: the product's price, or the
// first rate the product's rate list holds.
struct QuotRate {
  double rate = 0;
  QString unit;
};
QuotRate QuotationRate(const QString& prodid);

// A party's three address lines and e-mail address, as the screen shows them.
struct QuotParty {
  QString address[3];
  QString email;
};
QuotParty QuotationParty(const QString& accid);
// Whether an e-mail address can be mailed to: not blank, holding an "@" and a ".".
bool MailableAddress(const QString& email);

// A currency's daily buying rate and whether its type is 'P'; nothing for a currency the
// company does not keep.
struct QuotCurrency {
  double ratio = 0;
  bool typeP = false;
};
std::optional<QuotCurrency> QuotationCurrency(const QString& name);

namespace quotmsg {
inline const QString kCaption = QStringLiteral("Quotation Entry");
inline const QString kValidQty = QStringLiteral(" Enter Valid Quantity");
inline const QString kSelectProduct = QStringLiteral("Select product first ");
inline const QString kValidRate = QStringLiteral(" Enter Valid Rate");
inline const QString kParty = QStringLiteral("Please Enter the  Party");
inline const QString kNumber = QStringLiteral("Please Enter the  Quot. No. ");
inline const QString kAmount = QStringLiteral("Please Enter the Amount ");
inline const QString kProducts = QStringLiteral("Please Enter Products ");
inline const QString kDuplicate = QStringLiteral("Duplicate Quotation No Entered");
inline const QString kAskDelete = QStringLiteral("Are You Sure To Delete  ? ");
inline const QString kDeleted = QStringLiteral("Deleted");
inline const QString kAskExit = QStringLiteral("Want to Exit Without Save ?");
}  // namespace quotmsg

// The document type a save stores: "PINV" for a proforma invoice, else "QUOT".
QString QuotationType(bool proforma);
// The print's title: "Performa Invoice" for "PINV", else "Quotation".
QString QuotationTitle(const QString& vtype);
// A charge's amount from a percentage of the lines total, rounded to 2 places.
double ChargeFromPercent(double linesTotal, double percent);
// The letter text of type "QUOT" and `subtype` (9 header, 10 footer): every row's particulars,
// each after a single blank; empty when there are none.
QString QuotationLetterText(int subtype);

class QuotationEntry {
 public:
  QString mode = QStringLiteral("I");
  long long trnno = 0;
  long long openVno = 0;  // the document opened for change or deletion
  QString openNumber;     // the number it was saved under
  long long savedVno = 0;
  QString savedType;      // "QUOT" or "PINV" of the last save

  // Starts an empty document: this entry's scratch rows go and a new transaction number is taken.
  void NewEntry();

  std::vector<QuotLine> Lines() const;
  // Every failing check of a line, in order (quantity, product, rate); empty when it passes. A
  // quantity, rate, discount or amount too large for the books is told at once and refuses
  // the line alone, as one empty text.
  QStringList CheckLine(const QuotLine& line) const;
  // Writes a line over scratch row `replaceRowid` (keeping its number) or (0) as a new line
  // numbered after this entry's own lines; the amount is recomputed.
  bool WriteLine(QuotLine line, long long replaceRowid);
  bool RemoveLine(long long rowid);

  std::vector<QuotCharge> Charges() const;
  // Writes a charge (over `replaceRowid` when not 0). An incomplete charge (no amount, no
  // account or no Add/Less) is ignored, and an amount or percent too large for the books is
  // refused (ChkRange): false, nothing written.
  bool WriteCharge(const QuotCharge& charge, long long replaceRowid);
  bool RemoveCharge(long long rowid);

  // "Amount": the lines' total; "O.Charges": Add charges less every other charge; "Total".
  double Amount() const;
  double OtherCharges() const;
  double Total() const { return Amount() + OtherCharges(); }

  // The first check the document fails before a save (the figures of its lines and charges,
  // and its total, among them). A figure too large is told at once: no message then.
  std::optional<OrderRefusal> ValidateEntry(const QuotHeader& header) const;
  // Saves in one transaction; a modified document goes first and is stored again under a new
  // voucher number. Returns the new voucher number, 0 when rolled back.
  long long SaveEntry(const QuotHeader& header, const QString& seriesId = {});
  // Opens a saved document into this entry's scratch rows; nothing when there is none.
  std::optional<QuotHeader> LoadEntry(long long vno);
  // Deletes the opened document with its rows, in one transaction.
  bool DeleteEntry();
  // The screen leaves a document it had opened: the document's edit mark is cleared.
  void ReleaseEditMark() const;

  // Writes the print rows of the saved document into this workstation's temprc rows: one 'P'
  // row per line, one 'O' row per charge.
  void AddIntoTemp(const QString& number) const;
  // The same rows, inside a transaction the caller holds (a print's fill).
  void WriteQuotationRows(const QString& number) const;
};
