// Registration of the pharmacy trade's masters and reports by form name; the menus open them
// through Screens() when the pharmacy switch is on.
#pragma once

void registerPharmaMasterScreens();
