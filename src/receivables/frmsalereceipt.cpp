// The invoice-wise outstanding screen; see frmsalereceipt.h.
#include "receivables/frmsalereceipt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include "data/globals.h"
#include "data/values.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Columns of the bill-wise lists; kBillDate is hidden only for the plain bill-wise list.
enum { kName = 1, kBill, kDate, kAmount, kReceipt, kBalance, kBillDate };
// Columns of the sales-versus-outstanding list.
enum { kParty = 1, kTotal, kReceived, kOutstanding, kPercent };
const QString kPicture = QStringLiteral("0.00");
}  // namespace

// "Vtyp" and "FormName" pick the list, with "AR" and "BILLWISE" when missing; they are fixed for
// the screen's life.
frmSaleReceipt::frmSaleReceipt(const QVariantMap& members, QWidget* parent)
    : ReportScreen(QStringLiteral("frmSaleReceipt"), QStringLiteral("Invoice wise Outstanding"), parent),
      vtyp_(members.value(QStringLiteral("Vtyp"), QStringLiteral("AR")).toString()),
      formName_(members.value(QStringLiteral("FormName"), QStringLiteral("BILLWISE")).toString()) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::MonthBack);
  setPeriodReportTools({QStringLiteral("ALL")});

  party_ = new DataCombo(this);
  party_->setObjectName(QStringLiteral("dbcbobank"));
  DropDownOnEntry(party_);
  onlyDue_ = new QCheckBox(QStringLiteral("Only Due Bills "), this);
  onlyDue_->setObjectName(QStringLiteral("chkDue"));
  // The due filter is hidden for the SALE list, but choice() still reads its tick.
  onlyDue_->setVisible(formName_ != u"SALE");
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Party"), this));
  row->addWidget(party_, 1);
  row->addWidget(onlyDue_);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);

  // The first listing runs while the party combo is still empty, so it covers every party.
  List();
  // Supplier accounts are chosen either by the purchase form name or by "AP"; either way only
  // accounts that have ledger rows are offered.
  const bool suppliers = formName_ == u"BILLWISEPURC" || vtyp_ == u"AP";
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *party_,
            QStringLiteral(" where grpid = ? and accid in (select accid from ldgr)"), QStringLiteral(" order by acname"),
            {suppliers ? QStringLiteral("BL023") : QStringLiteral("BA025")});
  party_->setBoundText({});
  // An empty key does not relist; ALL relists itself after clearing the party.
  connect(party_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (!key.isEmpty()) List();
  });
  // toggled is emitted for every change of the tick, so each one relists.
  connect(onlyDue_, &QCheckBox::toggled, this, [this] { List(); });
}

OutstandingChoice frmSaleReceipt::choice() const {
  OutstandingChoice c;
  // Any form name other than "SALE" or "BILLWISEPURC", the default "BILLWISE" included, gives the
  // bill-wise list.
  c.list = formName_ == u"SALE"           ? OutstandingList::SalesVersusOutstanding
           : formName_ == u"BILLWISEPURC" ? OutstandingList::SupplierBills
                                          : OutstandingList::BillWise;
  c.payables = vtyp_ == u"AP";
  // Checked for null so a choice made before the widgets exist reads as no filter.
  c.onlyDue = onlyDue_ && onlyDue_->isChecked();
  // The party filter applies only while the combo shows text; cleared text means every party.
  c.party = party_ && !party_->currentText().isEmpty() ? party_->BoundText() : QString();
  c.from = gFromDate;
  c.to = gToDate;
  return c;
}

void frmSaleReceipt::List() {
  if (formName_ == u"SALE")
    Rs_Gen();
  else
    Billwise();
}

