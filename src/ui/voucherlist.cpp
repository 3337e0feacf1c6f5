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

bool OneOf(const QString& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == QLatin1String(w)) return true;
  return false;
}

bool IsInvoiceKind(const QString& k) {
  return OneOf(k, {"SALE", "PURC", "CREDIT", "DEBIT", "SALEWI", "PURCWI", "CREDITWI", "DEBITWI", "EXPORT"});
}
bool IsLedgerKind(const QString& k) {
  return OneOf(k, {"RECEIPT", "JOUR", "PAYMENTS", "RECEIPTM", "PAYMENTSM", "CONTRA"});
}
bool IsStockKind(const QString& k) {
  return OneOf(k, {"ISSUE", "RECEIVE", "IISSUE", "IRECEIVE", "RISSUE", "RRECEIVE"});
}

// The listed rows of one voucher type: `columns` of the voucher's `lines` (one row per line
// of that table) joined to their voucher header and to the table `names` that gives the shown
// name, `nameJoin` saying how. Table and column names are this file's own.
QString VoucherLinesSql(const char* columns, const char* lines, const char* names, const char* nameJoin) {
  return QStringLiteral("select %1 from (%2 inner join masvoucher on %2.vno = masvoucher.vno) "
                        "inner join %3 on %4 where masvoucher.vtype = ? ")
      .arg(QLatin1String(columns), QLatin1String(lines), QLatin1String(names), QLatin1String(nameJoin));
}

// Layout sizes given in twips, in pixels (15 twips to a pixel at the usual 96 dpi).
constexpr int Twips(int twips) { return twips / 15; }

}  // namespace

// --- Rules -------------------------------------------------------------------------------

VoucherListSql BuildVoucherListSql(const QString& vtype, const QDate& from, const QDate& to,
                                   const QString& partyKey) {
  const QString k = vtype.toUpper();
  const QString period = QStringLiteral(" and ") + DateRange(from, to, QStringLiteral("masvoucher.trndate")) + u' ';
  const bool party = !partyKey.isEmpty();
  VoucherListSql q;
  q.params = {k};
  auto addParty = [&](const char* column) {
    if (!party) return QString();
    q.params << partyKey;
    return QStringLiteral(" and %1 = ? ").arg(QLatin1String(column));
  };
  if (IsInvoiceKind(k)) {
    q.sql = VoucherLinesSql("masvoucher.vno, salepur.billno as [Invoice#], showdate(masvoucher.trndate) as [Date], "
                            "accmst.acname as [Party Name], fmt(salepur.billamt, '0.00') as [Invoice Amount], "
                            "salepur.ebill",
                            "salepur", "accmst", "salepur.accid = accmst.accid") +
            period + addParty("salepur.accid") + QStringLiteral(" order by masvoucher.trndate, masvoucher.vno");
  } else if (IsLedgerKind(k)) {
    // One row per ledger line, in the order the lines were entered.
    q.sql = VoucherLinesSql("ldgr.vno, showdate(masvoucher.trndate) as [Date], accmst.acname as [Party Name], "
                            "ldgr.Particulars, fmt(ldgr.damount, '#0.00') as Debit, "
                            "fmt(ldgr.camount, '#0.00') as Credit",
                            "ldgr", "accmst", "ldgr.accid = accmst.accid") +
            period + addParty("ldgr.accid") + QStringLiteral(" order by ldgr.vno, ldgr.srno");
  } else if (IsStockKind(k)) {
    q.sql = VoucherLinesSql("masvoucher.vno, masvoucher.billno as [Doc No], showdate(masvoucher.trndate) as [Date], "
                            "products.prodname as Product, fmt(invstk.qty, '#0.00') as Qty, "
                            "fmt(invstk.rate, '#0.00') as Rate",
                            "invstk", "products", "invstk.prodid = products.prodid") +
            period + QStringLiteral(" order by invstk.vno, invstk.srno");
  } else if (k == u"PROD") {
    q.sql = QStringLiteral(
                "select masvoucher.vno, masvoucher.billno as [Bill No], showdate(masvoucher.trndate) as [Bill Date], "
                "products.prodname as [Product] from (masvoucher inner join invstk on masvoucher.vno = invstk.vno) "
                "inner join products on invstk.prodid = products.prodid "
                "where invstk.issrec = 'R' and masvoucher.vtype = ? ") +
            period + addParty("products.prodid") + QStringLiteral(" order by masvoucher.trndate, masvoucher.vno");
  } else if (OneOf(k, {"CHALLAN", "PURCHAL"})) {
    q.sql = VoucherLinesSql("distinct masvoucher.vno, masvoucher.billno as [Challan#], "
                            "showdate(masvoucher.trndate) as [Date], accmst.acname as [Party Name]",
                            "invstk", "accmst", "masvoucher.accid = accmst.accid") +
            period + addParty("masvoucher.accid") + QStringLiteral(" order by masvoucher.vno");
  } else if (OneOf(k, {"ORDER", "PORDER"})) {
    // Orders: latest first, whatever the period or party.
    q.sql = QStringLiteral(
        "select orders.vno, showdate(orders.trndate) as [Date], orders.billno as [Document No], "
        "accmst.acname as Party, fmt(orders.billamt, '#0.00') as [Order Amt] "
        "from masvoucher inner join (accmst inner join orders on accmst.accid = orders.accid) "
        "on masvoucher.vno = orders.vno where masvoucher.vtype = ? order by orders.trndate desc, orders.vno");
  } else if (k == u"QUOT") {
    // Quotations follow the period but not the party box.
    q.sql = VoucherLinesSql("masvoucher.vno, quot.billno as [Invoice#], showdate(masvoucher.trndate) as [Date], "
                            "accmst.acname as [Party Name], fmt(quot.billamt, '0.00') as [Amount]",
                            "quot", "accmst", "quot.accid = accmst.accid") +
            period + QStringLiteral(" order by quot.trndate, masvoucher.vno");
  } else {
    q = {};
  }
  return q;
}

