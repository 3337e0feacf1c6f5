// The account and product lookup dialogs; see lookupdialogs.h.
#include "ui/lookupdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "data/globals.h"
#include "data/values.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// A null field reads as an empty string.
QString Text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Both the main Return key and the keypad Enter count.
bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// LookupCombo

LookupCombo::LookupCombo(QWidget* parent)
    : QWidget(parent), model_(new PickListModel(this)), edit_(new QLineEdit(this)), list_(new QListView(this)) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);  // padded columns line up
  edit_->setFont(fixed);
  list_->setFont(fixed);
  list_->setModel(model_);
  list_->setUniformItemSizes(true);  // the view never asks every row of a long list for its size
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setFocusPolicy(Qt::NoFocus);  // typing always goes to the text part
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(edit_);
  layout->addWidget(list_, 1);
  // Focus given to the combo lands in the text part, and the event filter on that text part
  // handles the navigation keys.
  setFocusProxy(edit_);
  edit_->installEventFilter(this);
  // textEdited fires only for the user's edits, so the edit_->clear() calls in bind and
  // clearSelection do not refilter the list.
  connect(edit_, &QLineEdit::textEdited, this, &LookupCombo::filterTo);
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { emit selectionChanged(selectedKey()); });
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    // The row clicked is made current first, so chosen() reports that row.
    setCurrentRow(index.row());
    emit chosen();
  });
}

void LookupCombo::bind(const PickListQuery& query) {
  edit_->clear();
  model_->setQuery(query);
}

void LookupCombo::requery() {
  // The selection is kept by key across the re-read; if rowOfKey gives a row outside the new list,
  // setCurrentRow clears the selection.
  const QString key = selectedKey();
  model_->requery();
  setCurrentRow(model_->rowOfKey(key));
}

QString LookupCombo::selectedKey() const {
  const QModelIndex current = list_->currentIndex();
  return current.isValid() ? model_->keyAt(current.row()) : QString();
}

void LookupCombo::clearSelection() {
  edit_->clear();
  // The prefix is reset only when one is set, which spares the model a needless refilter.
  if (!model_->prefix().isEmpty()) model_->setPrefix({});
  setCurrentRow(-1);
}

bool LookupCombo::selectKey(const QString& key) {
  // The filter is dropped first so the key is looked up over the whole list, not only the rows
  // matching the typed text.
  if (!model_->prefix().isEmpty()) model_->setPrefix({});
  const int row = model_->rowOfKey(key);
  setCurrentRow(row);
  return row >= 0;
}

void LookupCombo::filterTo(const QString& text) {
  model_->setPrefix(text);
  // As the user types, the first entry that begins with the text is the one Enter takes.
  setCurrentRow(text.isEmpty() || model_->rowCount() == 0 ? -1 : 0);
}

