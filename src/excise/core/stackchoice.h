// The choice of the duty-paid stack entry a goods line draws on: the product's stack entries
// that still hold a balance, the one ticked, the quantity taken from it and the duty, cess and
// H.E. cess that quantity carries. No widget: StackChooserPanel (excise/stackchooser.h) shows
// it; the excise sales invoice and the excise notes both use it.
//
// How a screen uses it:
//   StackChoice choice(StackChoiceStyle::Sale());          // or Yq(), Qav(), Note()
//   choice.setOffers(ListStackOffers(style, prodid, packid, choice.key().vno));
//   choice.tick(row, true);        // fills boxes() and marks(), sets key()
//   choice.setQuantity("4");       // works the duty and cess out again
//   if (choice.finish() == StackChoice::Finish::Done) { use choice.taken(); choice.clear(); }
// A line picked back for change: setKey(line's key), load the offers, then
// selectLine(kept, sign, line) ticks its entry with the line's own earlier draw counted back in.
//
// Every number the choice keeps is read as the list shows it (A.Rate, balances and cess to 2
// decimals, duty per unit to 3), so the figures follow what the user sees.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "excise/core/stackentries.h"

namespace excise {

inline constexpr auto kNoModvatStock = "No Modvat Stock for this Product";
inline constexpr auto kOverBalance = "Qty shoulds not be greatre than Balance Qty";

// A stack entry's key: the voucher and line number of the receipt line; 0 / 0 for none.
struct StackKey {
  long long vno = 0;
  int srno = 0;
  bool operator==(const StackKey&) const = default;
  bool isSet() const { return vno != 0; }
};

// How a screen offers its stack entries.
struct StackChoiceStyle {
  // "Duty Bal." and "Cess Val" show the entry's stored balances; otherwise they are worked out
  // from A.Rate x balance x duty % (and the cess % of that).
  bool storedBalances = false;
  int amountDecimals = 2;   // the duty and cess worked out for a typed quantity
  bool heCess = true;       // the entry's H.E. cess mark and the "H.E.Cess" box
  bool tickDutyByUnit = false;  // a ticked entry offers balance x duty per unit (edition YQ)
  bool listLineVoucher = true;  // the entries of the line's own stack-entry voucher are listed whatever their balance
  bool nullAsZero = true;   // empty page and entry columns show as "0"
  bool cvdColumn = true;    // the list ends with the entry's CVD per unit

  static StackChoiceStyle Sale();
  static StackChoiceStyle Yq();
  static StackChoiceStyle Qav();
  static StackChoiceStyle Note();
  // The excise sale's style of the edition in force (YQ, QAV, else standard).
  static StackChoiceStyle ForSaleEdition();
};

// One listed stack entry, each figure as its column shows it.
struct StackOffer {
  QString billNo;       // "Pur. Inv"
  QDate date;           // "Date"
  double arate = 0;     // "A.Rate"
  double eduty = 0;     // "E.Duty %"
  double dutyUnit = 0;  // "Duty/Unit" (3 decimals)
  double qty = 0;       // "Quantity": the balance
  double dutyBal = 0;   // "Duty Bal."
  StackKey key;         // "Vno", "srno"
  QString srg23pgno, srg23entry;  // the supplier's RG-23D page and entry
  double cessPer = 0;   // "Cess Per"
  double cessVal = 0;   // "Cess Val"
  QString rg23pgno, rg23entry;    // the trader's own RG-23D page and entry
  double cvd = 0;       // "cvd": CVD per unit
  double heCess = 0;    // "HECess": the H.E. cess of the entry's receipt line (its mark)
};

// The product's stack entries with a balance above 0 (of `packid` when one is given) and, with
// listLineVoucher, every entry of the voucher `lineVno` of the line being changed.
std::vector<StackOffer> ListStackOffers(const StackChoiceStyle& style, const QString& prodid,
                                        const QString& packid, long long lineVno);
// The list's column captions and one entry's cells, in column order.
QStringList StackOfferHeaders(const StackChoiceStyle& style);
QStringList StackOfferCells(const StackChoiceStyle& style, const StackOffer& offer);

class StackChoice {
 public:
  // The chooser's boxes: "Quantity", "Excise ", the assessable rate, "Cess", "H.E.Cess".
  struct Boxes {
    QString qty, excise, arate, cess, heCess;
  };
  // The line's boxes a tick fills: "Rg23 Pg:", "Rg23 Et:", "Cvd/Unit" (the notes' labels
  // show the supplier's page and entry instead: supplierPage, supplierEntry).
  struct Marks {
    QString rg23pgno, rg23entry, cvd, supplierPage, supplierEntry;
  };
  // What OK hands the line.
  struct Taken {
    double qty = 0, duty = 0, cess = 0, heCess = 0;
  };
  enum class Finish { Nothing, OverBalance, Done };

  explicit StackChoice(StackChoiceStyle style = StackChoiceStyle::Sale()) : style_(style) {}

  const StackChoiceStyle& style() const { return style_; }
  // A new list: nothing ticked, nothing selected.
  void setOffers(std::vector<StackOffer> offers);
  const std::vector<StackOffer>& offers() const { return offers_; }
  bool isTicked(int row) const;
  int selected() const { return selected_; }

  // The user ticks (or unticks) `row`: the key is cleared, every entry of another bill is
  // unticked; a tick offers the whole balance with its duty, cess and H.E. cess and sets the
  // key, an untick empties the boxes.
  void tick(int row, bool on);
  // The quantity box changed: the duty at the duty per unit, the cess spread evenly over the
  // balance, the H.E. cess half the cess where the entry carries it.
  void setQuantity(const QString& text);
  // A line picked back: ticks the first entry with the current key and adds the line's own
  // earlier draw `kept` to its shown balances (`sign` +1; a credit note -1), then shows the
  // line's figures. False when the entry is not listed (nothing ticked).
  bool selectLine(const StackBalance& kept, int sign, const Taken& line);
  // OK or Cancel pressed: Nothing for a blank, zero or negative quantity, OverBalance above the balance
  // (the caller shows kOverBalance), else Done.
  Finish finish() const;
  // What the boxes hand the line.
  Taken taken() const;
  // After OK or Cancel: the list and every box emptied, the H.E. cess with the others (a value
  // left there would pass to the next line taken without a tick).
  void clear();
  // Everything back to nothing chosen (a fresh line).
  void reset();

  const Boxes& boxes() const { return boxes_; }
  // The user typed over a box (the duty, cess or H.E. cess): what OK hands on is as typed.
  void setBoxes(const Boxes& boxes) { boxes_ = boxes; }
  const Marks& marks() const { return marks_; }
  StackKey key() const { return key_; }
  void setKey(StackKey key) { key_ = key; }

 private:
  QString amountText(double value) const;
  void keepFrom(const StackOffer& offer);

  StackChoiceStyle style_;
  std::vector<StackOffer> offers_;
  std::vector<bool> ticked_;
  int selected_ = -1;
  Boxes boxes_;
  Marks marks_;
  StackKey key_;
  // Kept from the ticked entry.
  double dutyUnit_ = 0, balance_ = 0, cessBalance_ = 0, heMark_ = 0;
};

}  // namespace excise
