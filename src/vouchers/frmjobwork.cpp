// Job-work report; see frmjobwork.h.
#include "vouchers/frmjobwork.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVariantMap>

#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "vouchers/core/jobworkreport.h"

frmjobwork::frmjobwork(QWidget* parent) : ReportScreen(QStringLiteral("frmjobwork"), QStringLiteral("Job Work"), parent) {
  // The period tool is bound to F4 and printing to F6. EXIT is handled in toolPressed().
  placeAtTopLeft(7485, 3960);
  setTools({{QStringLiteral("DATE")}, {QStringLiteral("PRINT")}, {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));

  auto* frame = new QGroupBox(QStringLiteral("Select Party"), this);
  auto* row = new QHBoxLayout(frame);
  party_ = new DataCombo(frame);
  party_->setObjectName(QStringLiteral("DbcboIss"));
  auto* label = new QLabel(QStringLiteral("Party"), frame);
  label->setBuddy(party_);
  row->addWidget(label);
  row->addWidget(party_, 1);
  body()->addWidget(frame);
  body()->addStretch(1);
  // The inherited grid is hidden, because this report only prints.
  grid()->setVisible(false);

  // Parties come from the same two groups, BA025 and BL023, that the job work screen offers.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *party_,
            QStringLiteral(" where (grpid='BA025' or grpid='BL023')"), QStringLiteral(" order by acname"));
  DropDownOnEntry(party_);
  InstallEnterAsTab(this);
  ShowBack(true);
  // The shared period is reset on opening to the year that ends today. For example, a today of
  // 15/06 gives a period from 15/06 of the year before.
  gToDate = Today();
  gFromDate = gToDate.addYears(-1);
  showCaption();
  setKeyList(QStringLiteral("F1 - Help    F4 - Date    F6 - Print   Esc - Exit"));
}

// A missing or empty "Jtype" keeps the current direction.
void frmjobwork::reopen(const QVariantMap& members) {
  const QString jtype = members.value(QStringLiteral("Jtype")).toString();
  if (!jtype.isEmpty()) Jtype = jtype;
}

void frmjobwork::showCaption() {
  setWindowTitle(QStringLiteral("Job Report From ") + ShowDate(gFromDate) + QStringLiteral(" To ") +
                 ShowDate(gToDate));
}

// Without a party, printing is refused with a message. Otherwise the rows are built by
// BuildJobWorkReport() when the print job calls fillRows.
void frmjobwork::PrintReport() {
  if (party_->BoundText().isEmpty()) {
    MsgBox(QStringLiteral("Please Select Party First"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("JobWork.rpt");
  const QString party = party_->BoundText(), jtype = Jtype;
  const QDate from = gFromDate, to = gToDate;
  // The lambda holds copies of the party key, the direction and the dates taken now. The rows
  // follow these values even if the screen changes afterwards.
  job.fillRows = [party, jtype, from, to] { BuildJobWorkReport(party, jtype, from, to); };
  job.period = QStringLiteral("From ") + ShowDate(from) + QStringLiteral(" To ") + ShowDate(to);
  // The report's party formula carries the displayed name, not the key that fillRows uses.
  job.formulas = {QStringLiteral("party ='") + party_->currentText() + QLatin1Char('\''),
                  QStringLiteral("Jtype ='") + Jtype + QLatin1Char('\'')};
  ::PrintReport(job);
}

void frmjobwork::toolPressed(const QString& key, const QString&) {
  if (key == u"DATE") {
    // The caption is redrawn only when a period is actually chosen; cancelling keeps the old one.
    if (choosePeriod() != PeriodChoice::Cancelled) showCaption();
  } else if (key == u"PRINT") {
    PrintReport();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
