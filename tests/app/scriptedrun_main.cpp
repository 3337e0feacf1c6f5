// orv_scriptedrun <exit> <password> [options...]: the whole program as main() runs it, started
// with the program's command-line options, with a user who selects the company in the data
// folder, logs in as admin, opens a sales invoice, picks its customer "Ravi Traders" through
// the account lookup, opens and leaves the product lookup and the customer master, and ends
// the program by <exit>: "menu" (Exit), "toolbar" (its Exit button) or "window" (closing the
// main window). Prints each step it reached; the exit status is the program's own, 3 when a
// step could not be taken, or 4 when the messages shown were not those expected: the run
// expects the messages the environment's ORV_EXPECTED_MESSAGES names (the beginnings of their
// texts, one a line, each one message), and no other.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "app/program.h"
#include "data/globals.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "shell/mdiform1.h"
#include "ui/lookupdialogs.h"
#include "ui/screenregistry.h"

namespace {

// Answers every message as a user going on would, tells what it was, and notes each one the
// run did not expect.
class GoingOnMessages final : public MessageService {
 public:
  explicit GoingOnMessages(QStringList expected) : expected_(std::move(expected)) {}

  MsgAnswer show(const Message& m) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
    const auto match = std::find_if(expected_.begin(), expected_.end(),
                                    [&](const QString& e) { return m.text.startsWith(e); });
    if (match != expected_.end()) {
      expected_.erase(match);
    } else {
      std::printf("unexpected message: %s\n", qPrintable(m.text));
      unexpected_ = true;
    }
    switch (m.buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
      case MsgButtons::OkCancel: return MsgAnswer::Cancel;  // no monthly validation now
      case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
      default: return MsgAnswer::Ok;
    }
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }

  // Whether exactly the expected messages came; says which did not.
  bool asExpected() const {
    for (const QString& e : expected_) std::printf("expected message never came: %s\n", qPrintable(e));
    return !unexpected_ && expected_.isEmpty();
  }

 private:
  QStringList expected_;
  bool unexpected_ = false;
};

void step(const char* what) {
  std::printf("step: %s\n", what);
  std::fflush(stdout);
}

// A step that could not be taken ends the run with status 3.
void fail(const char* why) {
  std::printf("failed: %s\n", why);
  std::fflush(stdout);
  QCoreApplication::exit(3);
}

void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  if (target) QTest::keyClick(target, Qt::Key(k), mods);
}
void type(const QString& text) {
  if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, text);
}

// However long a loaded machine takes to hand a window the keys.
bool becomesActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 120000);
}

bool mainWindowActive() {
  MDIForm1* window = MainForm();
  if (!window) return false;
  window->activateWindow();
  return becomesActive(window);
}

void runScript(const QString& exitBy, const QString& password) {
  QWidget* selection = Screens().instance(QStringLiteral("frmopen"));
  if (!selection || !becomesActive(selection)) return fail("company selection did not come up");
  // Enter on the list moves to OK, Enter on OK opens the company; the login dialog then
  // waits for its answer in a loop of its own.
  QTimer::singleShot(0, [password] {
    QWidget* login = QApplication::activeModalWidget();
    if (!login || !becomesActive(login)) return;
    type(QStringLiteral("admin"));
    key(Qt::Key_Return);
    type(password);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
  });
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  if (!gDb || !mainWindowActive()) return fail("not logged in");
  step("logged in");
  if (QFile::exists(DataFolder() + QStringLiteral("/Ledger1.db-") + ComputerName() + QStringLiteral(".lock")))
    step("company locked");

  MDIForm1* window = MainForm();
  window->Entry(QStringLiteral("mnusale(1)"))->trigger();
  QWidget* sale = Screens().instance(QStringLiteral("frmSale"));
  if (!sale) return fail("no sales invoice");
  QTest::mouseClick(sale->findChild<QPushButton*>(QStringLiteral("CmdCust")), Qt::LeftButton);
  if (!becomesActive(&CustHelp())) return fail("no account lookup");
  type(QStringLiteral("Ravi"));
  key(Qt::Key_Return);
  if (CustHelp().isVisible() || !mainWindowActive()) return fail("the account lookup took nothing");
  std::printf("customer: %s\n", qPrintable(sale->findChild<QLabel*>(QStringLiteral("lblAcc"))->text()));
  QTest::mouseClick(sale->findChild<QPushButton*>(QStringLiteral("CmdProd")), Qt::LeftButton);
  if (!becomesActive(&ProdHelp())) return fail("no product lookup");
  key(Qt::Key_Escape);
  if (ProdHelp().isVisible() || !mainWindowActive()) return fail("the product lookup stayed");
  step("lookups used");
  window->Entry(QStringLiteral("mnumas(2)"))->trigger();
  if (!Screens().instance(QStringLiteral("frmcustomer"))) return fail("no customer master");

  step("ending");
  if (exitBy == QLatin1String("menu")) window->Entry(QStringLiteral("mnuMain(5)"))->trigger();
  else if (exitBy == QLatin1String("toolbar")) window->ToolButton(QStringLiteral("EXIT"))->trigger();
  else window->close();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PrepareProgram();
  GoingOnMessages messages(qEnvironmentVariable("ORV_EXPECTED_MESSAGES").split(QLatin1Char('\n'), Qt::SkipEmptyParts));
  setMessageService(&messages);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 3) return 2;
  const QString exitBy = arguments.at(1);
  const QString password = arguments.at(2);
  QTimer::singleShot(0, [exitBy, password] { runScript(exitBy, password); });
  const int code = RunProgram(arguments.mid(3));
  std::printf("ended: %d\n", code);
  std::fflush(stdout);
  return messages.asExpected() ? code : 4;
}
