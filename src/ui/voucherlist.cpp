// The voucher list and the dispatch to the screen that owns a voucher type; see voucherlist.h.
#include "ui/voucherlist.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/perioddialog.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screenframe.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

namespace {

const QString kFormName = QStringLiteral("frmEditDisplay");

// Layout sizes given in twips, in pixels (15 twips to a pixel at the usual 96 dpi).
constexpr int Twips(int twips) { return twips / 15; }

}  // namespace

void ShowVoucher(const QString& vtype, int exciseMark) {
  if (const auto target = VoucherScreenFor(vtype, exciseMark))
    Screens().show(target->form, target->members, target->newInstance);
}

// --- The screen ---------------------------------------------------------------------------

frmEditDisplay::frmEditDisplay(const QString& vtype, QWidget* parent)
    : QWidget(parent),
      vtype_(vtype),
      grid_(new ReportView(this)),
      frame_(new QFrame(this)),
      partyLabel_(new QLabel(QStringLiteral("Party "), frame_)),
      partyBox_(new DataCombo(frame_)),
      documentBox_(new DataCombo(frame_)) {
  setObjectName(kFormName);
  setWindowTitle(QStringLiteral("Voucher Modification"));
  grid_->setObjectName(QStringLiteral("ReportView1"));
  grid_->setSelectionMode(1);  // the picked row is highlighted
  grid_->hide();
  frame_->setObjectName(QStringLiteral("Frame(0)"));
  partyLabel_->setObjectName(QStringLiteral("Label(2)"));
  partyBox_->setObjectName(QStringLiteral("dbcombo(0)"));
  documentBox_->setObjectName(QStringLiteral("dbcombo(1)"));
  auto* documentLabel = new QLabel(QStringLiteral("Document No"), frame_);
  documentLabel->setObjectName(QStringLiteral("Label(1)"));

  const char* captions[] = {"&Date", "&All", "&OK", "&Exit"};
  auto* buttons = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    cmd_[i] = new QPushButton(QString::fromLatin1(captions[i]), frame_);
    cmd_[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
    cmd_[i]->setAutoDefault(true);  // Enter presses the button that has the focus
    buttons->addWidget(cmd_[i]);
  }
  auto* boxes = new QGridLayout;
  boxes->addWidget(partyLabel_, 0, 0);
  boxes->addWidget(partyBox_, 0, 1);
  boxes->addWidget(documentLabel, 1, 0);
  boxes->addWidget(documentBox_, 1, 1);
  boxes->setColumnStretch(1, 1);
  auto* frameLayout = new QHBoxLayout(frame_);
  frameLayout->addLayout(boxes, 1);
  frameLayout->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addWidget(frame_);

  connect(grid_, &ReportView::Click, this, [this] { pickRow(grid_->Row()); });
  connect(grid_, &ReportView::DblClick, this, [this] {
    pickRow(grid_->Row());
    ok();
  });
  // Esc leaves the list as it leaves every screen (the grid would take it for a pick).
  grid_->grid()->installEventFilter(this);
  connect(partyBox_, &QComboBox::activated, this, [this] {
    const QString key = partyBox_->BoundText();
    if (key.isEmpty()) return;
    partyKey_ = key;
    BuildVoucherList();
  });
  connect(documentBox_, &DataCombo::boundTextChanged, this, [this](const QString& vno) {
    if (!vno.isEmpty()) pickDocument(vno);
  });
  connect(cmd_[0], &QPushButton::clicked, this, &frmEditDisplay::choosePeriod);
  connect(cmd_[1], &QPushButton::clicked, this, &frmEditDisplay::showAll);
  connect(cmd_[2], &QPushButton::clicked, this, &frmEditDisplay::ok);
  connect(cmd_[3], &QPushButton::clicked, this, &frmEditDisplay::exitList);
  load(vtype);
}

