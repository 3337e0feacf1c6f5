// The header of a bill on its screen; see voucherheader.h.
#include "voucherkit/voucherheader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookuphost.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace voucherkit {

namespace {
// Every notice of these screens is a one-button information box.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

// This only places widgets that already exist. It reads `dtPicker[1]` to `dtPicker[4]`, so
// `MakeDetailControls` must have run with `lastPicker` of at least 4. `txtSale[9]` is not placed
// here.
void LayoutGoodsDetails(QGridLayout* g, QWidget* frame, QLineEdit* (&txtSale)[34], DateEdit** dtPicker,
                        DataCombo* salesman, const QString& grName) {
  g->addWidget(Caption(QStringLiteral("G.R. #"), frame, grName), 0, 0);
  g->addWidget(txtSale[1], 0, 1);
  g->addWidget(dtPicker[1], 0, 2);
  g->addWidget(Caption(QStringLiteral("Challan #"), frame, QStringLiteral("lblChallenno")), 0, 3);
  g->addWidget(txtSale[2], 0, 4);
  g->addWidget(dtPicker[2], 0, 5);
  g->addWidget(Caption(QStringLiteral("Order #"), frame), 1, 0);
  g->addWidget(txtSale[4], 1, 1);
  g->addWidget(dtPicker[3], 1, 2);
  g->addWidget(Caption(QStringLiteral("Transport"), frame, QStringLiteral("Label3")), 1, 3);
  g->addWidget(txtSale[5], 1, 4, 1, 2);
  g->addWidget(Caption(QStringLiteral("Banker"), frame, QStringLiteral("Label4")), 2, 0);
  g->addWidget(txtSale[6], 2, 1, 1, 2);
  g->addWidget(Caption(QStringLiteral("Commission %"), frame, QStringLiteral("Label5")), 2, 3);
  g->addWidget(txtSale[7], 2, 4);
  g->addWidget(Caption(QStringLiteral("Sales Man"), frame), 3, 0);
  g->addWidget(salesman, 3, 1, 1, 2);
  g->addWidget(Caption(QStringLiteral("Due Date"), frame), 3, 3);
  g->addWidget(dtPicker[4], 3, 4);
}

// The fields of `h` are references, so each assignment writes straight into the screen's members.
// Nothing is added to a layout. The branch caption and list share `branchBox`, so a screen can
// show or hide the branch as one widget.
void MakeHeaderControls(QWidget* box, const QString& partyCaption, const HeaderSlots& h) {
  h.cmdCust = Button(partyCaption, box, QStringLiteral("CmdCust"));
  h.lblAcc = Caption({}, box, QStringLiteral("lblAcc"));
  h.lblAcc->setMinimumWidth(220);
  h.lblAcc->setFrameShape(QFrame::StyledPanel);
  h.lblAddr = Caption({}, box, QStringLiteral("lblAddr"));
  h.lblAddr->setWordWrap(true);
  h.number = Box(box, Indexed("txtSale", 0));
  h.number->setMaximumWidth(180);
  h.series = new DataCombo(box);
  h.series->setObjectName(QStringLiteral("dbcoSale"));
  h.series->setVisible(false);
  h.date = new DateEdit(box);
  h.date->setObjectName(Indexed("DTPicker", 0));
  h.date->setMaximumWidth(180);
  h.account = new DataCombo(box);
  h.account->setObjectName(Indexed("dbcsales", 0));
  h.chkRound = new QCheckBox(QStringLiteral("Round Off"), box);
  h.chkRound->setObjectName(QStringLiteral("chkRound"));
  h.branchBox = new QWidget(box);
  auto* branchRow = new QHBoxLayout(h.branchBox);
  branchRow->setContentsMargins(0, 0, 0, 0);
  h.branch = new DataCombo(h.branchBox);
  h.branch->setObjectName(QStringLiteral("DbBranch"));
  branchRow->addWidget(Caption(QStringLiteral("Branch"), h.branchBox, QStringLiteral("lblbranch")));
  branchRow->addWidget(h.branch);
}

// `dtPicker` needs room for `lastPicker + 1` entries. Picker 0 is made by `MakeHeaderControls` as
// the header date, not here. The BACK button is returned unplaced.
QPushButton* MakeDetailControls(QWidget* frame, QLineEdit* (&txtSale)[34], DateEdit** dtPicker, int lastPicker,
                                DataCombo*& salesman) {
  for (int i : {1, 2, 4, 5, 6, 7, 9}) txtSale[i] = Box(frame, Indexed("txtSale", i));
  for (int i = 1; i <= lastPicker; ++i) {
    dtPicker[i] = new DateEdit(frame);
    dtPicker[i]->setObjectName(Indexed("DTPicker", i));
  }
  salesman = new DataCombo(frame);
  salesman->setObjectName(Indexed("dbcsales", 4));
  return Button(QStringLiteral("BACK"), frame, QStringLiteral("cmdback"));
}

// The fields are collected with their grid cells and sorted by row, then column. For example, the
// G.R. box at (0,1) comes before its date at (0,2) and the challan box at (0,4), and all of them
// come before the order box at (1,1). The stable sort keeps insertion order for widgets sharing a
// cell.
void ChainDetailsAsLaidOut(QGridLayout* g) {
  struct Cell {
    int row, column;
    QWidget* field;
  };
  std::vector<Cell> cells;
  for (int i = 0; i < g->count(); ++i) {
    QWidget* w = g->itemAt(i)->widget();
    if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;  // captions take no keys
    int row = 0, column = 0, rows = 0, columns = 0;
    g->getItemPosition(i, &row, &column, &rows, &columns);
    cells.push_back({row, column, w});
  }
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return std::pair(a.row, a.column) < std::pair(b.row, b.column);
  });
  std::vector<QWidget*> order;
  for (const Cell& c : cells) order.push_back(c.field);
  ChainTabOrder(order);
}

