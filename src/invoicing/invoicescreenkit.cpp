// The pieces the invoice screens share; see invoicescreenkit.h.
#include "invoicing/invoicescreenkit.h"

#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/invoicewidgets.h"
#include "ui/buffergrid.h"
#include "ui/masterkeys.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/lookuphost.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/voucherlist.h"

using namespace invoicewidgets;

namespace invoicescreen {

namespace {
// Every message this file shows goes through here, as an Information box with only an OK button.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

// --- Other charges -------------------------------------------------------------------------

QGroupBox* ChargeEntry::build(QWidget* parent, const InvoiceTotals& totals, QLineEdit* (&txtSale)[34]) {
  // totals is captured by reference and read each time a percent is typed, so the InvoiceTotals
  // must outlive this ChargeEntry.
  netSales = [&totals] { return totals.netSales; };
  QGroupBox* box = build(parent);
  // The percent and amount boxes are also placed at txtSale[14] and txtSale[33], so a screen that
  // addresses its boxes by those indices reaches them.
  txtSale[14] = percent;
  txtSale[33] = amount;
  return box;
}

QGroupBox* ChargeEntry::build(QWidget* parent) {
  // Alt+O reaches the charges from anywhere in the screen.
  auto* box = new QGroupBox(QStringLiteral("&Other Charges"), parent);
  // Row 0 holds the captions, row 1 the five fields and both buttons, and row 2 the grid across
  // all seven columns.
  layout = new QGridLayout(box);
  account = new DataCombo(box);
  account->setObjectName(Indexed("DbCboOchrg", 0));
  percent = Box(box, Indexed("txtSale", 14));
  beforeAfter = new QComboBox(box);
  beforeAfter->setObjectName(Indexed("combo", 1));
  FillFixedCombo(beforeAfter, {QStringLiteral("Before Tax"), QStringLiteral("After Tax")});
  addLess = new QComboBox(box);
  addLess->setObjectName(Indexed("combo", 0));
  FillFixedCombo(addLess, {QStringLiteral("Add"), QStringLiteral("Less")});
  amount = Box(box, Indexed("txtSale", 33));
  add = Button(QStringLiteral("Add"), box, Indexed("cmdochrg", 0));
  add->setProperty("Tag", QStringLiteral("OchrgIns"));
  remove = Button(QStringLiteral("Remove"), box, Indexed("cmdochrg", 1));
  remove->setProperty("Tag", QStringLiteral("OchrgDel"));
  grid = MakeBufferGrid(box, QStringLiteral("dbgrdOth"), {"Charges A/c", "Amount", "Before /After Tax", "Add/Less"});
  const char* heads[] = {"Charges A/c", "% tage", "B/A Tax", "Add/Less", "Amount"};
  QWidget* fields[] = {account, percent, beforeAfter, addLess, amount};
  for (int i = 0; i < 5; ++i) {
    layout->addWidget(Caption(QString::fromLatin1(heads[i]), box), 0, i);
    layout->addWidget(fields[i], 1, i);
  }
  layout->addWidget(add, 1, 5);
  layout->addWidget(remove, 1, 6);
  layout->addWidget(grid, 2, 0, 1, 7);
  // Only textEdited, which user typing raises, recomputes the amount. picked() fills the percent
  // with setText and so leaves the stored amount alone. With no netSales source the base is 0.
  QObject::connect(percent, &QLineEdit::textEdited, box, [this] {
    amount->setText(Fmt2(PercentCharge(netSales ? netSales() : 0, Val(percent->text()))));
  });
  QObject::connect(add, &QPushButton::clicked, box, [this] { addCharge(); });
  QObject::connect(remove, &QPushButton::clicked, box, [this] { removeCharge(); });
  QObject::connect(grid, &QTableWidget::itemSelectionChanged, box, [this] { picked(); });
  return box;
}

void ChargeEntry::fillAccounts() {
  // Accounts of groups BA025 and BL023 are left out of the charge list.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *account,
            QStringLiteral(" where not (grpid = 'BA025' or grpid = 'BL023')"), QStringLiteral(" order by acname"));
}

void ChargeEntry::addCharge() {
  // The checks run in order and the first failure shows its message and puts the focus on the
  // field at fault; nothing is written.
  auto refuse = [](const QString& text, QWidget* focus) {
    Info(text);
    focus->setFocus();
  };
  const QString accid = account->BoundText();
  if (accid.isEmpty()) return refuse(QStringLiteral("Please Enter A/C Code"), account);
  const double value = Val(amount->text());
  if (value == 0) return refuse(QStringLiteral("Enter Amount"), amount);
  if (beforeAfter->currentIndex() < 0) return refuse(QStringLiteral("Select After/Before Tax"), beforeAfter);
  // A screen may veto a before-tax charge through refuseBeforeTax. Any message comes from that
  // hook; here only the focus moves.
  if (refuseBeforeTax && refuseBeforeTax()) return beforeAfter->setFocus();
  if (addLess->currentIndex() < 0) return refuse(QStringLiteral("Select Add/Less"), addLess);
  {
    SaveTransaction save(*gDb);
    // One parameter list serves both statements, so its order must match the placeholders of the
    // update and of the insert alike.
    const SqlParams values{account->currentText(), value, addLess->currentText().trimmed(), Val(percent->text()),
                           beforeAfter->currentText().trimmed(), accid, trnno_, gMachine};
    // The update comes first: a second charge to an account already listed for this transaction
    // and workstation replaces the first rather than adding a duplicate. Only when no row changed
    // and no error was flagged is the charge inserted.
    const long long changedRows =
        gDb->exsql(QStringLiteral("update tempochrg set accname = ?, amt = ?, amttype = ?, damount = ?, atbt = ? "
                                  "where accid = ? and trnno = ? and partname = ?"),
                   values);
    if (changedRows == 0 && !gErrFlag)
      gDb->exsql(QStringLiteral("insert into tempochrg (accname, amt, amttype, damount, atbt, accid, trnno, partname) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                 values);
    // The transaction closes before load() so the reload reads the committed rows.
    save.commit();
  }
  // The account, amount and percent are cleared, but the before/after and add/less choices stay
  // for the next charge.
  account->setBoundText({});
  amount->clear();
  percent->clear();
  load();
  if (changed) changed();
  account->setFocus();
}

void ChargeEntry::removeCharge() {
  const int row = SelectedGridRow(grid);
  // The selected grid row indexes rows_, which load() fills in the same order as the grid. With
  // nothing selected nothing is deleted, yet the grid still reloads and changed still fires.
  if (row >= 0 && row < static_cast<int>(rows_.size())) {
    SaveTransaction save(*gDb);
    gDb->exsql(QStringLiteral("delete from tempochrg where srno = ?"), {rows_[row].srno});
    save.commit();
  }
  load();
  if (changed) changed();
  account->setFocus();
}

void ChargeEntry::load() {
  rows_.clear();
  // Ordering by srno keeps rows_ and the grid rows index for index, which removeCharge and picked
  // rely on.
  Recordset rs = gDb->openrset(QStringLiteral("select srno, accid, accname, amt, amttype, atbt, damount from tempochrg "
                                              "where trnno = ? and partname = ? order by srno"),
                               {trnno_, gMachine});
  std::vector<QStringList> cells;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    Row c;
    c.srno = rs.value(QStringLiteral("srno")).toLongLong();
    c.charge = {rs.text(QStringLiteral("accid")),   rs.text(QStringLiteral("accname")),
                rs.number(QStringLiteral("amt")),   rs.text(QStringLiteral("amttype")),
                rs.text(QStringLiteral("atbt")),    rs.number(QStringLiteral("damount"))};
    cells.push_back({c.charge.accname, Fmt2(c.charge.amt), c.charge.atbt, c.charge.amttype});
    rows_.push_back(c);
  }
  // Signals are blocked while the grid is refilled, so the selection changes it causes do not call
  // picked() with half-loaded rows.
  const QSignalBlocker quiet(grid);
  FillBufferGrid(grid, cells);
  AlignFigures(grid, {1});
}

void ChargeEntry::picked() {
  const int row = SelectedGridRow(grid);
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const ChargeLine& c = rows_[row].charge;
  account->setBoundText(c.accid);
  amount->setText(Fmt2(c.amt));
  beforeAfter->setCurrentIndex(c.afterTax() ? 1 : 0);
  // The add/less combo is matched on its item data without regard to case; a stored type it does
  // not list, or an empty one, leaves it with no choice.
  addLess->setCurrentIndex(c.amttype.isEmpty() ? -1 : addLess->findData(c.amttype, Qt::UserRole, Qt::MatchFixedString));
  // A zero percent shows blank rather than "0".
  percent->setText(c.percent != 0 ? NumberText(c.percent) : QString());
}

ChargeSums ChargeEntry::sums() const {
  std::vector<ChargeLine> charges;
  for (const Row& c : rows_) charges.push_back(c.charge);
  return SumCharges(charges);
}

// --- Goods lines ------------------------------------------------------------------------------

void ReadLine(const Recordset& rs, LineRow& l) {
  // The column names are those LoadLines selects. mqty holds the reels and taxrate the rate-per
  // index, as LineEntry::write stores them.
  l.rowid = rs.value(QStringLiteral("rowid")).toLongLong();
  l.prodid = rs.text(QStringLiteral("prodid"));
  l.product = rs.text(QStringLiteral("PRODUCT"));
  l.qty = rs.number(QStringLiteral("qty"));
  l.rate = rs.number(QStringLiteral("rate"));
  l.disc = rs.number(QStringLiteral("disc"));
  l.total = rs.number(QStringLiteral("Total"));
  l.packid = rs.text(QStringLiteral("packid"));
  l.catname = rs.text(QStringLiteral("catname"));
  l.reels = rs.number(QStringLiteral("mqty"));
  l.ratePer = rs.value(QStringLiteral("taxrate")).toInt();
  l.desc = rs.text(QStringLiteral("ProdDesc"));
}

QStringList LineCells(const LineRow& l) {
  // The cells follow MakeLineGrid's first seven headings. catname holds the packing's display
  // text, written from the packing combo.
  return {l.prodid, l.product, l.catname, NumberText(l.qty), Fmt2(l.rate), Fmt2(l.disc), Fmt2(l.total)};
}

std::vector<LineRow> LoadLines(long long trnno, QTableWidget* grid) {
  std::vector<LineRow> lines;
  // Lines come in srno order, with rowid breaking ties, and the returned vector matches the grid
  // row for row.
  Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, prodid, PRODUCT, qty, rate, disc, Total, packid, catname, mqty, taxrate, "
                     "ProdDesc from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  std::vector<QStringList> cells;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    LineRow l;
    ReadLine(rs, l);
    cells.push_back(LineCells(l));
    lines.push_back(l);
  }
  const QSignalBlocker quiet(grid);
  FillBufferGrid(grid, cells);
  // Columns 3 to 6 (quantity, rate, discount and amount) are right-aligned.
  AlignFigures(grid, {3, 4, 5, 6});
  return lines;
}

void DeleteTempLine(long long rowid) {
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("delete from tempprod where rowid = ?"), {rowid});
  save.commit();
}

