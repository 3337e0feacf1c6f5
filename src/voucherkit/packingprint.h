// The packing print of the optical trade: after a voucher is printed, each of its lines with
// the quantities of its lens-power pairs, through the template "Optical_Rep.rpt".
#pragma once

// Fills this workstation's TempRc rows for voucher `vno`: one row per stock line (day5 1)
// and, per product, one row of up to six pairs (day5 0; "sphere  cylinder" in fld1..fld6,
// the quantities in qt1..qt6, empty slots blank with 0).
void FillPackingRows(long long vno);

// Fills the rows and prints the packing details. Returns whether the report was printed.
bool PrintPacking(long long vno);
