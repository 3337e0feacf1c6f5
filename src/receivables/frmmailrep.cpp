// The mailing labels screen; see frmmailrep.h.
#include "receivables/frmmailrep.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/recordset.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// List columns, and the query's columns they show.
enum { kName, kAdr1, kPhone, kMobile, kContact, kAdr2, kAdr3 };
// F3 and F4 print only when something is ticked; the menu entries print in any case.
const QString kKeyPrefix = QStringLiteral("KEY");
}  // namespace

frmMailRep::frmMailRep(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmMailRep"), QStringLiteral("Mailing Labels"), parent) {
  placeAtTopLeft(10500, 6500);
  ShowBack(true);
  setTools({{QStringLiteral("ALL")},
            {QStringLiteral("PRINT"),
             QStringLiteral("  Print  "),
             {{QStringLiteral("PS"), QStringLiteral("Print Selected")},
              {QStringLiteral("PA"), QStringLiteral("Print All")},
              {QStringLiteral("P2C"), QStringLiteral("Print 2 Cols Labels")},
              {QStringLiteral("P3C"), QStringLiteral("Print 3 Cols Labels")}}},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F2, QStringLiteral("ALL"));
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"), kKeyPrefix + QStringLiteral("P2C"), KeyRule::Always);
  bindKey(Qt::Key_F4, QStringLiteral("PRINT"), kKeyPrefix + QStringLiteral("P3C"), KeyRule::Always);
  setKeyList(QStringLiteral(
      " F1 = Help     F2 - All     F3 - Print 2 Col Labels    F4 - Print 3 Col Labels    Esc - Exit"));
  // The shared grid is hidden because parties are shown in a checkable list.
  grid()->hide();

  partyBox_ = new DataCombo(this);
  partyBox_->setObjectName(QStringLiteral("DtcType"));
  DropDownOnEntry(partyBox_);
  searchBox_ = new QLineEdit(this);
  searchBox_->setObjectName(QStringLiteral("Text1"));
  auto* go = new QPushButton(QStringLiteral("   &Go  "), this);
  go->setObjectName(QStringLiteral("Command1"));
  city_ = new DataCombo(this);
  city_->setObjectName(QStringLiteral("dbcity"));
  auto* top = new QHBoxLayout;
  auto* partyLabel = new QLabel(QStringLiteral("Party :"), this);
  partyLabel->setObjectName(QStringLiteral("lblacc(0)"));
  auto* searchLabel = new QLabel(QStringLiteral("Search:"), this);
  searchLabel->setObjectName(QStringLiteral("Label2(0)"));
  auto* cityLabel = new QLabel(QStringLiteral("City"), this);
  cityLabel->setObjectName(QStringLiteral("lblAddr(1)"));
  top->addWidget(partyLabel);
  top->addWidget(partyBox_, 2);
  top->addWidget(searchLabel);
  top->addWidget(searchBox_, 1);
  top->addWidget(go);
  top->addWidget(cityLabel);
  top->addWidget(city_, 1);
  body()->addLayout(top);

  auto* second = new QHBoxLayout;
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("Label1"));
  auto* selectAll = new QPushButton(QStringLiteral("&Select / De-Select All"), this);
  selectAll->setObjectName(QStringLiteral("Command2"));
  withContact_ = new QCheckBox(QStringLiteral("&Print with Contact Person"), this);
  withContact_->setObjectName(QStringLiteral("Checkprint"));
  second->addWidget(caption_);
  second->addStretch(1);
  second->addWidget(withContact_);
  second->addWidget(selectAll);
  body()->addLayout(second);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("ListView"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QStringLiteral("Party"), QStringLiteral("Address"), QStringLiteral("Phone No."),
                          QStringLiteral("Mobile No."), QStringLiteral("Contact Person"), QStringLiteral("Adr2"),
                          QStringLiteral("Adr3")});
  // Each column as wide as what it holds (names and addresses whole); the list scrolls sideways
  // when they need more than the screen has.
  list_->header()->setStretchLastSection(true);
  body()->addWidget(list_, 1);

  // Choosing a party from the box drops any text search and lists just that party. Changes made
  // while filling_ is set are ignored, as are an empty box or an empty key.
  connect(partyBox_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (filling_ || partyBox_->currentText().isEmpty() || key.isEmpty()) return;
    search_.clear();
    searchBox_->clear();
    party_ = key;
    ShowMailParties();
  });
  connect(go, &QPushButton::clicked, this, [this] {
    // Go searches by text instead, so the party is cleared. filling_ stops that clearing from
    // running the party handler.
    party_.clear();
    {
      filling_ = true;
      partyBox_->setBoundText({});
      filling_ = false;
    }
    search_ = searchBox_->text().trimmed();
    ShowMailParties();
  });
  // A city change reloads the list with the current party or search, unless the boxes are being
  // filled.
  connect(city_, &DataCombo::boundTextChanged, this, [this] {
    if (!filling_) ShowMailParties();
  });
  connect(selectAll, &QPushButton::clicked, this, [this] {
    // Each click alternates between ticking and unticking every row. It follows selectAll_, not
    // the rows' current ticks.
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
      list_->topLevelItem(i)->setCheckState(kName, selectAll_ ? Qt::Checked : Qt::Unchecked);
    selectAll_ = !selectAll_;
  });
  ChainTabOrder({partyBox_, searchBox_, go, city_, selectAll, withContact_, list_});
  InstallEnterAsTab(this);

  // The boxes are filled first because ShowMailParties reads the city box.
  FillMailCombos();
  ShowMailParties();
}

