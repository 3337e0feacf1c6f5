// The period dialog every report screen opens from its "Date" button: it edits the shared
// report period gFromDate / gToDate and refuses a period that ends before it starts.
#pragma once

#include <QDialog>

class DateEdit;
class QPushButton;

class frmdate : public QDialog {
  Q_OBJECT

 public:
  explicit frmdate(QWidget* parent = nullptr);
  // Shows the dialog modally; when it returns the period is the user's choice (or unchanged
  // after Cancel). The caller compares the period before and after to decide on a rebuild.
  // True when the user pressed OK.
  static bool showModal(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ok();
  DateEdit* from_;
  DateEdit* to_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};
