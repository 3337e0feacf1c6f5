// The monthly validation; see compaction.h.
#include "shell/core/compaction.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"

namespace {
// QSaveFile writes a temporary file and replaces the marker only on commit, so the marker holds
// either the old month or the new one.
bool writeMarker(int month) {
  QSaveFile file(CompactMarkerPath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  file.write(QByteArray::number(month) + '\n');
  return file.commit();
}
}  // namespace

QString CompactMarkerPath() { return DataFolder() + QStringLiteral("/COMPACT.txt"); }

bool ValidationDue() {
  QFile file(CompactMarkerPath());
  // A missing marker is created empty and counts as due; otherwise validation is due when the
  // number on its first line differs from this month, e.g. "3" in April.
  if (!file.exists()) {
    if (file.open(QIODevice::WriteOnly)) file.close();
    return true;
  }
  QString line;
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) line = QTextStream(&file).readLine();
  return Val(line.trimmed()) != Today().month();
}

bool CompactDatabase(Dclass& db) {
  SqliteConnection* conn = db.connection();
  if (!conn) return false;
  // Straight on the connection: the outcome is reported once, as the validation's own message.
  SqlRows rows;
  // Compaction needs integrity_check to answer with exactly one row reading "ok"; any reported
  // problem returns false before the vacuum.
  if (!conn->query(QStringLiteral("pragma integrity_check"), {}, rows).ok()) return false;
  if (rows.rows.size() != 1 || rows.rows.front().value(0).toString() != QLatin1String("ok"))
    return false;
  return conn->exec(QStringLiteral("vacuum")).ok();
}

ValidationOutcome MonthlyValidation() {
  if (!ValidationDue()) return ValidationOutcome::NotDue;
  const QString question = QStringLiteral("Database is being Validated \n"
                                          "Please close the applications from other Systems \n"
                                          " Press Ok To Continue.");
  if (MsgBox(question, MsgButtons::OkCancel) != MsgAnswer::Ok) return ValidationOutcome::Declined;

  // The database is closed whatever the outcome, and the month is recorded only after a successful
  // compaction, so a failed run is due again at the next open.
  bool done = gDb && CompactDatabase(*gDb);
  if (gDb) gDb->CloseDB();
  done = done && writeMarker(Today().month());
  if (done) {
    MsgBox(QStringLiteral("Process completed Successfully"));
    EndProgram(0);
  } else {
    MsgBox(QStringLiteral("Please Close All Windows...Database Not Repaired"));
    EndProgram(1);
  }
  return ValidationOutcome::Ended;
}
