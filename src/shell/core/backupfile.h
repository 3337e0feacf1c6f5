// Backup and restore of a company's database file. Copies go through SQLite's online backup,
// never a raw file copy, so a backup taken while another workstation saves is a consistent
// picture of one moment, and a restore replaces the company file in one journalled step that
// leaves it as it was when anything fails.
#pragma once

#include <QString>
#include <functional>

// "Ledger1.db" gives "Ledger1back.db": one backup per company in a folder.
QString BackupFileName(const QString& companyFile);
// A folder and a file name with exactly one path separator between them.
QString JoinFolder(const QString& folder, const QString& fileName);
// The company file the screen works on: the open company's entry of the company list (the
// first entry before a company is opened), in the data folder. "" when the list is empty.
QString CompanyFileName();

// Copies the company database at `companyPath` into `backupPath`, replacing an earlier
// backup only once the new copy is complete and sound. "" on success, else the reason.
QString BackupDatabase(const QString& companyPath, const QString& backupPath);
// "" when `path` opens as a sound company database (it holds company and masvoucher).
QString CheckCompanyBackup(const QString& path);
// Copies the backup at `backupPath` over the company database at `companyPath`. The source
// is checked first, and `beforeCopy` runs only once it has passed (the caller closes the
// company there); on any failure the company file is left as it was. "" on success.
QString RestoreDatabase(const QString& backupPath, const QString& companyPath,
                        const std::function<void()>& beforeCopy = {});
// The folder with one path separator at its end.
QString FolderWithSeparator(const QString& folder);
