// Registers the screens of the small lists, series, sales persons, branches, terms, other
// charges and letter texts under their form names.
#pragma once

void registerListScreens();
