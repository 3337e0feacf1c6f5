// The cheques to deposit screen; see frmchqtodeposit.h.
#include "receivables/frmchqtodeposit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "books/core/cashbook.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/recordset.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "receivables/core/cheques.h"
#include "ui/dateedit.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// The list's columns, counted from 0, follow the query's first eight fields in order. The last two
// columns have empty headers. Field 8, the currency, gets no column of its own.
enum { kName, kDate, kNarration, kAmount, kVno, kAccid, kCheque, kSlcode };
// The same question is used by the EXIT tool and by closeEvent.
const QString kExitAsk = QStringLiteral("Do You Want To Exit Without Save  ?");
}  // namespace

frmchqtodeposit::frmchqtodeposit(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmchqtodeposit"), QStringLiteral("Cheques To Deposit"), parent) {
  placeAtTopLeft(9630, 5150);
  ShowBack(false);
  setTools({{QStringLiteral("OPTION"),
             {},
             {{QStringLiteral("SALL"), QStringLiteral("Select All")}, {QStringLiteral("DALL"), QStringLiteral("Deselect All")}}},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("SAVE")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F5, QStringLiteral("SAVE"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  bindKey(Qt::Key_F7, QStringLiteral("MAIL"));
  setKeyList(QStringLiteral("F1 - Help   F4 - Branch   F5 - Save   F6 - Print   F7 - Mail   Esc - Exit"));
  grid()->hide();

  bank_ = new QComboBox(this);
  bank_->setObjectName(QStringLiteral("dbcbobank"));
  // Each item shows the bank name and carries the account id as its data.
  for (const auto& [accid, name] : BookBanks()) bank_->addItem(name, accid);
  // Starts with no bank chosen. The first ShowChequesToDeposit call therefore finds an empty id
  // and leaves the list empty.
  bank_->setCurrentIndex(-1);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Bank"), this));
  top->addWidget(bank_, 2);
  static const char* const captions[2] = {"List Of Cheques From", "To"};
  for (int i = 0; i < 2; ++i) {
    // Both dates start at today, so the first listing covers a single day.
    dates_[i] = new DateEdit(Today(), this);
    dates_[i]->setObjectName(QStringLiteral("dtpbdt(%1)").arg(i));
    top->addWidget(new QLabel(QString::fromLatin1(captions[i]), this));
    top->addWidget(dates_[i]);
  }
  body()->addLayout(top);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("lviewbk"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QStringLiteral("A/c Name"), QStringLiteral("Date"), QStringLiteral("Narrations"),
                          QStringLiteral("Amount"), QStringLiteral("Vno"), QStringLiteral("accid"), QString(), QString()});
  list_->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
  body()->addWidget(list_, 1);
  auto* bottom = new QHBoxLayout;
  total_ = new QLineEdit(this);
  total_->setObjectName(QStringLiteral("txtTotal"));
  total_->setReadOnly(true);
  total_->setAlignment(Qt::AlignRight);
  bottom->addStretch(1);
  bottom->addWidget(new QLabel(QStringLiteral("Total"), this));
  bottom->addWidget(total_);
  body()->addLayout(bottom);

  // activated fires only on a pick by the user. Each date change reloads the list straight away.
  connect(bank_, &QComboBox::activated, this, [this] { ShowChequesToDeposit(); });
  for (DateEdit* d : dates_) connect(d, &QDateEdit::dateChanged, this, [this] { ShowChequesToDeposit(); });
  connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // Fills and clears set filling_, so the ticks placed while loading do not count as changes.
    // tickAll does not set filling_, which means Select All and Deselect All do mark the screen as
    // changed.
    if (filling_ || column != kName) return;
    list_->setCurrentItem(item);
    changed_ = true;
  });
  ShowChequesToDeposit();
  // Clears any change flag raised while the constructor was building the screen.
  changed_ = false;
}

