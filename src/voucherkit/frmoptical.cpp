// The optical details dialog; see frmoptical.h.
#include "voucherkit/frmoptical.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/buffergrid.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

namespace {

// The order matches the header labels. kColumns (5) sizes the grid and each row's text array.
// kSprId and kCylId are hidden.
enum Column { kSphere, kCylinder, kQty, kSprId, kCylId, kColumns };

// A figure as the quantity box shows it: "12", "2.5".
QString QtyText(double qty) { return QString::number(qty, 'g', 15); }

// The screens that open the dialog, by their kind, and the quantity box each receives the
// total in.
struct CallerBox {
  // Compared case-insensitively with the frm the dialog receives.
  const char* kind;
  // The object name looked up in the registry or among the visible widgets.
  const char* screen;
  // The object name of the QLineEdit child that receives the total.
  const char* box;
};
// Several entries may share a kind, as SALE does; the first one whose screen is open and holds the
// box wins.
constexpr CallerBox kCallers[] = {
    {"SALE", "frmSale", "txtprd(0)"},
    {"SALE", "frmSaleMirvel", "txtprd(0)"},
    {"ISSUE", "frmisrec", "txtrect(0)"},
    {"ORDER", "frmOrder", "txtprd(0)"},
};

// The open screen of that form name: the registry's instance, or one opened directly.
QWidget* OpenScreen(const QString& name) {
  // The registry is checked first; only a visible widget with that object name counts after it, so
  // hidden ones are skipped.
  if (QWidget* screen = Screens().instance(name)) return screen;
  const auto widgets = QApplication::allWidgets();
  for (QWidget* w : widgets)
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

QLineEdit* CallerQtyBox(const QString& kind) {
  for (const CallerBox& c : kCallers) {
    if (kind.compare(QLatin1String(c.kind), Qt::CaseInsensitive) != 0) continue;
    // A screen that is open but has no such box moves on to the next entry of the same kind.
    if (QWidget* screen = OpenScreen(QLatin1String(c.screen)))
      if (auto* box = screen->findChild<QLineEdit*>(QLatin1String(c.box))) return box;
  }
  return nullptr;
}

}  // namespace

// Missing members give an empty product, transaction 0 and an empty frm. The caller's box is
// looked up now and again on Back if it was not found.
frmoptical::frmoptical(const QVariantMap& members, QWidget* parent)
    : QDialog(parent),
      Product(members.value(QStringLiteral("Product")).toString()),
      Transaction(members.value(QStringLiteral("Transaction")).toLongLong()),
      frm(members.value(QStringLiteral("frm")).toString()),
      callerQty_(CallerQtyBox(frm)) {
  setObjectName(QStringLiteral("frmoptical"));
  setWindowTitle(QStringLiteral("Enter Details"));
  setAttribute(Qt::WA_DeleteOnClose);  // each opening reads the rows afresh
  // The caller waits for Back: another line must not be picked while the pairs are open.
  setWindowModality(Qt::ApplicationModal);
  resize(560, 284);

  auto* layout = new QVBoxLayout(this);
  grid_ = new QTableWidget(0, kColumns, this);
  grid_->setObjectName(QStringLiteral("dbgridspr"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Spherical"), QStringLiteral("Cylinder"), QStringLiteral("Qty"),
                                    QStringLiteral("sprid"), QStringLiteral("cylid")});
  // The ids stay in hidden cells, but saving goes through rowIds_.
  grid_->setColumnHidden(kSprId, true);
  grid_->setColumnHidden(kCylId, true);
  grid_->horizontalHeader()->setSectionResizeMode(kSphere, QHeaderView::Stretch);
  grid_->horizontalHeader()->setSectionResizeMode(kCylinder, QHeaderView::Stretch);
  grid_->verticalHeader()->setVisible(false);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Typing over a quantity replaces it; the arrow keys move within the grid.
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  layout->addWidget(grid_);

  auto* buttons = new QHBoxLayout;
  auto* cmdBack = new QPushButton(QStringLiteral("Back"), this);
  cmdBack->setObjectName(QStringLiteral("CmdBack"));
  // Without autoDefault the button does not become the dialog's default, so Enter reaches the
  // Enter-as-Tab handling instead of pressing Back.
  cmdBack->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cmdBack);
  layout->addLayout(buttons);

