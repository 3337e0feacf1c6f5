// The users of the open company as the user manager and the password change keep them:
// passwords are stored as salted hashes and never read back into a box.
#pragma once

#include <QString>
#include <QVariant>

#include "data/recordset.h"

// True when a user with this id exists (ids compare without regard to letter case).
bool UserIdExists(const QString& id);
// The stored row of a user (every column), empty when there is none.
Recordset UserRow(const QString& id);
// Adds a user stamped with today's date as last login and logout; true when committed.
bool AddUser(const QString& id, const QString& name, const QString& password);
// Changes a user's id and name, and his password unless `password` is empty; true when
// committed.
bool ChangeUser(const QString& oldId, const QString& id, const QString& name,
                const QString& password);
// A stored login stamp as the screens show it: "dd/mm/yyyy", with the time when it has one.
QString ShowStamp(const QVariant& stored);

// The user's stored password (a hash, or the clear text of an older file); null when there
// is no such user.
QVariant StoredPassword(const QString& userId);
// True when the typed password matches the stored one; blanks around the typed text do not
// count, since a blank typed before or after a password cannot be seen in the box.
bool PasswordMatches(const QString& stored, const QString& typed);
// Stores a new password (a hash of it) for the user; true when committed.
bool StorePassword(const QString& userId, const QString& password);
