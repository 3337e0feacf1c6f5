// The registration of the voucher screens; see vouchersscreens.h.
#include "vouchers/vouchersscreens.h"

#include "ui/screenregistry.h"

void registerVoucherScreens() {}
