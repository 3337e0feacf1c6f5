// The party profile window; see frmprofile.h.
#include "masters/frmprofile.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "masters/core/partyprofile.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

frmprofile::frmprofile(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmprofile"));
  setWindowTitle(QStringLiteral("Profile"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  // Each value label can be selected with the mouse so its text can be copied, and it gets an
  // object name so that valueText can find it.
  auto add = [&](const QString& caption, const QString& name) {
    auto* value = new QLabel(this);
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, value);
    return value;
  };
  name_ = add(QStringLiteral("Name:"), QStringLiteral("lblName"));
  address_ = add(QStringLiteral("Address"), QStringLiteral("lblAddress"));
  contact_ = add(QStringLiteral("Contact Person"), QStringLiteral("lblContact"));
  balance_ = add(QStringLiteral("Balance as on Today"), QStringLiteral("lblBalance"));
  averageDays_ = add(QStringLiteral("Average Credit Days"), QStringLiteral("lblAvgDays"));
  creditLimit_ = add(QStringLiteral("Credit Limit"), QStringLiteral("lblCrLimit"));
  creditDays_ = add(QStringLiteral("                         Credit Days"), QStringLiteral("lblCrDays"));
  auto* back = new QPushButton(QStringLiteral("BACK"), this);
  back->setObjectName(QStringLiteral("cmdBack"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(back);
  layout->addLayout(buttons);
  connect(back, &QPushButton::clicked, this, [this] { CloseScreen(this); });
  // Closing, by BACK or by Esc, destroys the window, so the next ShowPartyProfile builds a new
  // one.
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumWidth(380);
  // Esc, like "BACK", returns to the voucher.
  CloseOnEscape(this);
}

void frmprofile::setPartyCode(const QString& accid) {
  partyCode_ = accid;
  fill();
}

// A map without "PartyCode" gives an empty code, and the window is filled for that.
void frmprofile::reopen(const QVariantMap& members) {
  setPartyCode(members.value(QStringLiteral("PartyCode")).toString());
}

void frmprofile::fill() {
  // Every label is cleared first, so a party that cannot be read leaves a blank window rather than
  // the previous party's figures.
  for (QLabel* value : {name_, address_, contact_, balance_, averageDays_, creditLimit_, creditDays_}) value->clear();
  const std::optional<PartyProfile> profile = ReadPartyProfile(partyCode_);
  if (!profile) return;
  name_->setText(profile->name);
  address_->setText(profile->address);
  contact_->setText(profile->contact);
  balance_->setText(profile->balance);
  creditLimit_->setText(profile->creditLimit);
  creditDays_->setText(profile->creditDays);
  // Average credit days are not part of the profile read above; they are worked out separately.
  Credit_Balance();
}

void frmprofile::Credit_Balance() {
  averageDays_->clear();
  // With no value for the party, the label stays empty instead of showing zero.
  if (const std::optional<long long> days = AverageCreditDays(partyCode_)) averageDays_->setText(QString::number(*days));
}

QString frmprofile::valueText(const QString& name) const {
  // The label is found by object name, for example "lblBalance"; an unknown name gives an empty
  // string.
  const auto* value = findChild<QLabel*>(name);
  return value ? value->text() : QString();
}

void ShowPartyProfile(const QString& accid) {
  // The "PartyCode" entry is the key that reopen reads when the window is already open.
  Screens().show(QStringLiteral("frmprofile"), {{QStringLiteral("PartyCode"), accid}});
}
