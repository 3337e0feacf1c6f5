// The program's message boxes; see messageboxes.h.
#include "ui/messageboxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/messages.h"

namespace {

// Maps the platform icon onto Qt's. MsgIcon::None, and any value the switch does not list, falls
// through to NoIcon.
QMessageBox::Icon toQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Maps the button set onto Qt's standard buttons. MsgButtons::Ok, and any unlisted value, gives a
// lone Ok button.
QMessageBox::StandardButtons toQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

// Turns the button code exec() returns back into an answer. Qt's Ok, and any button not listed
// here, reads as MsgAnswer::Ok.
MsgAnswer fromQt(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    default: return MsgAnswer::Ok;
  }
}

class BoxService final : public MessageService {
 public:
  MsgAnswer show(const Message& m) override {
    // An empty title takes AppTitle(). The box's parent is the active window, or null when no
    // window is active.
    QMessageBox box(toQt(m.icon), m.title.isEmpty() ? AppTitle() : m.title, m.text,
                    toQt(m.buttons), QApplication::activeWindow());
    return fromQt(box.exec());
  }
  std::optional<QString> input(const QString& prompt, const QString& title,
                               const QString& initial) override {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(),
                                               title.isEmpty() ? AppTitle() : title, prompt,
                                               QLineEdit::Normal, initial, &ok);
    // ok is false when the dialog is cancelled, so Cancel gives no value, which callers can tell
    // apart from an accepted empty text.
    if (!ok) return std::nullopt;
    return text;
  }
};

}  // namespace

void UseMessageBoxes() {
  // A function-local static lives until the program exits, so the pointer handed to
  // setDefaultMessageService stays valid after this returns. A second call installs the same
  // object again.
  static BoxService service;
  setDefaultMessageService(&service);
}
