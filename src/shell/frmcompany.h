// "Company Information Entry Screen": shows and changes the one row of company settings, and
// its dialog "Load Company Logo" that stores the company's logo picture.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "shell/core/companysettings.h"

class DataCombo;
class DateEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class FrmComp : public QWidget {
  Q_OBJECT

 public:
  explicit FrmComp(QWidget* parent = nullptr);

  void GetDetails();
  bool DataValid();
  void SetTxtSize();
  // The toolbar's actions by key: "Save", "HELP", "Exit".
  void ToolbarButton(const QString& key);
  // The settings as the screen holds them now.
  CompanySettings settings() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* generalTab();
  QWidget* salesTab();
  QWidget* exciseTab();
  QWidget* customerTab();
  QWidget* branchTab();
  QLineEdit* box(const QString& column, QWidget* parent);
  QCheckBox* check(const QString& column, const QString& caption, QWidget* parent);
  QComboBox* list(const QString& name, const QStringList& entries, QWidget* parent);
  void fillStates();
  void exciseToggled(bool on);
  void categoryChosen();
  void openLogo();
  void save();

  QTabWidget* tabs_ = nullptr;
  QList<QLineEdit*> boxes_;  // bound to the column of their object name
  DataCombo* state_ = nullptr;
  DateEdit* from_ = nullptr;
  DateEdit* to_ = nullptr;
  QButtonGroup* budget_ = nullptr;
  QButtonGroup* prodHelp_ = nullptr;
  QButtonGroup* codeHelp_ = nullptr;
  QButtonGroup* category_ = nullptr;
  QButtonGroup* method_ = nullptr;
  QCheckBox* excise_ = nullptr;
  QCheckBox* exclusive_ = nullptr;
  QGroupBox* categoryFrame_ = nullptr;
  QGroupBox* traderFrame_ = nullptr;
  QGroupBox* methodFrame_ = nullptr;
  QGroupBox* makerFrame_ = nullptr;
  QLabel* faxCaption_ = nullptr;
  QLabel* webCaption_ = nullptr;
};

// "Load Company Logo": a picture, loaded from a file and stored into the company row.
class FrmLogo : public QDialog {
  Q_OBJECT

 public:
  explicit FrmLogo(QWidget* parent = nullptr);

  // Asks for a picture file (start folder, filter); "" when cancelled. Tests replace it.
  std::function<QString(const QString&, const QString&)> chooseFile;
  QByteArray picture() const { return picture_; }

  void Browse();
  void SavePicture();
  void ClearPicture();

 private:
  void showPicture();

  QByteArray picture_;
  QLabel* image_ = nullptr;
};
