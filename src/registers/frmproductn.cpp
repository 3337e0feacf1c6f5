// The lens-power stock statement; see frmproductn.h.
#include "registers/frmproductn.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// A list of powers with check boxes, every one ticked; the id is kept with each item.
QListWidget* PowerList(const QString& name, const QString& query, QWidget* parent) {
  // The query's column 0 is the id kept in UserRole, and column 1 is the text shown. Every power
  // starts ticked, so the report covers all powers unless some are unticked.
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  const Recordset rs = gDb->openrset(query);
  for (const QVariantList& r : rs.rows()) {
    auto* item = new QListWidgetItem(r.at(1).toString(), list);
    item->setData(Qt::UserRole, r.at(0));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  return list;
}

// Gives the ids of the ticked items in list order, or an empty list when none is ticked.
QStringList Ticked(const QListWidget& list) {
  QStringList ids;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->checkState() == Qt::Checked) ids << list.item(i)->data(Qt::UserRole).toString();
  return ids;
}

// Wraps a power list in a titled group box so the two lists are labelled.
QWidget* Titled(const QString& title, QWidget* content, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(content);
  return box;
}

}  // namespace

// Builds the product box, the sphere list (from ProductGroup) and the cylinder list (from
// ProductCategory), and the power-type buttons.
frmProductN::frmProductN(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmProductN"));
  setWindowTitle(QStringLiteral("Stock Statement"));
  product_ = new DataCombo(this);
  product_->setObjectName(QStringLiteral("DbProduct"));
  product_->setMinimumWidth(240);
  FillCombo(QStringLiteral("Products"), QStringLiteral("ProdName"), QStringLiteral("prodid"), *product_, {},
            QStringLiteral("order by ProdName"));
  // Emptied after filling, so no product is chosen at start and BoundText() gives "".
  product_->setBoundText({});
  spheres_ = PowerList(QStringLiteral("lstSphere"),
                       QStringLiteral("select GroupId, GroupName from ProductGroup order by GroupName, GroupId"), this);
  cylinders_ = PowerList(
      QStringLiteral("lstCylinder"),
      QStringLiteral("select CatId, CategoryName from ProductCategory order by CategoryName, CatId"), this);
  // The three buttons share one group box, which makes them mutually exclusive. None is checked at
  // start.
  auto* types = new QGroupBox(QStringLiteral("Power"), this);
  positive_ = new QRadioButton(QStringLiteral("+ve"), types);
  positive_->setObjectName(QStringLiteral("optType(0)"));
  negative_ = new QRadioButton(QStringLiteral("-ve"), types);
  negative_->setObjectName(QStringLiteral("optType(1)"));
  compound_ = new QRadioButton(QStringLiteral("Compound"), types);
  compound_->setObjectName(QStringLiteral("optType(2)"));
  auto* typeRow = new QHBoxLayout(types);
  for (QRadioButton* option : {positive_, negative_, compound_}) typeRow->addWidget(option);
  auto* report = new QPushButton(QStringLiteral("Click For Report"), this);
  report->setObjectName(QStringLiteral("cmdReport"));
  report->setAutoDefault(true);
  auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
  exit->setObjectName(QStringLiteral("cmdExit"));
  exit->setAutoDefault(true);

  auto* productRow = new QHBoxLayout;
  auto* productLabel = new QLabel(QStringLiteral("Product"), this);
  productLabel->setBuddy(product_);
  productRow->addWidget(productLabel);
  productRow->addWidget(product_, 1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(Titled(QStringLiteral("Spherical"), spheres_, this));
  lists->addWidget(Titled(QStringLiteral("Cylinder"), cylinders_, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(productRow);
  layout->addLayout(lists, 1);
  layout->addWidget(types);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(report);
  buttons->addWidget(exit);
  layout->addLayout(buttons);

  connect(report, &QPushButton::clicked, this, &frmProductN::MakeReport);
  connect(exit, &QPushButton::clicked, this, [this] { CloseScreen(this); });
  // Enter moves along this tab chain, and Esc closes the screen.
  ChainTabOrder({product_, spheres_, cylinders_, positive_, negative_, compound_, report, exit});
  InstallEnterAsTab(this);
  CloseOnEscape(this);
}

// At most one power button can be checked. With none checked, type keeps the default of
// LensStatementChoice.
LensStatementChoice frmProductN::choice() const {
  LensStatementChoice c;
  c.prodid = product_->BoundText();
  c.spheres = Ticked(*spheres_);
  c.cylinders = Ticked(*cylinders_);
  if (positive_->isChecked()) c.type = PowerType::Positive;
  if (negative_->isChecked()) c.type = PowerType::Negative;
  if (compound_->isChecked()) c.type = PowerType::Compound;
  return c;
}

// Stock is looked up for the product chosen in the box at the time of the call.
double frmProductN::GetStock(const QString& cylinderId, const QString& sphereId) const {
  return ::GetStock(product_->BoundText(), cylinderId, sphereId);
}

void frmProductN::MakeReport() {
  const LensStatementChoice c = choice();
  // A statement needs at least one power on each axis, so the report stops here otherwise.
  if (c.spheres.isEmpty() || c.cylinders.isEmpty()) {
    MsgBox(QStringLiteral("Tick at least one sphere and one cylinder"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  WaitCursor wait;
  const LensStatement statement = BuildLensStatement(c);
  ReportPrintJob job;
  job.templateFile = QStringLiteral("StockReport.rpt");
  job.fillRows = [&statement] { WriteLensStatement(statement); };
  const QStringList names = FirstSphereNames(statement);
  for (int i = 0; i < names.size(); ++i)
    job.formulas << QStringLiteral("First%1='%2'").arg(QChar(u'A' + i)).arg(names[i]);
  // ManComp carries the product name as shown in the box, not its id.
  job.formulas << QStringLiteral("ManComp='") + product_->currentText() + u'\'';
  job.selectionTable = QStringLiteral("tempst");
  PrintReport(job);
}