void LineEditorBase::reset() {
  // bookmark_ -1 and editing_ false mark that no grid line is being edited.
  editing_ = false;
  bookmark_ = -1;
}

void LineEditorBase::clearEntry() {
  reset();
  // filling_ stays true across both the entry clear and the screen's extras, so anything reading
  // it from those fields' change signals sees a filled-in value, not typing.
  filling_ = true;
  entry_.clear();
  if (clearExtras) clearExtras();
  filling_ = false;
}

void LineEditorBase::finishClear() {
  if (afterClear) afterClear();
  entry_.cmdProd->setFocus();
}

// Returns -1 when nothing is selected or the selection lies at or beyond count, so callers never
// index past their lines.
int LineEditorBase::pickedRow(int count) const {
  const int row = SelectedGridRow(grid_);
  return row >= 0 && row < count ? row : -1;
}

void LineEditorBase::showPicked(int row, const LineRow& line, const std::function<void()>& extras) {
  bookmark_ = row;
  filling_ = true;
  // show() also updates reelWeight_ for multi-unit installations before the extras are filled.
  entry_.show(line, reelWeight_);
  extras();
  filling_ = false;
  // editing_ is raised only after the fields are filled.
  editing_ = true;
  if (focusOnPick) entry_.cmdProd->setFocus();
}

