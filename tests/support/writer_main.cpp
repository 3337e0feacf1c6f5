// orv_testwriter <company file> <count> <tag>: saves <count> two-line vouchers through the
// data-access object, one transaction each, as a second workstation would. Exits 0 when
// every save committed and no message was shown.
#include <QCoreApplication>
#include <cstdio>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/sqlite.h"
#include "platform/messages.h"

namespace {
class CountingMessages final : public MessageService {
 public:
  int shown = 0;
  MsgAnswer show(const Message& m) override {
    ++shown;
    std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
    return m.buttons == MsgButtons::RetryCancel ? MsgAnswer::Retry : MsgAnswer::Ok;
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
};
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) return 2;
  CountingMessages messages;
  setMessageService(&messages);
  // A test workstation waits as long as it takes: the tests check that saves wait, not how
  // long a loaded machine makes them wait.
  SqliteConnection::setBusyTimeoutMs(120000);
  QString reason;
  auto db = Dclass::open(QString::fromLocal8Bit(argv[1]), &reason);
  if (!db) {
    std::fprintf(stderr, "open: %s\n", qPrintable(reason));
    return 1;
  }
  const int count = std::atoi(argv[2]);
  const QString tag = QString::fromLocal8Bit(argv[3]);
  int committed = 0;
  for (int i = 0; i < count; ++i) {
    SaveTransaction save(*db);
    db->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) "
                             "values ('JOUR', ?, '2024-03-15', 'CASHAC', ?)"),
              {QStringLiteral("%1-%2").arg(tag).arg(i), tag});
    const long long vno = db->lastInsertId();
    db->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                             "values (?, 1, 'CASHAC', '2024-03-15', 10, 0)"),
              {vno});
    db->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                             "values (?, 2, 'RNDOFF', '2024-03-15', 0, 10)"),
              {vno});
    if (save.commit()) ++committed;
  }
  return committed == count && messages.shown == 0 ? 0 : 1;
}
