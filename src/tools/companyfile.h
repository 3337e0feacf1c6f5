// Making a ready company file from the delivered schema. The program itself never creates a
// company database; this is for the build tool, the start command and the tests.
#pragma once

#include <QString>

// The delivered schema and its rows, as SQL text.
QString CompanySchemaSql();
// Creates `path` (which must not exist) holding the delivered company database, with the
// first user "admin" whose password is `adminPassword`. False with a reason on failure; a
// half-made file is removed.
bool CreateCompanyFile(const QString& path, const QString& adminPassword, QString* reason);
// A random password of 12 letters and digits, for a first user when none is given.
QString GeneratePassword();
