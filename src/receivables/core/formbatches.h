// How bills with an outstanding statutory form are grouped into batches, one form each, the
// total of a batch kept within an amount limit. Two groupings are in use:
// - forms to issue: a party's unbatched bills, smallest first, are taken in passes; each pass
//   opens a batch with the smallest bill left (so a bill above the limit stands alone) and adds
//   every following bill that keeps the total at or below the limit. The batch number is kept
//   on the bill's form row (openf.srno, 0 = not batched).
// - Form-2A: each party's bills, smallest first, fill one batch after another; a batch of two
//   or more bills stays strictly below the limit, a bill at or above it stands alone, and the
//   batch number runs on from one party to the next.
#pragma once

#include <QString>
#include <vector>

// The limit the screens' limit box gives: the typed number when the box holds one, else no
// limit (`noLimit`) for "No Limit", else the chosen entry's number ("User Defined" with an
// empty box is 0).
double FormLimit(const QString& typed, const QString& entry, double noLimit);

// The forms-to-issue batch (1, 2, ...) of each bill; `amounts` ascending.
std::vector<int> IssueBatches(const std::vector<double>& amounts, double limit);

// The Form-2A batch of each bill of each party, numbered from `first` on across the parties;
// each party's amounts ascending.
std::vector<std::vector<int>> Form2ABatches(const std::vector<std::vector<double>>& parties, double limit,
                                            int first = 1);

// Batches the party's unbatched purchase rows of `form` in openf (srno 0 on a voucher of type
// "PURC" or "PURCHASE"), numbering the batches from 1. The batching ends when a number cannot
// be written, so a failed write never takes the same bill again. Returns the batches written.
int FormsBatching(const QString& party, const QString& form, double limit);
