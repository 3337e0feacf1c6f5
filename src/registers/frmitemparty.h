// The item-party analysis frmItemParty: the sales of the report period crossed by product and
// customer. "Item Party-Wise" lists the products to tick, "Party Item-Wise" the customers; the
// grid shows, for the ticked entry (or for all), a row per party and product with quantity,
// net rate and value ("Summary"), or a row per invoice line with its bill ("Detail"). Filters
// narrow the products by group and brand and the customers by area and state. Print prints
// the view shown ("ItemPSummary", "ItemPDetail", with model and serial "ItemPDetailQAV").
#pragma once

#include "registers/core/salesanalysis.h"
#include "ui/reportscreen.h"

class DataCombo;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmItemParty : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmItemParty(QWidget* parent = nullptr);

  ItemPartyOrder order() const { return order_; }
  QTreeWidget* list() const { return list_; }
  // Fills the check list for the order and filters, and forgets the ticked entry.
  void FillList();
  void ShowSummary();
  void ShowDetail();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void refresh();
  void chooseOrder(ItemPartyOrder order);
  void ticked(QTreeWidgetItem* item);
  void printAnalysis();
  ItemPartyFilters filters() const;
  bool summary() const;

  ItemPartyOrder order_ = ItemPartyOrder::ItemParty;
  QString ticked_;
  QTreeWidget* list_;
  DataCombo* make_;
  DataCombo* brand_;
  DataCombo* area_;
  DataCombo* state_;
  QRadioButton* orders_[2];
  QRadioButton* views_[2];
};
