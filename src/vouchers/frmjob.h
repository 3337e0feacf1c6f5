// The job work screen "frmJOB": goods that move between the firm and a party for processing,
// in four kinds (a party's goods received for processing, "RRECEIVE", and sent back processed,
// "RISSUE"; the firm's goods issued to a processor, "IISSUE", and received back, "IRECEIVE").
// The party is required and the product chosen from lists; a returning slip's lines each name
// the party's slip they answer. The rest is the slip screen's (slipscreen.h).
#pragma once

#include "vouchers/slipscreen.h"

class frmJOB : public SlipScreen {
  Q_OBJECT
 public:
  explicit frmJOB(const SlipKind& kind, QWidget* parent = nullptr);

  // "R" for jobs received from parties, "I" for jobs issued to processors: the first letter
  // of the kind the screen keys, which follows the screen when it is opened on another kind.
  QString Jtype() const { return kind().vtype.left(1); }

 protected:
  void buildParty(QGridLayout* grid, int row) override;
  QString partyKey() const override;
  QWidget* partyControl() const override;
  void showParty(const SlipHeader& header) override;
  void buildProduct(QGridLayout* grid) override;
  QString productKey() const override;
  QString productName() const override;
  QWidget* productControl() const override;
  void showProduct(const QString& key, const QString& name) override;
  void fillLists() override;
  std::vector<QWidget*> partyFields() const override;
  std::vector<QWidget*> productFields() const override;

 private:
  void PartyPicked();

  DataCombo* dbcsales_ = nullptr;
  QLineEdit* address_ = nullptr;  // txtSale(16)
  DataCombo* product_ = nullptr;  // DBCboIss(0)
};
