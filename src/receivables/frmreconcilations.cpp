// The bank reconciliation screen; see frmreconcilations.h.
#include "receivables/frmreconcilations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "books/core/cashbook.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/dateedit.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Used only for the balance as per book in showBookBalance; every showReconciled call in this file
// passes kShownPicture instead.
const QString kBookPicture = QStringLiteral("##0.00");
const QString kShownPicture = QStringLiteral("0.00");
}  // namespace

frmReconcilations::frmReconcilations(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmReconcilations"), QStringLiteral("Bank Reconcilation"), parent) {
  placeAtTopLeft(10780, 5550);
  // The OPTION tool's two entries reach toolPressed as the entry text "PENDING" or "ALL"; an empty
  // entry is ignored there, so only picking one of them changes mode_ and refills.
  setTools({{QStringLiteral("OPTION"),
             {},
             {{QStringLiteral("PENDING"), QStringLiteral("Pending Entries")},
              {QStringLiteral("ALL"), QStringLiteral("All Entries")}}},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("SAVE")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  // F3 goes through the same PRINT key as the tool, so both end in print().
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F3 - Print   Esc - Exit"));
  // The report grid is not used; the lines are shown in lviewbk_ below.
  grid()->hide();

  auto* top = new QHBoxLayout;
  dbcbobank_ = new QComboBox(this);
  dbcbobank_->setObjectName(QStringLiteral("dbcbobank"));
  // Each item's data is the bank's accid, which bankId() reads back; the shown text is what
  // bankName() gives the printout.
  for (const auto& [accid, name] : BookBanks()) dbcbobank_->addItem(name, accid);
  // No bank is chosen at first, so bankId() is empty and ReconFill returns at once until the user
  // picks one.
  dbcbobank_->setCurrentIndex(-1);
  // Watched in eventFilter so that Enter in the combo refills the list.
  dbcbobank_->installEventFilter(this);
  dtpbdt_ = new DateEdit(Today(), this);
  dtpbdt_->setObjectName(QStringLiteral("dtpbdt"));
  chkPending_ = new QCheckBox(QStringLiteral("Non Reconciled Chqs. Only "), this);
  chkPending_->setObjectName(QStringLiteral("chkNonRecon"));
  // Ticked to agree with mode_'s starting value, ReconMode::Pending.
  chkPending_->setChecked(true);
  dtpclrdt_ = new DateEdit(Today(), this);
  dtpclrdt_->setObjectName(QStringLiteral("dtpclrdt"));
  top->addWidget(new QLabel(QStringLiteral("Bank"), this));
  top->addWidget(dbcbobank_, 2);
  top->addWidget(new QLabel(QStringLiteral("As On Date "), this));
  top->addWidget(dtpbdt_);
  top->addWidget(chkPending_);
  top->addWidget(new QLabel(QStringLiteral("Clr. Date"), this));
  top->addWidget(dtpclrdt_);
  body()->addLayout(top);

  lviewbk_ = new QTreeWidget(this);
  lviewbk_->setObjectName(QStringLiteral("lviewbk"));
  lviewbk_->setRootIsDecorated(false);
  lviewbk_->setHeaderLabels({QStringLiteral("A/c Name"), QStringLiteral("Date"), QStringLiteral("Deposit"),
                             QStringLiteral("Withdrawl"), QStringLiteral("Clr Date"), QStringLiteral("Vno"),
                             QStringLiteral("accid"), QStringLiteral("Cheque No"), QStringLiteral("Srno")});
  lviewbk_->header()->setSectionResizeMode(AcName, QHeaderView::Stretch);
  body()->addWidget(lviewbk_, 1);

  // The boxes by index: 0 book balance, 1 reconciled balance, 2 and 3 the deposits and withdrawals
  // not yet cleared, 4 the bank balance typed from the statement, 5 the net difference;
  // showReconciled and showNetDifference write them by these numbers.
  static const char* const labels[6] = {"Balance As Per Book", "Reconciled Balance ", "Non Reconciled Recd. Chqs  ",
                                        "Non Reconciled Issd. Chqs  ", "Enter Bank Balance ", "Net Difference"};
  auto* boxes = new QGridLayout;
  for (int i = 0; i < 6; ++i) {
    txtbal_[i] = new QLineEdit(this);
    txtbal_[i]->setObjectName(QStringLiteral("txtbal%1").arg(i));
    txtbal_[i]->setAlignment(Qt::AlignRight);
    // Only box 4, the statement balance, can be typed into.
    txtbal_[i]->setReadOnly(i != 4);
    // Two boxes per row: row i / 2, label in column 0 for even i and 3 for odd i, box one column
    // to the right; for i = 5 that is row 2, label column 3, box column 4.
    boxes->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i / 2, (i % 2) * 3);
    boxes->addWidget(txtbal_[i], i / 2, (i % 2) * 3 + 1);
  }
  DrCr_ = new QComboBox(this);
  DrCr_->setObjectName(QStringLiteral("DrCr"));
  DrCr_->addItems({QStringLiteral("Dr"), QStringLiteral("Cr")});
  // Row 2, column 2 sits right after box 4 (row 2, column 1), so the Dr/Cr side belongs to the
  // statement balance.
  boxes->addWidget(DrCr_, 2, 2);
  body()->addLayout(boxes);

  // activated is emitted only for the user's choice, so the setCurrentIndex(-1) above does not
  // refill.
  connect(dbcbobank_, &QComboBox::activated, this, [this] { ReconFill(); });
  connect(dtpbdt_, &QDateEdit::dateChanged, this, [this] { ReconFill(); });
  // The tick switches the mode and refills at once.
  connect(chkPending_, &QCheckBox::clicked, this, [this](bool ticked) {
    mode_ = ticked ? ReconMode::Pending : ReconMode::All;
    ReconFill();
  });
  // itemChanged also fires for text changes and for the check states set while filling; filling_
  // and the column test keep those from counting as a tick, and lineTicked's own setText is
  // blocked separately.
  connect(lviewbk_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (!filling_ && column == AcName) lineTicked(item);
  });
  // lineTicked sets this date itself after a tick; settingDate_ keeps that from being validated
  // and stored as a user's clearance date.
  connect(dtpclrdt_, &QDateEdit::dateChanged, this, [this] {
    if (!settingDate_) clearanceDateChanged();
  });
  // textEdited comes only from typing, so showReconciled resetting the box to "0" does not
  // recompute the difference.
  connect(txtbal_[4], &QLineEdit::textEdited, this, [this] { showNetDifference(); });
  connect(DrCr_, &QComboBox::currentIndexChanged, this, [this] { showNetDifference(); });
}

