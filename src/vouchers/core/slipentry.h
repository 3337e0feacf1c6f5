// The entry of a stock slip, without its screen: the lines being keyed (the instance's tempprod
// rows, by transaction number and workstation), the checks of a line and of a slip, the one-
// transaction save, the reopening of a saved slip for change or deletion, and the deletion.
// Both slip screens (material issue and receipt, job work) drive one of these over their kind
// (slipkind.h); only what they show differs.
//
// A slip moves stock and nothing else: one masvoucher row and one invstk row per line,
// without values, tax or ledger lines.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "data/vouchers.h"
#include "vouchers/core/slipkind.h"

// A line of the slip as its grid shows it and its save stores it.
struct SlipLine {
  long long rowid = 0;  // its scratch row (0 for a line not written yet)
  int srno = 0;         // its number on the slip
  QString prodid, product, packid, packing, desc, jobNo;
  double qty = 0, rate = 0, reels = 0;
  // Optical trade: the order the line serves and the box its goods went in.
  long long orderNo = 0;
  QString boxNo;
  QString otherInfo;  // edition HOLBRIN
};

// The header of a slip.
struct SlipHeader {
  QString slipNo;
  QDate date;
  QString party, partyName;
  QString address;  // the address lines, a blank between them (AddressText)
  QString branch;
};

// Where a refused line or slip sends the user.
enum class SlipField { None, Party, SlipNo, Product, Packing, Quantity, Rate };
struct SlipRefusal {
  QString message;  // empty when the check has shown its own message
  SlipField focus = SlipField::None;
};

// The messages of the slip checks.
namespace slipmsg {
inline const QString kEnterProduct = QStringLiteral("Enter Product ");
inline const QString kSelectPacking = QStringLiteral("Select Packing ");
inline const QString kQtyRate = QStringLiteral("Enter Qty/Rate !");
inline const QString kJobNo = QStringLiteral("Please specify Job#");
inline const QString kSelectParty = QStringLiteral("Select Party First ");
inline const QString kSlipNo = QStringLiteral("Enter Slip No. ");
inline const QString kNoLines = QStringLiteral("Enter Product Detail ");
inline const QString kDuplicate = QStringLiteral("Duplicate Slip No Entered");
}  // namespace slipmsg

class SlipEntry {
 public:
  explicit SlipEntry(SlipKind kind);

  const SlipKind& kind() const { return kind_; }
  const SlipExtras& extras() const { return extras_; }

  // The entry's state: its mode ("I" new, "M" modify, "D" delete), the transaction number of
  // its scratch rows, the slip it opened (number and slip number as loaded), the chosen series
  // and the slip it saved last.
  QString mode = QStringLiteral("I");
  long long trnno = 0;
  long long openVno = 0;
  QString openSlipNo;
  QString seriesId;
  long long savedVno = 0;
  // A trade's own steps inside the save and the deletion: what a slip being modified or
  // deleted gives back before its rows go (a pharmacy slip's batch postings), and what a saved
  // slip writes after its lines (their batch columns and postings). Each raises gErrFlag on a
  // failure, so that the whole save rolls back.
  std::function<void(long long oldVno)> takeBack;
  std::function<void(long long vno)> afterLines;
  // What a reopened slip copies back into its scratch rows after its lines (their batches).
  std::function<void(long long vno)> afterLoad;

  // Starts an empty slip: the old scratch rows go, a new transaction number is taken and no
  // series is chosen yet.
  void NewSlip();
  // The series' next number for a new slip (nothing outside new mode).
  SeriesProposal ProposeSeries() const;
  // The numbers of the party's slips this kind's lines may answer, in the order they were saved;
  // none without a party or for a kind that answers none.
  QStringList ListJobSlips(const QString& party) const;
  // The address of a party as the slip shows it (AddressText); nothing for an account that
  // does not exist.
  static std::optional<QString> PartyAddress(const QString& party);
  // The rate proposed for a product (and packing): its sale price for goods going out, its cost
  // for goods coming in.
  double ProposedRate(const QString& prodid, const QString& packid = {}) const;

  // The lines keyed so far, in their order.
  std::vector<SlipLine> Lines() const;
  // The first check a line fails (product, packing where packings are kept, quantity, rate and
  // their amount within what the books keep, quantity and rate given, the answered slip where
  // the kind needs one); nothing when it may be written.
  std::optional<SlipRefusal> CheckLine(const SlipLine& line, const QString& party) const;
  // Writes a line over the scratch row `replaceRowid`, or (0) as a new line numbered after the
  // highest of the slip; one transaction. False when it rolled back.
  bool WriteLine(const SlipLine& line, long long replaceRowid);
  // Removes one line; one transaction. The other lines keep their numbers.
  bool RemoveLine(long long rowid);

  // The first check the slip fails before a save (its lines' figures among them); nothing when
  // it may be saved.
  std::optional<SlipRefusal> ValidateSlip(const SlipHeader& header) const;
  // Saves the slip in one transaction: in modify mode the slip opened goes first, then the
  // header, the lines (and the optical pairs) are written and, for a new slip, the series moves
  // on. The slip number is tested again inside the save. A modified slip given another number
  // takes its answers along: the lines of its party's slips (or, for a slip without a party, of
  // slips without one) that named the old number (KindsAnswering) name the new one. A slip that
  // such lines answer keeps its party, or its having none: saved for another, the save is
  // refused naming the answering slips. Likewise a line naming a stored slip of the kind it
  // answers must name one of the party saved (no party matching only a slip without one):
  // otherwise the save is refused naming that slip and its party; a number that names no stored
  // slip is kept as typed. Only the links the save makes are judged so: every line of a new slip
  // or of a slip given another party, and a line of a slip kept for its party whose number is
  // new or differs from what the stored line named. Returns the new voucher number, or 0 when
  // the save was refused or rolled back (nothing stored, the lines stay).
  long long SaveStockMovement(const SlipHeader& header);

  // Opens saved slip `vno` for change or deletion: its lines (and pairs) become this entry's
  // scratch rows and its header comes back. A line whose product is gone keeps its product key
  // as name, so that saving the slip again keeps it. Nothing when the slip no longer exists.
  std::optional<SlipHeader> LoadSlip(long long vno);
  // Deletes the slip opened, with all its rows, in one transaction. False when it rolled back.
  bool DeleteSlip();

 private:
  SlipKind kind_;
  SlipExtras extras_;
};
