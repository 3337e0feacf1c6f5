// The date picker of every screen: shows "dd/mm/yyyy", opens a calendar, and takes a typed
// date either with separators ("15/03/2024", "5/3/2024") or without ("15032024").
#pragma once

#include <QDateEdit>

class DateEdit : public QDateEdit {
  Q_OBJECT
 public:
  explicit DateEdit(QWidget* parent = nullptr);
  explicit DateEdit(const QDate& date, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setUp();
};