void DescribeByBillNo(QWidget* screen, QLineEdit* number, QLineEdit* description) {
  // The connection's context is `screen`, so it ends when the screen is destroyed.
  QObject::connect(number, &QLineEdit::textChanged, screen, [description](const QString& text) {
    description->setText(QStringLiteral("Bill No. ") + text);
  });
}

namespace {
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Selecting is posted to run after the focus change has been handled, so processing that follows
  // the focus-in does not undo the selection. Returning false lets the box handle the event as
  // usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn)
      if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return false;
  }
};
}  // namespace

// One filter, owned by `screen`, serves all the boxes, and null entries are skipped. Calling this
// twice for the same box installs a second filter.
void SelectAllOnEntry(QWidget* screen, const std::vector<QLineEdit*>& boxes) {
  auto* selecting = new SelectOnFocus(screen);
  for (QLineEdit* box : boxes)
    if (box) box->installEventFilter(selecting);
}

// The party code comes from `lblAcc`'s "Tag" property and its name from the label text. The
// commission is parsed with `Val`. Every control read here must exist: `txtSale` 0, 1, 2, 4, 5, 6,
// 7 and 9, and pickers 0 to 4.
void FillDocumentHeader(BillHeader& doc, const QLabel* lblAcc, const DataCombo* dbcSales,
                        const DataCombo* dbcSalesman, QLineEdit* const (&txtSale)[34], DateEdit* const* dtPicker) {
  doc.party = lblAcc->property("Tag").toString();
  doc.partyName = lblAcc->text();
  doc.salesAccount = dbcSales->BoundText();
  doc.billNo = txtSale[0]->text();
  doc.trnDate = dtPicker[0]->date();
  doc.grDate = dtPicker[1]->date();
  doc.chDate = dtPicker[2]->date();
  doc.ordDate = dtPicker[3]->date();
  doc.dueDate = dtPicker[4]->date();
  doc.salesman = dbcSalesman->BoundText();
  doc.grNo = txtSale[1]->text();
  doc.chNo = txtSale[2]->text();
  doc.ordNo = txtSale[4]->text();
  doc.transport = txtSale[5]->text();
  doc.banker = txtSale[6]->text();
  doc.commPer = Val(txtSale[7]->text());
  doc.particulars = txtSale[9]->text();
}