QGroupBox* LineEntry::build(QWidget* parent, const QString& ratePerName) {
  auto* box = new QGroupBox(QStringLiteral("Item"), parent);
  layout = new QGridLayout(box);
  cmdProd = Button(QStringLiteral("Product..."), box, QStringLiteral("CmdProd"));
  lblProd = Caption({}, box, QStringLiteral("lblProd"));
  lblProd->setMinimumWidth(200);
  lblProd->setFrameShape(QFrame::StyledPanel);
  // Packing, reels and rate-per each stand under their caption and go with the trade's options.
  auto column = [box](QWidget*& holder) {
    holder = new QWidget(box);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    return v;
  };
  QVBoxLayout* packColumn = column(packBox);
  dbcPack = new DataCombo(packBox);
  dbcPack->setObjectName(QStringLiteral("DbcPack"));
  packColumn->addWidget(Caption(QStringLiteral("Packing"), packBox, QStringLiteral("Label8")));
  packColumn->addWidget(dbcPack);
  QVBoxLayout* reelColumn = column(reelBox);
  txtReel = Box(reelBox, QStringLiteral("txtReel"));
  // Kirana installations count reels as "Nugs"; only the caption changes.
  const QString reelCaption = gKirana ? QStringLiteral("Nugs") : QStringLiteral("Reel");
  reelColumn->addWidget(Caption(reelCaption, reelBox, Indexed("lblsale", 1)));
  reelColumn->addWidget(txtReel);
  for (int i = 0; i <= 4; ++i) txtprd[i] = Box(box, Indexed("txtprd", i));
  // The amount box is read-only and skipped by Tab because its value is computed from quantity,
  // rate, discount and rate-per.
  txtprd[3]->setReadOnly(true);
  txtprd[3]->setFocusPolicy(Qt::NoFocus);
  QVBoxLayout* rateColumn = column(rateBox);
  cmbRate = new QComboBox(rateBox);
  cmbRate->setObjectName(QStringLiteral("cmbRate"));
  // The rate-per choice travels as its index (0, 1 or 2): LineAmount receives it and write()
  // stores it in taxrate.
  cmbRate->addItems({QStringLiteral("1 Kg"), QStringLiteral("40  Kg"), QStringLiteral("100 Kg")});
  rateColumn->addWidget(Caption(QStringLiteral("Rate Per"), rateBox, ratePerName));
  rateColumn->addWidget(cmbRate);
  add = Button(QStringLiteral("&Add"), box, Indexed("cmdprd", 0));
  add->setProperty("Tag", QStringLiteral("ProdIns"));
  remove = Button(QStringLiteral("&Remove"), box, Indexed("cmdprd", 1));
  remove->setProperty("Tag", QStringLiteral("ProdDel"));
  profile = Button(QStringLiteral("Product Profile"), box, QStringLiteral("Command2"));

  const char* heads[] = {"Qty", "Rate", "Disc %", "Amount"};
  layout->addWidget(cmdProd, 1, 0);
  layout->addWidget(Caption(QStringLiteral("Product"), box), 0, 1);
  layout->addWidget(lblProd, 1, 1);
  layout->addWidget(packBox, 0, 2, 2, 1);
  layout->addWidget(reelBox, 0, 3, 2, 1);
  for (int i = 0; i < 4; ++i) {
    layout->addWidget(Caption(QString::fromLatin1(heads[i]), box), 0, 4 + i);
    layout->addWidget(txtprd[i], 1, 4 + i);
  }
  layout->addWidget(rateBox, 0, 8, 2, 1);
  layout->addWidget(add, 1, 9);
  layout->addWidget(remove, 1, 10);
  layout->addWidget(Caption(QStringLiteral("Description"), box), 2, 0);
  layout->addWidget(txtprd[4], 2, 1, 1, 4);
  layout->addWidget(profile, 2, 10);
  return box;
}

