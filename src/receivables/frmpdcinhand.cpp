// The post-dated cheques screen; see frmpdcinhand.h.
#include "receivables/frmpdcinhand.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/recordset.h"
#include "data/values.h"
#include "platform/environment.h"
#include "receivables/core/cheques.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Grid columns, where 1 is the query's first field. kCurrency is hidden and holds each row's
// currency code, which labels the amount and groups the running totals.
enum { kDate = 1, kParty, kCheque, kAmount, kTotal, kCurrency };
}

// Status defaults to "INHAND". RsGen treats every value other than "INHAND" as issued cheques, but
// the constructor only runs it for "INHAND" or "ISSUE".
frmpdcinhand::frmpdcinhand(const QVariantMap& members, QWidget* parent)
    : ReportScreen(QStringLiteral("frmpdcinhand"), QStringLiteral("PDC IN Hand "), parent),
      status_(members.value(QStringLiteral("Status"), QStringLiteral("INHAND")).toString()) {
  placeAtTopLeft(10780, 6080);
  ShowBack(true);
  setTools({{QStringLiteral("OPTION"),
             {},
             {{QStringLiteral("INHAND"), QStringLiteral("PDC in Hand")},
              {QStringLiteral("ISSUE"), QStringLiteral("PDC issued")}}},
            {QStringLiteral("PREVIOUS")},
            {QStringLiteral("NEXT")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_PageDown, QStringLiteral("PREVIOUS"));
  bindKey(Qt::Key_PageUp, QStringLiteral("NEXT"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  bindKey(Qt::Key_F7, QStringLiteral("MAIL"));
  setKeyList(QStringLiteral(
      "F1 - Help    F5 - Branch    PageDown - Previous    PageUp - Next    F6 - Print   F7 - Mail   Esc - Exit"));
  // Both global report dates are set to today. The cheque query itself is given Today() directly
  // in RsGen.
  gFromDate = Today();
  gToDate = Today();

  bank_ = new DataCombo(this);
  bank_->setObjectName(QStringLiteral("dbcbobank"));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Bank"), this));
  row->addWidget(bank_, 1);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);
  // The combo lists the accounts of group BA021 except CASHAC, ordered by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *bank_,
            QStringLiteral(" where grpid = 'BA021' and accid <> 'CASHAC'"), QStringLiteral(" order by acname"));

  // banks_ keeps the order BankAccountsSql returns, which may differ from the combo's name order.
  // PREVIOUS and NEXT step through this list, not through the combo.
  const BoundSql q = BankAccountsSql();
  const Recordset rs = gDb->openrset(q.text, q.params);
  for (int r = 0; r < rs.recordCount(); ++r) banks_.emplace_back(rs.at(r, 0).toString(), rs.at(r, 1).toString());
  grid()->setGridVisible(false);
  // With no bank rows, current_ stays -1, so RsGen and step return at once and the grid stays
  // empty.
  if (!banks_.empty()) {
    current_ = 0;
    bank_->setBoundText(banks_.front().first);
    if (status_ == u"INHAND" || status_ == u"ISSUE") RsGen();
  }
  // Picking a bank in the combo jumps to it. The check against current_ skips a second load when
  // step has already set current_ before calling setBoundText.
  connect(bank_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    for (size_t i = 0; i < banks_.size(); ++i)
      if (banks_[i].first == key && static_cast<int>(i) != current_) take(static_cast<int>(i));
  });
}

void frmpdcinhand::take(int index) {
  current_ = index;
  RsGen();
}

void frmpdcinhand::RsGen() {
  if (current_ < 0) return;
  const auto& [bank, name] = banks_[static_cast<size_t>(current_)];
  const bool inHand = status_ == u"INHAND";
  // The caption names the bank, with the wording chosen by status_.
  setWindowTitle(PeriodCaption((inHand ? QStringLiteral("PDC IN Hand ") : QStringLiteral("PDC Issued ")) + name +
                               QLatin1Char(' ')));
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kCurrency};
  setup.widths = {{kParty, 2000}, {kAmount, 1900}, {kTotal, 1900}};
  ReportView& g = *grid();
  // If the query cannot be shown, the amount text and totals are left as the query wrote them.
  if (!ShowReportQuery(g, PostDatedChequesSql(bank, inHand, Today()), setup)) return;
  std::vector<std::pair<double, QString>> amounts;
  // Data rows start at 1; row 0 holds the titles. Each raw amount is read before being rewritten,
  // so 1234.5 in USD becomes "1234.50 USD".
  for (int r = 1; r <= g.dataRowCount(); ++r) {
    amounts.emplace_back(g.TextMatrix(r, kAmount).toDouble(), g.TextMatrix(r, kCurrency));
    g.setTextMatrix(r, kAmount, FormatFixed(amounts.back().first, 2) + QLatin1Char(' ') + amounts.back().second);
  }
  // CurrencyRunTotals returns one string per data row, indexed r - 1, so it must see the rows in
  // grid order.
  const std::vector<QString> totals = CurrencyRunTotals(amounts);
  for (int r = 1; r <= g.dataRowCount(); ++r) g.setTextMatrix(r, kTotal, totals[static_cast<size_t>(r - 1)]);
  g.setColAlignment(kAmount, Qt::AlignRight | Qt::AlignVCenter);
  g.setColAlignment(kTotal, Qt::AlignRight | Qt::AlignVCenter);
  FitWrittenColumns(g, {kAmount, kTotal});
}

// A step past either end only disables that direction's button. Otherwise it re-enables the
// opposite button, and disables its own when it lands on the end. With three banks at index 1,
// step(1) gives p = 2 = last: PREVIOUS is enabled and NEXT disabled.
void frmpdcinhand::step(int by) {
  if (current_ < 0) return;
  const int last = static_cast<int>(banks_.size()) - 1;
  const int p = current_ + by;
  if (p < 0 || p > last) {
    tool(by > 0 ? QStringLiteral("NEXT") : QStringLiteral("PREVIOUS"))->setEnabled(false);
    return;
  }
  tool(by > 0 ? QStringLiteral("PREVIOUS") : QStringLiteral("NEXT"))->setEnabled(true);
  if (p == (by > 0 ? last : 0)) tool(by > 0 ? QStringLiteral("NEXT") : QStringLiteral("PREVIOUS"))->setEnabled(false);
  // current_ is updated before the combo changes, so the combo's change handler sees the bank as
  // already current and does not reload.
  current_ = p;
  bank_->setBoundText(banks_[static_cast<size_t>(p)].first);
  RsGen();
}

void frmpdcinhand::Print() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("PDCInHand.rpt");
  job.caption = windowTitle() + QStringLiteral(" Report");
  // Grid columns are copied into the TempRc fields pairwise in the order listed. The amount and
  // total fields carry the formatted text with its currency.
  job.fillRows = [this] {
    GridToTempRc(*grid(), {"BILLDATE", "AcName", "BILLNo", "Day1", "statename", "areaname"},
                 {kDate, kParty, kCheque, kAmount, kTotal, kCurrency});
  };
  PrintReport(job);
}

// MAIL runs the same print as PRINT.
void frmpdcinhand::toolPressed(const QString& key, const QString&) {
  if (key == u"PREVIOUS") {
    step(-1);
  } else if (key == u"NEXT") {
    step(1);
  } else if (key == u"BRANCH") {
    // Changing the branch reloads the current bank under the new branch filter.
    chooseBranch();
    RsGen();
  } else if (key == u"PRINT" || key == u"MAIL") {
    Print();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
