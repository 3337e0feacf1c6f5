// The party list of the receivable and payable screens; see partyscreen.h.
#include "receivables/partyscreen.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/lookupdialogs.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

// The mode comes from the "Vtyp" member given at opening; only the party widgets are built here,
// and a derived screen lays them out through setUpStatement.
PartyScreen::PartyScreen(const QString& formName, const QVariantMap& members, QWidget* parent)
    : ReportScreen(formName, QString(), parent) {
  mode_ = ReceivableModeFor(members.value(QStringLiteral("Vtyp")).toString());
  lblAcc_ = new QLabel(this);
  lblAcc_->setObjectName(QStringLiteral("lblAcc"));
  // lblAcc stays hidden because it only carries the account lookup's result: HLP reads its tag as
  // the party id and its text as the name.
  lblAcc_->hide();
  lblParty_ = new QLabel(this);
  lblParty_->setObjectName(QStringLiteral("lblParty"));
  lblcap_ = new QLabel(this);
  lblcap_->setObjectName(QStringLiteral("lblcap"));
  lblcap_->setTextFormat(Qt::PlainText);  // a party's name, never markup
  QFont bold = lblcap_->font();
  bold.setBold(true);
  lblcap_->setFont(bold);
  cmdParty_ = new QPushButton(QStringLiteral("&Party..."), this);
  cmdParty_->setObjectName(QStringLiteral("cmdParty"));
  // The lookup lists the current mode's accounts, and its pick comes back through HLP.
  connect(cmdParty_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, mode_.lookupList); });
}

void PartyScreen::setUpStatement() {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::MonthBack);
  setTools({{QStringLiteral("ALL")},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PREVIOUS")},
            {QStringLiteral("NEXT")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F2, QStringLiteral("DATE"));
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F2-Date  F3-Print  Esc-Exit"));

  auto* top = new QHBoxLayout;
  top->addWidget(lblParty_);
  top->addWidget(lblcap_, 1);
  top->addWidget(cmdParty_);
  body()->addLayout(top);
}

QString PartyScreen::partyId() const {
  // A party picked with the lookup wins over the list; with neither, as before loadParties has
  // found any, the id is empty.
  if (!pickedId_.isEmpty()) return pickedId_;
  return current_ >= 0 && current_ < int(parties_.size()) ? parties_[current_].first : QString();
}

QString PartyScreen::partyName() const {
  if (!pickedId_.isEmpty()) return pickedName_;
  return current_ >= 0 && current_ < int(parties_.size()) ? parties_[current_].second : QString();
}

void PartyScreen::setMode(const QString& vtyp) {
  mode_ = ReceivableModeFor(vtyp);
  applyMode();
}

void PartyScreen::reopen(const QVariantMap& members) {
  const auto it = members.constFind(QStringLiteral("Vtyp"));
  // Nothing happens when the members carry no "Vtyp", or one whose mode has the same word as now.
  // Otherwise the pick is dropped, captions and columns change, and the new group's parties are
  // read.
  if (it == members.cend() || ReceivableModeFor(it->toString()).vtyp == mode_.vtyp) return;
  clearPicked();
  setMode(it->toString());
  loadParties();
}

void PartyScreen::clearPicked() {
  pickedId_.clear();
  pickedName_.clear();
  // The hidden lookup label is emptied along with the pick.
  setLookupLabel(QStringLiteral("lblAcc"), QString(), QString());
}

// A label without a buddy shows its text as it stands: "D'Souza & Sons" as stored.
void PartyScreen::showPartyName() { lblcap_->setText(partyName()); }

bool PartyScreen::loadParties(const QString& onlyAccid) {
  // The list is rebuilt from scratch on each call, sorted by name.
  parties_.clear();
  current_ = -1;
  QString sql = QStringLiteral("select accid, acname from accmst where grpid = ?");
  SqlParams params{mode_.group};
  if (!onlyAccid.isEmpty()) {
    sql += QStringLiteral(" and accid = ?");
    params << onlyAccid;
  }
  for (Recordset rs = gDb->openrset(sql + QStringLiteral(" order by acname"), params); !rs.eof(); rs.moveNext())
    parties_.emplace_back(rs.text("accid"), rs.text("acname"));
  // Previous starts off disabled and Next is enabled only with two or more parties, so a single
  // party leaves both off.
  if (QAction* prev = tool(QStringLiteral("PREVIOUS"))) prev->setEnabled(false);
  if (QAction* next = tool(QStringLiteral("NEXT"))) next->setEnabled(parties_.size() > 1);
  if (QAction* print = tool(QStringLiteral("PRINT"))) print->setEnabled(!parties_.empty());
  // With no party the grid is hidden, the caption is emptied, and showParty is not called.
  if (parties_.empty()) {
    grid()->setGridVisible(false);
    lblcap_->clear();
    return false;
  }
  current_ = 0;
  showPartyName();
  showParty();
  return true;
}

void PartyScreen::move(int step) {
  if (parties_.empty()) return;
  const int to = current_ + step;
  // Pressing one way re-enables the other button, and a step past either end only disables the
  // pressed button. With 3 parties at index 0, Next goes to 1 and keeps Next on; a second Next
  // reaches 2 and disables Next.
  QAction* self = tool(step < 0 ? QStringLiteral("PREVIOUS") : QStringLiteral("NEXT"));
  QAction* other = tool(step < 0 ? QStringLiteral("NEXT") : QStringLiteral("PREVIOUS"));
  if (other) other->setEnabled(true);
  if (to < 0 || to >= int(parties_.size())) {
    if (self) self->setEnabled(false);
    return;
  }
  current_ = to;
  if (self && (to == 0 || to == int(parties_.size()) - 1)) self->setEnabled(false);
  showPartyName();
  showParty();
}

void PartyScreen::HLP() {
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  // An empty tag means the lookup picked nothing, and the screen stays as it is.
  if (key.isEmpty()) return;
  pickedId_ = key;
  pickedName_ = lblAcc_->text();
  // A picked party stands outside the list, so both Previous and Next are turned off.
  if (QAction* prev = tool(QStringLiteral("PREVIOUS"))) prev->setEnabled(false);
  if (QAction* next = tool(QStringLiteral("NEXT"))) next->setEnabled(false);
  showPartyName();
  showParty();
  focusNextChild();
}