double LineEntry::typedAmount() const {
  // Empty or non-numeric boxes go through Val; the rate-per is passed as the combo index.
  return LineAmount(Val(txtprd[0]->text()), Val(txtprd[1]->text()), Val(txtprd[2]->text()), cmbRate->currentIndex());
}

bool LineEntry::validate() const {
  auto refuse = [](QWidget* focus) {
    focus->setFocus();
    return false;
  };
  // The checks run in order: product, packing (packing installations only), quantity, rate. Each
  // hands ChkZero a value, 0 for a missing product or packing, and a true answer refuses with the
  // focus on that field.
  if (lblProd->property("Tag").toString().isEmpty() && ChkZero(QStringLiteral("product"), 0)) return refuse(cmdProd);
  if (gPackOn && dbcPack->BoundText().isEmpty() && ChkZero(QStringLiteral("Packing"), 0)) return refuse(dbcPack);
  if (ChkZero(QStringLiteral("qty"), Val(txtprd[0]->text()))) return refuse(txtprd[0]);
  if (ChkZero(QStringLiteral("Rate"), Val(txtprd[1]->text()))) return refuse(txtprd[1]);
  return true;
}

void LineEntry::write(long long trnno, long long replaceRowid, const QString& product, const QString& desc) const {
  // The values follow the column order of both statements. The packing's display text goes to
  // catname and its key to packid; the reels go to mqty and the rate-per index to taxrate.
  const SqlParams values{lblProd->property("Tag").toString(), product, Val(txtprd[0]->text()), Val(txtprd[1]->text()),
                         Val(txtprd[2]->text()), Val(txtprd[3]->text()), dbcPack->currentText(), dbcPack->BoundText(),
                         Val(txtReel->text()), cmbRate->currentIndex(), desc};
  SaveTransaction save(*gDb);
  // A non-zero replaceRowid rewrites that line in place. Zero appends a new line numbered by
  // NextTempLine, with VnoCh and VnoOrd written as 0.
  if (replaceRowid != 0) {
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, qty = ?, rate = ?, disc = ?, Total = ?, "
                              "catname = ?, packid = ?, mqty = ?, taxrate = ?, ProdDesc = ? where rowid = ?"),
               SqlParams(values) << replaceRowid);
  } else {
    const int srno = NextTempLine(trnno);
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, disc, Total, catname, packid, "
                              "mqty, taxrate, ProdDesc, trnno, partname, srno, VnoCh, VnoOrd) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
               SqlParams(values) << trnno << gMachine << srno);
  }
  save.commit();
}

