// The account master; see frmaccounts.h.
#include "masters/frmaccounts.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "data/globals.h"
#include "data/recordset.h"
#include "data/values.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

namespace {
// The index matches optCat_: Trading, Balance Sheet, Profit & Loss.
const char* const kCategories[] = {"T", "B", "P"};

// The columns only the customer and supplier master writes: an account of this screen keeps
// none of them, so a change stores them empty, as a new account has them.
const ColumnValues& PartyColumnsEmpty() {
  // The lambda runs once. Numeric columns get 0 and text columns an empty QVariant.
  static const ColumnValues columns = [] {
    ColumnValues c;
    for (const char* numeric : {"cdamt", "CdTime", "Rint"}) c.emplace_back(QLatin1String(numeric), 0);
    for (const char* text : {"StNo", "CstNo", "PAN", "BnkNm", "Ref4", "CPer", "TLNo", "FaxN", "Email", "Mobl",
                             "TLXN", "cityid", "regno", "eccno", "range", "division", "collect", "tinno"})
      c.emplace_back(QLatin1String(text), QVariant());
    return c;
  }();
  return columns;
}

bool IsSalesOrPurchaseGroup(const QString& grpid) {
  // The two group keys are compared without regard to case.
  return grpid.compare(QLatin1String("TE02"), Qt::CaseInsensitive) == 0 ||
         grpid.compare(QLatin1String("TI01"), Qt::CaseInsensitive) == 0;
}
}  // namespace

frmAccounts::frmAccounts(QWidget* parent)
    : AccountMasterScreen({QStringLiteral("frmAccounts"), QStringLiteral("ACC"),
                           QStringLiteral("Please Enter Account Name"), QStringLiteral("Data Saved Suceesfully"), true,
                           QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit ")},
                          parent) {
  setWindowTitle(QStringLiteral("Accounts"));
  // Set before finishScreen. setEntryMode also sets the global gMode.
  setEntryMode(QStringLiteral("I"));
  finishScreen(buildFields());
  setMinimumWidth(520);
}

QWidget* frmAccounts::buildFields() {
  auto* fields = new QWidget(this);
  auto* form = new QFormLayout(fields);
  form->setContentsMargins(0, 0, 0, 0);
  // The box numbers are the indexes fillFields and columnValues use: 12 name, 13, 6 and 0 address
  // lines, 2 tax form, 3 tax percent, 4 code.
  form->addRow(QStringLiteral("Name"), makeBox(12));
  form->addRow(QStringLiteral("Address"), makeBox(13));
  form->addRow(QString(), makeBox(6));
  form->addRow(QString(), makeBox(0));

  dbcGroup_ = new DataCombo(this);
  dbcGroup_->setObjectName(QStringLiteral("dbcGroup"));
  form->addRow(QStringLiteral("In Group"), dbcGroup_);
  // The group choice drives whether the sales/purchase frame is enabled.
  connect(dbcGroup_, &DataCombo::boundTextChanged, this, &frmAccounts::groupChanged);

  auto* category = new QGroupBox(QStringLiteral("Category"), this);
  auto* options = new QHBoxLayout(category);
  const char* const captions[] = {"Trading", "Balance Sheet", "Profit && Loss"};
  // The buttons share one parent, so they are mutually exclusive. Their object names are
  // "OptCat(0)" to "OptCat(2)".
  for (int i = 0; i < 3; ++i) {
    // "&&" shows as one ampersand.
    optCat_[i] = new QRadioButton(QString::fromLatin1(captions[i]), category);
    optCat_[i]->setObjectName(QStringLiteral("OptCat(%1)").arg(i));
    options->addWidget(optCat_[i]);
  }
  form->addRow(category);

  salesPurchase_ = new QGroupBox(QStringLiteral("Sales / Purchase"), this);
  salesPurchase_->setObjectName(QStringLiteral("Frame(2)"));
  auto* tax = new QGridLayout(salesPurchase_);
  dataTax_ = new DataCombo(salesPurchase_);
  dataTax_->setObjectName(QStringLiteral("DataTax"));
  tax->addWidget(new QLabel(QStringLiteral("Tax Code"), salesPurchase_), 0, 0);
  tax->addWidget(dataTax_, 0, 1, 1, 3);
  tax->addWidget(new QLabel(QStringLiteral("Tax Form"), salesPurchase_), 1, 0);
  QLineEdit* taxForm = makeBox(2, salesPurchase_);
  tax->addWidget(taxForm, 1, 1);
  tax->addWidget(new QLabel(QStringLiteral("       Tax %"), salesPurchase_), 1, 2);
  QLineEdit* taxPercent = makeBox(3, salesPurchase_);
  taxPercent->setAlignment(Qt::AlignRight);
  tax->addWidget(taxPercent, 1, 3);
  // Stays disabled until a sales or purchase group is chosen.
  salesPurchase_->setEnabled(false);
  form->addRow(salesPurchase_);

  form->addRow(makeOpeningRow());
  form->addRow(QStringLiteral("Code :"), makeBox(4));
  // The code box, the form's last field, is the one handed to askSaveOnLeaving.
  askSaveOnLeaving(box(4));
  return fields;
}

QString frmAccounts::entryMode() const { return mode_; }

void frmAccounts::setEntryMode(const QString& mode) {
  // Kept both here and in gMode, so that code reading the global sees the same mode.
  mode_ = mode;
  gMode = mode;
}

void frmAccounts::FillAccountCombos() {
  // Two groups are left out of the pick list.
  FillCombo(QStringLiteral("Grpmst"), QStringLiteral("grpid"), QStringLiteral("grpname"), *dbcGroup_,
            QStringLiteral(" where grpid not in ('BA025','BL023')"), QStringLiteral(" order by grpname asc"));
  // Only the tax accounts delivered with the company are tax codes.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("Acname"), *dataTax_,
            QStringLiteral("  where grpid = 'BL051' and ro <> 0"), QStringLiteral(" order by acname asc"));
}

