// The Form-2A statement; see frmform2a.h.
#include "receivables/frmform2a.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"
#include "receivables/core/form2a.h"
#include "receivables/core/formbatches.h"
#include "receivables/core/formsdue.h"
#include "receivables/formlimitbox.h"
#include "receivables/receivableprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Passed to FormLimitBox::limit as the limit to use when "No Limit" is chosen.
constexpr double kNoLimit = 100000000000.0;
// These are the summary grid columns. kAccid and kBatch are hidden and are read by showDetail to
// fetch a batch's bills.
enum { kSrNo = 1, kName, kAddress, kAmount, kBills, kAccid, kBatch };
}  // namespace

frmform2a::frmform2a(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmform2a"), QStringLiteral("Form-2A"), parent) {
  setTools({{QStringLiteral("OPTION"),
             {},
             {{QStringLiteral("All"), QStringLiteral("All")}, {QStringLiteral("Selective"), QStringLiteral("Selective")}}},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT"),
             {},
             {{QStringLiteral("Summary"), QStringLiteral("Summary")},
              {QStringLiteral("Detail"), QStringLiteral("Detail")},
              {QStringLiteral("FormIssue"), QStringLiteral("FormIssue")}}},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});

  auto* top = new QGridLayout;
  static const char* const placeholders[2] = {"Party", "Form"};
  for (int i = 0; i < 2; ++i) {
    // Combo 0 lists parties with the account id as data. Combo 1 lists form names, with "Form" as
    // its placeholder.
    dbcboacct_[i] = new QComboBox(this);
    dbcboacct_[i]->setObjectName(QStringLiteral("dbcboacct(%1)").arg(i));
    dbcboacct_[i]->setPlaceholderText(QString::fromLatin1(placeholders[i]));
    top->addWidget(dbcboacct_[i], 0, i);
  }
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label(2)"));
  top->addWidget(label2_, 0, 2);
  top->addWidget(limitBox_.label, 1, 0);
  top->addWidget(limitBox_.combo, 1, 1);
  top->addWidget(limitBox_.textLabel, 2, 0);
  top->addWidget(limitBox_.text, 2, 1);
  cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK(2)"));
  top->addWidget(cmdOK_, 1, 2);
  body()->addLayout(top);
  body()->addWidget(grid(), 1);
  label1_ = new QLabel(QStringLiteral("* Click on Party to see Detail."), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  body()->addWidget(label1_);
  frame1_ = new QGroupBox(QStringLiteral("Detail"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* detail = new QVBoxLayout(frame1_);
  detailParty_ = new QLabel(frame1_);
  detailParty_->setObjectName(QStringLiteral("Label2"));
  reportView1_ = new ReportView(frame1_);
  reportView1_->setObjectName(QStringLiteral("ReportView1"));
  detail->addWidget(detailParty_);
  detail->addWidget(reportView1_);
  body()->addWidget(frame1_);
  InstallEnterAsTab(this);

  connect(cmdOK_, &QPushButton::clicked, this, [this] { build(); });
  // Picking a party sets partyFilter_ for the summary, shows the name in label2_, and rebuilds.
  connect(dbcboacct_[0], &QComboBox::activated, this, [this] {
    if (dbcboacct_[0]->currentIndex() < 0) return;
    partyFilter_ = dbcboacct_[0]->currentData().toString();
    label2_->setText(dbcboacct_[0]->currentText());
    build();
  });
  // Clicking a row opens the Detail frame for that row.
  connect(grid(), &ReportView::Click, this, [this] { showDetail(grid()->Row()); });

  SetReportPeriod(ReportPeriod::TenDays);
  // The first limit entry is chosen here. Each window activation then switches it to "No Limit".
  limitBox_.combo->setCurrentIndex(0);
  // The form names offered are the distinct non-null forms in openf.
  const Recordset forms = gDb->openrset(QStringLiteral("select distinct form from openf where form is not null"));
  for (int r = 0; r < forms.recordCount(); ++r) dbcboacct_[1]->addItem(forms.at(r, 0).toString());
  dbcboacct_[1]->setCurrentIndex(-1);
  // The detail frame and its hint stay hidden until build or a click shows them.
  frame1_->hide();
  label1_->hide();
  limitBox_.hideText();
  LoadFormParties();
}

bool frmform2a::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    // On each activation the batches are reset, the parties reloaded, the limit set to "No Limit"
    // and the party filter cleared. The party combo keeps its selection, because LoadFormParties
    // restores it.
    ResetFormBatches();
    LoadFormParties();
    limitBox_.hideText();
    limitBox_.combo->setCurrentIndex(limitBox_.combo->findText(QStringLiteral("No Limit")));
    partyFilter_.clear();
  }
  return ReportScreen::event(event);
}

