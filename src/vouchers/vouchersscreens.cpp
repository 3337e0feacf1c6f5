// The registration of the voucher screens; see vouchersscreens.h.
#include "vouchers/vouchersscreens.h"

#include "ui/screenregistry.h"
#include "vouchers/frmadjustment.h"
#include "vouchers/frmjournal.h"
#include "vouchers/frmreceivednew.h"
#include "vouchers/frmrect.h"
#include "vouchers/slipscreens.h"

void registerVoucherScreens() {
  // Adds frmisrec and frmJOB, each opened on the kind its opener names, frmproduction, and
  // frmjobwork, which reopens on its opener's members as soon as it is made.
  registerSlipScreens();
  registerMoneyVoucherScreens();
  registerInvoiceReceiptScreens();
  registerJournalScreens();
  registerAdjustmentScreens();
}
