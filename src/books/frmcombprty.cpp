// The combined ledger's party selection; see frmcombprty.h.
#include "books/frmcombprty.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/messages.h"
#include "ui/reportprint.h"

frmcombPrty::frmcombPrty(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmcombPrty"));
  setWindowTitle(QStringLiteral("Select  Party"));
  setModal(true);
  // With only the title hint, the title bar has no close button, so the dialog is closed through
  // Exit, which rejects it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(420, 420);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("listview"));
  // Column 0 shows the party's name and column 1 its account id; BuildPartyCondition reads the id
  // back from column 1.
  list_->setHeaderLabels({QStringLiteral("Party"), QStringLiteral("Code")});
  list_->setRootIsDecorated(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  print_ = new QPushButton(QStringLiteral("&Print"), this);
  print_->setObjectName(QStringLiteral("Command1"));
  exit_ = new QPushButton(QStringLiteral("E&xit"), this);
  exit_->setObjectName(QStringLiteral("Command(0)"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print_);
  buttons->addWidget(exit_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  connect(print_, &QPushButton::clicked, this, &frmcombPrty::print);
  connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmcombPrty::showModal(QWidget* parent) {
  // The dialog lives on the stack for one exec, so its ticks are lost once it is closed and it is
  // filled afresh on the next opening.
  frmcombPrty dialog(parent);
  // At the left edge of the statement, below its toolbar and account line (1600 twips).
  if (parent) dialog.move(parent->mapToGlobal(QPoint(0, 1600 / 15)));
  dialog.exec();
}

void frmcombPrty::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Filled as the dialog opens, not each time it comes back to the front: ticks survive a
  // print's preview or a message.
  if (!filled_) FillList();
}

void frmcombPrty::FillList() {
  // The flag is set before the list is read, so a later show event never reloads the list, even if
  // the read fails.
  filled_ = true;
  list_->clear();
  // The accounts of the two groups come sorted by name, so the ticks keep that order when passed
  // on.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select accid, acname from accmst where grpid = 'BA025' or grpid = 'BL023' order by acname"));
  for (int r = 0; r < rs.recordCount(); ++r) {
    auto* item = new QTreeWidgetItem(list_, {rs.at(r, 1).toString(), rs.at(r, 0).toString()});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Every party starts unticked and checkable.
    item->setCheckState(0, Qt::Unchecked);
  }
}

CombinedParties frmcombPrty::BuildPartyCondition() const {
  std::vector<std::pair<QString, QString>> ticked;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    // Each ticked party is passed as an (id, name) pair.
    if (item->checkState(0) == Qt::Checked) ticked.emplace_back(item->text(1), item->text(0));
  }
  return CombineParties(ticked);
}

void frmcombPrty::print() {
  const CombinedParties parties = BuildPartyCondition();
  // An empty id list means nothing was ticked, and then nothing is printed.
  if (parties.ids.isEmpty()) {
    MsgBox(QStringLiteral("Select party to print"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // The branch filter is taken at the click. gFromDate and gToDate are globals, so the lambda does
  // not capture them; they are read when the rows are filled.
  const BoundSql branch = BranchFilter();
  ReportPrintJob job;
  job.templateFile = QStringLiteral("AllLedger.rpt");
  // The parties and the branch are copied into the lambda, so the rows are filled from them as
  // they stood at the click.
  job.fillRows = [=] { FillCombinedLedger(parties, gFromDate, gToDate, branch); };
  job.period = StatementPeriod(gFromDate, gToDate);
  // The selection tail covers every party, since the ticked parties have already been combined
  // into one statement.
  job.selectionTail = AllLedgerSelectionTail({PartyRange::All, {}, {}});
  job.subreportSelections = {ItemLinesSelection()};
  PrintReport(job);
}
