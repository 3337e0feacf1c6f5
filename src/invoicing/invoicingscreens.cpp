// The invoicing screens the menus, the toolbar and the voucher list open.
#include "invoicing/invoicingscreens.h"

#include "invoicing/frmsale.h"
#include "invoicing/linedesc.h"

void registerInvoicingScreens() {
  registerSaleScreen();
  registerLineDescScreen();
}