void LookupCombo::setCurrentRow(int row) {
  auto* selection = list_->selectionModel();
  // A row out of range clears both the selection and the current index, so selectedKey() then
  // returns "".
  if (row < 0 || row >= model_->rowCount()) {
    selection->clear();
    selection->setCurrentIndex({}, QItemSelectionModel::Clear);
    return;
  }
  const QModelIndex index = model_->index(row);
  selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  // Centring keeps the picked row in view with rows on both sides of it.
  list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void LookupCombo::moveBy(int rows) {
  const int count = model_->rowCount();
  if (count == 0) return;
  const QModelIndex current = list_->currentIndex();
  // With no current row the move starts from -1, so Down picks row 0; the clamp then holds the row
  // to the list. Example: 50 rows, current 48, PageDown by 14 gives 62, clamped to 49; Up from no
  // row gives -2, clamped to 0.
  const int from = current.isValid() ? current.row() : -1;
  setCurrentRow(std::clamp(from + rows, 0, count - 1));
}

bool LookupCombo::eventFilter(QObject* watched, QEvent* event) {
  // A double-click in the text part chooses the current row, as a double-click in the list does.
  if (watched == edit_ && event->type() == QEvent::MouseButtonDblClick) {
    emit chosen();
    return true;
  }
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // A page is the number of whole rows that fit, less one, and at least 1; the inner max guards
    // a zero row height. Example: a 300-pixel viewport with 20-pixel rows gives 15 - 1 = 14.
    const int page = std::max(1, list_->viewport()->height() / std::max(1, list_->sizeHintForRow(0)) - 1);
    switch (key->key()) {
      case Qt::Key_Down: moveBy(1); return true;
      case Qt::Key_Up: moveBy(-1); return true;
      case Qt::Key_PageDown: moveBy(page); return true;
      case Qt::Key_PageUp: moveBy(-page); return true;
      case Qt::Key_Escape: emit backRequested(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: emit chosen(); return true;
      default: break;
    }
  }
  // Any other key goes on to the line edit, so typing still filters the list.
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// LookupDialog

LookupDialog::LookupDialog(const QString& formName, const QString& caption, const QString& listName)
    : combo_(new LookupCombo(this)),
      label1_(new QLabel(QStringLiteral("Name"), this)),
      lblOth_(new QLabel(QStringLiteral("Other Info."), this)),
      cmdBack_(new QPushButton(QStringLiteral("Back"), this)),
      cmdRefresh_(new QPushButton(QStringLiteral("Refresh"), this)) {
  setObjectName(formName);
  setWindowTitle(caption);
  // The dialog is not modal, so the calling screen stays usable while it is open.
  setModal(false);
  combo_->setObjectName(listName);
  label1_->setObjectName(QStringLiteral("Label1"));
  // A fixed-pitch font lets the padded heading and the Other Info lines line up with the list
  // columns.
  label1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lblOth_->setObjectName(QStringLiteral("lblOth"));
  lblOth_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lblOth_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cmdBack_->setObjectName(QStringLiteral("cmdBack"));
  cmdRefresh_->setObjectName(QStringLiteral("cmdRefresh"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1_);
  layout->addWidget(combo_, 1);
  layout->addWidget(lblOth_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdRefresh_);
  buttons->addWidget(cmdBack_);
  layout->addLayout(buttons);
  resize(560, 420);

  connect(combo_, &LookupCombo::chosen, this, [this] { choose(); });
  connect(combo_, &LookupCombo::backRequested, this, &LookupDialog::back);
  connect(combo_, &LookupCombo::selectionChanged, this, [this](const QString& key) {
    // A cleared selection leaves the Other Info text as it was.
    if (!key.isEmpty()) showOtherInfo(key);
  });
  connect(cmdBack_, &QPushButton::clicked, this, &LookupDialog::back);
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { refresh(); });
}

void LookupDialog::setCaller(LookupHost* frm) {
  frm_ = frm;
  // The host's widget is stored alongside the host, and caller() depends on it.
  frmWidget_ = frm ? frm->lookupWidget() : nullptr;
}

// The host is given only while the stored widget pointer is set; with none, the dialog acts as if
// it had no caller.
LookupHost* LookupDialog::caller() const { return frmWidget_ ? frm_ : nullptr; }

// Back only hides the dialog; the holder keeps it for the next lookup.
void LookupDialog::back() { hide(); }

void LookupDialog::mouseDoubleClickEvent(QMouseEvent*) { choose(); }

void LookupDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    back();
    return;
  }
  // Enter on the dialog itself is swallowed rather than passed to QDialog's own key handling, so
  // only the list's Enter chooses.
  if (IsEnter(event)) return;  // Enter chooses only in the list
  QDialog::keyPressEvent(event);
}

void LookupDialog::clearOtherInfo() { lblOth_->setText(QStringLiteral("Other Info.")); }

void LookupDialog::setOtherInfo(const QStringList& lines) {
  QString text = QStringLiteral("Other Info. ");
  // Each line is followed by a line break and 13 spaces, so every later line starts indented; a
  // break and spaces also trail the last line.
  for (const QString& line : lines) text += line + u'\n' + QString(13, u' ');
  lblOth_->setText(text);
}

void LookupDialog::showRowAsOtherInfo(const std::optional<QVariantList>& row, int from) {
  // Without a row, the label keeps its text; null fields are skipped, and `from` is the first
  // column shown.
  if (!row) return;
  QStringList lines;
  for (int i = from; i < row->size(); ++i)
    if (!row->at(i).isNull()) lines << row->at(i).toString();
  setOtherInfo(lines);
}

void LookupDialog::finishChoice(void (LookupHost::*callback)()) {
  // The dialog hides before the host's callback runs; with no caller it only hides.
  hide();
  if (LookupHost* host = caller()) (host->*callback)();
}

// ---------------------------------------------------------------------------------------------
// frmCustHelp

frmCustHelp::frmCustHelp()
    : LookupDialog(QStringLiteral("frmCustHelp"), QStringLiteral("Select Accounts"), QStringLiteral("dbcAccount")),
      codeFirst_(CodeFirstSetting(QStringLiteral("CodeHelp"), false)) {
  label1_->setText(QStringLiteral("Name") + QString(30, u' ') + QStringLiteral("Address"));
}

