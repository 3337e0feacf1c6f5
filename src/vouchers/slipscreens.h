// Registers the stock movement screens with the screen registry: the two slip screens,
// "frmisrec" (material issue and receipt) and "frmJOB" (job work), each opened on the kind its
// opener names in GblVType; the production entry "frmproduction"; and the job-work report
// "frmjobwork" on the direction its opener names in Jtype.
#pragma once

void registerSlipScreens();
