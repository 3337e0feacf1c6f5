// The branch-wise opening balance dialog; see frmopenbalbranch.h.
#include "masters/frmopenbalbranch.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

// The dialog is built before the lists are filled. The buffer is emptied, Debit is preselected,
// and no branch is chosen before the first grid fill.
frmOpenBalBranch::frmOpenBalBranch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOpenBalBranch"));
  setWindowTitle(QStringLiteral("Opening Balance For Branch"));
  setModal(true);
  buildDialog();
  rows_.clear();
  side_->setCurrentIndex(0);
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("Acname"), QStringLiteral("Accid"), *accounts_, QString(),
            QStringLiteral(" order by acname asc"));
  FillCombo(QStringLiteral("Branch"), QStringLiteral("brname"), QStringLiteral("brid"), *branches_, QString(),
            QStringLiteral(" order by brname"));
  branches_->setBoundText(QString());
  refreshGrid();
}

// The buffer is cleared only while the database connection is open.
frmOpenBalBranch::~frmOpenBalBranch() {
  // Rows not saved are dropped with the dialog.
  if (gDb && gDb->isOpen()) rows_.clear();
}

void frmOpenBalBranch::buildDialog() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("toolbar"), {{"Save", "Save"}, {"Exit", "Exit"}},
                            [this](const QString& key) { toolbarButton(key); });
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The toolbar buttons are left out of keyboard focus, so Tab moves only among the fields.
  for (QToolButton* button : toolbar_->findChildren<QToolButton*>()) button->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(toolbar_);

  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  accounts_ = new DataCombo(this);
  accounts_->setObjectName(QStringLiteral("dbcbocust"));
  grid->addWidget(new QLabel(QStringLiteral("Account"), this), 0, 0);
  grid->addWidget(accounts_, 0, 1, 1, 3);
  // Shown as the screen was designed; nothing fills them and nothing of them is stored.
  auto* currency = new QComboBox(this);
  currency->setObjectName(QStringLiteral("cboCurrency"));
  auto* ratio = new QLineEdit(this);
  ratio->setObjectName(QStringLiteral("txtExchangeRatio"));
  grid->addWidget(new QLabel(QStringLiteral("Currency"), this), 1, 0);
  grid->addWidget(currency, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Exchange Ratio"), this), 1, 2);
  grid->addWidget(ratio, 1, 3);
  branches_ = new DataCombo(this);
  branches_->setObjectName(QStringLiteral("Dbcbobr"));
  grid->addWidget(new QLabel(QStringLiteral("Branch"), this), 2, 0);
  grid->addWidget(branches_, 2, 1, 1, 3);
  amount_ = new QLineEdit(this);
  amount_->setObjectName(QStringLiteral("Text(0)"));
  amount_->setAlignment(Qt::AlignRight);
  side_ = new QComboBox(this);
  side_->setObjectName(QStringLiteral("cbodbcr"));
  side_->addItems({QStringLiteral("Debit"), QStringLiteral("Credit")});
  grid->addWidget(new QLabel(QStringLiteral("Amount"), this), 3, 0);
  grid->addWidget(amount_, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("Debit/Credit"), this), 3, 2);
  grid->addWidget(side_, 3, 3);
  auto* add = new QPushButton(QStringLiteral("&Add"), this);
  add->setObjectName(QStringLiteral("cmdrect(0)"));
  auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
  remove->setObjectName(QStringLiteral("cmdrect(1)"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(add);
  buttons->addWidget(remove);
  layout->addLayout(buttons);
  grid_ = MakeBufferGrid(this, QStringLiteral("dbgrdrect"),
                         {QStringLiteral("Account"), QStringLiteral("Debit"), QStringLiteral("Credit")});
  // Only the account column stretches; the two amount columns keep their width.
  grid_->horizontalHeader()->setStretchLastSection(false);
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  layout->addWidget(grid_);

  connect(add, &QPushButton::clicked, this, &frmOpenBalBranch::addOrChangeRow);
  connect(remove, &QPushButton::clicked, this, &frmOpenBalBranch::removeRow);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] { pickRow(SelectedGridRow(grid_)); });
  // filling_ is set while code fills the branch. Only a branch the user chooses ends line editing,
  // so the next Add makes a new row instead of changing the picked one.
  connect(branches_, &DataCombo::boundTextChanged, this, [this] {
    if (!filling_) lineEditing_ = false;
  });
  // Choosing a different account drops the buffered rows and loads that account's rows. An empty
  // choice or the same account is ignored.
  connect(accounts_, &QComboBox::activated, this, [this] {
    const QString chosen = accounts_->BoundText();
    if (chosen.isEmpty() || chosen == account_) return;
    account_ = chosen;
    rows_.clear();
    rows_.load(account_);
    refreshGrid();
  });

  WatchMasterKeys(this, toolbar_, SaveExitKeys(), [this](const QString& key) { toolbarButton(key); });
  resize(520, 420);
}

