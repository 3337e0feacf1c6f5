// The services every voucher screen saves through: the voucher header, its ledger lines, the
// document-number series, the screen's scratch rows, new master keys, and the bill-wise
// settlement queries. All SQL runs through gDb with bound parameters; errors are reported by
// DbErr and raise gErrFlag, so the CommitTrans that ends the save rolls the whole save back.
//
// A save looks like this:
//   SaveTransaction save(*gDb);
//   const NumberRule unique{"SALE"};
//   const long long vno = AddVoucher("SALE", billNo, date, party, trnno, dueDate, &unique);
//   if (!gErrFlag) PostLdgrArr(lines, date, vno);
//   if (!gErrFlag) IncSeries(billNo, serId, "SALE");
//   if (save.commit()) ...;
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "data/recordset.h"

// ---------------------------------------------------------------------------------------------
// Voucher header and ledger lines
// ---------------------------------------------------------------------------------------------

// Which stored documents a document's number may not repeat: those whose voucher type begins
// with the same four letters as `vtype` ("SALE" and "SALEWI" bills share their numbers), or,
// with `exactType`, whose type is `vtype` itself (a stock receipt "RECEIVE" shares nothing
// with a receipt "RECEIPT"); of every party, or, with `party` set, of that party alone (a
// supplier's own bill numbers).
struct NumberRule {
  QString vtype;
  QString party;
  QString message = QStringLiteral("Duplicate Billno Entered");  // the refusal
  bool exactType = false;
};
// True when a stored document already carries `number` under the rule.
bool DocumentNumberTaken(const QString& number, const NumberRule& rule);

// Writes one masvoucher header (type, document number, date, party, this screen's transaction
// number, branch gBrid, workstation gMachine, entry time Now()) and returns its voucher
// number, taken from the insert itself, so that no other screen or workstation can ever read
// back another's number. The due date is the voucher date when none (a null QDate) is given.
// An invalid voucher or due date writes nothing: the reason is shown, gErrFlag is raised and
// 0 comes back. A failed insert likewise returns 0 with gErrFlag raised (reported by DbErr).
//
// With `unique`, the number is checked again here, inside the save: the screen checked it
// before the save began, and another workstation may have saved a document under it since.
// A number taken meanwhile shows the rule's message, refuses the save (it rolls back without
// "Data Error") and returns 0. Every document whose number must be unique is written so.
long long AddVoucher(const QString& vtype, const QString& billNo, const QDate& trnDate,
                     const QString& accid, long long trnno, const QDate& dueDate = {},
                     const NumberRule* unique = nullptr);

// Posts one ledger line of voucher `vno`: a positive amount is a debit, a negative one a
// credit, 0 writes nothing. The save that posts a voucher commits only when its lines
// balance (Dclass::CommitTrans). Particulars and cheque number are stored without surrounding
// blanks. Returns false when the line could not be written (gErrFlag is then raised). An
// amount too large for the books (data/fieldchecks.h) is refused with a message naming the
// account, and the save with it (Dclass::RefuseSave): nothing is written.
bool PostLdgr(const QString& accid, double amount, bool otherCharge, bool opening, int srno,
              const QDate& trnDate, long long vno, const QString& particulars = {},
              const QString& chqNo = {}, const QString& atBt = {}, const QString& slcode = {});

// One row of a posting table: an account and its signed amount (positive debit).
struct LedgerRow {
  QString accid;
  double amount = 0;
  bool otherCharge = false;  // a charge line of a bill
  QString atBt;              // "A" / "B": the charge is after or before tax
};

// Posts a whole posting table in one statement. Each row's line number is its position in
// the table (first row 1); rows of amount 0 write nothing but keep their number, so the
// numbers may have gaps (100, 0, -100 post lines 1 and 3). The lines are not opening lines
// and carry no cheque number. Returns false when the lines could not be written.
bool PostLdgrArr(const std::vector<LedgerRow>& rows, const QDate& trnDate, long long vno,
                 const QString& particulars = {});

