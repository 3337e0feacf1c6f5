// The sales book (frmsalebook) and the purchase book (frmpurchasebook, which with its mode word
// `Vtype` "CREDIT" or "DEBIT" is the credit or debit book) are one screen: the bills of the
// period one row per bill with their taxable amount, tax, other charges and bill amount, each
// figure totalled, narrowed by the "Option" menu to cash or credit bills or to the bills of a
// sales or purchase account, a party or (sales book) a sales person chosen in the filter list.
// Print and Mail print the book ("salebook", "PurchaseBook"; "salebookBRISEL" in that edition).
#pragma once

#include "registers/core/billbooks.h"
#include "registers/filterrow.h"
#include "ui/reportscreen.h"

class DataCombo;

class BillBookScreen : public ReportScreen {
  Q_OBJECT

 public:
  BillBook book() const { return book_; }
  // The title shown above the grid (" Total Sales", "Cash Sales", ...).
  QString title() const;
  BookFilter filter() const { return filter_; }
  DataCombo* filterList() const;

  // Lists the book for the period, branches and filter.
  void Rs_Gen();
  // Chooses an entry of the "Option" menu.
  void chooseFilter(BookFilter filter);
  void PrintBook();

 protected:
  BillBookScreen(const QString& formName, BillBook book, QWidget* parent);
  // Turns the screen to another book (the purchase screen's credit and debit books).
  void setBook(BillBook book);
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  bool brisel() const;

  BillBook book_;
  BookFilter filter_ = BookFilter::Total;
  FilterRow filters_;
};

class frmsalebook : public BillBookScreen {
  Q_OBJECT

 public:
  explicit frmsalebook(QWidget* parent = nullptr)
      : BillBookScreen(QStringLiteral("frmsalebook"), BillBook::Sales, parent) {}
};

class frmpurchasebook : public BillBookScreen {
  Q_OBJECT
  Q_PROPERTY(QString Vtype READ vtype WRITE setVtype)

 public:
  explicit frmpurchasebook(const QString& vtype = QStringLiteral("PURC"), QWidget* parent = nullptr)
      : BillBookScreen(QStringLiteral("frmpurchasebook"), PurchaseScreenBook(vtype), parent), vtype_(vtype) {}

  QString vtype() const { return vtype_; }
  void setVtype(const QString& vtype) {
    vtype_ = vtype;
    setBook(PurchaseScreenBook(vtype));
  }

 public slots:
  // Opened again from the menu with another `Vtype`: the screen turns to that book.
  void reopen(const QVariantMap& members) {
    if (members.contains(QStringLiteral("Vtype"))) setVtype(members.value(QStringLiteral("Vtype")).toString());
  }

 private:
  QString vtype_;
};