void frmchqtodeposit::ShowChequesToDeposit() {
  // Reads the account id stored with the chosen item. It is empty while no bank is chosen.
  const QString bank = bank_->currentData().toString();
  if (bank.isEmpty()) return;
  filling_ = true;
  // clear() and the item setup below emit itemChanged. filling_ keeps the handler from treating
  // them as user edits.
  list_->clear();
  const BoundSql q = DepositChequesSql(bank, dates_[0]->date(), dates_[1]->date());
  const Recordset rs = gDb->openrset(q.text, q.params);
  // The total adds up each row's Paise value as an integer and divides by 100 only for display.
  // For example, 13475 plus 2550 gives 16025, shown as 160.25.
  long long paise = 0;
  QString currency;
  for (int r = 0; r < rs.recordCount(); ++r) {
    const double amount = rs.at(r, 3).toDouble();
    auto* item = new QTreeWidgetItem(list_);
    item->setText(kName, rs.at(r, 0).toString());
    item->setText(kDate, ShowDate(rs.at(r, 1).toDate()));
    item->setText(kNarration, rs.at(r, 2).toString());
    item->setText(kAmount, FormatFixed(amount, 2));
    item->setTextAlignment(kAmount, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(kVno, rs.at(r, 4).toString());
    item->setText(kAccid, rs.at(r, 5).toString());
    item->setText(kCheque, rs.at(r, 6).toString());
    item->setText(kSlcode, rs.at(r, 7).toString());
    // Every row loads ticked; the user unticks the cheques that will not be paid in.
    item->setCheckState(kName, Qt::Checked);
    paise += Paise(amount);
    // The currency is taken from each row in turn, so the last row's value is the one shown. With
    // no rows the total reads as a space and 0.00.
    currency = rs.at(r, 8).toString();
  }
  // Shows the currency, a space, and the total to two decimals.
  total_->setText(currency + QLatin1Char(' ') + FormatFixed(static_cast<double>(paise) / 100.0, 2));
  filling_ = false;
}

void frmchqtodeposit::tickAll(bool on) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    list_->topLevelItem(i)->setCheckState(kName, on ? Qt::Checked : Qt::Unchecked);
}

void frmchqtodeposit::Print() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("ChqToDeposit.rpt");
  job.caption = QStringLiteral("Cheques To Deposit");
  job.formulas << QStringLiteral("Currname=' '");
  job.fillRows = [this] {
    // Deletes this machine's earlier TempRc rows before inserting, so only the cheques ticked now
    // get printed.
    gDb->exsql(QStringLiteral("delete from TempRc where partname = ?"), {gMachine});
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = list_->topLevelItem(i);
      if (item->checkState(kName) != Qt::Checked) continue;
      // Date and amount are read back from the displayed text, through ParseDate and Val, rather
      // than from the query.
      gDb->exsql(QStringLiteral("insert into TempRc (acname, billdate, day1, particulars, partname) values (?, ?, ?, ?, ?)"),
                 {NoQuote(item->text(kName)), SqlDate(*ParseDate(item->text(kDate))), Val(item->text(kAmount)),
                  NoQuote(item->text(kNarration)), gMachine});
    }
  };
  PrintReport(job);
}

void frmchqtodeposit::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    // SALL ticks every row and DALL unticks them; any other entry does nothing.
    if (entry == u"SALL" || entry == u"DALL") tickAll(entry == u"SALL");
  } else if (key == u"BRANCH") {
    chooseBranch();
    ShowChequesToDeposit();
  } else if (key == u"SAVE") {
    // SAVE writes nothing. It reloads the list, which ticks every row again, re-enables the bank
    // box, and clears changed_ so that leaving asks no question.
    ShowChequesToDeposit();
    bank_->setEnabled(true);
    changed_ = false;
  } else if (key == u"PRINT" || key == u"MAIL") {
    Print();
  } else if (key == u"EXIT") {
    // Answering anything but Yes keeps the screen open. changed_ is cleared before closing, so
    // closeEvent lets the close through without asking a second time.
    if (changed_ && MsgBox(kExitAsk, MsgButtons::YesNo) != MsgAnswer::Yes) return;
    changed_ = false;
    CloseScreen(this);
  }
}

void frmchqtodeposit::closeEvent(QCloseEvent* event) {
  if (changed_ && MsgBox(kExitAsk, MsgButtons::YesNo) != MsgAnswer::Yes) {
    // Ignoring the event keeps the window open when the user does not confirm losing the unsaved
    // ticks.
    event->ignore();
    return;
  }
  event->accept();
}
