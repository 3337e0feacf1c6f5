// The two excise registers, each a screen with only a toolbar ("Date", "Print", "Exit") that
// builds its rows for the period and prints them:
// - "FormRG-23D" (frmRg23D): the duty-paid stack entries received in the period with their
//   issues, template "exciserg23";
// - "FORM-2" (frmForm2): the excise sale lines of the period with their purchases, template
//   "form2".
// Both open on the ten days up to today; the period itself is not printed.
#pragma once

#include <QDate>
#include <functional>
#include <utility>
#include <vector>

#include "ui/reportscreen.h"

// The formulas of a register print after the company's name and address, by slot: each
// "name = '" followed by a column of the company row and "'".
struct ExciseRegisterFormula {
  int slot;
  const char* name;
  const char* column;
};

// One register screen: its keys, template, formulas and the builder of its rows.
struct ExciseRegisterKind {
  QString formName, caption, templateFile;
  QString compNameFormula, compAddrFormula;  // the formula names of the company block
  int dateKey, printKey;
  QString keyList;  // the status line while it is active; empty for none
  std::vector<ExciseRegisterFormula> formulas;
  std::function<void(const QDate&, const QDate&)> build;
};
const ExciseRegisterKind& Rg23DRegisterKind();
const ExciseRegisterKind& Form2RegisterKind();

// Builds the register's rows for gFromDate .. gToDate in one transaction and prints its
// template; nothing prints when the rows rolled back. Returns whether it printed.
bool PrintExciseRegister(const ExciseRegisterKind& kind);

class ExciseRegisterScreen : public ReportScreen {
  Q_OBJECT

 public:
  explicit ExciseRegisterScreen(const ExciseRegisterKind& kind, QWidget* parent = nullptr);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  const ExciseRegisterKind& kind_;
};

// "FormRG-23D": the RG-23D register.
class frmRg23D : public ExciseRegisterScreen {
  Q_OBJECT

 public:
  explicit frmRg23D(QWidget* parent = nullptr) : ExciseRegisterScreen(Rg23DRegisterKind(), parent) {}
};

// "FORM-2": the register of excise sales.
class frmForm2 : public ExciseRegisterScreen {
  Q_OBJECT

 public:
  explicit frmForm2(QWidget* parent = nullptr) : ExciseRegisterScreen(Form2RegisterKind(), parent) {}
};

void registerExciseRegisterScreens();