void LineEntry::clear() {
  lblProd->setProperty("Tag", QString());
  lblProd->clear();
  for (int i = 0; i <= 4; ++i) txtprd[i]->clear();
  txtReel->clear();
  dbcPack->setBoundText({});
  // The rate-per returns to its first choice, "1 Kg".
  cmbRate->setCurrentIndex(0);
}

void LineEntry::showPackings(const QString& prodid) { FillPackCombo(prodid, *dbcPack); }

void LineEntry::packingChosen(const QString& rateKind) {
  const QString packid = dbcPack->BoundText();
  // With no packing chosen, the rate already typed stays.
  if (packid.isEmpty()) return;
  txtprd[1]->setText(RateText(DefaultRate(rateKind, lblProd->property("Tag").toString(), packid)));
}

void LineEntry::show(const LineRow& l, double& reelWeight) {
  lblProd->setProperty("Tag", l.prodid);
  lblProd->setText(l.product);
  // The figures go back as stored, so that saving the line unchanged stores them again.
  txtReel->setText(l.reels != 0 ? NumberText(l.reels) : QString());
  txtprd[0]->setText(NumberText(l.qty));
  txtprd[1]->setText(NumberText(l.rate));
  txtprd[2]->setText(l.disc != 0 ? NumberText(l.disc) : QString());
  txtprd[3]->setText(Fmt2(l.total));
  txtprd[4]->setText(l.desc);
  cmbRate->setCurrentIndex(l.ratePer);
  // reelWeight is set only for multi-unit installations; otherwise it keeps its earlier value.
  if (gMultiUnit) reelWeight = ProdWeight(l.prodid);
  if (gPackOn) {
    // The product's packings are loaded before the stored packid is bound, so that the packing is
    // in the list when it is chosen.
    showPackings(l.prodid);
    dbcPack->setBoundText(l.packid);
  }
}

void LineEntry::connectTo(LookupHost& host, const double& reelWeight, Actions actions) {
  QWidget* box = layout->parentWidget();
  // host and reelWeight are captured by reference, so both must outlive these widgets.
  QObject::connect(cmdProd, &QPushButton::clicked, box, [&host] { ShowProductLookup(host); });
  QObject::connect(profile, &QPushButton::clicked, box, [&host] { ShowProductProfile(host); });
  // textChanged fires on setText too, so show() and the reel computation also recompute the
  // amount.
  for (int i = 0; i <= 2; ++i) QObject::connect(txtprd[i], &QLineEdit::textChanged, box, actions.amountTyped);
  QObject::connect(cmbRate, QOverload<int>::of(&QComboBox::activated), box, actions.amountTyped);
  QObject::connect(txtReel, &QLineEdit::textEdited, box, [this, &reelWeight](const QString& text) {
    // Typed reels set the quantity to reels times the reel weight: 3 reels at 25.5 give 76.5,
    // which in turn recomputes the amount.
    txtprd[0]->setText(NumberText(Val(text) * reelWeight));
  });
  QObject::connect(dbcPack, QOverload<int>::of(&QComboBox::activated), box, actions.packingChosen);
  QObject::connect(add, &QPushButton::clicked, box, actions.addLine);
  QObject::connect(remove, &QPushButton::clicked, box, actions.removeLine);
}

// --- Totals ----------------------------------------------------------------------------------