void ShowStoredHeader(LookupHost& screen, const BillHeader& h, QLineEdit* const (&txtSale)[34],
                      DateEdit* const* dtPicker, DataCombo* dbcSales, DataCombo* dbcSalesman) {
  // An invalid stored date leaves the picker showing what it had.
  auto setDate = [](DateEdit* picker, const QDate& date) {
    if (date.isValid()) picker->setDate(date);
  };
  txtSale[0]->setText(h.billNo);
  setDate(dtPicker[0], h.trnDate);
  // The party goes through the host, which sets both the label's text and its tag.
  screen.setLookupLabel(QStringLiteral("lblAcc"), h.party, h.partyName);
  setDate(dtPicker[4], h.dueDate);
  setDate(dtPicker[1], h.grDate);
  setDate(dtPicker[2], h.chDate);
  setDate(dtPicker[3], h.ordDate);
  dbcSales->setBoundText(h.salesAccount);
  txtSale[9]->setText(h.particulars);  // after the number, which some screens copy into it
  dbcSalesman->setBoundText(h.salesman);
  txtSale[1]->setText(h.grNo);
  txtSale[2]->setText(h.chNo);
  txtSale[4]->setText(h.ordNo);
  txtSale[5]->setText(h.transport);
  txtSale[6]->setText(h.banker);
  txtSale[7]->setText(NumberText(h.commPer));
}

// Branches are filled only when `gBranchOn` is set; otherwise `branch` is left untouched.
void FillSalesmanAndBranch(DataCombo& salesman, DataCombo& branch) {
  FillCombo(QStringLiteral("Salesman"), QStringLiteral("empid"), QStringLiteral("name"), salesman, {},
            QStringLiteral(" order by name"));
  if (gBranchOn)
    FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), branch, {},
              QStringLiteral(" order by brname"));
}

// With no series, or several series when `offerChoice` is false, nothing changes: `number` and
// `seriesId` keep their values.
void ProposeSeries(const QString& seriesType, QLineEdit* number, DataCombo* choice, QString& seriesId,
                   bool offerChoice) {
  const SeriesProposal series = SetSeries(seriesType);
  if (series.count == 1) {
    seriesId = series.serId;
    number->setText(series.number);
  } else if (series.count > 1 && offerChoice) {
    choice->setRowSource(SeriesRs(seriesType));
    choice->setListField(QStringLiteral("vchrno"));
    choice->setBoundColumn(QStringLiteral("ser_id"));
    choice->setVisible(true);
  }
}

void ConnectSeriesChoice(QWidget* screen, DataCombo* choice, QLineEdit* number, QString& seriesId) {
  // `activated` fires only on the user's pick, not on changes made in code. `seriesId` is held by
  // reference, so it must live as long as `screen`.
  QObject::connect(choice, QOverload<int>::of(&QComboBox::activated), screen, [choice, number, &seriesId] {
    const QString key = choice->BoundText();
    // A row without a bound key is ignored, and the list stays open.
    if (key.isEmpty()) return;
    number->setText(choice->currentText());
    seriesId = key;
    choice->setVisible(false);
  });
}

// The "Proposed" property remembers the last number filled in. For example, after "12" was
// proposed and left untouched, a later proposal of "13" replaces it. If the user typed "50", it
// differs from "12" and is kept.
void ProposeUntyped(const SeriesProposal& series, const QString& seriesType, QLineEdit* number, DataCombo* choice,
                    QString& seriesId) {
  if (series.count == 1) {
    const QString shown = number->text();
    if (shown.isEmpty() || shown == number->property("Proposed").toString()) {
      seriesId = series.serId;
      number->setText(series.number);
      number->setProperty("Proposed", series.number);
    }
  } else if (series.count > 1 && number->text().isEmpty()) {
    choice->setRowSource(SeriesRs(seriesType));
    choice->setListField(QStringLiteral("vchrno"));
    choice->setBoundColumn(QStringLiteral("ser_id"));
    choice->setVisible(true);
  }
}

