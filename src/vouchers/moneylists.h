// The lists the money screens share: the bank accounts (group "BA021" without cash), the
// narrations and, with branches in use, the branches.
#pragma once

class DataCombo;
class QLineEdit;

void FillMoneyLists(DataCombo& bank, DataCombo& narration, DataCombo& branch);

// The narration list beside its box: what is typed while the list is dropped down goes into
// the list's text (not into a search of its entries), and a text typed into the list becomes
// the narration as the list is left, so that nothing typed is lost.
void KeepTypedNarration(DataCombo& narration, QLineEdit& box);
