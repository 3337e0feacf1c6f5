// Document-number series and their screen; see frmseries.h.
#include "masters/frmseries.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/screentools.h"

namespace {
// Shown by both addOrUpdate and save while type_ is still empty.
const QString kNoType = QStringLiteral("Please Select the Document type from options.");
}  // namespace

SeriesScreen::SeriesScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmNewSeries"));
  setWindowTitle(QStringLiteral("Documents Starting Nos."));
  move(0, 0);
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help   F5 - Save   Esc - Exit"));
  // type_ is empty here, so the grid shows an empty buffer until a type is chosen from the Option
  // menu.
  showBuffer();
}

void SeriesScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  // "Option" itself and "HELP" do nothing: the types are its menu.
  const auto onButton = SaveExitHandler({[this] { save(); }, [this] { CloseScreen(this); }});
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("Toolbarcmp"),
                            {{"Option", "Option"}, {"Save", "Save"}, {"HELP", "Help"}, {"Exit", "Exit"}}, onButton);
  auto* types = new QMenu(this);
  types->setObjectName(QStringLiteral("mnuOption"));
  // One menu action per series type; each lambda captures its own copy of the key.
  for (const SeriesType& type : SeriesTypes()) {
    QAction* entry = types->addAction(type.caption);
    entry->setObjectName(type.key);
    connect(entry, &QAction::triggered, this, [this, key = type.key] { chooseType(key); });
  }
  QAction* option = ToolbarButton(toolbar_, QStringLiteral("Option"));
  option->setMenu(types);
  // In MenuButtonPopup mode the arrow part of the button opens the type menu.
  if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(option)))
    button->setPopupMode(QToolButton::MenuButtonPopup);
  layout->addWidget(toolbar_);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label1_);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  seriesName_ = new QLineEdit(this);
  seriesName_->setObjectName(QStringLiteral("Text(0)"));
  // The lengths cap what can be typed: name 20, prefix 6, number 10 characters.
  seriesName_->setMaxLength(20);
  form->addRow(QStringLiteral("Series Name"), seriesName_);
  prefix_ = new QLineEdit(this);
  prefix_->setObjectName(QStringLiteral("Text(1)"));
  prefix_->setMaxLength(6);
  form->addRow(QStringLiteral("Prefix"), prefix_);
  docNo_ = new QLineEdit(this);
  docNo_->setObjectName(QStringLiteral("Text(2)"));
  docNo_->setMaxLength(10);
  form->addRow(QStringLiteral("Document No."), docNo_);

  const ButtonRow buttons = AddInsertDeleteButtons(this, layout);
  add_ = buttons.first;
  remove_ = buttons.second;

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("fraTax"));
  auto* frameLayout = new QHBoxLayout(frame);
  optTax_ = new QRadioButton(QStringLiteral("Tax"), frame);
  optTax_->setObjectName(QStringLiteral("optTax(0)"));
  optRetail_ = new QRadioButton(QStringLiteral("Retail"), frame);
  optRetail_->setObjectName(QStringLiteral("optTax(1)"));
  frameLayout->addWidget(optTax_);
  frameLayout->addWidget(optRetail_);
  // Tax is the default choice, and addOrUpdate sets it again after each add.
  optTax_->setChecked(true);
  taxFrame_ = frame;
  layout->addWidget(frame);
  // The frame stays hidden until chooseType shows it for a type that taxRetailShown accepts.
  taxFrame_->hide();

  grid_ = MakeBufferGrid(this, QStringLiteral("DBGrid"), {"Series Name", "Doc. No.", "ac"});
  // The third column carries each row's key and is not shown.
  grid_->setColumnHidden(2, true);
  layout->addWidget(grid_);

  connect(add_, &QPushButton::clicked, this, &SeriesScreen::addOrUpdate);
  connect(remove_, &QPushButton::clicked, this, &SeriesScreen::removePicked);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &SeriesScreen::onGridSelection);
  WatchMasterKeys(this, toolbar_, SaveExitKeys(), onButton);
}

