// Every message box and input box of the program goes through this one service, so that a
// test can read what the user would have seen and give the user's answer.
#pragma once

#include <QString>
#include <optional>

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct Message {
  QString text;
  QString title;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  // A fault the program reports (a database error, a save rolled back, a print or hand-off
  // that failed), whatever icon its box shows.
  bool fault = false;
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MsgAnswer show(const Message& message) = 0;
  // An input box: the typed text, or nothing when cancelled.
  virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                       const QString& initial) = 0;
};

// Replaces the service (not owned); nullptr restores the default service.
void setMessageService(MessageService* service);
// The service used while none is set (not owned): the program's message boxes
// (ui/messageboxes.h). Without one, messages go to the standard error and questions are
// answered Cancel or No.
void setDefaultMessageService(MessageService* service);
MessageService& messageService();

// The program's title, used where a message names no title of its own.
QString AppTitle();

MsgAnswer MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = {});
// A box reporting a fault (Message::fault), shown like MsgBox.
MsgAnswer FaultBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                   MsgIcon icon = MsgIcon::None, const QString& title = {});
std::optional<QString> InputBox(const QString& prompt, const QString& title = {},
                                const QString& initial = {});
