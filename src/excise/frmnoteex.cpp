// The excise credit and debit note screen; see frmnoteex.h.
#include "excise/frmnoteex.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "excise/core/excisenote.h"
#include "excise/core/excisesale.h"
#include "excise/exciseprint.h"
#include "excise/stackchooser.h"
#include "invoicing/core/notekind.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;

// start() runs in this constructor body, after the base constructor has finished, so any virtual
// calls it makes (extendHeader, extendBody and the rest) reach this class's overrides.
frmCrNoteEx::frmCrNoteEx(const QString& kind, QWidget* parent) : frmCrNote(kind, parent, Deferred{}) {
  setObjectName(QStringLiteral("frmCrNoteEx"));
  start();
  // Called after start() so Save and Print match the mode the screen opens in.
  showModeButtons();
}

frmCrNoteEx::~frmCrNoteEx() = default;

// --- Layout ------------------------------------------------------------------------------

void frmCrNoteEx::extendHeader(QWidget* box, QGridLayout* grid) {
  chkIncl_ = new QCheckBox(QStringLiteral("Excise Inclusive"), box);
  chkIncl_->setObjectName(QStringLiteral("chkIncl"));
  chkIncl_->setChecked(true);
  grid->addWidget(chkIncl_, 3, 6);
  // While filling_ is set, the toggle recomputes nothing; otherwise the totals are worked out
  // again under the new inclusive setting, and then ResetAdjustments runs.
  connect(chkIncl_, &QCheckBox::toggled, this, [this] {
    if (filling_) return;
    computeTotals();
    ResetAdjustments();
  });
}

void frmCrNoteEx::extendBody(QWidget* /*lineEntry*/) {
  chooser_ = new StackChooserPanel(excise::StackChoiceStyle::Note(), this, QStringLiteral("lstView1"), true);
  chooser_->setObjectName(QStringLiteral("FrameSale(10)"));
  // The frame opens over the lines while a stack entry is being chosen, below the line entry
  // it serves.
  chooser_->setVisible(false);
  PlaceOverScreen(chooser_, dbgrdsale_);
  // The chosen quantity becomes the line quantity (txtprd[0]) and the amount is recomputed from
  // it. The entry's duty and cess are held for addLine to write with the line.
  connect(chooser_, &StackChooserPanel::accepted, this, [this](const excise::StackChoice::Taken& t) {
    chooser_->setVisible(false);
    line_.txtprd[0]->setText(NumberText(t.qty));
    recomputeLineAmount();
    lineDuty_ = t.duty;
    lineCess_ = t.cess;
    line_.txtprd[1]->setFocus();
  });
  // Cancelling also empties the "lblProd" lookup, so PRDHLP returns at once until a product is
  // picked again.
  connect(chooser_, &StackChooserPanel::cancelled, this, [this] {
    chooser_->setVisible(false);
    setLookupLabel(QStringLiteral("lblProd"), {}, {});
  });
  // Clearing the line entry resets the chooser; showing a saved line restores the stack entry it
  // was tied to.
  lineEdit_.clearExtras = [this] { clearLineStack(); };
  lineEdit_.showExtras = [this](const LineRow& line) { showLineStack(line); };
}

// --- Modes -------------------------------------------------------------------------------

bool frmCrNoteEx::viewing() const {
  // Any other mode, an empty one included, counts as viewing.
  return EntryMode != QLatin1String("I") && EntryMode != QLatin1String("M") && EntryMode != QLatin1String("D");
}

void frmCrNoteEx::showModeButtons() {
  // Save and Print are enabled in modes I, M and D and disabled in every other mode.
  for (const char* key : {"Save", "Print"})
    if (QAction* action = ToolbarButton(toolbar_, QString::fromLatin1(key))) action->setEnabled(!viewing());
}

void frmCrNoteEx::onToolbar(const QString& key) {
  // A save while viewing would write the note a second time.
  if (viewing() && (key == QLatin1String("Save") || key == QLatin1String("Print"))) return;
  // The buttons are refreshed after every key, because the base handler may have changed
  // EntryMode.
  frmCrNote::onToolbar(key);
  showModeButtons();
}

// --- Starting, reopening and deleting ------------------------------------------------------

void frmCrNoteEx::NewTempRows() {
  // The base resets the rows first. The check then goes back to inclusive with its signals
  // blocked, so the toggled handler does not recompute totals on a half-reset note.
  frmCrNote::NewTempRows();
  {
    const QSignalBlocker block(chkIncl_);
    chkIncl_->setChecked(true);
  }
  excise_ = 0;
  clearLineStack();
}

void frmCrNoteEx::loadSavedRows() {
  {
    const QSignalBlocker block(chkIncl_);
    // The stored inclusive flag is set before the rows are loaded, again with signals blocked.
    chkIncl_->setChecked(excise::StoredInclDuty(OpenVno));
  }
  // The note's stored lines are copied into the scratch rows under ScreenTrnNo inside one
  // transaction, which is committed after the load.
  SaveTransaction copy(*gDb);
  excise::LoadExciseNote(OpenVno, ScreenTrnNo);
  copy.commit();
}

long long frmCrNoteEx::store(InvoiceDocument& doc) {
  // A second gate after onToolbar: while viewing, nothing is written and 0 is returned.
  if (viewing()) return 0;
  return excise::SaveExciseNote({doc, chkIncl_->isChecked()});
}

void frmCrNoteEx::deleteStored() { excise::DeleteExciseNote(OpenVno); }

void frmCrNoteEx::printStored(long long vno) { excise::PrintExciseNote(vno, VoucherType); }

// --- Products and their stack entries -----------------------------------------------------

