// Password hashes: users keep a salted Argon2id hash (libsodium), never the password.
#pragma once

#include <QString>

// A new salted hash of the password, as a self-describing text ("$argon2id$...").
QString HashPassword(const QString& password);
// True when `password` matches `stored`. A stored value that is not a hash (an old row
// holding clear text) matches only the same text; callers then store a hash instead.
bool VerifyPassword(const QString& stored, const QString& password);
bool IsPasswordHash(const QString& stored);
