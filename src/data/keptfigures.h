// Figures the company file keeps up to date itself, through triggers, so that a sum over a long
// history stays cheap whichever workstation or program writes:
// - LedgerTotals: every account's total over the ledger lines of vouchers that exist (a line
//   counts while its voucher header exists, exactly as joining the lines to their headers
//   counts it), so that a balance over all time (the credit-limit check of every invoice, the
//   party profile, every account at once) reads one row however long the account's history.
//   Amounts are held in millionths, as integers, so that adding and taking lines away never
//   drifts; what goes beyond 10^18 millionths (a lakh crore) is carried into a second
//   integer, so that no total overflows however many lines it holds. A line of a lakh crore
//   or more, which no save of the program writes (data/fieldchecks.h), is refused by the
//   statement that writes it.
// - StockOrphans: the voucher numbers whose stock lines outlived their header, so that stock
//   sums read the lines from an index and leave those few out without looking up every line's
//   voucher.
// - SalesTaxPending: the voucher numbers whose tax rows may differ from those the sales tax
//   register gives every sales bill and credit note as it opens (one row holding its bill
//   header's taxable amount, tax and account): a bill header, voucher header or tax row written
//   since the register last brought them up to date. The register then rewrites those bills'
//   rows only, instead of every bill's.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct KeptFigure {
  QString table;       // the table the triggers keep
  QStringList schema;  // statements making the table and its triggers
  QString fill;        // fills the empty table from the rows already in the file
};

// The kept figures. A new company file runs every schema statement; the open-time upgrade
// makes a missing one and fills it; a bulk load drops the triggers and fills afterwards.
std::vector<KeptFigure> KeptFigures();

// A ledger line's debit less credit, an empty side counting as nothing: an SQL expression over
// the columns of the ldgr row named `row` (a name or alias written in code).
QString LineAmountSql(const QString& row = QStringLiteral("ldgr"));

// The kept total of an account as a figure in currency units: an SQL expression over the
// columns of LedgerTotals named `table` (a name or alias written in code).
QString KeptAmountSql(const QString& table = QStringLiteral("LedgerTotals"));