  connect(cmdBack, &QPushButton::clicked, this, &frmoptical::back);
  // setItem also emits itemChanged, which is why load blocks the grid's signals while filling it.
  connect(grid_, &QTableWidget::itemChanged, this, &frmoptical::qtyTyped);
  // Enter walks down the quantities to Back and presses it.
  ChainTabOrder({grid_, cmdBack});
  InstallEnterAsTab(this);
  EnterWalksDownColumn(grid_, kQty, this);
  // Loaded last, after the connections, so the first display already has the missing pairs added.
  load();
}

void frmoptical::load() {
  // Adds the product's remaining pairs first, so the grid lists every pair while keeping
  // quantities already typed for a reopened voucher.
  AddMissingPairs(Product, Transaction);
  const std::vector<OpticalPair> pairs = OpticalPairs(Product, Transaction);
  // Keeps filling the grid from calling qtyTyped and writing each text back to the rows.
  const QSignalBlocker quiet(grid_);
  grid_->setRowCount(static_cast<int>(pairs.size()));
  // rowIds_[r] is grid row r's scratch rowid, and qtyTyped relies on this.
  rowIds_.clear();
  for (int r = 0; r < static_cast<int>(pairs.size()); ++r) {
    const OpticalPair& pair = pairs[r];
    rowIds_.push_back(pair.rowid);
    const QString texts[kColumns] = {pair.sphereName, pair.cylinderName,
                                     pair.qty.isNull() ? QString() : QtyText(Val(pair.qty)), pair.sphereId,
                                     pair.cylinderId};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      // Only the quantity cell is editable.
      if (c != kQty) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      else item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
  // Starts on the first quantity so typing can begin at once.
  if (!pairs.empty()) grid_->setCurrentCell(0, kQty);
}

void frmoptical::qtyTyped(QTableWidgetItem* item) {
  // Edits to other columns, and rows without a known rowid, are ignored.
  if (item->column() != kQty || item->row() >= static_cast<int>(rowIds_.size())) return;
  const QString typed = item->text().trimmed();
  // Empty text stores null, which the sum and the saving both leave out. Other text goes through
  // Val, so "2.50" stores 2.5 and shows as "2.5".
  const QVariant qty = typed.isEmpty() ? QVariant() : QVariant(Val(typed));
  SetOpticalQty(rowIds_[item->row()], qty);
  // Without the blocker, setText would emit itemChanged and call this again.
  const QSignalBlocker quiet(grid_);
  item->setText(qty.isNull() ? QString() : QtyText(qty.toDouble()));  // the figure as stored
}

void frmoptical::back() {
  // The caller's screen may have opened only after the dialog was built.
  if (!callerQty_) callerQty_ = CallerQtyBox(frm);
  // Writes the product's total over all its pairs. With no caller box found, nothing is written
  // and the dialog still closes.
  if (callerQty_) callerQty_->setText(QtyText(OpticalTotal(Product, Transaction)));
  // accept emits accepted, which ShowOpticalDetails uses to move focus on.
  accept();
}

void registerOpticalScreens() {
  // The registry builds the dialog from the member map and gives it no parent.
  Screens().add(QStringLiteral("frmoptical"),
                [](const QVariantMap& members) -> QWidget* { return new frmoptical(members); });
}

void ShowOpticalDetails(QWidget* button, QWidget* screen, const QString& product, long long trnno,
                        const QString& frm) {
  // qobject_cast yields null when the registry returns nothing or a widget that is not a QDialog.
  auto* dialog = qobject_cast<QDialog*>(Screens().show(
      QStringLiteral("frmoptical"),
      {{QStringLiteral("Product"), product}, {QStringLiteral("Transaction"), trnno}, {QStringLiteral("frm"), frm}}));
  // Without the dialog, button or screen, no focus move is wired.
  if (!dialog || !button || !screen) return;
  // Focus moves on only when Back accepts the dialog. The button is the connection's context, so
  // the connection ends with it.
  QObject::connect(dialog, &QDialog::accepted, button, [button, screen] { NextCtl(button, screen); });
}

void PassOverWithoutPairs(QWidget* button, std::function<QString()> product, std::function<long long()> trnno) {
  // product and trnno are called on each Enter, so the current line's product is tested; Enter
  // skips the button when it has no pairs to show.
  EnterPassesOver(button, [product = std::move(product), trnno = std::move(trnno)] {
    return !HasOpticalPairs(product(), trnno());
  });
}
