// The one screen that keeps the seven short code lists (cities, states, groups, brands,
// narrations, packings and rate groups), told at opening which list it serves.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolBar>
#include <QWidget>

#include "masters/core/smallliststore.h"

class DataCombo;

// The small-list screen (form name "frmMisc"); several can be open at once.
class SmallListScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SmallListScreen(const QString& formType, QWidget* parent = nullptr);
  QString FormType() const { return formType_; }
  QString mode() const { return mode_; }

  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "Exit".
  void toolbarButton(const QString& key);

 private:
  void buildScreen();
  void bindLists();
  void onPicked(int index);
  void pickToModify(const QString& key, const QString& name);
  void pickToDelete(const QString& key, const QString& name);
  void save();
  void emptyBoxes();

  QString formType_;
  const SmallList* list_ = nullptr;
  QString mode_ = QStringLiteral("A");
  QString chosenKey_;
  QLabel* lblAddEdit_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* packLabel_ = nullptr;
  QLineEdit* txtPack_ = nullptr;
  QLabel* stateLabel_ = nullptr;
  DataCombo* stateBox_ = nullptr;
  DataCombo* pickList_ = nullptr;
  QToolBar* toolbar_ = nullptr;
};