VoucherListColumns ListColumnsFor(const QString& vtype) {
  const QString k = vtype.toUpper();
  auto widths = [](std::initializer_list<int> twips) {
    QList<QPair<int, int>> list;
    int column = 2;
    for (int t : twips) list.append({column++, t});
    return list;
  };
  if (IsInvoiceKind(k)) return {{1, 6}, widths({1500, 1400, 3800, 1700})};
  if (k == u"QUOT") return {{1}, widths({1500, 1400, 3800, 1700})};
  if (OneOf(k, {"ORDER", "PORDER"})) return {{1}, widths({1300, 1800, 3500, 1500})};
  if (k == u"CONTRA") return {{1}, {}};
  if (IsLedgerKind(k)) return {{1}, widths({1000, 3000, 1200, 1700, 1700})};
  if (IsStockKind(k)) return {{1}, widths({1200, 1200, 3200, 1500, 1500})};
  if (OneOf(k, {"PROD", "CHALLAN", "PURCHAL"})) return {{1}, widths({2000, 2000, 4600})};
  return {};
}

QString VoucherListCaption(const QString& vtype, const QString& mode) {
  const QString k = vtype.toUpper();
  QString kind;
  if (OneOf(k, {"SALE", "SALEWI"})) kind = QStringLiteral("Sales ");
  else if (OneOf(k, {"PURC", "PURCWI"})) kind = QStringLiteral("Purchase ");
  else if (k == u"JOUR") kind = QStringLiteral("Journal");
  else if (OneOf(k, {"CREDIT", "CREDITWI"})) kind = QStringLiteral("Credit Note ");
  else if (OneOf(k, {"DEBIT", "DEBITWI"})) kind = QStringLiteral("Debit Note ");
  else if (k == u"EXPORT") kind = QStringLiteral("Export ");
  QString action;
  if (mode == u"M") action = QStringLiteral("Modify ");
  else if (mode == u"D") action = QStringLiteral(" Delete ");
  else if (mode == u"C") action = QStringLiteral(" Cancel ");
  else if (mode == u"V") action = QStringLiteral(" View ");
  return kind + action;
}

