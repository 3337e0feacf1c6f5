// Registers the report screens of the sales, purchase, stock and tax registers with the
// screen registry.
#pragma once

void registerRegistersScreens();
