// Registers the two slip screens, "frmisrec" (material issue and receipt) and "frmJOB" (job
// work), with the screen registry, each opened on the kind its opener names in GblVType.
#pragma once

void registerSlipScreens();
