// Document-number series: for each document type one or more named series, each holding the
// next number to use. The screen edits one type's series in a buffer of its own and replaces
// the type's stored series with it on save.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <utility>
#include <vector>

#include "masters/core/seriesstore.h"


// The series screen (form name "frmNewSeries").
class SeriesScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SeriesScreen(QWidget* parent = nullptr);

  // A menu entry of "Option": edits the series of that type (unsaved edits are dropped).
  void chooseType(const QString& key);
  void addOrUpdate();
  void removePicked();
  void save();
  const std::vector<SeriesRow>& buffer() const { return rows_; }
  QString chosenType() const { return type_; }

 private:
  void buildScreen();
  void showBuffer();
  void onGridSelection();
  void emptyBoxes();
  bool taxRetailShown() const;

  QString type_;
  std::vector<SeriesRow> rows_;
  int picked_ = -1;
  QToolBar* toolbar_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* seriesName_ = nullptr;
  QLineEdit* prefix_ = nullptr;
  QLineEdit* docNo_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QWidget* taxFrame_ = nullptr;
  QRadioButton* optTax_ = nullptr;
  QRadioButton* optRetail_ = nullptr;
};
