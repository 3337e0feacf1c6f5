// The excise credit and debit note screen "frmCrNoteEx": the credit and debit note screen
// (frmnote.h) whose lines come from duty-paid stack entries. Each line is tied to the stack
// entry chosen in the frame "Select Purchase " (stackchooser.h) and carries its duty and
// cess; "Excise Inclusive" says whether the line amounts already hold that excise. A credit
// note gives its goods back to their stack entries, a debit note draws them out; the save,
// reload and deletion with those movements are excisenote.h's.
#pragma once

#include <QString>

#include "invoicing/frmnote.h"

class QCheckBox;
class StackChooserPanel;

class frmCrNoteEx : public frmCrNote {
  Q_OBJECT
 public:
  // `kind` is GblVType: "CREDIT" or "DEBIT".
  explicit frmCrNoteEx(const QString& kind, QWidget* parent = nullptr);
  ~frmCrNoteEx() override;

  void PRDHLP() override;
  void onToolbar(const QString& key) override;
  void addLine() override;

 protected:
  void extendHeader(QWidget* box, QGridLayout* grid) override;
  void extendBody(QWidget* lineEntry) override;
  bool showsExcise() const override { return true; }
  void NewTempRows() override;
  void ProductPicked() override;
  void packingChosen() override;
  void loadSavedRows() override;
  long long store(InvoiceDocument& doc) override;
  void deleteStored() override;
  void printStored(long long vno) override;
  void computeTotals() override;
  void retax(double tax) override;
  void showTotals(bool showTax) override;

 private:
  // Viewing a stored note (neither new, modify nor delete): nothing may be saved or printed.
  bool viewing() const;
  void showModeButtons();
  void loadStack(const QString& prodid, const QString& packid);
  void showLineStack(const LineRow& line);
  void clearLineStack();
  double linesExcise() const;
  void figures(std::optional<double> typedTax);

  QCheckBox* chkIncl_ = nullptr;
  StackChooserPanel* chooser_ = nullptr;
  double excise_ = 0;
  double lineDuty_ = 0, lineCess_ = 0;  // what the chooser gave the line being keyed
};

// Registers "frmCrNoteEx" with the screen registry.
void registerExciseNoteScreen();
