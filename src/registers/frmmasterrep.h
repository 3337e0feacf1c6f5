// Master reports frmMasterRep: lists of the company's masters (ledger accounts by category,
// customers and suppliers by city or state, products by category, brand or make, and the
// states, cities, brands and makes), shown in the report grid and printed, each kind through
// its own template. The "Option" entries choose the master; the frame of that master's filters
// chooses the list.
#pragma once

#include <QStringList>

#include "ui/reportscreen.h"

class DataCombo;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class frmMasterRep : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmMasterRep(QWidget* parent = nullptr);

  int kind() const { return kind_; }
  // Copies the list of the current kind into this workstation's report rows and shows it.
  void FillMasterList();
  // Shows the rows the last fill wrote.
  void ShowMasterList();
  // Prints the current list ("There Is No Data To Print" when none is shown).
  void PrintReport();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A frame of option buttons, each choosing a kind from `firstKind` on, and its OK button.
  struct OptionsFrame {
    QString name, option, ok;  // object names: the frame, the buttons ("<option>(i)"), OK
    QStringList captions;
    int firstKind;
  };
  QGroupBox* makeOptionsFrame(const OptionsFrame& spec, QRadioButton** options, void (frmMasterRep::*ok)());
  QGroupBox* makePartiesFrame();
  QGroupBox* makeProductsFrame();
  void chooseOption(const QString& entry);
  void setKind(int kind);
  // The key of the chosen filter for the current kind ("" for the kinds without one).
  QString filterKey() const;
  bool customers() const;
  void partyOk();
  void productsAll();
  void productsOk();
  void othersOk();
  void emptyCategory();

  int kind_ = 1;
  QString filledKey_;  // the filter key of the list on show
  QLabel* caption_;
  QStackedWidget* frames_;
  QGroupBox* accounts_;
  QGroupBox* parties_;
  QGroupBox* products_;
  QGroupBox* others_;
  QRadioButton* accountOpt_[4];
  QRadioButton* otherOpt_[4];
  DataCombo* city_;
  DataCombo* state_;
  QComboBox* category_;
  DataCombo* brand_;
  DataCombo* make_;
  QPushButton* partyAll_;
};
