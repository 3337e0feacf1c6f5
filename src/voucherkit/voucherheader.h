// The header of a bill on its screen: the party, number, date, account, round-off and branch
// controls, the "Details" frame, the series proposal, the profiles, and the fields every bill
// stores read from or shown in those controls (voucherkit/core/billheader.h).
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "voucherkit/core/billheader.h"

struct SeriesProposal;

class DataCombo;
class DateEdit;
class LookupHost;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace voucherkit {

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
// Enter and Tab walk the fields of a "Details" frame laid out in `g` as the frame reads: row by
// row, each row from the left, whatever order the fields were made in. A screen that adds
// fields to the frame calls it again once they are in place, its BACK button in the last row.
void ChainDetailsAsLaidOut(QGridLayout* g);
// The bill's description follows its number: each change of `number` writes "Bill No. " and
// the number into `description`.
void DescribeByBillNo(QWidget* screen, QLineEdit* number, QLineEdit* description);
// Typing into a box replaces what it showed: each of `boxes` selects its text when entered.
void SelectAllOnEntry(QWidget* screen, const std::vector<QLineEdit*>& boxes);

// The header and detail fields every bill stores, from the screen's controls of those names.
void FillDocumentHeader(BillHeader& doc, const QLabel* lblAcc, const DataCombo* dbcSales,
                        const DataCombo* dbcSalesman, QLineEdit* const (&txtSale)[34], DateEdit* const* dtPicker);

// Shows the stored header `h` in the controls every bill's header holds: number, date, party,
// account, details and salesman (a stored date that is missing leaves its picker as it was).
// The address, branch and round-off stay the screen's own.
void ShowStoredHeader(LookupHost& screen, const BillHeader& h, QLineEdit* const (&txtSale)[34],
                      DateEdit* const* dtPicker, DataCombo* dbcSales, DataCombo* dbcSalesman);

// The salesmen and (when branches are kept) the branches.
void FillSalesmanAndBranch(DataCombo& salesman, DataCombo& branch);
// Proposes the series' next number: one series fills it in; several show the series list
// `choice` when `offerChoice`.
void ProposeSeries(const QString& seriesType, QLineEdit* number, DataCombo* choice, QString& seriesId,
                   bool offerChoice = true);
// Picking a series from `choice` takes its number and hides the list.
void ConnectSeriesChoice(QWidget* screen, DataCombo* choice, QLineEdit* number, QString& seriesId);
// Proposes `series` (of `seriesType`) without overwriting what the user typed: one series puts
// its next number into `number`, again on each return to the screen, but only while `number`
// is empty or still shows the number proposed last; several show the series list `choice`
// while `number` is empty.
void ProposeUntyped(const SeriesProposal& series, const QString& seriesType, QLineEdit* number, DataCombo* choice,
                    QString& seriesId);

// The number row of a stock slip's header, made in `box` and laid out in row 0 of `g`: the
// caption `numberCaption` (lblSlipNo) with the number txtrect(3), its series list dbcoSale
// (hidden until several series are offered; picking one takes its number), "Date" (lblDate)
// with Dtpiss, and the "Branch" list DbBranch in its own holder.
struct SlipNumberRow {
  QLineEdit* number = nullptr;
  DataCombo* series = nullptr;
  DateEdit* date = nullptr;
  DataCombo* branch = nullptr;
  QWidget* branchBox = nullptr;
};
SlipNumberRow MakeSlipNumberRow(QWidget* screen, QWidget* box, QGridLayout* g, const QString& numberCaption,
                                QString& seriesId);

// The "Other Info" frame `frameName` that opens over a line from its button `opener`: the box
// `boxName` (250 characters, into `box`) and BACK (cmdback), which closes the frame and shows
// `opener` again when `openerShown` says so. The frame starts hidden.
QGroupBox* MakeOtherInfoFrame(QWidget* screen, const QString& frameName, const QString& boxName, QPushButton* opener,
                              std::function<bool()> openerShown, QLineEdit*& box);
// Closes an open "Other Info" frame and shows its button again; false when it was not open.
bool CloseOtherInfo(QWidget* frame, QPushButton* opener);
// The profile of the party in the screen's lblAcc.
void ShowPartyProfile(LookupHost& screen);
// The profile of the product in lblProd for the party in lblAcc.
void ShowProductProfile(LookupHost& screen);

}  // namespace voucherkit
