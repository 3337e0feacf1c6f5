// The registration of the delivery note and purchase challan screen and the pending challan
// book with the screen registry.
#pragma once

void registerOrdersScreens();