std::optional<PartyBoxSource> PartyBoxFor(const QString& vtype) {
  const QString k = vtype.toUpper();
  const QString party = QStringLiteral("Party ");
  if (OneOf(k, {"SALE", "CREDIT", "SALEWI", "CREDITWI", "CHALLAN", "EXPORT", "QUOT"}))
    return PartyBoxSource{QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("Acname"),
                          QStringLiteral(" where grpid='BA025' "), QStringLiteral(" Order by Acname"), party};
  if (OneOf(k, {"PURC", "DEBIT", "PURCWI", "DEBITWI", "PURCHAL"}))
    return PartyBoxSource{QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("Acname"),
                          QStringLiteral(" where GRPID='BL023' "), QStringLiteral(" Order by Acname"), party};
  if (k == u"JOUR")
    return PartyBoxSource{QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("Acname"), {},
                          QStringLiteral(" Order by Acname"), party};
  if (k == u"PROD")
    return PartyBoxSource{QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("prodname"), {},
                          QStringLiteral(" Order by prodname"), QStringLiteral("Product")};
  return std::nullopt;
}

std::optional<VoucherScreen> VoucherScreenFor(const QString& vtype, int exciseMark) {
  const QString k = vtype.toUpper();
  const bool excise = exciseMark == 1;
  auto screen = [](const char* form, QVariantMap members = {}, bool newInstance = false) {
    return VoucherScreen{QString::fromLatin1(form), std::move(members), newInstance};
  };
  if (k == u"SALE") {
    return VoucherScreen{excise ? Traits().exciseSaleScreen : Traits().saleScreen, {}, false};
  }
  if (OneOf(k, {"JOUR", "CONTRA"})) return screen("frmJournal", {{QStringLiteral("TYP"), vtype}});
  if (k == u"PURC") {
    if (excise) return screen("frmPurchaseEx");
    if (gPharma) return screen("frmPurchasePHARMA");
    return screen("frmPurchase");
  }
  if (OneOf(k, {"RECEIPT", "PAYMENTS"})) return screen("frmrect", {{QStringLiteral("GblVType"), vtype}});
  if (OneOf(k, {"RECEIPTM", "PAYMENTSM"})) return screen("frmReceivedNew", {{QStringLiteral("Vtyp"), vtype}});
  if (OneOf(k, {"RECEIVE", "ISSUE"}))
    return screen(gPharma ? "frmIRpharma" : "frmisrec", {{QStringLiteral("GblVType"), k}});
  if (OneOf(k, {"IISSUE", "IRECEIVE", "RISSUE", "RRECEIVE"}))
    return screen("frmJOB", {{QStringLiteral("Jtype"), k.left(1)}, {QStringLiteral("GblVType"), k}});
  if (OneOf(k, {"SALEWI", "PURCWI", "CREDITWI", "DEBITWI"}))
    return screen("frmSaleWI", {{QStringLiteral("GblVType"), vtype}}, true);
  if (OneOf(k, {"CREDIT", "DEBIT"})) {
    if (gPharma) return screen(k == u"DEBIT" ? "frmDrPHARMA" : "frmcrnotepharma");
    return screen(excise ? "frmCrNoteEx" : "frmCrNote", {{QStringLiteral("GblVType"), vtype}}, true);
  }
  if (k == u"PROD") return screen("frmproduction");
  if (OneOf(k, {"CHALLAN", "PURCHAL"})) return screen("frmChallanEntry", {{QStringLiteral("GblVType"), vtype}});
  if (k == u"EXPORT") return screen("frmExport");
  if (OneOf(k, {"ORDER", "PORDER"})) return screen("frmOrder", {{QStringLiteral("TYP"), vtype}});
  if (k == u"QUOT") return screen("frmQuotation");
  return std::nullopt;
}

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
  const Recordset rows = query.sql.isEmpty() || !gDb ? Recordset() : gDb->openrset(query.sql, query.params);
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
  if (grid_->recordset().empty()) return;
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
  if (OneOf(vtype_.toUpper(), {"SALE", "PURC", "CREDIT", "DEBIT", "EXPORT"}) && grid_->COLS() > 6)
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
    const Recordset drawn = gDb->openrset(QStringLiteral("select vno from invstk where vnoex = ?"), {gSelVno});
    if (!drawn.empty()) {
      MsgBox(QStringLiteral("Deletion cannot be done, Sale invoice has been made agt this Bill"), MsgButtons::Ok,
             MsgIcon::Exclamation);
      gSelVno = 0;
      return;
    }
  }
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
