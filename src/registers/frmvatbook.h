// The VAT book frmVatBook (and, with `Tp` "CST", the CST book): the bills of one kind (sales,
// credit notes, purchases or debit notes) and tax class in the report period, one row per bill
// with its amount and, for every sales or purchase account of the class used in the period, a
// pair of columns with the taxable amount and tax the bill booked to that account; each column
// totalled. The filters (a party, a sales or purchase account) choose bills, never columns. In
// the "TAX" edition the sales book takes its pairs from the stock lines' tax codes, one per rate.
// Print ("VATbook") prints four pairs to a column set, as many sets as the book has.
#pragma once

#include <vector>

#include "registers/core/vatbook.h"
#include "registers/taxreportscreen.h"

class DataCombo;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmVatBook : public TaxReportScreen {
  Q_OBJECT
  Q_PROPERTY(QString Tp READ tp WRITE setTp)

 public:
  explicit frmVatBook(const QString& tp = QStringLiteral("VAT"), QWidget* parent = nullptr);

  QString tp() const { return tp_; }
  void setTp(const QString& tp);
  TaxBook book() const { return book_; }
  VatBookKind kind() const { return kind_; }
  const std::vector<VatPair>& pairs() const { return pairs_; }
  // The window caption's title: " VAT Book    (Sales) " and so on.
  QString title() const { return VatBookTitle(book_, kind_); }

  // Lists the book for the period, branches and filters.
  void ShowVatBook();
  // Refills the Party and type lists for the kind and book.
  void FillVatCombos();
  // Prints the book on show.
  void PrintVatBook();

 public slots:
  // Opened again from the menu with another `Tp`: the book's class follows it.
  void reopen(const QVariantMap& members);

 protected:
  void refresh() override { ShowVatBook(); }
  void print() override { PrintVatBook(); }

 private:
  void chooseKind(VatBookKind kind);
  // "All": no filter, the lists hidden, the whole book shown.
  void showAll();
  void clearFilters();
  void showFilters(bool shown);
  bool byTaxCode() const;
  VatBookFilter filter() const;
  void fillTaxCodeFigures();

  QString tp_;
  TaxBook book_ = TaxBook::Vat;
  VatBookKind kind_ = VatBookKind::Sales;
  std::vector<VatPair> pairs_;
  QRadioButton* kindOpt_[4];
  QRadioButton* allOpt_;
  QRadioButton* selectiveOpt_;
  QLabel* partyLabel_;
  QLabel* typeLabel_;
  DataCombo* party_;
  DataCombo* type_;
  QPushButton* partyAll_;
  QPushButton* typeAll_;
};
