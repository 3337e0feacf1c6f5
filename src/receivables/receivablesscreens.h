// Registers the receivable and payable screens with the screen registry.
#pragma once

void registerReceivablesScreens();
