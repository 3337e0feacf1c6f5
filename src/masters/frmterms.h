// Terms and conditions: seven lines of terms per document kind, printed on the vouchers of
// that kind.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidget>
#include <optional>
#include <vector>

#include "masters/core/termsstore.h"

// The terms screen ("frmTrmsAndConds").
class TermsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TermsScreen(QWidget* parent = nullptr);
  QString mode() const { return mode_; }
  bool changed() const { return changed_; }
  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "HELP", "Exit".
  void toolbarButton(const QString& key);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildScreen();
  void kindChanged(const QString& kind);
  void emptyScreen();
  void save();

  QString mode_ = QStringLiteral("I");
  bool changed_ = false;
  QToolBar* toolbar_ = nullptr;
  QComboBox* kind_ = nullptr;
  std::vector<QLineEdit*> lines_;
};
