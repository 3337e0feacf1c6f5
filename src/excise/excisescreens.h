// Registers the excise screens with the screen registry.
#pragma once

void registerExciseScreens();
