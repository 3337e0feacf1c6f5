// The registration of the pharmacy vouchers' screens: purchase, credit note, debit note and the
// material issue and receipt slip.
#pragma once

void registerPharmaVoucherScreens();