// Used by an opener to start on a given account. Focus goes to the branch list, ready for the
// first row.
void frmOpenBalBranch::setAccount(const QString& accid) {
  account_ = accid;
  accounts_->setBoundText(accid);
  rows_.clear();
  rows_.load(account_);
  refreshGrid();
  branches_->setFocus();
}

// The openings are returned in the buffer's order, without their serial numbers.
std::vector<BranchOpening> frmOpenBalBranch::rows() const {
  std::vector<BranchOpening> openings;
  for (const BranchOpeningRow& row : rows_.rows()) openings.push_back(row.opening);
  return openings;
}

void frmOpenBalBranch::refreshGrid() {
  // gridRows_ maps each grid row to the buffer's serial number. It is rebuilt on every refresh, so
  // grid positions never go stale.
  gridRows_.clear();
  std::vector<QStringList> lines;
  for (const BranchOpeningRow& row : rows_.rows()) {
    gridRows_.push_back(row.srno);
    lines.push_back({row.opening.brname, Fmt2(row.opening.debit), Fmt2(row.opening.credit)});
  }
  FillBufferGrid(grid_, lines);
}

// The grid row is turned into a serial number, and that serial number into its buffered row.
void frmOpenBalBranch::pickRow(int row) {
  if (row < 0 || row >= static_cast<int>(gridRows_.size())) return;
  const std::vector<BranchOpeningRow> stored = rows_.rows();
  const auto it = std::find_if(stored.begin(), stored.end(),
                               [&](const BranchOpeningRow& s) { return s.srno == gridRows_[row]; });
  if (it == stored.end()) return;
  filling_ = true;
  branches_->setBoundText(it->opening.brid);
  // A nonzero debit picks Debit; otherwise the credit is shown. For example, debit 0 and credit
  // 500 show "Credit" with the credit amount.
  const bool debit = it->opening.debit != 0;
  amount_->setText(Fmt2(debit ? it->opening.debit : it->opening.credit));
  side_->setCurrentIndex(debit ? 0 : 1);
  filling_ = false;
  lineEditing_ = true;
  // The serial number is kept so that Add changes this row instead of adding one.
  lineBookmark_ = it->srno;
}

bool frmOpenBalBranch::addOrChangeRow() {
  const QString brid = branches_->BoundText();
  const std::vector<BranchOpeningRow> stored = rows_.rows();
  // Whether the chosen branch is already in the buffer, ignoring case.
  const bool entered = std::any_of(stored.begin(), stored.end(), [&](const BranchOpeningRow& s) {
    return s.opening.brid.compare(brid, Qt::CaseInsensitive) == 0;
  });
  auto refuse = [](const QString& text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information);
    return false;
  };
  // A branch already entered is allowed only while a picked line is being changed. The checks run
  // in this order, so the duplicate message comes before the missing-branch and missing-amount
  // messages.
  if (!brid.isEmpty() && entered && !lineEditing_) return refuse(QStringLiteral("Branch allready entered"));
  if (side_->currentText().trimmed().isEmpty()) return refuse(QStringLiteral("Please Specify Debit/Credit"));
  if (brid.isEmpty()) return refuse(QStringLiteral("Please Select Branch "));
  const double amount = Val(amount_->text());
  if (amount == 0) return refuse(QStringLiteral("Please Enter Amount "));

  const QString side = side_->currentText();
  // The side is read from its first letter. For example, "Credit" with 250 gives debit 0 and
  // credit 250.
  const double debit = side.startsWith(QLatin1Char('D')) ? amount : 0;
  const double credit = side.startsWith(QLatin1Char('C')) ? amount : 0;
  const QString brname = branches_->currentText();
  const BranchOpening opening{brid, brname, debit, credit};
  if (lineEditing_)
    rows_.change(lineBookmark_, opening);
  else
    rows_.add(opening);
  refreshGrid();
  amount_->clear();
  // The branch is cleared under filling_, so line editing is ended explicitly just below.
  filling_ = true;
  branches_->setBoundText(QString());
  filling_ = false;
  lineEditing_ = false;
  return true;
}

void frmOpenBalBranch::removeRow() {
  const int row = SelectedGridRow(grid_);
  // With no row selected nothing is removed, but line editing still ends.
  if (row >= 0 && row < static_cast<int>(gridRows_.size()))
    rows_.remove(gridRows_[row]);
  lineEditing_ = false;
  refreshGrid();
}

bool frmOpenBalBranch::save() {
  // If the save fails, the dialog stays open with its rows.
  if (!SaveBranchOpenings(account_, rows())) return false;
  rows_.clear();
  // Rows are dropped from the buffer only after a successful save, and the dialog closes as
  // accepted.
  accept();
  return true;
}

void frmOpenBalBranch::toolbarButton(const QString& key) {
  if (key == QLatin1String("Save")) save();
  else if (key == QLatin1String("Exit")) CloseScreen(this);
}

// Closing the dialog any other way drops rows that were not saved.
void frmOpenBalBranch::closeEvent(QCloseEvent* event) {
  rows_.clear();
  QDialog::closeEvent(event);
}
