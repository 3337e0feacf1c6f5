// The registration of the pharmacy voucher screens; see pharmavoucherscreens.h.
#include "pharmacy/pharmavoucherscreens.h"

#include "pharmacy/frmirpharma.h"
#include "pharmacy/frmpurchaseph.h"

void registerPharmaVoucherScreens() {
  registerPharmaPurchaseScreens();
  registerPharmaSlipScreen();
}