void frmEditDisplay::load(const QString& vtype) {
  vtype_ = vtype;
  move(0, 0);
  resize(Twips(10120), Twips(7100));
  frame_->hide();
  gFromDate = Today();
  gToDate = Today();
  gSelVno = 0;  // no voucher picked yet
  FillPartyCombo();
}

void frmEditDisplay::setVtype(const QString& vtype) {
  vtype_ = vtype;
  FillPartyCombo();
  if (isVisible()) activate();
}

void frmEditDisplay::unload() { CloseScreen(this); }

void frmEditDisplay::FillPartyCombo() {
  const auto source = PartyBoxFor(vtype_);
  partyLabel_->setText(source ? source->label : QStringLiteral("Party "));
  if (!source) {
    partyBox_->setRowSource({}, {});
    return;
  }
  FillCombo(source->table, source->key, source->shown, *partyBox_, source->condition, source->order);
  partyBox_->setListField(source->shown);
  partyBox_->setBoundColumn(source->key);
}

void frmEditDisplay::SetCaption() { setWindowTitle(VoucherListCaption(vtype_, gMode)); }

void frmEditDisplay::activate() {
  partyKey_.clear();
  SetCaption();
  BuildVoucherList();
  frame_->show();
  if (grid_->isVisible()) grid_->grid()->setFocus();
}

void frmEditDisplay::BuildVoucherList() {
  grid_->hide();
  // The caption shows the period the list covers.
  setWindowTitle(PeriodCaption(QString()));
  exciseMark_ = 0;
  const VoucherListSql query = BuildVoucherListSql(vtype_, gFromDate, gToDate, partyKey_);
  const Recordset rows = VoucherListRows(query);
  // The grid shows these rows rather than running the query again: the party key is a
  // bound value, which a query text alone cannot carry.
  grid_->setRecordset(rows);
  fillDocumentBox(rows);
  if (rows.empty()) {
    // Nothing listed, nothing picked: OK must not open a voucher from an earlier list.
    gSelVno = 0;
    return;
  }
  grid_->setVisibleRows(21);
  grid_->setConnectionString(gDb->ConnectionString());
  grid_->Refresh();
  SetListColumns();
  grid_->Rebind();
  if (grid_->dataRowCount() == 0) return;
  // The cursor stands in the first shown column: from the hidden voucher number the arrow
  // keys would not move it.
  for (int c = 1; c < grid_->COLS(); ++c) {
    if (!grid_->grid()->isColumnHidden(c)) {
      grid_->setCol(c);
      break;
    }
  }
  grid_->show();
  selectRow(1);
}

void frmEditDisplay::SetListColumns() {
  const VoucherListColumns columns = ListColumnsFor(vtype_);
  grid_->HideColumns(std::vector<int>(columns.hidden.begin(), columns.hidden.end()));
  for (const auto& [column, twips] : columns.widths) grid_->setColWidth(column, twips);
}

void frmEditDisplay::fillDocumentBox(const Recordset& rows) {
  // The box offers the listed vouchers by their document number (the voucher number for
  // kinds without one); a typed number counts only when it is one of them.
  int shown = -1;
  for (const char* name : {"Invoice#", "Doc No", "Bill No", "Challan#", "Document No"})
    if ((shown = rows.fieldIndex(QLatin1String(name))) >= 0) break;
  std::vector<QVariantList> entries;
  QSet<long long> seen;
  for (int r = 0; r < rows.recordCount(); ++r) {
    const long long vno = rows.at(r, 0).toLongLong();
    if (seen.contains(vno)) continue;
    seen.insert(vno);
    const QVariant number = shown >= 0 ? rows.at(r, shown) : QVariant(vno);
    entries.push_back({number.isNull() ? QString() : number.toString(), QString::number(vno)});
  }
  documentBox_->setRowSource({QStringLiteral("DocNo"), QStringLiteral("vno")}, entries);
}