SlipNumberRow MakeSlipNumberRow(QWidget* screen, QWidget* box, QGridLayout* g, const QString& numberCaption,
                                QString& seriesId) {
  SlipNumberRow row;
  row.number = Box(box, Indexed("txtrect", 3), 20);
  row.series = new DataCombo(box);
  row.series->setObjectName(QStringLiteral("dbcoSale"));
  row.series->setVisible(false);
  // The series list opens its dropdown as soon as it is entered.
  DropDownOnEntry(row.series);
  row.date = new DateEdit(box);
  row.date->setObjectName(QStringLiteral("Dtpiss"));
  row.branch = new DataCombo(box);
  row.branch->setObjectName(QStringLiteral("DbBranch"));
  row.branchBox = new QWidget(box);
  auto* branchRow = new QHBoxLayout(row.branchBox);
  branchRow->setContentsMargins(0, 0, 0, 0);
  branchRow->addWidget(Caption(QStringLiteral("Branch"), row.branchBox, QStringLiteral("lblbranch")));
  branchRow->addWidget(row.branch, 1);

  g->addWidget(Caption(numberCaption, box, QStringLiteral("lblSlipNo")), 0, 0);
  g->addWidget(row.number, 0, 1);
  g->addWidget(row.series, 0, 2);
  g->addWidget(Caption(QStringLiteral("Date"), box, QStringLiteral("lblDate")), 0, 3);
  g->addWidget(row.date, 0, 4);
  // The branch holder spans columns 5 and 6.
  g->addWidget(row.branchBox, 0, 5, 1, 2);
  // Picking a series writes the number and `seriesId`, then hides the list again.
  ConnectSeriesChoice(screen, row.series, row.number, seriesId);
  SelectAllOnEntry(screen, {row.number});
  return row;
}

// `box` is assigned before the connections are made. The lambdas capture the pointer copy `text`,
// so they do not depend on the referenced variable staying alive.
QGroupBox* MakeOtherInfoFrame(QWidget* screen, const QString& frameName, const QString& boxName, QPushButton* opener,
                              std::function<bool()> openerShown, QLineEdit*& box) {
  auto* frame = new QGroupBox(QStringLiteral("Other Info"), screen);
  frame->setObjectName(frameName);
  auto* v = new QVBoxLayout(frame);
  box = Box(frame, boxName, 250);
  QLineEdit* text = box;
  auto* back = Button(QStringLiteral("BACK"), frame, QStringLiteral("cmdback"));
  v->addWidget(box);
  v->addWidget(back, 0, Qt::AlignRight);
  frame->setVisible(false);
  QObject::connect(opener, &QPushButton::clicked, screen, [opener, frame, text] {
    opener->setVisible(false);
    frame->setVisible(true);
    text->setFocus();
  });
  // Whether the opener returns is asked each time BACK is pressed, not fixed when the frame is
  // built.
  QObject::connect(back, &QPushButton::clicked, screen, [opener, frame, shown = std::move(openerShown)] {
    frame->setVisible(false);
    opener->setVisible(shown());
    opener->setFocus();
  });
  return frame;
}

// Unlike BACK, this always shows the opener again, ignoring `openerShown`. The return value tells
// the caller whether a frame was actually closed.
bool CloseOtherInfo(QWidget* frame, QPushButton* opener) {
  if (!frame->isVisible()) return false;
  frame->setVisible(false);
  opener->setVisible(true);
  return true;
}

void ShowPartyProfile(LookupHost& screen) {
  const QString party = screen.lookupTag(QStringLiteral("lblAcc"));
  // Without a party, a notice is shown and no profile screen opens.
  if (party.isEmpty()) return Info(QStringLiteral("Please select party..."));
  Screens().show(QStringLiteral("frmprofile"), {{QStringLiteral("PartyCode"), party}});
}

void ShowProductProfile(LookupHost& screen) {
  const QString product = screen.lookupTag(QStringLiteral("lblProd"));
  if (product.isEmpty()) return Info(QStringLiteral("Please select Product..."));
  // The party code is passed even when it is empty; only the product is required.
  Screens().show(QStringLiteral("frmProductprofile"),
                 {{QStringLiteral("PartyCode"), screen.lookupTag(QStringLiteral("lblAcc"))},
                  {QStringLiteral("ProductCode"), product}});
}

}  // namespace voucherkit
