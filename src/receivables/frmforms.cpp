// The sales-tax forms screen; see frmforms.h.
#include "receivables/frmforms.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/dateedit.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

frmForms::frmForms(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmForms"), QStringLiteral("Sales Tax Forms"), parent) {
  setTools({{QStringLiteral("OPTION"),
             {},
             {{QStringLiteral("Sales"), QStringLiteral("Sales")}, {QStringLiteral("Purchase"), QStringLiteral("Purchase")}}},
            {QStringLiteral("SAVE")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F5, QStringLiteral("SAVE"));
  setKeyList(QStringLiteral("F1 - Help   F5 - Save   Esc - Exit"));
  // The shared grid is hidden because this screen shows its bills in a checkable list.
  grid()->hide();

  auto* top = new QGridLayout;
  dbcbocust_ = new QComboBox(this);
  dbcbocust_->setObjectName(QStringLiteral("dbcbocust"));
  Label1_ = new QLabel(QStringLiteral("Sales"), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  top->addWidget(new QLabel(QStringLiteral("Party "), this), 0, 0);
  top->addWidget(dbcbocust_, 0, 1);
  top->addWidget(Label1_, 0, 2);
  body()->addLayout(top);

  lstview_ = new QTreeWidget(this);
  lstview_->setObjectName(QStringLiteral("lstview"));
  lstview_->setRootIsDecorated(false);
  lstview_->setHeaderLabels({QStringLiteral("      Bill No"), QStringLiteral("Bill Date"), QStringLiteral("Bill Amt"),
                             QStringLiteral("Form Name"), QStringLiteral("Form Number"), QStringLiteral("Issue Date")});
  body()->addWidget(lstview_, 1);

  auto* boxes = new QGridLayout;
  // Slot 0 of labels and of txtfrm_ is unused. The loop builds boxes 1 to 3, and only box 3, the
  // form number, is editable.
  static const char* const labels[4] = {nullptr, "No.of Bills Selected", "Amount of Bills Selected", "Enter Form No."};
  for (int i = 1; i <= 3; ++i) {
    txtfrm_[i] = new QLineEdit(this);
    txtfrm_[i]->setObjectName(QStringLiteral("txtfrm(%1)").arg(i));
    txtfrm_[i]->setReadOnly(i != 3);
    boxes->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i - 1, 0);
    boxes->addWidget(txtfrm_[i], i - 1, 1);
  }
  dtpsale_ = new DateEdit(Today(), this);
  dtpsale_->setObjectName(QStringLiteral("dtpsale(0)"));
  boxes->addWidget(new QLabel(QStringLiteral("Date"), this), 3, 0);
  boxes->addWidget(dtpsale_, 3, 1);
  body()->addLayout(boxes);
  InstallEnterAsTab(this);

  // Ticking or unticking a row fires itemChanged, which recounts the selection.
  connect(dbcbocust_, &QComboBox::activated, this, [this] { FillListView(); });
  connect(lstview_, &QTreeWidget::itemChanged, this, [this] { showSelected(); });
  // DcInit fills the party box before FillListView reads party() from it.
  DcInit();
  FillListView();
}

bool frmForms::event(QEvent* event) {
  // Activation refreshes only the party box. The bill list stays as it is until a party or a kind
  // is picked.
  if (event->type() == QEvent::WindowActivate) DcInit();
  return ReportScreen::event(event);
}

// This is empty when no party is selected.
QString frmForms::party() const { return dbcbocust_->currentData().toString(); }

void frmForms::DcInit() {
  const QString chosen = party();
  const Recordset rs = gDb->openrset(QStringLiteral("select accid, acname from accmst where grpid in ('BA025', 'BL023') "
                                                    "and coalesce(ro, 0) = 0 order by acname"));
  const QSignalBlocker blocker(dbcbocust_);
  dbcbocust_->clear();
  for (int r = 0; r < rs.recordCount(); ++r) dbcbocust_->addItem(rs.at(r, 1).toString(), rs.at(r, 0));
  // After the refill the previous party is found again by its key. The blocker keeps the refill
  // from emitting signals.
  dbcbocust_->setCurrentIndex(dbcbocust_->findData(chosen));
}

void frmForms::FillListView() {
  // The list is blocked so that adding rows and setting their checks does not run showSelected for
  // each one. For the same reason the counters are reset to 0 by hand.
  const QSignalBlocker blocker(lstview_);
  lstview_->clear();
  txtfrm_[1]->setText(QStringLiteral("0"));
  txtfrm_[2]->setText(QStringLiteral("0"));
  // bills_ holds the bills in list order, and showSelected and SaveFormMarks map row r to
  // bills_[r]. The rows must therefore stay in the order this refill builds them.
  bills_ = PartyFormBills(party(), kind_);
  for (const FormBill& b : bills_) {
    auto* item = new QTreeWidgetItem(lstview_, {b.billNo, ShowDate(b.billDate), Fmt2(b.amount), b.formName, b.formNo,
                                                ShowDate(b.issueDate)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
}

// The count and amount of the ticked bills, added up in paise.
void frmForms::showSelected() {
  int count = 0;
  long long paise = 0;
  for (int r = 0; r < lstview_->topLevelItemCount(); ++r) {
    if (lstview_->topLevelItem(r)->checkState(0) != Qt::Checked) continue;
    ++count;
    // For example, ticking bills of 100.10 and 200.20 adds 10010 and 20020 paise, and the box
    // shows 300.30.
    paise += Paise(bills_[static_cast<size_t>(r)].amount);
  }
  txtfrm_[1]->setText(QString::number(count));
  txtfrm_[2]->setText(Fmt2(Rupees(paise)));
}

void frmForms::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    if (entry.isEmpty()) return;
    // Any entry other than Purchase means sales bills, and the label shows the entry.
    kind_ = entry == u"Purchase" ? FormKind::Purchase : FormKind::Sales;
    Label1_->setText(entry);
    FillListView();
  } else if (key == u"SAVE") {
    SaveFormMarks();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}

void frmForms::SaveFormMarks() {
  QStringList ticked;
  for (int r = 0; r < lstview_->topLevelItemCount(); ++r)
    if (lstview_->topLevelItem(r)->checkState(0) == Qt::Checked) ticked << bills_[static_cast<size_t>(r)].billNo;
  // Nothing is saved unless at least one bill is ticked.
  if (ticked.isEmpty()) {
    MsgBox(QStringLiteral("Select Item First "));
    return;
  }
  if (!MarkForms(party(), kind_, ticked, txtfrm_[3]->text(), dtpsale_->date())) return;  // ticks kept
  MsgBox(QStringLiteral("Saved."));
  // After a save the list is reloaded, which clears the ticks and the counters.
  FillListView();
}
