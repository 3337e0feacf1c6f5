// Product vendors; see frmvendors.h.
#include "masters/frmvendors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

VendorsScreen::VendorsScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmVendors"));
  setWindowTitle(QStringLiteral("Define Vendors"));
  move(0, 0);
  resize(533, 333);
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help   F5 - Save   Esc - Exit"));
  // Both lists are filled before the empty grid is shown; no product is chosen yet.
  fillLists();
  showLines();
  // Products and suppliers opened meanwhile can be chosen when the user comes back.
  OnScreenReactivated(this, [this] { fillLists(); });
}

void VendorsScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("Toolbarcmp"), {{"Save", "Save"}, {"Help", "Help"}, {"Exit", "Exit"}},
                            [this](const QString& key) { toolbarButton(key); });
  layout->addWidget(toolbar_);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  product_ = new DataCombo(this);
  product_->setObjectName(QStringLiteral("dbcsales(5)"));
  form->addRow(QStringLiteral("Product"), product_);
  vendor_ = new DataCombo(this);
  vendor_->setObjectName(QStringLiteral("dbcsales(3)"));
  form->addRow(QStringLiteral("Vendor Name"), vendor_);
  rate_ = new QLineEdit(this);
  rate_->setObjectName(QStringLiteral("Text(1)"));
  form->addRow(QStringLiteral("Rate"), rate_);
  const ButtonRow buttons = AddInsertDeleteButtons(this, layout, QStringLiteral("Add"), QStringLiteral("Remove"));
  QPushButton* add = buttons.first;
  QPushButton* remove = buttons.second;
  auto* saveButton = new QPushButton(QStringLiteral("&Save"), this);
  saveButton->setObjectName(QStringLiteral("SAVE"));  // kept from the layout; Save is the toolbar's
  buttons.row->addStretch();
  buttons.row->addWidget(saveButton);
  // The Code column holds the vendor key taken from the vendor list.
  grid_ = MakeBufferGrid(this, QStringLiteral("DbGridVendor"), {"Vendor", "Rate", "Code"});
  layout->addWidget(grid_);

  // Lines load only when the user picks a product; setting the product in code does not reload
  // them.
  connect(product_, &QComboBox::activated, this, &VendorsScreen::productChosen);
  connect(add, &QPushButton::clicked, this, &VendorsScreen::addOrChange);
  connect(remove, &QPushButton::clicked, this, &VendorsScreen::removeSelected);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &VendorsScreen::onGridSelection);
  WatchMasterKeys(this, toolbar_, SaveExitKeys(), [this](const QString& key) { toolbarButton(key); });
}

void VendorsScreen::fillLists() {
  FillCombo(QStringLiteral("Products"), "prodid", "ProdName", *product_, {}, QStringLiteral("order by ProdName"));
  // The vendor list offers only accounts whose grpid is 'BL023', ordered by name.
  FillCombo(QStringLiteral("Accmst"), "accid", "acname", *vendor_, QStringLiteral("where grpid = 'BL023'"),
            QStringLiteral("order by acname"));
}

void VendorsScreen::showLines() {
  std::vector<QStringList> cells;
  // Grid row i shows line i of lines_; removeSelected and onGridSelection depend on this order.
  for (const RateLine& line : lines_.lines()) cells.push_back({line.name, Fmt2(line.rate), line.key});
  FillBufferGrid(grid_, cells);
}

void VendorsScreen::toolbarButton(const QString& key) {
  // Keys other than Save and Exit, such as Help, do nothing here.
  if (key == QLatin1String("Save")) save();
  else if (key == QLatin1String("Exit")) CloseScreen(this);
}

void VendorsScreen::productChosen() {
  // Another product's unsaved lines are given up.
  lines_.assign(LoadVendors(product_->BoundText()));
  showLines();
}

void VendorsScreen::addOrChange() {
  // The product is checked by its shown text here, but save checks its bound key.
  if (product_->currentText().trimmed().isEmpty()) {
    MsgBox(QStringLiteral("Please Select Product"));
  } else if (vendor_->BoundText().isEmpty()) {
    MsgBox(QStringLiteral("Please Enter Vendor Name"));
  } else {
    // A vendor already listed gets the new rate instead of a second line.
    const QString key = vendor_->BoundText();
    lines_.put(lines_.find(key), {key, vendor_->currentText(), Val(rate_->text()), 0});
    // Vendor and rate are cleared for the next entry while the product stays chosen.
    vendor_->setBoundText({});
    rate_->clear();
    showLines();
  }
  vendor_->setFocus();
}

void VendorsScreen::removeSelected() {
  const int row = SelectedGridRow(grid_);
  if (row >= 0) {
    // The grid row number is used directly as the index into lines_.
    lines_.remove(row);
    showLines();
  }
  vendor_->setFocus();
}

void VendorsScreen::onGridSelection() {
  const int row = SelectedGridRow(grid_);
  if (row < 0 || row >= static_cast<int>(lines_.lines().size())) return;
  vendor_->setBoundText(lines_.lines()[row].key);
  // The rate box gets up to 15 significant digits rather than the grid's Fmt2 text, so a line
  // picked and added again keeps its full rate.
  rate_->setText(QString::number(lines_.lines()[row].rate, 'g', 15));
}

void VendorsScreen::save() {
  // The bound text is the product key the lines are saved under.
  const QString prodid = product_->BoundText();
  // Lines stored under no product could never be found again.
  if (prodid.isEmpty()) {
    MsgBox(QStringLiteral("Please Select Product"));
    return;
  }
  // A rolled-back save keeps the product and its lines on the screen.
  if (!SaveVendors(prodid, lines_)) return;
  // After a save every field and the buffer are cleared, so the next product starts from an empty
  // grid.
  rate_->clear();
  vendor_->setBoundText({});
  product_->setBoundText({});
  lines_.clear();
  showLines();
}