void frmCrNoteEx::PRDHLP() {
  // Nothing happens until a product has been picked. After the pick, focus goes to the first of
  // these that applies: the chooser's list if it offered entries, the packing, the reel, and
  // otherwise the rate box.
  if (lookupTag(QStringLiteral("lblProd")).isEmpty()) return;
  ProductPicked();
  if (chooser_->list()->topLevelItemCount() > 0) return chooser_->list()->setFocus();
  if (line_.packBox->isVisible()) return line_.dbcPack->setFocus();
  if (line_.reelBox->isVisible()) return line_.txtReel->setFocus();
  line_.txtprd[1]->setFocus();
}

void frmCrNoteEx::ProductPicked() {
  frmCrNote::ProductPicked();
  // With packings on, the stack entries wait for a packing to be chosen (packingChosen).
  if (!gPackOn) loadStack(lookupTag(QStringLiteral("lblProd")), {});
}

void frmCrNoteEx::packingChosen() {
  frmCrNote::packingChosen();
  const QString packid = line_.dbcPack->BoundText();
  // An empty packing loads no stack entries.
  if (!packid.isEmpty()) loadStack(lookupTag(QStringLiteral("lblProd")), packid);
}

void frmCrNoteEx::loadStack(const QString& prodid, const QString& packid) {
  // The frame is shown only when load() offered entries; otherwise focus returns to the product
  // button.
  const bool offered = chooser_->load(prodid, packid);
  chooser_->setVisible(offered);
  if (!offered) line_.cmdProd->setFocus();
}

void frmCrNoteEx::showLineStack(const LineRow& line) {
  const excise::LineStack s = excise::ReadLineStack(line.rowid);
  lineDuty_ = s.duty;
  lineCess_ = s.cess;
  // The saved key is set before load(), so the chooser already holds the line's entry when it
  // fills its list.
  chooser_->choice().setKey(s.key);
  chooser_->setVisible(chooser_->load(line.prodid, line.packid));
  // What the saved line did counts back only on the entry it was saved on: a debit note's
  // draw is available again, a credit note's return is not there to take.
  const excise::StackBalance kept = s.keptKey == s.key ? s.kept : excise::StackBalance{};
  // The sign is -1 for a credit note and 1 for a debit note. The last argument passes the line's
  // quantity, duty and cess, with 0 in the last place.
  chooser_->selectLine(kept, IsCreditNote(VoucherType) ? -1 : 1, {line.qty, s.duty, s.cess, 0});
}

void frmCrNoteEx::clearLineStack() {
  lineDuty_ = lineCess_ = 0;
  // The duty and cess are zeroed even before extendBody has created the chooser; only the chooser
  // calls need the check.
  if (!chooser_) return;
  chooser_->reset();
  chooser_->setVisible(false);
}

// --- Lines -------------------------------------------------------------------------------

void frmCrNoteEx::addLine() {
  // No stack entry is required: such a line moves no stack entry.
  if (!line_.validate()) return;
  // Zero for a new line. In that case the row id comes from lastInsertId further down, which must
  // be read straight after line_.write and inside the same transaction.
  const long long editedRowid = lineEdit_.editedRowid();
  {
    SaveTransaction write(*gDb);
    line_.write(ScreenTrnNo, editedRowid, line_.lblProd->text(), NoQuote(line_.txtprd[4]->text()));
    excise::LineStack s;
    // The key is written even when no entry was chosen, so such a line carries an empty key.
    s.key = chooser_->choice().key();
    s.duty = lineDuty_;
    s.cess = lineCess_;
    excise::WriteLineStack(editedRowid ? editedRowid : gDb->lastInsertId(), s);
    write.commit();
  }
  // Clearing runs clearExtras, so the chooser and the held duty and cess are reset for the next
  // line.
  lineEdit_.clear();
}

// --- Totals ------------------------------------------------------------------------------

double frmCrNoteEx::linesExcise() const {
  // Adds duty plus cess over this screen's scratch rows for this machine. ifnull gives 0 when
  // there are no rows, and the sum is rounded to 2 places.
  return Round(gDb->openrset(QStringLiteral("select ifnull(sum(tduty + cessval), 0) as e from tempprod "
                                            "where trnno = ? and partname = ?"),
                             {ScreenTrnNo, gMachine})
                   .number("e"),
               2);
}

// The excise is summed again from the rows on every call. Without a typed tax the tax is computed;
// with one, that figure is used.
void frmCrNoteEx::figures(std::optional<double> typedTax) {
  excise_ = linesExcise();
  totals_ = excise::ExciseNoteTotals(totals_.netSales, excise_, chargeSums_, chkIncl_->isChecked(),
                                     AccountTaxRate(dbcSales_->BoundText()), chkRound_->isChecked(), typedTax);
}

void frmCrNoteEx::computeTotals() {
  // The charge sums are refreshed before figures() uses them.
  chargeSums_ = charges_.sums();
  figures(std::nullopt);
  showTotals(true);
}

void frmCrNoteEx::retax(double tax) {
  // Keeps the charge sums as they were. showTotals(false) leaves the typed tax in its box.
  figures(tax);
  showTotals(false);
}

void frmCrNoteEx::showTotals(bool showTax) {
  frmCrNote::showTotals(showTax);
  // The base fills the other figures; the excise total then goes into lblGtot_[1].
  lblGtot_[1]->setText(voucherwidgets::Figure(excise_));
}

void registerExciseNoteScreen() {
  Screens().add(QStringLiteral("frmCrNoteEx"), [](const QVariantMap& members) -> QWidget* {
    // When the members hold no GblVType, the note is a credit note.
    return new frmCrNoteEx(members.value(QStringLiteral("GblVType"), QStringLiteral("CREDIT")).toString());
  });
}
