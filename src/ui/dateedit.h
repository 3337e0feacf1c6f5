// The date picker of every screen: shows "dd/mm/yyyy", opens a calendar, and takes a typed
// date either with separators ("15/03/2024", "5/3/2024") or without ("15032024").
//
// A typed date is read as typed, and each digit, separator and Backspace shows in the box as
// it is typed. The stock picker reads digits against the month it shows: in February it ends
// the day after a "3", and it quietly shortens 31 to the month's last day, so "31/02/2006"
// became another date without a word. Here the typed day, month and year are kept as typed
// until the date is complete (four year digits) or the user moves on; a date that does not
// exist is then refused with a message, the box shows again the date it had when it was
// entered and keeps the focus, with the day selected.
#pragma once

#include <QDateEdit>

class DateEdit : public QDateEdit {
  Q_OBJECT
 public:
  explicit DateEdit(QWidget* parent = nullptr);
  explicit DateEdit(const QDate& date, QWidget* parent = nullptr);

  // Ends any typing: a date that exists is taken; one that does not is refused (the message,
  // the date the box had when it was entered, the focus back on its day) and false returned.
  bool acceptTyped();

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void setUp();
  void typeDigit(QChar digit);
  void endPart();
  void eraseDigit();
  void showTyped();
  // Ends the typing on `date`: the box takes it and shows it whole.
  void showDate(const QDate& date);
  // The typed date when it exists, else an invalid date.
  QDate typedDate() const;
  // Ends the typing without a word: a date that exists is taken, any other forgotten.
  void dropTyping();

  QDate enteredWith_;   // the date when the box took the focus
  bool typing_ = false;
  QString parts_[3];    // day, month, year as typed
  int part_ = 0;        // the part being typed
  bool fresh_ = false;  // the next digit starts the part afresh
  bool refusing_ = false;
};

// Before a save or print: the date box that has the focus, if any, accepts what was typed
// into it (DateEdit::acceptTyped). True when there is nothing to refuse.
bool FocusedDateAccepted();
