// The customer and supplier master; see frmcustomer.h.
#include "masters/frmcustomer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/recordset.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

namespace {
// The group codes of the two kinds of party. setAccType maps any opener value to one of them, so
// accType_ never holds anything else.
const QString kCustomers = QStringLiteral("BA025");
const QString kSuppliers = QStringLiteral("BL023");

// The text boxes of a party and their columns; numbers are stored as numbers.
const std::vector<AccountMasterScreen::PartyBox> kPartyBoxes = {
    {12, "AcName", false}, {13, "Adr1", false},     {6, "Adr2", false},     {0, "Adr3", false},
    {16, "cdamt", true},   {9, "CdTime", true},     {8, "Rint", true},      {2, "StNo", false},
    {3, "CstNo", false},   {4, "PAN", false},       {7, "BnkNm", false},    {10, "Ref4", false},
    {14, "CPer", false},   {19, "TLNo", false},     {26, "FaxN", false},    {5, "Email", false},
    {22, "Mobl", false},   {15, "TLXN", false},     {39, "regno", false},   {40, "eccno", false},
    {41, "tinno", false},  {42, "range", false},    {43, "division", false}, {44, "collect", false},
    {17, "acode", false},
};
}  // namespace

// The kind is set before the fields are built. Checking "Standard" does not emit option_[1]'s
// toggled signal, because that button starts unchecked. So showExcise(false) must be called here
// to hide the excise frame at first.
frmcustomer::frmcustomer(const QString& accType, QWidget* parent)
    : AccountMasterScreen({QStringLiteral("frmcustomer"), QStringLiteral("CUST"), QStringLiteral("Please Enter Party Name"),
                           QStringLiteral("Data Saved Successfully"), false,
                           QStringLiteral("F1 - Help   F2 - New   F3 - Edit   F4 - Delete   F5 - Save   Esc - Exit")},
                          parent) {
  setAccType(accType);
  finishScreen(buildFields());
  option_[0]->setChecked(true);
  showExcise(false);
}

bool frmcustomer::isSupplier() const { return accType_ == kSuppliers; }

void frmcustomer::setAccType(const QString& accType) {
  // The comparison ignores case and anything else falls back to customers. For example, "bl023"
  // gives suppliers, while "" or "BA999" gives customers.
  accType_ = accType.compare(kSuppliers, Qt::CaseInsensitive) == 0 ? kSuppliers : kCustomers;
  setWindowTitle(isSupplier() ? QStringLiteral("Supplier") : QStringLiteral("Customers "));
  setLookupKind(isSupplier() ? QStringLiteral("SUPP") : QStringLiteral("CUST"));
}

QWidget* frmcustomer::buildFields() {
  auto* fields = new QWidget(this);
  auto* layout = new QVBoxLayout(fields);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  int row = 0;
  // A full-width row: the caption goes in column 0 and the box spans columns 1 to 3, then the row
  // counter moves on.
  auto wide = [&](const QString& caption, int index) {
    grid->addWidget(new QLabel(caption, fields), row, 0);
    grid->addWidget(makeBox(index, fields), row, 1, 1, 3);
    ++row;
  };
  // Two caption and box pairs share one grid row. The left caption is returned so a caller can
  // keep it, as the interest row does.
  auto pair = [&](const QString& left, int leftIndex, const QString& right, int rightIndex) {
    auto* leftLabel = new QLabel(left, fields);
    grid->addWidget(leftLabel, row, 0);
    grid->addWidget(makeBox(leftIndex, fields), row, 1);
    grid->addWidget(new QLabel(right, fields), row, 2);
    grid->addWidget(makeBox(rightIndex, fields), row, 3);
    ++row;
    return leftLabel;
  };
  wide(QStringLiteral("Name"), 12);
  wide(QStringLiteral("Address"), 13);
  wide(QString(), 6);
  wide(QString(), 0);
  pair(QStringLiteral("Phone"), 19, QStringLiteral("Fax"), 26);
  pair(QStringLiteral("Mobile"), 22, QStringLiteral("Email"), 5);
  pair(QStringLiteral("Telex"), 15, QStringLiteral("Cont. Person"), 14);
  pair(QStringLiteral("Cr Limit"), 16, QStringLiteral("Cr Days"), 9);
  // The caption of box 8 depends on the brisel trait. The label is kept in interestLabel_.
  interestLabel_ = pair(Traits().brisel ? QStringLiteral("Dis%") : QStringLiteral("Interest"), 8,
                        QStringLiteral("Transport"), 10);
  pair(QStringLiteral("LST No."), 2, QStringLiteral("CST No."), 3);
  pair(QStringLiteral("PAN No."), 4, QStringLiteral("TIN No."), 41);
  pair(QStringLiteral("Bank"), 7, QStringLiteral("Code"), 17);
  // These are the credit limit, credit days and interest boxes, which kPartyBoxes stores as
  // numbers. They are right aligned.
  for (int index : {16, 9, 8}) box(index)->setAlignment(Qt::AlignRight);
  // The opening balance row spans all four grid columns.
  grid->addWidget(makeOpeningRow(), row++, 0, 1, 4);

  auto* options = new QWidget(fields);
  auto* optionRow = new QHBoxLayout(options);
  optionRow->setContentsMargins(0, 0, 0, 0);
  const char* const captions[] = {"Standard", "Excise"};
  for (int i = 0; i < 2; ++i) {
    option_[i] = new QRadioButton(QString::fromLatin1(captions[i]), options);
    option_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    optionRow->addWidget(option_[i]);
  }
  grid->addWidget(options, row, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("City"), fields), row, 2);
  city_ = new DataCombo(fields);
  city_->setObjectName(QStringLiteral("DBCOMBO"));
  grid->addWidget(city_, row, 3);
  ++row;
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  // Only option_[1] is connected. Its toggled signal carries false when "Standard" is chosen, so
  // this one connection both shows and hides the frame.
  connect(option_[1], &QRadioButton::toggled, this, &frmcustomer::showExcise);

  excise_ = buildExcise();
  layout->addWidget(excise_);
  // The city list opens when the user arrives at it.
  DropDownOnEntry(city_);
  // Both the city list and the Collect box, the last excise box, are registered. asksOnLeaving
  // decides which of them actually asks.
  askSaveOnLeaving(city_);
  askSaveOnLeaving(box(44));
  return fields;
}

