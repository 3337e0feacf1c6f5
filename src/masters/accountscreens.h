// Registers the account master, the customer and supplier master and the party profile
// under their form names.
#pragma once

void registerAccountScreens();
