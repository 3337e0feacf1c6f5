// The "Backup/Restore" screen of the open company's database file (the copies themselves:
// shell/core/backupfile.h).
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "shell/core/backupfile.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Backup/Restore" screen. Its opener sets TYP ("BACKUP").
class FrmCreateCo : public QWidget {
  Q_OBJECT

 public:
  explicit FrmCreateCo(const QString& typ = QStringLiteral("BACKUP"), QWidget* parent = nullptr);

  QString TYP;
  // Asks for a file (start file, filter): where a backup is to be written (`write`, a save
  // dialog that takes a new file name) or which backup to read (an open dialog); "" when
  // cancelled. Tests replace the dialogs.
  std::function<QString(const QString& start, const QString& filter, bool write)> chooseFile;

  void BackupClicked();
  void RestoreClicked();
  void BackupOk();
  void RestoreOk();

 private:
  void chooseFolder(QLineEdit* pathBox, bool write);
  void showProgress(const QString& text);
  void hideProgress();

  QString companyFile_;
  QString backupFile_;
  QGroupBox* backupFrame_ = nullptr;
  QGroupBox* restoreFrame_ = nullptr;
  QLineEdit* backupPath_ = nullptr;
  QLineEdit* restorePath_ = nullptr;
  QLabel* progress_ = nullptr;
};
