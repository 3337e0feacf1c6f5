// The import controls of the sales invoice screen: the check boxes "Challans" and "Orders",
// the button "Challan", and the frame listing the party's challans or pending order lines
// with "OK", "All" and "BACK". The lines go into the screen's scratch rows (challanimport.h);
// the screen is told afterwards so that it shows them.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;

class ChallanImportPanel : public QWidget {
  Q_OBJECT
 public:
  // `screen` holds the party in its label "lblAcc"; `trnno` gives its transaction number.
  ChallanImportPanel(QWidget* screen, std::function<long long()> trnno);

  // The list frame, placed by the screen where it wants it.
  QGroupBox* frame() const { return frame_; }
  // "Challan" or "Order": what the list shows.
  QString ImportKind;
  // Fills the list for ImportKind and shows it (or says there is nothing to import).
  void FillList();
  // The check boxes are on for a new invoice without lines, off once it has lines.
  void setChecksEnabled(bool on);
  // Called after lines were imported.
  std::function<void()> onImported;

 private:
  void openList(const QString& kind);
  void importTicked();

  QWidget* screen_;
  std::function<long long()> trnno_;
  QCheckBox* chkChallan_;
  QCheckBox* chkOrd_;
  QPushButton* cmdChallan_;
  QGroupBox* frame_;
  QTreeWidget* list_;
};
