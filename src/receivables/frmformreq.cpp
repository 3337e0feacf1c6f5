// The forms to issue; see frmformreq.h.
#include "receivables/frmformreq.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"
#include "receivables/core/formbatches.h"
#include "receivables/core/formsdue.h"
#include "receivables/core/formstoissue.h"
#include "receivables/formlimitbox.h"
#include "receivables/receivableprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// This is the fallback amount handed to limitBox_.limit.
constexpr double kNoLimit = 9999999999.0;
}  // namespace

frmFormReq::frmFormReq(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmFormReq"), QStringLiteral("Forms To Issue"), parent) {
  // The empty pair in the OPTION menu makes an entry with an empty key, which toolPressed ignores.
  setTools({{QStringLiteral("OPTION"),
             {},
             {{QStringLiteral("st2reg"), QStringLiteral("ST-2 Register")},
              {QStringLiteral("st2uti"), QStringLiteral("ST-2 Utilization")},
              {QString(), QString()},
              {QStringLiteral("forms"), QStringLiteral("Forms To Issue")}}},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("PREVIOUS")},
            {QStringLiteral("NEXT")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  // PageUp steps to the next party and PageDown to the previous one.
  bindKey(Qt::Key_PageUp, QStringLiteral("NEXT"));
  bindKey(Qt::Key_PageDown, QStringLiteral("PREVIOUS"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"), {}, KeyRule::Always);
  bindKey(Qt::Key_F7, QStringLiteral("Mail"));
  setKeyList(QStringLiteral("F1 - Help   F5 - Branch   F6 - Print   F7 - Mail   PageDown - Previous   PageUp - Next   "
                            "Esc - Exit"));

  auto* top = new QGridLayout;
  static const char* const captions[2] = {"Party", "Forms"};
  for (int i = 0; i < 2; ++i) {
    dbcboacct_[i] = new QComboBox(this);
    dbcboacct_[i]->setObjectName(QStringLiteral("dbcboacct(%1)").arg(i));
    auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
    label->setObjectName(QStringLiteral("lblact(%1)").arg(i));
    top->addWidget(label, i, 0);
    top->addWidget(dbcboacct_[i], i, 1);
  }
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label(2)"));
  top->addWidget(label2_, 0, 2);
  top->addWidget(limitBox_.label, 2, 0);
  top->addWidget(limitBox_.combo, 2, 1);
  top->addWidget(limitBox_.textLabel, 3, 0);
  top->addWidget(limitBox_.text, 3, 1);
  cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK(2)"));
  top->addWidget(cmdOK_, 2, 2);
  auto* batches = new QHBoxLayout;
  static const char* const arrows[2] = {"<<", ">>"};
  for (int i = 0; i < 2; ++i) {
    command_[i] = new QPushButton(QString::fromLatin1(arrows[i]), this);
    command_[i]->setObjectName(QStringLiteral("Command(%1)").arg(i));
    command_[i]->hide();
    batches->addWidget(command_[i]);
  }
  top->addLayout(batches, 3, 2);
  body()->addLayout(top);
  body()->addWidget(grid(), 1);
  InstallEnterAsTab(this);

  connect(cmdOK_, &QPushButton::clicked, this, [this] { batchAndShow(); });
  connect(command_[0], &QPushButton::clicked, this, [this] { stepBatch(-1); });
  connect(command_[1], &QPushButton::clicked, this, [this] { stepBatch(1); });
  // Picking a party by hand resets the template to the forms-to-issue statement and rebatches at
  // once. batchAndShow still refuses until a limit and a form are chosen.
  connect(dbcboacct_[0], &QComboBox::activated, this, [this] {
    if (dbcboacct_[0]->currentIndex() < 0) return;
    template_ = QStringLiteral("FormsToIssue.rpt");
    party_ = dbcboacct_[0]->currentData().toString();
    label2_->setText(dbcboacct_[0]->currentText());
    batchAndShow();
  });

  const Recordset forms = gDb->openrset(QStringLiteral("select distinct form from openf where form is not null"));
  for (int r = 0; r < forms.recordCount(); ++r) dbcboacct_[1]->addItem(forms.at(r, 0).toString());
  // No form is preselected, so batchAndShow asks for one before it batches anything.
  dbcboacct_[1]->setCurrentIndex(-1);
  SetReportPeriod(ReportPeriod::TenDays);
  limitBox_.combo->setCurrentIndex(0);
  limitBox_.hideText();
  // This runs last, after the party box and the tools exist, because it fills the box and disables
  // NEXT and OPTION.
  LoadFormParties();
}

bool frmFormReq::event(QEvent* event) {
  // Every activation resets the batches and reloads the parties. That puts current_ back on the
  // first party and disables NEXT and OPTION until OK is pressed again.
  if (event->type() == QEvent::WindowActivate) {
    ResetFormBatches();
    LoadFormParties();
    limitBox_.hideText();
  }
  return ReportScreen::event(event);
}

void frmFormReq::LoadFormParties() {
  const Recordset rs = gDb->openrset(QStringLiteral("select accid, acname from accmst where grpid in ('BL023', 'BA025') "
                                                    "order by acname"));
  {
    // The refill keeps the chosen party: its key is read before the clear and looked up again
    // afterwards. The result is -1 when that party is no longer listed.
    const QSignalBlocker blocker(dbcboacct_[0]);
    const QString shown = dbcboacct_[0]->currentData().toString();
    dbcboacct_[0]->clear();
    for (int r = 0; r < rs.recordCount(); ++r) dbcboacct_[0]->addItem(rs.at(r, 1).toString(), rs.at(r, 0));
    dbcboacct_[0]->setCurrentIndex(dbcboacct_[0]->findData(shown));
  }
  // parties_ is a separate list of key and name pairs from FormParties, and it is the list
  // stepParty walks. When it is empty, current_ and party_ keep their old values, which is -1 for
  // current_ on the first load.
  parties_ = FormParties();
  if (parties_.empty()) return;
  current_ = 0;
  party_ = parties_[0].first;
  label2_->setText(parties_[0].second);
  tool(QStringLiteral("NEXT"))->setEnabled(false);
  tool(QStringLiteral("OPTION"))->setEnabled(false);
}

double frmFormReq::limit() const { return limitBox_.limit(kNoLimit); }

void frmFormReq::batchAndShow() {
  // Both the limit and the form must be chosen, or nothing is batched.
  if (limitBox_.combo->currentText().isEmpty()) {
    MsgBox(QStringLiteral("Select Limit First"));
    return;
  }
  if (dbcboacct_[1]->currentText().isEmpty()) {
    MsgBox(QStringLiteral("Select The Form Name First"));
    return;
  }
  const double max = limit();
  position_ = 0;
  form_ = dbcboacct_[1]->currentText();
  // Batches are built with the same limit and form for every party in parties_, not just the one
  // shown, so stepping to another party needs no new batching.
  for (const auto& party : parties_) FormsBatching(party.first, form_, max);
  // stepBatch(1) then moves position_ from 0 to 1 and shows the first batch. After this first run,
  // OK and the form box are locked, so the form stays fixed while paging.
  ShowBatchBills(-1);
  stepBatch(1);
  cmdOK_->setEnabled(false);
  dbcboacct_[1]->setEnabled(false);
  command_[0]->show();
  command_[1]->show();
  tool(QStringLiteral("NEXT"))->setEnabled(true);
  tool(QStringLiteral("OPTION"))->setEnabled(true);
}

void frmFormReq::ShowBatchBills(int batch) {
  GridSetup setup;
  setup.visibleRows = 18;
  setup.totals = {3};
  setup.pictures = {{3, QStringLiteral("0.00")}};
  ShowReportQuery(*grid(), BatchBillsSql(party_, form_, batch), setup);
}

void frmFormReq::stepBatch(int step) {
  // highest is read again on each step because it depends on the current party_.
  const int highest = HighestFormBatch(party_, form_);
  position_ += step;
  // The buttons change only at the ends. With 3 batches, going from 2 to 3 disables >> and enables
  // <<, and going back from 2 to 1 (below 2) disables << and enables >>. In between, both buttons
  // keep their state.
  if (step > 0 && position_ >= highest) {
    command_[1]->setEnabled(false);
    command_[0]->setEnabled(true);
  } else if (step < 0 && position_ < 2) {
    command_[0]->setEnabled(false);
    command_[1]->setEnabled(true);
  }
  ShowBatchBills(position_);
}

void frmFormReq::resetBatchButtons() {
  // This runs before every tool action, so any tool puts the batch position back to 0 with <<
  // disabled.
  position_ = 0;
  command_[0]->setEnabled(false);
  command_[1]->setEnabled(true);
}

void frmFormReq::makeCurrent(int index) {
  current_ = index;
  // The party box moves to the party with its signals blocked, so its activated handler does not
  // rebatch; then batch 1 of that party is shown.
  party_ = parties_[static_cast<size_t>(index)].first;
  {
    const QSignalBlocker blocker(dbcboacct_[0]);
    dbcboacct_[0]->setCurrentIndex(dbcboacct_[0]->findData(party_));
  }
  label2_->setText(parties_[static_cast<size_t>(index)].second);
  ShowBatchBills(-1);
  stepBatch(1);
}

void frmFormReq::stepParty(int step) {
  // current_ stays -1 until parties_ has been loaded with at least one party.
  if (current_ < 0) return;
  const int last = static_cast<int>(parties_.size()) - 1;
  const int p = current_ + step;
  QAction* onward = tool(step > 0 ? QStringLiteral("NEXT") : QStringLiteral("PREVIOUS"));
  // The onward tool is turned off when the target is the last party going forward or the first
  // going back. The tool for the other direction is re-enabled in every case.
  if (p == (step > 0 ? last : 0)) onward->setEnabled(false);
  tool(step > 0 ? QStringLiteral("PREVIOUS") : QStringLiteral("NEXT"))->setEnabled(true);
  // A target outside parties_ changes nothing more.
  if (p < 0 || p > last) return;
  // This scans from p in the step's direction for the first party that has bills of form_. For
  // example, with five parties, current_ 1 and step 1, it tries parties 2, 3 and 4 in turn.
  for (int i = p; i >= 0 && i <= last; i += step) {
    if (PartyHasForms(parties_[static_cast<size_t>(i)].first, form_)) {
      onward->setEnabled(true);
      makeCurrent(i);
      return;
    }
  }
  // When no party in that direction has forms, the onward tool is turned off. The screen then
  // shows p going forward, but stays on the current party going back.
  onward->setEnabled(false);
  makeCurrent(step > 0 ? p : current_);
}

void frmFormReq::PrintReport() {
  if (dbcboacct_[1]->currentText().isEmpty()) {
    MsgBox(QStringLiteral("Select Form First"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // With no party chosen, the rows are filled with an empty party key.
  const QString party = dbcboacct_[0]->currentIndex() >= 0 ? dbcboacct_[0]->currentData().toString() : QString();
  const QString form = dbcboacct_[1]->currentText();
  SlotFormulas f;
  f[0] = TextFormula(QStringLiteral("rcaption"), form);
  f[1] = TextFormula(QStringLiteral("formname"), QStringLiteral("Form To Issue Statement"));
  AddCompany(f, false);
  // template_ chooses the layout: the forms-to-issue statement or the ST-2 register, as last set
  // by OPTION or by a party pick.
  RunReceivablePrint(template_, [party, form] { FillFormsToIssueRows(party, form); }, f);
}

void frmFormReq::toolPressed(const QString& key, const QString& entry) {
  resetBatchButtons();
  if (key == u"OPTION") {
    if (entry.isEmpty()) return;
    // Choosing a print option clears the party box, so PrintReport then passes an empty party. An
    // entry other than st2reg or forms leaves template_ as it was.
    dbcboacct_[0]->setCurrentIndex(-1);
    if (entry == u"st2reg") template_ = QStringLiteral("st2register.rpt");
    else if (entry == u"forms") template_ = QStringLiteral("FormsToIssue.rpt");
    tool(QStringLiteral("PRINT"))->setEnabled(true);
  } else if (key == u"PRINT" || key == u"Mail") {
    PrintReport();
  } else if (key == u"NEXT") {
    stepParty(1);
  } else if (key == u"PREVIOUS") {
    stepParty(-1);
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
