// What the print of a stock slip is made of: the template and heading chosen by the slip's
// kind, the edition and the company's options, the formulas the template takes beside the
// company block, and the slip's lines copied into this workstation's report rows (TempRc).
// No widget: the screens' print (vouchers/slipprint.h) runs the template.
#pragma once

#include <QString>
#include <QStringList>

#include "vouchers/core/slipkind.h"

// Which rows a slip template reads.
enum class SlipRows {
  Lines,         // product, unit, quantity, rate, description of each line
  PackedLines,   // the same with each line's packing (lines without a packing row are left out)
  DeliveryNote,  // the same with the party's block and the lines' other information (HOLBRIN)
};

struct SlipPrint {
  QString templateFile;  // "Issue_Rep.rpt", ...
  QString caption;       // passed as Rcaption
  QStringList formulas;  // the template's own ("CustName='...'", ...)
  SlipRows rows = SlipRows::Lines;
};

// The print of a slip of `kind` whose party is `party` (empty when none). Material slips
// follow the edition: HOLBRIN prints a delivery note, BRISEL its own template with the party's
// block (when packings are off); job slips always print the standard templates. With packings
// on the packing template is used.
SlipPrint SlipPrintFor(const SlipKind& kind, const QString& party);
// The same for stored slip `vno`, whose party is read from it.
SlipPrint SlipPrintOf(const SlipKind& kind, long long vno);

// Copies the lines of slip `vno` into this workstation's TempRc rows as `rows` says, after
// removing the workstation's earlier rows. Part of the print's one fill transaction.
void FillSlipRows(long long vno, SlipRows rows);
