// The date picker; see dateedit.h.
#include "ui/dateedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/environment.h"
#include "platform/messages.h"

namespace {
constexpr int kPartWidth[3] = {2, 2, 4};

bool isSeparator(const QString& typed) {
  return typed == QLatin1String("/") || typed == QLatin1String("-") || typed == QLatin1String(".");
}
}  // namespace

DateEdit::DateEdit(QWidget* parent) : QDateEdit(Today(), parent) { setUp(); }

DateEdit::DateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent) { setUp(); }

void DateEdit::setUp() {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State DateEdit::validate(QString& input, int& pos) const {
  // While a date is being typed, the box shows the digits as typed and nothing reads them.
  if (typing_) return QValidator::Intermediate;
  return QDateEdit::validate(input, pos);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
  enteredWith_ = date();
  typing_ = false;
  QDateEdit::focusInEvent(event);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool digit = typed.size() == 1 && typed.at(0).isDigit();
  if (digit) {
    typeDigit(typed.at(0));
    event->accept();
    return;
  }
  if (typing_ && isSeparator(typed)) {
    endPart();
    event->accept();
    return;
  }
  if (typing_ && event->key() == Qt::Key_Backspace) {
    eraseDigit();
    event->accept();
    return;
  }
  // Any other key ends the typing first; a date that does not exist keeps the key from acting.
  if (typing_ && !acceptTyped()) {
    event->accept();
    return;
  }
  if (isSeparator(typed)) {
    // Not typing: a separator has nothing to end and is dropped, so that it never skips a part.
    event->accept();
    return;
  }
  QDateEdit::keyPressEvent(event);
}

bool DateEdit::focusNextPrevChild(bool next) {
  if (!typing_) return QDateEdit::focusNextPrevChild(next);
  // The stock box did not see the typing, so it cannot tell which part the cursor is in. Tab
  // leaves the box from the year, Backtab from the day; from any other part the key ends the
  // typing and the focus stays.
  if (next ? part_ == 2 : part_ == 0) return QAbstractSpinBox::focusNextPrevChild(next);
  return false;
}

void DateEdit::mousePressEvent(QMouseEvent* event) {
  if (typing_ && !acceptTyped()) return;
  QDateEdit::mousePressEvent(event);
}

void DateEdit::typeDigit(QChar digit) {
  if (!typing_) {
    // Typing starts in the part the cursor is in; the other parts stay as shown.
    typing_ = true;
    const QDate shown = date();
    parts_[0] = shown.toString(QStringLiteral("dd"));
    parts_[1] = shown.toString(QStringLiteral("MM"));
    parts_[2] = shown.toString(QStringLiteral("yyyy"));
    const Section section = currentSection();
    part_ = section == MonthSection ? 1 : section == YearSection ? 2 : 0;
    fresh_ = true;
  }
  QString& part = parts_[part_];
  if (fresh_) part.clear();
  fresh_ = false;
  part += digit;
  if (part.size() >= kPartWidth[part_]) {
    if (part_ == 2) {
      acceptTyped();  // the date is complete
      return;
    }
    ++part_;
    fresh_ = true;
  }
  showTyped();
}

void DateEdit::endPart() {
  // A separator right after a part ended by itself has nothing to end.
  if (fresh_ || part_ == 2 || parts_[part_].isEmpty()) return;
  parts_[part_] = parts_[part_].rightJustified(kPartWidth[part_], QLatin1Char('0'));
  ++part_;
  fresh_ = true;
  showTyped();
}

void DateEdit::eraseDigit() {
  if ((fresh_ || parts_[part_].isEmpty()) && part_ > 0) --part_;
  fresh_ = false;
  parts_[part_].chop(1);
  showTyped();
}

void DateEdit::showTyped() {
  // The stock box reads its text back whenever the cursor crosses into another part and, the
  // typed date being incomplete, writes the old date over it; the typed text is ours alone.
  const QSignalBlocker quiet(lineEdit());
  lineEdit()->setText(parts_[0] + QLatin1Char('/') + parts_[1] + QLatin1Char('/') + parts_[2]);
  int cursor = 0;
  for (int i = 0; i < part_; ++i) cursor += static_cast<int>(parts_[i].size()) + 1;
  if (fresh_) {
    lineEdit()->setSelection(cursor, static_cast<int>(parts_[part_].size()));
  } else {
    lineEdit()->setCursorPosition(cursor + static_cast<int>(parts_[part_].size()));
  }
}

void DateEdit::showDate(const QDate& date) {
  setDate(date);
  {
    // The stock box did not see the typing and still takes the cursor to be in the part where
    // it began. Writing the date from the start of the box lets it see the cursor reach the
    // end, so that it stands in the last part, as the cursor does.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setCursorPosition(0);
  }
  lineEdit()->setText(textFromDateTime(QDateTime(date, QTime())));
}

QDate DateEdit::typedDate() const {
  if (parts_[2].size() != 4) return {};
  return QDate(parts_[2].toInt(), parts_[1].toInt(), parts_[0].toInt());
}

bool DateEdit::acceptTyped() {
  if (!typing_) return true;
  typing_ = false;
  const QDate typed = typedDate();
  if (typed.isValid() && typed >= minimumDate() && typed <= maximumDate()) {
    showDate(typed);
    return true;
  }
  // Digits and separators only: no typed text becomes part of a format.
  const QString text = parts_[0].rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') +
                       parts_[1].rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') + parts_[2];
  refusing_ = true;
  showDate(enteredWith_);
  setFocus(Qt::OtherFocusReason);
  MsgBox(text + QStringLiteral(" is not a valid date. Please enter a date that exists."), MsgButtons::Ok,
         MsgIcon::Exclamation);
  setFocus(Qt::OtherFocusReason);
  setSelectedSection(DaySection);
  refusing_ = false;
  return false;
}

void DateEdit::dropTyping() {
  if (!typing_) return;
  typing_ = false;
  const QDate typed = typedDate();
  const QDate keep = typed.isValid() && typed >= minimumDate() && typed <= maximumDate() ? typed : enteredWith_;
  showDate(keep);
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
  // Only a move the user made is refused: not the focus going to a message, a popup or
  // another window, nor a screen that is closing.
  const Qt::FocusReason reason = event->reason();
  const bool byUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                      reason == Qt::OtherFocusReason;
  if (typing_ && !refusing_ && byUser && isVisible()) {
    if (!acceptTyped()) return;  // the box has taken the focus back
  } else {
    dropTyping();
  }
  QDateEdit::focusOutEvent(event);
}

bool FocusedDateAccepted() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (auto* date = qobject_cast<DateEdit*>(w)) return date->acceptTyped();
  return true;
}
