// The sales and purchase books; see billbookscreen.h.
#include "registers/billbookscreen.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

#include "data/globals.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {

// The "Option" entries of a side of the books (the purchase screen keeps its entries for the
// purchase book; the credit and debit books hide the button).
std::vector<ReportScreen::ToolEntry> FilterEntries(BillBook book) {
  // The menu is built once, from the book the screen opens with. Credit and debit books get the
  // purchase filter set here, though setBook hides the button for them. Each entry pairs the key
  // toolPressed matches with its title.
  std::vector<ReportScreen::ToolEntry> entries;
  for (BookFilter f : BookFilters(book == BillBook::Sales ? BillBook::Sales : BillBook::Purchase))
    entries.push_back({BookFilterKey(f), BookFilterTitle(book, f)});
  return entries;
}

}  // namespace

BillBookScreen::BillBookScreen(const QString& formName, BillBook book, QWidget* parent)
    : ReportScreen(formName, book == BillBook::Sales ? QStringLiteral("Sales Book") : QStringLiteral("Purchase Book"),
                   parent),
      book_(book) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  setTools({{QStringLiteral("OPTION"), {}, FilterEntries(book)},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F2, QStringLiteral("DATE"));
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F2 - Date   F3 - Print   Esc - Exit"));

  // The filter row's title and list sit above the grid, which takes the spare height.
  filters_ = MakeFilterRow(this, body());
  body()->addWidget(grid(), 1);

  // A line picked in the list (clicked, or chosen from the keyboard) lists that account's,
  // party's or sales person's bills.
  connect(filters_.list, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    // An empty key lists nothing, so only a real pick relists.
    if (!key.isEmpty()) Rs_Gen();
  });
  InstallEnterAsTab(this);

  // The period is set before setBook, which ends by listing the book.
  SetReportPeriod(ReportPeriod::TenDays);
  setBook(book);
}

// The BRISEL columns apply only to the sales book.
bool BillBookScreen::brisel() const { return book_ == BillBook::Sales && Traits().brisel; }

QString BillBookScreen::title() const { return filters_.title->text(); }

DataCombo* BillBookScreen::filterList() const { return filters_.list; }

void BillBookScreen::setBook(BillBook book) {
  book_ = book;
  if (QAction* option = tool(QStringLiteral("OPTION"))) option->setVisible(BillBookHasOptions(book));
  // Changing book resets to the whole book with no choice; a credit book opened after a party
  // filter, for example, lists all its bills.
  filter_ = BookFilter::Total;
  ClearChoices(filters_);
  filters_.title->setText(BillBookOpeningTitle(book));
  Rs_Gen();
}

void BillBookScreen::chooseFilter(BookFilter filter) {
  filter_ = filter;
  filters_.title->setText(BookFilterTitle(book_, filter));
  ClearChoices(filters_);
  // TaxWise, Party and Salesman wait for a pick in the list, which relists through the list's
  // signal; Total, Cash and Credit list at once.
  if (BookFilterNeedsChoice(filter)) OfferChoices(filters_, BookFilterList(book_, filter));
  else Rs_Gen();
}

