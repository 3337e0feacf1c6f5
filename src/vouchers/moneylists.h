// The lists the money screens share: the bank accounts (group "BA021" without cash), the
// narrations and, with branches in use, the branches.
#pragma once

class DataCombo;

void FillMoneyLists(DataCombo& bank, DataCombo& narration, DataCombo& branch);