// Empty while no bank is chosen, because the item data at index -1 is an invalid QVariant.
QString frmReconcilations::bankId() const { return dbcbobank_->currentData().toString(); }
QString frmReconcilations::bankName() const { return dbcbobank_->currentText(); }

// Enter or Return in the bank combo refills and is consumed; other keys go to the base filter.
bool frmReconcilations::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dbcbobank_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ReconFill();
      return true;
    }
  }
  return ReportScreen::eventFilter(watched, event);
}

void frmReconcilations::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    if (entry.isEmpty()) return;
    mode_ = entry == u"ALL" ? ReconMode::All : ReconMode::Pending;
    ReconFill();
  } else if (key == u"BRANCH") {
    chooseBranch();
    ReconFill();
  } else if (key == u"SAVE") {
    save();
  } else if (key == u"PRINT" || key == u"Mail") {
    print();
  } else if (key == u"EXIT") {
    // Unsaved ticks need a Yes to be dropped; changed_ is cleared before closing so that, if the
    // close passes through closeEvent, the question is not asked twice.
    if (changed_ && MsgBox(QStringLiteral("Do You Want To Exit Without Save  ?"), MsgButtons::YesNo) != MsgAnswer::Yes)
      return;
    changed_ = false;
    CloseScreen(this);
  }
}

// Closing the window any other way asks the same question, and anything but Yes keeps the screen
// open.
void frmReconcilations::closeEvent(QCloseEvent* event) {
  if (changed_ && MsgBox(QStringLiteral("Do You Want To Exit Without Save  ?"), MsgButtons::YesNo) != MsgAnswer::Yes) {
    event->ignore();
    return;
  }
  event->accept();
}

