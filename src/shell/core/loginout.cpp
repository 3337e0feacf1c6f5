// The login check and the login stamps; see loginout.h.
#include "shell/core/loginout.h"

#include "data/dberr.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/passwords.h"
#include "platform/environment.h"

bool LogInOut(const QString& action, const QString& userId, const QString& password,
              LoginFailure* failure) {
  LoginFailure ignored;
  LoginFailure& why = failure ? *failure : ignored;
  why = LoginFailure::FileError;
  if (action != QLatin1String("LOGIN") || !gDb) return false;
  // A statement that failed on another workstation's lock (the user answered Cancel) leaves a
  // file that is only in use.
  const auto fileFailure = [] {
    return IsLockError(gDb->lastOutcome()) ? LoginFailure::InUse : LoginFailure::FileError;
  };
  const Recordset user = gDb->openrset(
      QStringLiteral("select UserId, Password from users where userid = ?"), {userId.trimmed()});
  if (!user.isOpen()) {
    why = fileFailure();
    return false;
  }
  why = LoginFailure::WrongNameOrPassword;
  if (user.empty()) return false;
  const QString stored = user.text(QStringLiteral("Password"));
  if (!VerifyPassword(stored, password)) return false;
  why = LoginFailure::FileError;

  // One statement, so that the stamps (and a first hash) are written whole or not at all.
  const QDateTime now = Now();
  QString sql = QStringLiteral(
      "update users set lastlogin = ?, Tmplastlogout = ?, logon = ?, lastlogout = null");
  SqlParams params{now, now, true};
  if (!IsPasswordHash(stored)) {
    const QString hash = HashPassword(password);
    if (!hash.isEmpty()) {
      sql += QStringLiteral(", Password = ?");
      params << hash;
    }
  }
  const QString storedId = user.text(QStringLiteral("UserId"));
  sql += QStringLiteral(" where userid = ?");
  params << storedId;
  if (gDb->exsql(sql, params) != 1) {
    why = fileFailure();
    return false;
  }
  gUserId = storedId;
  why = LoginFailure::None;
  return true;
}