void frmform2a::LoadFormParties() {
  const Recordset rs = gDb->openrset(QStringLiteral("select accid, acname from accmst where grpid in ('BA025', 'BL023') "
                                                    "order by acname"));
  // Signals are blocked while the list is rebuilt. The previously chosen id is put back, or the
  // combo is left at -1 if that account is gone.
  const QSignalBlocker blocker(dbcboacct_[0]);
  const QString shown = dbcboacct_[0]->currentData().toString();
  dbcboacct_[0]->clear();
  for (int r = 0; r < rs.recordCount(); ++r) dbcboacct_[0]->addItem(rs.at(r, 1).toString(), rs.at(r, 0));
  dbcboacct_[0]->setCurrentIndex(dbcboacct_[0]->findData(shown));
  // label2_ shows the first party, by account id, that has an unreceived form (recd = 0) on a
  // purchase voucher. If there is none, the label is left as it was.
  const Recordset first = gDb->openrset(
      QStringLiteral("select accmst.acname from openf inner join masvoucher on masvoucher.vno = openf.vno "
                     "inner join accmst on accmst.accid = openf.accid where openf.recd = 0 "
                     "and masvoucher.vtype in ('PURC', 'PURCHASE') order by accmst.accid limit 1"));
  if (first.recordCount()) label2_->setText(first.at(0, 0).toString());
}

void frmform2a::build() {
  frame1_->hide();
  label1_->show();
  // An empty limit text means no limit entry is chosen.
  if (limitBox_.combo->currentText().isEmpty()) {
    MsgBox(QStringLiteral("Select Limit First"));
    return;
  }
  // The box's placeholder stands for the form while none is chosen.
  const QString form = dbcboacct_[1]->currentIndex() < 0 ? dbcboacct_[1]->placeholderText() : dbcboacct_[1]->currentText();
  if (form.isEmpty()) {
    MsgBox(QStringLiteral("Select The Form Name First"));
    return;
  }
  const double limit = limitBox_.limit(kNoLimit);
  // The batches are built for the party chosen in combo 0, or for every party when none is chosen.
  // The summary listing is filtered by partyFilter_ instead.
  BuildForm2A(form, dbcboacct_[0]->currentIndex() >= 0 ? dbcboacct_[0]->currentData().toString() : QString(), gFromDate,
              gToDate, limit);
  ShowBatchSummary();
}

void frmform2a::ShowBatchSummary() {
  GridSetup setup;
  setup.visibleRows = 10;
  setup.hidden = {kAccid, kBatch};
  setup.totals = {kAmount};
  setup.widths = {{kSrNo, 800}, {kName, 3200}, {kAddress, 3600}, {kBills, 1000}};
  setup.pictures = {{kAmount, QStringLiteral("0.00")}};
  // The bills column is centred only after the query has been shown.
  if (ShowReportQuery(*grid(), Form2ASummarySql(partyFilter_), setup)) grid()->setColAlignment(kBills, Qt::AlignCenter);
}

void frmform2a::showDetail(int row) {
  // Only data rows from 1 to dataRowCount open a detail view.
  if (row < 1 || row > grid()->dataRowCount()) return;
  frame1_->show();
  detailParty_->setText(grid()->TextMatrix(row, kName));
  GridSetup setup;
  setup.visibleRows = 6;
  // Column 3 of the bills view is shown with two decimals.
  setup.pictures = {{3, QStringLiteral("0.00")}};
  ShowReportQuery(*reportView1_, Form2ABatchBillsSql(grid()->TextMatrix(row, kAccid), grid()->TextMatrix(row, kBatch)),
                  setup);
}

void frmform2a::PrintReport(const QString& templateFile, const QString& table) {
  SlotFormulas f;
  const Recordset company = gDb->openrset(QStringLiteral("select itno from company"));
  // Slot 0 holds Wardno, taken from company.itno, only when the company table has a row.
  if (!company.eof()) f[0] = TextFormula(QStringLiteral("Wardno"), company.text("itno"));
  f[1] = TextFormula(QStringLiteral("frmtodate"), PeriodCaption(QString()));
  f[2] = TextFormula(QStringLiteral("formname"), dbcboacct_[1]->currentText());
  AddCompany(f, false);
  AddCompanyContacts(f);
  const QString party = partyFilter_;
  // The callback runs during the print. The temprc table gets the summary rows for the party
  // filter; any other table gets NumberBatches instead.
  RunReceivablePrint(
      templateFile,
      [table, party] {
        if (table == u"temprc") FillForm2ASummaryRows(party);
        else NumberBatches();
      },
      f, table);
}

void frmform2a::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    // Only "All" acts: it clears the party choice and filter, then rebuilds. "Selective" does
    // nothing here.
    if (entry != u"All") return;
    dbcboacct_[0]->setCurrentIndex(-1);
    partyFilter_.clear();
    build();
  } else if (key == u"DATE") {
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    build();
  } else if (key == u"PRINT") {
    if (entry == u"Summary") {
      // The Summary print needs a visible grid with rows. Detail and FormIssue print without that
      // check.
      if (grid()->isVisible() && grid()->dataRowCount() > 0) PrintReport(QStringLiteral("form2ASumm.rpt"), QStringLiteral("temprc"));
    } else if (entry == u"Detail") {
      PrintReport(QStringLiteral("form2A.rpt"), QStringLiteral("temppur"));
    } else if (entry == u"FormIssue") {
      PrintReport(QStringLiteral("form2AIssue.rpt"), QStringLiteral("temppur"));
    }
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
