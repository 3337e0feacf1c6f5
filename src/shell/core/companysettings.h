// The one row of company settings as the company screen reads and writes it: its columns and
// their widths, the switches that may no longer change once the books hold vouchers, and the
// logo picture.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "data/recordset.h"

// The settings the screen writes: column and value, in the order of the update.
using CompanySettings = std::vector<std::pair<QString, QVariant>>;

// The refusals of a save: a switch that may not change once vouchers or stock lines exist,
// compared with the options read at company open. Empty when the save may go on.
QStringList FrozenSwitchRefusals(bool branches, bool packings, bool multiUnit, bool kirana);
// Writes the settings to the company row in one transaction; true when committed.
bool SaveCompanySettings(const CompanySettings& settings);
// The length limit of a text column of the company row (0 for a column that is not text).
int CompanyColumnWidth(const QString& column);

// The stored logo picture (empty when there is none), and writing it (empty clears it).
QByteArray CompanyLogo();
bool SaveCompanyLogo(const QByteArray& picture);
// The company row as it is stored (every column).
Recordset CompanyRow();

// True when the company keys central excise (its excise invoices and registers show).
bool CompanyKeysExcise();
