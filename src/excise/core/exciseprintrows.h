// The report rows of a saved excise sale's print, read from the stored voucher (never from a
// screen), in this workstation's rows.
//
// The excise layout (TempRc, every edition but the one that prints a plain invoice):
// - kind 1, one row per line drawn on a stack entry (a line without one is not printed):
//   vtype product id, accid the stack entry's idmark, acname product name (YQ and QAV: the
//   line's description, or the product name without one), prodname the line's description
//   (YQ and QAV: a blank), day1 quantity, day2 rate, day3 amount (rate x quantity less the
//   discount), day4 / day5 the stack entry's duty % and duty per unit, day6 the line's duty,
//   stateid / statename the line's RG-23D entry and page, packing / formno the product's unit
//   and tariff, day7 the line's cess, sno / srno the stack entry's key, day8 its supplier or
//   manufacturer mark (0 supplier, 1 manufacturer, 2 both), day9 discount %, fld1 the sales
//   account's statutory form, Amount CVD per unit x quantity, HECess the line's H.E. cess;
// - kinds 2 and 3, the charges before and after tax: acname the charge account's name (TRESK:
//   the charge's kind, a blank and the name; fld1 the form), day1 amount, areaid before / after
//   tax, statename Add / Less; TRESK adds two kind 2 rows for its duty ("Add  Excise Duty @ 16%"
//   the whole-rupee excise less the whole-rupee cess, "Add  Education Cess on Excise" the
//   whole-rupee cess), each only when above 0;
// - kinds 4 (supplier) and 5 (manufacturer), for each kind 1 row in turn: a kind 4 row when
//   its mark is 0 or 2, a kind 5 row when it is 1 or 2, from the stack entry, its own receipt
//   line and its voucher: accid idmark, acname product name (YQ: the kind 1 row's acname),
//   day1 quantity (4: the received quantity mqty, 5: the receipt line's), day2 duty per unit,
//   billno / billdate the receipt voucher's, formno tariff, stateid / statename its RG-23D page
//   and entry (5: the manufacturer's), day3 assessable value (4: mqty x mrate, 5: qty x arate),
//   day4 duty, day5 duty %, Amount CVD, balance 2 % of the duty, HECess the receipt line's.
// The QAV edition prints kind 1 rows only, each also carrying its stack entry's purchase:
// received / cessperc the stack entry's key, areaid / Billdate its voucher's bill number and
// date, cessvalc the received quantity, cesspers its assessable value, cessvals duty %, qt1
// duty per unit, qt2 the duty received, qt3 0, areaname / Particulars the supplier's and
// manufacturer's account ids, fld2 the manufacturer's bill, fld3 / fld4 the manufacturer's
// RG-23D page and entry, trndate the removal date ("dd/mm/yyyy" for both dates).
//
// The plain layout (GARNOX; temprpt): kind 1 one row per line in line order (prodname, um,
// ccode1 tariff, qty, qty_2 reels, rate, disc, amount, jobno a blank, seq line number, ExtDesc
// the description or a blank, Packing product id); kinds 2 and 3 the charges, each named with
// " @" and its percentage when it came from one.
#pragma once

#include <QString>

struct EditionTraits;

namespace excise {

enum class ExciseLayout { Standard, Tresk, Yq, Qav, Plain };
// The layout an edition prints its excise sales on.
ExciseLayout ExciseLayoutOf(const EditionTraits& traits);
// The template's logical file name of a layout.
QString ExciseTemplate(ExciseLayout layout);

enum ExciseRowKind { kExciseLineRow = 1, kExciseChargeBeforeRow = 2, kExciseChargeAfterRow = 3, kSupplierRow = 4,
                     kManufacturerRow = 5 };

// The two duty rows of a TRESK invoice, from its stored lines: the whole-rupee duty (duty and
// H.E. cess, each cut to whole rupees) and the whole-rupee cess.
struct TreskDuty {
  double duty = 0;
  double cess = 0;
};
TreskDuty TreskDutyOf(long long vno);

// Replaces this workstation's report rows by those of excise sale `vno` in `layout` (TempRc,
// or temprpt for the plain layout), in one transaction; false when it rolled back (the
// message was shown).
bool FillExciseReportRows(long long vno, ExciseLayout layout);

}  // namespace excise