void frmCustHelp::activateLookup() {
  // A condition reads the display order afresh; the named lists keep the order the company
  // had when the dialog was loaded, like the shared pick lists.
  const bool codeFirst =
      IsNamedAccountList(recType) ? codeFirst_ : CodeFirstSetting(QStringLiteral("CodeHelp"), true);
  combo_->bind(AccountPickList(recType, codeFirst));
  combo_->clearSelection();
  clearOtherInfo();
  if (LookupHost* host = caller()) {
    const QString tag = host->lookupTag(QStringLiteral("lblAcc"));
    // The account already on the caller's lblAcc tag is preselected, when the list holds it.
    if (!tag.isEmpty()) combo_->selectKey(tag);
  }
  combo_->setFocus();
}

void frmCustHelp::choose() {
  const QString key = combo_->selectedKey();
  LookupHost* host = caller();
  if (host) {
    host->setLookupTag(QStringLiteral("lblAcc"), key);
    // Column 0 of the card row is the name and columns 1 to 3 the address; the address caption is
    // set only when RetAddr asked for it.
    if (const std::optional<QVariantList> row = AccountCardRow(key)) {
      const QVariantList& r = *row;
      host->setLookupCaption(QStringLiteral("lblAcc"), Text(r.value(0)));
      if (RetAddr)
        host->setLookupCaption(QStringLiteral("lblAddr"), AddressText({Text(r.value(1)), Text(r.value(2)), Text(r.value(3))}));
    }
  }
  finishChoice(&LookupHost::HLP);
}

void frmCustHelp::refresh() {
  // Only the named lists are re-read; for any other recType, Refresh just returns the focus to the
  // list.
  if (IsNamedAccountList(recType)) {
    WaitCursor wait;
    combo_->requery();
  }
  combo_->setFocus();
}

void frmCustHelp::showOtherInfo(const QString& key) {
  showRowAsOtherInfo(AccountCardRow(key), 1);  // the address, without the name
}

// ---------------------------------------------------------------------------------------------
// frmProdHelp

frmProdHelp::frmProdHelp()
    : LookupDialog(QStringLiteral("frmProdHelp"), QStringLiteral("Select Product "), QStringLiteral("dbcProduct")),
      products_(ProductPickList(CodeFirstSetting(QStringLiteral("ProdHelp"), false))) {
  // Without the marrot trait there is no group box; dbcGroup_ stays unset, and every later use
  // tests it.
  if (!Traits().marrot) return;
  // The group box and its label stand above the product list.
  label2_ = new QLabel(QStringLiteral("Group"), this);
  label2_->setObjectName(QStringLiteral("Label2"));
  dbcGroup_ = new DataCombo(this);
  dbcGroup_->setObjectName(QStringLiteral("dbcGroup"));
  dbcGroup_->installEventFilter(this);
  // The editable combo's keys reach its line edit, so the filter watches both to catch Enter and
  // Escape.
  if (dbcGroup_->lineEdit()) dbcGroup_->lineEdit()->installEventFilter(this);
  // The base constructor made a vertical layout; inserting at 0 and 1 puts the group label and box
  // above the Name heading.
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  layout->insertWidget(0, label2_);
  layout->insertWidget(1, dbcGroup_);
  // activated fires only on the user's pick, so setBoundText in activateLookup does not refilter.
  connect(dbcGroup_, &QComboBox::activated, this, [this] { FilterProductsByGroup(); });
  fillGroups();
}

void frmProdHelp::fillGroups() {
  FillCombo(QStringLiteral("make"), QStringLiteral("makeid"), QStringLiteral("makeName"), *dbcGroup_,
            QStringLiteral("order by makeName"));
}

void frmProdHelp::activateLookup() {
  // products_ may still hold the last group's list, since FilterProductsByGroup replaces it.
  combo_->bind(products_);
  combo_->clearSelection();
  clearOtherInfo();
  const QString tag = caller() ? caller()->lookupTag(QStringLiteral("lblProd")) : QString();
  if (!tag.isEmpty()) combo_->selectKey(tag);
  combo_->setFocus();
  if (!dbcGroup_) return;
  // The group box is emptied, then set to the make of the tagged product when there is one.
  dbcGroup_->setBoundText({});
  if (!tag.isEmpty()) {
    if (const std::optional<QVariant> make = ProductMake(tag)) dbcGroup_->setBoundText(Text(*make));
  }
  // With a group box, the focus ends on it rather than on the list.
  dbcGroup_->setFocus();
}