QGroupBox* BuildTotalsPanel(QWidget* parent, std::initializer_list<TotalsRow> rows, QLabel* (&lblGtot)[8],
                            QLineEdit** taxBox) {
  auto* box = new QGroupBox(QStringLiteral("Totals"), parent);
  box->setMinimumWidth(290);
  auto* g = new QGridLayout(box);
  int line = 0;
  // Each row adds its caption and its figure at the next grid line. Figure 4, when the caller asks
  // for a tax box, becomes the editable txtSale[3]; every other figure is a label stored in
  // lblGtot at its index.
  for (const TotalsRow& r : rows) {
    const QString captionName = r.captionNo >= 0 ? Indexed("lblsale", r.captionNo) : QString();
    g->addWidget(Caption(QString::fromLatin1(r.caption), box, captionName), line, 0);
    QWidget* figure = nullptr;
    if (r.figure == 4 && taxBox) {
      *taxBox = Box(box, Indexed("txtSale", 3));
      (*taxBox)->setAlignment(Qt::AlignRight);
      figure = *taxBox;
    } else {
      lblGtot[r.figure] = Caption({}, box, Indexed("lblGtot", r.figure));
      lblGtot[r.figure]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      lblGtot[r.figure]->setFrameShape(QFrame::StyledPanel);
      figure = lblGtot[r.figure];
    }
    figure->setMinimumWidth(130);
    g->addWidget(figure, line++, 1);
  }
  // The bill amount stands out; figures a screen does not show (excise) exist unseen.
  if (lblGtot[6]) {
    QFont bold = lblGtot[6]->font();
    bold.setBold(true);
    lblGtot[6]->setFont(bold);
  }
  // The figures no row shows are still created, hidden, so ShowTotalFigures can write every slot
  // without a null check.
  for (int i = 0; i < 8; ++i)
    if (!lblGtot[i]) {
      lblGtot[i] = Caption({}, box, Indexed("lblGtot", i));
      lblGtot[i]->setVisible(false);
    }
  return box;
}

void ShowTotalFigures(QLabel* const (&lblGtot)[8], const InvoiceTotals& totals) {
  // Slots 1 and 4 are not written here; slot 4 is the tax box or its label, which the screen
  // fills.
  lblGtot[0]->setText(Figure(totals.netSales));
  lblGtot[2]->setText(Figure(totals.chargesBefore));
  lblGtot[3]->setText(Figure(totals.taxable));
  lblGtot[5]->setText(Figure(totals.chargesAfter));
  lblGtot[6]->setText(Figure(totals.bill));
  // The rounded amount shows only when round-off is on; otherwise the slot is blank.
  lblGtot[7]->setText(totals.roundOff ? Figure(totals.rounded) : QString());
}

void ClearTotalFigures(QLabel* const (&lblGtot)[8]) {
  for (QLabel* label : lblGtot)
    if (label) label->clear();
}

// --- Toolbar, keys and leaving -----------------------------------------------------------------

QToolBar* MakeVoucherToolbar(QWidget* screen, std::function<void(const QString&)> onToolbar) {
  // The key strings handed to onToolbar are the ones RunVoucherToolbar tests.
  return MakeKeyToolbar(screen, QStringLiteral("toolbar"),
                        {{"Insert", "New"}, {"Modify", "Modify"}, {"Delete", "Delete"},
                         {"Save", "Save"}, {"Print", "Print"}, {"Exit", "Exit"}},
                        std::move(onToolbar));
}

MasterKeys* WatchVoucherKeys(QWidget* screen, QToolBar* toolbar, std::function<void(const QString&)> onToolbar,
                             bool& dirty) {
  // F4 and F6 act only while their toolbar buttons are enabled (MasterKeys checks that).
  auto* keys = new MasterKeys(screen, toolbar,
                              {{Qt::Key_F2, "Insert"}, {Qt::Key_F3, "Modify"}, {Qt::Key_F4, "Delete"},
                               {Qt::Key_F5, "Save"}, {Qt::Key_F6, "Print"}, {Qt::Key_Escape, "Exit"}},
                              std::move(onToolbar));
  // dirty is captured by reference and must outlive the key watcher. Any key the map does not take
  // marks the screen changed, except Alt, so Alt mnemonics such as Alt+O do not.
  keys->onOtherKey = [&dirty](int key) {
    if (key != Qt::Key_Alt) dirty = true;
  };
  keys->watchChildren();
  return keys;
}

