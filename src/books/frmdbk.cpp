// The day book; see frmdbk.h.
#include "books/frmdbk.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "data/globals.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

// The day book opens on a ten-day period. F4 here is Contra, not Date; Date is on F5 and Branch on
// F6.
frmdbk::frmdbk(QWidget* parent) : ReportScreen(QStringLiteral("frmdbk"), QStringLiteral("Day Book"), parent) {
  placeAtTopLeft(9700, 7020);
  ShowBack(true);
  SetReportPeriod(ReportPeriod::TenDays);
  // Print and Mail share these two entries, and chooseMode retitles and hides them by key,
  // whichever menu they are in.
  const std::vector<ToolEntry> prints = {{QStringLiteral("NORMAL"), QStringLiteral("Day Book")},
                                         {QStringLiteral("CATAGORY"), QStringLiteral("Category-Wise Day Book")}};
  setTools({{QStringLiteral("OPTION"), {},
             {{QStringLiteral("DB"), QStringLiteral("Day Book")},
              {QStringLiteral("JRNL"), QStringLiteral("Journal")},
              {QStringLiteral("CONT"), QStringLiteral("Contra Day Book")}}},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT"), {}, prints},
            {QStringLiteral("Mail"), {}, prints},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F2, QStringLiteral("OPTION"), QStringLiteral("DB"));
  bindKey(Qt::Key_F3, QStringLiteral("OPTION"), QStringLiteral("JRNL"));
  bindKey(Qt::Key_F4, QStringLiteral("OPTION"), QStringLiteral("CONT"));
  bindKey(Qt::Key_F5, QStringLiteral("DATE"));
  bindKey(Qt::Key_F6, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F7, QStringLiteral("PRINT"), QStringLiteral("NORMAL"));
  bindKey(Qt::Key_F8, QStringLiteral("PRINT"), QStringLiteral("CATAGORY"));
  // The key list spells out the bindings above, so it must change along with them.
  setKeyList(QStringLiteral("F1-Help   OPTION [F2-Day Book  F3-Journal  F4-Contra]  F5-Date  F6-Branch   "
                            "PRINT[ F7-Day Book  F8-Category]  Esc-Exit"));

  // The two headings sit in a strip of their own just above the grid, placed by Set_cap.
  headings_ = new QWidget(this);
  const char* headings[] = {"General Account Information", "Account Figures"};
  for (int i = 0; i < 2; ++i) {
    lblcap_[i] = new QLabel(QString::fromLatin1(headings[i]), headings_);
    lblcap_[i]->setObjectName(QStringLiteral("lblcap(%1)").arg(i + 1));
    lblcap_[i]->setAlignment(Qt::AlignCenter);
    lblcap_[i]->setFrameShape(QFrame::Panel);
    lblcap_[i]->setFrameShadow(QFrame::Raised);
  }
  // The strip's height is taken from a heading's size hint. The strip starts hidden and
  // ShowDayBook shows it only over a filled grid.
  headings_->setFixedHeight(lblcap_[0]->sizeHint().height());
  headings_->hide();
  body()->addWidget(headings_);
  body()->addWidget(grid(), 1);

  setCaption();
  ShowDayBook();
}

void frmdbk::setCaption() { setWindowTitle(PeriodCaption(DayBookHeading(mode_))); }

void frmdbk::ShowDayBook() {
  // The headings are hidden first, so an empty result leaves no headings over an empty grid.
  headings_->hide();
  GridSetup setup;
  setup.visibleRows = 21;
  // Line feed, voucher number and voucher type stay hidden but remain in the grid; Print still
  // copies the voucher type.
  setup.hidden = {kDayBookLf, kDayBookVno, kDayBookVtype};
  setup.totals = {kDayBookDebit, kDayBookCredit};
  // The date shows whole; the particulars (a long text) read from the left like the names.
  setup.widths = {{kDayBookDate, 1300}, {kDayBookDebit, 1500}, {kDayBookCredit, 1500}};
  setup.leftAligned = {kDayBookParticulars};
  setup.pictures = DayBookPictures();
  // When the query yields nothing, the function returns here with the headings still hidden.
  if (!ShowReportQuery(*grid(), DayBookQuery(mode_, gFromDate, gToDate, BranchFilter()), setup)) return;
  headings_->show();
  // The headings are placed after the strip is shown, so the geometry they are measured from is
  // current.
  Set_cap();
}

void frmdbk::Set_cap() {
  // The grid's positions and widths are in twips (1440 per inch). At 96 dpi, for example, 1500
  // twips come to 100 pixels.
  const double pxPerTwip = logicalDpiX() / 1440.0;
  auto px = [&](int twips) { return qRound(twips * pxPerTwip); };
  // The labels are children of the strip, so the grid's left edge is taken relative to the strip's
  // own left edge.
  const int left = grid()->geometry().left() - headings_->geometry().left();
  const int date = grid()->ColPos(kDayBookDate), debit = grid()->ColPos(kDayBookDebit);
  // The figures' heading ends 70 twips past the right edge of the credit column.
  const int creditEnd = grid()->ColPos(kDayBookCredit) + grid()->ColWidth(kDayBookCredit) + 70;
  const int height = headings_->height();
  // The account heading runs from the start of the date column to the start of the debit column.
  lblcap_[0]->setGeometry(left + px(date), 0, px(debit - date), height);
  // The figures' heading reaches past the credit column, never past the strip (the grid may
  // fill the window's width).
  const int figuresWidth = std::min(px(creditEnd - debit), headings_->width() - left - px(debit));
  lblcap_[1]->setGeometry(left + px(debit), 0, figuresWidth, height);
}

void frmdbk::resizeEvent(QResizeEvent* event) {
  ReportScreen::resizeEvent(event);
  if (headings_->isVisibleTo(this)) Set_cap();  // the grid's columns moved with the screen
}

void frmdbk::chooseMode(DayBookMode mode) {
  mode_ = mode;
  setCaption();
  // The new view is listed at once for the current period and branch.
  ShowDayBook();
  // The first print entry is renamed to suit the view chosen.
  if (QAction* first = toolEntry(QStringLiteral("PRINT"), QStringLiteral("NORMAL")))
    first->setText(DayBookPrintEntry(mode_));
  // The grouped print is offered in the menu for the whole day book only; its key still
  // reaches it in the other views.
  if (QAction* grouped = toolEntry(QStringLiteral("PRINT"), QStringLiteral("CATAGORY")))
    grouped->setVisible(mode_ == DayBookMode::DayBook);
}

void frmdbk::printDayBook(const QString& entry) {
  ReportPrintJob job;
  // Any entry other than "CATAGORY", Mail's as well, prints the plain list.
  job.templateFile = entry == u"CATAGORY" ? QStringLiteral("daybookcat.rpt") : QStringLiteral("daybook.rpt");
  job.fillRows = [this] {
    GridToTempRc(*grid(), {"BillDate", "Acname", "Particulars", "Day1", "Day2", "Vtype"},
                 {kDayBookDate, kDayBookAccount, kDayBookParticulars, kDayBookDebit, kDayBookCredit, kDayBookVtype},
                 TextCopy::AsShown);
  };
  job.caption = DayBookPrintCaption(mode_);
  job.period = PeriodCaption(QString());
  PrintReport(job);
}

void frmdbk::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    if (entry == u"DB") chooseMode(DayBookMode::DayBook);
    else if (entry == u"JRNL") chooseMode(DayBookMode::Journal);
    else if (entry == u"CONT") chooseMode(DayBookMode::Contra);
  } else if (key == u"DATE") {
    // Only a changed period lists the book again; a cancelled or unchanged choice leaves it as it
    // is.
    if (choosePeriod() != PeriodChoice::Changed) return;
    setCaption();
    ShowDayBook();
  } else if (key == u"BRANCH") {
    // The book is listed again after Branch, whatever the choice.
    chooseBranch();
    ShowDayBook();
  } else if ((key == u"PRINT" || key == u"Mail") && !entry.isEmpty()) {
    printDayBook(entry);
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