QGroupBox* frmcustomer::buildExcise() {
  auto* frame = new QGroupBox(QStringLiteral("Excise Details "), this);
  auto* grid = new QGridLayout(frame);
  const std::pair<int, const char*> boxes[] = {
      {39, "REG No."}, {40, "ECC No."}, {42, "Range"}, {43, "Division"}, {44, "Collect"}};
  int cell = 0;
  for (const auto& [index, caption] : boxes) {
    // Two caption and box pairs go on each grid row. For example, cell 3 (Division) lands in row
    // 1, columns 2 and 3, and cell 4 (Collect) in row 2, columns 0 and 1.
    grid->addWidget(new QLabel(QLatin1String(caption), frame), cell / 2, (cell % 2) * 2);
    grid->addWidget(makeBox(index, frame), cell / 2, (cell % 2) * 2 + 1);
    ++cell;
  }
  return frame;
}

bool frmcustomer::exciseShown() const { return !excise_->isHidden(); }

void frmcustomer::showExcise(bool show) {
  // The excise values stay in their boxes while the frame is hidden and are saved either way.
  excise_->setVisible(show);
  // "Standard" shrinks the window to the upper part; "Excise" makes room for the frame.
  // Once the layouts have taken in the change, the window (or the frame around the screen)
  // grows or shrinks by what the screen's height needs.
  QTimer::singleShot(0, this, [this] {
    // The screen itself is resized when it is a top-level window or has no parent; otherwise its
    // parent is resized.
    QWidget* frame = isWindow() || !parentWidget() ? this : parentWidget();
    // The change is the difference between the wanted height and the current height. For example,
    // a height of 300 and a size hint of 420 grow the frame by 120.
    frame->resize(frame->width(), frame->height() + sizeHint().height() - height());
  });
}

// The city list asks only while the excise frame is hidden. When the frame is shown, the Collect
// box is the last field and asks instead.
bool frmcustomer::asksOnLeaving(QWidget* field) const { return field != city_ || !exciseShown(); }

void frmcustomer::rebindLists() {
  FillCombo(QStringLiteral("City"), QStringLiteral("areaname"), QStringLiteral("areaid"), *city_, QString(),
            QStringLiteral(" order by areaname"));
}

// Clearing here only reloads the city list. The text boxes are left to the base screen.
void frmcustomer::clearFields() { rebindLists(); }

// Going back to "Standard" hides the excise frame through the toggled connection.
void frmcustomer::afterSave() { option_[0]->setChecked(true); }

void frmcustomer::fillFields(const Recordset& row) {
  fillPartyBoxes(row, kPartyBoxes);
  // The city is chosen by its stored id, not by its shown name.
  city_->setBoundText(row.text(QStringLiteral("cityid")));
}

ColumnValues frmcustomer::columnValues() const { return partyBoxValues(kPartyBoxes, accType_, city_->BoundText()); }

void frmcustomer::reopen(const QVariantMap& members) {
  const QString wanted = members.value(QStringLiteral("AccType")).toString();
  // An empty request, or one for the kind already shown (ignoring case), leaves the screen as it
  // is.
  if (wanted.isEmpty() || wanted.compare(accType_, Qt::CaseInsensitive) == 0) return;
  // Unsaved entries of one kind are never saved as the other kind.
  if (!mayLeaveUnsaved()) return;
  setAccType(wanted);
  // The screen switches kind and starts a fresh entry. The dirty flag is cleared last so the new
  // empty entry does not ask to be saved.
  toolbarButton(QStringLiteral("Insert"));
  afterSave();
  dirty_ = false;
}
