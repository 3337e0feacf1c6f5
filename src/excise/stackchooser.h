// The frame "Select Purchase " where a goods line's duty-paid stack entry is chosen: the list
// of the product's stack entries with check boxes, the quantity to take with the duty, cess
// and H.E. cess it carries, and OK / Cancel. The rules are StackChoice's
// (excise/core/stackchoice.h); this frame only shows them and hands the result on.
//
//   auto* chooser = new StackChooserPanel(StackChoiceStyle::Sale(), this);
//   connect(chooser, &StackChooserPanel::ticked, ...);    // choice().key() / marks() changed
//   connect(chooser, &StackChooserPanel::accepted, ...);  // OK: the line's qty, duty, cess, H.E. cess
//   connect(chooser, &StackChooserPanel::cancelled, ...); // Cancel: the screen clears its product
//   chooser->load(prodid, packid);                        // after a product (or packing) choice
//   chooser->choice().setKey(lineKey); chooser->load(...); chooser->selectLine(kept, +1, figures);  // line picked back
//
// Object names: the list `listName` ("lstview"), txtexc(0..3) and txtexc(4) (H.E. cess, where
// the style carries it), lblex(0..1) (the supplier's page and entry, `supplierMarks`),
// CmdEx(0) "OK" and CmdEx(1) "Cancel".
#pragma once

#include <QGroupBox>
#include <vector>

#include "excise/core/stackchoice.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class StackChooserPanel : public QGroupBox {
  Q_OBJECT
 public:
  StackChooserPanel(const excise::StackChoiceStyle& style, QWidget* parent,
                    const QString& listName = QStringLiteral("lstview"), bool supplierMarks = false);

  excise::StackChoice& choice() { return choice_; }
  // Lists the product's stack entries (of the packing when one is given; the line's own
  // stack-entry voucher too, by the style). None: "No Modvat Stock for this Product" and false.
  bool load(const QString& prodid, const QString& packid = {});
  // The line being changed: its entry ticked with the line's own earlier draw counted back in.
  bool selectLine(const excise::StackBalance& kept, int sign, const excise::StackChoice::Taken& line);
  // Nothing listed, nothing chosen (a fresh line).
  void reset();
  // The list and the boxes emptied, the key and the H.E. cess kept (after OK or Cancel).
  void clearList();

  QTreeWidget* list() const { return list_; }
  QLineEdit* box(int i) const { return txtexc_[i]; }
  // The fields in the order an entry is chosen: the list, the quantity, the excise, cess and
  // H.E. cess it carries, OK and Cancel (the assessable rate only shows).
  std::vector<QWidget*> keyedFields() const;

 signals:
  // An entry was ticked or unticked: choice().key() and choice().marks() are the new ones.
  void ticked();
  void accepted(const excise::StackChoice::Taken& taken);
  void cancelled();

 private:
  void showList();
  void showBoxes(bool withQuantity);
  void itemChanged(QTreeWidgetItem* item, int column);
  void boxTyped();
  void finish(bool ok);

  excise::StackChoice choice_;
  QTreeWidget* list_ = nullptr;
  QLineEdit* txtexc_[5] = {};
  QLabel* lblex_[2] = {};
  QPushButton* cmdEx_[2] = {};
  bool showing_ = false;
};
