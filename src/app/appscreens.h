// Every screen the menus, the toolbar and the voucher list can open, registered by name.
#pragma once

// Registers the screens of every subsystem with Screens(). Called once at start-up, before
// the main window builds its menus.
void RegisterAllScreens();
