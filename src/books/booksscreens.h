// Registers the screens of the account books and final accounts with the screen registry.
#pragma once

void registerBooksScreens();
