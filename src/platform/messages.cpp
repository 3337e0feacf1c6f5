// The message service: the program's message boxes once installed, replaceable as a whole by tests.
#include "platform/messages.h"

#include <cstdio>

namespace {

// Until the program installs its message boxes (UseMessageBoxes), a message goes to the
// standard error and a question gets the answer that changes nothing.
class ConsoleService final : public MessageService {
 public:
  MsgAnswer show(const Message& m) override {
    std::fprintf(stderr, "%s\n", qPrintable(m.text));
    switch (m.buttons) {
      case MsgButtons::OkCancel:
      case MsgButtons::RetryCancel:
      case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
      case MsgButtons::YesNo: return MsgAnswer::No;
      case MsgButtons::Ok: break;
    }
    return MsgAnswer::Ok;
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

ConsoleService& consoleService() {
  static ConsoleService service;
  return service;
}

MessageService* fallback = nullptr;
MessageService* current = nullptr;

}  // namespace

void setMessageService(MessageService* service) { current = service; }

void setDefaultMessageService(MessageService* service) { fallback = service; }

MessageService& messageService() {
  if (current) return *current;
  return fallback ? *fallback : consoleService();
}

QString AppTitle() { return QStringLiteral("Orvessa"); }

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
  return messageService().show(Message{text, title, icon, buttons});
}

MsgAnswer FaultBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
  return messageService().show(Message{text, title, icon, buttons, true});
}

std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                const QString& initial) {
  return messageService().input(prompt, title, initial);
}
