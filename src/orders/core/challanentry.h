// The entry of a delivery note ("CHALLAN", goods sent to a customer) or a purchase challan
// ("PURCHAL", goods received from a supplier), without its screen: the lines being keyed (the
// entry's tempprod rows, by transaction number and workstation), the checks of a line and of a
// challan, the one-transaction save, the reopening of a saved challan and its deletion.
//
// A challan moves stock and nothing else: one masvoucher row, one salepur row without amounts
// and one invstk row per line; no ledger lines, no tax. It stays pending while it owns stock
// lines; an invoice that takes it over deletes them (its lines keep the challan in VnoCh), and
// from then on the challan can be neither deleted nor modified.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "data/vouchers.h"

// What the two kinds differ in.
struct ChallanKind {
  QString vtype;       // masvoucher.Vtype: "CHALLAN" or "PURCHAL"
  QString issRec;      // invstk.IssRec of its lines: "I" goods out, "R" goods in
  QString seriesType;  // "DO" for delivery notes; purchase challans have no series
  QString rateKind;    // the price proposed for a line: "Sale" or "Purch"
  QString partyGroup;  // customers "BA025", suppliers "BL023"
  QString pickList;    // the account lookup's list: "CUST" or "SUPP"

  bool goodsOut() const { return issRec == QLatin1String("I"); }
};
// The kind of a voucher type (any letter case); nothing for a type that is no challan.
std::optional<ChallanKind> ChallanKindOf(const QString& vtype);

// A line of the challan as its grid shows it and its save stores it.
struct ChallanLine {
  long long rowid = 0;  // its scratch row (0 for a line not written yet)
  int srno = 0;
  QString prodid, product, packid, packing, desc;
  double qty = 0, rate = 0, reels = 0;
  QString taxCode;    // edition with item-wise tax
  QString otherInfo;  // edition HOLBRIN
};

struct ChallanHeader {
  QString challanNo;
  QDate date;
  QString party, partyName;
  QString address;  // the three address lines, each on its own line
  QString branch;
  QString delAt;  // "Del AT" (edition with item-wise tax), stored on every line
};

enum class ChallanField { None, Party, ChallanNo, Product, Packing, TaxCode, SalesType, Qty, Rate };
struct ChallanRefusal {
  QString message;
  ChallanField focus = ChallanField::None;
};

namespace challanmsg {
inline const QString kEnterProduct = QStringLiteral("Enter Product ");
inline const QString kSelectPacking = QStringLiteral("Select Packing ");
inline const QString kTaxCode = QStringLiteral("Tax Code not entered ");
inline const QString kSalesType = QStringLiteral("Select Sales Type ");
inline const QString kEnterQty = QStringLiteral("Enter Qty !");
inline const QString kSelectParty = QStringLiteral("Select Party First ");
inline const QString kSlipNo = QStringLiteral("Enter Slip No. ");
inline const QString kNoLines = QStringLiteral("Enter Product Detail ");
inline const QString kDuplicate = QStringLiteral("Duplicate Slip No Entered");
inline const QString kCannotDelete = QStringLiteral("Record Cannot be Deleted");
inline const QString kCannotModify =
    QStringLiteral("An invoice has taken this challan over, Modification not Possible");
}  // namespace challanmsg

class ChallanEntry {
 public:
  explicit ChallanEntry(ChallanKind kind);

  const ChallanKind& kind() const { return kind_; }

  // Mode ("I" new, "M" modify, "D" delete), the scratch transaction number, the challan opened
  // (its voucher and number as loaded), the chosen series and the voucher saved last.
  QString mode = QStringLiteral("I");
  long long trnno = 0;
  long long openVno = 0;
  QString openChallanNo;
  QString seriesId;
  long long savedVno = 0;

  // Starts an empty challan: this entry's scratch rows go and a new transaction number is taken.
  void NewChallan();
  // The series' next number for a new delivery note (nothing for a purchase challan or outside
  // new mode).
  SeriesProposal ProposeSeries() const;
  // The rate proposed for a product: without packings the party's own rate or the product's
  // price; with a packing the packing's price (the party's rate is not used on that path).
  // Zero or less proposes nothing (0).
  double ProposedRate(const QString& prodid, const QString& party) const;
  double PackingRate(const QString& prodid, const QString& packid) const;
  // Edition with item-wise tax: the tax code a product proposes under sales type `salesType`,
  // its CST code when the sales type's tax account begins with "CST"; nothing for an unknown
  // product.
  static std::optional<QString> ProposedTaxCode(const QString& prodid, const QString& salesType);

  std::vector<ChallanLine> Lines() const;
  // The first check a line fails; nothing when it may be written. `salesType` is the sales type
  // chosen on the screen (edition with item-wise tax only).
  std::optional<ChallanRefusal> CheckLine(const ChallanLine& line, const QString& salesType = {}) const;
  // Writes a line over scratch row `replaceRowid` (it keeps its number), or (0) as a new line
  // numbered after the highest of the challan. False when it rolled back.
  bool WriteLine(const ChallanLine& line, long long replaceRowid);
  // Removes one line; the others keep their numbers.
  bool RemoveLine(long long rowid);

  std::optional<ChallanRefusal> ValidateChallan(const ChallanHeader& header) const;
  // Saves the challan in one transaction (a modified challan goes first and is stored again
  // under a new voucher number). Returns the new voucher number, or 0 when refused or rolled
  // back (nothing stored, the lines stay).
  long long SaveStockMovement(const ChallanHeader& header);

  // Opens saved challan `vno` for change or deletion; nothing when it no longer exists.
  std::optional<ChallanHeader> LoadChallan(long long vno);
  // Deletes the challan opened with all its rows, in one transaction. A challan an invoice has
  // taken over is refused ("Record Cannot be Deleted", shown here). False when nothing was deleted.
  bool DeleteChallan();

  // Whether an invoice's lines name challan `vno` as their source.
  static bool TakenOver(long long vno);

 private:
  ChallanKind kind_;
};
