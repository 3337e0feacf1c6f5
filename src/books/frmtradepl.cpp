// The trading and profit and loss account; see frmtradepl.h.
#include "books/frmtradepl.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"
#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// The screen's columns and the direct print's, in twips from the frame's left edge.
constexpr int kCaptionLeft = 240, kExpenditureLeft = 3300, kIncomeLeft = 5100, kFigureWidth = 1600;
constexpr int kHeadingTop = 240, kFirstRowTop = 600;

// The rows after which the next one sits further down (the totals and the brought-forward row).
bool StandsApart(int row) { return row == kTradingTotal || row == kGrossBroughtForward || row == kNetTotal; }

// Each row's top, in twips: 300 below the row before, 400 before a total or the B/F row.
std::vector<int> RowTops(std::size_t count) {
  // With StandsApart true only for row 2, the tops come out as 600, 900, 1300 and 1600.
  std::vector<int> tops;
  int top = kFirstRowTop;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) top += StandsApart(static_cast<int>(i)) ? 400 : 300;
    tops.push_back(top);
  }
  return tops;
}

// 1440 twips make an inch of 25.4 mm, so 300 twips come to about 5.29 mm.
double Mm(double twips) { return twips * 25.4 / 1440.0; }

// The object name joins the name and the row, as in "lblCaption(3)".
QLabel* RowLabel(const QString& name, int row, Qt::Alignment align, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(row));
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

}  // namespace