void BillBookScreen::Rs_Gen() {
  setWindowTitle(PeriodCaption(BillBookHeading(book_)));
  GridSetup setup;
  // There are three layouts: BRISEL sales with transport columns, plain sales that hide the vno,
  // Vtype and cancel columns the query still returns, and purchase-side books that hide only vno.
  // Each layout totals its money columns.
  setup.visibleRows = 21;
  setup.pictures = BillBookPictures(book_, brisel());
  if (brisel()) {
    setup.totals = {kBriselAmount, kBriselOthers, kBriselBillAmount};
    setup.widths = {{kBookDate, 1000},        {kBookBillNo, 1100},       {kBookParty, 3300},
                    {kBriselAmount, 900},     {kBriselOthers, 800},      {kBriselBillAmount, 1200},
                    {kBriselTransport, 2000}, {kBriselBundles, 1000}};
    setup.leftAligned = {kBriselTransport, kBriselGrNo};
  } else if (book_ == BillBook::Sales) {
    setup.hidden = {kBookVno, kBookVtype, kBookCancel};
    setup.totals = {kBookAmount, kBookTax, kBookOthers, kBookBillAmount};
    setup.widths = {{kBookDate, 1000},   {kBookBillNo, 1100}, {kBookParty, 3300},      {kBookAmount, 1450},
                    {kBookTax, 1450},    {kBookOthers, 1450}, {kBookBillAmount, 1450}};
  } else {
    setup.hidden = {kBookVno};
    setup.totals = {kBookAmount, kBookTax, kBookOthers, kBookBillAmount};
    setup.widths = {{kBookParty, 3300}, {kBookAmount, 1500}, {kBookTax, 1200}, {kBookOthers, 1200},
                    {kBookBillAmount, 1500}};
  }
  // With no key chosen yet the condition is empty, so a TaxWise, Party or Salesman filter lists
  // the whole book until a pick is made.
  const BoundSql filter = BookFilterCondition(book_, filter_, ChosenKey(filters_));
  ShowReportQuery(*grid(), BillBookQuery(book_, gFromDate, gToDate, BranchFilter(), filter, brisel()), setup);
}

void BillBookScreen::PrintBook() {
  ReportPrintJob job;
  if (brisel()) {
    job.templateFile = QStringLiteral("salebookBRISEL.rpt");
    job.fillRows = [this] {
      // The grid's rows are copied into the temporary table by position; in salebook, for example,
      // the fields Day1 to Day4 take amount, tax, others and bill amount.
      GridToTempRc(*grid(),
                   {"BillDate", "BillNo", "AcName", "Day1", "Day2", "Day3", "STATEID", "AREAID", "trndate", "areaname"},
                   {kBookDate, kBookBillNo, kBookParty, kBriselAmount, kBriselOthers, kBriselBillAmount,
                    kBriselTransport, kBriselGrNo, kBriselGrDate, kBriselBundles});
    };
  } else if (book_ == BillBook::Sales) {
    job.templateFile = QStringLiteral("salebook.rpt");
    job.fillRows = [this] {
      GridToTempRc(*grid(), {"BillDate", "BillNo", "AcName", "Day1", "Day2", "Day3", "Day4"},
                   {kBookDate, kBookBillNo, kBookParty, kBookAmount, kBookTax, kBookOthers, kBookBillAmount});
    };
  } else {
    job.templateFile = QStringLiteral("PurchaseBook.rpt");
    job.fillRows = [this] {
      // The purchase template gets only date, bill number, party and bill amount, the last as
      // Day1.
      GridToTempRc(*grid(), {"BillDate", "BillNo", "Acname", "Day1"},
                   {kBookDate, kBookBillNo, kBookParty, kBookBillAmount});
    };
  }
  // The list's text joins the caption only while the list is enabled; with the list disabled the
  // caption is the title followed by " : ".
  job.caption = title() + QStringLiteral(" : ") + (filters_.list->isEnabled() ? filters_.list->currentText() : QString());
  job.period = PeriodCaption(QString());
  // The sales templates get their Text and TextRate formulas blanked.
  if (book_ == BillBook::Sales) job.formulas << QStringLiteral("Text=''") << QStringLiteral("TextRate=''");
  PrintReport(job);
}

void BillBookScreen::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    // The picked entry's key, such as "6" for Party, is matched against the book's filters, so
    // books without options match nothing.
    for (BookFilter f : BookFilters(book_))
      if (BookFilterKey(f) == entry) chooseFilter(f);
  } else if (key == u"DATE") {
    // A cancelled date dialog keeps the list as it was, while a branch choice always relists.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    Rs_Gen();
  } else if (key == u"BRANCH") {
    chooseBranch();
    Rs_Gen();
  } else if (key == u"PRINT" || key == u"MAIL") {
    // Mail goes through the same print as Print.
    PrintBook();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
