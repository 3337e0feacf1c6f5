// The opening excise stock: duty-paid goods bought before the books began, each entered as
// its own "OPEXC" voucher with one received line and one stack entry. The boxes' arithmetic,
// the checks, the save, the list of a product's entries, the reload and the removal.
#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include "excise/core/stackentries.h"

namespace excise {

// The figures a change of one box writes into the others, as the boxes show them.
QString DutyPerUnitText(double arate, double dutyPercent);                   // "#0.000"
QString ExciseDutyText(double dutyPerUnit, double qty);                      // "#0.00"
QString CessAmountText(double exciseDuty, double cessPercent);               // "#0.00"
QString HeCessText(double cessAmount);                                       // "#0.00"
QString BalanceDutyText(double balanceQty, double dutyPerUnit);              // "#0.00"
QString BalanceCessText(double balanceDuty, double cessPercent);             // "#0.00"

struct OpeningStockEntry {
  QString prodid, packid, supplier, billNo;
  QDate billDate;
  double qty = 0, rate = 0, exciseDuty = 0, cessAmount = 0, heCess = 0;
  StackBalance balance;
  StackDetails stack;
};

// Which box a refused check sends the focus to.
enum class OpeningField { None, Product, Packing, Supplier, BillNo, Qty, Rate, ARate, DutyPercent, BalanceQty, BalanceDuty };

struct OpeningCheck {
  OpeningField field = OpeningField::None;
  QString message;  // shown with the title "Error ???"
};

// The typed texts of the boxes the checks read as typed.
struct OpeningTyped {
  QString qty, rate, arate, dutyPercent;
};

inline constexpr auto kOpeningCheckTitle = "Error ???";

OpeningCheck ValidateOpeningStock(const OpeningStockEntry& e, const OpeningTyped& typed, bool packingsOn);

// Saves a new entry (editingVno 0) or rewrites an edited one in one transaction; the voucher
// number, or 0 when the save rolled back or the edited entry was issued from meanwhile.
long long SaveOpeningStock(const OpeningStockEntry& e, long long editingVno, long long trnno);

// Removes an entry's voucher with its stack entry in one transaction, refused ("Modification
// not Allowed, already Issued") when anything was issued from it. True when removed.
bool RemoveOpeningStock(long long vno);

struct OpeningListRow {
  long long vno = 0;
  QString supplier, supplierName, billNo;
  QDate billDate;
  double qty = 0, rate = 0, balanceQty = 0;
};
// The opening entries of a product (of the packing when one is given), issued ones too.
QVector<OpeningListRow> ListOpeningStock(const QString& prodid, const QString& packid);
double TotalBalanceQty(const QVector<OpeningListRow>& rows);

// A saved entry back into the boxes; nullopt-like empty prodid when there is none.
OpeningStockEntry LoadOpeningStock(long long vno);

}  // namespace excise
