// Near expiry; see nearexpiry.h.
#include "pharmacy/nearexpiry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "pharmacy/core/pharmareports.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

// The constructor ends by listing with no brand key and no expiry limit, which is why every batch
// shows right after opening.
frmNearExp::frmNearExp(QWidget* parent)
    : PharmaReportScreen(QStringLiteral("frmNearExp"), QStringLiteral("Near Expiry Date"), 9200, 6750, parent) {
  SetReportPeriod(ReportPeriod::MonthBack);
  auto* row = new QGridLayout;
  month_ = new QLineEdit(this);
  month_->setObjectName(QStringLiteral("txtMnthYr(0)"));
  // Month takes at most two characters and year four; they are read only when Show is pressed, so
  // typing alone never changes the rows.
  month_->setMaxLength(2);
  year_ = new QLineEdit(this);
  year_->setObjectName(QStringLiteral("txtMnthYr(1)"));
  year_->setMaxLength(4);
  show_ = new QPushButton(QStringLiteral("Show"), this);
  show_->setObjectName(QStringLiteral("cmdShow"));
  show_->setAutoDefault(true);
  const AllOrSelective choice = MakeAllOrSelective(this);
  all_ = choice.all;
  selective_ = choice.selective;
  brand_ = choice.list;
  row->addWidget(new QLabel(QStringLiteral("Month"), this), 0, 0);
  row->addWidget(month_, 0, 1);
  row->addWidget(new QLabel(QStringLiteral("Year"), this), 0, 2);
  row->addWidget(year_, 0, 3);
  row->addWidget(show_, 0, 4);
  row->addWidget(all_, 1, 0);
  row->addWidget(selective_, 1, 1);
  row->addWidget(brand_, 1, 2, 1, 3);
  row->setColumnStretch(5, 1);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);

  connect(show_, &QPushButton::clicked, this, &frmNearExp::showTyped);
  connect(all_, &QRadioButton::clicked, this, [this] {
    // The rows of a brand chosen before stay until the next Show or refresh; the list is
    // emptied, so that choosing the same brand again takes effect.
    brandId_.clear();
    // The blocker keeps setBoundText from emitting boundTextChanged, which would otherwise store
    // the empty key and rerun the query at once.
    const QSignalBlocker quiet(brand_);
    brand_->setBoundText({});
    brand_->setEnabled(false);
  });
  connect(selective_, &QRadioButton::clicked, this, [this] { brand_->setEnabled(true); });
  // Picking a brand reruns the list at once with the stored limit, so a month and year typed but
  // not yet shown are not applied.
  connect(brand_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    brandId_ = key;
    ShowNearExpiry();
  });
  ChainTabOrder({month_, year_, show_, all_, selective_, brand_});
  InstallEnterAsTab(this);

  FillCombo(QStringLiteral("Brand"), QStringLiteral("brandName"), QStringLiteral("brandid"), *brand_, {},
            QStringLiteral(" order by brandName"));
  all_->setChecked(true);
  brand_->setEnabled(false);
  ShowNearExpiry();
}

void frmNearExp::showTyped() {
  limit_ = TypedExpiryLimit(month_->text(), year_->text());
  ShowNearExpiry();
}

void frmNearExp::ShowNearExpiry() {
  const BoundSql query = NearExpiryQuery(brandId_);
  // The limit is copied so the filter lambda captures a value; the brand narrows the query itself,
  // while expiry is judged row by row on the text of the Exp Date column.
  const std::optional<int> limit = limit_;
  const Recordset rows = gDb->openrset(query.text, query.params).filtered([limit](const Recordset& rs, int row) {
    return NearExpiryListed(rs.at(row, QStringLiteral("Exp Date")).toString(), limit);
  });
  GridSetup setup;
  setup.visibleRows = 20;
  // Column 4 is totalled and shown with two decimals; columns 2 and 3 are left aligned.
  setup.totals = {4};
  setup.leftAligned = {2, 3};
  setup.pictures = {{4, QStringLiteral("#0.00")}};
  ShowReportRows(*grid(), rows, setup);
}

void frmNearExp::print() {
  printGrid(QStringLiteral("NearExp.rpt"),
            {QStringLiteral("Particulars"), QStringLiteral("Acname"), QStringLiteral("areaname"), QStringLiteral("Day1")},
            {1, 2, 3, 4});
}
