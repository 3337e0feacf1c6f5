// The registration of the receivable and payable screens; see receivablesscreens.h.
#include "receivables/receivablesscreens.h"

#include "receivables/frmchqissregister.h"
#include "receivables/frmchqtodeposit.h"
#include "receivables/frmcollect.h"
#include "receivables/frmcustomergrade.h"
#include "receivables/frmform2a.h"
#include "receivables/frmformdue.h"
#include "receivables/frmformreq.h"
#include "receivables/frmmailrep.h"
#include "receivables/frmpdcinhand.h"
#include "receivables/frmforms.h"
#include "receivables/frmrecagenew.h"
#include "receivables/frmreceivablenew.h"
#include "receivables/frmreconcilations.h"
#include "receivables/frmrecsmry.h"
#include "receivables/frmsalereceipt.h"
#include "ui/screenregistry.h"

// Each screen is added under a name spelt as its class, with a factory that builds a new screen
// each time it is called. The screen is built without a parent, and the factory hands over the
// whole members map it receives.
void registerReceivablesScreens() {
  // Each lambda returns its screen as a plain QWidget pointer, so every factory has the same
  // signature.
  Screens().add(QStringLiteral("frmReceivablenew"),
                [](const QVariantMap& members) -> QWidget* { return new frmReceivablenew(members); });
  Screens().add(QStringLiteral("frmrecAgeNew"),
                [](const QVariantMap& members) -> QWidget* { return new frmrecAgeNew(members); });
  Screens().add(QStringLiteral("frmcustomerGrade"),
                [](const QVariantMap& members) -> QWidget* { return new frmcustomerGrade(members); });
  Screens().add(QStringLiteral("frmReconcilations"),
                [](const QVariantMap& members) -> QWidget* { return new frmReconcilations(members); });
  Screens().add(QStringLiteral("frmForms"),
                [](const QVariantMap& members) -> QWidget* { return new frmForms(members); });
  // frmSaleReceipt takes its Vtyp ("AR"/"AP") and FormName from this map.
  Screens().add(QStringLiteral("frmSaleReceipt"),
                [](const QVariantMap& members) -> QWidget* { return new frmSaleReceipt(members); });
  Screens().add(QStringLiteral("frmFormDue"),
                [](const QVariantMap& members) -> QWidget* { return new frmFormDue(members); });
  Screens().add(QStringLiteral("frmFormReq"),
                [](const QVariantMap& members) -> QWidget* { return new frmFormReq(members); });
  Screens().add(QStringLiteral("frmchqissregister"),
                [](const QVariantMap& members) -> QWidget* { return new frmchqissregister(members); });
  Screens().add(QStringLiteral("frmpdcinhand"),
                [](const QVariantMap& members) -> QWidget* { return new frmpdcinhand(members); });
  Screens().add(QStringLiteral("frmchqtodeposit"),
                [](const QVariantMap& members) -> QWidget* { return new frmchqtodeposit(members); });
  Screens().add(QStringLiteral("frmRecSmry"),
                [](const QVariantMap& members) -> QWidget* { return new frmRecSmry(members); });
  Screens().add(QStringLiteral("frmcollect"),
                [](const QVariantMap& members) -> QWidget* { return new frmcollect(members); });
  Screens().add(QStringLiteral("frmMailRep"),
                [](const QVariantMap& members) -> QWidget* { return new frmMailRep(members); });
  Screens().add(QStringLiteral("frmform2a"),
                [](const QVariantMap& members) -> QWidget* { return new frmform2a(members); });
}
