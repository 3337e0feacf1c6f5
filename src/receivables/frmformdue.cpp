// The forms due statement; see frmformdue.h.
#include "receivables/frmformdue.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "receivables/core/receivables.h"
#include "receivables/receivableprint.h"
#include "ui/frmallreports.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Grid columns (1 is the query's first field).
enum { kBillNo = 1, kParty, kDate, kAmount, kAddress, kPhone, kMachine };
const QString kCaption = QStringLiteral("Forms Due Statement");
}  // namespace

frmFormDue::frmFormDue(const QVariantMap& members, QWidget* parent)
    : ReportScreen(QStringLiteral("frmFormDue"), kCaption, parent) {
  // The Vtype member picks the side. When it is absent the screen opens on customers, and when it
  // is false it opens on suppliers. It also fixes whether the Reminder Letter box is shown at the
  // end of the constructor.
  customers_ = members.value(QStringLiteral("Vtype"), true).toBool();
  setTools({{QStringLiteral("OPTION"), {}, {}, true},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PREVIOUS")},
            {QStringLiteral("NEXT")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  bindKey(Qt::Key_F7, QStringLiteral("Mail"));
  setKeyList(QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   F7 - Mail   Esc - Exit"));

  auto* top = new QHBoxLayout;
  opt_[0] = new QRadioButton(QStringLiteral("Customer"), this);
  opt_[1] = new QRadioButton(QStringLiteral("Supplier"), this);
  for (int i = 0; i < 2; ++i) {
    opt_[i]->setObjectName(QStringLiteral("Opt(%1)").arg(i));
    top->addWidget(opt_[i]);
  }
  dbcboacct_ = new QComboBox(this);
  dbcboacct_->setObjectName(QStringLiteral("dbcboacct(0)"));
  top->addWidget(dbcboacct_, 1);
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label(2)"));
  top->addWidget(label2_, 1);
  check1_ = new QCheckBox(QStringLiteral("Reminder Letter"), this);
  check1_->setObjectName(QStringLiteral("Check(1)"));
  top->addWidget(check1_);
  cboRemind_ = new QComboBox(this);
  cboRemind_->setObjectName(QStringLiteral("CboRemind"));
  cboRemind_->addItems({QStringLiteral("Reminder Type 1"), QStringLiteral("Reminder Type 2"),
                        QStringLiteral("Reminder Type 3")});
  // The reminder box starts hidden with nothing chosen. It appears only while Reminder Letter is
  // ticked, and each tick clears its choice again, so header_ and footer_ are set only by a fresh
  // pick.
  cboRemind_->setPlaceholderText(QStringLiteral("Select Reminder Type"));
  cboRemind_->setCurrentIndex(-1);
  cboRemind_->hide();
  top->addWidget(cboRemind_);
  body()->addLayout(top);
  body()->addWidget(grid(), 1);
  InstallEnterAsTab(this);

  // Switching Customer/Supplier reloads the party list for that side and shows its opening party.
  // The Reminder Letter box keeps the visibility the constructor gave it.
  for (int i = 0; i < 2; ++i)
    connect(opt_[i], &QRadioButton::clicked, this, [this, i] {
      customers_ = i == 0;
      PickOpeningParty();
    });
  connect(dbcboacct_, &QComboBox::activated, this, [this] { choosePartyInBox(); });
  connect(check1_, &QCheckBox::toggled, this, [this](bool ticked) {
    cboRemind_->setVisible(ticked);
    if (ticked) cboRemind_->setCurrentIndex(-1);
  });
  connect(cboRemind_, &QComboBox::activated, this, &frmFormDue::chooseReminder);

  SetReportPeriod(ReportPeriod::TenDays);
  // from_ and to_ hold the period the statement uses. They are copied from the global period here
  // and again after each DATE choice that is not cancelled.
  from_ = gFromDate;
  to_ = gToDate;
  Add_menus();
  gRepKind = QStringLiteral("FormsDue");
  // Only the customer side offers reminder letters. FillTemp prints a letter only while this box
  // is both visible and ticked.
  check1_->setVisible(customers_);
  opt_[customers_ ? 0 : 1]->setChecked(true);
  PickOpeningParty();
}

bool frmFormDue::event(QEvent* event) {
  // On each activation the batches are reset and the party list and grid are rebuilt, so the
  // screen follows changes made elsewhere.
  if (event->type() == QEvent::WindowActivate) {
    ResetFormBatches();
    PickOpeningParty();
  }
  return ReportScreen::event(event);
}

void frmFormDue::Add_menus() {
  const FormNames names = ReadFormNames();
  std::vector<ToolEntry> entries;
  // Each menu entry uses the form name as both its key and its caption, so toolPressed receives
  // the name itself in entry.
  for (const QString& name : names.entries) entries.push_back({name, name});
  setToolEntries(QStringLiteral("OPTION"), entries);
  form_ = names.current;
}

void frmFormDue::showCaption() {
  // A blank form leaves the title as it is.
  if (!form_.trimmed().isEmpty()) setWindowTitle(form_ + QStringLiteral("  Forms Due Report"));
}

// The grid and the print share one bundle of screen state, so both select the same bills.
FormsDueQuery frmFormDue::statementQuery() const { return {customers_, party_, form_, from_, to_, BranchFilter()}; }

void frmFormDue::ShowFormsDue() {
  GridSetup setup;
  setup.visibleRows = 18;
  // The address, phone and machine columns are fetched but hidden in the grid, and only the amount
  // column is totalled.
  setup.hidden = {kAddress, kPhone, kMachine};
  setup.widths = {{kParty, 3500}};
  setup.totals = {kAmount};
  setup.pictures = {{kAmount, QStringLiteral("0.00")}};
  ShowReportQuery(*grid(), FormsDueSql(statementQuery()), setup);
}

void frmFormDue::PickOpeningParty() {
  // Only accounts whose ro is zero or null are listed. They come from the group chosen by
  // customers_.
  const Recordset rs = gDb->openrset(QStringLiteral("select accid, acname from accmst where grpid = ? "
                                                    "and coalesce(ro, 0) = 0 order by acname"),
                                     {customers_ ? QStringLiteral("BA025") : QStringLiteral("BL023")});
  const QString opening = OpeningFormsParty();
  {
    // The blocker keeps the refill from reaching the box's handlers. findData gives -1 when the
    // opening party is empty or not listed, which leaves no selection.
    const QSignalBlocker blocker(dbcboacct_);
    dbcboacct_->clear();
    for (int r = 0; r < rs.recordCount(); ++r) dbcboacct_->addItem(rs.at(r, 1).toString(), rs.at(r, 0));
    dbcboacct_->setCurrentIndex(dbcboacct_->findData(opening));
  }
  // With no opening party, the previous party_, name and grid stay as they were.
  if (opening.isEmpty()) return;
  party_ = opening;
  label2_->setText(gDb->openrset(QStringLiteral("select acname from accmst where accid = ?"), {opening}).text("acname"));
  showCaption();
  ShowFormsDue();
}

void frmFormDue::choosePartyInBox() {
  if (dbcboacct_->currentIndex() < 0) return;
  party_ = dbcboacct_->currentData().toString();
  label2_->setText(dbcboacct_->currentText());
  ShowFormsDue();
  // After a party is picked by hand, BRANCH and PREVIOUS stay disabled until a form is chosen from
  // the OPTION menu.
  tool(QStringLiteral("BRANCH"))->setEnabled(false);
  tool(QStringLiteral("PREVIOUS"))->setEnabled(false);
}

void frmFormDue::chooseReminder(int position) {
  // Each reminder type owns two consecutive text slots. For example, position 0 uses 0 and 1, and
  // position 2 uses 4 for the header and 5 for the footer.
  header_ = ReminderText(2 * position, QStringLiteral("TFRM"));
  footer_ = ReminderText(2 * position + 1, QStringLiteral("TFRM"));
}

void frmFormDue::FillTemp(const PartyChoice& choice) {
  // The query is taken now and captured by value together with the dialog's choice. The row fill
  // therefore uses this state even though it runs later inside the print.
  const FormsDueQuery shown = statementQuery();
  const bool letter = check1_->isVisibleTo(this) && check1_->isChecked();
  SlotFormulas f;
  // Slots 1 and 2 carry the reminder header and footer only for a letter. Slots 3 to 5 are set for
  // both templates.
  if (letter) {
    f[1] = TextFormula(QStringLiteral("rmtype1"), header_);
    f[2] = TextFormula(QStringLiteral("rmtype2"), footer_);
  }
  f[3] = TextFormula(QStringLiteral("Frmtodate"),
                     QStringLiteral("From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate));
  f[4] = TextFormula(QStringLiteral("Form"), form_);
  f[5] = TextFormula(QStringLiteral("PartyName"), label2_->text());
  AddCompany(f, false);
  RunReceivablePrint(letter ? QStringLiteral("FormsDuereminder.rpt") : QStringLiteral("FormsDueStatement.rpt"),
                     [shown, choice] { FillFormsDueRows(shown, choice); }, f);
}

void frmFormDue::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    if (entry.isEmpty()) return;
    form_ = entry;
    dbcboacct_->setEnabled(true);
    showCaption();
    ShowFormsDue();
    tool(QStringLiteral("BRANCH"))->setEnabled(true);
    tool(QStringLiteral("PREVIOUS"))->setEnabled(true);
  } else if (key == u"DATE") {
    // A cancelled period choice keeps the old dates and the old grid.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    from_ = gFromDate;
    to_ = gToDate;
    ShowFormsDue();
  } else if (key == u"BRANCH") {
    chooseBranch();
    ShowFormsDue();
  } else if (key == u"PRINT" || key == u"Mail") {
    gRepKind = QStringLiteral("FormsDue");
    frmAllReports::showModal(*this, this);
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
