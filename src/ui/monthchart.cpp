// The monthly analyses' chart; see monthchart.h.
#include "ui/monthchart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "data/values.h"
#include "ui/core/reportrows.h"
#include "ui/core/crosstab.h"
#include "ui/reportview.h"

MonthChart::MonthChart(const QString& axisX, const QString& axisY, QWidget* parent)
    : QChartView(parent), axisX_(axisX), axisY_(axisY) {
  setObjectName(QStringLiteral("MSChart1"));
  setRenderHint(QPainter::Antialiasing);
  setMinimumHeight(220);
}

// An invisible grid gives no rows at all. Otherwise there is one vector per data row
// 1..dataRowCount(), each holding cellNumber for columns first..last inclusive; when first > last,
// every vector is empty.
std::vector<std::vector<double>> GridFigures(const ReportView& grid, int first, int last) {
  std::vector<std::vector<double>> rows;
  if (!grid.Visible()) return rows;
  for (int r = 1; r <= grid.dataRowCount(); ++r) {
    std::vector<double> row;
    for (int c = first; c <= last; ++c) row.push_back(grid.cellNumber(r, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

// TempMonths is cleared before the visibility check, so a hidden grid leaves the table empty. Grid
// column c fills name c - 1: with 12 month names the list has 13 names, so grid cells 2..13 follow
// the name taken from column 1.
void GridToTempMonths(const ReportView& grid, CrossSpan span) {
  const ReportRows rows(QStringLiteral("TempMonths"));
  rows.clear();
  if (!grid.Visible()) return;
  QStringList columns{QStringLiteral("acname")};
  columns << TempMonthsColumns(span);
  for (int r = 1; r <= grid.dataRowCount(); ++r) {
    SqlParams values{grid.TextMatrix(r, 1)};
    for (int c = 2; c <= columns.size(); ++c) values << grid.cellNumber(r, c);
    rows.insert(columns, values);
  }
}

void MonthChart::showColumns(const ReportView& grid, int first, int last, const QString& title) {
  const auto figures = GridFigures(grid, first, last);
  const ChartScale scale = ChartScaleFor(title, LargestCell(figures));
  values_ = ChartPoints(figures, scale);
  // Pads with zeros or truncates so there is exactly one value per column, one per label. When
  // last < first, the count is clamped to 0.
  values_.resize(static_cast<size_t>(std::max(0, last - first + 1)), 0.0);
  labels_.clear();
  for (int c = first; c <= last; ++c) labels_ << grid.TextMatrix(0, c);

  auto* bars = new QBarSet(title);
  for (double v : values_) *bars << v;
  auto* series = new QBarSeries;
  series->append(bars);
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->setTitle(scale.title);
  chart->legend()->hide();
  auto* x = new QBarCategoryAxis;
  x->append(labels_);
  x->setTitleText(axisX_);
  chart->addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);
  auto* y = new QValueAxis;
  y->setTitleText(axisY_);
  // Both bounds start at 0, so the axis always includes zero. When every value is 0, or there are
  // none, high equals low, and the range becomes low..low + 1, for example 0..1.
  double low = 0, high = 0;
  for (double v : values_) low = std::min(low, v), high = std::max(high, v);
  y->setRange(low, high > low ? high : low + 1);
  y->applyNiceNumbers();
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  // The old chart is taken before setChart and deleted after it, because setChart only releases
  // the previous chart. Deleting it first would leave the view holding a freed chart.
  QChart* old = this->chart();
  setChart(chart);  // the view owns the new chart
  delete old;
}

QString MonthChart::title() const { return chart() ? chart()->title() : QString(); }
