// Registers the screens of receipts, payments, journals and stock slips with the screen
// registry, for the menus, the toolbar and the voucher list.
#pragma once

void registerVoucherScreens();
