/*
 * Adds every screen the program can open to the registry returned by Screens(), one subsystem at a
 * time, so that each screen can later be built by its name.
 */
#include "app/appscreens.h"

#include "shell/frmopen.h"
#include "shell/adminscreens.h"
#include "masters/listscreens.h"
#include "masters/openingscreens.h"
#include "masters/productscreens.h"
#include "masters/accountscreens.h"
#include "ui/voucherlist.h"
#include "invoicing/invoicingscreens.h"
#include "invoicing/frmnote.h"
#include "invoicing/frmpurchase.h"
#include "invoicing/frmservice.h"
#include "vouchers/vouchersscreens.h"
#include "books/booksscreens.h"
#include "registers/registersscreens.h"
#include "excise/excisescreens.h"
#include "receivables/receivablesscreens.h"
#include "orders/ordersscreens.h"
#include "export/frmexport.h"
#include "pharmacy/frmsalepharma.h"
#include "export/frmsalecaldern.h"
#include "voucherkit/frmoptical.h"
#include "pharmacy/pharmamasterscreens.h"
#include "pharmacy/pharmavoucherscreens.h"

// Each subsystem folder offers one registration function; they are called here in the order
// of the subsystems, one line each.
void RegisterAllScreens() {
  // PrepareProgram calls this before the main window exists, and RunProgram empties Screens() only
  // after the event loop ends. Every name added here therefore stays available for the whole run.
  registerCompanyOpenScreens();
  registerCompanyAdminScreens();
  registerListScreens();
  registerOpeningScreens();
  registerProductScreens();
  registerAccountScreens();
  registerVoucherListScreens();
  registerOpticalScreens();
  registerInvoicingScreens();
  registerNoteScreens();
  registerPurchaseScreens();
  registerServiceScreens();
  registerVoucherScreens();
  registerBooksScreens();
  registerRegistersScreens();
  registerReceivablesScreens();
  registerOrdersScreens();
  registerExciseScreens();
  registerExportScreens();
  registerPharmaSaleScreen();
  registerCaldernSaleScreens();
  registerPharmaMasterScreens();
  registerPharmaVoucherScreens();
}
