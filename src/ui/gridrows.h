// What printing and exporting read of a report grid: its data rows as the user sees them
// (the totals row is not a data row). The report grid implements it.
#pragma once

#include <QString>

class GridRows {
 public:
  virtual ~GridRows() = default;
  // False when the grid is hidden (no data was found); nothing is then copied from it.
  virtual bool gridShown() const = 0;
  virtual int dataRowCount() const = 0;
  virtual int columnCount() const = 0;
  // The cell's text as shown (amounts already formatted), "" for an empty cell.
  virtual QString cellText(int row, int column) const = 0;
  // The column's heading, as the query named it.
  virtual QString columnName(int column) const = 0;
};
