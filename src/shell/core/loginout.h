// The login check and the login stamps of the users table.
#pragma once

#include <QString>

// Why a login did not succeed.
enum class LoginFailure {
  None,
  WrongNameOrPassword,  // no such user, or not its password
  FileError,            // the users could not be read, or the login stamps not written (reported)
  InUse,                // another workstation held the file and the user stopped waiting (Cancel)
};

// With the action "LOGIN": true when `userId` (surrounding blanks ignored) names a user whose
// stored password hash matches `password` exactly. Only then are the user's login stamps
// written and gUserId set to the stored id; a failed login writes nothing. A row still
// holding a clear-text password gets a hash instead on its first successful login. A login
// whose stamps could not be written has not succeeded, but it is no wrong password:
// `failure` tells them apart, and a file another workstation held locked from a faulty one.
bool LogInOut(const QString& action, const QString& userId, const QString& password,
              LoginFailure* failure = nullptr);
