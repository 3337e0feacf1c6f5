// The print sequence of the receivable and payable prints: the engine reset (nothing of an
// earlier print stays), this workstation's rows filled in one transaction, the template, the
// formulas by slot, the workstation's rows selected, and the print.
#pragma once

#include <QString>
#include <functional>
#include <map>

// slot -> "name='value'" text.
using SlotFormulas = std::map<int, QString>;

// A formula text with a text value; apostrophes are left out of the value.
QString TextFormula(const QString& name, const QString& value);
// The company's contact formulas of the letters (slots 190 to 194).
void AddCompanyContacts(SlotFormulas& formulas);
// compname (77) and the address: three lines (78 to 80) when `separateLines`, else one joined
// line (78).
void AddCompany(SlotFormulas& formulas, bool separateLines);

// Returns whether the template ran; a fill that rolled back prints nothing.
bool RunReceivablePrint(const QString& templateFile, const std::function<void()>& fill, const SlotFormulas& formulas,
                        const QString& table = QStringLiteral("temprc"));