void frmEditDisplay::pickRow(int row) {
  if (row < 1 || row >= grid_->Rows()) return;
  exciseMark_ = 0;
  const long long vno = grid_->TextMatrix(row, 1).toLongLong();
  if (vno == 0) return;  // a row without a number picks nothing
  gSelVno = vno;
  if (ListShowsExciseMark(vtype_) && grid_->COLS() > 6)
    exciseMark_ = grid_->TextMatrix(row, 6).toInt();
}

void frmEditDisplay::selectRow(int row) {
  grid_->SelectRow(row);
  pickRow(row);
}

void frmEditDisplay::pickDocument(const QString& vno) {
  for (int row = 1; row < grid_->Rows(); ++row) {
    if (grid_->TextMatrix(row, 1) == vno) {
      selectRow(row);
      return;
    }
  }
}

void frmEditDisplay::choosePeriod() {
  const QDate from = gFromDate, to = gToDate;
  frmdate::showModal(this);
  if (gFromDate != from || gToDate != to) BuildVoucherList();
}

void frmEditDisplay::showAll() {
  partyKey_.clear();
  partyBox_->setBoundText({});
  documentBox_->setBoundText({});
  BuildVoucherList();
}

void frmEditDisplay::ok() {
  if (gSelVno == 0) {
    MsgBox(QStringLiteral("Please Select Voucher "), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  if (vtype_.toUpper() == u"PURC" && exciseMark_ == 1 && gMode == u"D") {
    // Sales have drawn on this purchase's duty-paid stock: it cannot go.
    if (PurchaseDrawnOn(gSelVno)) {
      MsgBox(QStringLiteral("Deletion cannot be done, Sale invoice has been made agt this Bill"), MsgButtons::Ok,
             MsgIcon::Exclamation);
      gSelVno = 0;
      return;
    }
  }
  // What the screen is about to show, as it is now: its save tells whether another
  // workstation changed the voucher meanwhile.
  NoteOpenedVoucher(gSelVno);
  frame_->hide();
  const QString kind = vtype_;
  unload();
  ShowVoucher(kind);
}

void frmEditDisplay::exitList() {
  const QString kind = vtype_;
  unload();
  gMode = QStringLiteral("I");
  gSelVno = 0;
  ShowVoucher(kind);
}

void frmEditDisplay::ShowVoucher(const QString& vtype) { ::ShowVoucher(vtype, exciseMark_); }

void frmEditDisplay::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    // Inside the main window the list lives in a sub-window, which is what gets activated.
    if (QMdiSubWindow* sub = ScreenFrame(this))
      connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] {
        if (deactivated_) activate();
        deactivated_ = false;
      });
  }
  activate();
}

bool frmEditDisplay::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) {
    // A message or the period dialog over the list is no visit elsewhere: coming back from
    // it must not rebuild the list and move the pick.
    if (!QApplication::activeModalWidget()) deactivated_ = true;
  } else if (event->type() == QEvent::WindowActivate && deactivated_ && isWindow()) {
    deactivated_ = false;
    activate();
  }
  return QWidget::event(event);
}

bool frmEditDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->grid() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    exitList();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmEditDisplay::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    exitList();
    return;
  }
  QWidget::keyPressEvent(event);
}

// --- Opening ---------------------------------------------------------------------------------

void OpenVoucherList(const QString& vtype) {
  if (auto* open = qobject_cast<frmEditDisplay*>(Screens().instance(kFormName))) {
    // A list that was closed but is not gone yet loads afresh, as a new one would.
    if (open->isVisible()) {
      open->setVtype(vtype);
    } else {
      open->load(vtype);
    }
  }
  Screens().show(kFormName, {{QStringLiteral("Vtype"), vtype}});
}

void registerVoucherListScreens() {
  Screens().add(kFormName, [](const QVariantMap& members) -> QWidget* {
    return new frmEditDisplay(members.value(QStringLiteral("Vtype")).toString());
  });
}
