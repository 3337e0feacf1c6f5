// The login check and the login stamps of the users table.
#pragma once

#include <QString>

// With the action "LOGIN": true when `userId` (surrounding blanks ignored) names a user whose
// stored password hash matches `password` exactly. Only then are the user's login stamps
// written and gUserId set to the stored id; a failed login writes nothing. A row still
// holding a clear-text password gets a hash instead on its first successful login.
bool LogInOut(const QString& action, const QString& userId, const QString& password);
