// The date picker; see dateedit.h.
#include "ui/dateedit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/environment.h"

DateEdit::DateEdit(QWidget* parent) : QDateEdit(Today(), parent) { setUp(); }

DateEdit::DateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent) { setUp(); }

void DateEdit::setUp() {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool separator = typed == QLatin1String("/") || typed == QLatin1String("-") ||
                         typed == QLatin1String(".");
  if (separator) {
    // The stock picker moves to the next part on a separator even when a full day or month
    // has just moved it there by itself, which would skip a part. A separator typed at the
    // very start of a part has nothing left to end, so it is dropped.
    const int cursor = lineEdit()->cursorPosition();
    const QString text = lineEdit()->text();
    const bool atPartStart = cursor > 0 && cursor <= text.size() &&
                             !text.at(cursor - 1).isDigit();
    if (atPartStart) {
      event->accept();
      return;
    }
  }
  QDateEdit::keyPressEvent(event);
}