bool frmMailRep::event(QEvent* event) {
  // The boxes follow the masters each time the screen comes forward.
  if (event->type() == QEvent::WindowActivate) FillMailCombos();
  return ReportScreen::event(event);
}

void frmMailRep::FillMailCombos() {
  // filling_ stays set for the whole refill, so neither box's change handler reloads the list.
  filling_ = true;
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *partyBox_,
            QStringLiteral(" where grpid in ('BL023', 'BA025')"), QStringLiteral(" order by acname"));
  const Recordset cities =
      gDb->openrset(QStringLiteral("select areaname, areaid from city order by areaname"));
  // The chosen city is read before the new rows are set and is put back afterwards.
  const QString city = city_->BoundText();
  city_->setRowSource(cities);
  city_->setBoundText(city);
  filling_ = false;
}

void frmMailRep::ShowMailParties() {
  // The party key, the search text and the city together select the rows.
  const BoundSql sql = MailPartiesSql({party_, search_, city_->BoundText()});
  const Recordset rs = gDb->openrset(sql.text, sql.params);
  list_->clear();
  for (int r = 0; r < rs.recordCount(); ++r) {
    auto* item = new QTreeWidgetItem(list_);
    // Query column c fills list column c, for each c from kName to kAdr3.
    for (int c = kName; c <= kAdr3; ++c) item->setText(c, rs.at(r, c).toString());
    item->setCheckState(kName, Qt::Unchecked);
  }
  const bool any = list_->topLevelItemCount() > 0;
  // An empty result hides the list, and the caption then says that no party exists.
  list_->setVisible(any);
  // Columns are sized after the rows are added, so each fits its longest text.
  for (int c = kName; c <= kAdr3; ++c) list_->resizeColumnToContents(c);
  caption_->setText(any ? QStringLiteral("Party") : QStringLiteral("No Party Exists"));
}

int frmMailRep::tickedCount() const {
  int ticked = 0;
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->checkState(kName) == Qt::Checked) ++ticked;
  return ticked;
}

// Only the ticked rows, in list order, become print rows, and the contact-person box decides
// whether contacts are printed with them.
void frmMailRep::FillMailTemp() {
  std::vector<MailAddress> addresses;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    if (item->checkState(kName) != Qt::Checked) continue;
    // MailAddress takes the three address lines first, then phone, mobile and contact, which is
    // not the order of the list columns.
    addresses.push_back({item->text(kName), item->text(kAdr1), item->text(kAdr2), item->text(kAdr3),
                         item->text(kPhone), item->text(kMobile), item->text(kContact)});
  }
  WriteMailRows(addresses, withContact_->isChecked());
}

void frmMailRep::PrintReport(const QString& key) {
  ReportPrintJob job;
  // P2C and P3C choose the two- and three-column labels. Any other key, such as PS or PA, uses the
  // one-column listing.
  job.templateFile = key == u"P2C"   ? QStringLiteral("MailListing2col.rpt")
                     : key == u"P3C" ? QStringLiteral("MailListing3col.rpt")
                                     : QStringLiteral("MailListing.rpt");
  // The rows are filled from the list when the print job asks for them.
  job.fillRows = [this] { FillMailTemp(); };
  ::PrintReport(job);
}

void frmMailRep::showAll() {
  // All three filters are cleared under filling_, so the list is loaded only once, at the end.
  filling_ = true;
  searchBox_->clear();
  partyBox_->setBoundText({});
  city_->setBoundText({});
  filling_ = false;
  party_.clear();
  search_.clear();
  ShowMailParties();
}

void frmMailRep::toolPressed(const QString& key, const QString& entry) {
  if (key == u"ALL") {
    showAll();
  } else if (key == u"PRINT") {
    // The prefix is stripped to get the template key.
    if (entry.startsWith(kKeyPrefix)) {
      if (tickedCount() > 0) PrintReport(entry.mid(kKeyPrefix.size()));
    } else if (!entry.isEmpty()) {
      PrintReport(entry);
    }
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
