// What the invoice screens (sales, purchase, notes, service vouchers) have in common: the
// other-charges entry over its scratch rows, the goods-line entry and grid, the totals panel,
// the toolbar and keys, the header controls and the fields every bill stores or shows again,
// and the series proposal. Each screen keeps its own class, captions and differences and
// hands these pieces its controls.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "voucherkit/core/invoicecalc.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/invoicesave.h"

class DataCombo;
class DateEdit;
class LookupHost;
class MasterKeys;
class Recordset;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;
class QWidget;

namespace invoicescreen {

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
  struct Row {
    long long srno = 0;
    ChargeLine charge;
  };
  const long long& trnno_;
  std::vector<Row> rows_;
};

// The state every invoice screen keeps about the voucher it shows: the entry mode ("I", "M",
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

// A goods line of the screen's tempprod rows, as the line grid dbgrdsale shows it.
struct LineRow {
  long long rowid = 0;
  QString prodid, product, packid, catname, desc;
  double qty = 0, rate = 0, disc = 0, total = 0, reels = 0;
  int ratePer = 0;
};
// Reads the current row of `rs` (tempprod's columns by name) into `line`, and the grid's
// cells of a line.
void ReadLine(const Recordset& rs, LineRow& line);
QStringList LineCells(const LineRow& line);
// Reads the screen's lines into `grid` (code, product, packing, qty, rate, discount, amount).
std::vector<LineRow> LoadLines(long long trnno, QTableWidget* grid);
// Removes one line from the scratch rows.
void DeleteTempLine(long long rowid);
// The scratch row of the line being edited (picked from the grid as line `bookmark`), 0 while
// a new line is typed.
template <class Line>
long long EditedRowid(bool editing, int bookmark, const std::vector<Line>& lines) {
  return editing && bookmark >= 0 && bookmark < static_cast<int>(lines.size()) ? lines[bookmark].rowid : 0;
}

// The "Item" box where a goods line is typed: product lookup CmdProd and lblProd, packing
// DbcPack, reels txtReel, txtprd(0..4) (qty, rate, discount %, amount, description), rate
// per cmbRate (kirana trade) and the Add/Remove buttons cmdprd(0..1). Screens with more line
// fields keep them in txtprd beyond 4 and in the box's layout.
struct LineEntry {
  // `ratePerName` is the object name of the rate-per caption.
  QGroupBox* build(QWidget* parent, const QString& ratePerName);
  // The amount of the typed quantity, rate and discount.
  double typedAmount() const;
  // The checks every goods line passes: a product, a packing where packings are kept, a
  // quantity and a rate (each message shown and the focus put on the box).
  bool validate() const;
  // Writes the entry into the scratch rows under `product` and `desc`: over the line
  // `replaceRowid`, or (0) as a new line numbered after every line of the table.
  void write(long long trnno, long long replaceRowid, const QString& product, const QString& desc) const;
  // Empties the entry for the next line.
  void clear();
  // Offers the product's packings.
  void showPackings(const QString& prodid);
  // A packing was chosen: its rate of the kind ("Sale", "Purc").
  void packingChosen(const QString& rateKind);
  // Puts a line of the grid into the entry; `reelWeight` becomes the product's reel weight.
  void show(const LineRow& line, double& reelWeight);

  // What the screen does when the entry's figures change, a packing is chosen, or a line is
  // added or removed.
  struct Actions {
    std::function<void()> amountTyped, packingChosen, addLine, removeLine;
  };
  // Wires the product lookup and profile of `host`, reels times `reelWeight` into the
  // quantity, and the actions.
  void connectTo(LookupHost& host, const double& reelWeight, Actions actions);

  QGridLayout* layout = nullptr;
  QPushButton *cmdProd = nullptr, *add = nullptr, *remove = nullptr, *profile = nullptr;
  QLabel* lblProd = nullptr;
  QLineEdit* txtprd[7] = {};
  QLineEdit* txtReel = nullptr;
  DataCombo* dbcPack = nullptr;
  QComboBox* cmbRate = nullptr;
  QWidget *packBox = nullptr, *reelBox = nullptr, *rateBox = nullptr;
};

// The goods line being edited: the lines the grid shows, which of them was picked into the
// entry, and the add / remove / clear cycle around the entry. `filling` is the screen's flag
// for figures set by the program (its amount recomputation keeps still while the entry is
// emptied or a picked line is shown). The screen keeps its own checks and what it writes;
// its extra steps go into the hooks.
class LineEditorBase {
 public:
  void setGrid(QTableWidget* grid) { grid_ = grid; }

  // Empties the screen's own line fields along with the entry.
  std::function<void()> clearExtras;
  // What the screen does once the lines were read again after a clear: its totals and any
  // step of its own.
  std::function<void()> afterClear;
  bool focusOnPick = false;  // the product button takes the focus when a line is picked