void frmReconcilations::ReconFill() {
  if (bankId().isEmpty()) return;
  // Set for the whole rebuild so the check states given to new items are not taken as ticks by the
  // user.
  filling_ = true;
  lviewbk_->clear();
  // With no current line, clearanceDateChanged does nothing until a line is ticked again.
  current_ = -1;
  // Row i of the list is lines_[i] from here on; lineTicked and clearanceDateChanged index lines_
  // by the row, so the list must only be rebuilt here.
  lines_ = FillReconciliation(bankId(), dtpbdt_->date(), mode_);
  for (const ReconLine& l : lines_) {
    auto* item = new QTreeWidgetItem(lviewbk_);
    // The tick lives in the AcName column, which is the only column the itemChanged handler acts
    // on.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setText(AcName, l.acname);
    item->setText(Date, ShowDate(l.date));
    item->setText(Deposit, Fmt2(l.deposit));
    item->setText(Withdrawl, Fmt2(l.withdrawal));
    item->setText(ClrDate, ShowDate(l.clearDate));
    item->setText(Vno, QString::number(l.vno));
    item->setText(Accid, l.accid);
    item->setText(ChequeNo, l.chqno);
    item->setText(Srno, QString::number(l.srno));
    item->setCheckState(AcName, l.ticked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
  // The book balance goes first because showReconciled computes from book_.
  showBookBalance();
  showReconciled(kShownPicture);
}

void frmReconcilations::showBookBalance() {
  // With no balance the box is left empty and book_ counts as 0.
  const std::optional<double> book = ReconBookBalance(bankId(), dtpbdt_->date());
  book_ = book.value_or(0);
  txtbal_[0]->setText(book ? SidedText(book_, kBookPicture) : QString());
}

void frmReconcilations::showReconciled(const QString& picture) {
  // The uncleared totals come from the ticks in lines_, so every tick and untick changes them.
  const UnclearedTotals uncleared = Uncleared(lines_);
  txtbal_[2]->setText(Fmt2(uncleared.deposits));
  txtbal_[3]->setText(Fmt2(uncleared.withdrawals));
  const QString reconciled = SidedText(ReconciledBalance(book_, uncleared), picture);
  txtbal_[1]->setText(reconciled);
  // Each recompute resets the statement balance to 0 and the net difference to the reconciled
  // balance, so a balance typed before a tick has to be typed again.
  txtbal_[4]->setText(QStringLiteral("0"));
  txtbal_[5]->setText(reconciled);
}

void frmReconcilations::lineTicked(QTreeWidgetItem* item) {
  const int row = lviewbk_->indexOfTopLevelItem(item);
  // Guards against an item that is not a row of the list or a row beyond lines_.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  ReconLine& line = lines_[static_cast<size_t>(row)];
  changed_ = true;
  // The ticked or unticked row becomes the one whose clearance date the date box edits.
  current_ = row;
  lviewbk_->setCurrentItem(item);
  line.ticked = item->checkState(AcName) == Qt::Checked;
  // A tick takes the line's own date as its first clearance date; an untick leaves a null QDate,
  // shown as an empty cell.
  line.clearDate = line.ticked ? line.date : QDate();
  {
    // Blocked so the cell's new text does not come back through itemChanged.
    const QSignalBlocker blocker(lviewbk_);
    item->setText(ClrDate, ShowDate(line.clearDate));
  }
  // After a tick the date box shows the line's date without running clearanceDateChanged, and gets
  // focus so the user can change it.
  if (line.ticked) {
    settingDate_ = true;
    dtpclrdt_->setDate(line.date);
    settingDate_ = false;
    dtpclrdt_->setFocus();
  }
  showReconciled(kShownPicture);
}

void frmReconcilations::clearanceDateChanged() {
  // Nothing to set before a fill has lines and a row has been ticked.
  if (lines_.empty() || current_ < 0) return;
  ReconLine& line = lines_[static_cast<size_t>(current_)];
  // A refused date leaves the line's clearance date as it was, and the message is all the user
  // sees.
  if (!ValidClearanceDate(line, dtpclrdt_->date())) {
    MsgBox(QStringLiteral("Enter Valid Clearance Date "));
    return;
  }
  line.clearDate = dtpclrdt_->date();
  // Blocked so the cell update is not handled as a tick.
  const QSignalBlocker blocker(lviewbk_);
  lviewbk_->topLevelItem(current_)->setText(ClrDate, ShowDate(line.clearDate));
}

void frmReconcilations::showNetDifference() {
  // Built from the reconciled text in box 1, the chosen Dr/Cr side and the typed balance read as a
  // number.
  txtbal_[5]->setText(NetDifference(txtbal_[1]->text(), DrCr_->currentText(), Val(txtbal_[4]->text())));
}

void frmReconcilations::save() {
  // A bank with no lines, or none chosen, gives nothing to save.
  if (lines_.empty()) {
    MsgBox(QStringLiteral("First Select records to save"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  if (!SaveClearances(lines_)) return;  // rolled back: the ticks and dates stay on screen
  MsgBox(QStringLiteral("Saved"));
  // The list is read back from the book after saving; changed_ is cleared afterwards, since
  // ReconFill leaves it alone.
  ReconFill();
  changed_ = false;
}

void frmReconcilations::print() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("Bankrecon.rpt");
  // The rows are written from lines_ as they are when the job runs, ticks not yet saved included.
  job.fillRows = [this] { FillReconPrintRows(lines_); };
  // Each formula is a quoted text; the balances are copied from boxes 0 and 1 as shown.
  job.formulas = {QStringLiteral("todate='") + ShowDate(dtpbdt_->date()) + QLatin1Char('\''),
                  QStringLiteral("balbank='") + txtbal_[1]->text() + QLatin1Char('\''),
                  QStringLiteral("bal='") + txtbal_[0]->text() + QLatin1Char('\''),
                  CompNameFormula(),
                  CompAddrFormula(),
                  QStringLiteral("bankname=' Of ") + bankName() + QLatin1Char('\'')};
  job.selectionTable = QStringLiteral("temprecon");
  // The tail starts by closing a quoted value, so it continues a condition the print job builds
  // from selectionTable; the main report takes rows with Debit above zero, and the subreport below
  // takes this machine's rows with credit above zero.
  job.selectionTail = QStringLiteral("' and {temprecon.Debit}>0");
  job.subreportSelections = {QStringLiteral("{tempRecon.Partname}='") + gMachine +
                             QStringLiteral("' and {TempRecon.credit}>0")};
  PrintReport(job);
}