void frmProdHelp::choose() {
  const QString key = combo_->selectedKey();
  if (LookupHost* host = caller()) {
    host->setLookupTag(QStringLiteral("lblProd"), key);
    if (const std::optional<QVariantList> row = ProductCardRow(key))
      host->setLookupCaption(QStringLiteral("lblProd"), Text(row->value(0)));
  }
  finishChoice(&LookupHost::PRDHLP);
}

void frmProdHelp::refresh() {
  WaitCursor wait;
  // With a group box, Refresh refills only the groups and leaves the product list as it is.
  if (dbcGroup_) {
    fillGroups();
  } else {
    combo_->requery();
  }
  combo_->setFocus();
}

void frmProdHelp::FilterProductsByGroup() {
  const QString group = dbcGroup_ ? dbcGroup_->BoundText() : QString();
  // An empty group changes nothing.
  if (group.isEmpty()) return;
  // The group's list replaces products_, so later lookups open on this group.
  products_ = ProductGroupPickList(group, CodeFirstSetting(QStringLiteral("ProdHelp"), false));
  combo_->bind(products_);
  combo_->clearSelection();
  const QString tag = caller() ? caller()->lookupTag(QStringLiteral("lblProd")) : QString();
  if (!tag.isEmpty()) combo_->selectKey(tag);
  combo_->setFocus();
}

bool frmProdHelp::eventFilter(QObject* watched, QEvent* event) {
  const bool inGroupBox = dbcGroup_ && (watched == dbcGroup_ || watched == dbcGroup_->lineEdit());
  if (inGroupBox && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter in the group box filters the products instead of choosing, and Escape hides the
    // dialog.
    if (IsEnter(key)) {
      FilterProductsByGroup();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      back();
      return true;
    }
  }
  return LookupDialog::eventFilter(watched, event);
}

void frmProdHelp::showOtherInfo(const QString& key) {
  showRowAsOtherInfo(ProductCardRow(key));
}

// ---------------------------------------------------------------------------------------------
// Single instances

namespace {

// Holds a dialog for the run. The dialogs have no parent window (any screen may call them),
// so the run lets them go while the application stands (UnloadLookups, also as the
// application goes). One still held when the process ends is left to the process: a window
// deleted after the application is gone brings the program down on its way out.
template <typename Dialog>
struct DialogHolder {
  std::unique_ptr<Dialog> dialog;
  ~DialogHolder() { (void)dialog.release(); }
};

DialogHolder<frmCustHelp>& CustHolder() {
  static DialogHolder<frmCustHelp> holder;
  return holder;
}

DialogHolder<frmProdHelp>& ProdHolder() {
  static DialogHolder<frmProdHelp> holder;
  return holder;
}

void UnloadAtExit() {
  // The static initializer runs once, so UnloadLookups is registered once however many dialogs
  // load; Qt calls post routines as the application object is destroyed.
  static const bool registered = [] {
    qAddPostRoutine(UnloadLookups);
    return true;
  }();
  (void)registered;
}

template <typename Dialog>
Dialog& Loaded(DialogHolder<Dialog>& holder) {
  UnloadAtExit();
  // Each dialog is built on first use and reused after that.
  if (!holder.dialog) holder.dialog = std::make_unique<Dialog>();
  return *holder.dialog;
}

template <typename Dialog>
void ShowFor(Dialog& dialog, LookupHost& frm) {
  // The caller is set before activateLookup, which reads the caller's tag; the dialog is shown
  // first so the focus calls act on a visible window.
  dialog.setCaller(&frm);
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
  dialog.activateLookup();
}

}  // namespace

frmCustHelp& CustHelp() { return Loaded(CustHolder()); }
frmProdHelp& ProdHelp() { return Loaded(ProdHolder()); }

void ShowAccountLookup(LookupHost& frm, const QString& recType, bool retAddr) {
  frmCustHelp& dialog = CustHelp();
  // recType and RetAddr are set before showing, because activateLookup reads recType and choose
  // reads RetAddr.
  dialog.recType = recType;
  dialog.RetAddr = retAddr;
  ShowFor(dialog, frm);
}

void ShowProductLookup(LookupHost& frm) { ShowFor(ProdHelp(), frm); }

void UnloadLookups() {
  // Resetting deletes the dialogs; the next CustHelp or ProdHelp builds a new one, and the
  // holders' destructors then have nothing to release.
  CustHolder().dialog.reset();
  ProdHolder().dialog.reset();
}