bool AcceptClose(QCloseEvent* event, bool& dirty, const QString& entryMode) {
  // The question is asked only when dirty. It names Delete in mode "D" and Save otherwise. "No"
  // keeps the screen open; "Yes" or a clean screen clears dirty and closes.
  if (dirty && MsgBox(QStringLiteral("Do You Want To Exit Without ") +
                          (entryMode == QLatin1String("D") ? QStringLiteral("Delete") : QStringLiteral("Save")) +
                          QStringLiteral(" ?"),
                      MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::No) {
    event->ignore();
    return false;
  }
  dirty = false;
  event->accept();
  return true;
}

void ReopenFromList(QWidget& screen, const QString& key, bool& dirty, const QString& voucherType) {
  gMode = key == QLatin1String("Modify") ? QStringLiteral("M") : QStringLiteral("D");
  // dirty is cleared before closing, so a close handler using AcceptClose does not ask about
  // unsaved changes.
  dirty = false;
  CloseScreen(&screen);
  OpenVoucherList(voucherType);
}

void RunVoucherToolbar(QWidget& screen, const QString& key, bool& dirty, QString& entryMode,
                       const QString& voucherType, QWidget* party, const VoucherToolbarSteps& steps) {
  if (key == QLatin1String("Insert")) {
    // Insert sets both the global mode and the screen's own mode to "I" before clearing, and the
    // focus then goes to the party control.
    gMode = entryMode = QStringLiteral("I");
    steps.clear();
    party->setFocus();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete")) {
    if (steps.beforeList) steps.beforeList();
    ReopenFromList(screen, key, dirty, voucherType);
  } else if (key == QLatin1String("Save") || key == QLatin1String("Print")) {
    // Save and Print run the same save step; only the flag tells it to print afterwards. A key not
    // listed here does nothing.
    steps.save(key == QLatin1String("Print"));
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(&screen);
  }
}

void LayoutGoodsDetails(QGridLayout* g, QWidget* frame, QLineEdit* (&txtSale)[34], DateEdit** dtPicker,
                        DataCombo* salesman, const QString& grName) {
  // The boxes txtSale 1, 2, 4, 5, 6 and 7 and pickers 1 to 4 must already exist, as
  // MakeDetailControls makes them; each reference number sits beside its date.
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

// --- Header ------------------------------------------------------------------------------------

void MakeHeaderControls(QWidget* box, const QString& partyCaption, const HeaderSlots& h) {
  // h is const but its members are assigned, so they refer to the screen's own control pointers,
  // which receive the new widgets.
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
  // The series combo stays hidden unless ProposeSeries finds more than one series to choose from.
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

QPushButton* MakeDetailControls(QWidget* frame, QLineEdit* (&txtSale)[34], DateEdit** dtPicker, int lastPicker,
                                DataCombo*& salesman) {
  // Only these txtSale indices are made here. dtPicker[0], the invoice date, is made by the
  // header, so the pickers start at 1.
  for (int i : {1, 2, 4, 5, 6, 7, 9}) txtSale[i] = Box(frame, Indexed("txtSale", i));
  for (int i = 1; i <= lastPicker; ++i) {
    dtPicker[i] = new DateEdit(frame);
    dtPicker[i]->setObjectName(Indexed("DTPicker", i));
  }
  salesman = new DataCombo(frame);
  salesman->setObjectName(Indexed("dbcsales", 4));
  // The BACK button is returned unconnected for the screen to wire.
  return Button(QStringLiteral("BACK"), frame, QStringLiteral("cmdback"));
}

void ChainVoucherKeys(const std::vector<QWidget*>& header, const LineEntry* line,
                      const std::vector<QWidget*>& lineExtras, const ChargeEntry& charges,
                      const std::vector<QWidget*>& rest) {
  std::vector<QWidget*> order = header;
  // A screen without a goods line passes null, and the order runs from the header straight to the
  // charges.
  if (line) {
    // The line's amount box txtprd[3] is left out because it takes no focus. The screen's extra
    // line fields come after the description and before Add and Remove.
    order.insert(order.end(), {line->cmdProd, line->dbcPack, line->txtReel, line->txtprd[0], line->txtprd[1],
                               line->txtprd[2], line->cmbRate, line->txtprd[4]});
    order.insert(order.end(), lineExtras.begin(), lineExtras.end());
    order.insert(order.end(), {line->add, line->remove});
  }
  order.insert(order.end(), {charges.account, charges.percent, charges.beforeAfter, charges.addLess, charges.amount,
                             charges.add, charges.remove});
  order.insert(order.end(), rest.begin(), rest.end());
  ChainTabOrder(order);
}

QTableWidget* MakeLineGrid(QWidget* parent, const QStringList& extra) {
  QStringList headings = {"ItemCode", "Product", "Packing", "Qty", "Rate", "Discount", "Amount"};
  headings += extra;
  QTableWidget* grid = MakeBufferGrid(parent, QStringLiteral("dbgrdsale"), headings);
  FitGridColumns(grid, 4, 1);  // the lines are what the user checks while typing the next one
  return grid;
}

void DescribeByBillNo(QWidget* screen, QLineEdit* number, QLineEdit* description) {
  // Every change of the number rewrites the description as "Bill No. " plus the number, e.g. "Bill
  // No. 245", replacing whatever was typed there.
  QObject::connect(number, &QLineEdit::textChanged, screen, [description](const QString& text) {
    description->setText(QStringLiteral("Bill No. ") + text);
  });
}

namespace {
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn)
      if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // Returning false lets the focus event go on as usual.
    return false;
  }
};
}  // namespace

