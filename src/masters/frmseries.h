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

struct SeriesType {
  QString key;      // sertype
  QString caption;  // the menu text, also the screen's heading
};
// The document types in the order the screen offers them.
const std::vector<SeriesType>& SeriesTypes();

struct SeriesRow {
  QString name;       // sername
  QString docNo;      // vchrno, the next document number
  QString key;        // ser_id
  int taxRetail = 1;  // pharmacy trade: 1 tax-invoice series, 2 retail series
};

// The stored number of a series: prefix and starting number trimmed and joined (an empty
// number counts as "1"), cut to the column's 10 characters.
QString ComposeDocNo(const QString& prefix, const QString& number);
// A stored number split back into prefix and number (the run of digits at its end).
std::pair<QString, QString> SplitDocNo(const QString& docNo);
// The key of a new series named from `letter`: the letter and a five-digit number one above
// the highest key of the buffer that begins with it.
QString NextSeriesKey(const std::vector<SeriesRow>& rows, const QString& letter);

// The stored series of one type, in stored order.
std::vector<SeriesRow> LoadSeries(const QString& type);
// Replaces every stored series of the type with `rows` in one transaction (no rows: the type
// has no series any more). False when the save rolled back.
bool SaveSeries(const QString& type, const std::vector<SeriesRow>& rows);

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