// The Tax/Retail choice applies only to the "SALE" type and only when gPharma is set.
bool SeriesScreen::taxRetailShown() const { return type_ == QLatin1String("SALE") && gPharma; }

void SeriesScreen::emptyBoxes() {
  seriesName_->clear();
  prefix_->clear();
  docNo_->clear();
}

void SeriesScreen::chooseType(const QString& key) {
  emptyBoxes();
  type_ = key;
  QString caption;
  for (const SeriesType& type : SeriesTypes())
    if (type.key == key) caption = type.caption;
  label1_->setText(caption);
  taxFrame_->setVisible(taxRetailShown());
  // Unsaved edits of the previous type are dropped without a question.
  rows_ = LoadSeries(key);
  // Resetting picked_ makes the next Add append a row rather than overwrite a row of the previous
  // type.
  picked_ = -1;
  showBuffer();
}

void SeriesScreen::showBuffer() {
  std::vector<QStringList> cells;
  // Grid row i shows rows_[i]; onGridSelection and removePicked rely on this one-to-one order.
  for (const SeriesRow& row : rows_) cells.push_back({row.name, row.docNo, row.key});
  FillBufferGrid(grid_, cells);
}

void SeriesScreen::onGridSelection() {
  const int row = SelectedGridRow(grid_);
  // A selection outside rows_, or no selection, leaves picked_ and the boxes as they are.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  picked_ = row;
  const SeriesRow& series = rows_[row];
  // SplitDocNo splits the stored number into prefix and digits for the two boxes; addOrUpdate
  // joins them back with ComposeDocNo.
  const auto [prefix, number] = SplitDocNo(series.docNo);
  seriesName_->setText(series.name);
  prefix_->setText(prefix);
  docNo_->setText(number);
  (series.taxRetail == 1 ? optTax_ : optRetail_)->setChecked(true);
}

void SeriesScreen::addOrUpdate() {
  if (type_.isEmpty()) {
    MsgBox(kNoType, MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  if (seriesName_->text().isEmpty()) {
    MsgBox(QStringLiteral("Please Enter Series Name ."), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  // An empty number becomes "1", so a new series with no number entered starts at 1.
  if (docNo_->text().isEmpty()) docNo_->setText(QStringLiteral("1"));
  SeriesRow row;
  // An edited row keeps its key. A new row gets NextSeriesKey from the buffer's keys and the
  // letter KeyLetter takes from the name.
  if (picked_ >= 0) row.key = rows_[picked_].key;
  else row.key = NextSeriesKey(rows_, KeyLetter(seriesName_->text()));
  row.name = seriesName_->text().trimmed();
  row.docNo = ComposeDocNo(prefix_->text(), docNo_->text());
  // This stores 2 for Retail and 1 otherwise, the coding read back by onGridSelection.
  row.taxRetail = optRetail_->isChecked() ? 2 : 1;
  // With a row picked the buffer entry is replaced in place; otherwise the row is added at the
  // end.
  if (picked_ >= 0) rows_[picked_] = row;
  else rows_.push_back(row);
  emptyBoxes();
  picked_ = -1;
  optTax_->setChecked(true);
  showBuffer();
  seriesName_->setFocus();
}

void SeriesScreen::removePicked() {
  // Removal needs a picked row inside the buffer; otherwise only the focus moves.
  if (picked_ >= 0 && picked_ < static_cast<int>(rows_.size())) {
    rows_.erase(rows_.begin() + picked_);
    emptyBoxes();
    showBuffer();
  }
  // picked_ is cleared even when nothing was erased, since an erase shifts the indices of every
  // later row.
  picked_ = -1;
  seriesName_->setFocus();
}

void SeriesScreen::save() {
  if (type_.isEmpty()) {
    MsgBox(kNoType, MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  // A save that rolled back keeps the type and its edited series on the screen.
  if (!SaveSeries(type_, rows_)) return;
  // After a save the screen returns to having no type, so the next Add or Save asks for a type
  // again.
  type_.clear();
  label1_->clear();
  taxFrame_->hide();
  emptyBoxes();
  rows_.clear();
  picked_ = -1;
  showBuffer();
}