// ---------------------------------------------------------------------------------------------
// Document-number series
// ---------------------------------------------------------------------------------------------

// What a new document of a series type should start with.
struct SeriesProposal {
  int count = 0;       // series rows of the type: 0 none, 1 one, more: let the user choose
  QString serId;       // the one series' id (count == 1)
  QString number;      // its next document number (count == 1)
  bool clear = false;  // pharmacy trade without a series: empty the id and the number box
};

// In new mode (gMode "I") proposes the next number of series type `sertype`; in any other
// mode, or when the type has no series, count is 0 and the screen keeps what it shows. With
// several series the screen shows its series combo box over SeriesRs and takes the choice.
// `taxRtl` (pharmacy trade only): 1 tax-invoice series, 2 retail series, 0 any.
SeriesProposal SetSeries(const QString& sertype, int taxRtl = 0);
// The series of a type for the series combo box: columns ser_id, vchrno, sername.
Recordset SeriesRs(const QString& sertype, int taxRtl = 0);

// The number that follows `number`: its trailing digits plus one, keeping the prefix and the
// zero-padded width ("INV0099" -> "INV0100", "A9" -> "A10", "999" -> "1000", "ABC" -> "ABC1",
// "" -> "1"; trailing blanks are ignored).
QString NextSeriesNumber(const QString& number);
// Whether saving a new document (gMode "I") under `number` can advance its series: false,
// after saying so (the user must renumber the series), when the number that follows would no
// longer fit the series' number column. True outside new mode and when (sertype, serId) is no
// series, such as a purchase bill under the supplier's own number. Screens call this while
// validating, before their save starts.
bool SeriesNumberFits(const QString& number, const QString& serId, const QString& sertype);
// Whether series number `next` comes after `current`: with the same prefix (letter case
// aside) when its running number is higher; with another prefix always, since the user has
// then given the series another form. An empty `current` is followed by anything.
bool SeriesNumberFollows(const QString& current, const QString& next);
// After a new document (gMode "I") was saved under `number`, stores the following number in
// its series, read inside the save, only when it comes after the number the series holds: a
// series only moves forward, so a document saved late under an earlier number (another
// workstation has gone on meanwhile) never offers a used number again. A following number
// that no longer fits is refused: the message is shown, gErrFlag raised and nothing stored.
// Returns false when the series could not be advanced.
bool IncSeries(const QString& number, const QString& serId, const QString& sertype);

// ---------------------------------------------------------------------------------------------
// Scratch rows of entry screens (keyed by transaction number and workstation)
// ---------------------------------------------------------------------------------------------

// Starts a screen instance afresh: deletes this workstation's rows of `trnno` from each of
// `tables`, then gives the instance a new transaction number from gNextTrn.
void TempRows(long long& trnno, const QStringList& tables);
// The instance's rows of `table` ordered by srno, opened for editing. `columns` is a select
// list written in code ("*" or "prodid, qty, rate"), never text a user typed.
Recordset OpenTempRows(long long trnno, const QString& table, const QString& columns = QStringLiteral("*"));
// Deletes every row of this workstation from each of `tables` (company open, inside its
// transaction). False when the error flag is raised (a failure is reported as it happens).
bool ClearTemp(const QStringList& tables);
// The sum of `total` over the instance's lines in tempprod; 0 when there are none.
double TempTotal(long long trnno);
// The number of a new line among the instance's tempprod rows: one more than the highest
// there, 1 for the first. A voucher numbers its lines from 1, whatever lines the
// workstation's other screens hold.
int NextTempLine(long long trnno);

// ---------------------------------------------------------------------------------------------
// New master keys
// ---------------------------------------------------------------------------------------------

