// Registers the screens of the invoicing vouchers under their form names.
#pragma once

void registerInvoicingScreens();
