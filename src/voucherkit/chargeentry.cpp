// The other charges of a bill; see chargeentry.h.
#include "voucherkit/chargeentry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "data/fieldchecks.h"
#include "data/values.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace voucherkit {

namespace {
// Every refusal in this file is an information box with one OK button.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

QGroupBox* ChargeEntry::build(QWidget* parent, const InvoiceTotals& totals, QLineEdit* (&txtSale)[34]) {
  // The lambda holds `totals` by reference, so the InvoiceTotals must outlive this entry. Each
  // call reads the current net.
  netSales = [&totals] { return totals.netSales; };
  QGroupBox* box = build(parent);
  // From here on, the screen's txtSale(14) and txtSale(33) are the charge's percent and amount
  // boxes.
  txtSale[14] = percent;
  txtSale[33] = amount;
  return box;
}

QGroupBox* ChargeEntry::build(QWidget* parent) {
  // Alt+O reaches the charges from anywhere in the screen.
  auto* box = new QGroupBox(QStringLiteral("&Other Charges"), parent);
  layout = new QGridLayout(box);
  account = new DataCombo(box);
  account->setObjectName(Indexed("DbCboOchrg", 0));
  percent = Box(box, Indexed("txtSale", 14));
  beforeAfter = new QComboBox(box);
  beforeAfter->setObjectName(Indexed("combo", 1));
  // The order matters: picked sets index 1 for an after-tax charge and 0 for a before-tax one.
  FillFixedCombo(beforeAfter, {QStringLiteral("Before Tax"), QStringLiteral("After Tax")});
  addLess = new QComboBox(box);
  addLess->setObjectName(Indexed("combo", 0));
  FillFixedCombo(addLess, {QStringLiteral("Add"), QStringLiteral("Less")});
  amount = Box(box, Indexed("txtSale", 33));
  FitFigure(percent, kWidestPercent);
  FitFigure(amount, kWidestAmount);
  add = Button(QStringLiteral("Add"), box, Indexed("cmdochrg", 0));
  add->setProperty("Tag", QStringLiteral("OchrgIns"));
  remove = Button(QStringLiteral("Remove"), box, Indexed("cmdochrg", 1));
  remove->setProperty("Tag", QStringLiteral("OchrgDel"));
  grid = MakePickGrid(box, QStringLiteral("dbgrdOth"), {"Charges A/c", "Amount", "Before /After Tax", "Add/Less"});
  const char* heads[] = {"Charges A/c", "% tage", "B/A Tax", "Add/Less", "Amount"};
  QWidget* fields[] = {account, percent, beforeAfter, addLess, amount};
  // Five captions sit over five fields in columns 0 to 4. Add and Remove take columns 5 and 6, and
  // the grid spans all seven.
  for (int i = 0; i < 5; ++i) {
    layout->addWidget(Caption(QString::fromLatin1(heads[i]), box), 0, i);
    layout->addWidget(fields[i], 1, i);
  }
  layout->addWidget(add, 1, 5);
  layout->addWidget(remove, 1, 6);
  layout->addWidget(grid, 2, 0, 1, 7);
  QObject::connect(percent, &QLineEdit::textEdited, box, [this] {
    // A typed percentage rewrites the amount from the net. Without netSales, as with the
    // one-argument build, the base is 0, so the amount shown is that of a zero net.
    amount->setText(Fmt2(PercentCharge(netSales ? netSales() : 0, Val(percent->text()))));
  });
  QObject::connect(add, &QPushButton::clicked, box, [this] { addCharge(); });
  QObject::connect(remove, &QPushButton::clicked, box, [this] { removeCharge(); });
  OnRowPicked(grid, account, [this] { picked(); });
  return box;
}

void ChargeEntry::fillAccounts() {
  // Accounts in either of the two groups named are left out; the rest are listed by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *account,
            QStringLiteral(" where not (grpid = 'BA025' or grpid = 'BL023')"), QStringLiteral(" order by acname"));
}

