// What opening a company reads and clears for this workstation, after the login and before
// the schema upgrade.
#pragma once

// The company options (gBranchOn, gPackOn, gMultiUnit, gKirana, gInvStk, gCrInv) and the
// branch of new vouchers (gBrid). False when the options could not be read.
bool LoadCoFlags();

// This workstation's leftovers of an earlier run: unsaved lines and charges, print rows,
// unsaved voucher headers ("TEMP") and edit marks. Other workstations' rows stay. False when
// the clearing failed (reported).
bool ClearLeftovers();