  // True while a line picked from the grid is in the entry.
  bool editing() const { return editing_; }
  // Back to typing a new line, without touching the entry.
  void reset();

 protected:
  LineEditorBase(LineEntry& entry, const long long& trnno, double& reelWeight, bool& filling)
      : entry_(entry), trnno_(trnno), reelWeight_(reelWeight), filling_(filling) {}
  void clearEntry();
  void finishClear();
  // The grid's selected row when it is one of `count` lines, else -1.
  int pickedRow(int count) const;
  // Shows `line` (grid row `row`) in the entry, with the screen's `extras`.
  void showPicked(int row, const LineRow& line, const std::function<void()>& extras);

  LineEntry& entry_;
  const long long& trnno_;
  double& reelWeight_;
  bool& filling_;
  QTableWidget* grid_ = nullptr;
  bool editing_ = false;
  int bookmark_ = -1;
};

// The editor over the screen's own kind of line; plain LineRows read themselves with
// LoadLines, other kinds through `loader`.
template <class Line>
class BasicLineEditor : public LineEditorBase {
 public:
  BasicLineEditor(LineEntry& entry, const long long& trnno, double& reelWeight, bool& filling)
      : LineEditorBase(entry, trnno, reelWeight, filling) {}

  std::function<std::vector<Line>()> loader;
  // Shows the screen's own fields of a picked line.
  std::function<void(const Line&)> showExtras;

  const std::vector<Line>& lines() const { return lines_; }
  // The scratch row of the picked line, 0 while a new line is typed.
  long long editedRowid() const { return EditedRowid(editing_, bookmark_, lines_); }
  // Removes the picked line (if any), then clears.
  void remove() {
    if (const long long rowid = editedRowid()) DeleteTempLine(rowid);
    clear();
  }
  // Empties the entry, reads the lines again and hands over to `afterClear`.
  void clear() {
    clearEntry();
    load();
    finishClear();
  }
  // Reads the screen's lines into the grid.
  void load() {
    if constexpr (std::is_same_v<Line, LineRow>) {
      if (!loader) {
        lines_ = LoadLines(trnno_, grid_);
        return;
      }
    }
    lines_ = loader();
  }
  // The grid's selection changed: the picked line goes into the entry.
  void picked() {
    const int row = pickedRow(static_cast<int>(lines_.size()));
    if (row < 0) return;
    const Line& line = lines_[row];
    showPicked(row, line, [&] {
      if (showExtras) showExtras(line);
    });
  }

 private:
  std::vector<Line> lines_;
};
using LineEditor = BasicLineEditor<LineRow>;

// One figure of the totals panel: lblGtot(figure) under its caption (named lblsale(n) when
// captionNo >= 0). Figure 4, the tax, is the box txtSale(3) when the screen lets it be typed.
struct TotalsRow {
  int figure;
  const char* caption;
  int captionNo = -1;
};
// Builds the panel; figures not in `rows` exist hidden. With `taxBox` the tax row is a box.
QGroupBox* BuildTotalsPanel(QWidget* parent, std::initializer_list<TotalsRow> rows, QLabel* (&lblGtot)[8],
                            QLineEdit** taxBox = nullptr);
// Shows the totals' figures but the tax (a label or a box, the screen's choice).
void ShowTotalFigures(QLabel* const (&lblGtot)[8], const InvoiceTotals& totals);
void ClearTotalFigures(QLabel* const (&lblGtot)[8]);

// The order Enter walks an invoice screen, as the bill is keyed: the `header` fields from the
// party on, the line (product, its boxes and `lineExtras`, Add and Remove) when the screen
// has one, the other charges, then `rest`: the tax and what Tab reaches after it (details,
// profiles, imports), grids last so that passing them picks nothing.
void ChainVoucherKeys(const std::vector<QWidget*>& header, const LineEntry* line,
                      const std::vector<QWidget*>& lineExtras, const ChargeEntry& charges,
                      const std::vector<QWidget*>& rest);

// The voucher toolbar (New, Modify, Delete, Save, Print, Exit) calling `onToolbar` by key.
QToolBar* MakeVoucherToolbar(QWidget* screen, std::function<void(const QString&)> onToolbar);
// The voucher keys (F2..F6, Esc) over the whole screen; any other key but Alt sets `dirty`.
// Call once the screen is built.
MasterKeys* WatchVoucherKeys(QWidget* screen, QToolBar* toolbar, std::function<void(const QString&)> onToolbar,
                             bool& dirty);
