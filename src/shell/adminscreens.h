// The company administration screens: company information, users and passwords, backup and
// restore. Registered by form name so that the Company and Utility menus can open them.
#pragma once

void registerCompanyAdminScreens();
