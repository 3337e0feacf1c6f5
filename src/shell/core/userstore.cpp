// The users table; see userstore.h.
#include "shell/core/userstore.h"

#include <QDateTime>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/passwords.h"
#include "data/values.h"
#include "platform/environment.h"

// The scalar is null only when no row matches, so any row that is found counts, whatever its
// UserId holds.
bool UserIdExists(const QString& id) {
  return !gDb->scalar(QStringLiteral("select UserId from users where userid = ?"), {id}).isNull();
}

Recordset UserRow(const QString& id) {
  return gDb->openrset(QStringLiteral("select * from users where userid = ?"), {id});
}

// Stores the hash of the password, never the typed text, and starts both login stamps at today's
// date. Nothing is kept if the commit fails.
bool AddUser(const QString& id, const QString& name, const QString& password) {
  SaveTransaction save(*gDb);
  const QString today = SqlDate(Today());
  gDb->exsql(QStringLiteral("insert into users (UserId, UserName, Password, lastlogin, lastlogout) "
                            "values (?, ?, ?, ?, ?)"),
             {id, name, HashPassword(password), today, today});
  return save.commit();
}

bool ChangeUser(const QString& oldId, const QString& id, const QString& name,
                const QString& password) {
  SaveTransaction save(*gDb);
  // An empty password leaves the stored hash untouched. The row is found by the old id, so the
  // same statement can also rename the id.
  if (password.isEmpty())
    gDb->exsql(QStringLiteral("update users set UserId = ?, UserName = ? where userid = ?"),
               {id, name, oldId});
  else
    gDb->exsql(QStringLiteral("update users set UserId = ?, UserName = ?, Password = ? "
                              "where userid = ?"),
               {id, name, HashPassword(password), oldId});
  return save.commit();
}

QString ShowStamp(const QVariant& stored) {
  const QString text = stored.toString().trimmed();
  // A bare date has ten characters, so anything longer is read as a date and time. The first 19
  // characters are used, with a 'T' separator turned into a blank, which also drops any fraction
  // or zone after the seconds.
  if (text.size() > 10) {
    const QDateTime stamp = QDateTime::fromString(text.left(19).replace(QLatin1Char('T'), QLatin1Char(' ')),
                                                  QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (stamp.isValid()) return stamp.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  }
  return ShowSqlDate(stored);
}

QVariant StoredPassword(const QString& userId) {
  return gDb->scalar(QStringLiteral("select Password from users where userid = ?"), {userId});
}

bool PasswordMatches(const QString& stored, const QString& typed) {
  // The typed text is tried against the hash as typed and then trimmed. The clear-text comparison
  // runs only when the stored value is not a hash, and an empty stored value never matches.
  if (VerifyPassword(stored, typed) || VerifyPassword(stored, typed.trimmed())) return true;
  return !IsPasswordHash(stored) && !stored.isEmpty() && stored.trimmed() == typed.trimmed();
}

bool StorePassword(const QString& userId, const QString& password) {
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("update users set Password = ? where userid = ?"),
             {HashPassword(password), userId});
  return save.commit();
}
