// The data-access object: the one connection to the open company's file. All SQL of the
// program runs through it; every value goes in as a bound parameter ("?" in the text, the
// values in order), never spliced into the statement. Errors are reported through DbErr.
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "data/recordset.h"
#include "data/sqlite.h"

class Dclass {
 public:
  enum class Cursor { Static, Keyset };  // Keyset: editable on a one-table query

  // Opens the company file at `path`. On failure returns nullptr with the reason; nothing is
  // reported here (company open reports it) and nothing is created or changed.
  static std::unique_ptr<Dclass> open(const QString& path, QString* reason = nullptr);
  ~Dclass();

  // Runs a query and reads all its rows. On an error DbErr reports it; a lock the user
  // retries runs the query again; otherwise the recordset comes back closed (!isOpen()).
  Recordset openrset(const QString& sql, const SqlParams& params = {},
                     Cursor cursor = Cursor::Static);
  // Runs one statement; returns the rows changed, 0 on an error (reported by DbErr; a lock
  // the user retries is run again).
  long long exsql(const QString& sql, const SqlParams& params = {});
  // Runs one statement ignoring any error (CREATE TABLE steps that may be done already).
  long long exsqlerr(const QString& sql, const SqlParams& params = {});
  // The first column of the first row, or a null value when there is no row.
  QVariant scalar(const QString& sql, const SqlParams& params = {});
  // The row id given to the last row this connection inserted (a voucher's number).
  long long lastInsertId() const { return lastInsertId_; }

  // Positions the recordset on the first row whose columns equal the given values.
  // True when nothing matches (the answer is "not found"), false when a row was found.
  bool RstFfirst(Recordset& rs, const std::vector<std::pair<QString, QVariant>>& criterion);

  // Editing a recordset opened with Cursor::Keyset: AddNewRs starts a new row at the end,
  // UpdateRs writes the current row (insert or update by row id, then reads it back so
  // counters and defaults show), DeleteRs deletes the current row (the next row becomes
  // current). Each returns false when the write failed; the recordset is then unchanged.
  bool AddNewRs(Recordset& rs);
  bool UpdateRs(Recordset& rs);
  bool DeleteRs(Recordset& rs);
  void EditRs(Recordset&) {}  // nothing to do: rows are edited in memory
  void FreeLocks() {}         // nothing to do: no statement or lock outlives a call
  void CompactDb() {}         // compaction is the monthly validation's

  // A save: BeginTrans starts one write transaction (BEGIN IMMEDIATE, so it waits for
  // another workstation's write instead of failing midway) and lowers gErrFlag. CommitTrans
  // commits when gErrFlag is down; otherwise it rolls everything back and shows "Data Error,
  // Please Save Again". It returns whether the save was committed.
  //
  // Before it commits, CommitTrans reads the ledger lines of every voucher the save posted
  // (notePosted): a voucher whose debits and credits do not balance to the paisa is refused
  // with a message naming its figures, and the whole save rolls back.
  void BeginTrans();
  bool CommitTrans();
  bool inSave() const { return inSave_; }
  // The running save is refused for a reason the user has just been told (a document number
  // another workstation saved first): gErrFlag is raised and CommitTrans rolls the save back
  // without "Data Error, Please Save Again".
  void RefuseSave();
  // The running save wrote ledger lines of voucher `vno`.
  void notePosted(long long vno);

  // Closes the connection (before a compaction or a restore); the object is then unusable.
  void CloseDB();
  bool isOpen() const { return conn_ != nullptr; }

  // What keeps the open file from serving as a company file: it lacks the company's tables
  // (a database of another program), or SQLite could open it only for reading.
  enum class FileFault { None, NotCompany, ReadOnly };
  FileFault checkCompanyFile();

  // Deletes one voucher from every voucher table, in order. Settlement rows in which the
  // voucher is the settled bill (accrp.vno2) stay. Starts no transaction of its own.
  void Exdel(long long vno);
  // True when `table` has a column `column` (compared without regard to case).
  bool OpenSchema(const QString& table, const QString& column);
  // Where each result column of a query comes from (declared type, table, table column),
  // without running it; empty when the query does not prepare. Nothing is reported.
  std::vector<SqlColumnSource> describeQuery(const QString& sql);
  // The widths the file's definition of `table` notes against its text columns
  // ("-- width n" after the column: SQLite keeps no width of its own), by lower-case name.
  // A failed read is reported like any query's.
  QHash<QString, int> widthNotes(const QString& table);

  QString Dpath() const { return path_; }
  QString Reppath() const;
  // What a report grid needs to open its own connection to the same file.
  QString ConnectionString() const { return path_; }
  SqliteConnection* connection() const { return conn_.get(); }

 private:
  friend class SaveTransaction;
  explicit Dclass(std::unique_ptr<SqliteConnection> conn, QString path);
  SqlOutcome run(const QString& sql, const SqlParams& params, bool report);
  bool saveBroken();
  void rollbackQuietly();
  void endSave();
  // The message refusing the first posted voucher whose ledger lines do not balance; "" when
  // every one balances.
  QString unbalancedPosting();

  std::unique_ptr<SqliteConnection> conn_;
  QString path_;
  long long lastInsertId_ = 0;
  bool inSave_ = false;
  bool broken_ = false;   // SQLite already rolled the running save back: run nothing more
  bool refused_ = false;  // the running save was refused (RefuseSave)
  std::set<long long> posted_;  // vouchers whose ledger lines the running save wrote
};

// A save as one object: begins the transaction, rolls it back quietly when it goes out of
// scope uncommitted (an early return), and commits through CommitTrans.
class SaveTransaction {
 public:
  explicit SaveTransaction(Dclass& db) : db_(db) { db_.BeginTrans(); }
  ~SaveTransaction() {
    if (!done_) db_.rollbackQuietly();
  }
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;
  bool commit() {
    done_ = true;
    return db_.CommitTrans();
  }

 private:
  Dclass& db_;
  bool done_ = false;
};