void SelectAllOnEntry(QWidget* screen, const std::vector<QLineEdit*>& boxes) {
  // One filter, owned by the screen, serves every box; null entries are skipped.
  auto* selecting = new SelectOnFocus(screen);
  for (QLineEdit* box : boxes)
    if (box) box->installEventFilter(selecting);
}

void FillDocumentHeader(InvoiceDocument& doc, const QLabel* lblAcc, const DataCombo* dbcSales,
                        const DataCombo* dbcSalesman, QLineEdit* const (&txtSale)[34], DateEdit* const* dtPicker) {
  // The party's key comes from the label's Tag property and its name from the label's text.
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
  // The commission goes through Val, so an empty box stores 0.
  doc.commPer = Val(txtSale[7]->text());
  doc.particulars = txtSale[9]->text();
}

void ShowStoredHeader(LookupHost& screen, const StoredInvoiceHeader& h, QLineEdit* const (&txtSale)[34],
                      DateEdit* const* dtPicker, DataCombo* dbcSales, DataCombo* dbcSalesman) {
  auto setDate = [](DateEdit* picker, const QDate& date) {
    // An invalid stored date leaves the picker showing whatever date it had.
    if (date.isValid()) picker->setDate(date);
  };
  txtSale[0]->setText(h.billNo);
  setDate(dtPicker[0], h.trnDate);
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

double AccountTaxRate(const QString& accid) {
  return Val(gDb->scalar(QStringLiteral("select st from accmst where accid = ?"), {accid}));
}

void FillSalesmanAndBranch(DataCombo& salesman, DataCombo& branch) {
  FillCombo(QStringLiteral("Salesman"), QStringLiteral("empid"), QStringLiteral("name"), salesman, {},
            QStringLiteral(" order by name"));
  // The branch list is filled only when branches are on; otherwise the combo stays as it was.
  if (gBranchOn)
    FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), branch, {},
              QStringLiteral(" order by brname"));
}

void ProposeSeries(const QString& seriesType, QLineEdit* number, DataCombo* choice, QString& seriesId,
                   bool offerChoice) {
  const SeriesProposal series = SetSeries(seriesType);
  // A single series is taken at once, with its id and proposed number. Several are offered in the
  // hidden combo only when offerChoice allows. With none, or several and no choice offered, the
  // number and seriesId stay unchanged.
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
  // seriesId is captured by reference and must outlive the combo. An entry without a key is
  // ignored; a real choice sets the number and id and hides the combo again.
  QObject::connect(choice, QOverload<int>::of(&QComboBox::activated), screen, [choice, number, &seriesId] {
    const QString key = choice->BoundText();
    if (key.isEmpty()) return;
    number->setText(choice->currentText());
    seriesId = key;
    choice->setVisible(false);
  });
}

void ShowPartyProfile(LookupHost& screen) {
  const QString party = screen.lookupTag(QStringLiteral("lblAcc"));
  // The party key is read from lblAcc's tag; without one the profile is not opened.
  if (party.isEmpty()) return Info(QStringLiteral("Please select party..."));
  Screens().show(QStringLiteral("frmprofile"), {{QStringLiteral("PartyCode"), party}});
}

void ShowProductProfile(LookupHost& screen) {
  const QString product = screen.lookupTag(QStringLiteral("lblProd"));
  if (product.isEmpty()) return Info(QStringLiteral("Please select Product..."));
  // The party key goes with the product even when no party is chosen yet; it is then empty.
  Screens().show(QStringLiteral("frmProductprofile"),
                 {{QStringLiteral("PartyCode"), screen.lookupTag(QStringLiteral("lblAcc"))},
                  {QStringLiteral("ProductCode"), product}});
}

}  // namespace invoicescreen