frmTradePL::frmTradePL(QWidget* parent)
    : ReportScreen(QStringLiteral("frmTradePL"), QStringLiteral("Profit and Loss Account"), parent) {
  placeAtTopLeft(7100, 6900);
  ShowBack(true);
  SetReportPeriod(ReportPeriod::Since2000);
  setTools({{QStringLiteral("Date")},
            {QStringLiteral("Previous")},
            {QStringLiteral("Branch")},
            {QStringLiteral("Print"), {},
             {{QStringLiteral("TRADING"), QStringLiteral("Trading")},
              {QStringLiteral("PL"), QStringLiteral("Profi & Loss")},
              {QStringLiteral("COMBINED"), QStringLiteral("combined")}}},
            {QStringLiteral("Mail")},
            {QStringLiteral("Help")},
            {QStringLiteral("Exit")}});
  // Print is a button of its own beside its menu: pressed alone it asks for a choice.
  if (QAction* print = tool(QStringLiteral("Print"))) {
    // With MenuButtonPopup the button body fires the action, with no entry, and the arrow opens
    // the menu of print choices.
    if (auto* button = qobject_cast<QToolButton*>(toolbar()->widgetForAction(print)))
      button->setPopupMode(QToolButton::MenuButtonPopup);
    // A press with an empty entry reaches toolPressed, which asks for a choice.
    connect(print, &QAction::triggered, this, [this] { toolPressed(QStringLiteral("Print"), {}); });
  }
  // Previous stays disabled and has no branch in toolPressed.
  if (QAction* previous = tool(QStringLiteral("Previous"))) previous->setEnabled(false);
  bindKey(Qt::Key_F2, QStringLiteral("Date"));
  // F3 and F5 both print the trading account.
  bindKey(Qt::Key_F3, QStringLiteral("Print"), QStringLiteral("TRADING"));
  bindKey(Qt::Key_F4, QStringLiteral("Branch"));
  bindKey(Qt::Key_F5, QStringLiteral("Print"), QStringLiteral("TRADING"));
  bindKey(Qt::Key_F6, QStringLiteral("Print"), QStringLiteral("PL"));
  bindKey(Qt::Key_F7, QStringLiteral("Print"), QStringLiteral("COMBINED"));
  setKeyList(QStringLiteral("F1 - Help   F2 - Date   F3 - Previous   F4 - Branch   PRINT [ F5 - Trading    "
                            "F6 - Profit & Loss    F7 - Combined ]"));

  auto* frame = new QGroupBox(QStringLiteral("Trading && Profit Loss"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  rowGrid_ = new QGridLayout(frame);
  rowGrid_->setHorizontalSpacing(24);
  const char* headings[] = {"Particulars", "Expenditure", "Income"};
  for (int c = 0; c < 3; ++c) {
    auto* heading = new QLabel(QString::fromLatin1(headings[c]), frame);
    heading->setObjectName(QString::fromLatin1(headings[c]));
    heading->setProperty("Tag", QStringLiteral("fix"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    rowGrid_->addWidget(heading, 0, c);
  }
  // Grid row r + 1 holds data row r, because row 0 holds the headings; rows that stand apart get a
  // minimum height of 26.
  for (int r = 0; r < kTradingRowCount; ++r) {
    captions_.push_back(RowLabel(QStringLiteral("lblCaption"), r, Qt::AlignLeft, frame));
    expenditure_.push_back(RowLabel(QStringLiteral("lblExpenditure"), r, Qt::AlignRight, frame));
    income_.push_back(RowLabel(QStringLiteral("lblIncome"), r, Qt::AlignRight, frame));
    if (StandsApart(r)) rowGrid_->setRowMinimumHeight(r + 1, 26);
    rowGrid_->addWidget(captions_.back(), r + 1, 0);
    rowGrid_->addWidget(expenditure_.back(), r + 1, 1);
    rowGrid_->addWidget(income_.back(), r + 1, 2);
  }
  rowGrid_->setColumnStretch(0, 1);
  // At 15 twips to a pixel, the 1600-twip figure columns come to at least 106 pixels.
  rowGrid_->setColumnMinimumWidth(1, kFigureWidth / 15);
  rowGrid_->setColumnMinimumWidth(2, kFigureWidth / 15);
  body()->addWidget(frame);
  body()->addStretch(1);
  // The screen shows its figures in labels, not in the report grid.
  grid()->hide();

  setWindowTitle(PeriodCaption(QStringLiteral("Profit and Loss Account for the Year Ended -")));
  // The closing stock is asked for, and the account computed, only once the screen is on show.
  RunWhenShown(this, [this] {
    AskClosingStock();
    TradingCompute();
  });
}

void frmTradePL::AskClosingStock() {
  const std::optional<QString> answer =
      InputBox(QStringLiteral("Enter Value of Closing Stock : "), QStringLiteral("Mannual Closing Stock"), QStringLiteral("0"));
  // A cancelled box counts as a closing stock of 0.
  closingStock_ = answer ? RowFigure(*answer) : 0.0;
}

void frmTradePL::TradingCompute() {
  WaitCursor wait;
  // The rows are built up to the period's end for the chosen branch with the entered closing
  // stock, and the net result is stored before they are shown.
  rows_ = TradingAccountRows(gToDate, BranchFilter(), closingStock_);
  StoreNetProfit(TradingNetResult(rows_));
  showRows();
}

void frmTradePL::showRows() {
  // Labels past the end of rows_ are blanked. PrnBal reads each row's boldness from these labels
  // and indexes them by row, so rows_ must not outnumber kTradingRowCount.
  for (int r = 0; r < kTradingRowCount; ++r) {
    const bool shown = r < static_cast<int>(rows_.size());
    captions_[r]->setText(shown ? rows_[r].caption : QString());
    expenditure_[r]->setText(shown ? rows_[r].expenditure : QString());
    income_[r]->setText(shown ? rows_[r].income : QString());
    // A row listed by account in the print shows that it cannot be dropped anywhere here.
    captions_[r]->setCursor(shown && !rows_[r].tag.isEmpty() ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    captions_[r]->setProperty("Tag", shown ? rows_[r].tag : QString());
    QFont font = captions_[r]->font();
    font.setBold(r == kGross || r == kTradingTotal || r == kNet || r == kNetTotal);
    for (QLabel* label : {captions_[r], expenditure_[r], income_[r]}) label->setFont(font);
  }
}

void frmTradePL::recompute() {
  // Clearing first leaves the screen blank while the closing stock is asked for again.
  rows_.clear();
  showRows();
  AskClosingStock();
  TradingCompute();
}

void frmTradePL::printTemplate() {
  ReportPrintJob job;
  job.templateFile = TradingPrintTemplate(print_);
  job.caption = TradingPrintCaption(print_);
  job.period = PeriodCaption(QString());
  // The rows, print choice, end date and branch are copied into the fill, so it prints the figures
  // on show when Print was pressed.
  const std::vector<TradingRow> rows = rows_;
  const TradingPrint print = print_;
  const QDate to = gToDate;
  const BoundSql branch = BranchFilter();
  job.fillRows = [rows, print, to, branch] { FillTradingPrintRows(print, rows, to, branch); };
  PrintReport(job);
}

void frmTradePL::PrnBal() {
  // The page in twips from an origin 900 in and 3000 down, each text 300 above its line's
  // top, one point larger than on the screen; then the rules of the columns and totals.
  constexpr double x0 = 900, y0 = 3000;
  // For a row whose top is 600, its text box runs from 3300 twips (about 58.2 mm) down for 300
  // twips, and its caption starts at 1140 twips (about 20.1 mm).
  auto page = std::make_shared<RenderedReport>();
  // A4 portrait, in millimetres.
  page->pageSize = QSizeF(210, 297);
  page->title = windowTitle();
  RenderedPage sheet;
  const std::vector<int> tops = RowTops(rows_.size());
  auto text = [&](const QString& words, int left, int top, int width, Qt::Alignment align, bool bold) {
    if (words.isEmpty()) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.rect = QRectF(Mm(x0 + left), Mm(y0 + top - 300), Mm(width), Mm(300));
    op.text = words;
    op.font.size = 11;
    op.font.bold = bold;
    op.flags = Qt::TextSingleLine | align | Qt::AlignVCenter;
    sheet.ops.push_back(op);
  };
  auto rule = [&](double xa, double ya, double xb, double yb) {
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.rect = QRectF(QPointF(Mm(xa), Mm(ya)), QPointF(Mm(xb), Mm(yb)));
    op.lineWidth = 0.3;
    sheet.ops.push_back(op);
  };
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const bool bold = captions_[r]->font().bold();
    text(rows_[r].caption, kCaptionLeft, tops[r], kExpenditureLeft - kCaptionLeft, Qt::AlignLeft, bold);
    text(rows_[r].expenditure, kExpenditureLeft, tops[r], kFigureWidth, Qt::AlignRight, bold);
    text(rows_[r].income, kIncomeLeft, tops[r], kFigureWidth, Qt::AlignRight, bold);
  }
  // The two verticals stand 600 twips right of the expenditure and income columns. The four
  // horizontals run from caption + 600 to income + 3000: with kHeadingTop 240 the heading pair
  // lies at 2440 and 2940 twips, and the pair round the last row lies 300 above and 300 below its
  // top.
  if (!tops.empty()) {
    const double h = kHeadingTop, last = tops.back();
    const double left = kCaptionLeft + 600, right = kIncomeLeft + 3000;
    rule(x0 + kExpenditureLeft + 600, h + y0 - 300, x0 + kExpenditureLeft + 600, last + y0 - 300);
    rule(x0 + kIncomeLeft + 600, h + y0 - 300, x0 + kIncomeLeft + 600, last + y0 - 300);
    rule(x0 + left, h + y0 - 800, x0 + right, h + y0 - 800);
    rule(x0 + left, h + y0 - 300, x0 + right, h + y0 - 300);
    rule(x0 + left, last + y0 - 300, x0 + right, last + y0 - 300);
    rule(x0 + left, last + y0 + 300, x0 + right, last + y0 + 300);
  }
  page->pages.push_back(std::move(sheet));
  // Batch use and tests write the page as a PDF; otherwise it opens in the print preview.
  if (const QString dir = qEnvironmentVariable("ORVESSA_REPORT_DIR"); !dir.isEmpty()) {
    WriteReportPdf(*page, dir + QStringLiteral("/PrnBal.pdf"));
    return;
  }
  ShowReportPreview(page);
}

void frmTradePL::toolPressed(const QString& key, const QString& entry) {
  if (key == u"Date") {
    choosePeriod();  // the account is computed again whether or not the period changed
    recompute();
    setWindowTitle(PeriodCaption(QStringLiteral("Profit and Loss Account for the Year Ended - ")));
  } else if (key == u"Branch") {
    chooseBranch();
    recompute();
  } else if ((key == u"Print" || key == u"Mail") && entry.isEmpty()) {
    MsgBox(QStringLiteral("Plese Select From the Options to Print"), MsgButtons::Ok, MsgIcon::Information);
  } else if (key == u"Print") {
    // The choice is matched without regard to case, and anything other than PL or COMBINED prints
    // the trading account.
    const QString choice = entry.toUpper();
    print_ = choice == u"PL" ? TradingPrint::ProfitLoss
             : choice == u"COMBINED" ? TradingPrint::Combined
                                    : TradingPrint::Trading;
    // Yes fills and prints the chosen template; No draws the screen's figures directly onto a
    // page.
    if (MsgBox(QStringLiteral("Do You Want To Print Details ?"), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
      printTemplate();
    else
      PrnBal();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}
