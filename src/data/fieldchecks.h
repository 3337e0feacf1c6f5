// The checks of a typed field, each with its fixed message: shown to the user, so that a
// screen or a save's validation refuses the entry in the same words everywhere. No widget.
#pragma once

#include <QString>
#include <optional>

// True (after "<caption> Not Entered " with the exclamation icon) when the value is blank.
bool ChkEmpty(const QString& caption, const QString& value);
// True (after the kind's message) when the value is 0 and the kind is one that is checked:
// QTY, RATE, PR, and PRODUCT, ACCOUNT, PERCENTAGE, VALUE, DEBIT/CREDIT, AMOUNT, PACKING, TAX
// ("Select <kind as written> first "). Other kinds are not checked.
bool ChkZero(const QString& kind, double value);
// ChkZero's message for `kind` ("" for a kind that is not checked).
QString ZeroRefusal(const QString& kind);

// The size every figure the books keep stays below: an amount, rate, quantity or percentage
// typed, worked out (a line's amount, a bill's total) or stored. Below it, money to the paisa
// and quantities to the thousandth stay exact in a double (1e11 * 1000 is far below 2^53), a
// ledger line in millionths stays below the 10^18 an account's kept total carries at
// (keptfigures.h), and a line's amount, quantity times rate, cannot leave a double's range.
inline constexpr double kFigureLimit = 1e11;
// Whether the books can keep `value`: a finite figure below kFigureLimit in size.
bool FigureFits(double value);
// The message refusing a figure of the box `caption` that does not fit ("" when it fits).
QString FigureTooLarge(const QString& caption, double value);
// True (after FigureTooLarge's message with the exclamation icon) when `value` does not fit.
// Every entry screen runs it on the figures of a line as it is added and again, with the
// totals, as the document is saved; the save itself refuses whatever slips past
// (Dclass::CommitTrans).
bool ChkRange(const QString& caption, double value);

// The figures of a goods line, checked in the order they are keyed.
enum class LineFigure { Quantity, Rate, Amount };
// Refuses, as ChkRange does ("Quantity", "Rate", "Amount"), the first of a line's quantity,
// rate and amount that does not fit, and says which it was; nothing when all three fit.
std::optional<LineFigure> ChkLineFigures(double qty, double rate, double amount);