// Asks before a changed voucher is closed, and accepts or refuses the close; true when the
// screen closes (it is no longer dirty).
bool AcceptClose(QCloseEvent* event, bool& dirty, const QString& entryMode);
// "Modify" and "Delete" choose the voucher from the voucher list: the screen closes and the
// list opens it again in that mode.
void ReopenFromList(QWidget& screen, const QString& key, bool& dirty, const QString& voucherType);
// The voucher toolbar's keys on an invoice screen: "Insert" starts a new voucher (`clear`,
// then the focus on the party button `party`), "Modify" and "Delete" (after `beforeList`, when
// given) reopen one from the voucher list, "Save" and "Print" call `save` with whether to
// print, "Exit" closes the screen.
struct VoucherToolbarSteps {
  std::function<void()> clear;
  std::function<void()> beforeList;
  std::function<void(bool print)> save;
};
void RunVoucherToolbar(QWidget& screen, const QString& key, bool& dirty, QString& entryMode,
                       const QString& voucherType, QWidget* party, const VoucherToolbarSteps& steps);

// The party, number, date, account, round-off and branch controls every bill's header holds,
// made in `box` under their screen names into the screen's members (the screen places them).
// The number's series list dbcoSale starts hidden.
struct HeaderSlots {
  QPushButton*& cmdCust;
  QLabel*& lblAcc;
  QLabel*& lblAddr;
  QLineEdit*& number;  // txtSale(0)
  DataCombo*& series;  // dbcoSale
  DateEdit*& date;     // DTPicker(0)
  DataCombo*& account; // dbcsales(0)
  QCheckBox*& chkRound;
  QWidget*& branchBox;
  DataCombo*& branch;  // DbBranch
};
void MakeHeaderControls(QWidget* box, const QString& partyCaption, const HeaderSlots& into);
// The detail boxes of the "Details" frame: txtSale(1, 2, 4, 5, 6, 7, 9), DTPicker(1 ..
// lastPicker) and the salesman dbcsales(4); returns its BACK button cmdback.
QPushButton* MakeDetailControls(QWidget* frame, QLineEdit* (&txtSale)[34], DateEdit** dtPicker, int lastPicker,
                                DataCombo*& salesman);
// Rows 0 to 3 of a goods bill's "Details" grid `g` in `frame`: G.R., challan and order numbers
// with their dates, transport, banker, commission %, salesman and due date. `grName` names
// the G.R. caption for screens that recaption it.
void LayoutGoodsDetails(QGridLayout* g, QWidget* frame, QLineEdit* (&txtSale)[34], DateEdit** dtPicker,
                        DataCombo* salesman, const QString& grName = {});
// The line grid dbgrdsale (code, product, packing, qty, rate, discount, amount, then `extra`).
QTableWidget* MakeLineGrid(QWidget* parent, const QStringList& extra = {});
// The bill's description follows its number: each change of `number` writes "Bill No. " and
// the number into `description`.
void DescribeByBillNo(QWidget* screen, QLineEdit* number, QLineEdit* description);
// Typing into a box replaces what it showed: each of `boxes` selects its text when entered.
void SelectAllOnEntry(QWidget* screen, const std::vector<QLineEdit*>& boxes);

// The header and detail fields every bill stores, from the screen's controls of those names.
void FillDocumentHeader(InvoiceDocument& doc, const QLabel* lblAcc, const DataCombo* dbcSales,
                        const DataCombo* dbcSalesman, QLineEdit* const (&txtSale)[34], DateEdit* const* dtPicker);

// Shows the stored header `h` in the controls every bill's header holds: number, date, party,
// account, details and salesman (a stored date that is missing leaves its picker as it was).
// The address, branch and round-off stay the screen's own.
void ShowStoredHeader(LookupHost& screen, const StoredInvoiceHeader& h, QLineEdit* const (&txtSale)[34],
                      DateEdit* const* dtPicker, DataCombo* dbcSales, DataCombo* dbcSalesman);

// The tax rate (percent) of the sales or purchase account the bill is posted to.
double AccountTaxRate(const QString& accid);

// The salesmen and (when branches are kept) the branches.
void FillSalesmanAndBranch(DataCombo& salesman, DataCombo& branch);
// Proposes the series' next number: one series fills it in; several show the series list
// `choice` when `offerChoice`.
void ProposeSeries(const QString& seriesType, QLineEdit* number, DataCombo* choice, QString& seriesId,
                   bool offerChoice = true);
// Picking a series from `choice` takes its number and hides the list.
void ConnectSeriesChoice(QWidget* screen, DataCombo* choice, QLineEdit* number, QString& seriesId);
// The profile of the party in the screen's lblAcc.
void ShowPartyProfile(LookupHost& screen);
// The profile of the product in lblProd for the party in lblAcc.
void ShowProductProfile(LookupHost& screen);

}  // namespace invoicescreen