void ChargeEntry::addCharge() {
  // refuse returns void, so `return refuse(...)` shows the message, moves the focus and ends
  // addCharge.
  auto refuse = [](const QString& text, QWidget* focus) {
    Info(text);
    focus->setFocus();
  };
  const QString accid = account->BoundText();
  if (accid.isEmpty()) return refuse(QStringLiteral("Please Enter A/C Code"), account);
  const double value = Val(amount->text());
  if (value == 0) return refuse(QStringLiteral("Enter Amount"), amount);
  if (ChkRange(QStringLiteral("Amount"), value)) return amount->setFocus();
  if (ChkRange(QStringLiteral("Percent"), Val(percent->text()))) return percent->setFocus();
  if (beforeAfter->currentIndex() < 0) return refuse(QStringLiteral("Select After/Before Tax"), beforeAfter);
  // This hook is optional: a screen can refuse a before-tax charge, and is expected to have said
  // why.
  if (refuseBeforeTax && refuseBeforeTax()) return beforeAfter->setFocus();
  if (addLess->currentIndex() < 0) return refuse(QStringLiteral("Select Add/Less"), addLess);
  // The combo texts are trimmed before they are stored. The percentage is stored even when the
  // amount was typed directly.
  WriteScratchCharge(trnno_, {accid, account->currentText(), value, addLess->currentText().trimmed(),
                               beforeAfter->currentText().trimmed(), Val(percent->text())});
  account->setBoundText({});
  amount->clear();
  percent->clear();
  // The grid is read back from the scratch rows, so it shows what was stored, not what was typed.
  load();
  // The charge written stays in view: a new one last, one of an account already charged in
  // that account's place.
  const auto written = std::find_if(rows_.begin(), rows_.end(), [&](const ScratchCharge& c) { return c.charge.accid == accid; });
  if (written != rows_.end()) KeepRowInView(grid, static_cast<int>(written - rows_.begin()));
  if (changed) changed();
  account->setFocus();
}

void ChargeEntry::removeCharge() {
  const int row = SelectedGridRow(grid);
  // With no row selected, nothing is deleted, but the grid is still reloaded and changed still
  // fires.
  if (row >= 0 && row < static_cast<int>(rows_.size())) DeleteScratchCharge(rows_[row].srno);
  load();
  KeepWrittenRowInView(grid, row, false);
  if (changed) changed();
  account->setFocus();
}

void ChargeEntry::load() {
  rows_ = ReadScratchCharges(trnno_);
  std::vector<QStringList> cells;
  for (const ScratchCharge& c : rows_) cells.push_back({c.charge.accname, Fmt2(c.charge.amt), c.charge.atbt, c.charge.amttype});
  // The blocker keeps the refill from firing the grid's pick handling, which would otherwise load
  // a row into the fields.
  const QSignalBlocker quiet(grid);
  FillBufferGrid(grid, cells);
  AlignFigures(grid, {1});
}

void ChargeEntry::picked() {
  const int row = SelectedGridRow(grid);
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const ChargeLine& c = rows_[row].charge;
  account->setBoundText(c.accid);
  amount->setText(Fmt2(c.amt));
  beforeAfter->setCurrentIndex(c.afterTax() ? 1 : 0);
  // An empty amttype leaves Add/Less unselected. Otherwise the trimmed text is matched
  // case-insensitively.
  addLess->setCurrentIndex(c.amttype.isEmpty() ? -1 : addLess->findText(c.amttype.trimmed(), Qt::MatchFixedString));
  // A zero percentage shows as an empty box.
  percent->setText(c.percent != 0 ? NumberText(c.percent) : QString());
}

ChargeSums ChargeEntry::sums() const {
  std::vector<ChargeLine> charges;
  // The sums come from the rows last loaded, not from a fresh read, so they are current only after
  // load.
  for (const ScratchCharge& c : rows_) charges.push_back(c.charge);
  return SumCharges(charges);
}

}  // namespace voucherkit
