// Company selection: the list of companies this program can open; OK opens the chosen one.
#pragma once

#include <QDialog>

class QListWidget;

class frmopen : public QDialog {
  Q_OBJECT
 public:
  explicit frmopen(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openSelected();

  QListWidget* list_ = nullptr;  // List1
};

// Registers the company selection screen ("frmopen") with Screens().
void registerCompanyOpenScreens();
