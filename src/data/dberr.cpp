// Database error messages by SQLite result code; see dberr.h.
#include "data/dberr.h"

#include <sqlite3.h>

#include "data/globals.h"
#include "platform/messages.h"

namespace {
// Kind sorts SQLite result codes into the cases that get a message and set of buttons of their
// own.
enum class Kind { Busy, Locked, Constraint, Update, Interrupt, Other };

Kind kindOf(const SqlOutcome& e) {
  // The low byte of an extended result code is its primary code, so an extended busy or I/O code
  // falls into the same case as its primary one.
  switch (e.rc & 0xff) {
    case SQLITE_BUSY: return Kind::Busy;
    case SQLITE_LOCKED: return Kind::Locked;
    case SQLITE_CONSTRAINT: return Kind::Constraint;
    // Read-only, I/O, disk-full, cannot-open and permission failures all show as "Could Not
    // Update".
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return Kind::Update;
    case SQLITE_INTERRUPT: return Kind::Interrupt;
    default: return Kind::Other;
  }
}

// The number shown is the extended code when one is set (non-zero), else the primary code;
// SQLite's own message follows on the next line.
QString numbered(const QString& lead, const SqlOutcome& e) {
  return lead + QString::number(e.extended ? e.extended : e.rc) + QLatin1Char('\n') + e.message;
}
}  // namespace

QString DbErrText(const SqlOutcome& e) {
  switch (kindOf(e)) {
    case Kind::Busy: return QStringLiteral("File in Use, Please Wait");
    case Kind::Locked: return numbered(QStringLiteral("Record is locked  "), e);
    case Kind::Constraint: return numbered(QStringLiteral("Could Not Save "), e);
    case Kind::Update: return numbered(QStringLiteral("Could Not Update  "), e);
    case Kind::Interrupt: return QStringLiteral("Do you want to Cancel the Job ?");
    case Kind::Other: break;
  }
  // Any other code shows SQLite's message with the code appended directly after it, with no
  // separator.
  return e.message + QString::number(e.extended ? e.extended : e.rc);
}

bool IsLockError(const SqlOutcome& e) {
  const Kind kind = kindOf(e);
  return kind == Kind::Busy || kind == Kind::Locked;
}

bool DbErr(const SqlOutcome& e) {
  gErrFlag = true;
  const QString text = DbErrText(e);
  switch (kindOf(e)) {
    case Kind::Busy:
    case Kind::Locked:
      return FaultBox(text, MsgButtons::RetryCancel, MsgIcon::Exclamation) == MsgAnswer::Retry;
    case Kind::Interrupt:
      // Answering No to "Do you want to Cancel the Job ?" means carry on, so No returns true; Yes
      // returns false.
      return FaultBox(text, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::No;
    default:
      FaultBox(text);
      return false;
  }
}
