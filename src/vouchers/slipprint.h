// The print of a stock slip: the slip saved last, through the template its kind, the edition
// and the company's options choose (vouchers/core/slipprintrows.h), to the report preview.
#pragma once

#include "vouchers/core/slipkind.h"

// Prints slip `vno` of `kind`. Returns whether the report was printed.
bool PrintSlip(long long vno, const SlipKind& kind);
