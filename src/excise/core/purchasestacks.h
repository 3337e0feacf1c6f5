// What an excise purchase does to its stack entries: numbering and creating them at a save,
// reloading what was issued from them for a modification, pointing issue lines at the
// recreated entries, and the guarded deletion.
#pragma once

#include <QDateTime>
#include <QString>

namespace excise {

// Inside the purchase's save, after its lines were written under `vno`: numbers the lines of a
// new purchase (not a modified one), creates the stack entries and, when modifying, points
// the issue lines of the old entries at the new ones.
void SavePurchaseStacks(long long trnno, const QString& machine, long long vno, bool modifying,
                        const QDateTime& prepdt, const QDateTime& remdt);

// For the purchase's lines already in the screen's scratch rows: the stack entry's columns,
// the old key (ovno, osrno) and what was issued from it (sqty, sduty, scessval).
void LoadPurchaseStacks(long long trnno, const QString& machine, long long vno);

// Deletes an excise purchase in one transaction, refused as any bill is while payments or notes
// settle it, and with "Deletion cannot be done, Sale invoice has been made agt this Bill"
// while any issue line draws on its stack entries. "Deleted" after the commit; whether it was
// deleted.
bool DeleteExcisePurchase(long long vno);

}  // namespace excise
