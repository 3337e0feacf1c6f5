// The print of a delivery note or purchase challan: the challan saved last, through the
// template the edition and "Print Challan with Rate" choose, to the report preview.
#pragma once

// Prints saved challan `vno`. Returns whether the report was printed.
bool PrintChallan(long long vno, bool withRate);
