// The user's own texts of letters and printed documents (reminder letters, quotation and
// order headers and footers ...), several numbered lines per field. One screen edits them,
// told at opening which kind of text it serves.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "masters/core/letterstore.h"


// The letter-texts screen ("frmUDFText"); its lines are edited in a buffer of its own.
class LetterTextsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit LetterTextsScreen(const QString& typeOfText, QWidget* parent = nullptr);
  QString TypeOfText() const { return kind_.code; }
  const std::vector<LetterLine>& buffer() const { return lines_; }

  void chooseField(int index);
  void addOrUpdate();
  void removePicked();
  void save();

 private:
  void buildScreen();
  void showLines();
  void onGridSelection();
  void afterEdit();
  int nextLineNo() const { return static_cast<int>(lines_.size()) + 1; }

  LetterKind kind_;
  std::vector<LetterLine> lines_;
  int field_ = -1;
  int picked_ = -1;
  bool changed_ = false;
  QToolBar* toolbar_ = nullptr;
  QComboBox* fieldList_ = nullptr;
  QLineEdit* line_ = nullptr;
  QLabel* lineNo_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QTableWidget* grid_ = nullptr;
};