// A new key "#" followed by one more than the highest running number among the keys that
// begin with "#", zero-padded to fill the key column (accmst, Products: "#00001").
QString NextId(const QString& column, const QString& table);
// The first character of a name upper-cased, the letter new keys of that name start with.
QString KeyLetter(const QString& name);
// A new key made of the upper-cased `letter` and one more than the highest running number
// among the keys beginning with that letter, zero-padded to fill the column ("C0001").
// `width` 0 takes the column's defined width (6 when it has none). "" for an empty letter,
// and "" (after saying so) when the next key would be wider than the column ("#99999" has no
// successor in six characters): the caller saves nothing then.
QString NextCode(const QString& letter, const QString& column, const QString& table, int width = 0);
// The defined width of a text column of the company database (its "-- width n" in the
// delivered schema, or a declared size such as VARCHAR(6)); 0 when the column has none.
int ColumnWidth(const QString& table, const QString& column);

// ---------------------------------------------------------------------------------------------
// Bill-wise settlements (accrp: voucher vno1 settles aamt of bill vno2)
// ---------------------------------------------------------------------------------------------

// Which vouchers are bills: those whose type begins with the prefix ("SALE" also takes
// "SALEWI"), or, with Exact, whose type is the prefix itself; opening bills "OP.BILL" always.
enum class BillTypes { Prefix, Exact };

// Which bills to list: all of them, or only those still open (bamt - aamtbal + ownamt at
// least half a paisa), found by the query itself. Settlement screens list open bills.
enum class BillRows { All, Open };

// The bills of a party, one row per party ledger line of a bill, by bill date then number:
// accid, bamt (the bill amount: |debit - credit| of the line), billno, TrnDate, vno,
// CurrName, ConvRateI, ConvRateD, aamtbal (everything settled against the bill by vouchers
// that still exist, 0 when nothing), ownamt (what voucher `ownVno` settled against it: a settling voucher being
// modified offers that again; 0 for a new voucher) and openamt (bamt - aamtbal + ownamt).
// With BillRows::Open the cost follows the party's lines through indexes, not its history of
// settled bills through the voucher headers.
Recordset BillsRs(const QString& prefix, const QString& accid, long long ownVno = 0,
                  BillTypes types = BillTypes::Prefix, BillRows rows = BillRows::All);
// Settled against bill `vno` by every settlement row, whichever voucher wrote it.
double SettledAmount(long long billVno);
// What is left to settle of bill `billVno` of `party`: its amount (the party's ledger lines of
// the bill) less every settlement stored against it by a voucher that still exists. A voucher that settles bills reads this
// again inside its save, before each settlement row, so that what another workstation
// settled meanwhile counts.
double OpenAmount(long long billVno, const QString& party);
// Settled against bill `vno` by settling vouchers that still exist; 0 when none.
double AdjAmt(long long billVno);
// Points every settlement of bill `fromBill` at `toBill`, the number the bill was saved again
// under, so that a modified bill stays as settled as it was. Run inside the bill's save.
void MoveSettlements(long long fromBill, long long toBill);
// The opening-balance lines of an account: CurrName, ConvRateD, ConvRateI, VNO, camount,
// damount, Brid.
Recordset OpenBalRs(const QString& accid);

// ---------------------------------------------------------------------------------------------
// Bank clearance marks (ldgr.clrdt, ldgr.chqclr)
// ---------------------------------------------------------------------------------------------

// The clearance marks the bank reconciliation gave one ledger line of a voucher.
struct ClearanceMark {
  QString accid;
  QVariant clrdt;
  bool cleared = false;
};
// The marked lines of voucher `vno` (a date or a tick), by account.
std::vector<ClearanceMark> ReadClearanceMarks(long long vno);
// Gives the lines of voucher `vno` the marks read from the voucher it replaces, matched by
// account: a voucher saved again under a new number stays as cleared as it was. Run inside the
// save, after the lines are posted.
void RestoreClearanceMarks(const std::vector<ClearanceMark>& marks, long long vno);
