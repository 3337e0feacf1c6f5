// The registration of the slip screens; see slipscreens.h.
#include "vouchers/slipscreens.h"

#include "ui/screenregistry.h"
#include "vouchers/frmisrec.h"
#include "vouchers/frmjob.h"
#include "vouchers/frmjobwork.h"
#include "vouchers/frmproduction.h"

namespace {
// The kind an opener names, when it is one of the screen's family; else the family's first.
SlipKind KindFor(const QVariantMap& members, bool job) {
  const std::optional<SlipKind> kind = SlipKindOf(members.value(QStringLiteral("GblVType")).toString());
  if (kind && kind->job == job) return *kind;
  return *SlipKindOf(job ? QStringLiteral("RRECEIVE") : QStringLiteral("ISSUE"));
}
}  // namespace

void registerSlipScreens() {
  Screens().add(QStringLiteral("frmisrec"),
                [](const QVariantMap& members) -> QWidget* { return new frmisrec(KindFor(members, false)); });
  Screens().add(QStringLiteral("frmJOB"),
                [](const QVariantMap& members) -> QWidget* { return new frmJOB(KindFor(members, true)); });
  Screens().add(QStringLiteral("frmproduction"), [](const QVariantMap&) -> QWidget* { return new frmproduction; });
  Screens().add(QStringLiteral("frmjobwork"), [](const QVariantMap& members) -> QWidget* {
    auto* screen = new frmjobwork;
    screen->reopen(members);
    return screen;
  });
}
