// Registers the product screens under their form names: the product master, the lens-power
// lists, product vendors, party-wise product rates and the product profile.
#pragma once

void registerProductScreens();