void frmSaleReceipt::Billwise() {
  const OutstandingChoice c = choice();
  GridSetup setup;
  setup.visibleRows = 21;
  setup.totals = {kAmount, kReceipt, kBalance};
  setup.widths = {{kName, 3130}, {kBill, 1760}, {kDate, 1760}, {kAmount, 1760}, {kReceipt, 1760}};
  // The supplier list hides no column, so its bill date column stays visible.
  if (c.list == OutstandingList::BillWise) setup.hidden = {kBillDate};
  setup.pictures = {{kAmount, kPicture}, {kReceipt, kPicture}, {kBalance, kPicture}};
  const bool shown = ShowReportQuery(*grid(), OutstandingBillsSql(c), setup);
  if (QAction* print = tool(QStringLiteral("PRINT"))) print->setEnabled(shown);
}

void frmSaleReceipt::Rs_Gen() {
  GridSetup setup;
  setup.visibleRows = 21;
  setup.totals = {kTotal, kReceived, kOutstanding, kPercent};
  setup.widths = {{kParty, 3100}, {kTotal, 1960}, {kReceived, 1960}, {kOutstanding, 1960}, {kPercent, 2160}};
  setup.pictures = {{kTotal, kPicture}, {kReceived, kPicture}, {kOutstanding, kPicture}, {kPercent, kPicture}};
  const bool shown = ShowReportQuery(*grid(), SalesOutstandingSql(choice()), setup);
  if (QAction* print = tool(QStringLiteral("PRINT"))) print->setEnabled(shown);
  if (!shown) return;
  ReportView& g = *grid();
  // The grid's own total for kPercent is the sum of the rows' percentages; it is replaced by the
  // outstanding over the total sales, and left as summed when total sales are zero or less.
  const double total = g.ColumnTotal(kTotal);
  // The percentage of the totals is the outstanding over the sales, not the rows' sum.
  if (total > 0)
    g.setColumnTotalText(kPercent, FormatFixed(OutstandingPercent(total, g.ColumnTotal(kOutstanding)), 2));
}

void frmSaleReceipt::Print() {
  ReportPrintJob job;
  job.period = PeriodCaption({});
  if (formName_ == u"SALE") {
    job.templateFile = QStringLiteral("SalesOutstanding.rpt");
    job.fillRows = [this] {
      GridToTempRc(*grid(), {"acname", "amount", "Received", "day1", "day2"},
                   {kParty, kTotal, kReceived, kOutstanding, kPercent});
    };
    // Without a shown grid the percent formula is 0.
    const double percent = grid()->gridShown() ? grid()->ColumnTotal(kPercent) : 0;
    job.formulas << QStringLiteral("receipt=%1").arg(QString::number(percent, 'f', 2));
  } else {
    job.templateFile = QStringLiteral("BillWiseSales.rpt");
    // A supplier's list has no hidden date column: its "Date" text is read as mm/dd/yyyy.
    const bool supplier = formName_ == u"BILLWISEPURC";
    job.fillRows = [this, supplier] {
      // A supplier's rows skip the bill date column, as the comment above says; the other lists
      // send kBillDate as "Billdate".
      if (supplier)
        GridToTempRc(*grid(), {"acname", "BillNo", "amount", "Received", "day1"},
                     {kName, kBill, kAmount, kReceipt, kBalance});
      else
        GridToTempRc(*grid(), {"acname", "BillNo", "Billdate", "amount", "Received", "day1"},
                     {kName, kBill, kBillDate, kAmount, kReceipt, kBalance});
    };
    job.formulas << QStringLiteral("Rcaption='Bill-Wise Outstanding'");
  }
  PrintReport(job);
}

void frmSaleReceipt::toolPressed(const QString& key, const QString&) {
  if (key == u"ALL") {
    // Clearing the party does not relist by itself, since an empty key is ignored, so List runs
    // here.
    party_->setBoundText({});
    List();
  } else if (key == u"DATE") {
    // A cancelled period choice keeps the current list.
    if (choosePeriod() != PeriodChoice::Cancelled) List();
  } else if (key == u"BRANCH") {
    chooseBranch();
    List();
  } else if (key == u"PRINT" || key == u"MAIL") {
    Print();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
