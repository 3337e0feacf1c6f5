// Sales persons and branches: two small master screens of one build. Sales persons are
// chosen on sales invoices; branches are stamped on every voucher.
#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidget>
#include <map>
#include <optional>

#include "masters/core/personstore.h"

class DataCombo;
class DateEdit;

// The sales-person screen ("frmSalesPerson") and the branch screen ("frmBranch").
class PersonMasterScreen : public QWidget {
  Q_OBJECT
 public:
  explicit PersonMasterScreen(const PersonMaster& master, QWidget* parent = nullptr);
  QString mode() const { return mode_; }
  bool changed() const { return changed_; }

  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "HELP", "Exit".
  void toolbarButton(const QString& key);
  // What the screen does each time it becomes the active screen again.
  void activate();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildScreen();
  void bindPickList();
  void emptyScreen();
  void choose(int index);
  void deleteChosen();
  void save();

  const PersonMaster& master_;
  QString mode_ = QStringLiteral("I");
  QString key_;
  bool changed_ = false;
  QToolBar* toolbar_ = nullptr;
  DataCombo* pickList_ = nullptr;
  std::map<int, QLineEdit*> boxes_;
  DateEdit* birthDate_ = nullptr;
};
