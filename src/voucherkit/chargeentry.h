// The "Other Charges" box of a bill: the charge being keyed, the grid of the charges over the
// screen's scratch rows (voucherkit/core/scratchlines.h) and their sums.
#pragma once

#include <functional>
#include <vector>

#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/core/scratchlines.h"

class DataCombo;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace voucherkit {

// The "Other Charges" box: account, percent txtSale(14), before/after tax, add/less, amount
// txtSale(33), its Add/Remove buttons and the grid dbgrdOth over the screen's tempochrg rows.
class ChargeEntry {
 public:
  // `trnno` is the screen's scratch transaction number, read at each use.
  explicit ChargeEntry(const long long& trnno) : trnno_(trnno) {}

  // Builds the box in `parent`; `layout` takes screen-specific extras below the grid.
  QGroupBox* build(QWidget* parent);
  // The same on an invoice screen: the percent applies to the net sales of `totals`, and the
  // percent and amount boxes take their places txtSale(14) and txtSale(33).
  QGroupBox* build(QWidget* parent, const InvoiceTotals& totals, QLineEdit* (&txtSale)[34]);
  // Fills the account list with the accounts a charge may go to.
  void fillAccounts();

  // Validates the entry and writes it (one row per account: an account entered again
  // replaces its charge), then clears the entry and reloads the grid.
  void addCharge();
  // Removes the charge selected in the grid.
  void removeCharge();
  // Reads the screen's charges into the grid.
  void load();
  // Puts the grid's selected charge into the entry.
  void picked();
  bool empty() const { return rows_.empty(); }
  ChargeSums sums() const;

  // The net the percent applies to.
  std::function<double()> netSales;
  // Called after a charge was added or removed (the grid reloaded): the screen's totals.
  std::function<void()> changed;
  // A further refusal between the before/after and add/less checks (the message was shown).
  std::function<bool()> refuseBeforeTax;

  DataCombo* account = nullptr;
  QLineEdit* percent = nullptr;
  QLineEdit* amount = nullptr;
  QComboBox* beforeAfter = nullptr;
  QComboBox* addLess = nullptr;
  QPushButton* add = nullptr;
  QPushButton* remove = nullptr;
  QTableWidget* grid = nullptr;
  QGridLayout* layout = nullptr;

 private:
  const long long& trnno_;
  std::vector<ScratchCharge> rows_;
};

}  // namespace voucherkit
