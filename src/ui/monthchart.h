// The bar chart of the monthly analyses: one bar per column of a month or quarter table, its
// height the column's total over the rows, in thousands when a single cell of the table is
// above 100000 (the title then says " ( In Thousands )").
#pragma once

#include <QString>
#include <QStringList>
#include <QtCharts/QChartView>
#include <vector>

#include "ui/core/crosstab.h"

class ReportView;

class MonthChart : public QChartView {
  Q_OBJECT

 public:
  // `axisX` and `axisY` are the axis titles ("Month", "Amount").
  MonthChart(const QString& axisX, const QString& axisY, QWidget* parent = nullptr);

  // Draws the totals of the grid's columns first..last (the grid's numbering) under `title`,
  // scaled as the figures ask; a hidden or empty grid draws bars of nothing.
  void showColumns(const ReportView& grid, int first, int last, const QString& title);

  QString title() const;
  QStringList labels() const { return labels_; }
  std::vector<double> values() const { return values_; }

 private:
  QString axisX_, axisY_;
  QStringList labels_;
  std::vector<double> values_;
};

// The figures of grid columns first..last over its data rows (a cell that is no figure is 0).
std::vector<std::vector<double>> GridFigures(const ReportView& grid, int first, int last);
// Replaces this workstation's TempMonths rows by the rows of a month or quarter table: column
// 1 the name (as shown), columns 2 onwards the months "Jan" .. "Dec" or the quarters, into the
// TempMonths columns of the same month or into "apr" .. "jul". A hidden grid writes no row.
// Runs inside a print's fill.
void GridToTempMonths(const ReportView& grid, CrossSpan span);
