// The two checks of a typed field, each with its fixed message: shown to the user, so that a
// screen or a save's validation refuses the entry in the same words everywhere. No widget.
#pragma once

#include <QString>

// True (after "<caption> Not Entered " with the exclamation icon) when the value is blank.
bool ChkEmpty(const QString& caption, const QString& value);
// True (after the kind's message) when the value is 0 and the kind is one that is checked:
// QTY, RATE, PR, and PRODUCT, ACCOUNT, PERCENTAGE, VALUE, DEBIT/CREDIT, AMOUNT, PACKING, TAX
// ("Select <kind as written> first "). Other kinds are not checked.
bool ChkZero(const QString& kind, double value);