void frmAccounts::groupChanged(const QString& grpid) {
  // The tax code, form and rate belong to sales and purchase accounts; whatever the frame
  // holds is saved for any group.
  if (!grpid.isEmpty()) salesPurchase_->setEnabled(IsSalesOrPurchaseGroup(grpid));
}

void frmAccounts::clearFields() {
  // Clearing drops the built-in mark so the next account does not inherit it. The combos are
  // refilled on each clear, and Trading becomes the default.
  ro_ = false;
  FillAccountCombos();
  optCat_[0]->setChecked(true);
}

// The frame is disabled again after each save.
void frmAccounts::afterSave() { salesPurchase_->setEnabled(false); }

void frmAccounts::fillFields(const Recordset& row) {
  box(12)->setText(row.text(QStringLiteral("AcName")));
  box(13)->setText(row.text(QStringLiteral("Adr1")));
  box(6)->setText(row.text(QStringLiteral("Adr2")));
  box(0)->setText(row.text(QStringLiteral("Adr3")));
  box(2)->setText(row.text(QStringLiteral("frm")));
  box(4)->setText(row.text(QStringLiteral("acode")));
  box(3)->setText(NumberText(row.number(QStringLiteral("st"))));
  dbcGroup_->setBoundText(row.text(QStringLiteral("grpid")));
  dataTax_->setBoundText(row.text(QStringLiteral("stcd")));
  ro_ = Val(row.value(QStringLiteral("ro"))) != 0;
  const QString cat = row.text(QStringLiteral("CAT")).toUpper();
  // A stored CAT matching none of "T", "B" or "P" leaves the previous choice checked.
  for (int i = 0; i < 3; ++i)
    if (cat == QLatin1String(kCategories[i])) optCat_[i]->setChecked(true);
}

QString frmAccounts::category() const {
  if (optCat_[0]->isChecked()) return QStringLiteral("T");
  if (optCat_[1]->isChecked()) return QStringLiteral("B");
  // Anything not Trading or Balance Sheet saves as "P".
  return QStringLiteral("P");
}

ColumnValues frmAccounts::columnValues() const {
  // A new account is never built-in; a changed one keeps its mark.
  const bool ro = !loadedKey().isEmpty() && entryMode() == QLatin1String("M") && ro_;
  ColumnValues columns{{"AcName", box(12)->text()},     {"Adr1", box(13)->text()},
                       {"Adr2", box(6)->text()},        {"Adr3", box(0)->text()},
                       {"CAT", category()},             {"grpid", dbcGroup_->BoundText()},
                       {"stcd", dataTax_->BoundText()}, {"frm", box(2)->text()},
                       {"st", Val(box(3)->text())},     {"acode", box(4)->text()},
                       {"ro", ro}};
  // Appended after the screen's columns, so every save stores the party-only columns empty.
  columns.insert(columns.end(), PartyColumnsEmpty().begin(), PartyColumnsEmpty().end());
  return columns;
}
